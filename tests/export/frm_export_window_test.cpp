// The export as a user goes: the menu by keys, the dialog, Qt's file dialog, Enter.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractButton>
#include <QtTest>

#include "test_support.h"
#include "ui/app_setup.h"
#include "ui/frm_main.h"
#include "window_test_support.h"

class ExportWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init() { fresh.Begin(2026, 12, 22); }
    void cleanup() { fresh.End(); }

    void byKeysToAFile()
    {
        FrmMain w;
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Alt+Д opens "&Дополнительно", Э picks the export (QTest has no text for Cyrillic keys).
        QTest::sendKeyEvent(QTest::Click, &w, Qt::Key(QChar(u'Д').unicode()), QStringLiteral("д"), Qt::AltModifier);
        QWidget* menu = nullptr;
        QTRY_VERIFY((menu = QApplication::activePopupWidget()));
        QTest::sendKeyEvent(QTest::Click, menu, Qt::Key(QChar(u'Э').unicode()), QStringLiteral("э"), Qt::NoModifier);
        QDialog* d = nullptr;
        QTRY_VERIFY((d = w.findChild<QDialog*>("frmExport")) && d->isVisible());
        QCOMPARE(d->windowTitle(), QString("Экспорт в iCalendar"));
        QVERIFY(!w.isEnabled());
        QCOMPARE(d->findChild<QLineEdit*>("txtFrom")->text(), QString("2026"));
        QVERIFY(!d->findChild<QCheckBox*>("chkMoon")->isChecked());
        d->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), d);
        QTest::keyClick(d, Qt::Key_Return);  // "&Сохранить…" is the default button
        QFileDialog* f = nullptr;
        QTRY_VERIFY((f = d->findChild<QFileDialog*>("dlgIcs")) && f->isVisible());
        QCOMPARE(f->windowTitle(), QString("Сохранить в iCalendar"));
        f->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), f);
        auto* name = f->findChild<QLineEdit*>("fileNameEdit");
        QVERIFY(name);
        QCOMPARE(name->text(), QString("Календарь-2026.ics"));
        QTest::keyClick(name, Qt::Key_Return);
        QTRY_VERIFY(QFile::exists("Календарь-2026.ics"));
        QTRY_VERIFY(!w.findChild<QDialog*>("frmExport"));
        QVERIFY(w.isEnabled());
        QVERIFY(ReadWholeFile("Календарь-2026.ics").endsWith("END:VCALENDAR\r\n"));
    }

    // Each access key of the dialog stands for one control, so Alt+С does save.
    void eachAccessKeyOnce()
    {
        FrmMain w;
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.Handle([&] { w.model.menuExport_Click(); });
        QDialog* d = nullptr;
        QTRY_VERIFY((d = w.findChild<QDialog*>("frmExport")) && d->isVisible());
        QStringList texts;
        for (QAbstractButton* b : d->findChildren<QAbstractButton*>()) texts << b->text();
        for (QLabel* l : d->findChildren<QLabel*>()) texts << l->text();
        QMap<QChar, QString> keys;
        for (const QString& t : texts) {
            const qsizetype at = QString(t).replace(QStringLiteral("&&"), QStringLiteral("__")).indexOf(u'&');
            if (at < 0 || at + 1 >= t.size()) continue;
            const QChar key = t[at + 1].toUpper();
            QVERIFY2(!keys.contains(key), qPrintable(keys.value(key) + " / " + t));
            keys[key] = t;
        }
        QVERIFY(keys.size() >= 7);
        d->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), d);
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key(QChar(u'С').unicode()), QStringLiteral("с"),
                            Qt::AltModifier);
        QFileDialog* f = nullptr;
        QTRY_VERIFY((f = d->findChild<QFileDialog*>("dlgIcs")) && f->isVisible());
        f->reject();
    }

private:
    FreshStart fresh;
};

DIRIREZUD_WINDOW_TEST_MAIN(ExportWindowTest)

#include "frm_export_window_test.moc"
