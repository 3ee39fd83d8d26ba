#pragma once
// The Qt side of a dialog form: it mirrors its model and hands the user's events to the
// runner, which calls the handler through the host, mirrors every open form and carries out
// the requests.
#include <QString>
#include <functional>

class QWidget;

using EventRunner = std::function<void(const std::function<void()>&)>;

// Implemented by the dialog widget itself: unloading the form deletes the widget.
class FormWindow {
public:
    virtual ~FormWindow() = default;
    virtual QWidget* widget() = 0;
    virtual void Mirror() = 0;
    // Gives the focus to the control of that objectName.
    virtual void FocusControl(const QString& name) = 0;
};
