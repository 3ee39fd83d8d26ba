// Varprz.dat records: any bytes of any length read without a look outside the slot, and
// what is stored reads back equal, or the store is refused.
#include <QList>

#include "fuzz_support.h"
#include "holidays/holiday_records.h"

namespace {

bool SameRec(const PrazVarRec& a, const PrazVarRec& b)
{
    if (a.Month != b.Month) return false;
    for (int i = 0; i < 12; ++i)
        if (a.Item[i].When != b.Item[i].When || a.Item[i].Text != b.Item[i].Text ||
            (!a.Item[i].When && (a.Item[i].OddWeekNo != b.Item[i].OddWeekNo || a.Item[i].OddWeekDay != b.Item[i].OddWeekDay)))
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = Bytes(data, size);

    // The bytes as a slot read from the file.
    const PrazVarRec rec = ParseVar(bytes);
    qsizetype used = 2;
    for (const PrazVarItem& item : rec.Item) {
        FUZZ_CHECK(ValidUnicode(item.Text));
        const auto text = EncodeCp1251(item.Text);
        FUZZ_CHECK(text);
        if (!item.Text.isEmpty()) FUZZ_CHECK(bytes.mid(used + 4, text->size()) == *text);
        used += 4 + text->size();
    }
    // What was read is stored again unless its free slots no longer fit after a damaged one.
    const auto again = SerializeVar(rec);
    FUZZ_CHECK(bool(again) == (used <= kVarRecLen));
    if (again) {
        FUZZ_CHECK(again->size() == kVarRecLen);
        FUZZ_CHECK(SameRec(ParseVar(*again), rec));
    }

    // The bytes as a record that the editor stores: twelve slots cut from the input.
    if (size >= 3) {
        PrazVarRec typed = EmptyVarRec(int16_t(data[0] | data[1] << 8));
        const uint8_t mode = data[2];
        const QList<QByteArray> parts = bytes.mid(3).split('\n');
        for (int i = 0; i < 12 && i < parts.size(); ++i) {
            const QByteArray& p = parts[i];
            if (p.size() < 2) continue;
            // Any week and weekday, the ones that name no day among them.
            const int week = uint8_t(p[0]) % 6, weekday = uint8_t(p[1]) % 8;
            typed.Item[i].Text = TextFrom(mode, p.mid(2));
            if (week == 5 && weekday > 0) typed.Item[i].When = WeekdayOfMonth::Last(weekday);
            else if (week > 0 && weekday > 0) typed.Item[i].When = WeekdayOfMonth::Nth(week, weekday);
            else typed.Item[i].OddWeekNo = uint8_t(p[0]), typed.Item[i].OddWeekDay = uint8_t(p[1]);
        }
        const auto slot = SerializeVar(typed);
        if (slot) {
            FUZZ_CHECK(slot->size() == kVarRecLen);
            FUZZ_CHECK(SameRec(ParseVar(*slot), typed));
        }
    }
    return 0;
}
