#include "ui/frm_main.h"

#include <QAbstractListModel>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QUrl>
#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>

#include "ui/frm_export.h"
#include "ui/frm_about.h"
#include "ui/frm_print.h"
#include "ui/app_setup.h"
#include "ui/frm_options.h"
#include "ui/widgets.h"
#include "ui/day_grid.h"

namespace {

void Name(QObject* o, const char* name, int index)
{
    o->setObjectName(QString::fromLatin1(name));
    if (index >= 0) o->setProperty("index", index);
}

QFont Font(DesignFaces& faces, const char* family, double points, bool bold = false, bool italic = false)
{
    QFont f(faces.Of(QString::fromLatin1(family)));
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// A text's colour and its background's; behind: what shows through a transparent control.
std::pair<QColor, QColor> TextAndBackground(Rgb fore, Rgb back, std::optional<Rgb> behind)
{
    const QPalette base = QGuiApplication::palette();
    const QColor bg = ToQColor(back, base);
    return {TextColorOn(fore, behind ? ToQColor(*behind, base) : bg, base), bg};
}

// Text on a background; behind: what shows through a transparent widget.
void SetColors(QWidget* w, Rgb fore, Rgb back, std::optional<Rgb> behind, bool fill)
{
    QPalette pal = w->palette();
    const auto [fg, bg] = TextAndBackground(fore, back, behind);
    pal.setColor(QPalette::WindowText, fg);
    pal.setColor(QPalette::Text, fg);
    pal.setColor(QPalette::Window, bg);
    // Even an equal palette is resolved again, for every label after every event.
    if (pal != w->palette() || pal.resolveMask() != w->palette().resolveMask()) w->setPalette(pal);
    w->setAutoFillBackground(fill);
}

// A container's own background only: its children's text roles stay the desktop's, for the
// boxes and buttons that are drawn in the desktop's colours.
void SetBackground(QWidget* w, Rgb back)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, ToQColor(back, QGuiApplication::palette()));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

// Texts of the program break lines with a lone carriage return; Qt breaks on line feeds.
QString DisplayText(const QString& caption)
{
    QString t = caption;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    return t;
}

// Set only on a change: each change is an event for a screen reader.
void MirrorAccess(QWidget* w, const Accessible& a)
{
    if (w->accessibleName() != a.name) w->setAccessibleName(a.name);
    if (w->accessibleDescription() != a.description) w->setAccessibleDescription(a.description);
}

void MirrorLabel(QLabel* w, const Label& m, std::optional<Rgb> behind = {})
{
    MirrorAccess(w, m.access);
    const QString text = DisplayText(m.caption);
    // Captions are never markup: the search marks "<" and ">" must show as they are.
    w->setTextFormat(Qt::PlainText);
    if (w->text() != text) w->setText(text);
    if (w->toolTip() != m.toolTip) w->setToolTip(m.toolTip);
    w->setGeometry(Px(m.g));
    SetColors(w, m.foreColor, m.backColor, m.transparent ? behind : std::nullopt, !m.transparent);
    // Setting the frame repaints the label, also when it stays as it was.
    const QFrame::Shape frame = m.border ? QFrame::Box : QFrame::NoFrame;
    if (w->frameShape() != frame) w->setFrameShape(frame);
    w->setVisible(m.visible);
}

// A cell of the grid as MirrorLabel sets a label.
CellLook Look(const Label& m, std::optional<Rgb> behind)
{
    CellLook l;
    l.text = DisplayText(m.caption);
    l.toolTip = m.toolTip;
    l.name = m.access.name;
    l.description = m.access.description;
    l.rect = Px(m.g);
    std::tie(l.fore, l.back) = TextAndBackground(m.foreColor, m.backColor, m.transparent ? behind : std::nullopt);
    l.fill = !m.transparent;
    l.frame = m.border;
    l.visible = m.visible;
    return l;
}

constexpr int kHeads = 7;

// A text box draws on its Base colour.
void MirrorTextColors(QPlainTextEdit* w, Rgb fore, Rgb back)
{
    const QPalette base = QGuiApplication::palette();
    const QColor fg = ToQColor(fore, base);
    const QColor bg = BackColorFor(back, fg, base);
    for (QWidget* t : {static_cast<QWidget*>(w), w->viewport()}) {
        QPalette pal = t->palette();
        pal.setColor(QPalette::Base, bg);
        pal.setColor(QPalette::Window, bg);
        pal.setColor(QPalette::Text, TextColorOn(fore, bg, base));
        t->setPalette(pal);
    }
}

// The holiday box takes in only what the model lets in: typing stops where the record is full,
// a paste is cut there.
class HolidayBox : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;
    std::function<QString(const QString& rest, const QString& inserted, bool pasted)> fit;

protected:
    QString Rest() const
    {
        const QTextCursor c = textCursor();
        return toPlainText().remove(c.selectionStart(), c.selectionEnd() - c.selectionStart());
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
        const QString t = enter ? QStringLiteral("\n") : e->text();
        const bool typed = !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c.isPrint() || c == u'\t' || c == u'\n'; });
        if (!fit || isReadOnly() || !typed || (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            QPlainTextEdit::keyPressEvent(e);
            return;
        }
        const QString ok = DisplayText(fit(Rest(), t, false));
        if (ok == t) QPlainTextEdit::keyPressEvent(e);
        else if (!ok.isEmpty()) insertPlainText(ok);
        e->accept();
    }
    void insertFromMimeData(const QMimeData* source) override
    {
        if (!fit || isReadOnly() || !source->hasText()) {
            QPlainTextEdit::insertFromMimeData(source);
            return;
        }
        const QString ok = DisplayText(fit(Rest(), source->text(), true));
        if (!ok.isEmpty()) insertPlainText(ok);
    }
    void inputMethodEvent(QInputMethodEvent* e) override
    {
        if (!fit || isReadOnly() || e->commitString().isEmpty()) {
            QPlainTextEdit::inputMethodEvent(e);
            return;
        }
        QInputMethodEvent cut(e->preeditString(), e->attributes());
        cut.setCommitString(DisplayText(fit(Rest(), e->commitString(), false)), e->replacementStart(),
                            e->replacementLength());
        QPlainTextEdit::inputMethodEvent(&cut);
    }
};

