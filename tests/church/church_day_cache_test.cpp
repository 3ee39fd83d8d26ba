#include <gtest/gtest.h>

#include <set>

#include "church/church_day_cache.h"

namespace {

// Asked in an order where a key that leaves out the day, the year or the style would hand back
// the day before's answer: each answer must be what the day computed afresh gives.
TEST(ChurchDayCache, EachAskReadsAsComputedAfresh)
{
    const DateValue pascha2002 = MakeDate(2002, 5, 5);  // that of 2003 fell on 27 April
    constexpr Style G = Style::Gregorian, J = Style::Julian;
    const struct {
        DateValue g;
        int32_t year;
        Style shown;
    } asks[] = {
        {pascha2002, 2002, G}, {pascha2002, 2002, G}, {pascha2002, 2003, G}, {pascha2002, 2003, J},
        {pascha2002 + 1, 2003, J}, {pascha2002, 2003, J}, {pascha2002, 2002, G},
        // Christmas of 1900 in the new style, its eve in the old.
        {MakeDate(1901, 1, 6), 1900, G}, {MakeDate(1901, 1, 6), 1900, J},
    };
    ChurchDayCache cache;
    std::set<QString> seen;
    for (const auto& a : asks) {
        SCOPED_TRACE(testing::Message() << YearOf(a.g) << '-' << MonthOf(a.g) << '-' << DayOf(a.g) << " shown "
                                        << a.year << (a.shown == G ? " new" : " old"));
        const ChurchDayParts want = ChurchPartsOfDay(a.g, a.year, a.shown);
        const ChurchDayParts got = cache.Parts(a.g, a.year, a.shown);
        EXPECT_EQ(got.feasts, want.feasts);
        EXPECT_EQ(got.saints, want.saints);
        EXPECT_EQ(got.fasts, want.fasts);
        const ChurchDayTexts t = cache.Texts(a.g, a.year, a.shown);
        EXPECT_EQ(t.feastsSaints, want.feasts + want.saints);
        EXPECT_EQ(t.fasts, want.fasts);
        seen.insert(want.feasts + want.saints + want.fasts);
    }
    EXPECT_EQ(seen.size(), 5u);  // a change of the day, of the year or of the style shows
}

TEST(ChurchDayCache, WeekLinesOfEachDayAsked)
{
    auto same = [](const ChurchWeekLines& a, const ChurchWeekLines& b) {
        return WeekLine(a.week) == WeekLine(b.week) && a.fasting.text == b.fasting.text
               && a.fasting.fastDay == b.fasting.fastDay && a.fasting.food == b.fasting.food;
    };
    ChurchDayCache cache;
    // Pascha 2026 (12 April), the Wednesday before it, and back.
    const int64_t pascha = DayNumber(2026, 4, 12), wednesday = DayNumber(2026, 4, 8);
    for (int64_t n : {pascha, pascha, wednesday, pascha, wednesday + 7}) {
        EXPECT_TRUE(same(cache.WeekLines(n), ChurchWeekLinesOf(n))) << n;
    }
    // The days kept around a day asked: walked past either end of them, jumped far off and
    // back, so that a day read from the wrong place or kept from an earlier span shows.
    for (int64_t n = wednesday - 70; n <= wednesday + 70; n += 3) {
        EXPECT_TRUE(same(cache.WeekLines(n), ChurchWeekLinesOf(n))) << n;
        const int64_t far = n + (n % 2 ? 33 : -365);
        EXPECT_TRUE(same(cache.WeekLines(far), ChurchWeekLinesOf(far))) << far;
        // Days whose numbers differ by a multiple of the cache's span, before year 1900 too.
        for (const int64_t other : {n + 64, n - 64 * 1000, n + 64 * 7}) {
            EXPECT_TRUE(same(cache.WeekLines(other), ChurchWeekLinesOf(other))) << other;
            EXPECT_TRUE(same(cache.WeekLines(n), ChurchWeekLinesOf(n))) << n;
        }
    }
    EXPECT_FALSE(same(ChurchWeekLinesOf(pascha), ChurchWeekLinesOf(wednesday)));
    // A day of the years 1..99 as the day view holds it, 1900 years on, is the same day as its
    // true day number.
    const DateValue held = MakeDate(50, 3, 29);
    const ChurchWeekLines byDay = cache.WeekLinesOfDay(held, 50);
    EXPECT_TRUE(same(byDay, ChurchWeekLinesOfDay(held, 50)));
    EXPECT_TRUE(same(cache.WeekLines(DayNumber(50, 3, 29)), byDay));
    EXPECT_FALSE(same(cache.WeekLines(DayNumber(1950, 3, 29)), byDay));
}

// A copy of a cache's owner (a form kept to come back to) takes no answers from another cache
// that it cannot give for the days it is asked.
TEST(ChurchDayCache, CopiesAndAssignmentsAnswerAsAfresh)
{
    auto same = [](const ChurchWeekLines& a, const ChurchWeekLines& b) {
        return WeekLine(a.week) == WeekLine(b.week) && a.fasting.text == b.fasting.text && a.fasting.food == b.fasting.food;
    };
    const int64_t lent = DayNumber(2026, 3, 4), summer = DayNumber(2026, 7, 1);
    ChurchDayCache a, b;
    for (int i = 0; i < 40; ++i) {
        a.WeekLines(lent + i);
        b.WeekLines(summer + i);
    }
    a.Parts(MakeDate(2026, 3, 4), 2026, Style::Gregorian);
    ChurchDayCache copy(a);
    b = a;
    for (ChurchDayCache* c : {&copy, &b, &a}) {
        for (int i = 0; i < 40; ++i) {
            EXPECT_TRUE(same(c->WeekLines(lent + i), ChurchWeekLinesOf(lent + i))) << i;
            EXPECT_TRUE(same(c->WeekLines(summer + i), ChurchWeekLinesOf(summer + i))) << i;
        }
        EXPECT_EQ(c->Parts(MakeDate(2026, 7, 1), 2026, Style::Gregorian).saints,
                  ChurchPartsOfDay(MakeDate(2026, 7, 1), 2026, Style::Gregorian).saints);
    }
}

}  // namespace
