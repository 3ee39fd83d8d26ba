// Navigation: the year and month boxes, the day cells, "&Сегодня" and the two styles.
#include <cmath>

#include "astro/moon.h"
#include "astro/sun.h"
#include "astro/sun_texts.h"
#include "church/pascha.h"
#include "core/style_shift.h"
#include "eastern/vost.h"
#include "holidays/holiday_records.h"
#include "window/frm_main_model.h"
#include "window/moon_caption.h"
#include "core/typed_number.h"

using namespace Calendar;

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
    else cboYear.text = cboYear.items.value(i);
}

void FrmMainModel::lblDay_Click(int index)
{
    if (!StorePendingEdit()) return;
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
    if (StorePendingEdit()) GoToday();
}

void FrmMainModel::GoToday()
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
    if (GrigStyle || !StorePendingEdit()) return;
    lblStyle.caption = QStringLiteral("Новый стиль");
    GrigStyle = True;
    menuGrig.checked = true;
    menuJuly.checked = false;
    AutoGrid = False;
    CurYear = YearOf(CurDate) - YearOffset();
    cboYear.select(YearOf(CurDate) - 1 - YearOffset());
    cboMonth.select(MonthOf(CurDate) - 1);
    AutoGrid = True;
    ShowVostTexts();  // the start of the Eastern year, read in the style now shown
    shaDurMonth.fillColor = 0x00C0E0FF;
    MonthSet();
    DaySet(false, true);
}

void FrmMainModel::menuJuly_Click()
{
    if (!GrigStyle || !StorePendingEdit()) return;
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

