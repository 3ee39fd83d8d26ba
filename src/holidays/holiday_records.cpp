#include "holidays/holiday_records.h"

#include <QtEndian>
#include <algorithm>
#include <memory>


namespace {

void PutU16(QByteArray& out, uint16_t v)
{
    out.append(char(v & 0xFF));
    out.append(char(v >> 8));
}

uint16_t GetU16(const QByteArray& b, qsizetype at)
{
    return uint16_t(uint8_t(b[at]) | (uint16_t(uint8_t(b[at + 1])) << 8));
}

QByteArray Padded(QByteArray data, int length)
{
    data.append(QByteArray(length - data.size(), '\0'));
    return data;
}

// A red day in Constprz.dat is any nonzero word, written -1; 0 is an ordinary day.
void ReadRedDay(PrazConstRec& rec, const QByteArray& b)
{
    const auto word = int16_t(GetU16(b, 2));
    rec.RedDay = word != 0;
    if (word != 0) rec.RedWord = word;
}

uint16_t RedDayWord(const PrazConstRec& rec)
{
    if (!rec.RedDay) return 0;
    return uint16_t(rec.RedWord != 0 ? rec.RedWord : int16_t(-1));
}

// A slot of Varprz.dat names its day by two bytes: the week, 1..4 the n-th and 5 the last,
// and the weekday, 1 Monday .. 7 Sunday.
constexpr uint8_t kLastWeekByte = 5;

void ReadWhen(PrazVarItem& item, uint8_t week, uint8_t weekday)
{
    if (week >= 1 && week <= kLastWeekByte && weekday >= 1 && weekday <= 7) {
        item.When = week == kLastWeekByte ? WeekdayOfMonth::Last(weekday) : WeekdayOfMonth::Nth(week, weekday);
        return;
    }
    item.When.reset();
    item.OddWeekNo = week;
    item.OddWeekDay = weekday;
}

void WriteWhen(QByteArray& out, const PrazVarItem& item)
{
    if (!item.When) {
        out.append(char(item.OddWeekNo));
        out.append(char(item.OddWeekDay));
        return;
    }
    const WeekOfMonth w = item.When->week;
    out.append(char(w == WeekOfMonth::Last ? kLastWeekByte : uint8_t(int(w) + 1)));
    out.append(char(item.When->weekday));
}

}  // namespace

int Cp1251Size(const QString& text)
{
    if (const auto bytes = EncodeCp1251(text)) return int(bytes->size());
    int n = 0;
    for (qsizetype i = 0; i < text.size(); ++i, ++n)
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
    return n;
}

QString HolidayBoxText(const QString& text, bool dropUnencodable)
{
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator) {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
            out += QStringLiteral("\r\n");
            continue;
        }
        if (dropUnencodable) {
            // A surrogate pair is one character, outside the code page either way.
            if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                ++i;
                continue;
            }
            if (!EncodeCp1251(QString(c))) continue;
        }
        out += c;
    }
    return out;
}

std::optional<QByteArray> SerializeConst(const PrazConstRec& rec)
{
    const auto text = EncodeCp1251(rec.Text);
    if (!text || text->size() > kConstTextMax) return std::nullopt;
    QByteArray out;
    PutU16(out, uint16_t(rec.DayNo));
    PutU16(out, RedDayWord(rec));
    PutU16(out, uint16_t(text->size()));
    out.append(*text);
    return Padded(out, kConstRecLen);
}

std::optional<QByteArray> SerializeVar(const PrazVarRec& rec)
{
    QByteArray out;
    PutU16(out, uint16_t(rec.Month));
    for (const PrazVarItem& item : rec.Item) {
        const auto text = EncodeCp1251(item.Text);
        if (!text) return std::nullopt;
        WriteWhen(out, item);
        PutU16(out, uint16_t(text->size()));
        out.append(*text);
        if (out.size() > kVarRecLen) return std::nullopt;
    }
    return Padded(out, kVarRecLen);
}

PrazConstRec ParseConst(const QByteArray& slot)
{
    PrazConstRec rec;
    if (slot.size() < 6) {
        if (slot.size() >= 2) rec.DayNo = int16_t(GetU16(slot, 0));
        if (slot.size() >= 4) ReadRedDay(rec, slot);
        return rec;
    }
    rec.DayNo = int16_t(GetU16(slot, 0));
    ReadRedDay(rec, slot);
    const int len = GetU16(slot, 4);
    if (6 + len <= slot.size() && 6 + len <= kConstRecLen) rec.Text = DecodeCp1251(slot.mid(6, len));
    return rec;
}

PrazVarRec ParseVar(const QByteArray& slot)
{
    PrazVarRec rec;
    if (slot.size() < 2) return rec;
    rec.Month = int16_t(GetU16(slot, 0));
    const qsizetype end = std::min<qsizetype>(slot.size(), kVarRecLen);
    qsizetype pos = 2;
    for (PrazVarItem& item : rec.Item) {
        if (pos + 4 > end) break;
        ReadWhen(item, uint8_t(slot[pos]), uint8_t(slot[pos + 1]));
        const int len = GetU16(slot, pos + 2);
        if (pos + 4 + len > end) break;
        item.Text = DecodeCp1251(slot.mid(pos + 4, len));
        pos += 4 + len;
    }
    return rec;
}

