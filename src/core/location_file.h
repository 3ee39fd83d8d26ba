#pragma once
// Calendar.ini: despite its name one 128-byte record whose first 8 bytes are the place.
#include <QByteArray>
#include <optional>

#include "core/calendar_state.h"

constexpr int kLocRecLen = 128;
constexpr int kLocRecData = 8;

QByteArray SerializeLocRec(const LocRecord& rec);  // the whole 128-byte slot
// nullopt when fewer than 8 bytes are there; fields out of range are clamped into it.
std::optional<LocRecord> ParseLocRec(const QByteArray& bytes);
LocRecord ClampLocRec(LocRecord rec);

// Reads Calendar.ini from the current folder into place; an absent, empty or
// too short file gives the place of a first start (core/time_zone.h), which is then written
// as record 1. Returns false
// when that write failed (the defaults are in force all the same).
// readOnly: the file is only read, never created or written; false only when it is there
// but cannot be read.
bool LoadLocation(LocRecord& place, bool readOnly = false);
// Whether Calendar.ini is there and can be written (it is opened, not changed).
bool LocationStorable();
// Writes place as record 1 of Calendar.ini. busy: set when another program's store held the
// record for longer than a store waits.
bool StoreLocation(const LocRecord& place, bool* busy = nullptr);

// The record holds eastern longitudes only. Sunrise and sunset depend on the longitude only
// through the clock offset zone - longitude, read modulo a day, so a western longitude L is
// kept as 180 degrees - L east with the zone moved on by 12 hours: every reader of the record
// computes the times at L. The rule is its own inverse; lonMinutes is in minutes of arc.
void WesternRule(int& lonMinutes, int& zone);

// Byte 8 of the record when the longitude and zone are held by the western rule; any other
// value means an eastern longitude as stored.
constexpr uint8_t kWestMark = 1;

// The longitude and zone as the user names them.
struct NamedLongitude {
    int deg = 27, min = 34;  // 0..180 and 0..59, on the side that west says
    bool west = false;
    int zone = 2;            // 1..24
};
// Puts them into the record's Dol_Gr, Dol_Min, H_Po and West, within their ranges: a
// western longitude by the western rule; 180 degrees west and beyond it as the eastern
// meridian it is.
void SetLongitude(LocRecord& rec, const NamedLongitude& n);
// What the user named, read back; a record holds a western longitude only when it carries
// the mark and its rule gives a longitude strictly between 0 and 180 degrees west.
NamedLongitude LongitudeOf(const LocRecord& rec);