// The glyphs of the two edit buttons: a calendar leaf with a pin (a holiday kept to its date)
// and one with a curved arrow (a holiday that moves with the weekday).
QIcon HolidayGlyph(bool movable, qreal dpr)
{
    const QSize size(16, 11);
    QPixmap pm(size * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(0x40, 0x20, 0x20);
    p.setPen(QPen(ink, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 1.5, 8, 8));
    p.fillRect(QRectF(1.5, 1.5, 8, 2.5), QColor(0xC0, 0, 0));
    if (!movable) {
        p.setBrush(QColor(0xC0, 0, 0));
        p.drawEllipse(QPointF(12.5, 5.5), 2, 2);
        p.drawLine(QPointF(12.5, 7.5), QPointF(12.5, 10));
    } else {
        QPainterPath arc;
        arc.moveTo(11, 8.5);
        arc.quadTo(15.5, 8.5, 14.5, 2.5);
        p.setBrush(Qt::NoBrush);
        p.drawPath(arc);
        p.setBrush(ink);
        p.drawPolygon(QPolygonF({QPointF(12.5, 3.5), QPointF(14.5, 0.5), QPointF(16, 4)}));
    }
    p.end();
    return QIcon(pm);
}

// The year box shows the form's own list of 3000 entries: no item of its own for each, and rows
// of one height, so that its list opens without laying out every row.
class EntriesModel : public QAbstractListModel {
public:
    EntriesModel(const ComboBox& box, QObject* parent) : QAbstractListModel(parent), box(box) {}
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows; }
    QVariant data(const QModelIndex& i, int role) const override
    {
        if (!i.isValid() || i.row() >= rows || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
        return box.item(i.row());
    }
    // After a procedure filled the list anew.
    void Refill()
    {
        beginResetModel();
        rows = box.count();
        endResetModel();
    }

private:
    const ComboBox& box;
    int rows = 0;
};

void MirrorButton(QPushButton* w, const Button& m)
{
    MirrorAccess(w, m.access);
    if (w->text() != m.caption) w->setText(m.caption);
    if (w->toolTip() != m.toolTip) w->setToolTip(m.toolTip);
    w->setGeometry(Px(m.g));
    w->setEnabled(m.enabled);
    w->setVisible(m.visible);
    w->setDefault(m.isDefault);
}

}  // namespace

FrmMain::FrmMain(QWidget* parent) : QMainWindow(parent), model(host.frmMain)
{
    setObjectName("frmMain");
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    BuildMenus();
    BuildControls();
    SetUpKeyboard();
    // What start-up asks of the screen waits until the window is there (showEvent).
    host.Run([this] { model.Form_Load(); });
    Mirror();
    KeepGridFocus();
    // Centred on the screen at start.
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        adjustSize();
        const QRect a = s->availableGeometry();
        move(a.center() - QPoint(width() / 2, height() / 2));
    }
}

FrmMain::~FrmMain()
{
    if (!unloaded) model.Form_Unload();
}

void FrmMain::Handle(const std::function<void()>& f)
{
    if (mirroring) return;
    host.Run(f);
    Mirror();
    for (auto& [name, w] : forms) w->Mirror();
    KeepGridFocus();
    CarryOut();
}

FormWindow* FrmMain::Form(FormId form) const
{
    const auto it = forms.find(form);
    return it == forms.end() ? nullptr : it->second.get();
}

void FrmMain::CarryOut()
{
    const EventRunner run = [this](const std::function<void()>& f) { Handle(f); };
    for (Request& r : host.TakeRequests()) {
        switch (r.kind) {
        case Request::MessageBox:
            boxes.push_back(std::move(r));
            break;
        case Request::OpenAddress: {
            const QUrl url = r.text.contains(u':') && !QDir::isAbsolutePath(r.text)
                                 ? QUrl(r.text)
                                 : QUrl::fromLocalFile(r.text);
            if (!QDesktopServices::openUrl(url)) {
                const QString address = r.text;
                Handle([this, address] {
                    host.MsgBox(QStringLiteral("Не удалось открыть адрес:\r%1").arg(address), model.caption,
                                vbExclamation);
                });
            }
            break;
        }
        case Request::ShowForm: {
            std::unique_ptr<FormWindow> w;
            switch (r.form) {
            case FormId::Options: w = MakeFrmOptionsWindow(host, run, this); break;
            case FormId::About: w = MakeFrmAboutWindow(host, run, this); break;
            case FormId::Print: w = MakeFrmPrintWindow(host, run, this); break;
            case FormId::Export: w = MakeFrmExportWindow(host, run, this); break;
            case FormId::Main: break;
            }
            if (!w) break;
            FormWindow* shown = w.get();
            forms[r.form] = std::move(w);
            shown->Mirror();
            if (auto* d = qobject_cast<QDialog*>(shown->widget())) d->open();
            else shown->widget()->show();
            break;
        }
        case Request::UnloadForm: {
            const auto it = forms.find(r.form);
            if (it == forms.end()) break;
            QWidget* w = it->second->widget();
            w->hide();
            w->deleteLater();  // the widget may be inside its own event
            it->second.release();
            forms.erase(it);
            break;
        }
        case Request::Focus:
            if (r.form == FormId::Main) {
                if (auto* w = findChild<QWidget*>(r.text)) w->setFocus();
            } else if (FormWindow* f = Form(r.form)) {
                f->FocusControl(r.text);
            }
            break;
        case Request::Close:
            close();
            break;
        }
    }
    ShowNextBox();
}

