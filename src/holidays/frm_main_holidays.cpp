// The holiday page of the main window: the user's holidays of the day and their editing.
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

void FrmMainModel::WritePrazConst() {}
void FrmMainModel::WritePrazVar() {}

void FrmMainModel::StorePendingEdit()
{
    if (chkPrazConst.value) WritePrazConst();
    if (chkPrazVar.value) WritePrazVar();
}


void FrmMainModel::menuPraz_Click() { lblPrazDay_Click(); }
void FrmMainModel::lblPrazDay_Click() {}
void FrmMainModel::menuHollday_Click() {}
void FrmMainModel::lblDay_MouseDown(int, int) {}
void FrmMainModel::txtPrazdnik_Change(const QString& text) { txtPrazdnik.text = text; }
void FrmMainModel::chkPrazConst_Click() {}
void FrmMainModel::chkPrazVar_Click() {}
