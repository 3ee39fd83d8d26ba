#include "help/open_url.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "window/form_host.h"

namespace {

QString programFolderOverride, dataFolderOverride;

QString ProgramFolder()
{
    if (!programFolderOverride.isEmpty()) return programFolderOverride;
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
}

QString DataFolder()
{
    return dataFolderOverride.isEmpty() ? QString::fromUtf8(DIRIREZUD_DATA_FOLDER) : dataFolderOverride;
}

}  // namespace

QString HomePageUrl() { return QString::fromUtf8(DIRIREZUD_HOME_PAGE_URL); }
QString ContactEmail() { return QString::fromUtf8(DIRIREZUD_CONTACT_EMAIL); }

void OpenUrl(FormHost& host, const QString& target)
{
    host.OpenAddress(target == QLatin1String("brevital") ? HomePageUrl() : target);
}

QString HelpPagePath()
{
    const QString program = ProgramFolder();
    QStringList places;
    if (!program.isEmpty())
        places << program + QStringLiteral("/Help/about.htm") << program + QStringLiteral("/about.htm");
    places << DataFolder() + QStringLiteral("/Help/about.htm");
    for (const QString& p : places)
        if (QFileInfo(p).isFile()) return p;
    return {};
}

void SetHelpFolders(const QString& programFolder, const QString& dataFolder)
{
    programFolderOverride = programFolder;
    dataFolderOverride = dataFolder;
}
