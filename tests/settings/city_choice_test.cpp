/*
 * Drives the options dialog through its city list and checks what a choice does to the place
 * boxes, to the record in the main model and to Calendar.ini. A choice fills the boxes and ties
 * the place to a zone id in LocRec.Tz; editing a coordinate keeps the tie, while editing the zone
 * or the summer time box clears it. Where a test opens the dialog again, it closes it first with
 * OK or Cancel.
 */
#include <gtest/gtest.h>

#include "core/location_file.h"
#include "core/time_zone.h"
#include "forms/frm_options_model.h"
#include "window/model_fixture.h"

namespace {

class CityTest : public StartedModel {
protected:
    // The reference is good only until the dialog closes, so a test takes a fresh one after OK or
    // Cancel.
    FrmOptionsModel& Open()
    {
        model->MenuOption_Click();
        EXPECT_TRUE(host->frmOptions);
        host->TakeRequests();
        return *host->frmOptions;
    }
    // cityIds runs parallel to the rows of cboCity, so the position found is also the row. A
    // missing id gives -1, and items.value(-1) is an empty text that fails the comparison instead
    // of reading outside the list.
    static int CityIndex(const FrmOptionsModel& f, const QByteArray& id)
    {
        const auto it = std::find(f.cityIds.begin(), f.cityIds.end(), id);
        return it == f.cityIds.end() ? -1 : int(it - f.cityIds.begin());
    }
    static QStringList Shown(const FrmOptionsModel& f)
    {
        return {f.cboShyr_Gr.text, f.cboShyr_Min.text, f.cboDol_Gr.text, f.cboDol_Min.text, f.cboH_Po.text};
    }
};

TEST_F(CityTest, ListsTheCitiesByNameAfterManual)
{
    FrmOptionsModel& f = Open();
    ASSERT_GT(f.cboCity.items.size(), 300);  // zone1970.tab holds over 300 zones
    EXPECT_EQ(f.cboCity.items.front(), "вручную");
    EXPECT_EQ(f.cboCity.listIndex, 0);  // the defaults name no zone
    EXPECT_EQ(f.cboCity.items.size(), qsizetype(f.cityIds.size()));
    EXPECT_EQ(f.cboCity.items.value(CityIndex(f, "Europe/Moscow")), "Москва");
    EXPECT_EQ(f.cboCity.items.value(CityIndex(f, "America/New_York")), "Нью-Йорк");
    EXPECT_LT(CityIndex(f, "Europe/Minsk"), CityIndex(f, "Europe/Moscow"));
}

TEST_F(CityTest, ChoosingACityFillsTheBoxesAndApplyStoresItsZone)
{
    FrmOptionsModel& f = Open();
    f.cboCity.select(CityIndex(f, "America/New_York"));
    // Zones are counted east, so five hours west of Greenwich is 24 - 5 = 19.
    EXPECT_EQ(Shown(f), (QStringList{"40", "43", "-74", "0", "19"}));
    EXPECT_TRUE(f.chkSummerTime.value);
    EXPECT_EQ(f.cboCity.listIndex, CityIndex(f, "America/New_York"));  // filling does not untie
    EXPECT_TRUE(f.cmdApply.enabled);
    f.cmdApply_Click();
    const QByteArray bytes = ReadWholeFile("Calendar.ini");
    LocRecord expected;
    expected.Shyr_Gr = 40;
    expected.Shyr_Min = 43;
    SetLongitude(expected, {74, 0, true, 19});
    // Only the first nine bytes are compared, as expected carries no zone id. The id starts at
    // byte 9: 16 characters and a closing zero, hence 17.
    EXPECT_EQ(bytes.left(9), SerializeLocRec(expected).left(9));
    EXPECT_EQ(bytes.mid(9, 17), QByteArray("America/New_York") + '\0');

    // Opened again, the city is shown and the boxes keep what the record holds.
    f.cmdCancel_Click();
    model->LocRec.Shyr_Min = 50;  // a coordinate moved by hand earlier
    FrmOptionsModel& g = Open();
    EXPECT_EQ(g.cboCity.text, "Нью-Йорк");
    EXPECT_EQ(g.cboShyr_Min.text, "50");
    EXPECT_FALSE(g.cmdApply.enabled);
}

TEST_F(CityTest, ByHandTheZoneOrSummerTimeUntiesButACoordinateDoesNot)
{
    struct Case { const char* what; std::function<void(FrmOptionsModel&)> edit; bool tied; } cases[] = {
        {"latitude picked", [](FrmOptionsModel& f) { f.cboShyr_Gr.select(100); }, true},
        {"longitude typed", [](FrmOptionsModel& f) { f.cboDol_Min_Change("5"); f.cboDol_Min_LostFocus(); }, true},
        {"zone picked", [](FrmOptionsModel& f) { f.cboH_Po.select(4); }, false},
        {"zone typed", [](FrmOptionsModel& f) { f.cboH_Po_Change("4"); f.cboH_Po_LostFocus(); }, false},
        {"summer time", [](FrmOptionsModel& f) { f.chkSummerTime.set(true); }, false},
    };
    for (const Case& c : cases) {
        // OK in the row before left its place in the model, so each row starts again from a
        // default record.
        model->LocRec = LocRecord{};
        FrmOptionsModel& f = Open();
        f.cboCity.select(CityIndex(f, "Europe/Moscow"));
        EXPECT_EQ(Shown(f), (QStringList{"55", "45", "37", "37", "3"})) << c.what;
        EXPECT_FALSE(f.chkSummerTime.value) << c.what;
        c.edit(f);
        f.cmdOK_Click();
        EXPECT_EQ(model->LocRec.Tz, c.tied ? QByteArray("Europe/Moscow") : QByteArray()) << c.what;
    }
}

TEST_F(CityTest, OkShowsTheCitysClockTimesAndCancelKeepsThePlace)
{
    // Moscow kept summer time, UTC+4, in 2002: in June an hour later than by zone 3 alone,
    // which the boxes hold now that Moscow keeps UTC+3 all year.
    FrmOptionsModel& f = Open();
    f.cboCity.select(CityIndex(f, "Europe/Moscow"));
    f.cmdCancel_Click();
    EXPECT_TRUE(model->LocRec.Tz.isEmpty());

    FrmOptionsModel& g = Open();
    g.cboCity.select(CityIndex(g, "Europe/Moscow"));
    g.cmdOK_Click();
    EXPECT_EQ(model->LocRec.Tz, "Europe/Moscow");
    // 21 June is 171 days after 1 January, so this is index 181; the expression puts 1 January at
    // index 10.
    const int june21 = int(DayNumber(2002, 6, 21) - DayNumber(2002, 1, 1)) + 10;
    const int32_t tied = model->SunTab[june21].rise;
    // With the id cleared, MonthSet works the times out anew from zone 3 alone; 3600 seconds is
    // the hour between that and UTC+4.
    model->LocRec.Tz.clear();
    model->MonthSet();
    EXPECT_EQ(tied - model->SunTab[june21].rise, 3600);
}

TEST_F(CityTest, WithoutTheTableOnlyManualAndAStoredZoneStaysTied)
{
    const QString old = ZoneTabPath;
    ZoneTabPath = QStringLiteral("/nonexistent/zone1970.tab");
    FrmOptionsModel& f = Open();
    EXPECT_EQ(f.cboCity.items, QStringList{"вручную"});
    f.cmdOK_Click();
    EXPECT_TRUE(model->LocRec.Tz.isEmpty());

    model->LocRec.Tz = "Europe/Moscow";
    FrmOptionsModel& g = Open();
    EXPECT_EQ(g.cboCity.items, (QStringList{"вручную", "Europe/Moscow"}));
    EXPECT_EQ(g.cboCity.listIndex, 1);
    g.cboShyr_Gr.select(100);
    g.cmdOK_Click();
    EXPECT_EQ(model->LocRec.Tz, "Europe/Moscow");
    // The checks above are EXPECT, which carry on after a failure, so this line is still reached;
    // a failed ASSERT would return early and leave the wrong path to later tests.
    ZoneTabPath = old;
}

}  // namespace
