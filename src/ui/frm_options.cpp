#include "ui/frm_options.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <map>

#include "forms/frm_options_model.h"
#include "ui/dialog_window.h"
#include "forms/form_host.h"
#include "ui/widgets.h"

namespace {

// Qt names an editable box on this desktop by the text in it, leaving the name to a label
// beside it; here one label stands before two boxes, so each box carries its own name.
class NamedBoxAccess : public QAccessibleWidget {
public:
    explicit NamedBoxAccess(QComboBox* w) : QAccessibleWidget(w, QAccessible::ComboBox) {}
    QString text(QAccessible::Text t) const override
    {
        auto* box = static_cast<QComboBox*>(widget());
        if (t == QAccessible::Name) return box->accessibleName();
        if (t == QAccessible::Value) return box->currentText();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = true;
        s.expandable = true;
        return s;
    }
};

QAccessibleInterface* NamedBoxFactory(const QString& key, QObject* o)
{
    if (key != QLatin1String("QComboBox") || !o->property("namedBox").toBool()) return nullptr;
    return new NamedBoxAccess(static_cast<QComboBox*>(o));
}

class FrmOptions : public DialogWindow {
public:
    FrmOptions(FormHost& host, EventRunner run, QWidget* parent)
        : DialogWindow(parent, "frmOptions", host.frmOptions->g), host_(host), run_(std::move(run))
    {
        const FrmOptionsModel& m = *host_.frmOptions;

        // The frames first, so that they lie behind the boxes.
        fraCoord_ = Frame(m.fraCoord, "fraCoord");
        fraMore_ = Frame(m.fraMore, "fraMore");
        for (const Label* l : {&m.lblShyr, &m.lblDol, &m.lblH_Po}) Static(*l);
        // The "o" and "'" marks are painted by the dialog (paintEvent): as widgets they would
        // be read out as controls of their own.

        cboShyr_Gr_ = Box("cboShyr_Gr", &FrmOptionsModel::cboShyr_Gr, &FrmOptionsModel::cboShyr_Gr_Change,
                          &FrmOptionsModel::cboShyr_Gr_LostFocus);
        cboShyr_Min_ = Box("cboShyr_Min", &FrmOptionsModel::cboShyr_Min, &FrmOptionsModel::cboShyr_Min_Change,
                           &FrmOptionsModel::cboShyr_Min_LostFocus);
        cboDol_Gr_ = Box("cboDol_Gr", &FrmOptionsModel::cboDol_Gr, &FrmOptionsModel::cboDol_Gr_Change,
                         &FrmOptionsModel::cboDol_Gr_LostFocus);
        cboDol_Min_ = Box("cboDol_Min", &FrmOptionsModel::cboDol_Min, &FrmOptionsModel::cboDol_Min_Change,
                          &FrmOptionsModel::cboDol_Min_LostFocus);
        cboH_Po_ = Box("cboH_Po", &FrmOptionsModel::cboH_Po, &FrmOptionsModel::cboH_Po_Change,
                       &FrmOptionsModel::cboH_Po_LostFocus);

        chkSummerTime_ = new QCheckBox(m.chkSummerTimeCaption, this);
        chkSummerTime_->setObjectName("chkSummerTime");
        connect(chkSummerTime_, &QCheckBox::toggled, this,
                [this](bool on) { Event([on](FrmOptionsModel& f) { f.chkSummerTime.set(on); }); });
        mirrors_.Add([w = chkSummerTime_](const FrmOptionsModel& f) {
            QSignalBlocker block(w);
            w->setChecked(f.chkSummerTime.value);
            w->setGeometry(Px(f.chkSummerTime.g));
        });

        // A list to pick from, not to type into: type-ahead finds a city by its first letters.
        auto* city = new QLabel(m.lblCity.caption, this);
        city->setGeometry(Px(m.lblCity.g));
        cboCity_ = new QComboBox(this);
        cboCity_->setObjectName("cboCity");
        cboCity_->setMaxVisibleItems(20);
        if (auto* v = qobject_cast<QListView*>(cboCity_->view())) v->setUniformItemSizes(true);
        cboCity_->setAccessibleDescription(m.cboCity.access.description);
        cboCity_->setToolTip(m.cboCity.toolTip);
        city->setBuddy(cboCity_);
        connect(cboCity_, &QComboBox::currentIndexChanged, this,
                [this](int i) { Event([i](FrmOptionsModel& f) { f.cboCity.select(i); }); });
        mirrors_.Add([w = cboCity_](const FrmOptionsModel& f) {
            QSignalBlocker block(w);
            if (w->count() != f.cboCity.items.size()) {
                w->clear();
                w->addItems(f.cboCity.items);
            }
            if (f.cboCity.listIndex >= 0) w->setCurrentIndex(f.cboCity.listIndex);
            w->setGeometry(Px(f.cboCity.g));
        });

        cmdOK_ = Push("cmdOK", &FrmOptionsModel::cmdOK, &FrmOptionsModel::cmdOK_Click);
        cmdCancel_ = Push("cmdCancel", &FrmOptionsModel::cmdCancel, &FrmOptionsModel::cmdCancel_Click);
        cmdApply_ = Push("cmdApply", &FrmOptionsModel::cmdApply, &FrmOptionsModel::cmdApply_Click);

        QWidget* order[] = {cboShyr_Gr_, cboShyr_Min_, cboDol_Gr_, cboDol_Min_, cboH_Po_,
                            chkSummerTime_, cboCity_, cmdOK_, cmdCancel_, cmdApply_};
        for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

        if (QScreen* s = QGuiApplication::primaryScreen())
            move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    }