void FrmMain::ShowNextBox()
{
    if (boxOpen || boxes.empty()) return;
    Request r = std::move(boxes.front());
    boxes.pop_front();
    const int icon = r.style & 0x70;
    const QMessageBox::Icon qicon = icon == vbCritical      ? QMessageBox::Critical
                                    : icon == vbQuestion    ? QMessageBox::Question
                                    : icon == vbExclamation ? QMessageBox::Warning
                                    : icon == vbInformation ? QMessageBox::Information
                                                            : QMessageBox::NoIcon;
    const int buttons = r.style & 0x0F;
    QMessageBox::StandardButtons qbuttons = buttons == vbOKCancel ? QMessageBox::Ok | QMessageBox::Cancel
                                            : buttons == vbYesNo  ? QMessageBox::Yes | QMessageBox::No
                                                                  : QMessageBox::StandardButtons(QMessageBox::Ok);
    QWidget* parent = this;
    for (auto& [name, w] : forms)
        if (w->widget()->isVisible()) parent = w->widget();
    auto* box = new QMessageBox(qicon, r.caption, DisplayText(r.text), qbuttons, parent);
    box->setObjectName("MsgBox");
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    boxOpen = true;
    auto answered = r.answered;
    connect(box, &QMessageBox::finished, this, [this, box, answered](int) {
        const QAbstractButton* b = box->clickedButton();
        const QMessageBox::StandardButton sb = b ? box->standardButton(const_cast<QAbstractButton*>(b)) : QMessageBox::NoButton;
        const int answer = sb == QMessageBox::Cancel ? vbCancel
                           : sb == QMessageBox::Yes  ? vbYes
                           : sb == QMessageBox::No   ? vbNo
                                                     : vbOK;
        boxOpen = false;
        if (answered) Handle([answered, answer] { answered(answer); });
        else ShowNextBox();
        if (closeAfterBoxes && !boxOpen) QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    });
    box->open();
}

void FrmMain::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    if (!shownOnce) {
        shownOnce = true;
        QMetaObject::invokeMethod(this, [this] { CarryOut(); }, Qt::QueuedConnection);
    }
}

void FrmMain::closeEvent(QCloseEvent* e)
{
    if (!unloaded) {
        bool leave = true;
        Handle([&] { leave = model.Form_QueryUnload(); });
        if (!leave) {
            e->ignore();
            return;
        }
        unloaded = true;
        Handle([this] { model.Form_Unload(); });
    }
    // A message of the closing (a holiday that could not be stored) is read before the window goes.
    if (boxOpen) {
        closeAfterBoxes = true;
        e->ignore();
        return;
    }
    e->accept();
}

bool FrmMain::eventFilter(QObject* obj, QEvent* e)
{
    if (obj == central && e->type() == QEvent::Paint && !paintedOnce) {
        paintedOnce = true;
        // Queued: it runs after this picture has been flushed to the screen.
        QMetaObject::invokeMethod(this, &FrmMain::firstPainted, Qt::QueuedConnection);
    }
    if (obj == cboYear && e->type() == QEvent::FocusOut) Handle([this] { model.cboYear_LostFocus(); });
    if (std::find(pageParts.begin(), pageParts.end(), obj) != pageParts.end()) {
        if (e->type() == QEvent::Wheel) {
            if (Vscroll1->isVisible()) QApplication::sendEvent(Vscroll1, e);
            return true;
        }
        if (obj == fraPrav && e->type() == QEvent::KeyPress && PageKey(static_cast<QKeyEvent*>(e))) return true;
        if (obj == fraPrav && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut))
            fraPrav->setFrameShape(e->type() == QEvent::FocusIn ? QFrame::Box : QFrame::NoFrame);
    }
    if (e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (obj == grid) return grid->FocusCell() >= kHeads && GridKey(grid->FocusCell() - kHeads, k);
        // Enter presses the focused button as Space does, as in a dialog.
        auto* b = qobject_cast<QPushButton*>(obj);
        if (b && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
            (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            if (!k->isAutoRepeat()) b->click();
            return true;
        }
    }
    return QMainWindow::eventFilter(obj, e);
}

void FrmMain::SetUpKeyboard()
{
    // Not the keyboard, but set up once as well: when the desktop's colours change, the
    // system colours of the controls resolve anew.
    new ApplicationEventWatcher(QEvent::ApplicationPaletteChange, [this] {
        if (!mirroring) Mirror();
    }, this);
    grid->installEventFilter(this);
    for (QPushButton* b : findChildren<QPushButton*>()) b->installEventFilter(this);
    // The edit buttons are reached by Tab (a click still leaves the keyboard in the text), and
    // Tab leaves the holiday text instead of typing into it.
    chkPrazConst->setFocusPolicy(Qt::TabFocus);
    chkPrazVar->setFocusPolicy(Qt::TabFocus);
    txtPrazdnik->setTabChangesFocus(true);
}

