// Calendar.ini: any bytes of any length read as a place within its ranges, and a stored place
// reads back as itself.
#include "core/location_file.h"
#include "fuzz_support.h"

namespace {

bool InRange(const LocRecord& r)
{
    return r.Shyr_Gr >= -90 && r.Shyr_Gr <= 90 && r.Shyr_Min <= 59 && r.Dol_Gr <= 180 && r.Dol_Min <= 59 &&
           r.H_Po >= 1 && r.H_Po <= 24;
}

bool Same(const LocRecord& a, const LocRecord& b)
{
    return a.Shyr_Gr == b.Shyr_Gr && a.Shyr_Min == b.Shyr_Min && a.Dol_Gr == b.Dol_Gr && a.Dol_Min == b.Dol_Min &&
           a.H_Po == b.H_Po && a.SummerTime == b.SummerTime;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = Bytes(data, size);
    const std::optional<LocRecord> rec = ParseLocRec(bytes);
    FUZZ_CHECK(bool(rec) == (size >= size_t(kLocRecData)));
    if (rec) {
        FUZZ_CHECK(InRange(*rec));
        const QByteArray slot = SerializeLocRec(*rec);
        FUZZ_CHECK(slot.size() == kLocRecLen);
        const auto back = ParseLocRec(slot);
        FUZZ_CHECK(back && Same(*back, *rec));
        FUZZ_CHECK(slot.mid(kLocRecData) == QByteArray(kLocRecLen - kLocRecData, '\0'));
        // A place within its ranges in the file is read exactly as stored there.
        LocRecord raw;
        raw.Shyr_Gr = int16_t(data[0] | data[1] << 8);
        raw.Shyr_Min = data[2];
        raw.Dol_Gr = data[3];
        raw.Dol_Min = data[4];
        raw.H_Po = data[5];
        raw.SummerTime = int16_t(data[6] | data[7] << 8);
        if (InRange(raw)) FUZZ_CHECK(Same(raw, *rec) && slot.left(kLocRecData) == bytes.left(kLocRecData));
        else FUZZ_CHECK(Same(ClampLocRec(raw), *rec));
    }
    return 0;
}
