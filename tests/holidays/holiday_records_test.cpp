#include <gtest/gtest.h>

#include <QFile>

#include "core/calendar_state.h"
#include "holidays/holiday_records.h"
#include "test_support.h"

namespace {

QByteArray Hex(const char* h) { return QByteArray::fromHex(h); }

TEST(HolidayRecords, ConstGoldenBytes)
{
    PrazConstRec rec{60, True, QStringLiteral("День")};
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
    rec.Item[0] = {1, 7, QStringLiteral("Мама")};
    rec.Item[2] = {5, 1, QString()};  // a free slot keeps its week and weekday
    const auto slot = SerializeVar(rec);
    ASSERT_TRUE(slot);
    ASSERT_EQ(slot->size(), 2426);
    EXPECT_EQ(slot->left(18), Hex("0500" "01070400cce0ece0" "00000000" "05010000"));
    EXPECT_EQ(SerializeVar(EmptyVarRec(12))->left(50), Hex("0c00") + QByteArray(48, '\0'));

    const PrazVarRec back = ParseVar(*slot);
    EXPECT_EQ(back.Month, 5);
    EXPECT_EQ(back.Item[0].Text, QStringLiteral("Мама"));
    EXPECT_EQ(back.Item[2].WeekNo, 5);
    EXPECT_EQ(back.Item[2].WeekDay, 1);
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
        PrazConstRec rec{1, False, t};
        const auto slot = SerializeConst(rec);
        ASSERT_TRUE(slot) << t.toStdString();
        EXPECT_EQ(ParseConst(*slot).Text, t);
    }
    // Every byte decodes and encodes back to itself.
    QByteArray all;
    for (int b = 0; b < 256; ++b) all.append(char(b));
    EXPECT_EQ(EncodeCp1251(DecodeCp1251(all)), all);
    // Outside the code page: refused, never stored as a substitute byte.
    EXPECT_FALSE(SerializeConst({1, False, QStringLiteral("日本")}));
    PrazVarRec var = EmptyVarRec(1);
    var.Item[3].Text = QStringLiteral("€ ok, 😀 not");
    EXPECT_FALSE(SerializeVar(var));
}

TEST(HolidayRecords, SizeLimits)
{
    EXPECT_TRUE(SerializeConst({1, False, QString(122, QChar(u'ж'))}));
    EXPECT_FALSE(SerializeConst({1, False, QString(123, QChar(u'ж'))}));

    // Twelve texts totalling 2376 bytes fill the record exactly; one more byte does not fit.
    PrazVarRec rec = EmptyVarRec(2);
    for (int i = 0; i < 12; ++i) rec.Item[i] = {1, 1, QString(198, QChar(u'a'))};
    const auto slot = SerializeVar(rec);
    ASSERT_TRUE(slot);
    EXPECT_EQ(ParseVar(*slot).Item[11].Text.size(), 198);
    rec.Item[11].Text += u'a';
    EXPECT_FALSE(SerializeVar(rec));
}

