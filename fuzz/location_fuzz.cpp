// Calendar.ini: any bytes of any length read as a place within its ranges, and a stored place
// reads back as itself.
#include <algorithm>
#include <cctype>

#include "core/location_file.h"
#include "fuzz_support.h"

namespace {

bool InRange(const LocRecord& r)
{
    return r.Shyr_Gr >= -90 && r.Shyr_Gr <= 90 && r.Shyr_Min <= 59 && r.Dol_Gr <= 180 && r.Dol_Min <= 59 &&
           r.H_Po >= 1 && r.H_Po <= 24;
}

bool Same(const LocRecord& a, const LocRecord& b) { return a == b; }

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
        // After the western mark: the zone's id, if any, NUL-terminated, then zeros.
        const QByteArray tail = slot.mid(kLocRecData + 1);
        FUZZ_CHECK(tail.left(rec->Tz.size()) == rec->Tz);
        FUZZ_CHECK(tail.mid(rec->Tz.size()) == QByteArray(tail.size() - rec->Tz.size(), '\0'));
        // A place within its ranges in the file is read exactly as stored there.
        LocRecord raw;
        raw.Shyr_Gr = int16_t(data[0] | data[1] << 8);
        raw.Shyr_Min = data[2];
        raw.Dol_Gr = data[3];
        raw.Dol_Min = data[4];
        raw.H_Po = data[5];
        raw.SummerTime = (data[6] | data[7]) != 0;
        raw.West = size > size_t(kLocRecData) ? data[kLocRecData] : 0;
        // An id is read from byte 9 up to a NUL inside the record, when it is spelled as ids are.
        for (size_t i = kLocRecData + 1; i < std::min<size_t>(size, kLocRecLen); ++i) {
            if (data[i] != 0) continue;
            const QByteArray id = bytes.mid(kLocRecData + 1, qsizetype(i) - kLocRecData - 1);
            bool spelled = !id.isEmpty() && std::isalpha(static_cast<unsigned char>(id[0]));
            for (char c : id)
                spelled = spelled && (std::isalnum(static_cast<unsigned char>(c)) || c == '/' || c == '_' || c == '-' || c == '+');
            if (spelled) raw.Tz = id;
            break;
        }
        const qsizetype held = std::min<qsizetype>(bytes.size(), kLocRecData + 1);
        // Summer time is written as -1 or 0, whatever nonzero word an older writer left.
        QByteArray expected = bytes.left(held);
        expected[6] = expected[7] = raw.SummerTime ? char(0xFF) : '\0';
        if (InRange(raw)) FUZZ_CHECK(Same(raw, *rec) && slot.left(held) == expected);
        else FUZZ_CHECK(Same(ClampLocRec(raw), *rec));
        // Whatever the record holds, the longitude named from it is one the dialog offers.
        const NamedLongitude named = LongitudeOf(*rec);
        FUZZ_CHECK(named.deg >= 0 && named.deg <= 180 && named.min >= 0 && named.min <= 59);
        FUZZ_CHECK(named.zone >= 1 && named.zone <= 24);
        if (named.west) FUZZ_CHECK(named.deg * 60 + named.min > 0 && named.deg * 60 + named.min < 180 * 60);
    }

    // A longitude and zone as the user names them: stored within the ranges, read back alike.
    if (size >= 4) {
        const NamedLongitude n{data[0] % 181, data[1] % 60, (data[2] & 1) != 0, data[3] % 24 + 1};
        LocRecord r = rec.value_or(LocRecord{});
        SetLongitude(r, n);
        FUZZ_CHECK(InRange(r));
        const int minutes = n.deg * 60 + n.min;
        const NamedLongitude back = LongitudeOf(r);
        if (!n.west || (minutes > 0 && minutes < 180 * 60))
            FUZZ_CHECK(back.deg == n.deg && back.min == n.min && back.west == n.west && back.zone == n.zone);
        const auto stored = ParseLocRec(SerializeLocRec(r));
        FUZZ_CHECK(stored && Same(*stored, r));
    }
    return 0;
}
