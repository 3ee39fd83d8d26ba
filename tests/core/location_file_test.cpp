/*
 * Checks how the place record travels between memory and the 128 bytes of Calendar.ini. The tests
 * that touch the file work in a temporary folder and cover a first load, fields out of range, a
 * file too short and a failing write. The last two work on bytes alone and cover the zone id kept
 * behind the older fields.
 */
#include <gtest/gtest.h>

#include "core/location_file.h"
#include "core/time_zone.h"
#include "test_support.h"

namespace {

TEST(LocationFile, DefaultsAreWrittenOnceAndKept)
{
    ScopedTempCwd cwd;
    LocRecord rec;
    ASSERT_TRUE(LoadLocation(rec));
    const QByteArray bytes = ReadWholeFile("Calendar.ini");
    ASSERT_EQ(bytes.size(), 128);
    EXPECT_EQ(bytes.left(8), QByteArray::fromHex("3500351b2202ffff"));
    EXPECT_EQ(bytes.mid(8), QByteArray(120, '\0'));
    // The second load finds the file just written and must leave its bytes as they are.
    ASSERT_TRUE(LoadLocation(rec));
    EXPECT_EQ(ReadWholeFile("Calendar.ini"), bytes);
}

TEST(LocationFile, ReadsStoredPlaceAndClampsWildFields)
{
    ScopedTempCwd cwd;
    LocRecord rec;
    // The latitude is a signed 16-bit number, low byte first: defffa begins with 0xffde, which is
    // -34. In the last row 9cff is -100 and is held at -90, and zone 0 is raised to 1.
    struct Case { const char* hex; int lat, latMin, lon, lonMin, zone; bool summer; } cases[] = {
        {"defffa3b3b0a0000", -34, 59, 59, 59, 10, false},   // -34 deg, minutes clamped 250 -> 59
        {"a600ffffffff0100", 90, 59, 180, 59, 24, true},    // every field past its range
        {"9cff000000000000", -90, 0, 0, 0, 1, false},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(WriteWholeFile("Calendar.ini", QByteArray::fromHex(c.hex)));
        ASSERT_TRUE(LoadLocation(rec));
        const LocRecord& r = rec;
        EXPECT_EQ(r.Shyr_Gr, c.lat) << c.hex;
        EXPECT_EQ(r.Shyr_Min, c.latMin) << c.hex;
        EXPECT_EQ(r.Dol_Gr, c.lon) << c.hex;
        EXPECT_EQ(r.Dol_Min, c.lonMin) << c.hex;
        EXPECT_EQ(r.H_Po, c.zone) << c.hex;
        // Any value but zero means summer time: the defaults store ffff, the second row here 0100.
        EXPECT_EQ(r.SummerTime != 0, c.summer) << c.hex;
        // Clamping happens in memory only.
        EXPECT_EQ(ReadWholeFile("Calendar.ini"), QByteArray::fromHex(c.hex));
    }
}

TEST(LocationFile, ShortFileCountsAsEmpty)
{
    ScopedTempCwd cwd;
    ASSERT_TRUE(WriteWholeFile("Calendar.ini", QByteArray::fromHex("0a0000")));
    LocRecord rec;
    rec.Shyr_Gr = 10;  // not the default, so that the defaults are seen to be put in
    ASSERT_TRUE(LoadLocation(rec));
    EXPECT_EQ(rec.Shyr_Gr, 53);
    EXPECT_EQ(ReadWholeFile("Calendar.ini").left(8), QByteArray::fromHex("3500351b2202ffff"));
}

TEST(LocationFile, UnwritableFileStillGivesDefaults)
{
    ScopedTempCwd cwd;
    // On Linux, writes to /dev/full fail for want of space, so the link makes the store fail
    // without filling a disk.
    ASSERT_TRUE(QFile::link("/dev/full", "Calendar.ini"));
    LocRecord rec;
    rec.Shyr_Gr = 10;
    // The result reports the failed store, yet the record is filled with the defaults all the
    // same.
    EXPECT_FALSE(LoadLocation(rec));
    EXPECT_EQ(rec.Shyr_Gr, 53);
    EXPECT_FALSE(StoreLocation(rec));
}

}  // namespace

namespace {

TEST(LocationFile, ZoneIdFollowsTheWesternMarkAndLeavesTheOldBytesAlone)
{
    LocRecord plain;
    SetLongitude(plain, {74, 0, true, 19});
    LocRecord tied = plain;
    tied.Tz = "America/New_York";
    const QByteArray bytes = SerializeLocRec(tied);
    ASSERT_EQ(bytes.size(), 128);
    EXPECT_EQ(bytes.left(9), SerializeLocRec(plain).left(9));  // what an older reader sees
    // The id starts at byte 9: its 16 letters and the closing NUL end at byte 26, which leaves 102
    // zero bytes up to 128.
    EXPECT_EQ(bytes.mid(9, 17), QByteArray("America/New_York") + '\0');
    EXPECT_EQ(bytes.mid(26), QByteArray(102, '\0'));
    EXPECT_EQ(ParseLocRec(bytes), tied);
}

TEST(LocationFile, FillerThatIsNoZoneIdIsIgnored)
{
    const QByteArray head = QByteArray::fromHex("3500351b2202ffff00");
    // Each filler is 119 bytes, which with the 9 of the head makes a full record. The second
    // literal is split because the c of cow would otherwise be read as part of the hex escape.
    const QByteArray fillers[] = {
        QByteArray(119, 'A'),                                        // no NUL before the end
        QByteArray("Europe/Mo\xfd" "cow") + QByteArray(106, '\0'),  // not ASCII
        QByteArray("\0Europe/Moscow", 14) + QByteArray(105, '\0'),  // empty id
        QByteArray(119, '\x20'),
    };
    for (const QByteArray& f : fillers) {
        const auto rec = ParseLocRec(head + f);
        // A bad id costs only the id: the record is still accepted and its latitude kept.
        ASSERT_TRUE(rec);
        EXPECT_TRUE(rec->Tz.isEmpty()) << f.toHex().constData();
        EXPECT_EQ(rec->Shyr_Gr, 53);
    }
    // The longest id that fits still has its NUL.
    const QByteArray longest(kZoneIdMax, 'Z');
    EXPECT_EQ(ParseLocRec(head + longest + '\0')->Tz, longest);
}

}  // namespace
