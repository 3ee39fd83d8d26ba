#pragma once
// The Qt side of a dialog form, as the QDialog itself: it takes the keyboard as it opens and
// hands it back to its owner when it goes, as a window manager would (offscreen has none).
#include <QDialog>
#include <QHideEvent>
#include <QShowEvent>
#include <functional>
#include <vector>

#include "ui/app_setup.h"
#include "ui/form_window.h"
#include "ui/widgets.h"

class DialogWindow : public QDialog, public FormWindow {
public:
    using QDialog::QDialog;
    // A form laid out in twips as designed: fixed in size (its designed height holds the
    // caption bar), with no help button, in the program's dialog face.
    DialogWindow(QWidget* parent, const char* name, const Geometry& g)
        : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    {
        setObjectName(QString::fromLatin1(name));
        setFont(QFont(FaceOf(QStringLiteral("MS Sans Serif")), 8));
        setFixedSize(TwipsToPixels(g.width), TwipsToPixels(g.height - kCaptionTwips));
    }
    QWidget* widget() override { return this; }
    void FocusControl(const QString& name) override
    {
        if (auto* w = findChild<QWidget*>(name)) w->setFocus(Qt::OtherFocusReason);
    }

protected:
    // The control that has the keyboard when the dialog opens; nullptr leaves it to Qt.
    virtual QWidget* FirstFocus() { return nullptr; }

    void showEvent(QShowEvent* e) override
    {
        QDialog::showEvent(e);
        activateWindow();
        if (QWidget* w = FirstFocus()) w->setFocus(Qt::OtherFocusReason);
    }
    // The owner, enabled again by the unloading, takes the keyboard back.
    void hideEvent(QHideEvent* e) override
    {
        QDialog::hideEvent(e);
        if (QWidget* owner = parentWidget(); owner && owner->isEnabled()) owner->activateWindow();
    }
};

// A dialog's mirrors, each recorded where its control is made and run in that order, so that a
// control is made, connected and mirrored in one place.
template <class Model>
class MirrorList {
public:
    void Add(std::function<void(Model&)> f) { mirrors_.push_back(std::move(f)); }
    void Run(Model& m) const
    {
        for (const auto& f : mirrors_) f(m);
    }

private:
    std::vector<std::function<void(Model&)>> mirrors_;
};
