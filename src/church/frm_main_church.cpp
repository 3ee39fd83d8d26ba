// The Orthodox page of the main window: the church texts of the day and the Orthodox tab.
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

void FrmMainModel::ShowChurchTexts() {}


void FrmMainModel::menuPrav_Click() { lblPrav_Click(); }
void FrmMainModel::lblPrav_Click() {}
void FrmMainModel::Vscroll1_Change(int value) { Vscroll1.value = value; }
