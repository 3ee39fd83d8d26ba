#pragma once
// Small widgets standing in for the form's labels, shapes and pictures.
#include <QEvent>
#include <QLabel>
#include <QWidget>
#include <functional>
#include <vector>

#include "forms/controls.h"

QColor ToQColor(Rgb c, const QPalette& pal);

// A control's place in logical pixels.
inline QRect Px(const Geometry& g)
{
    return QRect(TwipsToPixels(g.left), TwipsToPixels(g.top), TwipsToPixels(g.width), TwipsToPixels(g.height));
}
// A dialog's height as designed counts its caption bar; the client area is what is laid out.
constexpr int kCaptionTwips = 360;

// Contrast ratio of two colours by their relative luminance: 1 (none) .. 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);
// The colour of text fore on the background back. The design paints most backgrounds in
// fixed light colours, so a system text colour is used only where it reads on them; black or
// white, whichever reads better, stands in for it elsewhere. Fixed text colours stay.
QColor TextColorOn(Rgb fore, const QColor& back, const QPalette& pal);
// The background back for fixed text colour fg: a system colour that does not let fg read
// (a light text colour of a dark desktop) gives way to white, or black for a light fg.
QColor BackColorFor(Rgb back, const QColor& fg, const QPalette& pal);

// A label that reports clicks (left button released inside) and presses of any button.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    // Enter and Space click it too, once it takes the keyboard (a link, a page's tab).
    bool keyClicks = false;
signals:
    void clicked();
    void pressed(Qt::MouseButton button);
protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
};

// What a screen reader is told of a widget, beyond its name and description.
// A role of its own: a label that acts as a page's tab or a link, with a press action that
// clicks it.
void SetAccessibleRole(ClickLabel* w, int role);
// Left out of the tree a screen reader walks: a shape or line that only decorates.
void SetDecoration(QWidget* w);
// The container lists its children for a screen reader without the decoration and without
// labels that show nothing (a month's missing second new moon); a day grid's cells stand in its
// place.
void ListOnlyWhatSpeaks(QWidget* container);

// The form's shapes and lines, drawn on the widget they lie on in the order they were added,
// below all its children: none of them takes events or speaks, and a widget each was a good
// part of the window's start.
class Backdrop : public QWidget {
public:
    using QWidget::QWidget;
    int AddShape();
    int AddLine();
    // Repaints only what moved, showed, hid or changed its colours.
    void Set(int piece, const Shape& s);
    void Set(int piece, const Line& l);
protected:
    void paintEvent(QPaintEvent* e) override;
private:
    struct Piece {
        bool isLine = false;
        bool shown = false;
        QRect r;
        Shape shape;
        Line line;
    };
    void Place(Piece& p, const QRect& r, bool shown, bool redraw);
    std::vector<Piece> pieces;
};

// The moon by its age in days: 1 new moon, 15 full moon, 28 the last thin crescent.
class MoonWidget : public QWidget {
public:
    using QWidget::QWidget;
    int age = 0;
protected:
    void paintEvent(QPaintEvent*) override;
};

// Calls back on an event that the application itself receives (a change of the desktop's
// palette, for one).
class ApplicationEventWatcher : public QObject {
public:
    ApplicationEventWatcher(QEvent::Type type, std::function<void()> f, QObject* parent);
protected:
    bool eventFilter(QObject* obj, QEvent* e) override;
private:
    QEvent::Type type;
    std::function<void()> f;
};
