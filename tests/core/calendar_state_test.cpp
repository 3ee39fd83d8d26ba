#include <gtest/gtest.h>

#include "core/calendar_state.h"

namespace {

// Every field away from its fresh value, so that a field dropped from Save, Restore or Reset shows.
void Disturb()
{
    using namespace Calendar;
    CurDate = 37000;
    CurYear = 2001;
    CurMonth = 4;
    TrueYear = 2001;
    MonthLen = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    SelCell = 12;
    FirstWeekday = 7;
    CenturyFlag = true;
    NewMoon = {3, 32};
    FullMoon = {17, 32};
    SunTab[200] = {37000.25, 37000.75};
    LocRec.Shyr_Gr = -33;
    PanelTab = 0;
    SearchPos = 99;
    GrigStyle = false;
}

TEST(CalendarState, SaveRestoreAndResetCoverEveryField)
{
    Calendar::Reset();
    const Calendar::Snapshot fresh = Calendar::Save();
    Disturb();
    const Calendar::Snapshot disturbed = Calendar::Save();
    // Each field differs from its fresh value, or this test would not see it dropped.
#define DIRIREZUD_DIFFERS(type, name, init) EXPECT_FALSE(disturbed.name == fresh.name) << #name;
    DIRIREZUD_CALENDAR_STATE(DIRIREZUD_DIFFERS)
#undef DIRIREZUD_DIFFERS

    Calendar::Reset();
    EXPECT_EQ(Calendar::Save(), fresh);
    Calendar::Restore(disturbed);
    EXPECT_EQ(Calendar::Save(), disturbed);
    Calendar::Reset();
}

}  // namespace
