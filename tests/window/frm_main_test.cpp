/*
 * Drives the real main window through Qt Test and reads back what the user would see: widget
 * properties, painted grid cells, palette colours and sizes. All tests but the last build their
 * own FrmMain on the date set by init or by the test itself, show it, then act by key, mouse, menu
 * action or a model handler run inside Handle. Sizes are in pixels here, while the model counts in
 * twips, 15 to the pixel.
 */
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include "holidays/holiday_records.h"
#include "test_support.h"
#include "ui/app_setup.h"
#include "ui/frm_main.h"
#include "window/grid_cells.h"
#include "window_test_support.h"

// Q_OBJECT in a .cpp file needs the generated frm_main_test.moc included at the end. Qt Test runs
// the private slots as tests, with init before and cleanup after each test.
class FrmMainTest : public QObject {
    Q_OBJECT
private slots:
    void init() { fresh.Begin(2002, 1, 15); }
    void cleanup() { fresh.End(); }

    // The Orthodox page's scroll bar goes with its page: never beside the holiday box.
    void scrollBarOnlyWithTheOrthodoxPage()
    {
        // Replaces the date from init, and must come before FrmMain is built so that the window
        // starts on this day.
        SetTodayClock([] { return MakeDate(2026, 12, 22); });  // a day whose texts need scrolling
        FrmMain w;
        w.show();
        auto* bar = w.findChild<QWidget*>("Vscroll1");
        QVERIFY(bar);
        QVERIFY(w.model.Vscroll1.visible);
        // Gets to the Orthodox page whichever page the window opened on. The widget is checked as
        // soon as Handle returns, so the model's change must have reached it by then.
        if (w.model.PanelTab != 1) w.Handle([&] { w.model.lblPrav_Click(); });
        QVERIFY(bar->isVisible());
        w.Handle([&] { w.model.lblPrazDay_Click(); });
        QVERIFY(!bar->isVisible());
        w.Handle([&] { w.model.lblPrav_Click(); });
        QVERIFY(bar->isVisible());
    }

    // Literal colours, not the conversion itself: red and blue swapped would paint red days blue.
    void paintsTheDesignsColours()
    {
        FrmMain w;
        w.show();
        // January 2002 starts on a Tuesday, so day 20 is in cell 20, and 20 % 7 = 6 is the Sunday
        // row.
        GridCell* sunday = GridCells(w).Showing("20");  // 20 January 2002 is a Sunday
        QVERIFY(sunday);
        // None of the colours in this test reads the same with red and blue exchanged; this one
        // would come out as 0x00, 0x00, 0xC0.
        QCOMPARE(sunday->look.fore, QColor(0xC0, 0x00, 0x00));
        auto* moon = w.findChild<QLabel*>("lblMoon");
        QVERIFY(moon);
        QCOMPARE(moon->palette().color(QPalette::WindowText), QColor(0xFF, 0xFF, 0x00));
        QCOMPARE(moon->palette().color(QPalette::Window), QColor(0x00, 0x00, 0x80));
        auto* client = w.findChild<QWidget*>("frmMainClient");
        QVERIFY(client);
        QCOMPARE(client->palette().color(QPalette::Window), QColor(0xB6, 0xC0, 0xB9));
    }

    void opensWithItsControlsAndMenus()
    {
        FrmMain w;
        w.show();
        QCOMPARE(w.objectName(), QString("frmMain"));
        QCOMPARE(w.windowTitle(), QString("Zerize Dirirezud"));
        auto* year = w.findChild<QComboBox*>("cboYear");
        auto* month = w.findChild<QComboBox*>("cboMonth");
        QVERIFY(year && month);
        QCOMPARE(year->count(), 3000);
        QCOMPARE(year->currentText(), QString("2002"));
        QCOMPARE(month->currentText(), QString("Январь"));
        QCOMPARE(year->toolTip(), QString("Год"));
        QCOMPARE(w.findChild<QPushButton*>("cmdToday")->text(), QString("&Сегодня"));
        QCOMPARE(w.findChild<QPushButton*>("cmdSearch")->text(), QString("&Найти день"));

        int cells = 0;
        for (GridCell* l : GridCells(w).All()) {
            const int i = l->property("index").toInt();
            // Today (15 January 2002, cell 15) is raised: 30 twips up and to the right.
            const int raise = i == 15 ? 2 : 0;
            // Cells fill columns downwards: i / 7 is the column, i % 7 the weekday row, 18 pixels
            // apart and 17 wide. Cell 15 is column 2, row 1, so x = 48 + 36 + 2 = 86 and y = 44 +
            // 18 - 2 = 60.
            QCOMPARE(l->look.rect, QRect(48 + 18 * (i / 7) + raise, 44 + 18 * (i % 7) - raise, 17, 17));
            QCOMPARE(l->look.frame, i == 15);
            ++cells;
        }
        // A 31-day month that begins on Sunday needs 6 + 31 = 37 cells.
        QCOMPARE(cells, 37);

        struct Entry { const char* name; QString caption; QString keys; bool checked; };
        const Entry entries[] = {
            {"menuJuly", "&Юлианский (старый стиль)", "F5", false},
            {"menuGrig", "&Григорианский (новый стиль)", "F6", true},
            {"menuPrav", "&Православный", "F7", false},
            {"menuPraz", "Праздник &дня", "F8", false},
            {"menuVost", "&Восточный", "F9", false},
            {"menuExit", "Вы&ход", "Ctrl+X", false},
            {"MenuOption", "&Настройка", "F11", false},
            {"menuHollday", "&Изменить праздник", "", false},
            {"menuHelp", "&Помощь", "F1", false},
            {"menuUpdate", "&Обновить", "", false},
            {"menuAbout", "О прогр&амме", "", false},
        };
        for (const Entry& e : entries) {
            auto* a = w.findChild<QAction*>(e.name);
            QVERIFY2(a, e.name);
            QCOMPARE(a->text(), e.caption);
            QCOMPARE(a->shortcut().toString(), e.keys);
            QCOMPARE(a->isChecked(), e.checked);
        }
        QStringList menus;
        for (QAction* a : w.menuBar()->actions()) menus << a->text();
        QCOMPARE(menus, (QStringList{"&Календарь", "&Дополнительно", "С&правка"}));
        // The client area is 4500 x 5955 twips with the Eastern panel folded.
        QCOMPARE(w.centralWidget()->size(), QSize(300, 397));
    }

