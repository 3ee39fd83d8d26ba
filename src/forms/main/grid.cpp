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

void FrmMainModel::MakeCellTips() { MakeWords(true, false); }
void FrmMainModel::MakeCellWords() { MakeWords(true, true); }

void FrmMainModel::MakeWords(bool tips, bool descriptions)
{
    CellWordsSource& w = cellWords;
    tips = tips && w.tipsPending;
    descriptions = descriptions && w.descriptionsPending;
    if (!tips && !descriptions) return;
    // The table changes only with the month; should it hold another year or place, each
    // entry is worked out as the table would have it.
    const bool tableHolds = SunTab.Holds(w.year, w.place);
    for (int n = 1; n <= w.len; ++n) {
        const int cell = w.firstWeekday + n - 2;
        const int weekday = cell % 7 + 1;
        Label& c = lblDay[cell];
        if (tips) {
            const int i = w.sunIndex + n - 1;
            c.toolTip = SunTooltip(tableHolds ? SunTab[i] : SunEntry(w.year, i, w.place));
        }
        // For a screen reader: the date in full, and whether the user keeps it as a holiday.
        QString said = descriptions ? DatePhrase(w.year, w.month, n, weekday) : QString();
        // Wednesdays and Fridays that are fast days, for the eye and for the ear alike.
        if (weekday == 3 || weekday == 5) {
            const DateValue day = ClickedDate(w.year, w.month, n, w.shown);
            if (churchDays.WeekLines(TrueDayNumber(FieldsOf(day), w.year)).fasting.fastDay) {
                if (tips) c.toolTip += QStringLiteral(u"; постный день");
                if (descriptions) said += QStringLiteral(u", постный день");
            }
        }
        if (!descriptions) continue;
        const HolidayWord h = w.holiday[size_t(cell)];
        if (h == HolidayWord::Red) said += QStringLiteral(", красный день");
        else if (h == HolidayWord::Holiday) said += QStringLiteral(", праздник");
        c.access.description = said;
    }
    if (tips) w.tipsPending = false;
    if (descriptions) w.descriptionsPending = false;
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
    cellWords = {true, true, CurYear, CurMonth, FirstWeekday, uint8_t(len), ShownStyle(), s, LocRec, {}};
    for (int n = 1; n <= len; ++n) {
        const int cell = FirstWeekday + n - 2;
        Label& c = lblDay[cell];
        c.caption = QString::number(n);
        c.access.name = c.caption;
        // Red days: the holiday file is kept by Gregorian date, so each cell reads the record
        // of the Gregorian date of its own day, in either style.
        const DateValue day = ClickedDate(CurYear, CurMonth, n, ShownStyle());
        const PrazConstRec rec = ReadPrazConst(DayOfLeapYear(day));
        const bool sunday = (FirstWeekday + n - 1) % 7 == 0;
        c.foreColor = (sunday || rec.RedDay) ? RedText : SystemButtonText;

        // Whether the user keeps the day as a holiday, said with its date (MakeCellWords), is
        // read now. The years 1..99 are stored 1900 or 2000 years on; movable holidays need the
        // true weekday.
        HolidayWord& word = cellWords.holiday[size_t(cell)];
        if (rec.RedDay) {
            word = HolidayWord::Red;
        } else if (!rec.Text.trimmed().isEmpty()) {
            word = HolidayWord::Holiday;
        } else {
            const YearMonthDay ymd = FieldsOf(day);
            std::optional<PrazVarRec>& var = movable[ymd.month];
            if (!var) var = ReadPrazVar(ymd.month);
            const DateValue trueDay = DateValue(TrueDayNumber(ymd, CurYear));
            if (!MovableHolidayOf(*var, trueDay, MonthLen[MonthOf(trueDay)]).isEmpty()) word = HolidayWord::Holiday;
        }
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

