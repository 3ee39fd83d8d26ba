#pragma once
// Small widgets standing in for the form's labels, shapes and pictures.
#include <QLabel>
#include <QWidget>

#include "window/controls.h"

QColor ToQColor(Rgb c, const QPalette& pal);

// A label that reports clicks (left button released inside) and presses of any button.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clicked();
    void pressed(Qt::MouseButton button);
protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
};

class ShapeWidget : public QWidget {
public:
    using QWidget::QWidget;
    Shape shape;
protected:
    void paintEvent(QPaintEvent*) override;
};

// The moon by its age in days: 1 new moon, 15 full moon, 28 the last thin crescent.
class MoonWidget : public QWidget {
public:
    using QWidget::QWidget;
    int age = 0;
protected:
    void paintEvent(QPaintEvent*) override;
};

class LineWidget : public QWidget {
public:
    using QWidget::QWidget;
    Line line;
protected:
    void paintEvent(QPaintEvent*) override;
};
