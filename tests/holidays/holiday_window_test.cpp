// The holiday editor in the real window: keys and mouse through the widgets, then the file
// and the companion read what was typed.
#include <QAction>
#include <QClipboard>
#include <QMessageBox>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <map>

#include "app/cli_support.h"
#include "core/record_file.h"
#include "holidays/holiday_records.h"
#include "ui/app_setup.h"
#include "ui/frm_main.h"
#include "ui/widgets.h"
#include "window/grid_cells.h"
#include "window_test_support.h"

namespace {

// One key of the Russian layout: the key code is the capital letter, the text what it types.
void Key(QWidget* w, QChar c, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    const Qt::Key key = c == u' ' ? Qt::Key_Space : Qt::Key(c.toUpper().unicode());
    QTest::sendKeyEvent(QTest::Click, w, key, mods ? QString() : QString(c), mods);
}

void Type(QWidget* w, const QString& text)
{
    for (QChar c : text) Key(w, c);
}

}  // namespace

class HolidayWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init() { fresh.Begin(2002, 1, 15); }
    void cleanup() { fresh.End(); }

    void typedHolidayIsStoredOnExitAndTheCompanionReadsIt()
    {
        const QString text = QStringLiteral("Именины Ёлочки");
        {
            FrmMain w;
            w.show();
            w.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&w));
            auto* box = w.findChild<QPlainTextEdit*>("txtPrazdnik");
            auto* fixed = w.findChild<QPushButton*>("chkPrazConst");
            QVERIFY(box && fixed);
            QCOMPARE(fixed->toolTip(), QStringLiteral("Редактировать постоянные праздники"));
            QCOMPARE(w.findChild<QPushButton*>("chkPrazVar")->toolTip(),
                     QStringLiteral("Редактировать переходящие праздники"));
            QVERIFY(!fixed->icon().isNull());
            QVERIFY(!box->isVisible());

            // "&Дополнительно", then "&Изменить праздник".
            Key(&w, u'д', Qt::AltModifier);
            auto* tool = w.findChild<QMenu*>("menuTool");
            QTRY_VERIFY(tool->isVisible());
            Key(tool, u'и');
            QTRY_VERIFY(!tool->isVisible());
            QTRY_VERIFY(box->isVisible());
            QVERIFY(fixed->isChecked());
            QVERIFY(!box->isReadOnly());
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box));
            Type(QApplication::focusWidget(), text);
            QCOMPARE(box->toPlainText(), text);

            // A right click on Wednesday 16 January marks it red at once.
            const GridCells cells(w);
            GridCell* wed = cells.Showing("16");
            QVERIFY(wed);
            cells.Click(wed, Qt::RightButton);
            QCOMPARE(wed->look.fore, ToQColor(RedText, QGuiApplication::palette()));

            // "&Календарь", then "Вы&ход".
            Key(&w, u'к', Qt::AltModifier);
            auto* cal = w.findChild<QMenu*>("menuCal");
            QTRY_VERIFY(cal->isVisible());
            Key(cal, u'х');
            QTRY_VERIFY(!w.isVisible());
        }
        const QByteArray file = ReadWholeFile("Constprz.dat");
        QByteArray want = QByteArray::fromHex("0f000000");
        const QByteArray cp1251 = *EncodeCp1251(text);
        want.append(char(cp1251.size())).append('\0').append(cp1251);
        QCOMPARE(file.mid(14 * 128, want.size()), want);
        QCOMPARE(file.mid(15 * 128, 4), QByteArray::fromHex("1000ffff"));

        const CliRun day = RunCli({"day", "2002-01-15"}, fresh.path());
        QCOMPARE(day.code, 0);
        QVERIFY2(QString::fromUtf8(day.out).contains(text), day.out.constData());
    }

    // A paste that does not fit is cut, and a message says so; typing at the limit just stops.
    void theBoxStopsAtTheRecordsLimit()
    {
        FrmMain w;
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.Handle([&] { w.model.menuHollday_Click(); });
        auto* box = w.findChild<QPlainTextEdit*>("txtPrazdnik");
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box));
        Type(box, QString(120, u'я'));
        QTest::keyClick(box, Qt::Key_Return);  // two bytes: 122
        Type(box, QStringLiteral("юю"));
        QCOMPARE(box->toPlainText(), QString(120, u'я') + u'\n');
        QCOMPARE(w.model.txtPrazdnik.text, QString(120, u'я') + QStringLiteral("\r\n"));
        QVERIFY(!w.findChild<QMessageBox*>("MsgBox"));

        box->clear();
        QApplication::clipboard()->setText(QString(130, u'ж'));
        box->paste();
        QCOMPARE(box->toPlainText(), QString(122, u'ж'));
        QMessageBox* msg = nullptr;
        QTRY_VERIFY((msg = w.findChild<QMessageBox*>("MsgBox")) && msg->isVisible());
        QVERIFY(msg->text().contains(QStringLiteral("обрезан")));
        msg->accept();
    }

    // Closing with a text that cannot be stored: the window stays, the text in the box and the
    // mode on, until the user stores it or chooses to leave without it.
    void closingAfterARefusedStoreStaysUntilTheUserLeavesWithoutTheText()
    {
        const QString text = QStringLiteral("Не сохранится");
        FrmMain w;
        w.show();
        w.Handle([&] { w.model.menuHollday_Click(); });
        w.Handle([&] { w.model.txtPrazdnik_Change(text); });
        SetRecordFaults(nullptr, [](const QString&, int) { return 0; });
        auto answer = [&](const QString& start, QMessageBox::StandardButton button) {
            QMessageBox* msg = nullptr;
            QTRY_VERIFY((msg = w.findChild<QMessageBox*>("MsgBox")) && msg->isVisible() && msg->text().startsWith(start));
            msg->button(button)->click();
            QTRY_VERIFY(!msg->isVisible());
        };
        const QString refused = QStringLiteral("Праздник не сохранён"), leave = QStringLiteral("Выйти из программы без");

        w.close();
        QVERIFY(w.isVisible());
        answer(refused, QMessageBox::Ok);
        answer(leave, QMessageBox::No);
        QVERIFY(w.isVisible());
        QCOMPARE(w.model.txtPrazdnik.text, text);
        QVERIFY(w.model.chkPrazConst.value);

        w.close();  // "Вы&ход" asks the same
        QVERIFY(w.isVisible());
        answer(refused, QMessageBox::Ok);
        answer(leave, QMessageBox::Yes);
        QTRY_VERIFY(!w.isVisible());
        SetRecordFaults(nullptr, nullptr);
        QVERIFY(OpenHolidayFiles(true));
        QCOMPARE(ReadPrazConst(15).Text, QString());
        CloseHolidayFiles();
    }

    // Once the disk takes it again, the close stores the text kept in the box.
    void closingAfterTheDiskMendsStoresTheKeptText()
    {
        const QString text = QStringLiteral("Сохранится со второго раза");
        {
            FrmMain w;
            w.show();
            w.Handle([&] { w.model.menuHollday_Click(); });
            w.Handle([&] { w.model.txtPrazdnik_Change(text); });
            SetRecordFaults(nullptr, [](const QString&, int) { return 0; });
            w.Handle([&] { w.model.menuExit_Click(); });
            QVERIFY(w.isVisible());
            QMessageBox* msg = nullptr;
            QTRY_VERIFY((msg = w.findChild<QMessageBox*>("MsgBox")) && msg->isVisible());
            msg->accept();
            QTRY_VERIFY((msg = w.findChild<QMessageBox*>("MsgBox")) && msg->isVisible() &&
                        msg->text().startsWith(QStringLiteral("Выйти из программы без")));
            msg->button(QMessageBox::No)->click();
            SetRecordFaults(nullptr, nullptr);
            w.close();
            QTRY_VERIFY(!w.isVisible());
        }
        QVERIFY(OpenHolidayFiles(true));
        QCOMPARE(ReadPrazConst(15).Text, text);
        CloseHolidayFiles();
    }

    // The window and a second process store movable holidays of July 2002 at the same time,
    // each on days of its own: every store of both is in the file, and the other's texts are
    // whole. July 2002 begins on a Monday; the window takes the first and second Monday to
    // Wednesday, the other process Thursday to Saturday.
    void aSecondProcessStoringInTheSameMonthLosesNothing()
    {
        QProcess other;
        other.setWorkingDirectory(fresh.path());
        other.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        FrmMain w;
        w.show();
        w.Handle([&] { w.model.cboYear.select(2001); });
        w.Handle([&] { w.model.cboMonth.select(6); });
        w.Handle([&] { w.model.lblPrazDay_Click(); });
        other.start(QStringLiteral(ROBUST_STORE_TOOL), {QStringLiteral("race"), QStringLiteral("1"), QStringLiteral("20000")});
        QVERIFY(other.waitForStarted());
        const int days[] = {1, 2, 3, 8, 9, 10};
        std::map<int, QString> last;
        for (int round = 0; round < 60; ++round) {
            const int day = days[round % 6];
            const QString text = QStringLiteral("0:%1:%2").arg(day).arg(round) + QString(round % 5, u'x');
            int cell = -1;
            for (int i = 0; i < 37; ++i)
                if (w.model.lblDay[i].caption == QString::number(day)) cell = i;
            w.Handle([&] { w.model.lblDay_Click(cell); });
            w.Handle([&] { w.model.chkPrazVar.set(true); });
            w.Handle([&] { w.model.txtPrazdnik_Change(text); });
            w.Handle([&] { w.model.chkPrazVar.set(false); });
            QVERIFY(!w.findChild<QMessageBox*>("MsgBox"));
            last[day] = text;
            const PrazVarRec july = ReadPrazVar(7);
            for (const auto& [d, t] : last) QCOMPARE(MovableHolidayOf(july, MakeDate(2002, 7, d), w.model.MonthLen[7]), t);
        }
        QVERIFY(other.waitForFinished(60000));
        QCOMPARE(QString::fromUtf8(other.readAllStandardOutput()).trimmed(), QStringLiteral("lost 0 garbled 0 refused 0"));
        const PrazVarRec july = ReadPrazVar(7);
        for (const auto& [d, t] : last) QCOMPARE(MovableHolidayOf(july, MakeDate(2002, 7, d), w.model.MonthLen[7]), t);
    }

    // The keyboard's way to the right button, and a letter the records cannot hold.
    void spaceOnADayMarksItAndAnUnencodableLetterIsSaid()
    {
        FrmMain w;
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.Handle([&] { w.model.menuHollday_Click(); });
        auto* box = w.findChild<QPlainTextEdit*>("txtPrazdnik");
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box));
        Type(box, QStringLiteral(u"Ёлка ☦"));
        QCOMPARE(box->toPlainText(), QStringLiteral(u"Ёлка "));
        QMessageBox* msg = nullptr;
        QTRY_VERIFY((msg = w.findChild<QMessageBox*>("MsgBox")) && msg->isVisible());
        QVERIFY(msg->text().contains(QStringLiteral("Windows-1251")));
        msg->accept();
        QTRY_VERIFY(!w.findChild<QMessageBox*>("MsgBox"));
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        box->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box));

        // Tab from the box and the edit buttons to the grid's one cell, 15 January.
        const GridCells cells(w);
        GridCell* day = nullptr;
        for (int i = 0; i < 20 && !day; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            day = cells.Focused();
        }
        QVERIFY(day);
        QCOMPARE(day->look.text, QString("15"));
        const int n = DayOfLeapYear(MakeDate(2002, 1, 15));
        const QColor red = ToQColor(RedText, QGuiApplication::palette());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(day->look.fore, red);
        QVERIFY(ReadPrazConst(n).RedDay);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Menu);
        QVERIFY(day->look.fore != red);
        QVERIFY(!ReadPrazConst(n).RedDay);
    }

    // The mode shows: a pressed edit button is darker, the box a white framed field only then.
    void theEditModeShows()
    {
        FrmMain w;
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(&w, Qt::Key_F8);  // the holiday page, not editing
        auto* box = w.findChild<QPlainTextEdit*>("txtPrazdnik");
        auto* fixed = w.findChild<QPushButton*>("chkPrazConst");
        QTRY_VERIFY(box->isVisible());
        auto lightness = [](QWidget* b) {
            const QImage img = b->grab().toImage();
            double sum = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) sum += QColor(img.pixel(x, y)).lightnessF();
            return sum / (img.width() * img.height());
        };
        const QColor page = w.findChild<QWidget*>("fraPravMain")->palette().color(QPalette::Window);
        QVERIFY(box->isReadOnly());
        QCOMPARE(box->frameShape(), QFrame::NoFrame);
        QCOMPARE(box->viewport()->palette().color(QPalette::Base), page);
        const double up = lightness(fixed);

        QTest::mouseClick(fixed, Qt::LeftButton);
        QVERIFY(fixed->isChecked() && !box->isReadOnly());
        QVERIFY2(up - lightness(fixed) > 0.15, qPrintable(QString::number(up - lightness(fixed))));
        QVERIFY(box->frameShape() != QFrame::NoFrame);
        QCOMPARE(box->viewport()->palette().color(QPalette::Base), QColor(Qt::white));
        QVERIFY(page != QColor(Qt::white));
    }

private:
    FreshStart fresh;
};

DIRIREZUD_WINDOW_TEST_MAIN(HolidayWindowTest)

#include "holiday_window_test.moc"
