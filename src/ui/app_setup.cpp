#include "ui/app_setup.h"

#include <QApplication>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QIconEngine>
#include <QPointer>
#include <QProxyStyle>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <atomic>
#include <cstring>
#include <mutex>

#include "ui/app_icon.h"

namespace {

// Qt's own texts in Russian (standard buttons, a text box's menu, the print dialog), read from
// the catalogue when the first of them is asked for: the main window shows none, so its start
// maps none of the catalogue.
class QtCatalogue : public QTranslator {
public:
    QtCatalogue(QString file, QObject* parent) : QTranslator(parent), file(std::move(file)) {}
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        // Asked at once by the installing; no answer means left to right, as the catalogue says.
        if (!loaded.load(std::memory_order_acquire) && source && std::strcmp(source, "QT_LAYOUT_DIRECTION") == 0) return {};
        std::call_once(once, [this] {
            // Unreadable, it translates nothing: Qt's texts stay in English, as with no catalogue.
            (void)catalogue.load(file);
            loaded.store(true, std::memory_order_release);
        });
        return catalogue.translate(context, source, disambiguation, n);
    }
    bool isEmpty() const override { return false; }

private:
    const QString file;
    mutable std::once_flag once;
    mutable std::atomic<bool> loaded{false};
    mutable QTranslator catalogue;
};

// A standard icon made from the style's files when it is first drawn or measured.
class DeferredIcon : public QIconEngine {
public:
    DeferredIcon(const QStyle* style, QStyle::StandardPixmap which) : style(style), which(which) {}
    void paint(QPainter* p, const QRect& r, QIcon::Mode mode, QIcon::State state) override
    {
        Made().paint(p, r, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override { return Made().pixmap(size, mode, state); }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return Made().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Made().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override { return Made().availableSizes(mode, state); }
    bool isNull() override { return Made().isNull(); }
    QIconEngine* clone() const override { return new DeferredIcon(style, which); }

private:
    QIcon& Made()
    {
        if (!made && style) icon = style->standardIcon(which);
        made = true;
        return icon;
    }
    QPointer<const QStyle> style;
    const QStyle::StandardPixmap which;
    QIcon icon;
    bool made = false;
};

// The desktop's style, but for the icon of the menu bar's button for entries that do not fit:
// the bar makes it with itself, and reading its pictures was the first image the window's start
// read (Qt's image readers are looked up then). The button shows only in a window too narrow for
// the menus.
class ProgramStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        if (which == SP_ToolBarHorizontalExtensionButton && !option) return QIcon(new DeferredIcon(baseStyle(), which));
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

}  // namespace

void SetUpApplication(QApplication& app)
{
    app.setStyle(new ProgramStyle);
    // The window is laid out for these faces; metric-compatible ones stand in for them.
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("Times New Roman", "Liberation Serif");
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    const QString qtbase = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ru.qm");
    if (QFileInfo::exists(qtbase)) app.installTranslator(new QtCatalogue(qtbase, &app));
    app.setApplicationName("dirirezud");
    // The desktop file name ties the window to the menu entry and its icon.
    app.setDesktopFileName(AppId());
}

void SetApplicationIcon(QApplication& app)
{
    app.setWindowIcon(WindowIcon());
}

namespace {

QString FaceAmong(const QStringList& installed, const QString& family)
{
    if (installed.contains(family, Qt::CaseInsensitive)) return family;
    // Only a stand-in that is there: else the font database chooses as it always has.
    const QStringList stand = QFont::substitutes(family);
    return !stand.isEmpty() && installed.contains(stand.first(), Qt::CaseInsensitive) ? stand.first() : family;
}

}  // namespace

QString FaceOf(const QString& family) { return FaceAmong(QFontDatabase::families(), family); }

QString DesignFaces::Of(const QString& family)
{
    if (const auto it = faces.find(family); it != faces.end()) return it->second;
    if (!read) {
        installed = QFontDatabase::families();
        read = true;
    }
    return faces.emplace(family, FaceAmong(installed, family)).first->second;
}
