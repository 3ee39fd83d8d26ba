#include "window/form_host.h"

#include "help/frm_about_model.h"
#include "print/frm_print_model.h"
#include "settings/frm_options_model.h"

FormHost::FormHost() { frmMain.host = this; }

FormHost::~FormHost() = default;

void FormHost::Run(const std::function<void()>& handler)
{
    handler();
    Settle();
}

void FormHost::Settle()
{
    unloadedOptions_.clear();
    unloadedAbout_.clear();
    unloadedPrint_.clear();
}

std::vector<Request> FormHost::TakeRequests()
{
    std::vector<Request> r;
    r.swap(requests);
    return r;
}

void FormHost::Post(Request r) { requests.push_back(std::move(r)); }

void FormHost::MsgBox(const QString& text, const QString& caption, int style, std::function<void(int)> answered)
{
    Request r;
    r.kind = Request::MessageBox;
    r.text = text;
    r.caption = caption;
    r.style = style;
    r.answered = std::move(answered);
    Post(std::move(r));
}

void FormHost::OpenAddress(const QString& address)
{
    Request r;
    r.kind = Request::OpenAddress;
    r.text = address;
    Post(std::move(r));
}

void FormHost::Focus(const QString& form, const QString& control)
{
    Request r;
    r.kind = Request::Focus;
    r.caption = form;
    r.text = control;
    Post(std::move(r));
}

void FormHost::Close()
{
    Request r;
    r.kind = Request::Close;
    Post(std::move(r));
}

bool FormHost::IsLoaded(const QString& name) const
{
    if (name == QLatin1String("frmOptions")) return frmOptions != nullptr;
    if (name == QLatin1String("frmAbout")) return frmAbout != nullptr;
    if (name == QLatin1String("frmPrint")) return frmPrint != nullptr;
    return name == QLatin1String("frmMain");
}

void FormHost::ShowForm(const QString& name)
{
    if (IsLoaded(name)) return;
    if (name == QLatin1String("frmOptions")) {
        frmOptions = std::make_unique<FrmOptionsModel>(*this);
        frmOptions->Form_Load();
    } else if (name == QLatin1String("frmAbout")) {
        frmAbout = std::make_unique<FrmAboutModel>(*this);
        frmAbout->Form_Load();
    } else if (name == QLatin1String("frmPrint")) {
        frmPrint = std::make_unique<FrmPrintModel>(*this);
        frmPrint->Form_Load();
    } else {
        return;
    }
    frmMain.enabled = false;
    Request r;
    r.kind = Request::ShowForm;
    r.text = name;
    Post(std::move(r));
}

void FormHost::UnloadForm(const QString& name)
{
    if (name == QLatin1String("frmOptions") && frmOptions) {
        frmOptions->Form_Unload();
        unloadedOptions_.push_back(std::move(frmOptions));
    } else if (name == QLatin1String("frmAbout") && frmAbout) {
        frmAbout->Form_Unload();
        unloadedAbout_.push_back(std::move(frmAbout));
    } else if (name == QLatin1String("frmPrint") && frmPrint) {
        frmPrint->Form_Unload();
        unloadedPrint_.push_back(std::move(frmPrint));
    } else {
        return;
    }
    if (!frmOptions && !frmAbout && !frmPrint) frmMain.enabled = true;
    Request r;
    r.kind = Request::UnloadForm;
    r.text = name;
    Post(std::move(r));
}
