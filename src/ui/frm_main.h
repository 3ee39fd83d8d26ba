#pragma once
// The main window: builds its widgets once, hands every user event to the model's handler,
// then mirrors the model back into the widgets. No behaviour of its own.
#include <QFont>
#include <QMainWindow>
#include <QString>
#include <array>
#include <initializer_list>
#include <deque>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "forms/form_host.h"
#include "ui/app_setup.h"
#include "ui/form_window.h"

class QKeyEvent;
class QComboBox;
class QFrame;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class ClickLabel;
class DayGrid;
class Backdrop;

class FrmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit FrmMain(QWidget* parent = nullptr);
    ~FrmMain() override;

    FormHost host;
    FrmMainModel& model;

    // Copies every field of the model that can change into its widget.
    void Mirror();
    // The one path of every user event, of this window and of the dialogs: the handler runs,
    // every open form is mirrored, then the requests are carried out.
    void Handle(const std::function<void()>& f);
    // The Qt window of a loaded dialog form, or nullptr.
    FormWindow* Form(FormId form) const;

signals:
    // Once, when the window's first picture is on the screen: work that the picture does not
    // need can wait for it.
    void firstPainted();

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    void CarryOut();
    // The keyboard: the day cells and Enter on buttons.
    void SetUpKeyboard();
    bool PageKey(const QKeyEvent* e);
    bool GridKey(int cell, const QKeyEvent* e);
    int FocusCell() const;
    void KeepGridFocus();
    void FocusGridAfterClick();
    void ShowNextBox();
    void BuildMenus();
    void BuildControls();
    // The makers of the controls of one kind: each names the widget, connects it and records
    // its mirror.
    ClickLabel* MakeLabel(QWidget* parent, const char* name, const Label& m, int index = -1, const Rgb* behind = nullptr);
    // A shape drawn on the client area, below every control.
    void MakeShape(const Shape& m);
    QPushButton* MakeButton(QWidget* parent, const char* name, const Button& m, std::function<void()> click);
    QPushButton* MakeToggle(const char* name, CheckBox FrmMainModel::*field);
    QFrame* MakeFrame(QWidget* parent, const char* name, const Frame& m);
    // Labels that only show and tell, drawn as the cells of one grid instead of a widget each
    // (each widget cost more than its drawing): named and numbered as the labels were, told to a
    // screen reader in their place. A grid lies above what was made before it, so it is made
    // where nothing earlier lies under its cells' bounds.
    struct PaintedLabel {
        const char* name;
        const Label* label;
        QFont font;
        int index = -1;
        Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    };
    using PaintedCells = std::vector<std::pair<int, const Label*>>;
    // Adds the labels to g as cells; each cell with the label it mirrors (SetPainted).
    static PaintedCells AddPainted(DayGrid* g, std::initializer_list<PaintedLabel> labels);
    static void SetPainted(DayGrid* g, const PaintedCells& cells);
    void MakeLabelGrid(const char* name, std::initializer_list<PaintedLabel> labels);

    DesignFaces faces;
    // Each control's mirror, in the order the controls were made.
    std::vector<std::function<void()>> mirrors;
    // The controls that the keyboard and the event filter reach.
    Backdrop* central = nullptr;  // the client area, which also draws the shapes
    QComboBox* cboYear = nullptr;
    QPushButton *chkPrazConst = nullptr, *chkPrazVar = nullptr;
    // The weekday heads (cells 0-6) and the 37 days (cells 7-43), painted as one.
    DayGrid* grid = nullptr;
    QFrame* fraPrav = nullptr;
    QScrollBar* Vscroll1 = nullptr;
    // The Orthodox page and the labels on it: the wheel over any of them scrolls the page.
    std::array<QWidget*, 6> pageParts{};
    QPlainTextEdit* txtPrazdnik = nullptr;

    bool mirroring = false;
    bool unloaded = false;
    bool boxOpen = false;
    bool shownOnce = false;
    bool paintedOnce = false;
    bool closeAfterBoxes = false;
    std::deque<Request> boxes;
    std::map<FormId, std::unique_ptr<FormWindow>> forms;
};
