// The month grid of the main window: MonthSet and the marked cell.
#include <cmath>
#include <optional>

#include "astro/moon.h"
#include "astro/sun.h"
#include "astro/sun_texts.h"
#include "church/church_week.h"
#include "church/pascha.h"
#include "core/number_text.h"
#include "core/style_shift.h"
#include "eastern/vost.h"
#include "holidays/holiday_records.h"
#include "forms/main/accessibility.h"
#include "forms/main/frm_main_model.h"
#include "forms/main/moon_caption.h"
#include "core/typed_number.h"

void FrmMainModel::MarkCell(int i)
{
    Label& c = lblDay[i];
    c.border = true;
    c.g.top -= 30;
    c.g.left += 30;
}

void FrmMainModel::UnmarkCell(int i)
{
    Label& c = lblDay[i];
    c.border = false;
    c.g.top += 30;
    c.g.left -= 30;
}

int FrmMainModel::CellOfDay(int n) const
{
    // The grid writes each day once, day n in the cell after the month's first n - 1: that cell
    // is looked at first.
    const int expected = FirstWeekday + n - 2;
    if (expected >= 0 && expected < 37 && IsNumberText(lblDay[expected].caption, n)) return expected;
    for (int i = 0; i < 37; ++i)
        if (IsNumberText(lblDay[i].caption, n)) return i;
    return -1;
}

void FrmMainModel::SunYear()
{
    SunTab.Reset(CurYear, LocRec);
}

DateValue FrmMainModel::Shown() const { return ShownReading(Selected(), fourYearsMoved ? 4 : 0); }

void FrmMainModel::MonthSet()
{
    CurYear = cboYear.listIndex + 1;
    CurMonth = uint8_t(cboMonth.listIndex + 1);
    MonthLen[2] = CurYear % 4 == 0 ? 29 : 28;
    if (GrigStyle && IsGregorianCommonCentury(CurYear)) MonthLen[2] = 28;

    const int g = StyleShift(CurYear, ShownStyle(), false, 0);
    int w = ((CurYear - 1) / 4 + 365 * CurYear + 5 - g) % 7;

    for (Label& c : lblDay) {
        c.caption.clear();
        c.toolTip.clear();
        c.border = false;
        c.access = {};
    }
    if (SelCell != 37) {
        UnmarkCell(SelCell);
        SelCell = 37;
    }
    SunYear();

    int s = 10;
    for (int m = 1; m < CurMonth; ++m) {
        w = (w + MonthLen[m]) % 7;
        s += MonthLen[m];
    }
    if (w == 0) w = 7;
    FirstWeekday = uint8_t(w);

    // The mark goes to the shown day itself, also a Julian 29 February of a century year.
    SelectedDay selected = Selected();
    if (fourYearsMoved) selected.date = unmovedCurDate;
    const ShownYmd r = ShownDay(selected);
    if (r.month == CurMonth && r.year == CurYear) {
        SelCell = uint8_t(FirstWeekday - 2 + r.day);
        MarkCell(SelCell);
    }

    const int len = MonthLen[CurMonth];
    std::array<std::optional<PrazVarRec>, 13> movable;
    for (int n = 1; n <= len; ++n) {
        const int cell = FirstWeekday + n - 2;
        Label& c = lblDay[cell];
        c.caption = QString::number(n);
        c.toolTip = SunTooltip(SunTab[s + n - 1]);
        // Red days: the holiday file is kept by Gregorian date, so each cell reads the record
        // of the Gregorian date of its own day, in either style.
        const DateValue day = ClickedDate(CurYear, CurMonth, n, ShownStyle());
        const PrazConstRec rec = ReadPrazConst(DayOfLeapYear(day));
        const bool sunday = (FirstWeekday + n - 1) % 7 == 0;
        c.foreColor = (sunday || rec.RedDay) ? RedText : SystemButtonText;

        // For a screen reader: the date in full, and whether the user keeps it as a holiday.
        // The years 1..99 are stored 1900 or 2000 years on; movable holidays need the true weekday.
        QString said = DatePhrase(CurYear, CurMonth, n, cell % 7 + 1);
        const YearMonthDay ymd = FieldsOf(day);
        std::optional<PrazVarRec>& var = movable[ymd.month];
        if (!var) var = ReadPrazVar(ymd.month);
        const DateValue trueDay = DateValue(TrueDayNumber(ymd, CurYear));
        // Wednesdays and Fridays that are fast days, for the eye and for the ear alike.
        const int weekday = cell % 7 + 1;
        if ((weekday == 3 || weekday == 5) && churchDays.WeekLines(int64_t(trueDay)).fasting.fastDay) {
            c.toolTip += QStringLiteral(u"; постный день");
            said += QStringLiteral(u", постный день");
        }
        if (rec.RedDay) said += QStringLiteral(", красный день");
        else if (!rec.Text.trimmed().isEmpty() || !MovableHolidayOf(*var, trueDay, MonthLen[MonthOf(trueDay)]).isEmpty()) said += QStringLiteral(", праздник");
        c.access = {c.caption, said};
    }

    const MonthMoons moons = MonthMoonDays(CurYear, CurMonth, ShownStyle(), len);
    NewMoon = moons.newMoon;
    FullMoon = moons.fullMoon;
    for (int i = 0; i < 2; ++i) {
        const int nm = int(std::floor(NewMoon[i])), fm = int(std::floor(FullMoon[i]));
        lblNewMoon[i].caption = nm > len ? QString() : NumberText(nm);
        lblFullMoon[i].caption = fm > len ? QString() : NumberText(fm);
    }

    const PaschaTexts p = PaschaSet(CurYear, ShownStyle());
    lblPaskhaPrav.caption = p.prav;
    lblPaskhaCat.caption = p.cat;
}

