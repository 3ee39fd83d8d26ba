// Navigation: the year and month boxes, the day cells, "&Сегодня" and the two styles.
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
    static const TypedRule year{3000, QStringLiteral("3000"), -1};
    const int i = AcceptTyped(cboYear.text, year);
    if (cboYear.listIndex != i) cboYear.select(i);
    else cboYear.text = cboYear.item(i);
}

void FrmMainModel::lblDay_Click(int index)
{
    if (!StorePendingEdit()) return;
    if (cboYear.listIndex < 0) {
        // Accepting the typed year lays out its month anew: the user meant the day whose number
        // was clicked, wherever the new grid has it. An empty cell clicked stays a click on
        // nothing; a day the new month lacks (29 February) leaves the selection as it is.
        const QString clicked = lblDay[index].caption;
        cboYear_LostFocus();
        if (lblDay[index].caption != clicked) index = clicked.isEmpty() ? -1 : CellOfDay(clicked.toInt());
    }
    CurYear = cboYear.listIndex + 1;
    if (index < 0 || lblDay[index].caption.isEmpty() || index == SelCell) return;
    if (SelCell != 37) UnmarkCell(SelCell);
    SelCell = uint8_t(index);
    const int y = cboYear.listIndex + 1, m = cboMonth.listIndex + 1, n = NumberOfText(lblDay[index].caption);
    CurDate = ClickedDate(y, m, n, ShownStyle());
    TrueYear = int16_t(y);
    MarkCell(SelCell);
    DaySet(true, true);
}

void FrmMainModel::cmdToday_Click()
{
    if (StorePendingEdit()) GoToday();
}

void FrmMainModel::GoToday()
{
    const DateValue t = Today();
    AutoGrid = false;
    if (GrigStyle) {
        cboYear.select(YearOf(t) - 1);
        cboMonth.select(MonthOf(t) - 1);
    } else {
        CurYear = YearOf(t);
        const DateValue j = JulianOf(t, CurYear);
        cboYear.select(YearOf(j) - 1);
        cboMonth.select(MonthOf(j) - 1);
    }
    CurDate = t;
    TrueYear = int16_t(YearOf(t));
    AutoGrid = true;
    SunYear();
    MonthSet();
    DaySet(true, true);
}

void FrmMainModel::menuGrig_Click()
{
    if (GrigStyle || !StorePendingEdit()) return;
    lblStyle.caption = QStringLiteral("Новый стиль");
    GrigStyle = true;
    menuGrig.checked = true;
    menuJuly.checked = false;
    AutoGrid = false;
    // The Julian years 1..3000 begin two days before the Gregorian ones and end three weeks
    // after them: such a day gives way to the nearest day of the Gregorian years 1..3000.
    if (const int year = YearOf(CurDate) - YearOffsetOf(Selected()); year < 1 || year > 3000) {
        CurDate = year < 1 ? MakeDate(1, 1, 1) : MakeDate(3000, 12, 31);
        TrueYear = int16_t(year < 1 ? 1 : 3000);
    }
    CurYear = YearOf(CurDate) - YearOffsetOf(Selected());
    cboYear.select(YearOf(CurDate) - 1 - YearOffsetOf(Selected()));
    cboMonth.select(MonthOf(CurDate) - 1);
    AutoGrid = true;
    ShowVostTexts();  // the start of the Eastern year, read in the style now shown
    shaDurMonth.fillColor = 0x00C0E0FF;
    MonthSet();
    DaySet(false, true);
}

void FrmMainModel::menuJuly_Click()
{
    if (!GrigStyle || !StorePendingEdit()) return;
    lblStyle.caption = QStringLiteral("Старый стиль");
    GrigStyle = false;
    menuGrig.checked = false;
    menuJuly.checked = true;
    AutoGrid = false;
    CurYear = YearOf(CurDate) - YearOffsetOf(Selected());
    const int k = StyleShift(CurYear, ShownStyle(), true, MakeDate(CurYear, 1, 1));
    cboYear.select(YearOf(AddDays(CurDate, -k)) - 1 - YearOffsetOf(Selected()));
    cboMonth.select(MonthOf(AddDays(CurDate, -k)) - 1);
    AutoGrid = true;
    ShowVostTexts();
    shaDurMonth.fillColor = 0x00B4CFFE;
    MonthSet();
    DaySet(false, true);
}

void FrmMainModel::lblStyle_Click()
{
    if (!StorePendingEdit()) return;
    if (!GrigStyle) {
        lblStyle.caption = QStringLiteral("Новый стиль");
        menuGrig_Click();
    } else {
        lblStyle.caption = QStringLiteral("Старый стиль");
        menuJuly_Click();
    }
}


void FrmMainModel::SelectShownDay(int y, int m, int n)
{
    if (y < 1) {
        y = m = n = 1;
    } else if (y > 3000) {
        y = 3000;
        m = 12;
        n = 31;
    }
    if (cboYear.listIndex != y - 1 || cboMonth.listIndex != m - 1) {
        // Both boxes run their handlers (a pending holiday edit is stored), the month is laid out once.
        AutoGrid = false;
        cboYear.select(y - 1);
        cboMonth.select(m - 1);
        AutoGrid = true;
        MonthSet();
    }
    const int cell = CellOfDay(std::min(n, MonthLength(ShownStyle(), y, m)));
    if (cell >= 0) lblDay_Click(cell);
}

void FrmMainModel::MoveSelectedDay(int days)
{
    if (cboYear.listIndex < 0) cboYear_LostFocus();
    if (SelCell == 37) {
        if (const int first = CellOfDay(1); first >= 0) lblDay_Click(first);
        return;
    }
    int y = cboYear.listIndex + 1, m = cboMonth.listIndex + 1;
    int n = lblDay[SelCell].caption.toInt() + days;
    while (n < 1 && y >= 1) {
        if (--m < 1) {
            m = 12;
            --y;
        }
        n += MonthLength(ShownStyle(), std::max(y, 1), m);
    }
    while (n > MonthLength(ShownStyle(), y, m) && y <= 3000) {
        n -= MonthLength(ShownStyle(), y, m);
        if (++m > 12) {
            m = 1;
            ++y;
        }
    }
    SelectShownDay(y, m, n);
}

void FrmMainModel::MoveSelectedMonth(int months)
{
    if (cboYear.listIndex < 0) cboYear_LostFocus();
    if (SelCell == 37) {
        if (const int first = CellOfDay(1); first >= 0) lblDay_Click(first);
        return;
    }
    const int n = lblDay[SelCell].caption.toInt();
    const int index = cboYear.listIndex * 12 + cboMonth.listIndex + months;  // months from January of the year 1
    if (index < 0) SelectShownDay(0, 1, 1);
    else SelectShownDay(index / 12 + 1, index % 12 + 1, n);
}
