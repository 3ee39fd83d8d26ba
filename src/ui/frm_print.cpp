#include "ui/frm_print.h"

#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "forms/frm_print_model.h"
#include "ui/page_painter.h"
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
        optMonth = new QRadioButton(what);
        optMonth->setObjectName("optMonth");
        optYear = new QRadioButton(what);
        optYear->setObjectName("optYear");
        lblMonth = new QLabel(what);
        lblMonth->setObjectName("lblMonth");
        lblYear = new QLabel(what);
        lblYear->setObjectName("lblYear");
        auto* grid = new QGridLayout(what);
        grid->addWidget(optMonth, 0, 0);
        grid->addWidget(lblMonth, 0, 1);
        grid->addWidget(optYear, 1, 0);
        grid->addWidget(lblYear, 1, 1);
        grid->setColumnStretch(1, 1);
        lblStyle = new QLabel(this);
        lblStyle->setObjectName("lblStyle");

        cmdPrint = new QPushButton(this);
        cmdPrint->setObjectName("cmdPrint");
        cmdPrint->setDefault(true);
        cmdPdf = new QPushButton(this);
        cmdPdf->setObjectName("cmdPdf");
        cmdCancel = new QPushButton(this);
        cmdCancel->setObjectName("cmdCancel");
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
            m->printJob = [this](const PrintJob& job) { return printer_ && PrintOn(*printer_, job); };
        }
    }

    void Mirror() override
    {
        FrmPrintModel* m = host_.frmPrint.get();
        if (!m) return;  // unloaded; the widget goes next
        setWindowTitle(m->caption);
        for (auto [w, o] : {std::pair{optMonth, &m->optMonth}, {optYear, &m->optYear}}) {
            QSignalBlocker b(w);
            w->setText(o->caption);
            w->setChecked(o->value);
            w->setEnabled(o->enabled);
        }
        lblMonth->setText(m->lblMonth.caption);
        lblYear->setText(m->lblYear.caption);
        lblStyle->setText(m->lblStyle.caption);
        for (auto [w, c] : {std::pair{cmdPrint, &m->cmdPrint}, {cmdPdf, &m->cmdPdf}, {cmdCancel, &m->cmdCancel}}) {
            w->setText(c->caption);
            w->setEnabled(c->enabled);
        }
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
        if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setPageSize(QPageSize(QPageSize::A4));
        printer_->setPageOrientation(year ? QPageLayout::Landscape : QPageLayout::Portrait);
        auto* d = new QPrintDialog(printer_.get(), this);
        d->setObjectName("dlgPrint");
        d->setAttribute(Qt::WA_DeleteOnClose);
        connect(d, &QDialog::accepted, this, [this] { Run(&FrmPrintModel::PrinterChosen); });
        d->open();
    }

    FormHost& host_;
    EventRunner run_;
    std::unique_ptr<QPrinter> printer_;
    QRadioButton *optMonth = nullptr, *optYear = nullptr;
    QLabel *lblMonth = nullptr, *lblYear = nullptr, *lblStyle = nullptr;
    QPushButton *cmdPrint = nullptr, *cmdPdf = nullptr, *cmdCancel = nullptr;
};

}  // namespace

std::unique_ptr<FormWindow> MakeFrmPrintWindow(FormHost& host, EventRunner run, QWidget* parent)
{
    return std::make_unique<FrmPrint>(host, std::move(run), parent);
}
