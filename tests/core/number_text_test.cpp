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

}  // namespace
