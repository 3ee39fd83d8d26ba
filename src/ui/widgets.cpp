#include "ui/widgets.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "ui/day_grid.h"

QColor ToQColor(Rgb c, const QPalette& pal)
{
    switch (c) {
    case SystemButtonText: return pal.color(QPalette::ButtonText);
    case SystemButtonFace: return pal.color(QPalette::Button);
    case SystemHighlightText: return pal.color(QPalette::HighlightedText);
    default: return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
    }
}

namespace {

constexpr double ReadableContrast = 4.5;

bool IsSystemColor(Rgb c) { return (c & 0x80000000u) != 0; }

double Luminance(const QColor& c)
{
    auto lin = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor TextColorOn(Rgb fore, const QColor& back, const QPalette& pal)
{
    const QColor c = ToQColor(fore, pal);
    if (!IsSystemColor(fore) || ContrastRatio(c, back) >= ReadableContrast) return c;
    const QColor black(Qt::black), white(Qt::white);
    return ContrastRatio(black, back) >= ContrastRatio(white, back) ? black : white;
}

QColor BackColorFor(Rgb back, const QColor& fg, const QPalette& pal)
{
    const QColor c = ToQColor(back, pal);
    if (!IsSystemColor(back) || ContrastRatio(fg, c) >= ReadableContrast) return c;
    const QColor black(Qt::black), white(Qt::white);
    return ContrastRatio(fg, white) >= ContrastRatio(fg, black) ? white : black;
}

void ClickLabel::mousePressEvent(QMouseEvent* e)
{
    emit pressed(e->button());
    QLabel::mousePressEvent(e);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
    QLabel::mouseReleaseEvent(e);
}

void ClickLabel::keyPressEvent(QKeyEvent* e)
{
    const bool press = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space;
    if (keyClicks && press && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (!e->isAutoRepeat()) emit clicked();
        e->accept();
        return;
    }
    QLabel::keyPressEvent(e);
}

namespace {

const char* const kRoleProperty = "accessibleRole";
const char* const kDecorationProperty = "decoration";
const char* const kFilterProperty = "listsOnlyWhatSpeaks";

// A mark set on a widget, or none. Most widgets carry none, and asking for one by name would
// first walk every property their classes declare: the screen reader's factory asks of each.
QVariant Mark(const QObject* o, const char* name)
{
    for (const QByteArray& n : o->dynamicPropertyNames())
        if (n == name) return o->property(name);
    return {};
}

class RoleAccess : public QAccessibleWidget {
public:
    RoleAccess(QWidget* w, QAccessible::Role r) : QAccessibleWidget(w, r) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            if (auto* l = qobject_cast<QLabel*>(widget())) return l->text().trimmed();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& name) override
    {
        if (name == pressAction()) {
            if (auto* l = qobject_cast<ClickLabel*>(widget())) emit l->clicked();
            return;
        }
        QAccessibleWidget::doAction(name);
    }
};

bool Speaks(QWidget* w)
{
    if (w->isWindow() || Mark(w, kDecorationProperty).toBool()) return false;
    if (auto* l = qobject_cast<QLabel*>(w))
        return !l->text().trimmed().isEmpty() || !l->pixmap().isNull() || l->focusPolicy() != Qt::NoFocus;
    return true;
}

class FilteredAccess : public QAccessibleWidget {
public:
    FilteredAccess(QWidget* w, QAccessible::Role r) : QAccessibleWidget(w, r) {}
    int childCount() const override { return int(Kids().size()); }
    QAccessibleInterface* child(int i) const override
    {
        const QList<QObject*> k = Kids();
        return i >= 0 && i < k.size() ? QAccessible::queryAccessibleInterface(k[i]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* c) const override
    {
        return c ? int(Kids().indexOf(c->object())) : -1;
    }
    QAccessibleInterface* focusChild() const override
    {
        // The grid's keyboard cell, not the grid, which is no node of the tree.
        if (auto* g = qobject_cast<DayGrid*>(QApplication::focusWidget()); g && g->parentWidget() == widget())
            return g->FocusCell() >= 0 ? QAccessible::queryAccessibleInterface(g->Cells()[size_t(g->FocusCell())]) : nullptr;
        return QAccessibleWidget::focusChild();
    }

private:
    QList<QObject*> Kids() const
    {
        QList<QObject*> out;
        for (QObject* o : widget()->children()) {
            if (auto* g = qobject_cast<DayGrid*>(o)) out << g->SpeakingCells();
            else if (auto* w = qobject_cast<QWidget*>(o); w && Speaks(w)) out << w;
        }
        return out;
    }
};

QAccessibleInterface* ProgramFactory(const QString&, QObject* o)
{
    auto* w = qobject_cast<QWidget*>(o);
    if (!w) return nullptr;
    if (const QVariant r = Mark(w, kRoleProperty); r.isValid()) return new RoleAccess(w, QAccessible::Role(r.toInt()));
    if (Mark(w, kFilterProperty).toBool())
        return new FilteredAccess(w, qobject_cast<QDialog*>(w)  ? QAccessible::Dialog
                                     : qobject_cast<QFrame*>(w) ? QAccessible::Grouping
                                                                : QAccessible::Client);
    return nullptr;
}

void InstallFactory()
{
    static const bool installed = (QAccessible::installFactory(ProgramFactory), true);
    (void)installed;
}

}  // namespace

void SetAccessibleRole(ClickLabel* w, int role)
{
    InstallFactory();
    w->setProperty(kRoleProperty, role);
}

void SetDecoration(QWidget* w) { w->setProperty(kDecorationProperty, true); }

void ListOnlyWhatSpeaks(QWidget* container)
{
    InstallFactory();
    container->setProperty(kFilterProperty, true);
}

void ClickLabel::paintEvent(QPaintEvent* e)
{
    QLabel::paintEvent(e);
    if (!hasFocus()) return;
    // The keyboard's place on the grid: a dotted frame inside the cell, in its text colour.
    QPainter p(this);
    p.setPen(QPen(palette().color(foregroundRole()), 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
}

void MoonWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(0, 0, 0x80));
    const qreal d = std::min(width(), height()) - 4;
    const QRectF disk((width() - d) / 2, (height() - d) / 2, d, d);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x30, 0x30, 0x48));
    p.drawEllipse(disk);
    if (age < 1 || age > 28) return;
    // Phase angle from the new moon; the lit part is bounded by a half circle and a
    // half ellipse whose width follows the cosine of the angle.
    const double theta = (age - 1) * 2.0 * M_PI / 28.0;
    const double c = std::cos(theta);
    const bool waxing = theta < M_PI;
    const qreal cx = disk.center().x(), r = d / 2;
    QPainterPath lit;
    lit.moveTo(cx, disk.top());
    if (waxing) lit.arcTo(disk, 90, -180);
    else lit.arcTo(disk, 90, 180);
    const QRectF term(cx - r * std::abs(c), disk.top(), 2 * r * std::abs(c), d);
    const bool bulgesOut = c < 0;  // gibbous: terminator bulges towards the dark side
    const double sweep = (waxing == bulgesOut) ? -180 : 180;
    lit.arcTo(term, 270, sweep);
    lit.closeSubpath();
    p.setBrush(QColor(0xF4, 0xE8, 0x9A));
    p.drawPath(lit);
}

