#pragma once
// The one owner of every form's model. Forms reach each other through it, and handlers post
// to it what the screen must do. Never copied: the models hold a pointer to it.
#include <memory>
#include <vector>

#include "forms/main/frm_main_model.h"
#include "forms/requests.h"

class FrmOptionsModel;
class FrmAboutModel;
class FrmPrintModel;
class FrmExportModel;

class FormHost {
public:
    FormHost();
    ~FormHost();
    FormHost(const FormHost&) = delete;
    FormHost& operator=(const FormHost&) = delete;

    FrmMainModel frmMain;
    // Loaded while shown; nullptr otherwise.
    std::unique_ptr<FrmOptionsModel> frmOptions;
    std::unique_ptr<FrmAboutModel> frmAbout;
    std::unique_ptr<FrmPrintModel> frmPrint;
    std::unique_ptr<FrmExportModel> frmExport;

    // Runs one event's handler. A form unloaded by the handler is destroyed afterwards, never
    // under its own running handler.
    void Run(const std::function<void()>& handler);

    // Requests, in the order posted; the window (or a test) takes them after each event.
    std::vector<Request> requests;
    std::vector<Request> TakeRequests();

    void MsgBox(const QString& text, const QString& caption, int style = vbOKOnly,
                std::function<void(int)> answered = {});
    void OpenAddress(const QString& address);
    void Focus(FormId form, const QString& control);
    void Close();

    // Loads a dialog form: its model is made and its Form_Load run; the main window is
    // disabled while it is loaded.
    void ShowForm(FormId form);
    // Unloads it: the main window is enabled again; the model goes once the handler is done.
    void UnloadForm(FormId form);
    bool IsLoaded(FormId form) const;

private:
    void Post(Request r);
    void Settle();
    // Calls f with the slot of the dialog form; false for the main form.
    template <class F> bool WithForm(FormId form, F&& f) const;
    bool AnyDialogLoaded() const;
    std::vector<std::shared_ptr<void>> unloaded_;  // forms unloaded during the running handler
};
