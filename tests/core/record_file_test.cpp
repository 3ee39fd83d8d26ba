#include <gtest/gtest.h>

#include "core/record_file.h"
#include "holidays/holiday_records.h"
#include "test_support.h"

namespace {

class RecordFileTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        CloseRecordFile(rf);
        CloseHolidayFiles();
        SetRecordFaults(nullptr, nullptr);
    }
    ScopedTempCwd cwd;
    RecordFile rf;
};

// "Every change is on disk at once": another reader sees a store while the file is still open.
TEST_F(RecordFileTest, AStoreIsOnDiskBeforeTheFileIsClosed)
{
    ASSERT_TRUE(OpenRecordFile(rf, "r.dat", 4));
    ASSERT_TRUE(WriteRecord(rf, 2, "abcd"));
    EXPECT_EQ(ReadWholeFile("r.dat"), QByteArray("\0\0\0\0abcd", 8));

    ASSERT_TRUE(OpenHolidayFiles());
    PrazConstRec rec = EmptyConstRec(5);
    rec.Text = QStringLiteral("Именины");
    ASSERT_TRUE(WritePrazConstRec(5, rec));
    const QByteArray onDisk = ReadWholeFile("Constprz.dat").mid(4 * kConstRecLen, kConstRecLen);
    EXPECT_EQ(ParseConst(onDisk).Text, rec.Text);
}

TEST_F(RecordFileTest, InjectedFaultsRefuseOrCutAWrite)
{
    ASSERT_TRUE(OpenRecordFile(rf, "r.dat", 4));
    ASSERT_TRUE(WriteRecord(rf, 1, "abcd"));
    SetRecordFaults(nullptr, [](const QString&, int) { return 0; });
    EXPECT_FALSE(WriteRecord(rf, 1, "wxyz"));
    EXPECT_EQ(ReadWholeFile("r.dat"), "abcd");
    SetRecordFaults(nullptr, [](const QString&, int) { return 2; });  // a full disk after two bytes
    EXPECT_FALSE(WriteRecord(rf, 1, "wxyz"));
    EXPECT_EQ(ReadWholeFile("r.dat"), "abcd");  // the record's old bytes put back
    EXPECT_FALSE(WriteRecord(rf, 3, "wxyz"));   // past the end: the file keeps its length
    EXPECT_EQ(ReadWholeFile("r.dat"), "abcd");

    CloseRecordFile(rf);
    SetRecordFaults([](const QString& name) { return name == QLatin1String("r.dat"); }, nullptr);
    ASSERT_TRUE(OpenRecordFile(rf, "r.dat", 4));  // still readable
    EXPECT_FALSE(rf.writable);
    EXPECT_FALSE(WriteRecord(rf, 1, "abcd"));
    EXPECT_EQ(ReadRecord(rf, 1), "abcd");
    RecordFile missing;
    SetRecordFaults([](const QString&) { return true; }, nullptr);
    EXPECT_FALSE(OpenRecordFile(missing, "new.dat", 4));
}

}  // namespace
