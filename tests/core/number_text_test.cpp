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

// A caption written over in place must never change a copy that shares it (the companion's view
// of the day before, the window's label), nor the program's data a raw text points into.
TEST(NumberText, WriteOverLeavesSharersAndRawDataAlone)
{
    static const char16_t raw[] = u"Заход  15 : 58";
    QString fromRaw = QString::fromRawData(reinterpret_cast<const QChar*>(raw), 14);
    WriteOver(fromRaw, u"Восход  8 : 29");
    EXPECT_EQ(fromRaw, QStringLiteral(u"Восход  8 : 29"));
    EXPECT_EQ(QStringView(raw), QStringView(u"Заход  15 : 58"));

    QString text = QStringLiteral(u"Восход  8 : 29").toUpper();  // a text of its own
    const QString shared = text;
    WriteOver(text, u"Заход  15 : 58");
    EXPECT_EQ(text, QStringLiteral(u"Заход  15 : 58"));
    EXPECT_EQ(shared, QStringLiteral(u"ВОСХОД  8 : 29"));

    QString own = shared.toLower();
    for (const QStringView next : {QStringView(u"Долг. дня   7 : 29"), QStringView(u"x"), QStringView(),
                                   QStringView(u"Долгота дня, длиннее прежнего текста 17 : 05")}) {
        WriteOver(own, next);
        EXPECT_EQ(own, next.toString());
    }
    QString null;
    WriteOver(null, u"1");
    EXPECT_EQ(null, QStringLiteral("1"));
}

}  // namespace
