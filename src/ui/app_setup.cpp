#include "ui/app_setup.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <map>

#include "ui/app_icon.h"

void SetUpApplication(QApplication& app)
{
    // The window is laid out for these faces; metric-compatible ones stand in for them.
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("Times New Roman", "Liberation Serif");
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    auto* qt = new QTranslator(&app);
    if (qt->load(QLocale(QLocale::Russian), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(qt);
    app.setApplicationName("dirirezud");
    // The desktop file name ties the window to the menu entry and its icon.
    app.setDesktopFileName(AppId());
}

void SetApplicationIcon(QApplication& app)
{
    app.setWindowIcon(WindowIcon());
}

QString FaceOf(const QString& family)
{
    static std::map<QString, QString> faces;  // the window's thread only
    if (const auto it = faces.find(family); it != faces.end()) return it->second;
    static const QStringList installed = QFontDatabase::families();
    QString face = family;
    if (!installed.contains(family, Qt::CaseInsensitive)) {
        // Only a stand-in that is there: else the font database chooses as it always has.
        const QStringList stand = QFont::substitutes(family);
        if (!stand.isEmpty() && installed.contains(stand.first(), Qt::CaseInsensitive)) face = stand.first();
    }
    faces.emplace(family, face);
    return face;
}
