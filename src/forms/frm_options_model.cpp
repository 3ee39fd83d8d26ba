#include "forms/frm_options_model.h"

#include <QDir>
#include <algorithm>
#include <cstdlib>

#include "core/location_file.h"
#include "core/time_zone.h"
#include "core/typed_number.h"
#include "forms/form_host.h"

namespace {

Geometry G(int left, int top, int width, int height) { return {left, top, width, height}; }

QStringList Numbers(int from, int to)
{
    QStringList l;
    l.reserve(to - from + 1);
    for (int i = from; i <= to; ++i) l.append(QString::number(i));
    return l;
}

// Limit, replacement and offset of each box; a value at the limit takes the replacement too.
const TypedRule kShyrGr{90, QStringLiteral("90"), 90, true, false};
const TypedRule kDolGr{180, QStringLiteral("180"), 180, true, false};
const TypedRule kMinutes{59, QStringLiteral("59"), 0, true, false};
const TypedRule kHPo{24, QStringLiteral("24"), -1, true, false};

}  // namespace

FrmOptionsModel::FrmOptionsModel(FormHost& host) : host(host)
{
    fraCoord = {QStringLiteral("Географические координаты места"), {}, G(120, 90, 4320, 1335)};
    lblShyr = {QStringLiteral("Широта: "), {}, G(240, 450, 885, 255)};
    lblDol = {QStringLiteral("Долгота: "), {}, G(240, 930, 885, 255)};
    lblH_Po = {QStringLiteral("Часовой пояс:"), {}, G(3030, 330, 1380, 255)};
    fraMore = {QStringLiteral("Дополнительно"), {}, G(120, 1530, 4320, 675)};
    for (Label* l : {&fraCoord, &lblShyr, &lblDol, &lblH_Po, &fraMore}) l->backColor = SystemButtonFace;
    cboShyr_Gr.g = G(1125, 390, 810, 315);
    cboShyr_Min.g = G(2100, 390, 690, 315);
    cboDol_Gr.g = G(1125, 870, 810, 315);
    cboDol_Min.g = G(2100, 870, 690, 315);
    cboH_Po.g = G(3030, 630, 690, 315);
    cboH_Po.toolTip = QStringLiteral(u"часов к востоку от Гринвича; 19 = UTC−5");
    // The marks after the boxes are left out for a screen reader: each box says what it holds.
    cboShyr_Gr.access = {QStringLiteral(u"Широта, градусы"), {}};
    cboShyr_Min.access = {QStringLiteral(u"Широта, минуты"), {}};
    cboDol_Gr.access = {QStringLiteral(u"Долгота, градусы"), {}};
    cboDol_Min.access = {QStringLiteral(u"Долгота, минуты"), {}};
    cboH_Po.access = {QStringLiteral(u"Часовой пояс"), cboH_Po.toolTip};
    const int signLeft[] = {1950, 2805, 1950, 2805}, signTop[] = {360, 360, 840, 840};
    for (int i = 0; i < 4; ++i)
        lblSign[i] = {i % 2 ? QStringLiteral("'") : QStringLiteral("o"), {}, G(signLeft[i], signTop[i], 135, 195)};
    chkSummerTime.g = G(300, 1800, 3900, 285);
    cmdOK = {QStringLiteral("OK"), {}, G(1080, 2430, 1035, 375)};
    cmdCancel = {QStringLiteral("Отмена"), {}, G(2220, 2430, 1035, 375)};
    cmdApply = {QStringLiteral("П&рименить"), {}, G(3360, 2430, 1035, 375)};
    cmdApply.enabled = false;
    // The row below the buttons, so that everything else keeps its place.
    lblCity = {QStringLiteral("Город:"), {}, G(240, 3000, 885, 255)};
    cboCity.g = G(1125, 2940, 3270, 315);
    cboCity.toolTip = QStringLiteral("Часы этого города дают время восхода и заката; «вручную» — часовой пояс "
                                     "и летнее время из полей выше");
    // Qt names a combo box on Linux by its text: what it is for goes in its description, and its
    // label is tied to it for a screen reader's "labelled by".
    cboCity.access = {QStringLiteral("Город"), QStringLiteral("Город")};

    for (ComboBox* b : {&cboShyr_Gr, &cboShyr_Min, &cboDol_Gr, &cboDol_Min})
        b->click = [this] { Changed(); };
    cboH_Po.click = [this] {
        Changed();
        Untie();
    };
    chkSummerTime.click = [this] { chkSummerTime_Click(); };
    cboCity.click = [this] { cboCity_Click(); };
}