    void f9TogglesTheEasternPanel()
    {
        FrmMain w;
        w.show();
        w.activateWindow();
        // Key presses reach shortcuts in the active window, so the test stops here if activation
        // fails.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        const GridCell* pascha = PaintedLabel(w, "LabelPascha");
        QCOMPARE(pascha->look.rect.y(), 337);
        QTest::keyClick(&w, Qt::Key_F9);
        // The panel adds 95 pixels: the client area grows from 397 to 492 and the Pascha label
        // moves from 337 to 432.
        QCOMPARE(w.centralWidget()->height(), 492);
        QCOMPARE(pascha->look.rect.y(), 432);
        QVERIFY(w.findChild<QAction*>("menuVost")->isChecked());
        QTest::keyClick(&w, Qt::Key_F9);
        QCOMPARE(w.centralWidget()->height(), 397);
    }

    // The program sets its icon on this signal: it must come, once, after the first picture.
    void firstPaintedComesOnceAfterThePicture()
    {
        FrmMain w;
        // Connected before show(), or a signal sent during the first paint would be missed.
        QSignalSpy painted(&w, &FrmMain::firstPainted);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Polls for the signal, since an exposed window does not promise that it has already been
        // sent.
        QTRY_COMPARE(painted.count(), 1);
        w.Handle([&] { w.model.menuJuly_Click(); });
        // The changed picture, a forced repaint and a run of the event loop give a second signal
        // its chance to appear.
        w.repaint();
        QCoreApplication::processEvents();
        QCOMPARE(painted.count(), 1);
    }

    void exitClosesTheWindowAndTheFiles()
    {
        FrmMain w;
        w.show();
        // Without this check the closed state below could also mean that the file had not been
        // opened at all.
        QVERIFY(IsOpen(HolidayFiles::Const));
        w.findChild<QAction*>("menuExit")->trigger();
        QVERIFY(!w.isVisible());
        QVERIFY(!IsOpen(HolidayFiles::Const));
        QVERIFY(!IsOpen(HolidayFiles::Var));
    }

    void clickOnACellShowsThatDay()
    {
        FrmMain w;
        w.show();
        const GridCells cells(w);
        GridCell* cell = cells.Showing("24");
        QVERIFY(cell);
        cells.Click(cell);
        QCOMPARE(PaintedText(w, "lblShowDay"), QString("24"));
        QCOMPARE(PaintedText(w, "lblShowWeekDay"), QString("Четверг"));
        QVERIFY(cell->look.frame);
    }

    void styleKeysSwitchTheStyle()
    {
        FrmMain w;
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        const GridCell* style = PaintedLabel(w, "lblStyle");
        QTest::keyClick(&w, Qt::Key_F5);
        QCOMPARE(style->look.text, QString("Старый стиль"));
        // 15 January in the new style is 2 January in the old one, 13 days behind.
        QCOMPARE(PaintedText(w, "lblShowDay"), QString("2"));
        QVERIFY(w.findChild<QAction*>("menuJuly")->isChecked());
        QVERIFY(!w.findChild<QAction*>("menuGrig")->isChecked());
        QTest::keyClick(&w, Qt::Key_F6);
        QCOMPARE(style->look.text, QString("Новый стиль"));
        QCOMPARE(PaintedText(w, "lblShowDay"), QString("15"));
        ClickPainted(style);
        QCOMPARE(style->look.text, QString("Старый стиль"));
    }

    void typedYearIsLaidOutWhenTheBoxLosesFocus()
    {
        FrmMain w;
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto* year = w.findChild<QComboBox*>("cboYear");
        year->setFocus();
        // Selecting the old text makes the typed digits replace 2002 instead of being added to it.
        year->lineEdit()->selectAll();
        QTest::keyClicks(year->lineEdit(), "5000");
        // Moving the focus away makes the window accept the typed text. 5000 is over the limit and
        // becomes 3000, at index 2999.
        w.findChild<QLineEdit*>("txtSearch")->setFocus();
        QCOMPARE(year->currentText(), QString("3000"));
        QCOMPARE(w.model.cboYear.listIndex, 2999);
        QCOMPARE(w.model.CurYear, 3000);
    }

    void qtsOwnTextsAreRussian()
    {
        QLineEdit edit;
        std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QStringList texts;
        for (QAction* a : menu->actions()) texts << a->text();
        QVERIFY2(texts.join('|').contains("Вырезать"), qPrintable(texts.join('|')));
    }

private:
    // One test object serves the whole run, so init and cleanup begin and end this anew around
    // each test.
    FreshStart fresh;
};

DIRIREZUD_WINDOW_TEST_MAIN(FrmMainTest)

#include "frm_main_test.moc"
