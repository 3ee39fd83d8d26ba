#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "core/location_file.h"
#include "forms/frm_options_model.h"
#include "test_support.h"
#include "ui/app_setup.h"
#include "ui/frm_main.h"
#include "window/grid_cells.h"
#include "window_test_support.h"

class FrmOptionsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init() { fresh.Begin(2002, 1, 15); }
    void cleanup() { fresh.End(); }

    // F11, the place typed into the boxes in tab order, Apply, OK.
    void typedPlaceIsStoredAndShown()
    {
        FrmMain w;
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        const GridCell* rise = PaintedLabel(w, "lblSunRise");
        const QString before = rise->look.text;

        QTest::keyClick(&w, Qt::Key_F11);
        QTRY_VERIFY(w.Form(FormId::Options));
        auto* dlg = qobject_cast<QDialog*>(w.Form(FormId::Options)->widget());
        QVERIFY(dlg);
        QTRY_VERIFY(dlg->isVisible());
        QCOMPARE(dlg->windowTitle(), QString("Настройка"));
        QVERIFY(!w.isEnabled());
        auto* apply = dlg->findChild<QPushButton*>("cmdApply");
        QVERIFY(!apply->isEnabled());
        QTRY_COMPARE(QApplication::activeWindow(), dlg);

        // Each box: its whole text replaced by what is typed, then Tab.
        const char* order[] = {"cboShyr_Gr", "cboShyr_Min", "cboDol_Gr", "cboDol_Min", "cboH_Po"};
        const char* typed[] = {"40", "43", "-74", "00", "19"};
        for (int i = 0; i < 5; ++i) {
            auto* box = dlg->findChild<QComboBox*>(order[i]);
            QTRY_VERIFY2(box->hasFocus(), order[i]);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), typed[i]);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(dlg->findChild<QComboBox*>("cboDol_Min")->currentText(), QString("0"));
        auto* summer = dlg->findChild<QCheckBox*>("chkSummerTime");
        QTRY_VERIFY(summer->hasFocus());
        QVERIFY(summer->isChecked());
        QTest::keyClick(summer, Qt::Key_Space);
        QVERIFY(!summer->isChecked());
        QVERIFY(apply->isEnabled());
        // The city, then the buttons in the order OK, Отмена, Apply.
        QTest::keyClick(summer, Qt::Key_Tab);
        QTRY_VERIFY(dlg->findChild<QComboBox*>("cboCity")->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_VERIFY(dlg->findChild<QPushButton*>("cmdOK")->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_VERIFY(dlg->findChild<QPushButton*>("cmdCancel")->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_VERIFY(apply->hasFocus());
        QTest::keyClick(apply, Qt::Key_Space);
        QTRY_VERIFY(!apply->isEnabled());
        EXPECT_FILE_HEAD();
        QTest::mouseClick(dlg->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
        QTRY_VERIFY(!w.Form(FormId::Options));
        QTRY_VERIFY(w.isEnabled());
        QVERIFY(rise->look.text != before);
        QCOMPARE(rise->look.text, w.model.lblSunRise.caption);
        QCOMPARE(w.model.LocRec.Shyr_Gr, int16_t(40));
        QCOMPARE(LongitudeOf(w.model.LocRec).west, true);
    }

    void escapeCancelsAndClosingTheMainWindowClosesBoth()
    {
        FrmMain w;
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(&w, Qt::Key_F11);
        QTRY_VERIFY(w.Form(FormId::Options));
        QWidget* dlg = w.Form(FormId::Options)->widget();
        QTRY_COMPARE(QApplication::activeWindow(), dlg);
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus && focus->window() == dlg);
        QTest::keyClick(focus, Qt::Key_Escape);
        QTRY_VERIFY(!w.Form(FormId::Options));
        QVERIFY(w.isEnabled());
        QTRY_COMPARE(QApplication::activeWindow(), &w);

        QTest::keyClick(&w, Qt::Key_F11);
        QTRY_VERIFY(w.Form(FormId::Options));
        w.close();
        QVERIFY(!w.host.frmOptions);
        QVERIFY(!w.Form(FormId::Options));
    }

    // From the summer-time box by keyboard alone: Tab to the city, a city picked by its first
    // letters, the boxes filled, OK; the box is named for a screen reader.
    void cityByKeyboard()
    {
        FrmMain w;
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(&w, Qt::Key_F11);
        QTRY_VERIFY(w.Form(FormId::Options));
        QWidget* dlg = w.Form(FormId::Options)->widget();
        QTRY_COMPARE(QApplication::activeWindow(), dlg);
        auto* city = dlg->findChild<QComboBox*>("cboCity");
        QVERIFY(city);
        QCOMPARE(city->currentText(), QString("вручную"));
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(city);
        QVERIFY(a);
        QCOMPARE(a->text(QAccessible::Description), QString("Город"));
        const auto labels = a->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.front().first->text(QAccessible::Name), QString("Город:"));

        auto* summer = dlg->findChild<QCheckBox*>("chkSummerTime");
        summer->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(summer->hasFocus());
        QTest::keyClick(summer, Qt::Key_Tab);
        QTRY_VERIFY(city->hasFocus());
        for (QChar c : QString("Москва"))  // keyClicks takes ASCII only
            QTest::sendKeyEvent(QTest::Click, city, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QCOMPARE(city->currentText(), QString("Москва"));
        QCOMPARE(dlg->findChild<QComboBox*>("cboShyr_Gr")->currentText(), QString("55"));
        QCOMPARE(dlg->findChild<QComboBox*>("cboDol_Min")->currentText(), QString("37"));
        QCOMPARE(dlg->findChild<QComboBox*>("cboH_Po")->currentText(), QString("3"));
        QVERIFY(!summer->isChecked());
        QTest::keyClick(city, Qt::Key_Tab);
        QTRY_VERIFY(dlg->findChild<QPushButton*>("cmdOK")->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTRY_VERIFY(!w.Form(FormId::Options));
        QCOMPARE(w.model.LocRec.Tz, QByteArray("Europe/Moscow"));

        // Opened again on the city; the summer-time box by hand gives "вручную".
        QTRY_COMPARE(QApplication::activeWindow(), &w);
        QTest::keyClick(&w, Qt::Key_F11);
        QTRY_VERIFY(w.Form(FormId::Options));
        dlg = w.Form(FormId::Options)->widget();
        city = dlg->findChild<QComboBox*>("cboCity");
        QCOMPARE(city->currentText(), QString("Москва"));
        QTest::mouseClick(dlg->findChild<QCheckBox*>("chkSummerTime"), Qt::LeftButton);
        QTRY_COMPARE(city->currentText(), QString("вручную"));
    }

    // What a screen reader hears of the dialog, and Enter on each of its buttons.
    void namedBoxesAndEnterOnTheFocusedButton()
    {
        FrmMain w;
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(&w, Qt::Key_F11);
        QTRY_VERIFY(w.Form(FormId::Options));
        QWidget* dlg = w.Form(FormId::Options)->widget();
        QTRY_COMPARE(QApplication::activeWindow(), dlg);

        const std::pair<const char*, const char*> names[] = {
            {"cboShyr_Gr", "Широта, градусы"}, {"cboShyr_Min", "Широта, минуты"}, {"cboDol_Gr", "Долгота, градусы"},
            {"cboDol_Min", "Долгота, минуты"}, {"cboH_Po", "Часовой пояс"}};
        for (const auto& [box, name] : names)
            QCOMPARE(QAccessible::queryAccessibleInterface(dlg->findChild<QComboBox*>(box))->text(QAccessible::Name),
                     QString::fromUtf8(name));
        auto* zone = dlg->findChild<QComboBox*>("cboH_Po");
        const QString meaning = QStringLiteral(u"часов к востоку от Гринвича; 19 = UTC−5");
        QCOMPARE(zone->toolTip(), meaning);
        QCOMPARE(QAccessible::queryAccessibleInterface(zone)->text(QAccessible::Description), meaning);
        // The degree and minute marks are drawn, not read out.
        QStringList said;
        std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* a) {
            said << a->text(QAccessible::Name);
            for (int i = 0; i < a->childCount(); ++i)
                if (QAccessibleInterface* c = a->child(i)) walk(c);
        };
        walk(QAccessible::queryAccessibleInterface(dlg));
        QVERIFY2(!said.contains("o") && !said.contains("'"), qPrintable(said.join('|')));

        // New York's zone as people write it.
        zone->setFocus();
        QTRY_VERIFY(zone->hasFocus());
        QTest::keyClick(zone, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(zone, "-5");
        QTest::keyClick(zone, Qt::Key_Tab);
        QTRY_COMPARE(zone->currentText(), QString("19"));

        // Enter on Применить stores, on OK applies and closes.
        auto* apply = dlg->findChild<QPushButton*>("cmdApply");
        apply->setFocus();
        QTRY_VERIFY(apply->hasFocus());
        QTest::keyClick(apply, Qt::Key_Return);
        QTRY_VERIFY(!apply->isEnabled());
        QCOMPARE(w.model.LocRec.H_Po, uint8_t(19));
        w.model.LocRec.H_Po = 2;  // OK takes the boxes again
        auto* ok = dlg->findChild<QPushButton*>("cmdOK");
        ok->setFocus();
        QTRY_VERIFY(ok->hasFocus());
        QTest::keyClick(ok, Qt::Key_Enter, Qt::KeypadModifier);
        QTRY_VERIFY(!w.Form(FormId::Options));
        QCOMPARE(w.model.LocRec.H_Po, uint8_t(19));

        // And on Отмена it cancels.
        QTRY_COMPARE(QApplication::activeWindow(), &w);
        QTest::keyClick(&w, Qt::Key_F11);
        QTRY_VERIFY(w.Form(FormId::Options));
        dlg = w.Form(FormId::Options)->widget();
        QTRY_COMPARE(QApplication::activeWindow(), dlg);
        auto* cancel = dlg->findChild<QPushButton*>("cmdCancel");
        cancel->setFocus();
        QTRY_VERIFY(cancel->hasFocus());
        QTest::keyClick(cancel, Qt::Key_Return);
        QTRY_VERIFY(!w.Form(FormId::Options));
    }

private:
    void EXPECT_FILE_HEAD()
    {
        QCOMPARE(ReadWholeFile("Calendar.ini").left(9).toHex(), QByteArray("28002b6a0007000001"));
    }
    FreshStart fresh;
};

DIRIREZUD_WINDOW_TEST_MAIN(FrmOptionsWindowTest)

#include "frm_options_window_test.moc"
