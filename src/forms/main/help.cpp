// The help menu of the main window.
#include "help/open_url.h"
#include "forms/form_host.h"
#include "forms/open_address.h"

void FrmMainModel::menuHelp_Click()
{
    if (!host) return;
    const QString page = HelpPagePath();
    if (page.isEmpty()) {
        host->MsgBox(QStringLiteral("Файл помощи about.htm не найден!"), QStringLiteral("Zerize dirirezud"), vbOKOnly);
        return;
    }
    host->OpenAddress(page);
}

void FrmMainModel::menuUpdate_Click()
{
    if (host) OpenUrl(*host, QStringLiteral("brevital"));
}
