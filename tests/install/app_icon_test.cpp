// The window's icon is the menu entry's: every rendered size for the dialogs, and for the whole
// application the sizes a window manager asks for, each as rendered.
#include <QApplication>
#include <QTest>

#include "ui/app_icon.h"
#include "ui/app_setup.h"

class AppIconTest : public QObject {
    Q_OBJECT
private slots:
    void everySizeIsThere()
    {
        const QIcon icon = AppIcon();
        QVERIFY(!icon.isNull());
        const QList<QSize> sizes = icon.availableSizes();
        for (const int s : {16, 22, 24, 32, 48, 64, 128, 256})
            QVERIFY2(sizes.contains(QSize(s, s)), qPrintable(QString::number(s)));
        // A size that was rendered is used as it is, not scaled down from a larger one.
        const auto pm = [](const QImage& i) { return i.convertToFormat(QImage::Format_ARGB32_Premultiplied); };
        QCOMPARE(pm(icon.pixmap(QSize(16, 16)).toImage()), pm(QImage(":/dirirezud/icons/16.png")));
    }

    void theApplicationUsesIt()
    {
        auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
        QVERIFY(app);
        SetUpApplication(*app);
        SetApplicationIcon(*app);
        const QIcon window = QApplication::windowIcon();
        QCOMPARE(window.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));
        const auto pm = [](const QImage& i) { return i.convertToFormat(QImage::Format_ARGB32_Premultiplied); };
        for (const int s : {16, 32, 48})
            QCOMPARE(pm(window.pixmap(QSize(s, s)).toImage()), pm(QImage(QStringLiteral(":/dirirezud/icons/%1.png").arg(s))));
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("io.github.dirirezud.Dirirezud"));
    }
};

QTEST_MAIN(AppIconTest)
#include "app_icon_test.moc"
