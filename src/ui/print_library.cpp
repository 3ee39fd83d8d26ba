// The print library: Qt's printer and print dialog, loaded by the window on the first print.
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <type_traits>

#include "ui/print_support.h"

namespace {

class QtPrinter final : public Printer {
public:
    void Ask(QWidget* parent, bool landscape, std::function<void()> accepted) override
    {
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        auto* d = new QPrintDialog(&printer, parent);
        d->setObjectName("dlgPrint");
        d->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(d, &QDialog::accepted, parent, std::move(accepted));
        d->open();
    }

    bool Print(const QString& title, const std::function<bool(QPaintDevice&)>& paint) override
    {
        printer.setFullPage(true);
        printer.setDocName(title);
        return paint(printer);
    }

private:
    QPrinter printer{QPrinter::HighResolution};
};

}  // namespace

extern "C" __attribute__((visibility("default"))) Printer* DirirezudMakePrinter1() { return new QtPrinter; }
static_assert(std::is_same_v<decltype(&DirirezudMakePrinter1), MakePrinterFunction>);
