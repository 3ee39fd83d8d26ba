#include "ui/frm_export.h"

#include <QCheckBox>
#include <QDialog>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "forms/frm_export_model.h"
#include "ui/dialog_window.h"
#include "forms/form_host.h"

namespace {

class FrmExport : public DialogWindow {
public:
    FrmExport(FormHost& host, EventRunner run, QWidget* parent) : DialogWindow(parent), host_(host), run_(std::move(run))
    {
        setObjectName("frmExport");
        setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
        auto* years = new QHBoxLayout;
        for (auto [label, edit, name, lname, lfield, tfield] :
             {std::tuple{&lblFrom, &txtFrom, "txtFrom", "lblFrom", &FrmExportModel::lblFrom, &FrmExportModel::txtFrom},
              {&lblTo, &txtTo, "txtTo", "lblTo", &FrmExportModel::lblTo, &FrmExportModel::txtTo}}) {
            *label = new QLabel(this);
            (*label)->setObjectName(lname);
            *edit = new QLineEdit(this);
            (*edit)->setObjectName(name);
            (*edit)->setMaxLength(6);
            (*edit)->setFixedWidth(70);
            (*label)->setBuddy(*edit);
            (*edit)->installEventFilter(this);
            years->addWidget(*label);
            years->addWidget(*edit);
            mirrors_.Add([l = *label, lfield](FrmExportModel& m) { l->setText((m.*lfield).caption); });
            mirrors_.Add([w = *edit, tfield](FrmExportModel& m) {
                QSignalBlocker block(w);
                if (w->text() != (m.*tfield).text) w->setText((m.*tfield).text);
            });
        }
        years->addStretch(1);
        connect(txtFrom, &QLineEdit::textEdited, this, [this](const QString& t) { Edit(&FrmExportModel::txtFrom, t); });
        connect(txtTo, &QLineEdit::textEdited, this, [this](const QString& t) { Edit(&FrmExportModel::txtTo, t); });

        auto* kinds = new QVBoxLayout;
        const char* names[] = {"chkFeasts", "chkFasts", "chkSaints", "chkHolidays", "chkMoon", "chkFasting"};
        for (int i = 0; i < 6; ++i) {
            chk[i] = new QCheckBox(this);
            chk[i]->setObjectName(names[i]);
            kinds->addWidget(chk[i]);
            connect(chk[i], &QCheckBox::toggled, this, [this, i](bool on) {
                run_([this, i, on] {
                    if (FrmExportModel* m = host_.frmExport.get()) Box(*m, i).set(on);
                });
            });
            mirrors_.Add([w = chk[i], i](FrmExportModel& m) {
                QSignalBlocker block(w);
                w->setText(m.chkCaption[i]);
                w->setChecked(Box(m, i).value);
            });
        }
        lblStyle = new QLabel(this);
        lblStyle->setObjectName("lblStyle");
        mirrors_.Add([w = lblStyle](FrmExportModel& m) { w->setText(m.lblStyle.caption); });
        cmdSave = Push("cmdSave", &FrmExportModel::cmdSave);
        cmdCancel = Push("cmdCancel", &FrmExportModel::cmdCancel);
        connect(cmdSave, &QPushButton::clicked, this, [this] { Run(&FrmExportModel::cmdSave_Click); });
        connect(cmdCancel, &QPushButton::clicked, this, [this] { Run(&FrmExportModel::cmdCancel_Click); });
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(cmdSave);
        buttons->addWidget(cmdCancel);
        auto* all = new QVBoxLayout(this);
        all->addLayout(years);
        all->addLayout(kinds);
        all->addWidget(lblStyle);
        all->addLayout(buttons);
        all->setSizeConstraint(QLayout::SetFixedSize);
    }

    void Mirror() override
    {
        FrmExportModel* m = host_.frmExport.get();
        if (!m) return;  // unloaded; the widget goes next
        setWindowTitle(m->caption);
        mirrors_.Run(*m);
        if (m->askFile.asked) {
            const FileQuestion q = m->askFile;
            m->askFile = {};
            AskFile(q);
        }
    }

protected:
    // Esc and the window's close button are "Отмена".
    void reject() override { Run(&FrmExportModel::cmdCancel_Click); }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::FocusOut) {
            if (o == txtFrom) Run(&FrmExportModel::txtFrom_LostFocus);
            else if (o == txtTo) Run(&FrmExportModel::txtTo_LostFocus);
        }
        return QDialog::eventFilter(o, e);
    }

private:
    QPushButton* Push(const char* name, Button FrmExportModel::*field)
    {
        auto* w = new QPushButton(this);
        w->setObjectName(QString::fromLatin1(name));
        mirrors_.Add([w, field](FrmExportModel& m) {
            const Button& b = m.*field;
            w->setText(b.caption);
            w->setEnabled(b.enabled);
            w->setDefault(b.isDefault);
            w->setAutoDefault(false);
        });
        return w;
    }
    static CheckBox& Box(FrmExportModel& m, int i)
    {
        CheckBox* boxes[] = {&m.chkFeasts, &m.chkFasts, &m.chkSaints, &m.chkHolidays, &m.chkMoon, &m.chkFasting};
        return *boxes[i];
    }
    void Run(void (FrmExportModel::*handler)())
    {
        run_([this, handler] {
            if (FrmExportModel* m = host_.frmExport.get()) (m->*handler)();
        });
    }
    void Edit(TextBox FrmExportModel::*box, const QString& text)
    {
        run_([this, box, text] {
            if (FrmExportModel* m = host_.frmExport.get()) (m->*box).text = text;
        });
    }
    // Qt's own file dialog, the same on every desktop and under test.
    void AskFile(const FileQuestion& q)
    {
        const QFileInfo proposed(q.proposed);
        auto* d = new QFileDialog(this, q.caption, proposed.absolutePath(), q.filter);
        d->setObjectName("dlgIcs");
        d->setOption(QFileDialog::DontUseNativeDialog);
        d->setAcceptMode(QFileDialog::AcceptSave);
        d->setFileMode(QFileDialog::AnyFile);
        d->setDefaultSuffix(QStringLiteral("ics"));
        d->selectFile(proposed.fileName());
        d->setAttribute(Qt::WA_DeleteOnClose);
        connect(d, &QFileDialog::fileSelected, this, [this](const QString& path) {
            run_([this, path] {
                if (FrmExportModel* m = host_.frmExport.get()) m->FileChosen(path);
            });
        });
        d->open();
    }

    FormHost& host_;
    EventRunner run_;
    QLabel *lblFrom = nullptr, *lblTo = nullptr, *lblStyle = nullptr;
    QLineEdit *txtFrom = nullptr, *txtTo = nullptr;
    QCheckBox* chk[6] = {};
    QPushButton *cmdSave = nullptr, *cmdCancel = nullptr;
    MirrorList<FrmExportModel> mirrors_;
};

}  // namespace

std::unique_ptr<FormWindow> MakeFrmExportWindow(FormHost& host, EventRunner run, QWidget* parent)
{
    return std::make_unique<FrmExport>(host, std::move(run), parent);
}
