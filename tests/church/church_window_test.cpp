#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QWheelEvent>
#include <QtTest>

#include "test_support.h"
#include "ui/app_setup.h"
#include "ui/frm_main.h"
#include "window_test_support.h"

class ChurchWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<ScopedTempCwd> cwd;

    static void Today(int y, int m, int d)
    {
        SetTodayClock([=] { return MakeDate(y, m, d); });
    }
    static QLabel* Label(FrmMain& w, const char* name, int index = -1)
    {
        for (QLabel* l : w.findChildren<QLabel*>(QString::fromLatin1(name)))
            if (index < 0 || l->property("index").toInt() == index) return l;
        return nullptr;
    }
    // One line of a wrapped label's text as it lays it out: the text's own layout, not the step.
    static int LinePixels(QLabel* l)
    {
        QLabel probe;
        probe.setFont(l->font());
        probe.setWordWrap(true);
        probe.setText(QStringLiteral("x"));
        const int one = probe.heightForWidth(400);
        probe.setText(QStringLiteral("x\nx\nx\nx"));
        return (probe.heightForWidth(400) - one) / 3;
    }
    // Every line of a label's text fits inside it.
    static bool ShowsAllItsLines(QLabel* l) { return l->height() >= l->heightForWidth(l->width()); }

private slots:
    void init()
    {
        cwd = std::make_unique<ScopedTempCwd>();
    }
    void cleanup()
    {
        cwd.reset();
        SetTodayClock(nullptr);
    }

    void christmasInTheNewStyle()
    {
        Today(2027, 1, 7);
        FrmMain w;
        w.show();
        QLabel* cal = Label(w, "lblPravCal");
        QLabel* sv = Label(w, "lblPravSv");
        QVERIFY(cal && sv);
        QVERIFY(cal->text().startsWith(QStringLiteral(u"РОЖДЕСТВО ГОСПОДА БОГА И СПАСА НАШЕГО ИИСУСА ХРИСТА\n")));
        QCOMPARE(sv->text(), QStringLiteral(u"Рождественские Святки\n"));
        QVERIFY(cal->isVisible() && sv->isVisible());
        QVERIFY(ShowsAllItsLines(cal));
        QVERIFY(ShowsAllItsLines(sv));
        QCOMPARE(sv->y(), cal->y() + cal->height());
    }

    void longDayScrollsToItsLastLine()
    {
        Today(2002, 9, 26);  // Julian 13 September: long feast lines and the saints
        FrmMain w;
        w.show();
        QLabel* week = Label(w, "lblPravWeek");
        QLabel* cal = Label(w, "lblPravCal");
        QLabel* sv = Label(w, "lblPravSv");
        QLabel* food = Label(w, "lblPravFood");
        auto* bar = w.findChild<QScrollBar*>("Vscroll1");
        auto* page = w.findChild<QFrame*>("fraPrav");
        QVERIFY(week && cal && sv && food && bar && page);
        QVERIFY(ShowsAllItsLines(week));
        QVERIFY(ShowsAllItsLines(cal));
        QVERIFY(food->text().isEmpty() || ShowsAllItsLines(food));
        QCOMPARE(week->y(), 0);
        QCOMPARE(cal->y(), week->y() + week->height());
        // The last of the four lines standing: the fasting line, or the fast, or the feasts.
        auto last = [&] {
            for (QLabel* l : {food, sv}) if (!l->text().isEmpty()) return l->geometry().bottom();
            return cal->geometry().bottom();
        };
        QVERIFY(last() > page->height());
        QVERIFY(bar->isVisible());
        bar->setValue(bar->maximum());
        QCOMPARE(week->y(), -LinePixels(cal) * bar->maximum());
        const int scrolledBottom = last();
        QVERIFY2(scrolledBottom <= page->height(), qPrintable(QString::number(scrolledBottom)));
        QVERIFY(scrolledBottom > 0);
    }

    // The wheel over the text and the keys on the page scroll it by whole lines.
    void theTextScrollsByWheelAndKeys()
    {
        Today(2002, 9, 26);
        FrmMain w;
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QLabel* cal = Label(w, "lblPravCal");
        QLabel* week = Label(w, "lblPravWeek");
        auto* bar = w.findChild<QScrollBar*>("Vscroll1");
        auto* page = w.findChild<QFrame*>("fraPrav");
        QVERIFY(bar->isVisible() && bar->maximum() >= 3);
        const int line = LinePixels(cal);
        QVERIFY(line > 0);

        const QPoint at = cal->rect().center();
        QWheelEvent down(at, cal->mapToGlobal(at), {}, QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(cal, &down);
        QVERIFY(bar->value() > 0);
        QCOMPARE(week->y(), -line * bar->value());
        QWheelEvent up(at, cal->mapToGlobal(at), {}, QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(cal, &up);
        QCOMPARE(bar->value(), 0);

        // The page is in the tab chain.
        bool reached = false;
        for (int i = 0; i < 60 && !reached; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached = page->hasFocus();
        }
        QVERIFY(reached);
        QTest::keyClick(page, Qt::Key_Down);
        QCOMPARE(bar->value(), 1);
        QCOMPARE(week->y(), -line);
        QTest::keyClick(page, Qt::Key_Up);
        QCOMPARE(bar->value(), 0);
        QTest::keyClick(page, Qt::Key_PageDown);
        const int pageStep = bar->value();
        QVERIFY(pageStep >= 1 && pageStep * line < page->height());
        QTest::keyClick(page, Qt::Key_End);
        QCOMPARE(bar->value(), bar->maximum());
        QCOMPARE(week->y(), -line * bar->maximum());
        QTest::keyClick(page, Qt::Key_PageUp);
        QCOMPARE(bar->value(), bar->maximum() - pageStep);
        QTest::keyClick(page, Qt::Key_Home);
        QCOMPARE(bar->value(), 0);
    }

    void f7OnTheOrthodoxTabChangesNothing()
    {
        Today(2002, 1, 15);
        FrmMain w;
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QLabel* prav = Label(w, "lblPrav");
        QLabel* praz = Label(w, "lblPrazDay");
        auto* main = w.findChild<QFrame*>("fraPravMain");
        const QRect pravBefore = prav->geometry(), prazBefore = praz->geometry();
        const QColor colour = main->palette().color(QPalette::Window);
        QTest::keyClick(&w, Qt::Key_F7);
        QCOMPARE(w.model.PanelTab, uint8_t(1));
        QCOMPARE(prav->geometry(), pravBefore);
        QCOMPARE(praz->geometry(), prazBefore);
        QCOMPARE(main->palette().color(QPalette::Window), colour);
    }

    void easternPanelFollowsTheStyle()
    {
        Today(2026, 5, 10);
        FrmMain w;
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QLabel* vost = Label(w, "lblVost", 1);
        QVERIFY(vost);
        QVERIFY(vost->text().contains(QStringLiteral(u"16 февраля")));
        QTest::keyClick(&w, Qt::Key_F5);
        QVERIFY2(vost->text().contains(QStringLiteral(u"3 февраля")), qPrintable(vost->text()));
        QTest::keyClick(&w, Qt::Key_F6);
        QVERIFY(vost->text().contains(QStringLiteral(u"16 февраля")));
    }
};

DIRIREZUD_WINDOW_TEST_MAIN(ChurchWindowTest)

#include "church_window_test.moc"
