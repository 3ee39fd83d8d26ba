#include "help/open_url.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString programFolderOverride, dataFolderOverride;

QString ProgramFolder()
{
    if (!programFolderOverride.isEmpty()) return programFolderOverride;
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
}

// <prefix>/share/dirirezud for the program installed as <prefix>/bin/dirirezud.
QString DataFolder()
{
    if (!dataFolderOverride.isEmpty()) return dataFolderOverride;
    if (!QCoreApplication::instance()) return {};
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + u'/' + QString::fromUtf8(DIRIREZUD_DATA_FROM_BIN));
}

}  // namespace

QString HomePageUrl() { return QString::fromUtf8(DIRIREZUD_HOME_PAGE_URL); }
QString ContactEmail() { return QString::fromUtf8(DIRIREZUD_CONTACT_EMAIL); }

QString HelpPagePath()
{
    const QString program = ProgramFolder();
    QStringList places;
    if (!program.isEmpty())
        places << program + QStringLiteral("/Help/about.htm") << program + QStringLiteral("/about.htm");
    if (const QString data = DataFolder(); !data.isEmpty()) places << data + QStringLiteral("/Help/about.htm");
    for (const QString& p : places)
        if (QFileInfo(p).isFile()) return p;
    return {};
}

void SetHelpFolders(const QString& programFolder, const QString& dataFolder)
{
    programFolderOverride = programFolder;
    dataFolderOverride = dataFolder;
}
