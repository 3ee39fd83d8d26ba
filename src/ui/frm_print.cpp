#include "ui/frm_print.h"

#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "forms/frm_print_model.h"
#include "ui/page_painter.h"
#include "ui/print_support.h"
#include "ui/dialog_window.h"
#include "forms/form_host.h"

namespace {

class FrmPrint : public DialogWindow {
public:
    FrmPrint(FormHost& host, EventRunner run, QWidget* parent) : DialogWindow(parent), host_(host), run_(std::move(run))
    {
        setObjectName("frmPrint");
        setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
        auto* what = new QGroupBox(QStringLiteral("Что печатать"), this);
        optMonth = Option(what, "optMonth", &FrmPrintModel::optMonth);
        optYear = Option(what, "optYear", &FrmPrintModel::optYear);
        lblMonth = Text(what, "lblMonth", &FrmPrintModel::lblMonth);
        lblYear = Text(what, "lblYear", &FrmPrintModel::lblYear);
        auto* grid = new QGridLayout(what);
        grid->addWidget(optMonth, 0, 0);
        grid->addWidget(lblMonth, 0, 1);
        grid->addWidget(optYear, 1, 0);
        grid->addWidget(lblYear, 1, 1);
        grid->setColumnStretch(1, 1);
        lblStyle = Text(this, "lblStyle", &FrmPrintModel::lblStyle);

        cmdPrint = Push("cmdPrint", &FrmPrintModel::cmdPrint);
        cmdPrint->setDefault(true);
        cmdPdf = Push("cmdPdf", &FrmPrintModel::cmdPdf);
        cmdCancel = Push("cmdCancel", &FrmPrintModel::cmdCancel);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        for (QPushButton* b : {cmdPrint, cmdPdf, cmdCancel}) buttons->addWidget(b);

        auto* all = new QVBoxLayout(this);
        all->addWidget(what);
        all->addWidget(lblStyle);
        all->addLayout(buttons);
        all->setSizeConstraint(QLayout::SetFixedSize);

        connect(optMonth, &QRadioButton::clicked, this, [this] { Run(&FrmPrintModel::optMonth_Click); });
        connect(optYear, &QRadioButton::clicked, this, [this] { Run(&FrmPrintModel::optYear_Click); });
        connect(cmdPrint, &QPushButton::clicked, this, [this] { Run(&FrmPrintModel::cmdPrint_Click); });
        connect(cmdPdf, &QPushButton::clicked, this, [this] { Run(&FrmPrintModel::cmdPdf_Click); });
        connect(cmdCancel, &QPushButton::clicked, this, [this] { Run(&FrmPrintModel::cmdCancel_Click); });

        if (FrmPrintModel* m = host_.frmPrint.get()) {
            m->renderPdf = [](const PrintJob& job) { return PdfOf(job); };
            m->printJob = [this](const PrintJob& job) {
                return printer_ &&
                       printer_->Print(TitleOf(job), [&job](QPaintDevice& printer) { return PaintSheet(printer, job); });
            };
        }
    }

    void Mirror() override
    {
        FrmPrintModel* m = host_.frmPrint.get();
        if (!m) return;  // unloaded; the widget goes next
        setWindowTitle(m->caption);
        mirrors_.Run(*m);
        if (m->askPdf.asked) {
            const FileQuestion q = m->askPdf;
            m->askPdf = {};
            AskPdf(q);
        }
        if (m->askPrinter) {
            m->askPrinter = false;
            AskPrinter(m->optYear.value);
        }
    }

protected:
    // Esc and the window's close button are "Отмена".
    void reject() override { Run(&FrmPrintModel::cmdCancel_Click); }

private:
    QRadioButton* Option(QWidget* parent, const char* name, OptionButton FrmPrintModel::*field)
    {
        auto* w = new QRadioButton(parent);
        w->setObjectName(QString::fromLatin1(name));
        mirrors_.Add([w, field](const FrmPrintModel& m) {
            const OptionButton& o = m.*field;
            QSignalBlocker b(w);
            w->setText(o.caption);
            w->setChecked(o.value);
            w->setEnabled(o.enabled);
        });
        return w;
    }
    QLabel* Text(QWidget* parent, const char* name, Label FrmPrintModel::*field)
    {
        auto* w = new QLabel(parent);
        w->setObjectName(QString::fromLatin1(name));
        mirrors_.Add([w, field](const FrmPrintModel& m) { w->setText((m.*field).caption); });
        return w;
    }
    QPushButton* Push(const char* name, Button FrmPrintModel::*field)
    {
        auto* w = new QPushButton(this);
        w->setObjectName(QString::fromLatin1(name));
        mirrors_.Add([w, field](const FrmPrintModel& m) {
            w->setText((m.*field).caption);
            w->setEnabled((m.*field).enabled);
        });
        return w;
    }

    void Run(void (FrmPrintModel::*handler)())
    {
        run_([this, handler] {
            if (FrmPrintModel* m = host_.frmPrint.get()) (m->*handler)();
        });
    }

    // Qt's own file dialog rather than the desktop's, the same on every desktop and under test.
    void AskPdf(const FileQuestion& q)
    {
        const QFileInfo proposed(q.proposed);
        auto* d = new QFileDialog(this, q.caption, proposed.absolutePath(), q.filter);
        d->setObjectName("dlgPdf");
        d->setOption(QFileDialog::DontUseNativeDialog);
        d->setAcceptMode(QFileDialog::AcceptSave);
        d->setFileMode(QFileDialog::AnyFile);
        d->setDefaultSuffix(QStringLiteral("pdf"));
        d->selectFile(proposed.fileName());
        d->setAttribute(Qt::WA_DeleteOnClose);
        connect(d, &QFileDialog::fileSelected, this, [this](const QString& path) {
            run_([this, path] {
                if (FrmPrintModel* m = host_.frmPrint.get()) m->PdfFileChosen(path);
            });
        });
        d->open();
    }

    void AskPrinter(bool year)
    {
        QString library;
        if (!printer_) printer_ = MakePrinter(&library);
        if (!printer_) {
            // Shown after this mirroring, as any message of the form's.
            QMetaObject::invokeMethod(this, [this, library] {
                run_([this, library] {
                    if (FrmPrintModel* m = host_.frmPrint.get()) m->PrinterUnavailable(library);
                });
            }, Qt::QueuedConnection);
            return;
        }
        printer_->Ask(this, year, [this] { Run(&FrmPrintModel::PrinterChosen); });
    }

    FormHost& host_;
    EventRunner run_;
    std::unique_ptr<Printer> printer_;
    QRadioButton *optMonth = nullptr, *optYear = nullptr;
    QLabel *lblMonth = nullptr, *lblYear = nullptr, *lblStyle = nullptr;
    QPushButton *cmdPrint = nullptr, *cmdPdf = nullptr, *cmdCancel = nullptr;
    MirrorList<const FrmPrintModel> mirrors_;
};

}  // namespace

std::unique_ptr<FormWindow> MakeFrmPrintWindow(FormHost& host, EventRunner run, QWidget* parent)
{
    return std::make_unique<FrmPrint>(host, std::move(run), parent);
}
