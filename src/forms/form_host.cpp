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

template <class F> bool FormHost::WithForm(const QString& name, F&& f) const
{
    auto& self = const_cast<FormHost&>(*this);
    if (name == QLatin1String("frmOptions")) return f(self.frmOptions);
    if (name == QLatin1String("frmAbout")) return f(self.frmAbout);
    if (name == QLatin1String("frmPrint")) return f(self.frmPrint);
    if (name == QLatin1String("frmExport")) return f(self.frmExport);
    return false;
}

bool FormHost::AnyDialogLoaded() const { return frmOptions || frmAbout || frmPrint || frmExport; }

bool FormHost::IsLoaded(const QString& name) const
{
    return name == QLatin1String("frmMain") || WithForm(name, [](auto& slot) { return slot != nullptr; });
}

void FormHost::ShowForm(const QString& name)
{
    const bool loaded = WithForm(name, [this](auto& slot) {
        if (slot) return false;
        slot = std::make_unique<typename std::decay_t<decltype(slot)>::element_type>(*this);
        slot->Form_Load();
        return true;
    });
    if (!loaded) return;
    frmMain.enabled = false;
    Request r;
    r.kind = Request::ShowForm;
    r.text = name;
    Post(std::move(r));
}

void FormHost::UnloadForm(const QString& name)
{
    const bool unloaded = WithForm(name, [this](auto& slot) {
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
    r.text = name;
    Post(std::move(r));
}
