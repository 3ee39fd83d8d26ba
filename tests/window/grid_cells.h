#pragma once
// The main window's day cells and weekday heads, found as their labels were: by name and number.
#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <algorithm>

#include "ui/day_grid.h"

class GridCells {
public:
    explicit GridCells(const QWidget& window) : grid(window.findChild<DayGrid*>(QStringLiteral("grdDays"))) {}
    DayGrid* const grid;

    QList<GridCell*> All(const char* name = "lblDay") const
    {
        QList<GridCell*> out;
        for (GridCell* c : grid->Cells())
            if (c->objectName() == QLatin1String(name)) out << c;
        return out;
    }
    GridCell* At(int index, const char* name = "lblDay") const
    {
        for (GridCell* c : All(name))
            if (c->property("index").toInt() == index) return c;
        return nullptr;
    }
    // The day cell that shows text, or nullptr.
    GridCell* Showing(const QString& text) const
    {
        for (GridCell* c : All())
            if (c->look.text == text) return c;
        return nullptr;
    }
    // The tool tip a hover over the cell shows.
    QString ToolTip(const GridCell* c) const
    {
        const auto& all = grid->Cells();
        return grid->ToolTipOf(int(std::find(all.begin(), all.end(), c) - all.begin()));
    }
    QPoint Centre(const GridCell* c) const { return c->look.rect.center() - grid->pos(); }
    void Click(const GridCell* c, Qt::MouseButton b = Qt::LeftButton) const
    {
        QTest::mouseClick(grid, b, {}, Centre(c));
    }
    // The cell as drawn on the screen.
    QImage Grab(const GridCell* c) const { return grid->grab(c->look.rect.translated(-grid->pos())).toImage(); }
    // The cell that has the keyboard, or nullptr.
    GridCell* Focused() const
    {
        if (QApplication::focusWidget() != grid || grid->FocusCell() < 0) return nullptr;
        return grid->Cells()[size_t(grid->FocusCell())];
    }
};

// A label of the window that a grid draws as its cell, found by its name and number, or nullptr.
inline GridCell* PaintedLabel(const QWidget& window, const char* name, int index = -1)
{
    for (DayGrid* g : window.findChildren<DayGrid*>())
        for (GridCell* c : g->Cells())
            if (c->objectName() == QLatin1String(name) && (index < 0 || c->property("index").toInt() == index)) return c;
    return nullptr;
}
// A click in the middle of such a label.
inline void ClickPainted(const GridCell* c, Qt::MouseButton b = Qt::LeftButton)
{
    auto* g = static_cast<QWidget*>(c->parent());
    QTest::mouseClick(g, b, {}, c->look.rect.center() - g->pos());
}
inline QString PaintedText(const QWidget& window, const char* name, int index = -1)
{
    const GridCell* c = PaintedLabel(window, name, index);
    return c ? c->look.text : QStringLiteral("(no such label)");
}

// The name of what has the keyboard: a grid's cell by its own name.
inline QString FocusName()
{
    QWidget* f = QApplication::focusWidget();
    if (auto* g = qobject_cast<DayGrid*>(f); g && g->FocusCell() >= 0) return g->Cells()[size_t(g->FocusCell())]->objectName();
    return f ? f->objectName() : QString();
}
