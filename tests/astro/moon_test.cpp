#include <gtest/gtest.h>

#include <cmath>

#include "astro/moon.h"
#include "core/calendar_state.h"

namespace {

class MoonTest : public ::testing::Test {
protected:
    bool grig = true;
    int32_t year = 0;
    uint8_t month = 0;
    Calendar::MonthLenTable monthLen{};

    // The month as the month grid sets it up, in the given style.
    void Month(int y, int m, bool g)
    {
        grig = g;
        year = y;
        month = uint8_t(m);
        monthLen = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        int feb = y % 4 == 0 ? 29 : 28;
        if (g && y % 100 == 0 && y % 400 != 0) feb = 28;
        monthLen[2] = uint8_t(feb);
    }

    // The grid's sequence: MoonDay, MoonStyle in the Gregorian style, MoonPair.
    std::array<float, 2> Pair(uint8_t kind) const
    {
        std::array<float, 2> p{MoonDayOf(year, month, kind), 0};
        if (grig)
            p[0] = MoonStyleOf(p[0], year, month, monthLen[month]);
        MoonPair(p);
        return p;
    }

    // What the two labels show: the day, or 0 for an empty label.
    std::array<int, 2> Shown(const std::array<float, 2>& p) const
    {
        const int len = monthLen[month];
        std::array<int, 2> out{};
        for (int i = 0; i < 2; ++i) {
            const int d = int(std::floor(p[i]));
            out[i] = d > len ? 0 : d;
        }
        return out;
    }
};

TEST_F(MoonTest, WorkedMonths)
{
    struct Case {
        int year, month; bool grig; uint8_t kind;
        float moonDay, first, second; int shown0, shown1;
    } cases[] = {
        {2002, 1, true, 0, 0.87f, 13.87f, 43.40f, 13, 0},
        {2002, 1, true, 2, 15.63f, 28.63f, 58.16f, 28, 0},
        {2002, 2, true, 0, 28.93f, 12.40f, 41.93f, 12, 0},
        {2002, 1, false, 0, 0.87f, 30.40f, 32.0f, 30, 0},
        {1900, 3, true, 0, 17.85f, 2.32f, 31.85f, 2, 31},  // 1900 has lost its Gregorian 29 February
        {2, 2, true, 0, 1.24f, 28.77f, 58.30f, 28, 0},     // shift -2 carries into January
        // Single precision: 18.65 + 0.25 + 20.63 - 29.53 is just below 10, not 10.
        {1, 6, false, 0, 10.0f, 10.0f, 39.53f, 9, 0},
        {1, 6, true, 0, 10.0f, 8.0f, 37.53f, 7, 0},
        {10, 1, true, 2, 19.0f, 17.0f, 46.53f, 16, 0},
    };
    for (const Case& c : cases) {
        Month(c.year, c.month, c.grig);
        const std::string at = std::to_string(c.year) + "/" + std::to_string(c.month) + (c.grig ? " new" : " old")
                             + " kind " + std::to_string(c.kind);
        EXPECT_NEAR(MoonDayOf(c.year, c.month, c.kind), c.moonDay, 0.005) << at;
        const auto p = Pair(c.kind);
        EXPECT_NEAR(p[0], c.first, 0.005) << at;
        EXPECT_NEAR(p[1], c.second, 0.005) << at;
        const auto shown = Shown(p);
        EXPECT_EQ(shown[0], c.shown0) << at;
        EXPECT_EQ(shown[1], c.shown1) << at;
    }
}

TEST_F(MoonTest, DigitTermsAreHowFarPhasesMoveOverThatManyJulianYears)
{
    struct Place { int16_t place; int maxDigit; } places[] = {{1000, 3}, {100, 9}, {10, 9}, {1, 9}};
    for (const Place& p : places) {
        EXPECT_EQ(MoonTerm(p.place, 0), 0) << p.place;
        for (int digit = 1; digit <= 9; ++digit) {
            const double want = digit <= p.maxDigit
                ? std::round(std::fmod(std::fmod(-digit * p.place * 365.25, 29.530588) + 29.530588, 29.530588) * 100) / 100
                : 0;
            EXPECT_NEAR(MoonTerm(p.place, uint8_t(digit)), want, 1e-5) << p.place << " " << digit;
        }
    }
    EXPECT_FLOAT_EQ(MoonTerm(0, 1), 13.34f);
    EXPECT_FLOAT_EQ(MoonTerm(2, 12), 0.04f);
    EXPECT_EQ(MoonTerm(0, 13), 0);
    EXPECT_EQ(MoonTerm(2, 0), 0);
    EXPECT_EQ(MoonTerm(5, 1), 0);
}

TEST_F(MoonTest, PairOfOccurrences)
{
    struct Case { float in, first, second; } cases[] = {
        {13.87f, 13.87f, 43.40f},
        {31.85f, 2.32f, 31.85f},   // a value past one lunation: the earlier one comes first
        {0.87f, 30.40f, 32.0f},    // before the month: only the next one
        {1.0f, 1.0f, 30.53f},
    };
    for (const Case& c : cases) {
        std::array<float, 2> p{c.in, 0};
        MoonPair(p);
        EXPECT_NEAR(p[0], c.first, 0.005) << c.in;
        EXPECT_NEAR(p[1], c.second, 0.005) << c.in;
    }
}

}  // namespace
