#include "forms/frm_print_model.h"

#include <QDir>

#include "core/save_whole.h"
#include "forms/form_host.h"

FrmPrintModel::FrmPrintModel(FormHost& host) : host(host)
{
    optMonth.caption = QStringLiteral("&Месяц");
    optYear.caption = QStringLiteral("&Год");
    cmdPrint.caption = QStringLiteral("&Печать…");
    cmdPdf.caption = QStringLiteral("В &PDF…");
    cmdCancel.caption = QStringLiteral("Отмена");
}

void FrmPrintModel::Form_Load()
{
    year = host.frmMain.CurYear;
    month = host.frmMain.CurMonth;
    julian = !host.frmMain.GrigStyle;
    lblMonth.caption = host.frmMain.cboMonth.items.value(month - 1) + u' ' + QString::number(year);
    lblYear.caption = QString::number(year) + QStringLiteral(" год");
    lblStyle.caption = StyleOnPaper(julian ? Style::Julian : Style::Gregorian);
    optMonth.value = true;
    optYear.value = false;
}

void FrmPrintModel::optMonth_Click()
{
    optMonth.value = true;
    optYear.value = false;
}

void FrmPrintModel::optYear_Click()
{
    optYear.value = true;
    optMonth.value = false;
}

QString FrmPrintModel::ProposedFileName() const
{
    return optYear.value ? QStringLiteral("Календарь-%1.pdf").arg(year)
                         : QStringLiteral("Календарь-%1-%2.pdf").arg(year).arg(month, 2, 10, QLatin1Char('0'));
}

PrintJob FrmPrintModel::Job() const
{
    PrintJob j;
    if (optYear.value) {
        j.kind = PrintJob::Year;
        j.year = YearPageOf(host.frmMain, year);
    } else {
        j.kind = PrintJob::Month;
        j.month = MonthPageOf(host.frmMain, year, month);
    }
    return j;
}

void FrmPrintModel::cmdPrint_Click() { askPrinter = true; }

void FrmPrintModel::cmdPdf_Click()
{
    askPdf.Ask(QStringLiteral("Сохранить в PDF"), QDir::current().absoluteFilePath(ProposedFileName()),
               QStringLiteral("Документы PDF (*.pdf)"));
}

void FrmPrintModel::cmdCancel_Click() { host.UnloadForm(FormId::Print); }

void FrmPrintModel::PrinterUnavailable(const QString& library)
{
    host.MsgBox(QStringLiteral("Печать недоступна: не удалось загрузить модуль печати\r%1\r"
                               "Календарь можно сохранить в PDF.")
                    .arg(QDir::toNativeSeparators(library)),
                caption, vbExclamation);
}

void FrmPrintModel::PdfFileChosen(const QString& path)
{
    if (path.isEmpty()) return;
    if (!SaveTargetAllowed(path)) {
        host.MsgBox(NotARegularFileMessage(path), caption, vbExclamation);
        return;
    }
    const QByteArray pdf = renderPdf ? renderPdf(Job()) : QByteArray();
    if (pdf.isEmpty() || !SaveWhole(path, pdf)) {
        // The dialog stays open, so that another folder or name can be tried.
        host.MsgBox(QStringLiteral("Не удалось записать файл «%1».\rПрежний файл с этим именем, если он был, не изменён.")
                        .arg(QDir::toNativeSeparators(path)),
                    caption, vbExclamation);
        return;
    }
    host.UnloadForm(FormId::Print);
}

void FrmPrintModel::PrinterChosen()
{
    if (!printJob || !printJob(Job())) {
        host.MsgBox(QStringLiteral("Календарь не удалось напечатать."), caption, vbExclamation);
        return;
    }
    host.UnloadForm(FormId::Print);
}
