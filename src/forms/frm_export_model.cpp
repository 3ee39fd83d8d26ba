#include "forms/frm_export_model.h"

#include <QDateTime>
#include <QDir>

#include "core/save_whole.h"
#include "core/typed_number.h"
#include "forms/form_host.h"

namespace {

// A year typed into a box: read as the year box reads it, kept within 1..3000.
void AcceptYear(TextBox& box)
{
    static const TypedRule rule{3000, QStringLiteral("3000"), 0};
    const int y = std::clamp(AcceptTyped(box.text, rule), 1, 3000);
    box.text = QString::number(y);
}

}  // namespace

FrmExportModel::FrmExportModel(FormHost& host) : host(host)
{
    lblFrom.caption = QStringLiteral("С &года");
    lblTo.caption = QStringLiteral("п&о год");
    chkCaption[0] = QStringLiteral("Церковные &праздники");
    chkCaption[1] = QStringLiteral("Посты и &церковные периоды");
    chkCaption[2] = QStringLiteral("Память с&вятых");
    chkCaption[3] = QStringLiteral("&Мои праздники");
    chkCaption[4] = QStringLiteral("Новолуния и полнолуния (&луна)");
    chkCaption[5] = QStringLiteral("Постные &дни и пища");
    cmdSave.caption = QStringLiteral("&Сохранить…");
    cmdSave.isDefault = true;
    cmdCancel.caption = QStringLiteral("Отмена");
}

void FrmExportModel::Form_Load()
{
    const int y = std::clamp<int>(host.frmMain.CurYear, 1, 3000);
    txtFrom.text = txtTo.text = QString::number(y);
    julian = !host.frmMain.GrigStyle;
    lblStyle.caption = julian ? QStringLiteral("Дни в описаниях — сначала по старому стилю, затем по новому.")
                              : QStringLiteral("Дни в описаниях — сначала по новому стилю, затем по старому.");
    chkFeasts.value = chkFasts.value = chkSaints.value = chkHolidays.value = true;
    chkMoon.value = chkFasting.value = false;
}

void FrmExportModel::txtFrom_LostFocus() { AcceptYear(txtFrom); }
void FrmExportModel::txtTo_LostFocus() { AcceptYear(txtTo); }

IcsOptions FrmExportModel::Options() const
{
    IcsOptions o;
    o.from = txtFrom.text.toInt();
    o.to = txtTo.text.toInt();
    if (o.from > o.to) std::swap(o.from, o.to);
    o.style = julian ? Style::Julian : Style::Gregorian;
    o.feasts = chkFeasts.value;
    o.fasts = chkFasts.value;
    o.saints = chkSaints.value;
    o.holidays = chkHolidays.value;
    o.moon = chkMoon.value;
    o.fasting = chkFasting.value;
    o.stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    return o;
}

QString FrmExportModel::ProposedFileName() const
{
    const IcsOptions o = Options();
    return o.from == o.to ? QStringLiteral("Календарь-%1.ics").arg(o.from)
                          : QStringLiteral("Календарь-%1-%2.ics").arg(o.from).arg(o.to);
}

void FrmExportModel::cmdSave_Click()
{
    txtFrom_LostFocus();
    txtTo_LostFocus();
    const IcsOptions o = Options();
    if (!o.feasts && !o.fasts && !o.saints && !o.holidays && !o.moon && !o.fasting) {
        host.MsgBox(QStringLiteral("Отметьте, что войдёт в календарь."), caption, vbInformation);
        return;
    }
    askFile.Ask(QStringLiteral("Сохранить в iCalendar"), QDir::current().absoluteFilePath(ProposedFileName()),
                QStringLiteral("Календари iCalendar (*.ics)"));
}

void FrmExportModel::cmdCancel_Click() { host.UnloadForm(FormId::Export); }

void FrmExportModel::FileChosen(const QString& path)
{
    if (path.isEmpty()) return;
    if (!SaveTargetAllowed(path)) {
        host.MsgBox(NotARegularFileMessage(path), caption, vbExclamation);
        return;
    }
    const IcsOptions o = Options();
    const DayViewChurch church(o);
    const bool ok = SaveWholeFrom(path, [&](const ByteSink& put) { WriteIcs(o, [&](int64_t n) { return church(n); }, put); });
    if (!ok) {
        // The dialog stays open, so that another folder or name can be tried.
        host.MsgBox(QStringLiteral("Не удалось записать файл «%1».\rПрежний файл с этим именем, если он был, не изменён.")
                        .arg(QDir::toNativeSeparators(path)),
                    caption, vbExclamation);
        return;
    }
    host.UnloadForm(FormId::Export);
}
