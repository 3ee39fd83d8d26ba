#include "core/time_zone.h"

#include <QCollator>
#include <QFile>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/tznames.h>
#include <unicode/unistr.h>

#include "core/location_file.h"

QString ZoneTabPath = QStringLiteral("/usr/share/zoneinfo/zone1970.tab");

bool ZoneIdWellFormed(const QByteArray& id)
{
    if (id.isEmpty() || id.size() > kZoneIdMax) return false;
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    if (!letter(id[0])) return false;
    return std::all_of(id.begin(), id.end(), [&](char c) {
        return letter(c) || (c >= '0' && c <= '9') || c == '/' || c == '_' || c == '-' || c == '+';
    });
}

QByteArray SystemZoneId(const SystemZoneFiles& files)
{
    QByteArray tz = qgetenv("TZ");
    // ":/etc/localtime" is the C library's word for the default zone, found below.
    if (tz == ":/etc/localtime")
        tz.clear();
    else if (tz.startsWith(':'))
        tz.remove(0, 1);
    if (!tz.isEmpty()) return tz;
    // A chain of links stops at its first path under a zoneinfo folder: that path names the
    // zone, even where it is itself a link to another zone's file.
    QString path = QFile::decodeName(files.localtime);
    for (int links = 0; links < 40; ++links) {
        path = QFile::symLinkTarget(path);
        if (path.isEmpty()) break;
        const qsizetype at = path.indexOf(QLatin1String("/zoneinfo/"));
        if (at >= 0) return path.mid(at + 10).toUtf8();
    }
    for (const QByteArray& name : {files.tz, files.timezone}) {
        QFile f(QFile::decodeName(name));
        const QByteArray named = f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray();
        if (!named.isEmpty()) return named;
    }
    return QTimeZone::systemTimeZoneId();
}

std::optional<QTimeZone> ZoneOf(const LocRecord& rec)
{
    if (!ZoneIdWellFormed(rec.Tz)) return std::nullopt;
    QTimeZone z(rec.Tz);
    if (!z.isValid()) return std::nullopt;
    return z;
}

namespace {

// "+DDMM[SS]" or "+DDDMM[SS]" as minutes of arc, rounded; nullopt when malformed.
std::optional<int> Coordinate(const QByteArray& s, int degDigits)
{
    if (s.size() != 1 + degDigits + 2 && s.size() != 1 + degDigits + 4) return std::nullopt;
    if (s[0] != '+' && s[0] != '-') return std::nullopt;
    for (qsizetype i = 1; i < s.size(); ++i)
        if (s[i] < '0' || s[i] > '9') return std::nullopt;
    const auto num = [&](qsizetype from, qsizetype n) { return s.mid(from, n).toInt(); };
    const int deg = num(1, degDigits), min = num(1 + degDigits, 2);
    const int sec = s.size() > 1 + degDigits + 2 ? num(3 + degDigits, 2) : 0;
    if (min > 59 || sec > 59) return std::nullopt;
    const int minutes = deg * 60 + min + (sec >= 30 ? 1 : 0);
    return s[0] == '-' ? -minutes : minutes;
}

QString CityOfId(const QByteArray& id)
{
    QString city = QString::fromLatin1(id.mid(id.lastIndexOf('/') + 1));
    return city.replace(u'_', u' ');
}

}  // namespace

std::vector<ZoneCity> ParseZoneTab(const QByteArray& text)
{
    std::vector<ZoneCity> out;
    for (QByteArray line : text.split('\n')) {
        if (line.endsWith('\r')) line.chop(1);
        if (line.isEmpty() || line.startsWith('#')) continue;
        const QList<QByteArray> f = line.split('\t');
        if (f.size() < 3 || !ZoneIdWellFormed(f[2])) continue;
        const QByteArray& c = f[1];
        const qsizetype split = c.indexOf('+', 1) > 0 ? c.indexOf('+', 1) : c.indexOf('-', 1);
        if (split < 0) continue;
        const auto lat = Coordinate(c.first(split), 2);
        const auto lon = Coordinate(c.sliced(split), 3);
        if (!lat || !lon || std::abs(*lat) > 90 * 60 || std::abs(*lon) > 180 * 60) continue;
        out.push_back({f[2], CityOfId(f[2]), *lat, *lon});
    }
    return out;
}

void NameAndSort(std::vector<ZoneCity>& cities)
{
    // Qt names zones only ("Москва, стандартное время" for Minsk too); the locale data that Qt
    // itself reads names each zone's city.
    UErrorCode err = U_ZERO_ERROR;
    std::unique_ptr<icu::TimeZoneNames> names(icu::TimeZoneNames::createInstance(icu::Locale("ru"), err));
    for (ZoneCity& c : cities) {
        if (!names || U_FAILURE(err)) break;
        const icu::UnicodeString id = icu::UnicodeString::fromUTF8(c.id.constData());
        icu::UnicodeString canonical, city;
        UErrorCode e = U_ZERO_ERROR;
        icu::TimeZone::getCanonicalID(id, canonical, e);  // "Europe/Kyiv" is named as "Europe/Kiev"
        names->getExemplarLocationName(U_SUCCESS(e) ? canonical : id, city);
        if (!city.isEmpty()) c.name = QString(reinterpret_cast<const QChar*>(city.getBuffer()), city.length());
    }
    QCollator order{QLocale(QLocale::Russian, QLocale::Russia)};
    std::stable_sort(cities.begin(), cities.end(), [&](const ZoneCity& a, const ZoneCity& b) {
        const int c = order.compare(a.name, b.name);
        return c != 0 ? c < 0 : a.id < b.id;
    });
}

