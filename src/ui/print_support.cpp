#include "ui/print_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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
    QString path = ChosenLibrary();
    if (path.isEmpty()) {
        // The kernel's word for where the program is; Qt's own answer falls back on argv[0] and
        // PATH, which whoever starts the program can point anywhere.
        const QString program = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
        if (program.isEmpty()) {
            if (file) *file = QStringLiteral(DIRIREZUD_PRINT_LIBRARY);
            qWarning("the program's own file is unknown (no /proc/self/exe)");
            return nullptr;
        }
        path = PrintLibraryOf(QFileInfo(program).path());
    }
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
