#pragma once
// The dialog "Экспорт в iCalendar" as the procedures see it: which years, what goes in, and
// the file it is written to.
#include "export/ics.h"
#include "forms/controls.h"

class FormHost;

class FrmExportModel {
public:
    explicit FrmExportModel(FormHost& host);
    void Form_Load();
    void Form_Unload() {}

    FormHost& host;

    QString caption = QStringLiteral("Экспорт в iCalendar");
    TextBox txtFrom, txtTo;
    CheckBox chkFeasts, chkFasts, chkSaints, chkHolidays, chkMoon, chkFasting;
    Label lblFrom, lblTo, lblStyle;
    Button cmdSave, cmdCancel;
    QString chkCaption[6];  // the check boxes' captions, in the order above
    bool julian = false;

    FileQuestion askFile;

    void txtFrom_LostFocus();
    void txtTo_LostFocus();
    void cmdSave_Click();
    void cmdCancel_Click();
    // The answer of the file dialog; empty when it was cancelled.
    void FileChosen(const QString& path);

    IcsOptions Options() const;
    QString ProposedFileName() const;
};