void FrmOptionsModel::Form_Load()
{
    cboDol_Gr.items = Numbers(-180, 180);
    cboDol_Min.items = Numbers(0, 59);
    cboShyr_Min.items = Numbers(0, 59);
    cboShyr_Gr.items = Numbers(-90, 90);
    cboH_Po.items = Numbers(1, 24);

    const LocRecord& rec = host.frmMain.LocRec;
    NamedLongitude lon = LongitudeOf(rec);
    // Less than a degree west has no item of its own ("-0"): shown as the record holds it,
    // which gives the same times.
    if (lon.west && lon.deg == 0) lon = {rec.Dol_Gr, rec.Dol_Min, false, rec.H_Po};
    cboDol_Gr.select((lon.west ? -lon.deg : lon.deg) + 180);
    cboDol_Min.select(lon.min);
    cboH_Po.select(lon.zone - 1);
    cboShyr_Gr.select(rec.Shyr_Gr + 90);
    cboShyr_Min.select(rec.Shyr_Min);
    chkSummerTime.set(rec.SummerTime);

    // Without the zones' table only "вручную" is offered, and a zone the table does not hold
    // stays under its id, so that looking at the dialog never unties a place.
    cboCity.items = {QStringLiteral("вручную")};
    cityIds = {QByteArray()};
    for (const ZoneCity& c : ZoneCities()) {
        cboCity.items << c.name;
        cityIds.push_back(c.id);
    }
    if (!rec.Tz.isEmpty() && std::find(cityIds.begin(), cityIds.end(), rec.Tz) == cityIds.end()) {
        cboCity.items.insert(1, QString::fromLatin1(rec.Tz));
        cityIds.insert(cityIds.begin() + 1, rec.Tz);
    }
    // Shown without its Click: the boxes hold the record's place, moved by hand or not.
    cboCity.listIndex = int(std::find(cityIds.begin(), cityIds.end(), rec.Tz) - cityIds.begin());
    cboCity.text = cboCity.items.value(cboCity.listIndex);
    cmdApply.enabled = false;
}

void FrmOptionsModel::Untie()
{
    if (!fillingFromCity_) cboCity.select(0);
}

void FrmOptionsModel::cboCity_Click()
{
    Changed();
    const int i = cboCity.listIndex;
    if (i <= 0 || i >= int(cityIds.size())) return;
    const ZoneCity* city = FindZoneCity(ZoneCities(), cityIds[i]);
    const QTimeZone zone(cityIds[i]);
    if (!city || !zone.isValid()) return;  // a zone kept under its id: the boxes stay
    const LocRecord place = PlaceOfCity(*city, zone, QDateTime::currentDateTimeUtc());
    const NamedLongitude lon = LongitudeOf(place);
    fillingFromCity_ = true;
    cboShyr_Gr.select(place.Shyr_Gr + 90);
    cboShyr_Min.select(place.Shyr_Min);
    cboDol_Gr.select((lon.west ? -lon.deg : lon.deg) + 180);
    cboDol_Min.select(lon.min);
    cboH_Po.select(lon.zone - 1);
    chkSummerTime.set(place.SummerTime);
    fillingFromCity_ = false;
}

void FrmOptionsModel::Changed() { cmdApply.enabled = true; }

void FrmOptionsModel::cboShyr_Gr_Change(const QString& text)
{
    cboShyr_Gr.type(text);
    Changed();
}
void FrmOptionsModel::cboShyr_Min_Change(const QString& text)
{
    cboShyr_Min.type(text);
    Changed();
}
void FrmOptionsModel::cboDol_Gr_Change(const QString& text)
{
    cboDol_Gr.type(text);
    Changed();
}
void FrmOptionsModel::cboDol_Min_Change(const QString& text)
{
    cboDol_Min.type(text);
    Changed();
}
void FrmOptionsModel::cboH_Po_Change(const QString& text)
{
    cboH_Po.type(text);
    Changed();
    Untie();
}

