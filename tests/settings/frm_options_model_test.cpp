/*
 * Tests the place settings dialog through its model: how typed or picked text becomes a value in
 * range, and what OK, Apply and Cancel each change. The tests compare the texts in the boxes,
 * LocRec in the main model and the bytes of Calendar.ini. OK changes LocRec and redraws but leaves
 * the file alone; Apply writes the file and changes LocRec without a redraw; Cancel closes without
 * undoing an earlier Apply. Type plays the user's edit, and Restart shows what the file alone has
 * kept.
 */
#include <gtest/gtest.h>

#include "core/location_file.h"
#include "core/record_file.h"
#include "forms/frm_options_model.h"
#include "window/model_fixture.h"

namespace {

class OptionsTest : public StartedModel {
protected:
    // Takes away the requests raised by opening, so a test that reads them later sees just those
    // of its own steps. The reference must not be used once OK, Cancel or the unloading of the
    // main form has closed the dialog; a refused OK leaves it good.
    FrmOptionsModel& Open()
    {
        model->MenuOption_Click();
        EXPECT_TRUE(host->frmOptions);
        host->TakeRequests();
        return *host->frmOptions;
    }
    // The user types into a box and leaves it.
    static void Type(FrmOptionsModel& f, void (FrmOptionsModel::*change)(const QString&),
                     void (FrmOptionsModel::*lost)(), const QString& text)
    {
        (f.*change)(text);
        (f.*lost)();
    }
    void Restart()
    {
        model->Form_Unload();
        Start(2002, 1, 15);
    }
    // MakeCellWords writes the tips again from the times already worked out for the month, so tips
    // that come out unchanged show that those times were not recomputed.
    std::array<QString, 37> Tooltips()
    {
        model->MakeCellWords();
        std::array<QString, 37> t;
        for (int i = 0; i < 37; ++i) t[i] = model->lblDay[i].toolTip;
        return t;
    }
};

TEST_F(OptionsTest, OpensOnThePlaceInForceWithApplyOff)
{
    EXPECT_TRUE(model->enabled);
    FrmOptionsModel& f = Open();
    EXPECT_FALSE(model->enabled);
    // Zero is included, so -90 to 90 is 181 items and -180 to 180 is 361; an item's index is its
    // degree plus 90 or plus 180.
    EXPECT_EQ(f.cboShyr_Gr.items.size(), 181);
    EXPECT_EQ(f.cboShyr_Gr.items.front(), "-90");
    EXPECT_EQ(f.cboDol_Gr.items.size(), 361);
    EXPECT_EQ(f.cboDol_Gr.items.front(), "-180");
    EXPECT_EQ(f.cboShyr_Min.items.size(), 60);
    EXPECT_EQ(f.cboDol_Min.items.back(), "59");
    EXPECT_EQ(f.cboH_Po.items.size(), 24);
    EXPECT_EQ(f.cboH_Po.items.front(), "1");
    const QString shown[] = {f.cboShyr_Gr.text, f.cboShyr_Min.text, f.cboDol_Gr.text, f.cboDol_Min.text, f.cboH_Po.text};
    EXPECT_EQ(QStringList(std::begin(shown), std::end(shown)), QStringList({"53", "53", "27", "34", "2"}));
    EXPECT_TRUE(f.chkSummerTime.value);
    // Filling the boxes changed their texts, and still Apply is off.
    EXPECT_FALSE(f.cmdApply.enabled);
    f.cboH_Po_Change(QStringLiteral("3"));
    EXPECT_TRUE(f.cmdApply.enabled);
}

TEST_F(OptionsTest, LeavingABoxTurnsItsTextIntoAnItem)
{
    using F = FrmOptionsModel;
    // Member pointers let one loop serve all five boxes. The rows expect limits to be judged
    // before rounding: -90 turns into 90, while -89.5 rounds to -90 and stays. Halves go to the
    // even side for the minutes, 2.5 to 2 and 3.5 to 4, but up for the zone, 4.5 to 5.
    struct Case {
        void (F::*change)(const QString&);
        void (F::*lost)();
        ComboBox F::*box;
        const char* typed;
        const char* shown;
    } cases[] = {
        {&F::cboShyr_Gr_Change, &F::cboShyr_Gr_LostFocus, &F::cboShyr_Gr, "-90", "90"},
        {&F::cboShyr_Gr_Change, &F::cboShyr_Gr_LostFocus, &F::cboShyr_Gr, "-89.5", "-90"},  // a half to the even side
        {&F::cboShyr_Gr_Change, &F::cboShyr_Gr_LostFocus, &F::cboShyr_Gr, "north", "0"},
        {&F::cboShyr_Gr_Change, &F::cboShyr_Gr_LostFocus, &F::cboShyr_Gr, " 12x", "12"},
        {&F::cboDol_Gr_Change, &F::cboDol_Gr_LostFocus, &F::cboDol_Gr, "-180", "180"},
        {&F::cboDol_Gr_Change, &F::cboDol_Gr_LostFocus, &F::cboDol_Gr, "-74", "-74"},
        {&F::cboDol_Gr_Change, &F::cboDol_Gr_LostFocus, &F::cboDol_Gr, "1e3", "1"},  // no exponent here
        {&F::cboShyr_Min_Change, &F::cboShyr_Min_LostFocus, &F::cboShyr_Min, "75", "59"},
        {&F::cboShyr_Min_Change, &F::cboShyr_Min_LostFocus, &F::cboShyr_Min, "-5", "0"},
        {&F::cboDol_Min_Change, &F::cboDol_Min_LostFocus, &F::cboDol_Min, "07", "7"},
        {&F::cboDol_Min_Change, &F::cboDol_Min_LostFocus, &F::cboDol_Min, "2.5", "2"},
        {&F::cboDol_Min_Change, &F::cboDol_Min_LostFocus, &F::cboDol_Min, "3.5", "4"},
        {&F::cboH_Po_Change, &F::cboH_Po_LostFocus, &F::cboH_Po, "0", "1"},
        {&F::cboH_Po_Change, &F::cboH_Po_LostFocus, &F::cboH_Po, "4.5", "5"},
        {&F::cboH_Po_Change, &F::cboH_Po_LostFocus, &F::cboH_Po, "", "1"},
        {&F::cboH_Po_Change, &F::cboH_Po_LostFocus, &F::cboH_Po, "-30", "24"},
        // West of Greenwich as people write it: the same zone counted east.
        {&F::cboH_Po_Change, &F::cboH_Po_LostFocus, &F::cboH_Po, "-5", "19"},
        {&F::cboH_Po_Change, &F::cboH_Po_LostFocus, &F::cboH_Po, "\u22123", "21"},
        {&F::cboH_Po_Change, &F::cboH_Po_LostFocus, &F::cboH_Po, "-1", "23"},
        {&F::cboH_Po_Change, &F::cboH_Po_LostFocus, &F::cboH_Po, "-23", "1"},
        {&F::cboH_Po_Change, &F::cboH_Po_LostFocus, &F::cboH_Po, "-24", "24"},
    };
    FrmOptionsModel& f = Open();
    for (const Case& c : cases) {
        Type(f, c.change, c.lost, QString::fromUtf8(c.typed));
        const ComboBox& box = f.*c.box;
        EXPECT_EQ(box.text, QString::fromUtf8(c.shown)) << c.typed;
        // The box must also point at the item it shows. With listIndex at -1, value() gives an
        // empty text and the check fails.
        EXPECT_EQ(box.items.value(box.listIndex), box.text) << c.typed;
    }
    EXPECT_TRUE(f.cmdApply.enabled);
}

TEST_F(OptionsTest, PickingTheNegativeLimitTurnsIntoThePositiveOneOnLeaving)
{
    FrmOptionsModel& f = Open();
    f.cboShyr_Gr.select(0);
    EXPECT_TRUE(f.cmdApply.enabled);
    f.cboShyr_Gr_LostFocus();
    EXPECT_EQ(f.cboShyr_Gr.text, "90");
    EXPECT_EQ(f.cboShyr_Gr.listIndex, 180);
}

TEST_F(OptionsTest, OkWithoutApplyHoldsUntilTheNextStart)
{
    const QByteArray before = ReadWholeFile("Calendar.ini");
    const QString rise = model->lblSunRise.caption;
    FrmOptionsModel& f = Open();
    Type(f, &FrmOptionsModel::cboShyr_Gr_Change, &FrmOptionsModel::cboShyr_Gr_LostFocus, "64");
    f.cmdOK_Click();
    EXPECT_FALSE(host->frmOptions);
    EXPECT_TRUE(model->enabled);
    EXPECT_EQ(model->LocRec.Shyr_Gr, 64);
    EXPECT_NE(model->lblSunRise.caption, rise);  // redrawn at once
    EXPECT_EQ(ReadWholeFile("Calendar.ini"), before);

    Restart();
    EXPECT_EQ(model->LocRec.Shyr_Gr, 53);
    EXPECT_EQ(model->lblSunRise.caption, rise);
}

TEST_F(OptionsTest, ApplyThenCancelKeepsTheFileButNotTheShownTimesUntilTheMonthChanges)
{
    const QString rise = model->lblSunRise.caption;
    const auto tips = Tooltips();
    FrmOptionsModel& f = Open();
    Type(f, &FrmOptionsModel::cboShyr_Gr_Change, &FrmOptionsModel::cboShyr_Gr_LostFocus, "-33");
    Type(f, &FrmOptionsModel::cboH_Po_Change, &FrmOptionsModel::cboH_Po_LostFocus, "10");
    f.chkSummerTime.set(false);
    f.cmdApply_Click();
    EXPECT_FALSE(f.cmdApply.enabled);
    // The bytes are written out here, not made by the serializer, so a change of field order or
    // width shows up even if reading and writing still agree with each other.
    EXPECT_EQ(ReadWholeFile("Calendar.ini").left(9), QByteArray::fromHex("dfff351b220a000000"));
    f.cmdCancel_Click();
    EXPECT_FALSE(host->frmOptions);
    EXPECT_TRUE(model->enabled);
    EXPECT_EQ(model->LocRec.Shyr_Gr, -33);
    EXPECT_EQ(model->lblSunRise.caption, rise);
    EXPECT_EQ(Tooltips(), tips);

    // Going to February and back makes the month's times be worked out again, now from the new
    // place, which Cancel had not done.
    Show(2002, 2);
    Show(2002, 1);
    EXPECT_NE(Tooltips(), tips);
    Restart();
    EXPECT_EQ(model->LocRec.Shyr_Gr, -33);
    EXPECT_EQ(model->LocRec.H_Po, 10);
}

TEST_F(OptionsTest, TextStillBeingTypedCountsOnOkAndNeverLeavesTheRanges)
{
    FrmOptionsModel& f = Open();
    // None of the three boxes gets its LostFocus, so OK itself has to bring them into range: -90
    // becomes 90, and 99 becomes 24.
    f.cboShyr_Gr_Change(QStringLiteral("-90"));   // OK pressed from the keyboard, the box not left
    f.cboDol_Gr.select(0);                       // "-180" picked and not left
    f.cboH_Po_Change(QStringLiteral("99"));
    f.cmdOK_Click();
    const LocRecord& r = model->LocRec;
    EXPECT_EQ(r.Shyr_Gr, 90);
    // 180 34 west is 179 26 east: no western rule, the zone as typed.
    EXPECT_EQ(r.Dol_Gr, 179);
    // 360 degrees less 180 34 is 179 26; the 34 minutes are the ones the dialog opened with.
    EXPECT_EQ(r.Dol_Min, 26);
    EXPECT_EQ(r.West, 0);
    EXPECT_EQ(r.H_Po, 24);
}

TEST_F(OptionsTest, RefusedApplySaysSoAndStaysOn)
{
    struct Fault { const char* what; OpenFault open; WriteFault write; } faults[] = {
        {"read-only file", [](const QString& n) { return n == "Calendar.ini"; }, nullptr},
        {"full disk", nullptr, [](const QString& n, int) { return n == "Calendar.ini" ? 3 : -1; }},
    };
    for (const Fault& fault : faults) {
        FrmOptionsModel& f = Open();
        const QByteArray before = ReadWholeFile("Calendar.ini");
        Type(f, &FrmOptionsModel::cboDol_Min_Change, &FrmOptionsModel::cboDol_Min_LostFocus, "10");
        SetRecordFaults(fault.open, fault.write);
        f.cmdApply_Click();
        SetRecordFaults(nullptr, nullptr);
        const auto r = host->TakeRequests();
        ASSERT_EQ(r.size(), 1u) << fault.what;
        EXPECT_EQ(r[0].kind, Request::MessageBox);
        EXPECT_TRUE(r[0].text.startsWith("Настройки не сохранены")) << r[0].text.toStdString();
        EXPECT_EQ(r[0].caption, "Настройка");
        EXPECT_TRUE(f.cmdApply.enabled) << fault.what;
        // The new place is in force in memory even though the file refused it.
        EXPECT_EQ(model->LocRec.Dol_Min, 10);
        // Only a file that could not be opened is sure to be untouched; a write that fails part
        // way may have changed it, so that row is not compared.
        if (!fault.write) {
            EXPECT_EQ(ReadWholeFile("Calendar.ini"), before);
        }
        // Once the disk takes it again, Apply stores it.
        f.cmdApply_Click();
        EXPECT_TRUE(host->TakeRequests().empty());
        EXPECT_FALSE(f.cmdApply.enabled);
        EXPECT_EQ(uint8_t(ReadWholeFile("Calendar.ini")[4]), 10);
        f.cmdCancel_Click();
    }
}

TEST_F(OptionsTest, ClosingTheMainWindowUnloadsTheDialog)
{
    Open();
    model->Form_Unload();
    EXPECT_FALSE(host->frmOptions);
    EXPECT_TRUE(model->enabled);
    const auto r = host->TakeRequests();
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(r[0].kind, Request::UnloadForm);
    EXPECT_EQ(r[0].form, FormId::Options);
}

}  // namespace

