#pragma once
// The printed page, drawn with QPainter on any paint device: the printer, a PDF, an image.
// One drawing for all three, so that what a test sees in an image is what goes on paper.
#include <QByteArray>
#include <QImage>
#include <QPageLayout>

#include "forms/print_pages.h"

class QPainter;
class QPaintDevice;

// A4, portrait for a month, landscape for the year.
QPageLayout PageLayoutOf(const PrintJob& job);

// Draws the job's one sheet on the painter's whole viewport, kept in proportion and centred
// when the sheet there is not A4 (a printer set to Letter).
void PaintPage(QPainter& p, const PrintJob& job);

// The job as a one-page PDF with its fonts embedded; empty when it could not be drawn.
QByteArray PdfOf(const PrintJob& job);
// On a printer already set up (by Qt's print dialog, to its whole sheet by the print library);
// false when it could not be drawn.
bool PaintSheet(QPaintDevice& printer, const PrintJob& job);
// The document's title: "Календарь на 2026 год" or "Календарь: Декабрь 2026".
QString TitleOf(const PrintJob& job);
// The sheet as a picture, white paper, at that many dots per inch.
QImage ImageOf(const PrintJob& job, int dpi);
