#include "ui/print_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QtDebug>

namespace {

QString& ChosenLibrary()
{
    static QString file;
    return file;
}

}  // namespace

QString PrintLibraryOf(const QString& programFolder)
{
    return QDir::cleanPath(programFolder + QLatin1String("/" DIRIREZUD_PRINT_LIBRARY));
}

void SetPrintLibrary(const QString& file) { ChosenLibrary() = file; }

std::unique_ptr<Printer> MakePrinter(QString* file)
{
    const QString path = ChosenLibrary().isEmpty() ? PrintLibraryOf(QCoreApplication::applicationDirPath())
                                                    : ChosenLibrary();
    if (file) *file = path;
    // Never unloaded: the printers it made and Qt's print support it brought stay in use.
    QLibrary library(path);
    if (!library.load()) {
        qWarning("%s", qPrintable(library.errorString()));
        return nullptr;
    }
    auto make = reinterpret_cast<MakePrinterFunction>(library.resolve(DIRIREZUD_PRINTER_ENTRY));
    if (!make) {
        qWarning("%s: " DIRIREZUD_PRINTER_ENTRY " is missing", qPrintable(path));
        return nullptr;
    }
    return std::unique_ptr<Printer>(make());
}