// The cell the keyboard reaches the grid at: the selected day, else day 1.
int FrmMain::FocusCell() const { return model.SelCell != 37 ? model.SelCell : model.CellOfDay(1); }

bool FrmMain::GridKey(int cell, const QKeyEvent* e)
{
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    std::function<void()> move;
    if (mods == Qt::NoModifier) {
        switch (e->key()) {
        // Rows are weekdays and columns weeks.
        case Qt::Key_Up: move = [this] { model.MoveSelectedDay(-1); }; break;
        case Qt::Key_Down: move = [this] { model.MoveSelectedDay(1); }; break;
        case Qt::Key_Left: move = [this] { model.MoveSelectedDay(-7); }; break;
        case Qt::Key_Right: move = [this] { model.MoveSelectedDay(7); }; break;
        case Qt::Key_PageUp: move = [this] { model.MoveSelectedMonth(-1); }; break;
        case Qt::Key_PageDown: move = [this] { model.MoveSelectedMonth(1); }; break;
        case Qt::Key_Home: move = [this] { model.cmdToday_Click(); }; break;
        // In the fixed-holiday mode, as the right button does: marks or unmarks a red day.
        case Qt::Key_Space:
        case Qt::Key_Menu:
            if (model.chkPrazConst.value) move = [this, cell] { model.lblDay_MouseDown(cell, 2); };
            break;
        default: break;
        }
    } else if (mods == Qt::ControlModifier) {
        if (e->key() == Qt::Key_PageUp) move = [this] { model.MoveSelectedMonth(-12); };
        if (e->key() == Qt::Key_PageDown) move = [this] { model.MoveSelectedMonth(12); };
    }
    if (!move) return false;
    Handle(move);
    return true;
}

