#include "ui/frm_about.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "forms/frm_about_model.h"
#include "ui/app_icon.h"
#include "ui/dialog_window.h"
#include "forms/form_host.h"
#include "ui/widgets.h"

namespace {

class FrmAbout : public DialogWindow {
public:
    FrmAbout(FormHost& host, EventRunner run, QWidget* parent)
        : DialogWindow(parent, "frmAbout", host.frmAbout->g), host_(host), run_(std::move(run))
    {
        const FrmAboutModel& m = *host_.frmAbout;

        picIcon_ = new QLabel(this);
        picIcon_->setObjectName("picIcon");
        const QIcon icon = AppIcon();
        const QRect ig = Px(m.picIcon.g);
        picIcon_->setPixmap(icon.pixmap(ig.size()));
        picIcon_->setGeometry(ig);

        lblTitle_ = Text("lblTitle", &FrmAboutModel::lblTitle);
        QFont title = lblTitle_->font();
        title.setPointSizeF(title.pointSizeF() * 1.3);
        title.setBold(true);
        lblTitle_->setFont(title);
        lblVersion_ = Text("lblVersion", &FrmAboutModel::lblVersion);
        lblDescription_ = Text("lblDescription", &FrmAboutModel::lblDescription);
        lblDescription_->setWordWrap(true);
        lblWWW_ = Link("lblWWW", &FrmAboutModel::lblWWW, &FrmAboutModel::lblWWWHand, &FrmAboutModel::lblWWW_Click);
        lblEmail_ = Link("lblEmail", &FrmAboutModel::lblEmail, &FrmAboutModel::lblEmailHand, &FrmAboutModel::lblEmail_Click);

        for (int i = 0; i < 2; ++i) {
            Line1_[i] = new QWidget(this);
            Line1_[i]->setObjectName("Line1");
            Line1_[i]->setProperty("index", i);
            Line1_[i]->setAutoFillBackground(true);
            SetDecoration(Line1_[i]);
            mirrors_.Add([w = Line1_[i], i](const FrmAboutModel& f) {
                const int thickness[] = {1, 2};
                const Line& l = f.Line1[i];
                w->setGeometry(TwipsToPixels(l.x1), TwipsToPixels(l.y1), TwipsToPixels(l.x2 - l.x1), thickness[i]);
                QPalette pal = w->palette();
                pal.setColor(QPalette::Window, ToQColor(l.color, QGuiApplication::palette()));
                w->setPalette(pal);
            });
        }
        ListOnlyWhatSpeaks(this);

        cmdOK_ = new QPushButton(this);
        cmdOK_->setObjectName("cmdOK");
        cmdOK_->setDefault(true);
        connect(cmdOK_, &QPushButton::clicked, this, [this] { Event(&FrmAboutModel::cmdOK_Click); });
        mirrors_.Add([w = cmdOK_](const FrmAboutModel& f) {
            w->setText(f.cmdOK.caption);
            w->setGeometry(Px(f.cmdOK.g));
        });

        if (QScreen* s = QGuiApplication::primaryScreen())
            move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    }

    void Mirror() override
    {
        const FrmAboutModel* f = host_.frmAbout.get();
        if (!f) return;
        setWindowTitle(f->caption);
        mirrors_.Run(*f);
    }

protected:
    QWidget* FirstFocus() override { return cmdOK_; }

    // OK is the cancel button too: Esc and the caption bar's close button press it.
    void reject() override { Event(&FrmAboutModel::cmdOK_Click); }
    void closeEvent(QCloseEvent* e) override
    {
        e->ignore();
        if (host_.frmAbout) reject();
    }

private:
    void Event(void (FrmAboutModel::*handler)())
    {
        FormHost& host = host_;
        run_([&host, handler] {
            if (host.frmAbout) (*host.frmAbout.*handler)();
        });
    }

    using LabelField = Label FrmAboutModel::*;

    void AddLabelMirror(QLabel* w, LabelField field)
    {
        mirrors_.Add([w, field](const FrmAboutModel& f) {
            const Label& l = f.*field;
            w->setText(l.caption);
            w->setToolTip(l.toolTip);
            w->setGeometry(Px(l.g));
            QPalette pal = w->palette();
            pal.setColor(QPalette::WindowText, ToQColor(l.foreColor, QGuiApplication::palette()));
            w->setPalette(pal);
        });
    }

    QLabel* Text(const char* name, LabelField field)
    {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setTextFormat(Qt::PlainText);
        AddLabelMirror(l, field);
        return l;
    }

    // hand: the model shows the pointing hand over it.
    ClickLabel* Link(const char* name, LabelField field, bool FrmAboutModel::*hand, void (FrmAboutModel::*handler)())
    {
        auto* l = new ClickLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setTextFormat(Qt::PlainText);
        AddLabelMirror(l, field);
        mirrors_.Add([l, hand](const FrmAboutModel& f) { l->setCursor(f.*hand ? Qt::PointingHandCursor : Qt::ArrowCursor); });
        QFont f = l->font();
        f.setBold(true);
        f.setUnderline(true);
        l->setFont(f);
        connect(l, &ClickLabel::clicked, this, [this, handler] { Event(handler); });
        // Tab reaches the links, and Enter opens them as a click does.
        l->setFocusPolicy(Qt::TabFocus);
        l->keyClicks = true;
        SetAccessibleRole(l, QAccessible::Link);
        return l;
    }

    FormHost& host_;
    EventRunner run_;
    QLabel *picIcon_ = nullptr, *lblTitle_ = nullptr, *lblVersion_ = nullptr, *lblDescription_ = nullptr;
    ClickLabel *lblWWW_ = nullptr, *lblEmail_ = nullptr;
    std::array<QWidget*, 2> Line1_{};
    QPushButton* cmdOK_ = nullptr;
    MirrorList<const FrmAboutModel> mirrors_;
};

}  // namespace

std::unique_ptr<FormWindow> MakeFrmAboutWindow(FormHost& host, EventRunner run, QWidget* parent)
{
    if (!host.frmAbout) return nullptr;
    return std::make_unique<FrmAbout>(host, std::move(run), parent);
}
