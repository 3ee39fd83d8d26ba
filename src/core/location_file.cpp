#include "core/location_file.h"

#include <QFile>
#include <algorithm>

#include "core/record_file.h"
#include "core/time_zone.h"

QByteArray SerializeLocRec(const LocRecord& rec)
{
    QByteArray out(kLocRecLen, '\0');
    out[0] = char(uint16_t(rec.Shyr_Gr) & 0xFF);
    out[1] = char(uint16_t(rec.Shyr_Gr) >> 8);
    out[2] = char(rec.Shyr_Min);
    out[3] = char(rec.Dol_Gr);
    out[4] = char(rec.Dol_Min);
    out[5] = char(rec.H_Po);
    // Summer time as a 16-bit word: -1 on, 0 off.
    out[6] = out[7] = rec.SummerTime ? char(0xFF) : '\0';
    out[8] = char(rec.West);
    if (ZoneIdWellFormed(rec.Tz)) out.replace(kZoneIdOffset, rec.Tz.size(), rec.Tz);
    return out;
}

LocRecord ClampLocRec(LocRecord rec)
{
    rec.Shyr_Gr = std::clamp<int16_t>(rec.Shyr_Gr, -90, 90);
    rec.Shyr_Min = std::min<uint8_t>(rec.Shyr_Min, 59);
    rec.Dol_Gr = std::min<uint8_t>(rec.Dol_Gr, 180);
    rec.Dol_Min = std::min<uint8_t>(rec.Dol_Min, 59);
    rec.H_Po = std::clamp<uint8_t>(rec.H_Po, 1, 24);
    return rec;
}

std::optional<LocRecord> ParseLocRec(const QByteArray& b)
{
    if (b.size() < kLocRecData) return std::nullopt;
    auto u8 = [&](int i) { return uint8_t(b[i]); };
    LocRecord rec;
    rec.Shyr_Gr = int16_t(u8(0) | (u8(1) << 8));
    rec.Shyr_Min = u8(2);
    rec.Dol_Gr = u8(3);
    rec.Dol_Min = u8(4);
    rec.H_Po = u8(5);
    rec.SummerTime = (u8(6) | u8(7)) != 0;  // any nonzero word, as older writers left it
    rec.West = b.size() > kLocRecData ? u8(kLocRecData) : 0;
    // The zone's id only when it is NUL-terminated and spelled as ids are: older writers
    // may have left anything in the filler.
    const qsizetype end = b.indexOf('\0', kZoneIdOffset);
    if (end > kZoneIdOffset && ZoneIdWellFormed(b.mid(kZoneIdOffset, end - kZoneIdOffset)))
        rec.Tz = b.mid(kZoneIdOffset, end - kZoneIdOffset);
    return ClampLocRec(rec);
}

bool LoadLocation(LocRecord& place, bool readOnly)
{
    RecordFile rf;
    if (!OpenRecordFile(rf, "Calendar.ini", kLocRecLen, readOnly)) {
        place = FirstStartPlace(SystemZoneId(), QDateTime::currentDateTimeUtc());
        return readOnly && rf.failure == OpenFailure::Missing;
    }
    const auto rec = ParseLocRec(ReadRecord(rf, 1));
    bool ok = true;
    if (rec) {
        place = *rec;
    } else {
        place = FirstStartPlace(SystemZoneId(), QDateTime::currentDateTimeUtc());
        // Looked at again under the lock: another program may have stored a place meanwhile.
        if (!readOnly) {
            const UpdateResult r = UpdateRecord(rf, 1, [&place](const QByteArray& now) -> std::optional<QByteArray> {
                if (const auto stored = ParseLocRec(now)) {
                    place = *stored;
                    return std::nullopt;
                }
                return SerializeLocRec(place);
            });
            ok = r == UpdateResult::Written || r == UpdateResult::Unchanged;
        }
    }
    CloseRecordFile(rf);
    return ok;
}

bool LocationStorable()
{
    if (!QFile::exists(QStringLiteral("Calendar.ini"))) return false;
    RecordFile rf;
    const bool ok = OpenRecordFile(rf, QStringLiteral("Calendar.ini"), kLocRecLen) && rf.writable;
    CloseRecordFile(rf);
    return ok;
}

bool StoreLocation(const LocRecord& place, bool* busy)
{
    if (busy) *busy = false;
    RecordFile rf;
    if (!OpenRecordFile(rf, "Calendar.ini", kLocRecLen)) return false;
    const UpdateResult r = UpdateRecord(rf, 1, [&place](const QByteArray&) { return SerializeLocRec(place); });
    CloseRecordFile(rf);
    if (busy) *busy = r == UpdateResult::Busy;
    return r == UpdateResult::Written;
}

void WesternRule(int& lonMinutes, int& zone)
{
    lonMinutes = 180 * 60 - lonMinutes;
    zone = (zone + 12 - 1) % 24 + 1;
}

void SetLongitude(LocRecord& rec, const NamedLongitude& n)
{
    int lon = std::clamp(n.deg, 0, 180) * 60 + std::clamp(n.min, 0, 59);
    int zone = std::clamp(n.zone, 1, 24);
    rec.West = 0;
    if (n.west && lon >= 180 * 60) {
        lon = 360 * 60 - lon;  // 180 degrees and more west: the same meridian east, same clock
    } else if (n.west && lon > 0) {
        WesternRule(lon, zone);
        rec.West = kWestMark;
    }
    rec.Dol_Gr = uint8_t(lon / 60);
    rec.Dol_Min = uint8_t(lon % 60);
    rec.H_Po = uint8_t(zone);
}

NamedLongitude LongitudeOf(const LocRecord& rec)
{
    int lon = rec.Dol_Gr * 60 + rec.Dol_Min;
    int zone = rec.H_Po;
    if (rec.West == kWestMark) {
        int l = lon, z = zone;
        WesternRule(l, z);
        if (l > 0 && l < 180 * 60) return {l / 60, l % 60, true, z};
    }
    return {lon / 60, lon % 60, false, zone};
}