// Up and Down scroll the Orthodox page by a line, PageUp and PageDown by what it shows less a
// line, Home and End to either end.
bool FrmMain::PageKey(const QKeyEvent* e)
{
    if ((e->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    const ScrollBar& bar = model.Vscroll1;
    const int page = std::max(1, model.fraPrav.g.height / model.churchLineTwips - 1);
    int to = bar.value;
    switch (e->key()) {
    case Qt::Key_Up: to -= 1; break;
    case Qt::Key_Down: to += 1; break;
    case Qt::Key_PageUp: to -= page; break;
    case Qt::Key_PageDown: to += page; break;
    case Qt::Key_Home: to = bar.min; break;
    case Qt::Key_End: to = bar.max; break;
    default: return false;
    }
    if (!bar.visible) return true;
    to = std::clamp(to, bar.min, bar.max);
    if (to != bar.value) Handle([this, to] { model.Vscroll1_Change(to); });
    return true;
}

// After a click on a day the keyboard is on the grid, unless the holiday text being edited
// asked for it.
void FrmMain::FocusGridAfterClick()
{
    const int at = FocusCell();
    if (at < 0 || (QApplication::focusWidget() == txtPrazdnik && !txtPrazdnik->isReadOnly())) return;
    grid->setFocus(Qt::MouseFocusReason);
}

void FrmMain::KeepGridFocus()
{
    const int at = FocusCell();
    // One cell at a time in the tab chain. A press on a cell takes no focus, so that a year
    // still being typed is accepted by the click itself, not by the year box losing the focus
    // first.
    const Qt::FocusPolicy p = at >= 0 ? Qt::TabFocus : Qt::NoFocus;
    if (grid->focusPolicy() != p) grid->setFocusPolicy(p);
    grid->SetFocusCell(at >= 0 ? kHeads + at : -1);
}

void FrmMain::BuildMenus()
{
    auto add = [this](QMenu* menu, const MenuEntry& m, const char* name, auto handler) {
        QAction* a = menu->addAction(m.caption);
        a->setObjectName(QString::fromLatin1(name));
        // Written in the portable form, which is read without asking for the names in Russian.
        if (!m.shortcut.isEmpty()) a->setShortcut(QKeySequence(m.shortcut, QKeySequence::PortableText));
        a->setCheckable(true);
        FrmMainModel* f = &model;
        connect(a, &QAction::triggered, this, [this, f, handler] { Handle([f, handler] { (f->*handler)(); }); });
        mirrors.push_back([a, &m] {
            QSignalBlocker b(a);
            if (a->isCheckable()) a->setChecked(m.checked);
            a->setEnabled(m.enabled);
        });
        return a;
    };
    QMenu* cal = menuBar()->addMenu(model.menuCal.caption);
    cal->setObjectName("menuCal");
    add(cal, model.menuJuly, "menuJuly", &FrmMainModel::menuJuly_Click);
    add(cal, model.menuGrig, "menuGrig", &FrmMainModel::menuGrig_Click);
    cal->addSeparator();
    // Only the entries that carry a check mark show one.
    std::vector<QAction*> plain;
    plain.push_back(add(cal, model.menuPrav, "menuPrav", &FrmMainModel::menuPrav_Click));
    plain.push_back(add(cal, model.menuPraz, "menuPraz", &FrmMainModel::menuPraz_Click));
    cal->addSeparator();
    add(cal, model.menuVost, "menuVost", &FrmMainModel::menuVost_Click);
    cal->addSeparator();
    plain.push_back(add(cal, model.menuPrint, "menuPrint", &FrmMainModel::menuPrint_Click));
    cal->addSeparator();
    plain.push_back(add(cal, model.menuExit, "menuExit", &FrmMainModel::menuExit_Click));
    QMenu* tool = menuBar()->addMenu(model.menuTool.caption);
    tool->setObjectName("menuTool");
    plain.push_back(add(tool, model.MenuOption, "MenuOption", &FrmMainModel::MenuOption_Click));
    tool->addSeparator();
    plain.push_back(add(tool, model.menuHollday, "menuHollday", &FrmMainModel::menuHollday_Click));
    tool->addSeparator();
    plain.push_back(add(tool, model.menuExport, "menuExport", &FrmMainModel::menuExport_Click));
    QMenu* help = menuBar()->addMenu(model.menuSpravka.caption);
    help->setObjectName("menuSpravka");
    plain.push_back(add(help, model.menuHelp, "menuHelp", &FrmMainModel::menuHelp_Click));
    help->addSeparator();
    plain.push_back(add(help, model.menuUpdate, "menuUpdate", &FrmMainModel::menuUpdate_Click));
    help->addSeparator();
    plain.push_back(add(help, model.menuAbout, "menuAbout", &FrmMainModel::menuAbout_Click));
    for (QAction* a : plain) a->setCheckable(false);
}

ClickLabel* FrmMain::MakeLabel(QWidget* parent, const char* name, const Label& m, int index, const Rgb* behind)
{
    auto* l = new ClickLabel(parent);
    Name(l, name, index);
    // A framed caption starts at its frame; the captions carry their own leading blank.
    l->setIndent(0);
    l->setFont(Font(faces, "Arial", 8.25));
    mirrors.push_back([l, &m, behind] { MirrorLabel(l, m, behind ? std::optional<Rgb>(*behind) : std::nullopt); });
    return l;
}

void FrmMain::MakeShape(const Shape& m)
{
    mirrors.push_back([b = central, at = central->AddShape(), &m] { b->Set(at, m); });
}

QPushButton* FrmMain::MakeButton(QWidget* parent, const char* name, const Button& m, std::function<void()> click)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFont(Font(faces, "Arial", 8.25));
    connect(b, &QPushButton::clicked, this, [this, click = std::move(click)] { Handle(click); });
    mirrors.push_back([b, &m] { MirrorButton(b, m); });
    return b;
}

// A check box of the form, drawn as a toggle button with its glyph.
QPushButton* FrmMain::MakeToggle(const char* name, CheckBox FrmMainModel::*field)
{
    auto* b = new QPushButton(central);
    b->setObjectName(QString::fromLatin1(name));
    b->setCheckable(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setIcon(HolidayGlyph(field == &FrmMainModel::chkPrazVar, devicePixelRatioF()));
    b->setIconSize(QSize(16, 11));
    connect(b, &QPushButton::toggled, this, [this, field](bool on) { Handle([this, field, on] { (model.*field).set(on); }); });
    mirrors.push_back([b, &c = model.*field] {
        MirrorAccess(b, c.access);
        QSignalBlocker block(b);
        b->setChecked(c.value);
        b->setEnabled(c.enabled);
        b->setVisible(c.visible);
        b->setToolTip(c.toolTip);
        b->setGeometry(Px(c.g));
        QPalette pal = b->palette();
        // Down, the button is drawn a good deal darker, so that the mode shows at a glance.
        const QColor face = ToQColor(c.backColor, QGuiApplication::palette());
        pal.setColor(QPalette::Button, c.value ? face.darker(165) : face);
        pal.setColor(QPalette::ButtonText, TextColorOn(SystemButtonText, pal.color(QPalette::Button), QGuiApplication::palette()));
        b->setPalette(pal);
    });
    return b;
}

QFrame* FrmMain::MakeFrame(QWidget* parent, const char* name, const Frame& m)
{
    auto* f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    ListOnlyWhatSpeaks(f);
    mirrors.push_back([f, &m] {
        MirrorAccess(f, m.access);
        f->setGeometry(Px(m.g));
        SetBackground(f, m.backColor);
        f->setVisible(m.visible);
    });
    return f;
}

// Each control is made, connected and recorded for Mirror in one place; Mirror runs the
// records in the order the controls were made, the order they lie in from back to front.
void FrmMain::BuildControls()
{
    central = new Backdrop(this);
    central->setObjectName("frmMainClient");
    // The controls' face, inherited as they are made: set on a box with its parts made, it
    // would lay each of them out again.
    central->setFont(Font(faces, "Arial", 8.25));
    central->installEventFilter(this);
    setCentralWidget(central);

    // Decoration first, so that it stays behind the controls.
    MakeShape(model.shaDurMonth);
    MakeShape(model.Shape4);
    MakeShape(model.Shape6);
    MakeShape(model.Shape5);
    MakeShape(model.Shape7);
    for (int i = 0; i < 3; ++i) MakeShape(model.shaCal[i]);
    mirrors.push_back([b = central, at = central->AddLine(), &l = model.Line1] { b->Set(at, l); });
    ListOnlyWhatSpeaks(central);

    cboYear = new QComboBox(central);
    cboYear->setObjectName("cboYear");
    cboYear->setEditable(true);
    // Every beginning of a year is itself a year listed before any longer one, so a completion
    // would add nothing; it would only search the 3000 rows at every key. Gone before the rows
    // come: made editable over them, the box would have its completer take in all 3000.
    cboYear->setCompleter(nullptr);
    cboYear->setModel(new EntriesModel(model.cboYear, cboYear));
    if (auto* list = qobject_cast<QListView*>(cboYear->view())) list->setUniformItemSizes(true);
    cboYear->setInsertPolicy(QComboBox::NoInsert);
    cboYear->setMaxVisibleItems(20);
    cboYear->installEventFilter(this);
    connect(cboYear, &QComboBox::activated, this, [this](int i) { Handle([this, i] { model.cboYear.select(i); }); });
    connect(cboYear, &QComboBox::editTextChanged, this, [this](const QString& t) {
        Handle([this, t] { model.cboYear.type(t); });
    });
    connect(cboYear->lineEdit(), &QLineEdit::returnPressed, this, [this] { Handle([this] { model.cboYear_LostFocus(); }); });
    mirrors.push_back([w = cboYear, &c = model.cboYear] {
        {
            QSignalBlocker b(w);
            if (w->count() != c.count()) static_cast<EntriesModel*>(w->model())->Refill();
            if (c.listIndex >= 0) w->setCurrentIndex(c.listIndex);
            if (w->currentText() != c.text) w->setEditText(c.text);
        }
        w->setGeometry(Px(c.g));
        w->setToolTip(c.toolTip);
        w->setEnabled(c.enabled);
        w->setVisible(c.visible);
        MirrorAccess(w, c.access);
    });

    auto* cboMonth = new QComboBox(central);
    cboMonth->setObjectName("cboMonth");
    cboMonth->setMaxVisibleItems(12);
    connect(cboMonth, &QComboBox::activated, this, [this](int i) { Handle([this, i] { model.cboMonth.select(i); }); });
    mirrors.push_back([w = cboMonth, &c = model.cboMonth] {
        {
            QSignalBlocker b(w);
            if (w->count() != c.items.size()) {
                w->clear();
                w->addItems(c.items);
            }
            w->setCurrentIndex(c.listIndex);
        }
        w->setGeometry(Px(c.g));
        w->setToolTip(c.toolTip);
        w->setEnabled(c.enabled);
        w->setVisible(c.visible);
        MirrorAccess(w, c.access);
    });

    MakeButton(central, "cmdToday", model.cmdToday, [this] { model.cmdToday_Click(); });

    // The weekday heads and the day cells in one widget that draws them as labels and tells
    // each to a screen reader: making 44 labels was a good part of the window's start.
    grid = new DayGrid(central);
    grid->setObjectName("grdDays");
    const QFont heads = Font(faces, "Arial", 8.25), days = Font(faces, "Times New Roman", 9.75);
    for (int i = 0; i < kHeads; ++i) grid->AddCell("Label1", i, heads, Qt::AlignLeft | Qt::AlignVCenter);
    for (int i = 0; i < 37; ++i) {
        GridCell* c = grid->AddCell("lblDay", i, days, Qt::AlignRight | Qt::AlignVCenter);
        c->pointing = true;
        c->keepsPlace = true;
    }
    connect(grid, &DayGrid::clicked, this, [this](int cell) {
        if (cell < kHeads || cell >= kHeads + 37) return;
        Handle([this, i = cell - kHeads] { model.lblDay_Click(i); });
        FocusGridAfterClick();
    });
    connect(grid, &DayGrid::pressed, this, [this](int cell, Qt::MouseButton b) {
        if (cell < kHeads || cell >= kHeads + 37) return;
        Handle([this, i = cell - kHeads, b] { model.lblDay_MouseDown(i, b == Qt::RightButton ? 2 : b == Qt::LeftButton ? 1 : 4); });
    });
    // The day cells' words are made when Qt asks for them (a hover, a screen reader's
    // question), or with the month while a screen reader listens, which hears of each change.
    grid->wantWords = [this] {
        if (!model.CellWordsPending()) return;
        model.MakeCellWords();
        for (int i = 0; i < 37; ++i) grid->SetWords(kHeads + i, model.lblDay[i].toolTip, model.lblDay[i].access.description);
    };
    // The date panel beside the grid and the style under it, drawn by the grid as its cells.
    const QFont panel = Font(faces, "Arial", 8.25);
    const PaintedCells panelCells =
        AddPainted(grid, {{"lblShowDay", &model.lblShowDay, Font(faces, "Times New Roman", 15.75, true), -1, Qt::AlignCenter},
                          {"lblShowMonth", &model.lblShowMonth, panel, -1, Qt::AlignCenter},
                          {"lblShowWeekDay", &model.lblShowWeekDay, panel, -1, Qt::AlignCenter},
                          {"lblShowYear", &model.lblShowYear, panel, -1, Qt::AlignCenter},
                          {"lblStyle", &model.lblStyle, panel, -1, Qt::AlignCenter}});
    const int styleCell = panelCells.back().first;
    grid->Cells()[size_t(styleCell)]->pointing = true;
    connect(grid, &DayGrid::clicked, this, [this, styleCell](int cell) {
        if (cell == styleCell) Handle([this] { model.lblStyle_Click(); });
    });
    mirrors.push_back([this, panelCells] {
        if (QAccessible::isActive()) model.MakeCellWords();
        for (int i = 0; i < kHeads; ++i) grid->Set(i, Look(model.Label1[i], std::nullopt));
        // A transparent cell shows the month's shape behind it.
        for (int i = 0; i < 37; ++i) grid->Set(kHeads + i, Look(model.lblDay[i], model.shaDurMonth.fillColor));
        SetPainted(grid, panelCells);
        grid->Place();
    });

    // imgMoon(0); the others are the pictures it takes.
    auto* imgMoon = new MoonWidget(central);
    Name(imgMoon, "imgMoon", 0);
    mirrors.push_back([w = imgMoon, &p = model.imgMoon[0]] {
        MirrorAccess(w, p.access);
        if (w->age != p.picture) {
            w->age = p.picture;
            w->update();
        }
        w->setGeometry(Px(p.g));
        w->setToolTip(p.toolTip);
        w->setVisible(p.visible);
    });
    // A label of its own: drawn by a grid reaching under the moon, it would take the moon's
    // hover there.
    MakeLabel(central, "lblMoon", model.lblMoon)->setAlignment(Qt::AlignCenter);
    const QFont sun = Font(faces, "Arial", 7);
    MakeLabelGrid("grdSun", {{"Label3", &model.Label3, panel},
                             {"lblSunRise", &model.lblSunRise, sun},
                             {"lblSunSet", &model.lblSunSet, sun},
                             {"lblDol", &model.lblDol, sun}});

    ClickLabel* lblPrav = MakeLabel(central, "lblPrav", model.lblPrav);
    lblPrav->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    connect(lblPrav, &ClickLabel::clicked, this, [this] { Handle([this] { model.lblPrav_Click(); }); });
    ClickLabel* lblPrazDay = MakeLabel(central, "lblPrazDay", model.lblPrazDay);
    lblPrazDay->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    connect(lblPrazDay, &ClickLabel::clicked, this, [this] { Handle([this] { model.lblPrazDay_Click(); }); });
    // The two pages' tabs: reached by Tab, turned by Enter or Space, announced as tabs.
    for (ClickLabel* tab : {lblPrav, lblPrazDay}) {
        tab->setFocusPolicy(Qt::TabFocus);
        tab->keyClicks = true;
        SetAccessibleRole(tab, QAccessible::PageTab);
    }
    chkPrazConst = MakeToggle("chkPrazConst", &FrmMainModel::chkPrazConst);
    chkPrazVar = MakeToggle("chkPrazVar", &FrmMainModel::chkPrazVar);

    QFrame* fraPravMain = MakeFrame(central, "fraPravMain", model.fraPravMain);
    fraPrav = MakeFrame(fraPravMain, "fraPrav", model.fraPrav);
    ClickLabel* Label2 = MakeLabel(fraPrav, "Label2", model.Label2);
    SetDecoration(Label2);  // the page's background
    ClickLabel* lblPravCal = MakeLabel(fraPrav, "lblPravCal", model.lblPravCal);
    lblPravCal->setFont(Font(faces, "Times New Roman", 9));
    lblPravCal->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblPravCal->setWordWrap(true);
    ClickLabel* lblPravSv = MakeLabel(fraPrav, "lblPravSv", model.lblPravSv);
    lblPravSv->setFont(Font(faces, "Times New Roman", 9, false, true));
    lblPravSv->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblPravSv->setWordWrap(true);
    ClickLabel* lblPravWeek = MakeLabel(fraPrav, "lblPravWeek", model.lblPravWeek);
    lblPravWeek->setFont(lblPravCal->font());
    lblPravWeek->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblPravWeek->setWordWrap(true);
    ClickLabel* lblPravFood = MakeLabel(fraPrav, "lblPravFood", model.lblPravFood);
    lblPravFood->setFont(lblPravSv->font());
    lblPravFood->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblPravFood->setWordWrap(true);
    // The two labels grow to their text wrapped as this screen draws it.
    auto probeOf = [this](const QLabel* like) {
        auto* p = new QLabel(this);
        p->setObjectName(like->objectName() + QStringLiteral("Measure"));
        p->setFont(like->font());
        p->setAlignment(like->alignment());
        p->setTextFormat(Qt::PlainText);
        p->setWordWrap(true);
        p->hide();
        return p;
    };
    model.churchTextHeight = [cal = probeOf(lblPravCal), sv = probeOf(lblPravSv)](const QString& caption, bool italic,
                                                                                   int width) {
        QLabel* p = italic ? sv : cal;
        p->setText(DisplayText(caption));
        return p->heightForWidth(TwipsToPixels(width)) * TwipsPerPixel;
    };
    {
        // The step of the scroll bar is a line as this screen draws the text.
        const int wide = model.fraPrav.g.width;
        const int line = model.churchTextHeight(QStringLiteral("x\rx"), false, wide) -
                         model.churchTextHeight(QStringLiteral("x"), false, wide);
        if (line > 0) model.churchLineTwips = line;
    }
    // The page itself takes the keyboard and the wheel: the bar beside it is thin.
    fraPrav->setFocusPolicy(Qt::TabFocus);
    pageParts = {fraPrav, Label2, lblPravWeek, lblPravCal, lblPravSv, lblPravFood};
    for (QWidget* w : pageParts) w->installEventFilter(this);
    Vscroll1 = new QScrollBar(Qt::Vertical, fraPravMain);
    Vscroll1->setObjectName("Vscroll1");
    Vscroll1->setPageStep(1);  // one line a step, also on the track
    connect(Vscroll1, &QScrollBar::valueChanged, this, [this](int v) { Handle([this, v] { model.Vscroll1_Change(v); }); });
    mirrors.push_back([w = Vscroll1, &s = model.Vscroll1, &page = model.fraPrav] {
        MirrorAccess(w, s.access);
        QSignalBlocker b(w);
        w->setGeometry(Px(s.g));
        w->setRange(s.min, s.max);
        w->setValue(s.value);
        // It scrolls the Orthodox page: with the holiday page in front it would peek out beside the box.
        w->setVisible(s.visible && page.visible);
    });
    auto* box = new HolidayBox(fraPravMain);
    box->fit = [this](const QString& rest, const QString& inserted, bool pasted) {
        QString ok;
        Handle([&] { ok = model.txtPrazdnik_Insert(rest, inserted, pasted); });
        return ok;
    };
    txtPrazdnik = box;
    txtPrazdnik->setObjectName("txtPrazdnik");
    txtPrazdnik->setFrameShape(QFrame::NoFrame);
    connect(txtPrazdnik, &QPlainTextEdit::textChanged, this, [this] {
        if (!mirroring) model.txtPrazdnik_Change(txtPrazdnik->toPlainText());
    });
    mirrors.push_back([this, w = txtPrazdnik] {
        TextBox& t = model.txtPrazdnik;
        MirrorAccess(w, t.access);
        QSignalBlocker b(w);
        // The model keeps line breaks as CR LF, the box as line feeds.
        const QString shown = DisplayText(t.text);
        if (w->toPlainText() != shown) w->setPlainText(shown);
        w->setGeometry(Px(t.g));
        w->setReadOnly(t.readOnly);
        w->setVisible(t.visible);
        w->setEnabled(t.enabled);
        // Editable, the box is a white field in a sunken frame; read-only, it is text on the page.
        const bool editable = !t.readOnly;
        MirrorTextColors(w, t.foreColor, editable ? SystemHighlightText : model.fraPravMain.backColor);
        const QFrame::Shape frame = editable ? QFrame::StyledPanel : QFrame::NoFrame;
        if (w->frameShape() != frame) {
            w->setFrameShape(frame);
            w->setFrameShadow(QFrame::Sunken);
        }
        if (t.focusRequested && t.visible) {
            QTextCursor cur = w->textCursor();
            auto at = [&](int i) { return int(DisplayText(t.text.left(i)).size()); };
            cur.setPosition(at(t.selStart));
            cur.setPosition(at(t.selStart + t.selLength), QTextCursor::KeepAnchor);
            w->setTextCursor(cur);
            w->setFocus();
        }
        t.focusRequested = false;
    });
    auto* txtSearch = new QLineEdit(fraPravMain);
    txtSearch->setObjectName("txtSearch");
    connect(txtSearch, &QLineEdit::textEdited, this, [this](const QString& t) { Handle([this, t] { model.txtSearch_Change(t); }); });
    // The window is no dialog: Enter presses its default button here.
    connect(txtSearch, &QLineEdit::returnPressed, this, [this] {
        if (model.cmdSearch.isDefault) Handle([this] { model.cmdSearch_Click(); });
    });
    mirrors.push_back([w = txtSearch, &t = model.txtSearch] {
        MirrorAccess(w, t.access);
        QSignalBlocker b(w);
        if (w->text() != t.text) w->setText(t.text);
        w->setGeometry(Px(t.g));
        w->setReadOnly(t.readOnly);
        w->setEnabled(t.enabled);
        w->setVisible(t.visible);
    });
    MakeButton(fraPravMain, "cmdSearch", model.cmdSearch, [this] { model.cmdSearch_Click(); });

    ClickLabel* labelVost = MakeLabel(central, "labelVost", model.labelVost);
    QFrame* fraChina = MakeFrame(central, "fraChina", model.fraChina);
    // The frame reaches under the heading; the heading stays in front, descenders and all.
    labelVost->raise();
    for (int i = 0; i < 2; ++i) {
        ClickLabel* v = MakeLabel(fraChina, "lblVost", model.lblVost[i], i);
        v->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        if (i == 0) v->setFont(Font(faces, "MS Sans Serif", 9.75));
    }

    // These lie on no earlier control, so that they may be drawn below them all.
    MakeShape(model.Shape3);
    MakeShape(model.Shape1);
    for (int i = 0; i < 2; ++i) MakeShape(model.Shape2[i]);
    // The moon's days and Pascha's dates: no control made before them lies under them.
    MakeLabelGrid("grdMoonDays", {{"LabelMoonDay", &model.LabelMoonDay, panel},
                                  {"LabelPascha", &model.LabelPascha, panel},
                                  {"lblNewMoon", &model.lblNewMoon[0], panel, 0},
                                  {"lblFullMoon", &model.lblFullMoon[0], panel, 0},
                                  {"lblNewMoon", &model.lblNewMoon[1], panel, 1},
                                  {"lblFullMoon", &model.lblFullMoon[1], panel, 1},
                                  {"lblPaskhaPrav", &model.lblPaskhaPrav, panel},
                                  {"lblPaskhaCat", &model.lblPaskhaCat, panel}});
}

FrmMain::PaintedCells FrmMain::AddPainted(DayGrid* g, std::initializer_list<PaintedLabel> labels)
{
    PaintedCells cells;
    for (const PaintedLabel& l : labels) {
        cells.emplace_back(int(g->Cells().size()), l.label);
        g->AddCell(l.name, l.index, l.font, l.align);
    }
    return cells;
}

void FrmMain::SetPainted(DayGrid* g, const PaintedCells& cells)
{
    for (const auto& [cell, label] : cells) g->Set(cell, Look(*label, std::nullopt));
}

void FrmMain::MakeLabelGrid(const char* name, std::initializer_list<PaintedLabel> labels)
{
    auto* g = new DayGrid(central);
    g->setObjectName(QString::fromLatin1(name));
    mirrors.push_back([g, cells = AddPainted(g, labels)] {
        SetPainted(g, cells);
        g->Place();
    });
}

// What belongs to the window as a whole; every control mirrors itself as BuildControls
// recorded it.
void FrmMain::Mirror()
{
    mirroring = true;
    model.DescribeControls();
    const FrmMainModel& m = model;
    setWindowTitle(m.caption);
    central->setFixedSize(TwipsToPixels(m.g.width), TwipsToPixels(m.g.height));
    setFixedSize(central->width(), central->height() + menuBar()->sizeHint().height());
    setEnabled(m.enabled);
    SetBackground(central, m.backColor);
    for (const auto& mirror : mirrors) mirror();
    mirroring = false;
}
