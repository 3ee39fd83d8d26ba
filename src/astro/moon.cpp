/*
 * Finds the days of new and full moon by adding table terms for the digits of the year and for the
 * month, then taking whole lunations off the sum. MonthMoonDays runs the chain for both phases:
 * MoonDayOf gives one Julian day, MoonStyleOf moves it when the Gregorian style is shown, and
 * MoonPair derives the other occurrence. The move has to come before MoonPair, which steps a
 * lunation either way from the day it is given.
 */
#include "astro/moon.h"

#include <cmath>

#include "core/style_shift.h"

namespace {

// Single precision throughout, constants included: sums formed in double move some
// values across a day boundary and change what the grid shows.
constexpr float kLunation = 29.53059f;
constexpr float kNone = 32.0f;

// (-digit * place * 365.25) mod 29.530588, to two decimals; index = digit.
constexpr float kThousands[10] = {0, 13.84f, 27.69f, 12.0f, 0, 0, 0, 0, 0, 0};
constexpr float kHundreds[10] = {0, 4.34f, 8.67f, 13.01f, 17.35f, 21.69f, 26.02f, 0.83f, 5.17f, 9.51f};
constexpr float kTens[10] = {0, 9.29f, 18.59f, 27.88f, 7.64f, 16.93f, 26.23f, 5.99f, 15.28f, 24.58f};
constexpr float kUnits[10] = {0, 18.65f, 7.76f, 26.41f, 15.53f, 4.65f, 23.29f, 12.41f, 1.53f, 20.18f};
// Index = month 1..12.
constexpr float kNewMoon[13] = {0, 13.34f, 11.87f, 24.03f, 22.56f, 22.09f, 20.63f,
                                20.16f, 18.69f, 17.22f, 16.75f, 15.28f, 14.81f};
constexpr float kFullMoon[13] = {0, 28.1f, 26.64f, 9.27f, 7.8f, 7.33f, 5.86f,
                                 5.39f, 3.92f, 2.45f, 1.98f, 0.51f, 0.04f};

}  // namespace

float MoonTerm(int16_t place, uint8_t digit)
{
    switch (place) {
    case 1000: return digit < 10 ? kThousands[digit] : 0;
    case 100: return digit < 10 ? kHundreds[digit] : 0;
    case 10: return digit < 10 ? kTens[digit] : 0;
    case 1: return digit < 10 ? kUnits[digit] : 0;
    case 0: return digit >= 1 && digit <= 12 ? kNewMoon[digit] : 0;
    case 2: return digit >= 1 && digit <= 12 ? kFullMoon[digit] : 0;
    default: return 0;
    }
}

float MoonDayOf(int32_t year, int32_t month, uint8_t kind)
{
    // January and February belong to the year before, as in a year that starts in March.
    const int32_t y = month <= 2 ? year - 1 : year;
    const int a = y / 1000;
    const int b = (y - 1000 * a) / 100;
    const int c = (y - 1000 * a - 100 * b) / 10;
    const int e = y - 1000 * a - 100 * b - 10 * c;
    float s = 0;
    s = s + MoonTerm(1000, uint8_t(a));
    s = s + MoonTerm(100, uint8_t(b));
    s = s + MoonTerm(10, uint8_t(c));
    s = s + MoonTerm(1, uint8_t(e));
    // The tables count 365.25 days a year, but the years since the last leap day had only 365, so
    // a quarter day is given back for each.
    s = s + float(y % 4) * 0.25f;
    s = s + MoonTerm(kind, uint8_t(month));
    // Tried from the largest down, so one subtraction is enough: the largest terms add up to
    // 136.85, which leaves 18.73.
    if (s > 118.12f) s = s - 118.12f;
    else if (s > 88.54f) s = s - 88.54f;
    else if (s > 59.06f) s = s - 59.06f;
    else if (s > 29.53f) s = s - 29.53f;
    return s;
}

float MoonStyleOf(float v, int32_t y, int32_t month, int monthLen)
{
    int s = StyleShiftOf(y, month);
    // From March on, a Gregorian common century year has already lost the Julian 29 February.
    if (IsGregorianCommonCentury(y) && month > 2) s = s + 1;
    const float d = v + float(s);
    float r = d;
    const float whole = std::floor(d);
    // The new moon of January 2000 is 23.14; a shift of 13 gives 36.14, past day 31, and a
    // lunation back is 6.61. A day too small to go back, such as 29.2 in a 28-day month, moves
    // further out instead.
    if (whole > float(monthLen)) r = d >= kLunation ? d - kLunation : d + kLunation;
    if (whole < 0) r = d + kLunation;
    return r;
}

void MoonPair(std::array<float, 2>& pair)
{
    float& first = pair[0];
    float& second = pair[1];
    second = first + kLunation;
    if (first - kLunation >= 0) {
        second = first;
        first = first - kLunation;
    }
    // A value below 1 falls before the month. From 30.2 the pair is 0.67 and 30.2; 0.67 becomes
    // 32, and the swap below puts 30.2 first.
    if (first < 1) first = kNone;
    if (second < 1) second = kNone;
    if (first > second) {
        first = second;
        second = kNone;
    }
}

MonthMoons MonthMoonDays(int32_t year, int32_t month, Style shown, int monthLen)
{
    MonthMoons m{{MoonDayOf(year, month, 0), kNone}, {MoonDayOf(year, month, 2), kNone}};
    if (shown == Style::Gregorian) {
        m.newMoon[0] = MoonStyleOf(m.newMoon[0], year, month, monthLen);
        m.fullMoon[0] = MoonStyleOf(m.fullMoon[0], year, month, monthLen);
    }
    MoonPair(m.newMoon);
    MoonPair(m.fullMoon);
    return m;
}
