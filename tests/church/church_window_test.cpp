#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QtTest>

#include "test_support.h"
#include "window/app_setup.h"
#include "window/frm_main.h"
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
    // Every line of a label's text fits inside it.
    static bool ShowsAllItsLines(QLabel* l) { return l->height() >= l->heightForWidth(l->width()); }

private slots:
    void init()
    {
        Calendar::Reset();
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
        QCOMPARE(week->y(), -TwipsToPixels(225 * bar->maximum()));
        const int scrolledBottom = last();
        QVERIFY2(scrolledBottom <= page->height(), qPrintable(QString::number(scrolledBottom)));
        QVERIFY(scrolledBottom > 0);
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
        QCOMPARE(Calendar::PanelTab, uint8_t(1));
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
