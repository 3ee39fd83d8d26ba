#pragma once
// The month's grid and its weekday heads painted by one widget: each cell is drawn as a framed
// label would draw it, and told to a screen reader as a label of its own.
#include <QColor>
#include <QFont>
#include <QObject>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

// What one cell shows and tells; the mirror of a label of the form.
struct CellLook {
    QString text, toolTip;
    QString name, description;  // for a screen reader; an empty name reads the text
    QRect rect;                 // in the coordinates of the grid's parent
    QColor fore, back;
    bool fill = false, frame = false, visible = true;
    bool operator==(const CellLook&) const = default;
};

// A cell as an object: named and numbered as the labels were, so that tests and a screen
// reader find each one.
class GridCell : public QObject {
    Q_OBJECT
public:
    GridCell(QObject* parent, const char* name, int index, const QFont& font, Qt::Alignment align);
    CellLook look;
    const QFont font;
    const Qt::Alignment align;
    bool pointing = false;    // the hand cursor over it
    bool keepsPlace = false;  // told to a screen reader also when it shows nothing
};

class DayGrid : public QWidget {
    Q_OBJECT
public:
    explicit DayGrid(QWidget* parent);
    GridCell* AddCell(const char* name, int index, const QFont& font, Qt::Alignment align);
    const std::vector<GridCell*>& Cells() const { return cells; }
    // Changes a cell, repainting only what changed; Place() then fits the widget to its cells.
    void Set(int cell, const CellLook& look);
    void Place();
    // The cell the keyboard is on while the grid has it (-1: none), and whether Tab reaches it.
    int FocusCell() const { return focusCell; }
    void SetFocusCell(int cell);
    // The topmost visible cell at p (the grid's coordinates), or -1.
    int CellAt(QPoint p) const;
    // A cell's rectangle in the grid's coordinates.
    QRect RectOf(int cell) const { return cells[size_t(cell)]->look.rect.translated(-pos()); }
    bool CellHasFocus(int cell) const { return cell == focusCell && hasFocus(); }
    // The cells a screen reader is told of, in order.
    QList<QObject*> SpeakingCells() const;

    // Run before a cell's tool tip or description is read: the window gives the cells their
    // words only when they are asked for, through SetWords.
    std::function<void()> wantWords;
    // A cell's tool tip and description, which change nothing drawn and tell no screen reader:
    // none has heard them yet.
    void SetWords(int cell, const QString& toolTip, const QString& description);
    // The tool tip a hover over the cell shows.
    QString ToolTipOf(int cell);
    // What a screen reader reads as the cell's description.
    QString DescriptionOf(int cell);

signals:
    // A left button released inside the cell it was pressed on; a press of any button.
    void clicked(int cell);
    void pressed(int cell, Qt::MouseButton button);

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;

private:
    void TellFocus();
    std::vector<GridCell*> cells;
    int focusCell = -1;
    int pressedCell = -1;
    bool pointing = false;
};
