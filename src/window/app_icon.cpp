// Built with the icon's resource in packaging/, where the PNG sizes are rendered from the SVG.
#include "window/app_icon.h"

#include <QDirIterator>

QIcon AppIcon()
{
    QIcon icon;
    QDirIterator it(QStringLiteral(":/dirirezud/icons"), {QStringLiteral("*.png")}, QDir::Files);
    while (it.hasNext()) icon.addFile(it.next());
    return icon;
}

QString AppId()
{
    return QStringLiteral(DIRIREZUD_APP_ID);
}
