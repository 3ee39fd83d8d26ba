#pragma once
// The dialog "Печать календаря" as the procedures see it: the shown month or the displayed
// year, sent to a printer or into a PDF file.
#include <QByteArray>
#include <functional>

#include "forms/print_pages.h"
#include "forms/controls.h"

class FormHost;

struct OptionButton {
    QString caption;
    bool value = false;
    bool enabled = true;
};

class FrmPrintModel {
public:
    explicit FrmPrintModel(FormHost& host);
    void Form_Load();
    void Form_Unload() {}

    FormHost& host;

    QString caption = QStringLiteral("Печать календаря");
    OptionButton optMonth, optYear;
    Label lblMonth, lblYear, lblStyle;
    Button cmdPrint, cmdPdf, cmdCancel;

    // What was shown when the dialog opened.
    int year = 0, month = 0;
    bool julian = false;

    // Asked of the window: the file dialog of "В &PDF…", the print dialog of "&Печать…".
    FileQuestion askPdf;
    bool askPrinter = false;

    // The drawing, which needs Qt's painting and so is handed in by the window: the job as
    // PDF bytes (empty when it could not be drawn), and the job on the printer the user chose
    // in the print dialog (false when it could not be printed).
    std::function<QByteArray(const PrintJob&)> renderPdf;
    std::function<bool(const PrintJob&)> printJob;

    void optMonth_Click();
    void optYear_Click();
    void cmdPrint_Click();
    void cmdPdf_Click();
    void cmdCancel_Click();
    // The answers of the two dialogs.
    void PdfFileChosen(const QString& path);
    void PrinterChosen();
    // The print library (a file of the installation) could not be loaded.
    void PrinterUnavailable(const QString& library);

    // The page of the choice made, as the main window would show it.
    PrintJob Job() const;
    // "Календарь-2026-12.pdf" or "Календарь-2026.pdf".
    QString ProposedFileName() const;
};
