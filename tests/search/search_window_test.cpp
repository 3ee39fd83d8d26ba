// "&Найти день" as the window runs it: real keys into the search field.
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

class SearchWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init() { fresh.Begin(2002, 1, 15); }
    void cleanup() { fresh.End(); }

    void enterPressesTheSearchOnceTheTextHasChanged()
    {
        FrmMain w;
        const int n = DayOfLeapYear(MakeDate(2000, 3, 8));
        QVERIFY(WritePrazConstRec(n, {int16_t(n), true, QStringLiteral("Международный женский день")}));
        w.model.PanelTab = 0;  // the holiday texts are searched
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto* field = w.findChild<QLineEdit*>("txtSearch");
        auto* button = w.findChild<QPushButton*>("cmdSearch");
        auto* month = w.findChild<QComboBox*>("cboMonth");
        const GridCell* day = PaintedLabel(w, "lblShowDay");
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());

        // Before any change of the text Enter is no press.
        QVERIFY(!button->isDefault());
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(w.model.SearchPos, int16_t(-1));
        QCOMPARE(month->currentText(), QString("Январь"));

        for (QChar c : QStringLiteral("ЖЕНСКИЙ"))  // Cyrillic keys, each with its text
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QVERIFY(button->isDefault());
        QCOMPARE(w.model.txtSearch.text, QString("ЖЕНСКИЙ"));
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(month->currentText(), QString("Март"));
        QCOMPARE(day->look.text, QString("8"));
        QCOMPARE(w.model.SearchPos, int16_t(31 + 28 + 7));
        // The only hit: the next press comes round to it again.
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(w.model.SearchPos, int16_t(31 + 28 + 7));
        QCOMPARE(day->look.text, QString("8"));
    }

private:
    FreshStart fresh;
};

DIRIREZUD_WINDOW_TEST_MAIN(SearchWindowTest)

#include "search_window_test.moc"
