#pragma once
// Qt's print support (the printer and its dialog) lives in a library of its own, loaded when the
// user first asks for a printer: linked to the program, it is mapped and bound at every start
// for a dialog most starts never open.
#include <QString>
#include <functional>
#include <memory>

class QPaintDevice;
class QWidget;

// A printer, set up by Qt's print dialog; made by the print library.
class Printer {
public:
    virtual ~Printer() = default;
    // Qt's print dialog over parent, on A4 standing upright or lying; accepted runs when the user
    // chooses to print.
    virtual void Ask(QWidget* parent, bool landscape, std::function<void()> accepted) = 0;
    // One document on the printer, drawn on the whole sheet by paint; false when it could not be
    // printed.
    virtual bool Print(const QString& title, const std::function<bool(QPaintDevice&)>& paint) = 0;
};

// The print library's entry point; its name changes with the interface above, so that a library
// of another build is refused rather than called.
#define DIRIREZUD_PRINTER_ENTRY "DirirezudMakePrinter1"
using MakePrinterFunction = Printer* (*)();

// Where the program takes the print library from: a fixed place relative to the program's own
// file (the installed layout, mirrored in the build tree), never a search path.
QString PrintLibraryOf(const QString& programFolder);
// Tests, whose programs stand elsewhere, name the library's file.
void SetPrintLibrary(const QString& file);

// A printer from the print library, loaded the first time; null when the library is missing or
// unusable, with the library's file in *file.
std::unique_ptr<Printer> MakePrinter(QString* file);