TEST(HolidayRecords, DamagedRecordsReadAsEmptyFromTheFault)
{
    QByteArray c = *SerializeConst({7, True, QStringLiteral("abc")});
    c[4] = char(123);  // 6 + 123 runs past the slot
    const PrazConstRec rc = ParseConst(c);
    EXPECT_EQ(rc.DayNo, 7);
    EXPECT_TRUE(rc.RedDay);
    EXPECT_TRUE(rc.Text.isEmpty());
    EXPECT_TRUE(ParseConst(c.left(3)).Text.isEmpty());

    PrazVarRec v = EmptyVarRec(3);
    v.Item[0] = {1, 1, QStringLiteral("first")};
    v.Item[1] = {2, 2, QStringLiteral("second")};
    v.Item[2] = {3, 3, QStringLiteral("third")};
    QByteArray vs = *SerializeVar(v);
    // Item 2's length claims more than the record holds.
    const int at = 2 + 4 + 5;
    vs[at + 2] = char(0xFF);
    vs[at + 3] = char(0x09);
    const PrazVarRec rv = ParseVar(vs);
    EXPECT_EQ(rv.Item[0].Text, QStringLiteral("first"));
    EXPECT_EQ(rv.Item[1].WeekNo, 2);
    EXPECT_TRUE(rv.Item[1].Text.isEmpty());
    EXPECT_TRUE(rv.Item[2].Text.isEmpty());
    EXPECT_EQ(rv.Item[2].WeekDay, 0);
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
    EXPECT_EQ(WeekNoIn(MakeDate(2002, 2, 21), monthLen[2]), 3);
    for (int d = 22; d <= 28; ++d) EXPECT_EQ(WeekNoIn(MakeDate(2002, 2, d), monthLen[2]), 5) << d;
    EXPECT_EQ(WeekNoIn(MakeDate(2002, 3, 24), monthLen[3]), 4);
    EXPECT_EQ(WeekNoIn(MakeDate(2002, 3, 25), monthLen[3]), 5);

    // March 2002 (31 days): Sundays 3, 10, 17, 24, 31; December 2002: Sundays 1 .. 29.
    const PrazVarItem fourth{4, 7, "x"}, last{5, 7, "y"}, unused{0, 0, "z"};
    EXPECT_TRUE(VarItemMatchesIn(fourth, MakeDate(2002, 3, 24), monthLen[3]));
    EXPECT_FALSE(VarItemMatchesIn(last, MakeDate(2002, 3, 24), monthLen[3]));
    EXPECT_TRUE(VarItemMatchesIn(last, MakeDate(2002, 3, 31), monthLen[3]));
    EXPECT_TRUE(VarItemMatchesIn(fourth, MakeDate(2002, 4, 28), monthLen[4]));
    EXPECT_TRUE(VarItemMatchesIn(last, MakeDate(2002, 4, 28), monthLen[4]));  // fourth and last at once
    EXPECT_FALSE(VarItemMatchesIn(last, MakeDate(2002, 4, 21), monthLen[4]));
    EXPECT_FALSE(VarItemMatchesIn(unused, MakeDate(2002, 3, 3), monthLen[3]));

    PrazVarRec rec = EmptyVarRec(4);
    rec.Item[0] = {5, 7, "last Sunday"};
    rec.Item[1] = {4, 7, "fourth Sunday"};
    EXPECT_EQ(MovableHolidayOf(rec, MakeDate(2002, 4, 28), monthLen[4]), "last Sunday");
    EXPECT_EQ(MovableHolidayOf(rec, MakeDate(2002, 4, 21), monthLen[4]), "");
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
    QByteArray head = *SerializeConst({1, True, QStringLiteral("Новый год")});
    head += SerializeConst({2, False, QStringLiteral("второе")})->left(40);  // cut mid-record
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
    ASSERT_TRUE(WritePrazConstRec(61, {61, True, QStringLiteral("Первое марта")}));
    EXPECT_FALSE(WritePrazConstRec(62, {62, False, QString(200, QChar(u'x'))}));
    PrazVarRec big = EmptyVarRec(5);
    for (auto& item : big.Item) item = {1, 1, QString(250, QChar(u'y'))};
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
    ASSERT_TRUE(WritePrazConstRec(61, {61, True, QStringLiteral("до чтения")}));
    RecordFile other;  // another window's opening of the same files
    ASSERT_TRUE(OpenRecordFile(other, QStringLiteral("Constprz.dat"), kConstRecLen));
    RecordFile otherVar;
    ASSERT_TRUE(OpenRecordFile(otherVar, QStringLiteral("Varprz.dat"), kVarRecLen));
    PrazVarRec may = EmptyVarRec(5);
    may.Item[0] = {5, 1, QStringLiteral("другое окно")};
    {
        const HolidayReading reading;
        EXPECT_EQ(ReadPrazConst(61).Text, QStringLiteral("до чтения"));
        EXPECT_EQ(ReadPrazVar(5).Item[0].Text, QString());
        ASSERT_TRUE(WriteRecord(other, 61, *SerializeConst({61, False, QStringLiteral("другое окно")})));
        ASSERT_TRUE(WriteRecord(otherVar, 5, *SerializeVar(may)));
        EXPECT_EQ(ReadPrazConst(61).Text, QStringLiteral("до чтения"));
        EXPECT_EQ(ReadPrazConst(61).RedDay, True);
        EXPECT_EQ(ReadPrazVar(5).Item[0].Text, QString());
        {
            const HolidayReading inner;  // an event inside an event keeps the outer reading
            EXPECT_EQ(ReadPrazConst(61).Text, QStringLiteral("до чтения"));
        }
        EXPECT_EQ(ReadPrazConst(61).Text, QStringLiteral("до чтения"));

        ASSERT_TRUE(WritePrazConstRec(62, {62, False, QStringLiteral("своё")}));
        EXPECT_EQ(ParseConst(ReadWholeFile("Constprz.dat").mid(61 * kConstRecLen, kConstRecLen)).Text, QStringLiteral("своё"));
        EXPECT_EQ(ReadPrazConst(62).Text, QStringLiteral("своё"));
        EXPECT_EQ(ReadPrazConst(61).Text, QStringLiteral("другое окно"));  // the store read the file again
        EXPECT_EQ(ReadPrazVar(5).Item[0].Text, QString());                 // the other file was not stored to
        EXPECT_EQ(UpdatePrazVar(5, [](PrazVarRec& r) { r.Item[1] = {1, 1, QStringLiteral("своё")}; return true; }),
                  StoreOutcome::Stored);
        EXPECT_EQ(ReadPrazVar(5).Item[0].Text, QStringLiteral("другое окно"));
        EXPECT_EQ(ReadPrazVar(5).Item[1].Text, QStringLiteral("своё"));
    }
    ASSERT_TRUE(WriteRecord(other, 61, *SerializeConst({61, False, QStringLiteral("после чтения")})));
    EXPECT_EQ(ReadPrazConst(61).Text, QStringLiteral("после чтения"));  // outside a reading: the file
    ASSERT_TRUE(WriteRecord(other, 61, *SerializeConst({61, False, QStringLiteral("к следующему")})));
    {
        const HolidayReading next;
        EXPECT_EQ(ReadPrazConst(61).Text, QStringLiteral("к следующему"));
    }
    CloseRecordFile(other);
    CloseRecordFile(otherVar);
}

// A file shorter than its records, or none at all, reads in a reading as it does outside one.
TEST_F(HolidayFilesTest, AReadingOfAShortOrMissingFileReadsAsWithout)
{
    QByteArray head = *SerializeConst({1, True, QStringLiteral("Новый год")});
    head += SerializeConst({2, False, QStringLiteral("второе")})->left(40);
    ASSERT_TRUE(WriteWholeFile("Constprz.dat", head));
    ASSERT_TRUE(OpenHolidayFiles(true));
    std::vector<PrazConstRec> outside;
    for (int n = 0; n <= 367; ++n) outside.push_back(ReadPrazConst(n));
    const PrazVarRec var = ReadPrazVar(3);
    const HolidayReading reading;
    for (int n = 0; n <= 367; ++n) {
        const PrazConstRec r = ReadPrazConst(n);
        ASSERT_EQ(r.DayNo, outside[n].DayNo) << n;
        ASSERT_EQ(r.RedDay, outside[n].RedDay) << n;
        ASSERT_EQ(r.Text, outside[n].Text) << n;
    }
    EXPECT_EQ(ReadPrazConst(1).Text, QStringLiteral("Новый год"));
    EXPECT_EQ(ReadPrazVar(3).Month, var.Month);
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
