// The companion in the test's own process: the true Gregorian date of every day it shows.
#include <gtest/gtest.h>

#include "calendar_oracle.h"
#include "church/church_texts.h"
#include "cli_support.h"
#include "core/style_shift.h"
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
        Companion c(julian ? Style::Julian : Style::Gregorian, {});
        int failures = 0;
        for (int y : {1, 2, 3, 4, 29, 30, 99, 100, 101, 200, 1582, 1899, 1900, 1901, 2100, 3000}) {
            for (int m = 1; m <= 12; ++m) {
                for (int d = 1; d <= MonthLength(julian, y, m); ++d) {
                    const DayView v = c.Day(y, m, d);
                    const long long want = DayCount(julian, y, m, d);
                    const long long got = DayCount(false, v.gregorian.year, v.gregorian.month, v.gregorian.day);
                    const long long julianDay = DayCount(true, v.julianDate.year, v.julianDate.month, v.julianDate.day);
                    const bool ok = got == want && julianDay == want && v.weekdayNumber == want % 7 + 1 &&
                                    v.shown.year == y && v.shown.month == m && v.shown.day == d;
                    if (!ok && ++failures <= 10)
                        ADD_FAILURE() << (julian ? "J " : "G ") << y << "-" << m << "-" << d << " gives "
                                      << v.gregorian.year << "-" << v.gregorian.month << "-" << v.gregorian.day << " shown "
                                      << v.shown.year << "-" << v.shown.month << "-" << v.shown.day << " julian "
                                      << v.julianDate.year << "-" << v.julianDate.month << "-" << v.julianDate.day << " weekday "
                                      << v.weekdayNumber;
                }
            }
        }
        EXPECT_EQ(failures, 0);
    }
}

// The texts searched are chosen by --holidays alone: a today that opens on the holiday page
// (a holiday of the user's and no feast) must not turn a church search into a holiday one.
TEST(Companion, SearchLooksInTheTextsAskedForWhateverTodayHolds)
{
    ScopedTempCwd cwd;
    DateValue plain = MakeDate(2002, 6, 1);
    while (!FeastOfDay(JulianOf(plain, 2002), {2002, false}).isEmpty()) plain = AddDays(plain, 1);
    ASSERT_TRUE(OpenHolidayFiles());
    const int n = DayOfLeapYear(plain);
    ASSERT_TRUE(WritePrazConstRec(n, {int16_t(n), false, QStringLiteral(u"Годовщина")}));
    CloseHolidayFiles();

    auto search = [](DateValue today, const QString& text, bool holidays, int* startTab) {
        SetTodayClock([today] { return today; });
        Companion c(Style::Gregorian, {});
        *startTab = c.Form().PanelTab;
        const SearchView v = c.Search(text, 2002, holidays);
        SetTodayClock(nullptr);
        std::vector<int> offsets;
        for (const SearchView::Hit& h : v.hits) offsets.push_back(h.offset);
        return offsets;
    };
    int plainTab = -1, feastTab = -1;
    const DateValue nativity = MakeDate(2002, 1, 7);
    const std::vector<int> church = search(nativity, QStringLiteral(u"Николая"), false, &feastTab);
    ASSERT_EQ(feastTab, 1);
    ASSERT_FALSE(church.empty());
    EXPECT_EQ(search(plain, QStringLiteral(u"Николая"), false, &plainTab), church);
    ASSERT_EQ(plainTab, 0) << "the day chosen no longer opens on the holiday page";
    // And the other way round: the holiday is found from a feast day too.
    EXPECT_EQ(search(nativity, QStringLiteral(u"Годовщина"), true, &feastTab).size(), 1u);
    EXPECT_EQ(search(plain, QStringLiteral(u"Годовщина"), true, &plainTab).size(), 1u);
}

}  // namespace
