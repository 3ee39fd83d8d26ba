// The main window by keyboard alone and through a screen reader.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "holidays/holiday_records.h"
#include "test_support.h"
#include "ui/app_setup.h"
#include "ui/frm_main.h"
#include "window/grid_cells.h"
#include "window_test_support.h"

class FrmMainAccessTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        SetTodayClock([] { return MakeDate(2002, 1, 15); });
        cwd = std::make_unique<ScopedTempCwd>();
        w = std::make_unique<FrmMain>();
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
    }
    void cleanup()
    {
        w.reset();
        cwd.reset();
        SetTodayClock(nullptr);
    }

    void keysAloneSelectADayInTheOldStyle()
    {
        // Start-up puts the keyboard into the year box.
        QTest::keyClick(w.get(), Qt::Key_F5);
        auto* year = w->findChild<QComboBox*>("cboYear");
        QCOMPARE(QApplication::focusWidget(), year);
        QTest::keyClick(year, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(year, "2024");
        Tab();  // accepts the year
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("cboMonth"));
        QCOMPARE(w->model.cboYear.listIndex, 2023);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(w->model.cboMonth.text, QString("Март"));
        Tab();
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("cmdToday"));
        Tab();
        // No day of March is selected: the grid is reached at day 1, which the first arrow selects.
        GridCell* cell = Cells().Focused();
        QVERIFY(cell);
        QCOMPARE(cell->objectName(), QString("lblDay"));
        QCOMPARE(cell->look.text, QString("1"));
        QCOMPARE(w->model.SelCell, 37);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(Shown(), QString("1 Март 2024"));
        QCOMPARE(w->model.CurDate, MakeDate(2024, 3, 14));
        QCOMPARE(Cells().Focused()->look.text, QString("1"));
        QVERIFY(Cells().Focused()->look.frame);
    }

    void aClickTakesTheTypedYearAndPutsTheKeyboardOnTheGrid()
    {
        auto* year = w->findChild<QComboBox*>("cboYear");
        QCOMPARE(QApplication::focusWidget(), year);
        QTest::keyClick(year, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(year, "1900");
        // Today's cell, the one in the tab chain, as well as any other.
        for (const char* day : {"15", "20"}) {
            if (QString(day) == "20") {
                year->setFocus();
                QTest::keyClick(year, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(year, "1901");
            }
            Cells().Click(Cell(day));
            QCOMPARE(Shown(), QString("%1 Январь %2").arg(day, QString(day) == "15" ? "1900" : "1901"));
            QCOMPARE(Cells().Focused(), Cell(day));
        }
    }

    void aHolidayTypedIsStoredByAnArrowKey()
    {
        QTest::keyClick(w.get(), Qt::Key_F8);  // the holiday page
        Tab(4);
        // The two pages' tabs come after the grid.
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("lblPrav"));
        Tab(1);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("lblPrazDay"));
        Tab(1);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("chkPrazConst"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(w->model.chkPrazConst.value);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("txtPrazdnik"));
        QTest::keyClicks(QApplication::focusWidget(), "Typed");
        // Back to the grid, past the two edit buttons and the two tabs.
        for (int i = 0; i < 5; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(FocusName(), QString("lblDay"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(Shown(), QString("16 Январь 2002"));
        QCOMPARE(ReadPrazConst(DayOfLeapYear(MakeDate(2002, 1, 15))).Text, QString("Typed"));
    }

    void arrowsPagesAndHomeOnTheGrid()
    {
        Tab(3);
        struct Step { Qt::Key key; Qt::KeyboardModifiers mods; const char* shown; } steps[] = {
            {Qt::Key_Down, {}, "16 Январь 2002"},
            {Qt::Key_Right, {}, "23 Январь 2002"},
            {Qt::Key_Right, {}, "30 Январь 2002"},
            {Qt::Key_Right, {}, "6 Февраль 2002"},
            {Qt::Key_Up, {}, "5 Февраль 2002"},
            {Qt::Key_Left, {}, "29 Январь 2002"},
            {Qt::Key_PageUp, {}, "29 Декабрь 2001"},
            {Qt::Key_PageDown, Qt::ControlModifier, "29 Декабрь 2002"},
            {Qt::Key_PageUp, Qt::ControlModifier, "29 Декабрь 2001"},
            {Qt::Key_PageDown, {}, "29 Январь 2002"},
            {Qt::Key_PageDown, {}, "28 Февраль 2002"},
            {Qt::Key_Home, {}, "15 Январь 2002"},
        };
        for (const Step& s : steps) {
            QCOMPARE(FocusName(), QString("lblDay"));
            QTest::keyClick(QApplication::focusWidget(), s.key, s.mods);
            QCOMPARE(Shown(), QString::fromUtf8(s.shown));
            // The keyboard stays on the selected day.
            GridCell* now = Cells().Focused();
            QVERIFY(now);
            QCOMPARE(now->property("index").toInt(), int(w->model.SelCell));
        }
        // The menus keep their keys while the grid has the keyboard.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        QVERIFY(w->findChild<QAction*>("menuJuly")->isChecked());
    }

    void focusedDayShowsAFocusFrame()
    {
        Tab(3);
        GridCell* cell = Cells().Focused();
        QVERIFY(cell && cell->objectName() == "lblDay");
        const QImage focused = Cells().Grab(cell);
        Tab();
        QVERIFY(!Cells().Focused());
        QVERIFY(focused != Cells().Grab(cell));
    }

    void enterPressesTheFocusedButton()
    {
        GridCell* cell = Cell("3");
        Cells().Click(cell);
        QCOMPARE(Shown(), QString("3 Январь 2002"));
        auto* today = w->findChild<QPushButton*>("cmdToday");
        today->setFocus();
        QTest::keyClick(today, Qt::Key_Return);
        QCOMPARE(Shown(), QString("15 Январь 2002"));
        Cells().Click(cell);
        today->setFocus();
        QTest::keyClick(today, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(Shown(), QString("15 Январь 2002"));
    }

    void controlsSayWhatTheyShow()
    {
        // 7 January 2002 a red day, 8 January a holiday, the first Sunday of January movable.
        QVERIFY(WritePrazConstRec(7, {7, true, QString()}));
        QVERIFY(WritePrazConstRec(8, {8, false, QStringLiteral("Праздник")}));
        PrazVarRec jan = EmptyVarRec(1);
        jan.Item[0] = {WeekdayOfMonth::Nth(1, 7), QStringLiteral("Первое воскресенье января")};
        QVERIFY(WritePrazVarRec(1, jan));
        w->Handle([this] { w->model.MonthSet(); });
        struct Case { const char* day; const char* description; } cases[] = {
            {"15", "15 января 2002 года, вторник"},
            {"7", "7 января 2002 года, понедельник, красный день"},
            {"8", "8 января 2002 года, вторник, праздник"},
            {"6", "6 января 2002 года, воскресенье, праздник"},
            {"31", "31 января 2002 года, четверг"},
        };
        for (const Case& c : cases) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(Cell(c.day));
            QVERIFY(a);
            QCOMPARE(a->text(QAccessible::Name), QString(c.day));
            QCOMPARE(a->text(QAccessible::Description), QString::fromUtf8(c.description));
        }
        auto said = [this](const char* name, QAccessible::Text t) {
            return QAccessible::queryAccessibleInterface(w->findChild<QObject*>(name))->text(t);
        };
        QCOMPARE(said("lblShowDay", QAccessible::Description), QString("15 января 2002 года, вторник"));
        QCOMPARE(said("imgMoon", QAccessible::Name), QString("Луна"));
        QCOMPARE(said("imgMoon", QAccessible::Description), QString("Первая четверть"));
        QCOMPARE(said("lblMoon", QAccessible::Description), QString("Первая четверть"));
        QVERIFY2(QRegularExpression("^Восход \\d+:\\d\\d, Заход \\d+:\\d\\d, Долгота дня \\d+:\\d\\d$")
                     .match(said("Label3", QAccessible::Description)).hasMatch(),
                 qPrintable(said("Label3", QAccessible::Description)));
        // Qt names a combo box on Linux by its text; what it is for is its description.
        QCOMPARE(said("cboYear", QAccessible::Description), QString("Год"));
        QCOMPARE(said("cboMonth", QAccessible::Description), QString("Месяц"));
        QCOMPARE(said("chkPrazConst", QAccessible::Name), QString("Редактировать постоянные праздники"));
        QCOMPARE(said("lblPaskhaPrav", QAccessible::Description), w->model.lblPaskhaPrav.caption.section('-', 1).trimmed());

        // The old style names the day as it shows it.
        QTest::keyClick(w.get(), Qt::Key_F5);
        QCOMPARE(QAccessible::queryAccessibleInterface(Cell("2"))->text(QAccessible::Description),
                 QString("2 января 2002 года, вторник"));
        QCOMPARE(said("lblStyle", QAccessible::Description), QString("Старый стиль"));

        // Every control a screen reader is told of has a name; decoration is left out, and so
        // is a label that shows nothing (January 2002 has one new moon) but a cell of the grid.
        QStringList told;
        std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* a) {
            for (int i = 0; i < a->childCount(); ++i) {
                QAccessibleInterface* c = a->child(i);
                QVERIFY(c);
                QVERIFY2(a->indexOfChild(c) == i, qPrintable(c->object()->objectName()));
                const QString name = c->object()->objectName();
                told << name;
                QVERIFY2(!c->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(name));
                if (name.startsWith(QLatin1String("fra"))) walk(c);  // the panels, not the parts of a control
            }
        };
        walk(QAccessible::queryAccessibleInterface(w->findChild<QWidget*>("frmMainClient")));
        for (const char* shown : {"cboYear", "lblDay", "lblPrav", "lblPrazDay", "lblPravCal", "lblVost", "lblPaskhaPrav",
                                  "txtSearch", "Vscroll1", "lblNewMoon"})
            QVERIFY2(told.contains(shown), shown);
        for (const char* left : {"Shape1", "Shape2", "Shape4", "shaCal", "shaDurMonth", "Line1", "Label2"})
            QVERIFY2(!told.contains(left), left);
        QCOMPARE(w->model.lblNewMoon[1].caption, QString());
        QCOMPARE(told.count("lblNewMoon"), 1);
        QCOMPARE(told.count("lblDay"), 37);

        // The two pages' tabs are tabs, and pressing one turns to its page.
        QAccessibleInterface* praz = QAccessible::queryAccessibleInterface(w->findChild<QWidget*>("lblPrazDay"));
        QCOMPARE(praz->role(), QAccessible::PageTab);
        QCOMPARE(QAccessible::queryAccessibleInterface(w->findChild<QWidget*>("lblPrav"))->role(), QAccessible::PageTab);
        QVERIFY(praz->actionInterface());
        praz->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(w->model.PanelTab, uint8_t(0));
        auto* prav = w->findChild<QWidget*>("lblPrav");
        prav->setFocus();
        QTest::keyClick(prav, Qt::Key_Return);
        QCOMPARE(w->model.PanelTab, uint8_t(1));
    }

    void focusedDayReportsItsFocus()
    {
        Tab(3);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        GridCell* cell = Cell("16");
        QCOMPARE(Cells().Focused(), cell);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(cell);
        QVERIFY(a->state().focused);
        QVERIFY(a->state().focusable);
        QCOMPARE(a->role(), QAccessible::StaticText);
        QCOMPARE(a->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::setFocusAction()});
        QCOMPARE(a->rect(), QRect(Cells().grid->mapToGlobal(Cells().Centre(cell) - QPoint(8, 8)), QSize(17, 17)));
        // The reader asks the window's client for its focused child: the cell, in its place.
        QAccessibleInterface* client = a->parent();
        QCOMPARE(client->object()->objectName(), QString("frmMainClient"));
        QVERIFY(client->focusChild());
        QCOMPARE(client->focusChild()->object(), static_cast<QObject*>(cell));
        QCOMPARE(client->child(client->indexOfChild(a))->object(), static_cast<QObject*>(cell));
        QAccessibleInterface* other = QAccessible::queryAccessibleInterface(Cell("15"));
        QVERIFY(!other->state().focused);
        QVERIFY(!other->state().focusable);
        QVERIFY(other->actionInterface()->actionNames().isEmpty());
        // A click on another day moves the keyboard there.
        Cells().Click(Cell("20"));
        QVERIFY(QAccessible::queryAccessibleInterface(Cell("20"))->state().focused);
        QVERIFY(!a->state().focused);
    }

private:
    GridCells Cells() const { return GridCells(*w); }
    GridCell* Cell(const char* text) const { return Cells().Showing(QString::fromUtf8(text)); }
    void Tab(int times = 1)
    {
        for (int i = 0; i < times; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QString Shown() const
    {
        auto text = [this](const char* name) { return PaintedText(*w, name); };
        return text("lblShowDay") + " " + text("lblShowMonth") + " " + text("lblShowYear");
    }
    std::unique_ptr<ScopedTempCwd> cwd;
    std::unique_ptr<FrmMain> w;
};

DIRIREZUD_WINDOW_TEST_MAIN(FrmMainAccessTest)

#include "frm_main_access_test.moc"