int Backdrop::AddShape()
{
    pieces.emplace_back();
    return int(pieces.size()) - 1;
}

int Backdrop::AddLine()
{
    pieces.emplace_back().isLine = true;
    return int(pieces.size()) - 1;
}

void Backdrop::Place(Piece& p, const QRect& r, bool shown, bool redraw)
{
    if (p.r == r && p.shown == shown && !(shown && redraw)) return;
    if (p.shown) update(p.r);
    if (shown) update(r);
    p.r = r;
    p.shown = shown;
}

void Backdrop::Set(int piece, const Shape& s)
{
    Piece& p = pieces[size_t(piece)];
    const Shape& was = p.shape;
    const bool redraw = was.fillColor != s.fillColor || was.borderColor != s.borderColor || was.filled != s.filled ||
                        was.round != s.round;
    p.shape = s;
    Place(p, Px(s.g), s.visible, redraw);
}

void Backdrop::Set(int piece, const Line& l)
{
    Piece& p = pieces[size_t(piece)];
    const bool redraw = p.line.color != l.color;
    p.line = l;
    Place(p, QRect(TwipsToPixels(l.x1), TwipsToPixels(l.y1), TwipsToPixels(l.x2 - l.x1), 1), true, redraw);
}

void Backdrop::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    for (const Piece& piece : pieces) {
        if (!piece.shown || !piece.r.intersects(e->rect())) continue;
        // Each at the pixels a widget of its own covered, clipped as that widget was.
        p.save();
        p.setClipRect(piece.r);
        p.translate(piece.r.topLeft());
        const QRect rect(QPoint(), piece.r.size());
        if (piece.isLine) {
            p.setPen(QPen(ToQColor(piece.line.color, palette()), 1));
            p.drawLine(0, 0, rect.width(), 0);
        } else {
            const Shape& shape = piece.shape;
            p.setRenderHint(QPainter::Antialiasing, shape.round);
            p.setPen(QPen(ToQColor(shape.borderColor, palette()), 1));
            p.setBrush(shape.filled ? QBrush(ToQColor(shape.fillColor, palette())) : Qt::NoBrush);
            const QRectF r = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
            if (shape.round) p.drawEllipse(r);
            else p.drawRect(r);
        }
        p.restore();
    }
}

ApplicationEventWatcher::ApplicationEventWatcher(QEvent::Type type, std::function<void()> f, QObject* parent)
    : QObject(parent), type(type), f(std::move(f))
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool ApplicationEventWatcher::eventFilter(QObject* obj, QEvent* e)
{
    if (obj == QCoreApplication::instance() && e->type() == type) f();
    return false;
}
