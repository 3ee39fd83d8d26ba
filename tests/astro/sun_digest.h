#pragma once
// A digest of whole sun tables over places and years that exercise every branch of the
// clock conversion by zone number and summer rule: both hemispheres, a western longitude,
// the polar circle, the zone's ends, and years across the calendar's range.
#include <QCryptographicHash>
#include <cstring>

#include "astro/sun.h"

inline QByteArray SunTablesDigest()
{
    struct P { int16_t latDeg; uint8_t latMin, lonDeg, lonMin, zone; bool summer; uint8_t west; };
    const P places[] = {
        {53, 53, 27, 34, 2, true, 0},    // the defaults
        {55, 45, 37, 37, 3, false, 0},   // Moscow
        {40, 43, 105, 59, 7, true, 1},   // New York by the western rule
        {-33, 52, 151, 13, 10, true, 0}, // Sydney
        {68, 58, 33, 5, 3, true, 0},     // beyond the polar circle
        {0, 0, 0, 0, 24, false, 0},
        {-90, 0, 180, 0, 1, true, 0},
        {90, 0, 0, 0, 12, true, 0},
    };
    const int years[] = {1, 29, 99, 100, 1582, 1900, 2002, 2026, 2400, 3000};
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (const P& p : places) {
        LocRecord rec;
        rec.Shyr_Gr = p.latDeg;
        rec.Shyr_Min = p.latMin;
        rec.Dol_Gr = p.lonDeg;
        rec.Dol_Min = p.lonMin;
        rec.H_Po = p.zone;
        rec.SummerTime = p.summer;
        rec.West = p.west;
        for (int y : years) {
            const Calendar::SunTable table = SunTableOf(y, rec);
            for (const SunPair& e : table) {
                // The digest was taken when the times were stored as day fractions and a polar
                // day or night as a date of the year 700 (1 January: day, 1 February: night) in
                // both; it hashes those.
                const DateValue polar = e.day == SunDay::PolarDay ? MakeDate(700, 1, 1) : MakeDate(700, 2, 1);
                const DateValue rise = e.polar() ? polar : DayFraction(e.rise);
                const DateValue set = e.polar() ? polar : DayFraction(e.set);
                char b[16];
                std::memcpy(b, &rise, 8);
                std::memcpy(b + 8, &set, 8);
                h.addData(QByteArrayView(b, 16));
            }
        }
    }
    return h.result().toHex();
}
