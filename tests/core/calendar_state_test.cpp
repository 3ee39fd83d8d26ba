#include <gtest/gtest.h>

#include "forms/main/frm_main_model.h"

namespace {

// Every field away from its fresh value, so that a field a copy drops shows.
void Disturb(CalendarStorage& c)
{
    c.CurDate = 37000;
    c.CurYear = 2001;
    c.CurMonth = 4;
    c.TrueYear = 2001;
    c.MonthLen = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    c.SelCell = 12;
    c.FirstWeekday = 7;
    c.CenturyFlag = true;
    c.NewMoon = {3, 32};
    c.FullMoon = {17, 32};
    c.SunTab.Reset(2001, LocRecord{});
    c.LocRec.Shyr_Gr = -33;
    c.PanelTab = 0;
    c.SearchPos = 99;
    c.GrigStyle = false;
}

const CalendarStorage& StorageOf(const FrmMainModel& f) { return f; }

TEST(CalendarStorage, AFreshFormStartsWithNothingShownInTheNewStyle)
{
    const FrmMainModel f;
    EXPECT_EQ(f.CurDate, 0);
    EXPECT_EQ(f.CurYear, 0);
    EXPECT_EQ(f.CurMonth, 0);
    EXPECT_EQ(f.SelCell, 37);  // no cell marked
    EXPECT_EQ(f.NewMoon, (Calendar::MoonDays{32, 32}));  // no phase in the month
    EXPECT_EQ(f.FullMoon, (Calendar::MoonDays{32, 32}));
    EXPECT_EQ(f.PanelTab, 1);  // the Orthodox page
    EXPECT_EQ(f.SearchPos, -1);
    EXPECT_TRUE(f.GrigStyle);
    EXPECT_FALSE(f.CenturyFlag);
    // The place before Calendar.ini is read: 53°53' N, 27°34' E, zone 2 with summer time.
    EXPECT_EQ(f.LocRec, (LocRecord{53, 53, 27, 34, 2, true, 0, {}}));
}

TEST(CalendarStorage, ACopyOfTheFormCarriesEveryField)
{
    FrmMainModel shown;
    Disturb(shown);
    const CalendarStorage fresh;
    const CalendarStorage& disturbed = shown;
    // Each field differs from its fresh value, or this test would not see it dropped.
    EXPECT_NE(disturbed.CurDate, fresh.CurDate);
    EXPECT_NE(disturbed.CurYear, fresh.CurYear);
    EXPECT_NE(disturbed.CurMonth, fresh.CurMonth);
    EXPECT_NE(disturbed.TrueYear, fresh.TrueYear);
    EXPECT_NE(disturbed.MonthLen, fresh.MonthLen);
    EXPECT_NE(disturbed.SelCell, fresh.SelCell);
    EXPECT_NE(disturbed.FirstWeekday, fresh.FirstWeekday);
    EXPECT_NE(disturbed.CenturyFlag, fresh.CenturyFlag);
    EXPECT_NE(disturbed.NewMoon, fresh.NewMoon);
    EXPECT_NE(disturbed.FullMoon, fresh.FullMoon);
    EXPECT_NE(disturbed.SunTab, fresh.SunTab);
    EXPECT_FALSE(disturbed.LocRec == fresh.LocRec);
    EXPECT_NE(disturbed.PanelTab, fresh.PanelTab);
    EXPECT_NE(disturbed.SearchPos, fresh.SearchPos);
    EXPECT_NE(disturbed.GrigStyle, fresh.GrigStyle);

    const FrmMainModel copied(shown);
    EXPECT_TRUE(StorageOf(copied) == disturbed);
    FrmMainModel assigned;
    assigned = shown;
    EXPECT_TRUE(StorageOf(assigned) == disturbed);
    // And assigning a fresh form back brings every field back.
    assigned = FrmMainModel();
    EXPECT_TRUE(StorageOf(assigned) == fresh);
}

}  // namespace
