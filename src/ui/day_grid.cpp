#include "ui/day_grid.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QFrame>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>
#include <algorithm>

namespace {

void Tell(QObject* o, QAccessible::Event what)
{
    if (!QAccessible::isActive()) return;
    QAccessibleEvent e(o, what);
    QAccessible::updateAccessibility(&e);
}

// A cell as a label is told: a static text, named by its text unless it has a name of its own,
// focusable only while it is the grid's keyboard cell.
class CellAccess : public QAccessibleObject, public QAccessibleActionInterface {
public:
    explicit CellAccess(GridCell* c) : QAccessibleObject(c) {}
    GridCell* Cell() const { return static_cast<GridCell*>(object()); }
    DayGrid* Grid() const { return static_cast<DayGrid*>(object()->parent()); }
    int Index() const
    {
        const auto& all = Grid()->Cells();
        return int(std::find(all.begin(), all.end(), Cell()) - all.begin());
    }
    bool Focusable() const { return Grid()->focusPolicy() != Qt::NoFocus && Index() == Grid()->FocusCell(); }

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(Grid()->parentWidget()); }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QWindow* window() const override { return Grid()->window()->windowHandle(); }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QString text(QAccessible::Text t) const override
    {
        const CellLook& l = Cell()->look;
        if (t == QAccessible::Name) return l.name.isEmpty() ? l.text : l.name;
        if (t == QAccessible::Description) return Grid()->DescriptionOf(Index());
        return {};
    }
    QRect rect() const override
    {
        if (state().invisible) return {};  // as a hidden label has no place
        DayGrid* g = Grid();
        const QRect r = g->RectOf(Index());
        return QRect(g->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        DayGrid* g = Grid();
        const int i = Index();
        s.invisible = !g->testAttribute(Qt::WA_WState_Visible) || !Cell()->look.visible;
        s.focusable = Focusable();
        s.focused = g->CellHasFocus(i);
        s.disabled = !g->isEnabled();
        s.readOnly = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override
    {
        return Grid()->isEnabled() && Focusable() ? QStringList{setFocusAction()} : QStringList{};
    }
    void doAction(const QString& name) override
    {
        if (name == setFocusAction() && Focusable()) Grid()->setFocus();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// The grid itself is no node of the tree: its cells stand in its parent's list in its place.
// Its own events (the focus Qt reports for the widget, its moves) are not passed on.
class GridAccess : public QAccessibleWidget {
public:
    explicit GridAccess(QWidget* w) : QAccessibleWidget(w, QAccessible::Client) {}
    bool isValid() const override { return false; }
};

QAccessibleInterface* GridFactory(const QString&, QObject* o)
{
    if (auto* c = qobject_cast<GridCell*>(o)) return new CellAccess(c);
    if (auto* g = qobject_cast<DayGrid*>(o)) return new GridAccess(g);
    return nullptr;
}

}  // namespace

GridCell::GridCell(QObject* parent, const char* name, int index, const QFont& font, Qt::Alignment align)
    : QObject(parent), font(font), align(align)
{
    setObjectName(QString::fromLatin1(name));
    if (index >= 0) setProperty("index", index);
}

DayGrid::DayGrid(QWidget* parent) : QWidget(parent)
{
    static const bool installed = (QAccessible::installFactory(GridFactory), true);
    (void)installed;
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

GridCell* DayGrid::AddCell(const char* name, int index, const QFont& font, Qt::Alignment align)
{
    cells.push_back(new GridCell(this, name, index, font, align));
    return cells.back();
}

void DayGrid::Set(int cell, const CellLook& look)
{
    GridCell* c = cells[size_t(cell)];
    CellLook& was = c->look;
    if (was == look) return;
    const bool moved = was.rect != look.rect;
    const QString nameWas = was.name.isEmpty() ? was.text : was.name;
    const QString descriptionWas = was.description.isEmpty() ? was.toolTip : was.description;
    if (was.visible || look.visible) {
        update(was.rect.translated(-pos()));
        update(look.rect.translated(-pos()));
    }
    was = look;
    if (QAccessible::isActive()) {
        if ((look.name.isEmpty() ? look.text : look.name) != nameWas) Tell(c, QAccessible::NameChanged);
        if ((look.description.isEmpty() ? look.toolTip : look.description) != descriptionWas)
            Tell(c, QAccessible::DescriptionChanged);
        if (moved) Tell(c, QAccessible::LocationChanged);
    }
}

void DayGrid::Place()
{
    QRect all;
    for (const GridCell* c : cells)
        if (c->look.visible) all |= c->look.rect;
    if (all != geometry()) {
        setGeometry(all);
        update();
    }
}

void DayGrid::SetFocusCell(int cell)
{
    if (cell == focusCell) return;
    const int was = focusCell;
    focusCell = cell;
    if (!hasFocus()) return;
    if (was >= 0) update(RectOf(was));
    if (cell >= 0) {
        update(RectOf(cell));
        TellFocus();
    }
}

void DayGrid::TellFocus()
{
    if (focusCell >= 0) Tell(cells[size_t(focusCell)], QAccessible::Focus);
}

int DayGrid::CellAt(QPoint p) const
{
    const QPoint at = p + pos();
    for (int i = int(cells.size()) - 1; i >= 0; --i)
        if (cells[size_t(i)]->look.visible && cells[size_t(i)]->look.rect.contains(at)) return i;
    return -1;
}

void DayGrid::SetWords(int cell, const QString& toolTip, const QString& description)
{
    CellLook& l = cells[size_t(cell)]->look;
    l.toolTip = toolTip;
    l.description = description;
}

QString DayGrid::ToolTipOf(int cell)
{
    if (wantWords) wantWords();
    return cells[size_t(cell)]->look.toolTip;
}

QString DayGrid::DescriptionOf(int cell)
{
    if (wantWords) wantWords();
    const CellLook& l = cells[size_t(cell)]->look;
    return l.description.isEmpty() ? l.toolTip : l.description;
}

QList<QObject*> DayGrid::SpeakingCells() const
{
    QList<QObject*> out;
    for (GridCell* c : cells)
        if (!c->look.text.trimmed().isEmpty() || c->keepsPlace) out << c;
    return out;
}

bool DayGrid::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        auto* h = static_cast<QHelpEvent*>(e);
        const int at = CellAt(h->pos());
        const QString tip = at < 0 ? QString() : ToolTipOf(at);
        if (tip.isEmpty()) {
            e->ignore();
            return true;
        }
        QToolTip::showText(h->globalPos(), tip, this, RectOf(at));
        return true;
    }
    return QWidget::event(e);
}

// Each cell as a label draws itself: its background, its frame, its caption inside the frame,
// and the keyboard's place as a dotted frame inside the cell in its text colour.
void DayGrid::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.frameShape = QFrame::Box;
    frame.lineWidth = 1;
    frame.midLineWidth = 0;
    // Only the cells in what is repainted: a click repaints two cells far apart.
    const QRegion& dirty = e->region();
    for (size_t i = 0; i < cells.size(); ++i) {
        const GridCell* c = cells[i];
        const CellLook& l = c->look;
        const QRect r = l.rect.translated(-pos());
        if (!l.visible || !dirty.intersects(r)) continue;
        p.save();
        p.setClipRect(r, Qt::IntersectClip);
        QPalette pal = palette();
        pal.setColor(QPalette::WindowText, l.fore);
        pal.setColor(QPalette::Text, l.fore);
        pal.setColor(QPalette::Window, l.back);
        if (l.fill) p.fillRect(r, pal.brush(QPalette::Window));
        QRect text = r;
        if (l.frame) {
            frame.rect = r;
            frame.palette = pal;
            style()->drawControl(QStyle::CE_ShapedFrame, &frame, &p, this);
            text.adjust(1, 1, -1, -1);
        }
        p.setFont(c->font);
        style()->drawItemText(&p, text, int(QStyle::visualAlignment(Qt::LeftToRight, c->align)) | Qt::TextForceLeftToRight,
                              pal, isEnabled(), l.text, QPalette::WindowText);
        if (CellHasFocus(int(i))) {
            // Drawn from the cell's corner: the dots' phase follows where the painter starts.
            p.translate(r.topLeft());
            p.setPen(QPen(l.fore, 1, Qt::DotLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(QPointF(), r.size()).adjusted(1.5, 1.5, -1.5, -1.5));
        }
        p.restore();
    }
}

void DayGrid::mousePressEvent(QMouseEvent* e)
{
    pressedCell = CellAt(e->position().toPoint());
    if (pressedCell >= 0) emit pressed(pressedCell, e->button());
    QWidget::mousePressEvent(e);
}

void DayGrid::mouseReleaseEvent(QMouseEvent* e)
{
    const int cell = pressedCell;
    if (e->buttons() == Qt::NoButton) pressedCell = -1;
    if (cell >= 0 && e->button() == Qt::LeftButton && RectOf(cell).contains(e->position().toPoint())) emit clicked(cell);
    QWidget::mouseReleaseEvent(e);
}

void DayGrid::mouseMoveEvent(QMouseEvent* e)
{
    const int at = CellAt(e->position().toPoint());
    const bool hand = at >= 0 && cells[size_t(at)]->pointing;
    if (hand != pointing) {
        pointing = hand;
        if (hand) setCursor(Qt::PointingHandCursor);
        else unsetCursor();
    }
    QWidget::mouseMoveEvent(e);
}

void DayGrid::focusInEvent(QFocusEvent* e)
{
    QWidget::focusInEvent(e);
    // After Qt has told of the widget's focus, the reader hears of the cell's.
    QMetaObject::invokeMethod(this, [this] { if (hasFocus()) TellFocus(); }, Qt::QueuedConnection);
}