PrazConstRec EmptyConstRec(int n) { return PrazConstRec{int16_t(n), false, {}}; }

PrazVarRec EmptyVarRec(int m)
{
    PrazVarRec rec;
    rec.Month = int16_t(m);
    return rec;
}

namespace {

int readings = 0;  // HolidayReading objects alive

// One file's records as read while a HolidayReading lives, each block of them read at its
// first use (a month touches a page of the days' file, not all of it) and each record parsed
// at its first use.
template <typename Rec, int Records, int PerBlock> struct Kept {
    static constexpr int kBlocks = (Records + PerBlock - 1) / PerBlock;
    const FileHandle* file = nullptr;  // the opening they were read from; none: nothing kept
    std::unique_ptr<char[]> bytes;     // room for every record; only the blocks read are filled
    int recordLength = 0;
    std::array<qsizetype, kBlocks> got{};  // bytes of each block read; -1: not read yet
    std::array<std::optional<Rec>, Records + 1> recs;

    void Forget()
    {
        if (!file) return;  // nothing was read: the records need not even be touched
        file = nullptr;
        bytes.reset();
        for (int b = 0; b < kBlocks; ++b) {
            if (got[b] < 0) continue;  // nothing of it parsed, nor its page of records touched
            for (int n = b * PerBlock + 1; n <= std::min(Records, (b + 1) * PerBlock); ++n) recs[n].reset();
        }
    }
    template <typename Parse> Rec Read(const RecordFile& rf, int n, Parse parse)
    {
        return With(rf, n, parse, [](const Rec& r) { return r; });
    }
    // use(the record): on the kept one where it is kept, else on one read now.
    template <typename Parse, typename Use> auto With(const RecordFile& rf, int n, Parse parse, Use use)
    {
        if (readings == 0 || n < 1 || n > Records || !IsOpen(rf)) return use(parse(ReadRecord(rf, n)));
        if (file != rf.file.get()) {
            Forget();
            recordLength = rf.recordLength;
            bytes.reset(new char[size_t(Records) * size_t(recordLength)]);
            got.fill(-1);
            file = rf.file.get();
        }
        std::optional<Rec>& r = recs[n];
        if (!r) {
            const int b = (n - 1) / PerBlock, first = b * PerBlock + 1;
            char* const block = bytes.get() + qsizetype(first - 1) * recordLength;
            if (got[b] < 0) got[b] = ReadRecordsInto(rf, first, std::min(PerBlock, Records - first + 1), block);
            // What the file held of the slot, as a record read alone would give it.
            const qsizetype at = qsizetype(n - first) * recordLength;
            const qsizetype length = std::clamp<qsizetype>(got[b] - at, 0, recordLength);
            r = parse(QByteArray::fromRawData(block + at, length));
        }
        return use(*r);
    }
    // After a store, whether it was written or not: the file says what it holds now.
    void Stored() { Forget(); }
};

// A block of the days' file is a page; a movable holiday's record is read alone.
Kept<PrazConstRec, kConstRecords, 4096 / kConstRecLen> keptConst;
Kept<PrazVarRec, kVarRecords, 1> keptVar;

void ForgetKept()
{
    keptConst.Forget();
    keptVar.Forget();
}

}  // namespace

HolidayReading::HolidayReading() { ++readings; }

HolidayReading::~HolidayReading()
{
    if (--readings == 0) ForgetKept();
}

PrazConstRec ReadPrazConst(int n) { return keptConst.Read(HolidayFiles::Const, n, ParseConst); }

bool WritePrazConstRec(int n, const PrazConstRec& rec)
{
    const auto slot = SerializeConst(rec);
    const bool ok = slot && WriteRecord(HolidayFiles::Const, n, *slot);
    keptConst.Stored();
    return ok;
}

PrazVarRec ReadPrazVar(int m) { return keptVar.Read(HolidayFiles::Var, m, ParseVar); }

bool WritePrazVarRec(int m, const PrazVarRec& rec)
{
    const auto slot = SerializeVar(rec);
    const bool ok = slot && WriteRecord(HolidayFiles::Var, m, *slot);
    keptVar.Stored();
    return ok;
}

namespace {

template <typename Rec, typename Parse, typename Serialize>
StoreOutcome Update(RecordFile& rf, int n, const std::function<bool(Rec&)>& change, Parse parse, Serialize serialize)
{
    bool tooLong = false;
    const UpdateResult r = UpdateRecord(rf, n, [&](const QByteArray& current) -> std::optional<QByteArray> {
        Rec rec = parse(current);
        if (!change(rec)) return std::nullopt;
        const std::optional<QByteArray> slot = serialize(rec);
        tooLong = !slot;
        return slot;
    });
    switch (r) {
    case UpdateResult::Written: return StoreOutcome::Stored;
    case UpdateResult::Unchanged: return tooLong ? StoreOutcome::TooLong : StoreOutcome::Unchanged;
    case UpdateResult::Busy: return StoreOutcome::Busy;
    case UpdateResult::Failed: break;
    }
    return StoreOutcome::Failed;
}

}  // namespace