const std::vector<ZoneCity>& ZoneCities()
{
    // Kept for the process: the system's table does not change while the program runs, and a
    // test's table at another path is read on its own.
    static std::map<QString, std::vector<ZoneCity>> read;
    auto it = read.find(ZoneTabPath);
    if (it == read.end()) {
        std::vector<ZoneCity> cities;
        QFile f(ZoneTabPath);
        if (f.open(QIODevice::ReadOnly)) {
            cities = ParseZoneTab(f.readAll());
            NameAndSort(cities);
        }
        it = read.emplace(ZoneTabPath, std::move(cities)).first;
    }
    return it->second;
}

const ZoneCity* FindZoneCity(const std::vector<ZoneCity>& cities, const QByteArray& id)
{
    const auto it = std::find_if(cities.begin(), cities.end(), [&](const ZoneCity& c) { return c.id == id; });
    return it == cities.end() ? nullptr : &*it;
}

LocRecord PlaceOfCity(const ZoneCity& city, const QTimeZone& zone, const QDateTime& now)
{
    LocRecord rec;
    int lat = city.latMinutes;
    // The record's minutes lie on the side of its degrees, and 0 degrees is north: a southern
    // latitude under one degree goes to the nearer of 0 and 1 degree south.
    if (lat < 0 && lat > -60) lat = lat <= -30 ? -60 : 0;
    rec.Shyr_Gr = int16_t(lat < 0 ? -(-lat / 60) : lat / 60);
    rec.Shyr_Min = uint8_t(std::abs(lat) % 60);

    int hours = int(std::lround(zone.standardTimeOffset(now) / 3600.0));
    if (hours <= 0) hours += 24;
    const int lon = std::abs(city.lonMinutes);
    SetLongitude(rec, {lon / 60, lon % 60, city.lonMinutes < 0, std::clamp(hours, 1, 24)});

    bool summer = false;
    for (int month = 0; month < 12 && !summer; month += 3)
        summer = zone.isDaylightTime(now.addMonths(month)) || zone.isDaylightTime(now.addMonths(month).addDays(45));
    rec.SummerTime = summer;
    rec.Tz = city.id;
    return rec;
}

namespace {

// One spelling for a zone and its old names ("Europe/Kiev" and "Europe/Kyiv").
icu::UnicodeString CanonicalZone(const QByteArray& id)
{
    icu::UnicodeString canonical;
    UErrorCode e = U_ZERO_ERROR;
    icu::TimeZone::getCanonicalID(icu::UnicodeString::fromUTF8(id.constData()), canonical, e);
    return U_SUCCESS(e) ? canonical : icu::UnicodeString();
}

}  // namespace

LocRecord FirstStartPlace(const QByteArray& systemZoneId, const QDateTime& now)
{
    // A zone of no place ("Etc/UTC", "Etc/GMT+3") has no line in the table, nor is it another
    // name of a city's zone: the table need not be read.
    if (systemZoneId.startsWith("Etc/")) return LocRecord{};
    QFile f(ZoneTabPath);
    if (!f.open(QIODevice::ReadOnly)) return FirstStartPlace(systemZoneId, {}, now);
    const QByteArray text = f.readAll();
    // Most desktops name a zone of the table: its first line of that id is read alone, the
    // city the named and sorted table finds first too.
    for (qsizetype at = systemZoneId.isEmpty() ? -1 : text.indexOf(systemZoneId); at >= 0;
         at = text.indexOf(systemZoneId, at + 1)) {
        const qsizetype start = text.lastIndexOf('\n', at) + 1, end = text.indexOf('\n', at);
        const std::vector<ZoneCity> line = ParseZoneTab(text.mid(start, end < 0 ? -1 : end - start));
        if (const ZoneCity* city = FindZoneCity(line, systemZoneId)) return FirstStartPlace(systemZoneId, {*city}, now);
    }
    // Under another name of the zone: the city found is the last of the sorted table with that
    // zone, so the order matters only where two cities have it. A zone of no place ("Etc/UTC",
    // which "UTC" is another name of) is no city's other name.
    if (!ZoneIdWellFormed(systemZoneId) || systemZoneId.startsWith("Etc/")) return LocRecord{};
    const icu::UnicodeString canonical = CanonicalZone(systemZoneId);
    if (canonical.isEmpty() || canonical.startsWith(icu::UnicodeString(u"Etc/"))) return LocRecord{};
    const std::vector<ZoneCity> cities = ParseZoneTab(text);
    int sameZone = 0;
    const ZoneCity* found = nullptr;
    for (const ZoneCity& c : cities) {
        if (CanonicalZone(c.id) == canonical) {
            ++sameZone;
            found = &c;
        }
    }
    if (sameZone > 1) return FirstStartPlace(systemZoneId, ZoneCities(), now);
    return FirstStartPlace(systemZoneId, found ? std::vector<ZoneCity>{*found} : std::vector<ZoneCity>{}, now);
}

LocRecord FirstStartPlace(const QByteArray& systemZoneId, const std::vector<ZoneCity>& cities, const QDateTime& now)
{
    const ZoneCity* city = FindZoneCity(cities, systemZoneId);
    // A desktop may name its zone by an old name that the table has under the new one.
    if (!city && ZoneIdWellFormed(systemZoneId)) {
        const icu::UnicodeString canonical = CanonicalZone(systemZoneId);
        for (const ZoneCity& c : cities)
            if (!canonical.isEmpty() && CanonicalZone(c.id) == canonical) city = &c;
    }
    if (!city) return LocRecord{};
    const QTimeZone zone(city->id);
    if (!zone.isValid()) return LocRecord{};
    return PlaceOfCity(*city, zone, now);
}
