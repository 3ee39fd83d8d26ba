#include "forms/form_host.h"

#include "forms/frm_about_model.h"
#include "forms/frm_export_model.h"
#include "forms/frm_print_model.h"
#include "forms/frm_options_model.h"
#include "holidays/holiday_records.h"

FormHost::FormHost() { frmMain.host = this; }

FormHost::~FormHost() = default;

void FormHost::Run(const std::function<void()>& handler)
{
    // One event reads each holiday file once; the next one reads what other windows stored since.
    const HolidayReading reading;
    handler();
    Settle();
}

void FormHost::Settle() { unloaded_.clear(); }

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

void FormHost::Focus(FormId form, const QString& control)
{
    Request r;
    r.kind = Request::Focus;
    r.form = form;
    r.text = control;
    Post(std::move(r));
}

void FormHost::Close()
{
    Request r;
    r.kind = Request::Close;
    Post(std::move(r));
}

template <class F> bool FormHost::WithForm(FormId form, F&& f) const
{
    auto& self = const_cast<FormHost&>(*this);
    switch (form) {
    case FormId::Options: return f(self.frmOptions);
    case FormId::About: return f(self.frmAbout);
    case FormId::Print: return f(self.frmPrint);
    case FormId::Export: return f(self.frmExport);
    case FormId::Main: break;
    }
    return false;
}

bool FormHost::AnyDialogLoaded() const { return frmOptions || frmAbout || frmPrint || frmExport; }

bool FormHost::IsLoaded(FormId form) const
{
    return form == FormId::Main || WithForm(form, [](auto& slot) { return slot != nullptr; });
}

void FormHost::ShowForm(FormId form)
{
    const bool loaded = WithForm(form, [this](auto& slot) {
        if (slot) return false;
        slot = std::make_unique<typename std::decay_t<decltype(slot)>::element_type>(*this);
        slot->Form_Load();
        return true;
    });
    if (!loaded) return;
    frmMain.enabled = false;
    Request r;
    r.kind = Request::ShowForm;
    r.form = form;
    Post(std::move(r));
}

void FormHost::UnloadForm(FormId form)
{
    const bool unloaded = WithForm(form, [this](auto& slot) {
        if (!slot) return false;
        slot->Form_Unload();
        using Model = typename std::decay_t<decltype(slot)>::element_type;
        unloaded_.push_back(std::shared_ptr<Model>(std::move(slot)));
        return true;
    });
    if (!unloaded) return;
    if (!AnyDialogLoaded()) frmMain.enabled = true;
    Request r;
    r.kind = Request::UnloadForm;
    r.form = form;
    Post(std::move(r));
}
