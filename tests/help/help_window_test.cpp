#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "help/open_url.h"
#include "test_support.h"
#include "ui/app_setup.h"
#include "ui/frm_main.h"
#include "window_test_support.h"

// Stands in for the desktop's default browser and mail program.
class Desktop : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

class HelpWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        SetTodayClock([] { return MakeDate(2002, 1, 15); });
        cwd = std::make_unique<ScopedTempCwd>();
        program = std::make_unique<QTemporaryDir>();
        QDir().mkpath(program->path() + "/Help");
        SetHelpFolders(program->path(), program->path() + "/share");
        for (const char* scheme : {"file", "https", "http", "mailto"})
            QDesktopServices::setUrlHandler(scheme, &desktop, "open");
        desktop.opened.clear();
    }
    void cleanup()
    {
        for (const char* scheme : {"file", "https", "http", "mailto"}) QDesktopServices::unsetUrlHandler(scheme);
        SetHelpFolders({}, {});
        QDirIterator it(program->path(), {"temp.url"}, QDir::Files, QDirIterator::Subdirectories);
        QVERIFY2(!it.hasNext(), "a shortcut file was left behind");
        program.reset();
        cwd.reset();
        SetTodayClock(nullptr);
    }

    void f1AndUpdateHandTheirAddressesToTheDesktop()
    {
        const QString page = program->path() + "/Help/about.htm";
        QVERIFY(WriteWholeFile(page, "<html></html>"));
        FrmMain w;
        Start(w);
        QTest::keyClick(&w, Qt::Key_F1);
        QTRY_COMPARE(desktop.opened.size(), 1);
        QCOMPARE(desktop.opened[0], QUrl::fromLocalFile(page));
        w.findChild<QAction*>("menuUpdate")->trigger();
        QTRY_COMPARE(desktop.opened.size(), 2);
        QCOMPARE(desktop.opened[1], QUrl(HomePageUrl()));
    }

    // Installed as <prefix>/bin/dirirezud, the page is <prefix>/share/dirirezud/Help/about.htm.
    void installedPageIsFoundBesideTheProgramsPrefix()
    {
        QTemporaryDir prefix;
        SetHelpFolders(prefix.path() + "/bin", {});
        QDir().mkpath(prefix.path() + "/bin");
        const QString page = QCoreApplication::applicationDirPath() + "/../share/dirirezud/Help/about.htm";
        QDir(QCoreApplication::applicationDirPath() + "/../share").removeRecursively();
        QVERIFY(QDir().mkpath(QFileInfo(page).path()));
        QVERIFY(WriteWholeFile(page, "<html></html>"));
        FrmMain w;
        Start(w);
        QTest::keyClick(&w, Qt::Key_F1);
        QTRY_COMPARE(desktop.opened.size(), 1);
        QCOMPARE(desktop.opened[0], QUrl::fromLocalFile(QDir::cleanPath(page)));
        QDir(QCoreApplication::applicationDirPath() + "/../share").removeRecursively();
    }

    void missingPageAndRefusedAddressAreSaid()
    {
        FrmMain w;
        Start(w);
        QTest::keyClick(&w, Qt::Key_F1);
        QMessageBox* box = nullptr;
        QTRY_VERIFY((box = w.findChild<QMessageBox*>("MsgBox")) && box->isVisible());
        QCOMPARE(box->text(), QString("Файл помощи about.htm не найден!"));
        QCOMPARE(box->windowTitle(), QString("Zerize dirirezud"));
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        QCOMPARE(box->buttons().size(), 1);
        box->buttons()[0]->click();
        QTRY_VERIFY(!w.findChild<QMessageBox*>("MsgBox"));
        QVERIFY(desktop.opened.isEmpty());

        // No handler answers (this platform has no desktop): the address is named.
        QDesktopServices::unsetUrlHandler("https");
        w.findChild<QAction*>("menuUpdate")->trigger();
        QTRY_VERIFY((box = w.findChild<QMessageBox*>("MsgBox")) && box->isVisible());
        QVERIFY2(box->text().contains(HomePageUrl()), qPrintable(box->text()));
        box->buttons()[0]->click();
    }

    void aboutBoxLinksAndItsThreeWaysOut()
    {
        FrmMain w;
        Start(w);
        QAction* about = w.findChild<QAction*>("menuAbout");
        about->trigger();
        QDialog* dlg = Dialog(w);
        QVERIFY(dlg);
        QCOMPARE(dlg->windowTitle(), QString("О программе"));
        QVERIFY(!w.isEnabled());
        auto* www = dlg->findChild<QLabel*>("lblWWW");
        auto* email = dlg->findChild<QLabel*>("lblEmail");
        QCOMPARE(www->toolTip(), QString("Загляни сюда"));
        QCOMPARE(email->toolTip(), QString("E-mail"));
        QCOMPARE(www->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(email->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(www->font().bold() && www->font().underline());
        QCOMPARE(www->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(email->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        QCOMPARE(dlg->findChild<QLabel*>("lblVersion")->text(), QString("Velmora  v" DIRIREZUD_PROJECT_VERSION));
        QTest::mouseClick(www, Qt::LeftButton);
        QTest::mouseClick(email, Qt::LeftButton);
        QTRY_COMPARE(desktop.opened.size(), 2);
        QCOMPARE(desktop.opened[0], QUrl(HomePageUrl()));
        QCOMPARE(desktop.opened[1], QUrl("mailto:" + ContactEmail()));
        // By keyboard: Tab from OK reaches both links, Enter opens each, and they are links.
        QTRY_COMPARE(QApplication::activeWindow(), dlg);
        QWidget* ok = dlg->findChild<QPushButton*>("cmdOK");
        QTRY_COMPARE(QApplication::focusWidget(), ok);
        QTest::keyClick(ok, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), www);
        QTest::keyClick(www, Qt::Key_Return);
        QTest::keyClick(www, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), email);
        QTest::keyClick(email, Qt::Key_Enter, Qt::KeypadModifier);
        QTRY_COMPARE(desktop.opened.size(), 4);
        QCOMPARE(desktop.opened[2], QUrl(HomePageUrl()));
        QCOMPARE(desktop.opened[3], QUrl("mailto:" + ContactEmail()));
        QVERIFY(w.Form(FormId::About));  // Enter on a link is no OK
        QCOMPARE(QAccessible::queryAccessibleInterface(www)->role(), QAccessible::Link);
        QTest::keyClick(email, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), ok);

        // Esc, Enter and OK each close it and give the main window back.
        for (int way = 0; way < 3; ++way) {
            if (way > 0) {
                about->trigger();
                dlg = Dialog(w);
                QVERIFY(dlg);
            }
            QTRY_COMPARE(QApplication::activeWindow(), dlg);
            auto* ok = dlg->findChild<QPushButton*>("cmdOK");
            QVERIFY(ok->isDefault());
            if (way == 0) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            if (way == 1) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            if (way == 2) QTest::mouseClick(ok, Qt::LeftButton);
            QTRY_VERIFY2(!w.Form(FormId::About), qPrintable(QString::number(way)));
            QVERIFY(w.isEnabled());
            QVERIFY(!w.host.frmAbout);
        }
    }

private:
    static void Start(FrmMain& w)
    {
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
    }
    static QDialog* Dialog(FrmMain& w)
    {
        if (!QTest::qWaitFor([&] { return w.Form(FormId::About) != nullptr; })) return nullptr;
        auto* d = qobject_cast<QDialog*>(w.Form(FormId::About)->widget());
        return d && QTest::qWaitFor([&] { return d->isVisible(); }) ? d : nullptr;
    }

    Desktop desktop;
    std::unique_ptr<ScopedTempCwd> cwd;
    std::unique_ptr<QTemporaryDir> program;
};

DIRIREZUD_WINDOW_TEST_MAIN(HelpWindowTest)

#include "help_window_test.moc"
