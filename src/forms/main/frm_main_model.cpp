#include "forms/main/frm_main_model.h"

#include <QDir>

#include "core/location_file.h"
#include "core/number_text.h"
#include "core/month_names.h"
#include "holidays/holiday_records.h"
#include "forms/form_host.h"

namespace {

Geometry G(int left, int top, int width, int height) { return {left, top, width, height}; }

// Entry i of the year box, the year i + 1.
QString YearNumber(int i) { return NumberText(i + 1); }

}  // namespace

FrmMainModel::FrmMainModel()
{
    LayOut();
    BindHandlers();
}

FrmMainModel::FrmMainModel(const FrmMainModel& other) : FrmMainForm(other) { BindHandlers(); }

FrmMainModel& FrmMainModel::operator=(const FrmMainModel& other)
{
    FrmMainForm::operator=(other);
    BindHandlers();
    return *this;
}

void FrmMainModel::BindHandlers()
{
    cboYear.click = [this] { cboYear_Click(); };
    cboMonth.click = [this] { cboMonth_Click(); };
    chkPrazConst.click = [this] { chkPrazConst_Click(); };
    chkPrazVar.click = [this] { chkPrazVar_Click(); };
}

// The form as designed: the Eastern panel shown and menuVost ticked; start-up folds it.
void FrmMainModel::LayOut()
{
    g = G(0, 0, 4500, 7380);

    cboYear.toolTip = QStringLiteral("Год");
    cboYear.g = G(120, 60, 1095, 315);
    cboMonth.toolTip = QStringLiteral("Месяц");
    cboMonth.g = G(1290, 60, 1590, 315);
    for (QStringView name : kNominativeMonths) cboMonth.items << name.toString();
    cmdToday.caption = QStringLiteral("&Сегодня");
    cmdToday.toolTip = QStringLiteral("Показать сегодняшний день");
    cmdToday.g = G(2985, 45, 1410, 345);

    for (int i = 0; i < 37; ++i) {
        Label& c = lblDay[i];
        c.g = G(720 + 270 * (i / 7), 660 + 270 * (i % 7), 255, 255);
        c.transparent = true;  // the grid background shows the style
    }
    const char16_t* heads[] = {u"Пн", u"Вт", u"Ср", u"Чт", u"Пт", u"Сб", u"Вс"};
    for (int i = 0; i < 7; ++i) {
        Label1[i].caption = QString::fromUtf16(heads[i]);
        Label1[i].g = G(300, 660 + 270 * i, 360, 255);
        Label1[i].backColor = backColor;
        Label1[i].foreColor = i == 6 ? RedText : SystemButtonText;
    }
    shaDurMonth.g = G(660, 570, 1740, 2010);
    shaDurMonth.fillColor = 0x00C0E0FF;
    shaDurMonth.borderColor = 0x00808080;

    // Date panel beside the grid.
    const int px = 2490, pw = 1905;
    lblShowDay.g = G(px, 450, pw, 390);
    lblShowMonth.g = G(px, 840, pw, 210);
    lblShowWeekDay.g = G(px, 1050, pw, 210);
    lblShowYear.g = G(px, 1260, pw, 210);
    for (Label* l : {&lblShowDay, &lblShowMonth, &lblShowWeekDay, &lblShowYear}) l->backColor = backColor;
    lblStyle.caption = QStringLiteral("Новый стиль");
    lblStyle.border = true;
    lblStyle.g = G(2790, 1500, 1305, 240);
    lblStyle.backColor = 0x00E0E0E0;
    Shape4.g = G(px - 30, 420, pw + 60, 1350);
    Shape4.filled = false;
    Shape4.borderColor = 0x00808080;

    for (int i = 0; i < 29; ++i) {
        imgMoon[i].g = G(px, 1800, 435, 435);
        imgMoon[i].picture = i;
        imgMoon[i].visible = i == 0;
    }
    imgMoon[0].toolTip = QStringLiteral("Луна");
    imgMoon[0].picture = 0;
    lblMoon.g = G(2970, 1890, 1425, 240);
    lblMoon.foreColor = 0x0000FFFF;
    lblMoon.backColor = 0x00800000;
    Shape6.g = G(px - 15, 1785, 465, 465);
    Shape6.fillColor = 0x00800000;

    Shape5.g = G(px + 60, 2325, 210, 210);
    Shape5.round = true;
    Shape5.fillColor = 0x0000D7FF;
    Label3.toolTip = QStringLiteral("Солнце");
    Label3.g = Shape5.g;
    Label3.transparent = true;
    lblSunRise.g = G(2805, 2250, 1590, 180);
    lblSunSet.g = G(2805, 2430, 1590, 180);
    lblDol.g = G(2805, 2610, 1590, 180);
    lblSunRise.backColor = lblSunSet.backColor = lblDol.backColor = backColor;

    // Lower panel: the Orthodox tab raised.
    lblPrav.caption = QStringLiteral(" Православный календарь");
    lblPrav.backColor = 0x009EB09D;
    lblPrav.border = true;
    lblPrav.g = G(90, 2790, 2205, 2115);
    lblPrazDay.caption = QStringLiteral(" Праздник дня");
    lblPrazDay.backColor = 0x00B0CCC1;
    lblPrazDay.border = true;
    lblPrazDay.g = G(2280, 2820, 2145, 2085);
    chkPrazConst.toolTip = QStringLiteral("Редактировать постоянные праздники");
    chkPrazConst.backColor = 0x00B0CCC1;
    chkPrazConst.g = G(3600, 2850, 405, 195);
    chkPrazConst.enabled = false;
    chkPrazVar.toolTip = QStringLiteral("Редактировать переходящие праздники");
    chkPrazVar.backColor = 0x00B0CCC1;
    chkPrazVar.g = G(4020, 2850, 375, 195);
    chkPrazVar.enabled = false;
    // The panel fills the tabs' frame to its lines, so that neither tab's colour shows along
    // the frame whichever is in front.
    fraPravMain.g = G(105, 3060, 4305, 1830);
    fraPravMain.backColor = 0x009EB09D;
    fraPrav.g = G(90, 240, 3885, 1141);
    lblPravCal.g = G(30, 0, 3815, 225);
    lblPravSv.g = G(30, 225, 3815, 225);
    lblPravWeek.g = G(30, 0, 3815, 0);
    lblPravFood.g = G(30, 450, 3815, 0);
    Label2.g = G(0, -90, 3915, 1365);
    for (Label* l : {&lblPravCal, &lblPravSv, &Label2, &lblPravWeek, &lblPravFood}) l->backColor = SystemHighlightText;
    Vscroll1.g = G(3990, 240, 225, 1155);
    Vscroll1.visible = false;
    txtPrazdnik.g = G(90, 240, 4095, 1141);
    txtPrazdnik.foreColor = 0x00000080;
    txtPrazdnik.visible = false;
    txtPrazdnik.readOnly = true;
    txtSearch.g = G(1560, 1440, 2415, 285);
    cmdSearch.caption = QStringLiteral("&Найти день");
    cmdSearch.g = G(90, 1440, 1455, 285);

    Line1 = {90, 4882, 4410, 4882, 0x00808080};

    // Eastern panel.
    shaCal[2].g = G(90, 4890, 4335, 1425);
    shaCal[2].filled = false;
    shaCal[2].borderColor = 0x00808080;
    shaCal[0].g = G(60, 15, 4380, 2805);  // around the grid and the date panel
    shaCal[0].filled = false;
    shaCal[0].visible = false;
    shaCal[1].g = G(60, 2760, 4380, 2160);
    shaCal[1].filled = false;
    shaCal[1].visible = false;
    labelVost.caption = QStringLiteral(" Восточный календарь");
    labelVost.backColor = 0x0088A49D;
    labelVost.g = G(120, 4920, 4275, 255);
    fraChina.g = G(120, 5100, 4275, 1185);
    fraChina.backColor = 0x0088A49D;
    lblVost[0].g = G(90, 180, 4095, 315);
    lblVost[0].foreColor = 0x000040C0;
    lblVost[1].g = G(90, 480, 4095, 615);
    for (Label& l : lblVost) l.backColor = 0x0088A49D;

    // Moon days and Easter dates at the bottom.
    Shape3.g = G(90, 6480, 1590, 780);
    Shape3.filled = false;
    Shape3.borderColor = 0x00808080;
    LabelMoonDay.caption = QStringLiteral(" Лунные дни");
    LabelMoonDay.border = true;
    LabelMoonDay.g = G(90, 6480, 1590, 255);
    Shape2[0].g = G(210, 6840, 165, 165);
    Shape2[0].round = true;
    Shape2[0].fillColor = 0x00404040;
    Shape2[1].g = G(210, 7050, 165, 165);
    Shape2[1].round = true;
    Shape2[1].fillColor = 0x0000FFFF;
    for (int i = 0; i < 2; ++i) {
        lblNewMoon[i].g = G(480 + 540 * i, 6810, 450, 210);
        lblNewMoon[i].toolTip = QStringLiteral("дата новолуния");
        lblFullMoon[i].g = G(480 + 540 * i, 7020, 450, 210);
        lblFullMoon[i].toolTip = QStringLiteral("дата полнолуния");
        lblNewMoon[i].backColor = lblFullMoon[i].backColor = backColor;
    }
    Shape1.g = G(1770, 6480, 2640, 780);
    Shape1.filled = false;
    Shape1.borderColor = 0x00808080;
    LabelPascha.caption = QStringLiteral(" Пасха");
    LabelPascha.border = true;
    LabelPascha.g = G(1770, 6480, 2640, 255);
    lblPaskhaPrav.caption = QStringLiteral("Православная - ");
    lblPaskhaPrav.g = G(1860, 6810, 2505, 210);
    lblPaskhaCat.caption = QStringLiteral("Католическая  -");
    lblPaskhaCat.g = G(1860, 7020, 2505, 210);
    lblPaskhaPrav.backColor = lblPaskhaCat.backColor = backColor;
    Shape7.g = G(60, 15, 4380, 405);
    Shape7.filled = false;
    Shape7.visible = false;

    // Menus.
    menuCal = {QStringLiteral("&Календарь"), {}};
    menuJuly = {QStringLiteral("&Юлианский (старый стиль)"), QStringLiteral("F5")};
    // The check marks of the two style entries mirror GrigStyle.
    menuGrig = {QStringLiteral("&Григорианский (новый стиль)"), QStringLiteral("F6")};
    menuPrav = {QStringLiteral("&Православный"), QStringLiteral("F7")};
    menuPraz = {QStringLiteral("Праздник &дня"), QStringLiteral("F8")};
    menuVost = {QStringLiteral("&Восточный"), QStringLiteral("F9"), true};
    menuPrint = {QStringLiteral("&Печать…"), QStringLiteral("Ctrl+P")};
    menuExport = {QStringLiteral("&Экспорт в iCalendar…"), {}};
    menuExit = {QStringLiteral("Вы&ход"), QStringLiteral("Ctrl+X")};
    menuTool = {QStringLiteral("&Дополнительно"), {}};
    MenuOption = {QStringLiteral("&Настройка"), QStringLiteral("F11")};
    menuHollday = {QStringLiteral("&Изменить праздник"), {}};
    menuSpravka = {QStringLiteral("С&правка"), {}};
    menuHelp = {QStringLiteral("&Помощь"), QStringLiteral("F1")};
    menuUpdate = {QStringLiteral("&Обновить"), {}};
    menuAbout = {QStringLiteral("О прогр&амме"), {}};
}

