/*
 * Exercises the main window's model with no window shown, by calling its handlers directly and
 * checking fields, control states and files on disk. The fixture pins today to 15 January 2002
 * before a test calls Form_Load, so the expected year, month and marked cell are fixed. Tests that
 * need particular files put them in place before Form_Load.
 */
#include <gtest/gtest.h>

#include "core/style_shift.h"
#include "holidays/holiday_records.h"
#include "test_support.h"
#include "forms/main/frm_main_model.h"

namespace {

class FrmMainModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetTodayClock([] { return MakeDate(2002, 1, 15); });
    }
    void TearDown() override
    {
        // Also runs for tests that never called Form_Load and a second time where the test
        // unloaded already, so Form_Unload has to cope with both.
        model.Form_Unload();
        SetTodayClock(nullptr);
    }
    // Declared before the model, so it is constructed first and destroyed last.
    ScopedTempCwd cwd;
    FrmMainModel model;
};

TEST_F(FrmMainModelTest, StartUpInAnEmptyFolder)
{
    model.Form_Load();
    EXPECT_FALSE(model.storeFailed);
    EXPECT_EQ(ReadWholeFile("Constprz.dat").size(), 46848);
    EXPECT_EQ(ReadWholeFile("Varprz.dat").size(), 29112);
    EXPECT_EQ(ReadWholeFile("Calendar.ini").left(8), QByteArray::fromHex("3500351b2202ffff"));

    EXPECT_EQ(model.CurDate, MakeDate(2002, 1, 15));
    EXPECT_EQ(model.TrueYear, 2002);
    EXPECT_EQ(model.SearchPos, -1);
    EXPECT_TRUE(model.AutoGrid);
    ASSERT_EQ(model.cboYear.count(), 3000);
    EXPECT_EQ(model.cboYear.item(0), "1");
    EXPECT_EQ(model.cboYear.item(98), "99");
    EXPECT_EQ(model.cboYear.item(999), "1000");
    EXPECT_EQ(model.cboYear.item(2999), "3000");
    // One past the last entry gives an empty string instead of failing.
    EXPECT_EQ(model.cboYear.item(3000), "");
    // Entries start at year 1, so a year sits at its number less one: 2002 at 2001.
    EXPECT_EQ(model.cboYear.listIndex, 2001);
    EXPECT_EQ(model.cboYear.text, "2002");
    EXPECT_EQ(model.cboMonth.listIndex, 0);
    EXPECT_EQ(model.cboMonth.text, QStringLiteral("Январь"));
    EXPECT_EQ(model.DayNames[0], QStringLiteral("Воскресенье"));
    // Sunday stands at both 0 and 7.
    EXPECT_EQ(model.DayNames[7], QStringLiteral("Воскресенье"));
    EXPECT_EQ(model.DayNames[WeekdayOf(MakeDate(2002, 1, 1))], QStringLiteral("Вторник"));
    // Index 0 is padding, and February is left at 0 and skipped below because its length depends
    // on the year.
    const std::array<int, 13> len = {0, 31, 0, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int m = 1; m <= 12; ++m)
        if (m != 2) { EXPECT_EQ(model.MonthLen[m], len[m]) << m; }
}

TEST_F(FrmMainModelTest, SecondStartLeavesTheFilesAsTheyWere)
{
    model.Form_Load();
    model.Form_Unload();
    // Taken after the unload, so whatever leaving the program writes is part of the comparison.
    const QByteArray c = ReadWholeFile("Constprz.dat"), v = ReadWholeFile("Varprz.dat"),
                     ini = ReadWholeFile("Calendar.ini");
    FrmMainModel again;
    again.Form_Load();
    again.Form_Unload();
    EXPECT_EQ(ReadWholeFile("Constprz.dat"), c);
    EXPECT_EQ(ReadWholeFile("Varprz.dat"), v);
    EXPECT_EQ(ReadWholeFile("Calendar.ini"), ini);
}

TEST_F(FrmMainModelTest, StartsWithTheStoredPlace)
{
    // The first two bytes are a signed number, low byte first: de ff is -34. Then hex 34 gives 52
    // and 0a gives 10.
    ASSERT_TRUE(WriteWholeFile("Calendar.ini", QByteArray::fromHex("deff340f1e0a0000")));
    model.Form_Load();
    EXPECT_EQ(model.LocRec.Shyr_Gr, -34);
    EXPECT_EQ(model.LocRec.Shyr_Min, 52);
    EXPECT_EQ(model.LocRec.H_Po, 10);
    EXPECT_FALSE(model.LocRec.SummerTime);
}

