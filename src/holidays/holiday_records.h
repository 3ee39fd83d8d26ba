#pragma once
// The two holiday files: fixed holidays by day of a leap year (Constprz.dat) and
// movable holidays by month (Varprz.dat). Both are keyed by the Gregorian date.
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "core/cp1251.h"
#include "core/datevalue.h"
#include "core/record_file.h"

constexpr int kConstRecLen = 128;
constexpr int kConstRecords = 366;
constexpr int kConstTextMax = kConstRecLen - 6;
constexpr int kVarRecLen = 2426;
constexpr int kVarRecords = 12;

struct PrazConstRec {
    int16_t DayNo = 0;
    bool RedDay = false;
    QString Text;
    // The file's word for a red day: older writers left other nonzero words than -1, and a
    // record stored again keeps the one it was read with while it stays red.
    int16_t RedWord = -1;
};

// Which of a month's days of one weekday: the first to the fourth, or the last (which may be
// the fourth as well).
enum class WeekOfMonth : uint8_t { First, Second, Third, Fourth, Last };

// The n-th or the last weekday of a month: the day a movable holiday falls on every year.
struct WeekdayOfMonth {
    WeekOfMonth week = WeekOfMonth::First;
    int weekday = 1;  // 1 Monday .. 7 Sunday

    static constexpr WeekdayOfMonth Nth(int n, int weekday) { return {WeekOfMonth(n - 1), weekday}; }  // n 1..4
    static constexpr WeekdayOfMonth Last(int weekday) { return {WeekOfMonth::Last, weekday}; }
    // Whether day (1..monthLen) of a month of monthLen days, falling on weekday wd, is this one.
    constexpr bool Names(int day, int wd, int monthLen) const
    {
        if (wd != weekday) return false;
        return week == WeekOfMonth::Last ? day + 7 > monthLen : (day - 1) / 7 == int(week);
    }
    bool operator==(const WeekdayOfMonth&) const = default;
};

struct PrazVarItem {
    // Empty when the slot's bytes name no day: a free slot's zeros, or what an older writer or
    // a damaged file left. Such a slot never matches a day and is written back as it was read.
    std::optional<WeekdayOfMonth> When;
    QString Text;  // empty: the slot is free
    uint8_t OddWeekNo = 0, OddWeekDay = 0;  // the slot's bytes when When is empty
};

struct PrazVarRec {
    int16_t Month = 0;
    std::array<PrazVarItem, 12> Item;
};

// Texts are stored as a 16-bit byte count and Windows-1251 bytes (EncodeCp1251, DecodeCp1251).
// Bytes of the text in Windows-1251 (a character without a form there counts one).
int Cp1251Size(const QString& text);
// A text as the holiday box keeps it: every line break as CR LF; with dropUnencodable, the
// characters that Windows-1251 has no form for left out.
QString HolidayBoxText(const QString& text, bool dropUnencodable);

// The whole slot (data plus zero filler); nullopt when the record does not fit its slot
// or a text cannot be stored.
std::optional<QByteArray> SerializeConst(const PrazConstRec& rec);
std::optional<QByteArray> SerializeVar(const PrazVarRec& rec);
// Reading never looks past the slot: a text that would run past it reads as empty,
// and so does everything after it.
PrazConstRec ParseConst(const QByteArray& slot);
PrazVarRec ParseVar(const QByteArray& slot);

PrazConstRec EmptyConstRec(int n);
PrazVarRec EmptyVarRec(int m);

// The open holiday files of the running program.
namespace HolidayFiles {
inline RecordFile Const;  // Constprz.dat
inline RecordFile Var;    // Varprz.dat
}

// While one of these lives, each holiday file is read once, at the first use of one of its
// records, and what was read is kept; a store of this program keeps what it wrote, and every
// store still goes to the file at once. The companion holds one for its whole run and the
// window one for each event, so that what another window stored is read at the next event.
// Outside of all of them, every record is read from its file when it is asked for.
class HolidayReading {
public:
    HolidayReading();
    ~HolidayReading();
    HolidayReading(const HolidayReading&) = delete;
    HolidayReading& operator=(const HolidayReading&) = delete;
};

PrazConstRec ReadPrazConst(int n);
bool WritePrazConstRec(int n, const PrazConstRec& rec);
PrazVarRec ReadPrazVar(int m);
bool WritePrazVarRec(int m, const PrazVarRec& rec);

// A store as one step that no other program's store comes between: change gets the record
// as the file holds it at this moment and alters what the user changed (false: nothing to
// write). Busy: another program's store held the record for longer than a store waits.
enum class StoreOutcome : int { Stored, Unchanged, TooLong, Busy, Failed };
StoreOutcome UpdatePrazConst(int n, const std::function<bool(PrazConstRec&)>& change);
StoreOutcome UpdatePrazVar(int m, const std::function<bool(PrazVarRec&)>& change);

// Opens both files in the current folder, creating them when missing, and completes a file
// shorter than its full set of records with empty records at its end (existing bytes are kept).
// Returns false when a needed write failed; what could be opened stays open for reading.
// readOnly: opens the files that are there for reading alone, creating and completing
// nothing; a missing file reads as empty records. False only when one is there but unreadable.
bool OpenHolidayFiles(bool readOnly = false);
// The same for one file: false when it cannot be opened or completed.
bool OpenConstFile(bool readOnly = false);
bool OpenVarFile(bool readOnly = false);
void CloseHolidayFiles();
// Completes one open file to its full set of records.
bool CompleteConstFile(RecordFile& rf);
bool CompleteVarFile(RecordFile& rf);

// 1 January = 1, 29 February = 60, 1 March = 61, 31 December = 366, in every year.
int16_t DayOfLeapYear(DateValue d);
// Whether the slot names d, for a month of monthLen days.
bool VarItemMatchesIn(const PrazVarItem& slot, DateValue d, int monthLen);
// The day of its month that d is, as a movable holiday stored on d names it: the last when
// no day of the same weekday follows in the month, else the n-th.
WeekdayOfMonth WeekdayOfMonthOf(DateValue d, int monthLen);
// Days of the Gregorian month of d (a CurDate-like value).
int GregorianMonthLen(DateValue d);
// The text of the first matching slot of the month's record, or empty.
QString MovableHolidayOf(const PrazVarRec& rec, DateValue d, int monthLen);
// The same for month m's record as ReadPrazVar reads it, without a copy of the record where it
// is kept: the day view and the companion ask for it every day.
QString MovableHolidayIn(int m, DateValue d, int monthLen);