void FrmOptionsModel::LostFocus(ComboBox& box, const TypedRule& rule)
{
    QString text = box.text;
    const int i = std::min<int>(AcceptTyped(text, rule), box.items.size() - 1);
    if (text != box.text) {
        box.text = text;
        Changed();
    }
    if (i == box.listIndex) box.text = box.items.value(i);
    else box.select(i);
}

void FrmOptionsModel::cboShyr_Gr_LostFocus() { LostFocus(cboShyr_Gr, kShyrGr); }
void FrmOptionsModel::cboShyr_Min_LostFocus() { LostFocus(cboShyr_Min, kMinutes); }
void FrmOptionsModel::cboDol_Gr_LostFocus() { LostFocus(cboDol_Gr, kDolGr); }
void FrmOptionsModel::cboDol_Min_LostFocus() { LostFocus(cboDol_Min, kMinutes); }
void FrmOptionsModel::cboH_Po_LostFocus()
{
    // A zone west of Greenwich is written as people know it, "-5" for New York: the same zone
    // counted east, 19. Left as it was, the rule would take it for the first item, "1".
    const double v = LeadingNumber(cboH_Po.text, kHPo.exponent);
    if (v < 0 && v > -kHPo.limit) {
        const double east = v + 24 < 0.5 ? 24 : v + 24;
        cboH_Po.text = QString::number(east);
        Changed();
    }
    LostFocus(cboH_Po, kHPo);
}

void FrmOptionsModel::chkSummerTime_Click()
{
    Changed();
    Untie();
}

// A text still being typed (OK or Apply pressed from the keyboard) counts as left.
void FrmOptionsModel::AcceptTypedBoxes()
{
    if (cboShyr_Gr.listIndex < 0) cboShyr_Gr_LostFocus();
    if (cboShyr_Min.listIndex < 0) cboShyr_Min_LostFocus();
    if (cboDol_Gr.listIndex < 0) cboDol_Gr_LostFocus();
    if (cboDol_Min.listIndex < 0) cboDol_Min_LostFocus();
    if (cboH_Po.listIndex < 0) cboH_Po_LostFocus();
}

void FrmOptionsModel::TakeBoxes()
{
    AcceptTypedBoxes();
    LocRecord& rec = host.frmMain.LocRec;
    const int lonDeg = cboDol_Gr.listIndex - 180;
    SetLongitude(rec, {std::abs(lonDeg), cboDol_Min.listIndex, lonDeg < 0, cboH_Po.listIndex + 1});
    rec.Shyr_Gr = int16_t(cboShyr_Gr.listIndex - 90);
    rec.Shyr_Min = uint8_t(cboShyr_Min.listIndex);
    rec.SummerTime = chkSummerTime.value;
    rec.Tz = cityIds.empty() || cboCity.listIndex < 0 ? QByteArray() : cityIds[size_t(cboCity.listIndex)];
}

void FrmOptionsModel::cmdApply_Click()
{
    TakeBoxes();
    bool busy = false;
    if (!StoreLocation(host.frmMain.LocRec, &busy)) {
        // The new place holds for this run; Apply stays on for another try.
        const QString folder = QDir::toNativeSeparators(QDir::currentPath());
        host.MsgBox(busy ? QStringLiteral("Настройки не сохранены: файл «Calendar.ini» в папке «%1» сейчас записывает "
                                          "другая программа; попробуйте ещё раз.\rНовое место действует только до "
                                          "закрытия программы.")
                               .arg(folder)
                         : QStringLiteral("Настройки не сохранены: файл «Calendar.ini» в папке «%1» не удалось "
                                          "записать.\rНовое место действует только до закрытия программы.")
                               .arg(folder),
                    caption, vbExclamation);
        return;
    }
    cmdApply.enabled = false;
}

void FrmOptionsModel::cmdOK_Click()
{
    FrmMainModel& main = host.frmMain;
    // The redraw reloads the holiday box: a text being edited goes in first. When it cannot,
    // the user has been told and the dialog stays, so that nothing typed is lost.
    if (!main.StorePendingEdit()) return;
    TakeBoxes();
    main.MonthSet();
    main.DaySet(true, false);
    host.UnloadForm(FormId::Options);
}

void FrmOptionsModel::cmdCancel_Click() { host.UnloadForm(FormId::Options); }
