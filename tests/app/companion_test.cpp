// The companion in the test's own process: the true Gregorian date of every day it shows.
#include <gtest/gtest.h>

#include "calendar_oracle.h"
#include "cli/args.h"
#include "cli/companion.h"
#include "test_support.h"

namespace {

using oracle::DayCount;
using oracle::MonthLength;

TEST(Companion, TheDatesAndWeekdayOfEveryDayOfTheEdgeYears)
{
    ScopedTempCwd cwd;
    for (bool julian : {false, true}) {
        Companion c(julian, {});
        int failures = 0;
        for (int y : {1, 2, 3, 4, 29, 30, 99, 100, 101, 200, 1582, 1899, 1900, 1901, 2100, 3000}) {
            for (int m = 1; m <= 12; ++m) {
                for (int d = 1; d <= MonthLength(julian, y, m); ++d) {
                    const DayView v = c.Day(y, m, d);
                    const long long want = DayCount(julian, y, m, d);
                    const long long got = DayCount(false, v.gregorian.y, v.gregorian.m, v.gregorian.d);
                    const long long julianDay = DayCount(true, v.julianDate.y, v.julianDate.m, v.julianDate.d);
                    const bool ok = got == want && julianDay == want && v.weekdayNumber == want % 7 + 1 &&
                                    v.shown.y == y && v.shown.m == m && v.shown.d == d;
                    if (!ok && ++failures <= 10)
                        ADD_FAILURE() << (julian ? "J " : "G ") << y << "-" << m << "-" << d << " gives "
                                      << v.gregorian.y << "-" << v.gregorian.m << "-" << v.gregorian.d << " shown "
                                      << v.shown.y << "-" << v.shown.m << "-" << v.shown.d << " julian "
                                      << v.julianDate.y << "-" << v.julianDate.m << "-" << v.julianDate.d << " weekday "
                                      << v.weekdayNumber;
                }
            }
        }
        EXPECT_EQ(failures, 0);
    }
}

}  // namespace
