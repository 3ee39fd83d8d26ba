// Constprz.dat records: any bytes of any length read without a look outside the slot, and
// what is stored reads back equal, or the store is refused.
#include "fuzz_support.h"
#include "holidays/holiday_records.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = Bytes(data, size);

    // The bytes as a slot read from the file.
    const PrazConstRec rec = ParseConst(bytes);
    FUZZ_CHECK(ValidUnicode(rec.Text));
    if (bytes.size() >= 2) FUZZ_CHECK(rec.DayNo == int16_t(uint8_t(bytes[0]) | uint8_t(bytes[1]) << 8));
    if (!rec.Text.isEmpty()) {
        const int len = uint8_t(bytes[4]) | uint8_t(bytes[5]) << 8;
        FUZZ_CHECK(6 + len <= kConstRecLen && 6 + len <= bytes.size());
        FUZZ_CHECK(EncodeCp1251(rec.Text) == bytes.mid(6, len));
    }
    // What was read can always be stored again, and reads back as itself.
    const auto again = SerializeConst(rec);
    FUZZ_CHECK(again && again->size() == kConstRecLen);
    const PrazConstRec back = ParseConst(*again);
    FUZZ_CHECK(back.DayNo == rec.DayNo && back.RedDay == rec.RedDay && back.Text == rec.Text);
    // The red-day word as it was read, whatever older writer left it.
    if (bytes.size() >= 4) FUZZ_CHECK(again->mid(2, 2) == bytes.mid(2, 2));
    // A readable record is stored again byte for byte up to the end of its text.
    if (!rec.Text.isEmpty()) {
        const int end = 6 + (uint8_t(bytes[4]) | uint8_t(bytes[5]) << 8);
        FUZZ_CHECK(again->left(end) == bytes.left(end));
    }

    // The bytes as a record that the editor stores: any text at all.
    if (size >= 5) {
        PrazConstRec typed{int16_t(data[0] | data[1] << 8), bool(data[2] & 1),
                           TextFrom(data[3], bytes.mid(4))};
        const auto slot = SerializeConst(typed);
        if (slot) {
            FUZZ_CHECK(slot->size() == kConstRecLen);
            const PrazConstRec read = ParseConst(*slot);
            FUZZ_CHECK(read.DayNo == typed.DayNo && read.RedDay == typed.RedDay && read.Text == typed.Text);
        }
    }
    return 0;
}
