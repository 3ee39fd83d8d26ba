// Built with the icon's resource in packaging/, where the PNG sizes are rendered from the SVG.
#include "ui/app_icon.h"

#include <QDirIterator>

QIcon AppIcon()
{
    QIcon icon;
    // The folder holds only the PNG sizes; a name filter would start a regular expression engine.
    QDirIterator it(QStringLiteral(":/dirirezud/icons"), QDir::Files);
    while (it.hasNext()) icon.addFile(it.next());
    return icon;
}

QIcon WindowIcon()
{
    // Each size decoded is kept by the window and sent to the X server whole: the larger ones
    // cost more than half a megabyte just after the first paint.
    QIcon icon;
    for (const char* size : {"16", "32", "48"}) icon.addFile(QStringLiteral(":/dirirezud/icons/%1.png").arg(QLatin1String(size)));
    return icon;
}

QString AppId()
{
    return QStringLiteral(DIRIREZUD_APP_ID);
}
