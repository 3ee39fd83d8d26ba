#include <gtest/gtest.h>

#include "calendar_oracle.h"

#include <QFile>

#include "core/calendar_state.h"
#include "holidays/holiday_records.h"
#include "test_support.h"

namespace {

QByteArray Hex(const char* h) { return QByteArray::fromHex(h); }

// And the length of its own Gregorian month, which names the last weekday of a movable holiday.
TEST(HolidayRecords, EveryDayHasTheSlotOfItsMonthAndDayInALeapYear)
{
    for (long long y = 1; y <= 3000; ++y) {
        int slot = 0;  // counted through a leap year, month by month
        for (int m = 1; m <= 12; ++m) {
            for (int d = 1; d <= oracle::MonthLength(false, 2000, m); ++d) {
                ++slot;
                if (d > oracle::MonthLength(false, y, m)) continue;
                const DateValue day = DateValue(oracle::DayCount(false, y, m, d) - 2415019) + 0.5;
                ASSERT_EQ(DayOfLeapYear(day), slot) << y << "-" << m << "-" << d;
                ASSERT_EQ(GregorianMonthLen(day), oracle::MonthLength(false, y, m)) << y << "-" << m << "-" << d;
            }
        }
    }
}

TEST(HolidayRecords, ConstGoldenBytes)
{
    PrazConstRec rec{60, true, QStringLiteral("День")};
    const auto slot = SerializeConst(rec);
    ASSERT_TRUE(slot);
    ASSERT_EQ(slot->size(), 128);
    EXPECT_EQ(slot->left(10), Hex("3c00ffff0400c4e5edfc"));
    EXPECT_EQ(slot->mid(10), QByteArray(118, '\0'));
    EXPECT_EQ(SerializeConst(EmptyConstRec(366))->left(8), Hex("6e01000000000000"));

    const PrazConstRec back = ParseConst(*slot);
    EXPECT_EQ(back.DayNo, 60);
    EXPECT_TRUE(back.RedDay);
    EXPECT_EQ(back.Text, QStringLiteral("День"));
}

TEST(HolidayRecords, VarGoldenBytes)
{
    PrazVarRec rec = EmptyVarRec(5);
    rec.Item[0] = {WeekdayOfMonth::Nth(1, 7), QStringLiteral("Мама")};
    rec.Item[2] = {WeekdayOfMonth::Last(1), QString()};  // a free slot keeps its week and weekday
    const auto slot = SerializeVar(rec);
    ASSERT_TRUE(slot);
    ASSERT_EQ(slot->size(), 2426);
    EXPECT_EQ(slot->left(18), Hex("0500" "01070400cce0ece0" "00000000" "05010000"));
    EXPECT_EQ(SerializeVar(EmptyVarRec(12))->left(50), Hex("0c00") + QByteArray(48, '\0'));

    const PrazVarRec back = ParseVar(*slot);
    EXPECT_EQ(back.Month, 5);
    EXPECT_EQ(back.Item[0].Text, QStringLiteral("Мама"));
    EXPECT_EQ(back.Item[2].When, WeekdayOfMonth::Last(1));
    EXPECT_TRUE(back.Item[2].Text.isEmpty());
}

TEST(HolidayRecords, Cp1251RoundTripsAndRefusals)
{
    const QString texts[] = {
        QStringLiteral("Ёлка, ёж и Щука: «№ 1» — ёмко\r\nвторая строка"),
        QStringLiteral("АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюя"),
        QStringLiteral("Latin 0123 ~!@#$%^&*()"),
    };
    for (const QString& t : texts) {
        PrazConstRec rec{1, false, t};
        const auto slot = SerializeConst(rec);
        ASSERT_TRUE(slot) << t.toStdString();
        EXPECT_EQ(ParseConst(*slot).Text, t);
    }
    // Every byte decodes and encodes back to itself.
    QByteArray all;
    for (int b = 0; b < 256; ++b) all.append(char(b));
    EXPECT_EQ(EncodeCp1251(DecodeCp1251(all)), all);
    // Outside the code page: refused, never stored as a substitute byte.
    EXPECT_FALSE(SerializeConst({1, false, QStringLiteral("日本")}));
    PrazVarRec var = EmptyVarRec(1);
    var.Item[3].Text = QStringLiteral("€ ok, 😀 not");
    EXPECT_FALSE(SerializeVar(var));
}

TEST(HolidayRecords, SizeLimits)
{
    EXPECT_TRUE(SerializeConst({1, false, QString(122, QChar(u'ж'))}));
    EXPECT_FALSE(SerializeConst({1, false, QString(123, QChar(u'ж'))}));

    // Twelve texts totalling 2376 bytes fill the record exactly; one more byte does not fit.
    PrazVarRec rec = EmptyVarRec(2);
    for (int i = 0; i < 12; ++i) rec.Item[i] = {WeekdayOfMonth::Nth(1, 1), QString(198, QChar(u'a'))};
    const auto slot = SerializeVar(rec);
    ASSERT_TRUE(slot);
    EXPECT_EQ(ParseVar(*slot).Item[11].Text.size(), 198);
    rec.Item[11].Text += u'a';
    EXPECT_FALSE(SerializeVar(rec));
}

TEST(HolidayRecords, DamagedRecordsReadAsEmptyFromTheFault)
{
    QByteArray c = *SerializeConst({7, true, QStringLiteral("abc")});
    c[4] = char(123);  // 6 + 123 runs past the slot
    const PrazConstRec rc = ParseConst(c);
    EXPECT_EQ(rc.DayNo, 7);
    EXPECT_TRUE(rc.RedDay);
    EXPECT_TRUE(rc.Text.isEmpty());
    EXPECT_TRUE(ParseConst(c.left(3)).Text.isEmpty());

    PrazVarRec v = EmptyVarRec(3);
    v.Item[0] = {WeekdayOfMonth::Nth(1, 1), QStringLiteral("first")};
    v.Item[1] = {WeekdayOfMonth::Nth(2, 2), QStringLiteral("second")};
    v.Item[2] = {WeekdayOfMonth::Nth(3, 3), QStringLiteral("third")};
    QByteArray vs = *SerializeVar(v);
    // Item 2's length claims more than the record holds.
    const int at = 2 + 4 + 5;
    vs[at + 2] = char(0xFF);
    vs[at + 3] = char(0x09);
    const PrazVarRec rv = ParseVar(vs);
    EXPECT_EQ(rv.Item[0].Text, QStringLiteral("first"));
    EXPECT_EQ(rv.Item[1].When, WeekdayOfMonth::Nth(2, 2));
    EXPECT_TRUE(rv.Item[1].Text.isEmpty());
    EXPECT_TRUE(rv.Item[2].Text.isEmpty());
    EXPECT_FALSE(rv.Item[2].When);
    // A record cut short in the file behaves the same way.
    const PrazVarRec cut = ParseVar(SerializeVar(v)->left(12));
    EXPECT_EQ(cut.Item[0].Text, QStringLiteral("first"));
    EXPECT_TRUE(cut.Item[1].Text.isEmpty());
}

TEST(HolidayRecords, DayOfLeapYearWeekNoAndMatching)
{
    struct Case { int y, m, d, n; } days[] = {
        {2002, 1, 1, 1}, {2000, 2, 29, 60}, {2002, 3, 1, 61}, {2000, 3, 1, 61}, {2002, 12, 31, 366},
    };
    for (const auto& c : days) EXPECT_EQ(DayOfLeapYear(MakeDate(c.y, c.m, c.d)), c.n);

    const Calendar::MonthLenTable monthLen = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    EXPECT_EQ(WeekdayOfMonthOf(MakeDate(2002, 2, 21), monthLen[2]), WeekdayOfMonth::Nth(3, 4));
    for (int d = 22; d <= 28; ++d) EXPECT_EQ(WeekdayOfMonthOf(MakeDate(2002, 2, d), monthLen[2]).week, WeekOfMonth::Last) << d;
    EXPECT_EQ(WeekdayOfMonthOf(MakeDate(2002, 3, 24), monthLen[3]), WeekdayOfMonth::Nth(4, 7));
    EXPECT_EQ(WeekdayOfMonthOf(MakeDate(2002, 3, 25), monthLen[3]), WeekdayOfMonth::Last(1));

    // March 2002 (31 days): Sundays 3, 10, 17, 24, 31; December 2002: Sundays 1 .. 29.
    const PrazVarItem fourth{WeekdayOfMonth::Nth(4, 7), "x"}, last{WeekdayOfMonth::Last(7), "y"}, unused{std::nullopt, "z"};
    EXPECT_TRUE(VarItemMatchesIn(fourth, MakeDate(2002, 3, 24), monthLen[3]));
    EXPECT_FALSE(VarItemMatchesIn(last, MakeDate(2002, 3, 24), monthLen[3]));
    EXPECT_TRUE(VarItemMatchesIn(last, MakeDate(2002, 3, 31), monthLen[3]));
    EXPECT_TRUE(VarItemMatchesIn(fourth, MakeDate(2002, 4, 28), monthLen[4]));
    EXPECT_TRUE(VarItemMatchesIn(last, MakeDate(2002, 4, 28), monthLen[4]));  // fourth and last at once
    EXPECT_FALSE(VarItemMatchesIn(last, MakeDate(2002, 4, 21), monthLen[4]));
    EXPECT_FALSE(VarItemMatchesIn(unused, MakeDate(2002, 3, 3), monthLen[3]));

    PrazVarRec rec = EmptyVarRec(4);
    rec.Item[0] = {WeekdayOfMonth::Last(7), "last Sunday"};
    rec.Item[1] = {WeekdayOfMonth::Nth(4, 7), "fourth Sunday"};
    EXPECT_EQ(MovableHolidayOf(rec, MakeDate(2002, 4, 28), monthLen[4]), "last Sunday");
    EXPECT_EQ(MovableHolidayOf(rec, MakeDate(2002, 4, 21), monthLen[4]), "");
}

// An older writer or a damaged file may leave a week or weekday byte out of range: such a slot
// names no day and is written back byte for byte, beside slots that do name one.
TEST(HolidayRecords, WeekAndWeekdayBytesReadAndWrittenBack)
{
    struct Case {
        uint8_t week, weekday;
        std::optional<WeekdayOfMonth> when;
    };
    const Case cases[] = {
        {1, 1, WeekdayOfMonth::Nth(1, 1)}, {4, 7, WeekdayOfMonth::Nth(4, 7)}, {5, 1, WeekdayOfMonth::Last(1)},
        {5, 7, WeekdayOfMonth::Last(7)},   {0, 0, std::nullopt},              {0, 3, std::nullopt},
        {6, 3, std::nullopt},              {9, 3, std::nullopt},              {2, 0, std::nullopt},
        {2, 8, std::nullopt},              {255, 255, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.week) << "/" << int(c.weekday));
        // March: the slot under test with a text, then the first Sunday.
        QByteArray slot = Hex("0300") + char(c.week) + char(c.weekday) + Hex("0100") + "x" + Hex("01070100") + "y";
        slot.append(QByteArray(kVarRecLen - slot.size(), '\0'));
        const PrazVarRec rec = ParseVar(slot);
        EXPECT_EQ(rec.Item[0].When, c.when);
        EXPECT_EQ(rec.Item[1].When, WeekdayOfMonth::Nth(1, 7));
        EXPECT_EQ(SerializeVar(rec), slot);
        // A slot that names no day is found on none of the month's days.
        for (int d = 1; d <= 31 && !c.when; ++d) EXPECT_FALSE(VarItemMatchesIn(rec.Item[0], MakeDate(2002, 3, d), 31)) << d;
        EXPECT_EQ(MovableHolidayOf(rec, MakeDate(2002, 3, 3), 31), "y");
    }
}

