#include <gtest/gtest.h>

#include <climits>

#include "core/number_text.h"

namespace {

// Appended after text already there, as the grid's tooltips build them; the signs and the
// extremes are where a hand-written conversion goes wrong.
TEST(NumberText, WritesWhatQtWritesAfterTheTextBefore)
{
    for (const int n : {0, 7, 9, 10, 59, 2026, -1, -9, -10, -305, INT_MAX, INT_MIN}) {
        const QString before = QStringLiteral(u"восход ");
        QString a = before, b = before;
        AppendNumber(a, n);
        AppendTwoDigits(b, n);
        EXPECT_EQ(a, before + QString::number(n)) << n;
        EXPECT_EQ(b, before + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'))) << n;
    }
}

// Qt's own conversions are the reference: the table's edges (9/10, 99/100) and the texts that
// are no plain digits, which must be read as toInt reads them.
TEST(NumberText, NumbersAndCaptionsAsQtWritesAndReadsThem)
{
    for (int n = -120; n <= 1200; ++n) {
        const QString text = NumberText(n);
        EXPECT_EQ(text, QString::number(n)) << n;
        EXPECT_TRUE(IsNumberText(QString::number(n), n)) << n;
        EXPECT_FALSE(IsNumberText(QString::number(n) + u'0', n)) << n;
        EXPECT_EQ(NumberOfText(text), n) << n;
    }
    for (const int n : {INT_MAX, INT_MIN}) EXPECT_TRUE(IsNumberText(QString::number(n), n)) << n;
    EXPECT_FALSE(IsNumberText(QString(), 0));
    EXPECT_FALSE(IsNumberText(QStringLiteral("07"), 7));
    for (const char16_t* t : {u"", u"07", u" 7", u"7 ", u"+7", u"-7", u"1e3", u"x", u"\u0668", u"999999999",
                              u"1000000000", u"2147483647", u"2147483648", u"99999999999"}) {
        const QString text = QString::fromUtf16(t);
        EXPECT_EQ(NumberOfText(text), text.toInt()) << text.toStdString();
    }
}

}  // namespace