StoreOutcome UpdatePrazConst(int n, const std::function<bool(PrazConstRec&)>& change)
{
    const StoreOutcome r = Update(HolidayFiles::Const, n, change, ParseConst, SerializeConst);
    keptConst.Stored();
    return r;
}

StoreOutcome UpdatePrazVar(int m, const std::function<bool(PrazVarRec&)>& change)
{
    const StoreOutcome r = Update(HolidayFiles::Var, m, change, ParseVar, SerializeVar);
    keptVar.Stored();
    return r;
}

namespace {

// Keeps every byte already in the file: a record cut short is filled up with zeros
// (its own data reads as before), the missing ones are appended empty. Each record is looked
// at again under its lock: another window starting in the same folder may have completed the
// file and stored in it since the length was read, and its store must stay.
template <typename MakeEmpty>
bool Complete(RecordFile& rf, int records, MakeEmpty makeEmpty)
{
    if (!IsOpen(rf)) return false;
    const qint64 len = FileLength(rf);
    const qint64 full = qint64(records) * rf.recordLength;
    if (len >= full) return true;
    bool ok = true;
    for (int n = int(len / rf.recordLength) + 1; n <= records; ++n) {
        const UpdateResult r = UpdateRecord(rf, n, [&](const QByteArray& current) -> std::optional<QByteArray> {
            if (current.size() >= rf.recordLength) return std::nullopt;
            return current.isEmpty() ? makeEmpty(n) : Padded(current, rf.recordLength);
        });
        ok = (r == UpdateResult::Written || r == UpdateResult::Unchanged) && ok;
    }
    return ok;
}

}  // namespace

bool CompleteConstFile(RecordFile& rf)
{
    return Complete(rf, kConstRecords, [](int n) { return *SerializeConst(EmptyConstRec(n)); });
}

bool CompleteVarFile(RecordFile& rf)
{
    return Complete(rf, kVarRecords, [](int m) { return *SerializeVar(EmptyVarRec(m)); });
}

namespace {

template <typename Complete>
bool OpenHolidayFile(RecordFile& rf, const QString& name, int recordLength, bool readOnly, Complete complete)
{
    ForgetKept();
    // Reading alone, a missing file reads as empty records.
    if (readOnly) return OpenRecordFile(rf, name, recordLength, true) || rf.failure == OpenFailure::Missing;
    return OpenRecordFile(rf, name, recordLength) && complete(rf);
}

}  // namespace

bool OpenConstFile(bool readOnly)
{
    return OpenHolidayFile(HolidayFiles::Const, QStringLiteral("Constprz.dat"), kConstRecLen, readOnly, CompleteConstFile);
}

bool OpenVarFile(bool readOnly)
{
    return OpenHolidayFile(HolidayFiles::Var, QStringLiteral("Varprz.dat"), kVarRecLen, readOnly, CompleteVarFile);
}

bool OpenHolidayFiles(bool readOnly)
{
    const bool var = OpenVarFile(readOnly);
    const bool fixed = OpenConstFile(readOnly);
    return var && fixed;
}

void CloseHolidayFiles()
{
    ForgetKept();
    CloseRecordFile(HolidayFiles::Const);
    CloseRecordFile(HolidayFiles::Var);
}

int16_t DayOfLeapYear(DateValue d)
{
    // The days of a leap year before each month.
    static constexpr int16_t kBefore[13] = {0, 0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};
    const YearMonthDay f = FieldsOf(d);
    return int16_t(kBefore[f.month] + f.day);
}

bool VarItemMatchesIn(const PrazVarItem& slot, DateValue d, int n)
{
    // The weekday first: most slots, the free ones among them, end there.
    if (!slot.When) return false;
    const int wd = WeekdayOf(d);
    return slot.When->weekday == wd && slot.When->Names(DayOf(d), wd, n);
}

WeekdayOfMonth WeekdayOfMonthOf(DateValue d, int n)
{
    const int day = DayOf(d);
    return day + 7 > n ? WeekdayOfMonth::Last(WeekdayOf(d)) : WeekdayOfMonth::Nth((day - 1) / 7 + 1, WeekdayOf(d));
}

int GregorianMonthLen(DateValue d)
{
    const YearMonthDay f = FieldsOf(d);
    return MonthLength(Style::Gregorian, f.year, f.month);
}

QString MovableHolidayOf(const PrazVarRec& rec, DateValue d, int monthLen)
{
    // Most slots are free: they are passed over without a call.
    for (const PrazVarItem& item : rec.Item)
        if (item.When && VarItemMatchesIn(item, d, monthLen)) return item.Text;
    return {};
}

QString MovableHolidayIn(int m, DateValue d, int monthLen)
{
    return keptVar.With(HolidayFiles::Var, m, ParseVar, [&](const PrazVarRec& rec) { return MovableHolidayOf(rec, d, monthLen); });
}
