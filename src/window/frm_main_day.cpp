// The month grid, the day view and the navigation handlers of the main window.
#include <cmath>

#include "astro/moon.h"
#include "astro/sun.h"
#include "astro/sun_texts.h"
#include "window/moon_caption.h"
#include "church/pascha.h"
#include "core/style_shift.h"
#include "eastern/vost.h"
#include "holidays/holiday_records.h"
#include "window/frm_main_model.h"
#include "window/typed_year.h"

using namespace Calendar;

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

DateValue FrmMainModel::Shown() const { return ShownReading(curDateMoved ? 4 : 0); }

void FrmMainModel::MonthSet()
{
    MainLoaded = 1;
    CurYear = cboYear.listIndex + 1;
    CurMonth = uint8_t(cboMonth.listIndex + 1);
    MonthLen[2] = CurYear % 4 == 0 ? 29 : 28;
    if (GrigStyle && CurYear % 100 == 0 && CurYear % 400 != 0) MonthLen[2] = 28;

    DateValue zero = 0;
    const int g = StyleShift(False, zero);
    int w = ((CurYear - 1) / 4 + 365 * CurYear + 5 - g) % 7;

    for (Label& c : lblDay) {
        c.caption.clear();
        c.toolTip.clear();
        c.border = false;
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
    const DateValue kept = CurDate;
    if (curDateMoved) CurDate = trueCurDate;
    const ShownYmd r = ShownDay();
    CurDate = kept;
    if (r.month == CurMonth && r.year == CurYear) {
        SelCell = uint8_t(FirstWeekday - 2 + r.day);
        MarkCell(SelCell);
    }

    const int len = MonthLen[CurMonth];
    for (int n = 1; n <= len; ++n) {
        Label& c = lblDay[FirstWeekday + n - 2];
        c.caption = QString::number(n);
        c.toolTip = SunTooltip(SunTab[s + n - 1]);
        // Red days: the holiday file is kept by Gregorian date, so each cell reads the record
        // of the Gregorian date of its own day, in either style.
        const PrazConstRec rec = ReadPrazConst(DayOfLeapYear(ClickedDate(CurYear, CurMonth, n)));
        const bool sunday = (FirstWeekday + n - 1) % 7 == 0;
        c.foreColor = (sunday || rec.RedDay) ? RedText : SystemButtonText;
    }

    NewMoon[0] = MoonDay(0);
    FullMoon[0] = MoonDay(2);
    if (GrigStyle) {
        NewMoon[0] = MoonStyle(NewMoon[0]);
        FullMoon[0] = MoonStyle(FullMoon[0]);
    }
    MoonPair(NewMoon);
    MoonPair(FullMoon);
    for (int i = 0; i < 2; ++i) {
        const int nm = int(std::floor(NewMoon[i])), fm = int(std::floor(FullMoon[i]));
        lblNewMoon[i].caption = nm > len ? QString() : QString::number(nm);
        lblFullMoon[i].caption = fm > len ? QString() : QString::number(fm);
    }

    const PaschaTexts p = PaschaSet();
    lblPaskhaPrav.caption = p.prav;
    lblPaskhaCat.caption = p.cat;
}

void FrmMainModel::DaySet(bool SetCombos, bool ShowDate)
{
    DateValue cur = CurDate;
    const int s = StyleShift(False, cur);
    const int y = YearOf(AddDays(CurDate, -s));
    CenturyFlag = ToBoolean(y % 100 == 0 && y % 400 != 0);
    curDateMoved = false;
    trueCurDate = CurDate;

    if (ShowDate) {
        if (SetCombos) {
            AutoGrid = False;
            daySetMovesBoxes = true;
            cboYear.select(YearOf(Shown()) - 1 - YearOffset());
            cboMonth.select(MonthOf(Shown()) - 1);
            daySetMovesBoxes = false;
            AutoGrid = True;
        }
        lblShowWeekDay.caption = DayNames[WeekdayOf(TrueDate(CurDate))];
        lblShowDay.caption = QString::number(DayOf(Shown()));
        if (CenturyFlag) {
            CurDate = FourYearsOn(CurDate);
            curDateMoved = true;
            daySetMovesBoxes = true;
            cboMonth.select(MonthOf(Shown()) - 1);
            daySetMovesBoxes = false;
            lblShowDay.caption = QString::number(DayOf(Shown()));
            if (SelCell != 37 && lblDay[SelCell].caption != lblShowDay.caption) {
                UnmarkCell(SelCell);
                ++SelCell;
                MarkCell(SelCell);
            }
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
    if (curDateMoved) {
        CurDate = trueCurDate;
        curDateMoved = false;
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
    const DateValue day = curDateMoved ? trueCurDate : CurDate;
    const SunLines lines = SunLinesOf(SunEntryOf(TrueDate(day)));
    lblSunRise.caption = lines.rise;
    lblSunSet.caption = lines.set;
    lblDol.caption = lines.length;
}

void FrmMainModel::ShowChurchTexts() {}

void FrmMainModel::ShowHolidayText()
{
    const PrazVarRec var = ReadPrazVar(MonthOf(CurDate));
    // The weekday of the true day: a day of the years 30..99 is stored 1900 years later.
    const QString movable = MovableHolidayOf(var, TrueDate(CurDate));
    const PrazConstRec fixed = ReadPrazConst(DayOfLeapYear(CurDate));
    if (chkPrazConst.value) txtPrazdnik.text = fixed.Text;
    else if (!chkPrazVar.value) txtPrazdnik.text = movable + fixed.Text;
    else txtPrazdnik.text = movable;

    const QString search = txtSearch.text;
    if (!search.trimmed().isEmpty() && txtPrazdnik.visible) {
        const qsizetype p = txtPrazdnik.text.indexOf(search, 0, Qt::CaseInsensitive);
        if (p >= 0) {
            txtPrazdnik.focusRequested = true;
            txtPrazdnik.selStart = int(p);
            txtPrazdnik.selLength = int(search.size());
        }
    }
}

void FrmMainModel::ShowVostTexts()
{
    const VostTexts t = ::ShowVostTexts();
    lblVost[0].caption = t.line0;
    lblVost[1].caption = t.line1;
}

void FrmMainModel::WritePrazConst() {}
void FrmMainModel::WritePrazVar() {}

void FrmMainModel::StorePendingEdit()
{
    if (chkPrazConst.value) WritePrazConst();
    if (chkPrazVar.value) WritePrazVar();
}

// Navigation.

void FrmMainModel::cboYear_Click()
{
    if (!daySetMovesBoxes) StorePendingEdit();
    if (AutoGrid) MonthSet();
    CurYear = cboYear.listIndex + 1;
    CurMonth = uint8_t(cboMonth.listIndex + 1);
    ShowVostTexts();
}

void FrmMainModel::cboMonth_Click()
{
    if (!daySetMovesBoxes) StorePendingEdit();
    if (AutoGrid) MonthSet();
}

void FrmMainModel::cboYear_LostFocus()
{
    double v = LeadingNumber(cboYear.text);
    if (std::fabs(v) > 3000) {
        cboYear.text = QStringLiteral("3000");
        v = 3000;
    }
    int i = int(std::nearbyint(v - 1));  // the default rounding mode: a half goes to the even side
    if (i < 0) i = 0;
    if (cboYear.listIndex != i) cboYear.select(i);
    else cboYear.text = cboYear.items.value(i);
}

void FrmMainModel::lblDay_Click(int index)
{
    StorePendingEdit();
    if (cboYear.listIndex < 0) cboYear_LostFocus();
    CurYear = cboYear.listIndex + 1;
    if (lblDay[index].caption.isEmpty() || index == SelCell) return;
    if (SelCell != 37) UnmarkCell(SelCell);
    SelCell = uint8_t(index);
    const int y = cboYear.listIndex + 1, m = cboMonth.listIndex + 1, n = lblDay[index].caption.toInt();
    CurDate = ClickedDate(y, m, n);
    Picked28 = ToBoolean(lblDay[index].caption == QStringLiteral("28"));
    TrueYear = int16_t(y);
    MarkCell(SelCell);
    DaySet(true, true);
}

void FrmMainModel::cmdToday_Click()
{
    const DateValue t = Today();
    AutoGrid = False;
    if (GrigStyle) {
        cboYear.select(YearOf(t) - 1);
        cboMonth.select(MonthOf(t) - 1);
    } else {
        CurYear = YearOf(t);
        const DateValue j = JulianOf(t);
        cboYear.select(YearOf(j) - 1);
        cboMonth.select(MonthOf(j) - 1);
    }
    CurDate = t;
    TrueYear = int16_t(YearOf(t));
    AutoGrid = True;
    SunYear();
    MonthSet();
    DaySet(true, true);
}

void FrmMainModel::menuGrig_Click()
{
    if (GrigStyle) return;
    lblStyle.caption = QStringLiteral("Новый стиль");
    GrigStyle = True;
    menuGrig.checked = true;
    menuJuly.checked = false;
    AutoGrid = False;
    CurYear = YearOf(CurDate) - YearOffset();
    cboYear.select(YearOf(CurDate) - 1 - YearOffset());
    cboMonth.select(MonthOf(CurDate) - 1);
    AutoGrid = True;
    shaDurMonth.fillColor = 0x00C0E0FF;
    MonthSet();
    DaySet(false, true);
}

void FrmMainModel::menuJuly_Click()
{
    if (!GrigStyle) return;
    lblStyle.caption = QStringLiteral("Старый стиль");
    GrigStyle = False;
    menuGrig.checked = false;
    menuJuly.checked = true;
    AutoGrid = False;
    CurYear = YearOf(CurDate) - YearOffset();
    DateValue jan1 = MakeDate(CurYear, 1, 1);
    const int k = StyleShift(True, jan1);
    cboYear.select(YearOf(AddDays(CurDate, -k)) - 1 - YearOffset());
    cboMonth.select(MonthOf(AddDays(CurDate, -k)) - 1);
    AutoGrid = True;
    shaDurMonth.fillColor = 0x00B4CFFE;
    MonthSet();
    DaySet(false, true);
}

void FrmMainModel::lblStyle_Click()
{
    if (!GrigStyle) {
        lblStyle.caption = QStringLiteral("Новый стиль");
        menuGrig_Click();
    } else {
        lblStyle.caption = QStringLiteral("Старый стиль");
        menuJuly_Click();
    }
}