TEST_F(FrmMainModelTest, StartsWhereNothingCanBeStored)
{
    // On Linux /dev/full opens normally but every write fails for lack of space, and reads return
    // zero bytes. Loading must still finish, with the default place and a filled year list.
    ASSERT_TRUE(QFile::link("/dev/full", "Constprz.dat"));
    ASSERT_TRUE(QFile::link("/dev/full", "Calendar.ini"));
    model.Form_Load();
    EXPECT_TRUE(model.storeFailed);
    EXPECT_EQ(model.LocRec.Shyr_Gr, 53);
    EXPECT_EQ(model.cboYear.listIndex, 2001);
}

TEST_F(FrmMainModelTest, EasternPanelFoldsAtStartAndToggles)
{
    EXPECT_TRUE(model.menuVost.checked);  // as designed
    model.Form_Load();
    EXPECT_FALSE(model.menuVost.checked);
    EXPECT_EQ(model.g.height, 5955);
    EXPECT_EQ(model.LabelMoonDay.g.top, 5055);
    EXPECT_EQ(model.LabelPascha.g.top, 5055);
    EXPECT_EQ(model.lblPaskhaCat.g.top, 5595);
    EXPECT_EQ(model.Shape2[1].g.top, 5625);
    EXPECT_FALSE(model.fraChina.visible);
    EXPECT_FALSE(model.labelVost.visible);
    // A copy serves as the folded reference: opening moves things down by 1425 (5055 to 6480), and
    // closing must bring each one back exactly.
    const FrmMainModel before = model;
    model.menuVost_Click();
    EXPECT_TRUE(model.menuVost.checked);
    EXPECT_EQ(model.g.height, 7380);
    EXPECT_EQ(model.LabelMoonDay.g.top, 6480);
    EXPECT_TRUE(model.fraChina.visible && model.shaCal[2].visible && model.labelVost.visible);
    model.menuVost_Click();
    EXPECT_EQ(model.g.height, before.g.height);
    for (auto [a, b] : {std::pair{&model.Shape1, &before.Shape1}, {&model.Shape3, &before.Shape3},
                        {&model.Shape2[0], &before.Shape2[0]}, {&model.Shape2[1], &before.Shape2[1]}})
        EXPECT_EQ(a->g.top, b->g.top);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(model.lblNewMoon[i].g.top, before.lblNewMoon[i].g.top);
        EXPECT_EQ(model.lblFullMoon[i].g.top, before.lblFullMoon[i].g.top);
    }
    EXPECT_EQ(model.lblPaskhaPrav.g.top, before.lblPaskhaPrav.g.top);
}

TEST_F(FrmMainModelTest, GridCellsSitWhereTheyBelong)
{
    for (int i : {0, 6, 7, 15, 36}) {
        // Cells run down the columns, seven to each: cell 15 is column 2, row 1, so left 1260 and
        // top 930.
        EXPECT_EQ(model.lblDay[i].g.left, 720 + 270 * (i / 7)) << i;
        EXPECT_EQ(model.lblDay[i].g.top, 660 + 270 * (i % 7)) << i;
        EXPECT_EQ(model.lblDay[i].g.width, 255);
        EXPECT_EQ(model.lblDay[i].g.height, 255);
    }
    EXPECT_EQ(model.Label1[6].caption, QStringLiteral("Вс"));
}

TEST_F(FrmMainModelTest, ProgramSelectionRunsTheClickHandlerOnlyOnAChange)
{
    int clicks = 0;
    ComboBox box;
    box.items = {"a", "b"};
    box.click = [&] { ++clicks; };
    box.select(1);
    box.select(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(box.text, "b");
    box.type("a");  // typed, not yet accepted, even when it matches an entry
    EXPECT_EQ(box.listIndex, -1);
    // Typing reset listIndex to -1, so choosing entry 1 again counts as a change and the handler
    // runs a second time.
    box.select(1);
    EXPECT_EQ(clicks, 2);
}

}  // namespace

namespace {

// A handler still bound to the original after copying would redraw the original's grid instead of
// the copy's.
TEST_F(FrmMainModelTest, ACopyRunsItsOwnHandlers)
{
    model.Form_Load();
    FrmMainModel copy = model;
    copy.cboMonth.select(1);  // February 2002 starts on a Friday: cell 4
    EXPECT_EQ(copy.lblDay[4].caption, "1");
    EXPECT_EQ(model.lblDay[1].caption, "1");
    EXPECT_EQ(model.lblDay[4].caption, "4");
    // The calendar it shows is its own too: the original keeps January and its marked day.
    EXPECT_EQ(copy.CurMonth, 2);
    EXPECT_EQ(copy.FirstWeekday, 5);
    // One past the last grid cell, 36, so no day of the new month is marked.
    EXPECT_EQ(copy.SelCell, 37);
    EXPECT_EQ(model.CurMonth, 1);
    EXPECT_EQ(model.FirstWeekday, 2);
    // 1 January 2002 is a Tuesday in cell 1, which puts the 15th in cell 15.
    EXPECT_EQ(model.SelCell, 15);
}

}  // namespace
