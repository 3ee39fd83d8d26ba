// The day view of the main window: DaySet with its moon and sun lines and the Eastern texts.
#include <cmath>

#include "astro/moon.h"
#include "astro/sun.h"
#include "astro/sun_texts.h"
#include "church/pascha.h"
#include "core/number_text.h"
#include "core/style_shift.h"
#include "eastern/vost.h"
#include "holidays/holiday_records.h"
#include "forms/main/frm_main_model.h"
#include "forms/main/moon_caption.h"
#include "core/typed_number.h"

void FrmMainModel::DaySet(bool SetCombos, bool ShowDate)
{
    const int s = StyleShift(CurYear, ShownStyle(), false, CurDate);
    const int y = YearOf(AddDays(CurDate, -s));
    CenturyFlag = IsGregorianCommonCentury(y);
    fourYearsMoved = false;
    unmovedCurDate = CurDate;

    if (ShowDate) {
        if (SetCombos) {
            AutoGrid = false;
            daySetMovesBoxes = true;
            cboYear.select(YearOf(Shown()) - 1 - YearOffsetOf(Selected()));
            cboMonth.select(MonthOf(Shown()) - 1);
            daySetMovesBoxes = false;
            AutoGrid = true;
        }
        lblShowWeekDay.caption = DayNames[WeekdayOf(TrueDate(Selected()))];
        lblShowDay.caption = NumberText(DayOf(Shown()));
        if (CenturyFlag) {
            CurDate = FourYearsOn(CurDate);
            fourYearsMoved = true;
            daySetMovesBoxes = true;
            cboMonth.select(MonthOf(Shown()) - 1);
            daySetMovesBoxes = false;
            // The grid already marks the day read this way (MonthSet goes through ShownDay),
            // so the mark needs no moving here.
            lblShowDay.caption = NumberText(DayOf(Shown()));
        }
        lblShowMonth.caption = cboMonth.text;
        lblShowYear.caption = cboYear.text;
        const PrazConstRec rec = ReadPrazConst(DayOfLeapYear(CurDate));
        const Rgb color = (lblShowWeekDay.caption == DayNames[7] || rec.RedDay) ? RedText : SystemButtonText;
        for (Label* l : {&lblShowYear, &lblShowDay, &lblShowWeekDay, &lblShowMonth}) l->foreColor = color;
        ShowMoonPhase();
    }
    ShowSunLines();
    ShowChurchTexts();
    if (fourYearsMoved) {
        CurDate = unmovedCurDate;
        fourYearsMoved = false;
    }
    ShowHolidayText();
}

void FrmMainModel::ShowMoonPhase()
{
    for (int i = 0; i < 2; ++i) {
        NewMoon[i] = std::trunc(NewMoon[i]);
        FullMoon[i] = std::trunc(FullMoon[i]);
    }
    const int d = DayOf(Shown());
    const int nm0 = int(NewMoon[0]), nm1 = int(NewMoon[1]), fm0 = int(FullMoon[0]), fm1 = int(FullMoon[1]);
    int a = d - nm0;
    if (d == nm1) a = 0;
    int g;
    if (a == 0) {
        g = 1;
    } else if (a < 0) {
        g = a + 29;
        if (d != fm0 && g == 15) g = 16;
        if (d == fm0) g = 15;
        if (g <= 14) g = g + 1;
        if (d != fm0 && g == 15) g = 14;
        if (g == 1) g = 2;
    } else {
        g = a + 1;
        if (d != fm0 && d != fm1 && g == 15) g = 14;
        if (d == fm0) g = 15;
        if (g >= 16) {
            g = g - 2;
            if (fm0 - nm0 == 14) g = g + 1;
            if (g == 15) g = 16;
            if (g == 29) g = 2;
        }
        if (d == fm1) g = 15;
    }
    // The rule runs out past the month's second new moon: count the age from that one.
    if (g < 1 || g > 28) g = (nm1 <= d) ? std::clamp(d - nm1 + 1, 1, 28) : std::clamp(g, 1, 28);
    imgMoon[0].picture = imgMoon[g].picture;
    lblMoon.caption = MoonCaption(g, d, fm0, nm0);
}

void FrmMainModel::ShowSunLines()
{
    // The true day's entry, also while the four-year device has moved CurDate.
    const DateValue day = fourYearsMoved ? unmovedCurDate : CurDate;
    WriteSunLines(SunEntryOf(TrueDate(Selected(), day), CurYear, SunTab, LocRec), lblSunRise.caption, lblSunSet.caption,
                  lblDol.caption);
}

void FrmMainModel::ShowVostTexts()
{
    const VostTexts t = ::ShowVostTexts(CurYear, ShownStyle());
    lblVost[0].caption = t.line0;
    lblVost[1].caption = t.line1;
}

