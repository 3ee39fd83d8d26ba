#pragma once
// The main window: builds its widgets once, hands every user event to the model's handler,
// then mirrors the model back into the widgets. No behaviour of its own.
#include <QMainWindow>
#include <QString>
#include <array>
#include <deque>
#include <map>
#include <memory>

#include "forms/form_host.h"
#include "ui/form_window.h"

class QAction;
class QKeyEvent;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class ClickLabel;
class MoonWidget;
class ShapeWidget;
class LineWidget;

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
    ClickLabel* MakeLabel(QWidget* parent, const char* name, int index = -1);
    ShapeWidget* MakeShape(QWidget* parent, const char* name, int index = -1);

    QWidget* central = nullptr;
    QComboBox *cboYear = nullptr, *cboMonth = nullptr;
    QPushButton *cmdToday = nullptr, *cmdSearch = nullptr, *chkPrazConst = nullptr, *chkPrazVar = nullptr;
    std::array<ClickLabel*, 37> lblDay{};
    std::array<ClickLabel*, 7> Label1{};
    ShapeWidget *shaDurMonth = nullptr, *Shape1 = nullptr, *Shape3 = nullptr, *Shape4 = nullptr,
                *Shape5 = nullptr, *Shape6 = nullptr, *Shape7 = nullptr;
    std::array<ShapeWidget*, 2> Shape2{};
    std::array<ShapeWidget*, 3> shaCal{};
    LineWidget* Line1 = nullptr;
    ClickLabel *lblShowDay = nullptr, *lblShowMonth = nullptr, *lblShowWeekDay = nullptr,
               *lblShowYear = nullptr, *lblStyle = nullptr, *lblMoon = nullptr, *lblSunRise = nullptr,
               *lblSunSet = nullptr, *lblDol = nullptr, *Label3 = nullptr, *lblPrav = nullptr,
               *lblPrazDay = nullptr, *lblPravCal = nullptr, *lblPravSv = nullptr, *lblPravWeek = nullptr, *lblPravFood = nullptr, *Label2 = nullptr,
               *labelVost = nullptr, *lblPaskhaPrav = nullptr, *lblPaskhaCat = nullptr,
               *LabelMoonDay = nullptr, *LabelPascha = nullptr;
    MoonWidget* imgMoon = nullptr;  // imgMoon(0); the others are the pictures it takes
    QFrame *fraPravMain = nullptr, *fraPrav = nullptr, *fraChina = nullptr;
    QScrollBar* Vscroll1 = nullptr;
    // The Orthodox page and the labels on it: the wheel over any of them scrolls the page.
    std::array<QWidget*, 6> pageParts{};
    QPlainTextEdit* txtPrazdnik = nullptr;
    QLineEdit* txtSearch = nullptr;
    std::array<ClickLabel*, 2> lblVost{}, lblNewMoon{}, lblFullMoon{};

    QAction *menuJuly = nullptr, *menuGrig = nullptr, *menuPrav = nullptr, *menuPraz = nullptr,
            *menuVost = nullptr, *menuPrint = nullptr, *menuExit = nullptr, *MenuOption = nullptr, *menuHollday = nullptr, *menuExport = nullptr,
            *menuHelp = nullptr, *menuUpdate = nullptr, *menuAbout = nullptr;
    bool mirroring = false;
    bool unloaded = false;
    bool boxOpen = false;
    bool shownOnce = false;
    bool paintedOnce = false;
    bool closeAfterBoxes = false;
    std::deque<Request> boxes;
    std::map<FormId, std::unique_ptr<FormWindow>> forms;
};
