#pragma once
// The user's holidays that the printed pages are checked against.
#include "holidays/holiday_records.h"

struct HolidayFixture {
    // Fixed holidays, by Gregorian date: 25 December (red), 14 February (red: Julian 2 February
    // of 1900), 13 March (Julian 29 February of 1900).
    static constexpr const char16_t* kDecember25 = u"День семьи Ивановых";
    static constexpr const char16_t* kFebruary14 = u"Именины бабушки";
    static constexpr const char16_t* kMarch13 = u"Тринадцатое марта";
    // Movable: the second Thursday of December.
    static constexpr const char16_t* kSecondThursday = u"Вечер встречи";

    static bool Write()
    {
        bool ok = WritePrazConstRec(360, {360, true, QString::fromUtf16(kDecember25)});
        ok = WritePrazConstRec(45, {45, true, QString::fromUtf16(kFebruary14)}) && ok;
        ok = WritePrazConstRec(73, {73, false, QString::fromUtf16(kMarch13)}) && ok;
        PrazVarRec dec = EmptyVarRec(12);
        dec.Item[0] = {WeekdayOfMonth::Nth(2, 4), QString::fromUtf16(kSecondThursday)};
        return WritePrazVarRec(12, dec) && ok;
    }
};