namespace {

// Less than a degree west has no item of its own: the dialog shows the record as it is, and
// OK keeps the same clock times.
TEST_F(OptionsTest, UnderADegreeWestShowsAsStoredAndKeepsItsTimes)
{
    LocRecord rec;
    // Half a degree west in zone 2 is stored half a turn round: 180 degrees less 0 30 is 179 30,
    // and 2 + 12 = 14, as half a turn is twelve hours of zone. West then holds kWestMark, and the
    // boxes show the moved figures.
    SetLongitude(rec, {0, 30, true, 2});
    ASSERT_EQ(rec.West, kWestMark);
    ASSERT_TRUE(WriteWholeFile("Calendar.ini", SerializeLocRec(rec)));
    Restart();
    const QString rise = model->lblSunRise.caption, set = model->lblSunSet.caption;
    FrmOptionsModel& f = Open();
    EXPECT_EQ(f.cboDol_Gr.text, "179");
    EXPECT_EQ(f.cboDol_Min.text, "30");
    EXPECT_EQ(f.cboH_Po.text, "14");
    f.cmdOK_Click();
    EXPECT_EQ(model->lblSunRise.caption, rise);
    EXPECT_EQ(model->lblSunSet.caption, set);
}

}  // namespace

namespace {

// OK redraws the day, which reloads the holiday box: a text being edited is stored first, and
// when the disk refuses it the dialog stays open with nothing changed.
TEST_F(OptionsTest, OkStoresTheHolidayBeingEditedOrStays)
{
    model->lblPrazDay_Click();
    model->chkPrazConst.set(true);
    model->txtPrazdnik_Change(QStringLiteral("День рождения"));
    FrmOptionsModel& f = Open();
    Type(f, &FrmOptionsModel::cboShyr_Gr_Change, &FrmOptionsModel::cboShyr_Gr_LostFocus, "60");
    // Refuses Constprz.dat only, so OK fails on the holiday text and not on the place.
    SetRecordFaults(nullptr, [](const QString& n, int) { return n == "Constprz.dat" ? 0 : -1; });
    f.cmdOK_Click();
    SetRecordFaults(nullptr, nullptr);
    EXPECT_TRUE(host->frmOptions);
    // Still 53: had OK set the place before storing the text, a refusal would leave half the work
    // done.
    EXPECT_EQ(model->LocRec.Shyr_Gr, 53);
    EXPECT_EQ(model->txtPrazdnik.text, "День рождения");
    auto r = host->TakeRequests();
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(r[0].kind, Request::MessageBox);

    // The dialog stayed open, so f is still good and the typed 60 is still in its box; this time
    // the text is stored and the place takes effect.
    f.cmdOK_Click();
    EXPECT_FALSE(host->frmOptions);
    EXPECT_EQ(model->LocRec.Shyr_Gr, 60);
    EXPECT_EQ(ReadPrazConst(DayOfLeapYear(MakeDate(2002, 1, 15))).Text, "День рождения");
}

}  // namespace