    void Mirror() override
    {
        const FrmOptionsModel* f = host_.frmOptions.get();
        if (!f) return;
        setWindowTitle(f->caption);
        mirrors_.Run(*f);
    }

protected:
    // The first box has the keyboard as the dialog opens.
    QWidget* FirstFocus() override { return cboShyr_Gr_; }

    // Esc and the caption bar's close button are Отмена.
    void reject() override { Event([](FrmOptionsModel& f) { f.cmdCancel_Click(); }); }
    void closeEvent(QCloseEvent* e) override
    {
        e->ignore();
        if (host_.frmOptions) reject();
    }

    void paintEvent(QPaintEvent* e) override
    {
        DialogWindow::paintEvent(e);
        const FrmOptionsModel* f = host_.frmOptions.get();
        if (!f) return;
        QPainter p(this);
        p.setPen(palette().color(QPalette::WindowText));
        for (const Label& l : f->lblSign) p.drawText(Px(l.g), Qt::AlignLeft | Qt::AlignTop, l.caption);
    }

    bool eventFilter(QObject* obj, QEvent* e) override
    {
        // No button is the default, so Enter would press nothing: it presses the focused one,
        // as Space does.
        if (e->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(e);
            auto* b = qobject_cast<QPushButton*>(obj);
            if (b && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
                (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
                if (!k->isAutoRepeat() && b->isEnabled()) b->click();
                return true;
            }
        }
        if (e->type() == QEvent::FocusOut) {
            const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
            // The box's own list opening, or another window coming to the front, is no leaving.
            if (why != Qt::PopupFocusReason && why != Qt::ActiveWindowFocusReason) {
                const auto it = lostFocus_.find(obj);
                if (it != lostFocus_.end()) {
                    const auto handler = it->second;
                    Event([handler](FrmOptionsModel& f) { (f.*handler)(); });
                }
            }
        }
        return QDialog::eventFilter(obj, e);
    }

private:
    using Handler = void (FrmOptionsModel::*)();
    using TextHandler = void (FrmOptionsModel::*)(const QString&);

    // Every event reaches the model through the runner, and only while the form is loaded.
    void Event(std::function<void(FrmOptionsModel&)> f)
    {
        FormHost& host = host_;
        run_([&host, f] {
            if (host.frmOptions) f(*host.frmOptions);
        });
    }

    QGroupBox* Frame(const Label& l, const char* name)
    {
        auto* g = new QGroupBox(l.caption, this);
        g->setObjectName(QString::fromLatin1(name));
        g->setGeometry(Px(l.g));
        return g;
    }

    QLabel* Static(const Label& l)
    {
        auto* w = new QLabel(l.caption, this);
        w->setGeometry(Px(l.g));
        return w;
    }

    QComboBox* Box(const char* name, ComboBox FrmOptionsModel::*field, TextHandler change, Handler lost)
    {
        static const bool factory = (QAccessible::installFactory(NamedBoxFactory), true);
        (void)factory;
        auto* w = new QComboBox(this);
        w->setObjectName(QString::fromLatin1(name));
        w->setProperty("namedBox", true);
        w->setEditable(true);
        w->setInsertPolicy(QComboBox::NoInsert);
        w->setCompleter(nullptr);  // a completion would change what the user types
        w->setMaxVisibleItems(20);
        connect(w, &QComboBox::activated, this,
                [this, field](int i) { Event([field, i](FrmOptionsModel& f) { (f.*field).select(i); }); });
        connect(w->lineEdit(), &QLineEdit::textEdited, this, [this, change](const QString& t) {
            Event([change, t](FrmOptionsModel& f) { (f.*change)(t); });
        });
        w->installEventFilter(this);
        lostFocus_[w] = lost;
        mirrors_.Add([w, field](const FrmOptionsModel& f) {
            const ComboBox& b = f.*field;
            QSignalBlocker block(w);
            if (w->count() != b.items.size()) {
                w->clear();
                w->addItems(b.items);
            }
            if (b.listIndex >= 0 && w->currentIndex() != b.listIndex) w->setCurrentIndex(b.listIndex);
            if (w->currentText() != b.text) w->setEditText(b.text);
            w->setGeometry(Px(b.g));
            if (w->toolTip() != b.toolTip) w->setToolTip(b.toolTip);
            if (w->accessibleName() != b.access.name) w->setAccessibleName(b.access.name);
            if (w->accessibleDescription() != b.access.description) w->setAccessibleDescription(b.access.description);
        });
        return w;
    }

    QPushButton* Push(const char* name, Button FrmOptionsModel::*field, Handler click)
    {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);  // the dialog has no default button: Enter in a box presses nothing
        b->installEventFilter(this);
        connect(b, &QPushButton::clicked, this, [this, click] { Event([click](FrmOptionsModel& f) { (f.*click)(); }); });
        mirrors_.Add([b, field](const FrmOptionsModel& f) {
            b->setText((f.*field).caption);
            b->setGeometry(Px((f.*field).g));
            b->setEnabled((f.*field).enabled);
        });
        return b;
    }

    FormHost& host_;
    EventRunner run_;
    QGroupBox *fraCoord_ = nullptr, *fraMore_ = nullptr;
    QComboBox *cboShyr_Gr_ = nullptr, *cboShyr_Min_ = nullptr, *cboDol_Gr_ = nullptr, *cboDol_Min_ = nullptr,
              *cboH_Po_ = nullptr;
    QCheckBox* chkSummerTime_ = nullptr;
    QComboBox* cboCity_ = nullptr;
    QPushButton *cmdOK_ = nullptr, *cmdCancel_ = nullptr, *cmdApply_ = nullptr;
    std::map<QObject*, Handler> lostFocus_;
    MirrorList<const FrmOptionsModel> mirrors_;
};

}  // namespace

std::unique_ptr<FormWindow> MakeFrmOptionsWindow(FormHost& host, EventRunner run, QWidget* parent)
{
    if (!host.frmOptions) return nullptr;
    return std::make_unique<FrmOptions>(host, std::move(run), parent);
}