// A red day is any nonzero word, and a record stored again keeps the word it was read with.
TEST(HolidayRecords, RedDayWordsReadAndWrittenBack)
{
    struct Case {
        const char* word;
        bool red;
    };
    const Case cases[] = {{"0000", false}, {"ffff", true}, {"0100", true}, {"0500", true}, {"0080", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        QByteArray slot = Hex("3d00") + Hex(c.word) + Hex("0200") + "ab";
        slot.append(QByteArray(kConstRecLen - slot.size(), '\0'));
        PrazConstRec rec = ParseConst(slot);
        EXPECT_EQ(rec.RedDay, c.red);
        EXPECT_EQ(SerializeConst(rec), slot);
        rec.Text = QStringLiteral("cd");
        EXPECT_EQ(SerializeConst(rec)->mid(2, 2), Hex(c.word));
        // Marked or unmarked by the user: the words this program writes.
        rec.RedDay = !c.red;
        EXPECT_EQ(SerializeConst(rec)->mid(2, 2), Hex(c.red ? "0000" : "ffff"));
    }
    EXPECT_TRUE(ParseConst(Hex("3d000100")).RedDay);  // a slot cut after the word
}

class HolidayFilesTest : public ::testing::Test {
protected:
    void TearDown() override { CloseHolidayFiles(); }
    ScopedTempCwd cwd;
};

TEST_F(HolidayFilesTest, FreshFolderGetsFullFilesAndSecondOpenChangesNothing)
{
    ASSERT_TRUE(OpenHolidayFiles());
    CloseHolidayFiles();
    const QByteArray c = ReadWholeFile("Constprz.dat"), v = ReadWholeFile("Varprz.dat");
    ASSERT_EQ(c.size(), 46848);
    ASSERT_EQ(v.size(), 29112);
    for (int n = 1; n <= 366; ++n) {
        const PrazConstRec r = ParseConst(c.mid((n - 1) * 128, 128));
        ASSERT_EQ(r.DayNo, n);
        ASSERT_FALSE(r.RedDay);
    }
    for (int m = 1; m <= 12; ++m) ASSERT_EQ(ParseVar(v.mid((m - 1) * 2426, 2426)).Month, m);

    ASSERT_TRUE(OpenHolidayFiles());
    CloseHolidayFiles();
    EXPECT_EQ(ReadWholeFile("Constprz.dat"), c);
    EXPECT_EQ(ReadWholeFile("Varprz.dat"), v);
}

TEST_F(HolidayFilesTest, ShortFileIsCompletedWithoutTouchingItsRecords)
{
    QByteArray head = *SerializeConst({1, true, QStringLiteral("Новый год")});
    head += SerializeConst({2, false, QStringLiteral("второе")})->left(40);  // cut mid-record
    ASSERT_TRUE(WriteWholeFile("Constprz.dat", head));
    ASSERT_TRUE(OpenHolidayFiles());
    EXPECT_EQ(ReadPrazConst(1).Text, QStringLiteral("Новый год"));
    EXPECT_EQ(ReadPrazConst(2).Text, QStringLiteral("второе"));
    EXPECT_EQ(ReadPrazConst(3).DayNo, 3);
    EXPECT_EQ(ReadPrazConst(366).DayNo, 366);
    CloseHolidayFiles();
    const QByteArray after = ReadWholeFile("Constprz.dat");
    EXPECT_EQ(after.size(), 46848);
    EXPECT_EQ(after.left(head.size()), head);
}

TEST_F(HolidayFilesTest, StoresWriteWholeRecordsAndRefuseWhatDoesNotFit)
{
    ASSERT_TRUE(OpenHolidayFiles());
    ASSERT_TRUE(WritePrazConstRec(61, {61, true, QStringLiteral("Первое марта")}));
    EXPECT_FALSE(WritePrazConstRec(62, {62, false, QString(200, QChar(u'x'))}));
    PrazVarRec big = EmptyVarRec(5);
    for (auto& item : big.Item) item = {WeekdayOfMonth::Nth(1, 1), QString(250, QChar(u'y'))};
    EXPECT_FALSE(WritePrazVarRec(5, big));
    CloseHolidayFiles();

    const QByteArray c = ReadWholeFile("Constprz.dat");
    EXPECT_EQ(c.size(), 46848);
    EXPECT_EQ(ParseConst(c.mid(60 * 128, 128)).Text, QStringLiteral("Первое марта"));
    EXPECT_EQ(c.mid(61 * 128, 128), *SerializeConst(EmptyConstRec(62)));
    EXPECT_EQ(ReadWholeFile("Varprz.dat").mid(4 * 2426, 2426), *SerializeVar(EmptyVarRec(5)));
}

// While a reading lives, a record comes from the one read of its file: another program's store
// is seen by the next reading, this program's own at once, and every store is on disk at once.
TEST_F(HolidayFilesTest, AReadingReadsEachFileOnceAndSeesItsOwnStores)
{
    ASSERT_TRUE(OpenHolidayFiles());
    ASSERT_TRUE(WritePrazConstRec(61, {61, true, QStringLiteral("до чтения")}));
    RecordFile other;  // another window's opening of the same files
    ASSERT_TRUE(OpenRecordFile(other, QStringLiteral("Constprz.dat"), kConstRecLen));
    RecordFile otherVar;
    ASSERT_TRUE(OpenRecordFile(otherVar, QStringLiteral("Varprz.dat"), kVarRecLen));
    PrazVarRec may = EmptyVarRec(5);
    may.Item[0] = {WeekdayOfMonth::Last(1), QStringLiteral("другое окно")};
    const DateValue lastMonday = MakeDate(2002, 5, 27);
    {
        const HolidayReading reading;
        EXPECT_EQ(ReadPrazConst(61).Text, QStringLiteral("до чтения"));
        EXPECT_EQ(ReadPrazVar(5).Item[0].Text, QString());
        ASSERT_TRUE(WriteRecord(other, 61, *SerializeConst({61, false, QStringLiteral("другое окно")})));
        ASSERT_TRUE(WriteRecord(otherVar, 5, *SerializeVar(may)));
        EXPECT_EQ(ReadPrazConst(61).Text, QStringLiteral("до чтения"));
        EXPECT_TRUE(ReadPrazConst(61).RedDay);
        EXPECT_EQ(ReadPrazVar(5).Item[0].Text, QString());
        EXPECT_EQ(MovableHolidayIn(5, lastMonday, 31), QString());
        {
            const HolidayReading inner;  // an event inside an event keeps the outer reading
            EXPECT_EQ(ReadPrazConst(61).Text, QStringLiteral("до чтения"));
        }
        EXPECT_EQ(ReadPrazConst(61).Text, QStringLiteral("до чтения"));

        ASSERT_TRUE(WritePrazConstRec(62, {62, false, QStringLiteral("своё")}));
        EXPECT_EQ(ParseConst(ReadWholeFile("Constprz.dat").mid(61 * kConstRecLen, kConstRecLen)).Text, QStringLiteral("своё"));
        EXPECT_EQ(ReadPrazConst(62).Text, QStringLiteral("своё"));
        EXPECT_EQ(ReadPrazConst(61).Text, QStringLiteral("другое окно"));  // the store read the file again
        EXPECT_EQ(ReadPrazVar(5).Item[0].Text, QString());                 // the other file was not stored to
        EXPECT_EQ(UpdatePrazVar(5, [](PrazVarRec& r) { r.Item[1] = {WeekdayOfMonth::Nth(1, 1), QStringLiteral("своё")}; return true; }),
                  StoreOutcome::Stored);
        EXPECT_EQ(ReadPrazVar(5).Item[0].Text, QStringLiteral("другое окно"));
        EXPECT_EQ(ReadPrazVar(5).Item[1].Text, QStringLiteral("своё"));
        EXPECT_EQ(MovableHolidayIn(5, lastMonday, 31), QStringLiteral("другое окно"));
        EXPECT_EQ(MovableHolidayIn(5, MakeDate(2002, 5, 6), 31), QStringLiteral("своё"));
    }
    may.Item[0].Text = QStringLiteral("после чтения");
    ASSERT_TRUE(WriteRecord(otherVar, 5, *SerializeVar(may)));
    EXPECT_EQ(MovableHolidayIn(5, lastMonday, 31), QStringLiteral("после чтения"));  // outside a reading: the file
    ASSERT_TRUE(WriteRecord(other, 61, *SerializeConst({61, false, QStringLiteral("после чтения")})));
    EXPECT_EQ(ReadPrazConst(61).Text, QStringLiteral("после чтения"));  // outside a reading: the file
    ASSERT_TRUE(WriteRecord(other, 61, *SerializeConst({61, false, QStringLiteral("к следующему")})));
    {
        const HolidayReading next;
        EXPECT_EQ(ReadPrazConst(61).Text, QStringLiteral("к следующему"));
    }
    CloseRecordFile(other);
    CloseRecordFile(otherVar);
}

// A file shorter than its records, or none at all, reads in a reading as it does outside one,
// in whatever order its records are asked for: the end falling in the first page of records,
// in a later one, or on the edge of one.
TEST_F(HolidayFilesTest, AReadingOfAShortOrMissingFileReadsAsWithout)
{
    struct Case {
        int whole;  // records written whole
        int part;   // bytes of the next one
    };
    for (const Case c : {Case{1, 40}, Case{40, 5}, Case{64, 0}, Case{32, 127}}) {
        SCOPED_TRACE(c.whole);
        QByteArray bytes;
        for (int n = 1; n <= c.whole + 1; ++n)
            bytes += SerializeConst({int16_t(n), n % 3 == 0, QStringLiteral("день %1").arg(n)})->left(n <= c.whole ? kConstRecLen : c.part);
        ASSERT_TRUE(WriteWholeFile("Constprz.dat", bytes));
        ASSERT_TRUE(OpenHolidayFiles(true));
        std::vector<PrazConstRec> outside;
        for (int n = 0; n <= 367; ++n) outside.push_back(ReadPrazConst(n));
        const PrazVarRec var = ReadPrazVar(3);
        for (const bool backwards : {false, true}) {
            const HolidayReading reading;
            for (int i = 0; i <= 367; ++i) {
                const int n = backwards ? 367 - i : i;
                const PrazConstRec r = ReadPrazConst(n);
                ASSERT_EQ(r.DayNo, outside[n].DayNo) << n;
                ASSERT_EQ(r.RedDay, outside[n].RedDay) << n;
                ASSERT_EQ(r.Text, outside[n].Text) << n;
            }
            EXPECT_EQ(ReadPrazConst(c.whole).Text, QStringLiteral("день %1").arg(c.whole));
            EXPECT_EQ(ReadPrazVar(3).Month, var.Month);
        }
        CloseHolidayFiles();
    }
}

TEST_F(HolidayFilesTest, FailedWritesAreReported)
{
    // A device that refuses every write: even root cannot store there.
    ASSERT_TRUE(QFile::link("/dev/full", "Constprz.dat"));
    EXPECT_FALSE(OpenHolidayFiles());
    EXPECT_FALSE(WritePrazConstRec(1, EmptyConstRec(1)));
    EXPECT_TRUE(WritePrazVarRec(1, EmptyVarRec(1)));
}

}  // namespace