void FrmMainModel::Form_Load()
{
        // Files the user's holidays live in; a folder that cannot hold them still lets the program run.
    // A file that opens for reading only is named too: the user hears now, not at a first store.
    // Each file is named for itself: one that cannot be written says nothing of the others.
    QStringList unwritable;
    const bool var = OpenVarFile(readOnlyFiles);
    const bool fixed = OpenConstFile(readOnlyFiles);
    if (!var || !fixed) storeFailed = true;
    if (!readOnlyFiles) {
        if (!fixed || !HolidayFiles::Const.writable) unwritable << QStringLiteral("Constprz.dat");
        if (!var || !HolidayFiles::Var.writable) unwritable << QStringLiteral("Varprz.dat");
    }
    menuVost_Click();
    SelCell = 37;
    CurDate = Today();
    TrueYear = int16_t(YearOf(CurDate));
    SearchPos = -1;
    AutoGrid = false;
    MonthLen = {0, 31, 0, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    DayNames = {QStringLiteral("Воскресенье"), QStringLiteral("Понедельник"), QStringLiteral("Вторник"),
                QStringLiteral("Среда"),       QStringLiteral("Четверг"),     QStringLiteral("Пятница"),
                QStringLiteral("Суббота"),     QStringLiteral("Воскресенье")};
    if (!LoadLocation(LocRec, readOnlyFiles)) {
        storeFailed = true;
        unwritable << QStringLiteral("Calendar.ini");
    } else if (!readOnlyFiles && !LocationStorable()) {
        unwritable << QStringLiteral("Calendar.ini");
    }
    cboYear.entryOf = YearNumber;
    cboYear.entries = 3000;
    cboYear.select(YearOf(CurDate) - 1);
    cboMonth.select(MonthOf(CurDate) - 1);
    AutoGrid = true;
    MonthSet();
    AutoGrid = false;
    DaySet(true, true);
    ChooseStartTab();
    AutoGrid = true;
    menuGrig.checked = GrigStyle;
    menuJuly.checked = GrigStyle == 0;
    if (!unwritable.isEmpty() && !readOnlyFiles) ReportUnwritable(unwritable);
}

// The program runs on without them; the user must know that nothing will be kept.
void FrmMainModel::ReportUnwritable(const QStringList& names)
{
    if (!host) return;
    QStringList quoted;
    for (const QString& n : names) quoted << QStringLiteral("«%1»").arg(n);
    const QString folder = QDir::toNativeSeparators(QDir::currentPath());
    const QString text =
        names.size() == 1
            ? QStringLiteral("Файл %1 в папке «%2» не удалось создать или записать.\r"
                             "Изменения, которые вы сделаете, в нём не сохранятся.")
                  .arg(quoted.join(QString()), folder)
            : QStringLiteral("Файлы %1 в папке «%2» не удалось создать или записать.\r"
                             "Изменения, которые вы сделаете, в них не сохранятся.")
                  .arg(quoted.join(QStringLiteral(", ")), folder);
    host->MsgBox(text, caption, vbExclamation);
}

bool FrmMainModel::Form_QueryUnload()
{
    if (editing == 0 || leaveUnstored) return true;
    if (StorePendingEdit()) {
        editing = 0;
        return true;
    }
    // The message of the refused store has promised the text stays: the close waits for the
    // user's word.
    if (host)
        host->MsgBox(QStringLiteral("Выйти из программы без этого праздника?"), caption, vbYesNo | vbQuestion,
                     [this](int answer) {
                         if (answer != vbYes) return;
                         leaveUnstored = true;
                         editing = 0;
                         if (host) host->Close();
                     });
    return false;
}

void FrmMainModel::Form_Unload()
{
    // Nothing typed is lost by closing; a refused store has said so by now.
    StorePendingEdit();
    editing = 0;
    if (host) {
        host->UnloadForm(FormId::Options);
        host->UnloadForm(FormId::About);
    }
    CloseHolidayFiles();
}

void FrmMainModel::menuExit_Click()
{
    if (host) host->Close();
}

void FrmMainModel::MenuOption_Click()
{
    if (host) host->ShowForm(FormId::Options);
}

void FrmMainModel::menuAbout_Click()
{
    if (host) host->ShowForm(FormId::About);
}

// The file holds the holiday being typed, as a move to another day would have stored it.
void FrmMainModel::menuExport_Click()
{
    StorePendingEdit();
    if (host) host->ShowForm(FormId::Export);
}

// The page shows the holiday being typed, as a move to another day would have stored it.
void FrmMainModel::menuPrint_Click()
{
    StorePendingEdit();
    if (host) host->ShowForm(FormId::Print);
}

void FrmMainModel::menuVost_Click()
{
    const int h = shaCal[2].g.height;
    const int d = menuVost.checked ? -h : h;
    g.height += d;
    for (int* top : {&Shape2[0].g.top, &Shape2[1].g.top, &Shape3.g.top, &lblFullMoon[0].g.top,
                     &lblNewMoon[0].g.top, &lblFullMoon[1].g.top, &lblNewMoon[1].g.top,
                     &LabelMoonDay.g.top, &lblPaskhaPrav.g.top, &lblPaskhaCat.g.top, &LabelPascha.g.top,
                     &Shape1.g.top})
        *top += d;
    menuVost.checked = !menuVost.checked;
    fraChina.visible = shaCal[2].visible = labelVost.visible = menuVost.checked;
}

