#include "ui/page_painter.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

namespace {

// The sheet is laid out in tenths of a millimetre of A4.
constexpr double kShort = 2100, kLong = 2970;

const QColor kInk(0, 0, 0);
const QColor kRed(0xC0, 0, 0);  // the red of the window's Sundays and red days
const QColor kHoliday(0x80, 0, 0);  // the holiday page's text
const QColor kRule(0x90, 0x90, 0x90);
const QColor kBlank(0xF0, 0xF0, 0xF0);

const char16_t* const kHeads[] = {u"Пн", u"Вт", u"Ср", u"Чт", u"Пт", u"Сб", u"Вс"};

// Faces that carry Cyrillic; the PDF embeds them.
QFont Face(bool serif, int size, bool bold = false, bool italic = false)
{
    QFont f;
    f.setFamilies(serif ? QStringList{QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")}
                        : QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    f.setPixelSize(size);
    f.setBold(bold);
    f.setItalic(italic);
    // Laid out at the sheet's own scale: hinting for that scale would move the words.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

void Text(QPainter& p, const QRectF& box, int flags, const QString& text, const QFont& f, const QColor& c = kInk)
{
    p.setFont(f);
    p.setPen(c);
    p.drawText(box, flags | Qt::TextSingleLine, text);
}

// The text broken into lines of at most that width, at its own line breaks and between words
// (a word longer than the width is broken where it must be).
QStringList Wrapped(const QString& text, const QFont& f, double width)
{
    QStringList lines;
    for (const QString& para : text.split(u'\n')) {
        QTextLayout layout(para, f);
        QTextOption o;
        o.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(o);
        layout.beginLayout();
        for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
            l.setLineWidth(width);
            lines << para.mid(l.textStart(), l.textLength()).trimmed();
        }
        layout.endLayout();
    }
    return lines;
}

struct Block {
    QString text;
    bool serif, italic;
    QColor color;
};

// Blocks one under the other in the box, at the largest size from `size` down to `least` at
// which all of them fit; what still does not fit at the least size ends in an ellipsis.
void Stack(QPainter& p, const QRectF& box, const std::vector<Block>& blocks, int size, int least)
{
    std::vector<Block> shown;
    for (const Block& b : blocks)
        if (!b.text.isEmpty()) shown.push_back(b);
    if (shown.empty()) return;
    int s = size;
    std::vector<QStringList> lines;
    for (;; s = std::max(least, s * 9 / 10)) {
        lines.clear();
        double h = 0;
        for (const Block& b : shown) {
            const QFont f = Face(b.serif, s, false, b.italic);
            lines.push_back(Wrapped(b.text, f, box.width()));
            h += lines.back().size() * QFontMetricsF(f).lineSpacing();
        }
        if (h <= box.height() || s == least) break;
    }
    double y = box.top();
    for (size_t i = 0; i < shown.size(); ++i) {
        const QFont f = Face(shown[i].serif, s, false, shown[i].italic);
        const QFontMetricsF fm(f);
        p.setFont(f);
        p.setPen(shown[i].color);
        const QStringList& ls = lines[i];
        for (qsizetype k = 0; k < ls.size(); ++k) {
            if (y + fm.lineSpacing() > box.bottom() + 0.5) return;
            QString line = ls[k];
            const bool lastRoom = y + 2 * fm.lineSpacing() > box.bottom() + 0.5;
            const bool more = k + 1 < ls.size() || i + 1 < shown.size();
            if (lastRoom && more) {
                const QString rest = ls.mid(k).join(u' ');
                line = fm.elidedText(rest + QStringLiteral(" …"), Qt::ElideRight, box.width());
                if (!line.endsWith(u'…')) line = fm.elidedText(line + u'…', Qt::ElideRight, box.width());
            }
            p.drawText(QPointF(box.left(), y + fm.ascent()), line);
            y += fm.lineSpacing();
        }
    }
}

void Heads(QPainter& p, const QRectF& row, const QFont& f)
{
    const double w = row.width() / 7;
    for (int c = 0; c < 7; ++c)
        Text(p, QRectF(row.left() + c * w, row.top(), w, row.height()), Qt::AlignCenter,
             QString::fromUtf16(kHeads[c]), f, c == 6 ? kRed : kInk);
}

// The sign of a fast day, also in the legend under the grid: a small filled circle.
void FastMark(QPainter& p, const QPointF& centre)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(centre, 16, 16);
    p.restore();
}

void PaintMonth(QPainter& p, const MonthPage& m)
{
    const double left = 120, right = kShort - 120, width = right - left;
    const MonthGrid& g = m.grid;
    Text(p, QRectF(left, 110, width, 150), Qt::AlignCenter, g.monthName + u' ' + QString::number(g.year),
         Face(true, 110, true));
    Text(p, QRectF(left, 265, width, 55), Qt::AlignCenter, m.style, Face(false, 38));

    Heads(p, QRectF(left, 350, width, 70), Face(false, 40, true));
    const double top = 425, bottom = 2560;
    const int weeks = g.Weeks();
    const double cw = width / 7, rh = (bottom - top) / weeks;
    for (int i = 0; i < weeks * 7; ++i) {
        const QRectF cell(left + (i % 7) * cw, top + (i / 7) * rh, cw, rh);
        const PageDay* d = i < 37 && g.cells[i].day ? &g.cells[i] : nullptr;
        p.setPen(QPen(kRule, 3));
        p.setBrush(d ? Qt::NoBrush : QBrush(kBlank));
        p.drawRect(cell);
        if (!d) continue;
        const QRectF in = cell.adjusted(18, 8, -14, -12);
        Text(p, QRectF(in.left(), in.top(), in.width(), 105), Qt::AlignLeft | Qt::AlignTop, QString::number(d->day),
             Face(true, 95, true), d->red ? kRed : kInk);
        if (d->fast) FastMark(p, QPointF(in.right() - 22, in.top() + 30));
        Stack(p, in.adjusted(0, 112, 0, 0),
              {{d->feast, true, true, d->red ? kRed : kInk}, {d->holiday, false, false, kHoliday}}, 30, 19);
    }

    const QFont f = Face(false, 40), bold = Face(false, 40, true);
    const double half = width / 2, line = 58, y = 2620;
    Text(p, QRectF(left, y, half, line), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Луна"), bold);
    Text(p, QRectF(left, y + line, half, line), Qt::AlignLeft | Qt::AlignVCenter,
         m.newMoons.isEmpty() ? QStringLiteral("Новолуния в этом месяце нет")
                              : QStringLiteral("Новолуние - ") + m.newMoons.join(QStringLiteral(", ")),
         f);
    Text(p, QRectF(left, y + 2 * line, half, line), Qt::AlignLeft | Qt::AlignVCenter,
         m.fullMoons.isEmpty() ? QStringLiteral("Полнолуния в этом месяце нет")
                               : QStringLiteral("Полнолуние - ") + m.fullMoons.join(QStringLiteral(", ")),
         f);
    Text(p, QRectF(left + half, y, half, line), Qt::AlignLeft | Qt::AlignVCenter,
         QStringLiteral("Пасха %1 года").arg(g.year), bold);
    Text(p, QRectF(left + half, y + line, half, line), Qt::AlignLeft | Qt::AlignVCenter, m.paschaOrthodox, f);
    Text(p, QRectF(left + half, y + 2 * line, half, line), Qt::AlignLeft | Qt::AlignVCenter, m.paschaCatholic, f);
    bool anyFast = false;
    for (const PageDay& d : g.cells) anyFast = anyFast || (d.day && d.fast);
    if (anyFast) {
        FastMark(p, QPointF(left + 20, y + 3.5 * line));
        Text(p, QRectF(left + 50, y + 3 * line, width - 50, line), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("— постный день (по общему уставу)"), f);
    }
}

void PaintSmallMonth(QPainter& p, const QRectF& box, const MonthGrid& g)
{
    Text(p, QRectF(box.left(), box.top(), box.width(), 62), Qt::AlignCenter, g.monthName, Face(true, 48, true));
    Heads(p, QRectF(box.left(), box.top() + 66, box.width(), 42), Face(false, 28, true));
    p.setPen(QPen(kRule, 2));
    p.drawLine(QPointF(box.left() + 10, box.top() + 110), QPointF(box.right() - 10, box.top() + 110));
    const double cw = box.width() / 7, rh = (box.height() - 116) / 6;
    const QFont f = Face(true, 38);
    for (int i = 0; i < 37; ++i) {
        const PageDay& d = g.cells[i];
        if (!d.day) continue;
        const QRectF cell(box.left() + (i % 7) * cw, box.top() + 116 + (i / 7) * rh, cw, rh);
        Text(p, cell, Qt::AlignCenter, QString::number(d.day), f, d.red ? kRed : kInk);
    }
}

void PaintYear(QPainter& p, const YearPage& y)
{
    const double left = 120, width = kLong - 240;
    Text(p, QRectF(left, 90, width, 150), Qt::AlignCenter, QString::number(y.year), Face(true, 125, true));
    Text(p, QRectF(left, 240, width, 55), Qt::AlignCenter, y.style, Face(false, 36));
    const double top = 320, cw = width / 4, rh = 490;
    for (int m = 0; m < 12; ++m)
        PaintSmallMonth(p, QRectF(left + (m % 4) * cw + 35, top + (m / 4) * rh + 10, cw - 70, rh - 30),
                        y.months[m]);

    const QFont f = Face(false, 36), bold = Face(false, 36, true);
    const double line = 56, b = 1810;
    p.setPen(QPen(kRule, 3));
    p.drawLine(QPointF(left, b - 10), QPointF(left + width, b - 10));
    Text(p, QRectF(left, b, 600, line), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Пасха"), bold);
    Text(p, QRectF(left + 320, b, width - 320, line), Qt::AlignLeft | Qt::AlignVCenter,
         y.paschaOrthodox + QStringLiteral(";   ") + y.paschaCatholic, f);
    Text(p, QRectF(left, b + line, 600, line), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Восточный год"),
         bold);
    Text(p, QRectF(left + 320, b + line, width - 320, line), Qt::AlignLeft | Qt::AlignVCenter, y.eastern + u'.', f);
    Text(p, QRectF(left + 320, b + 2 * line, width - 320, line), Qt::AlignLeft | Qt::AlignVCenter,
         y.easternLines.join(u' '), f);
}

}  // namespace

QString TitleOf(const PrintJob& job)
{
    return job.kind == PrintJob::Year
               ? QStringLiteral("Календарь на %1 год").arg(job.year.year)
               : QStringLiteral("Календарь: %1 %2").arg(job.month.grid.monthName).arg(job.month.grid.year);
}

QPageLayout PageLayoutOf(const PrintJob& job)
{
    return QPageLayout(QPageSize(QPageSize::A4),
                       job.kind == PrintJob::Year ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

void PaintPage(QPainter& p, const PrintJob& job)
{
    const bool wide = job.kind == PrintJob::Year;
    const double w = wide ? kLong : kShort, h = wide ? kShort : kLong;
    const QRect v = p.viewport();
    const double s = std::min(v.width() / w, v.height() / h);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.translate(v.left() + (v.width() - w * s) / 2, v.top() + (v.height() - h * s) / 2);
    p.scale(s, s);
    if (wide) PaintYear(p, job.year);
    else PaintMonth(p, job.month);
    p.restore();
}

QByteArray PdfOf(const PrintJob& job)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return {};
    {
        QPdfWriter w(&buffer);
        w.setPageLayout(PageLayoutOf(job));
        w.setResolution(600);
        w.setTitle(TitleOf(job));
        w.setCreator(QStringLiteral("Zerize Dirirezud"));
        QPainter p;
        if (!p.begin(&w)) return {};
        PaintPage(p, job);
        if (!p.end()) return {};
    }
    return bytes;
}

bool PaintSheet(QPaintDevice& printer, const PrintJob& job)
{
    QPainter p;
    if (!p.begin(&printer)) return false;
    PaintPage(p, job);
    return p.end();
}

QImage ImageOf(const PrintJob& job, int dpi)
{
    const QSizeF mm = PageLayoutOf(job).fullRect(QPageLayout::Millimeter).size();
    QImage img(qRound(mm.width() / 25.4 * dpi), qRound(mm.height() / 25.4 * dpi), QImage::Format_RGB32);
    img.setDotsPerMeterX(qRound(dpi / 0.0254));
    img.setDotsPerMeterY(qRound(dpi / 0.0254));
    img.fill(Qt::white);
    QPainter p(&img);
    PaintPage(p, job);
    p.end();
    return img;
}
