#include "forms/open_address.h"

#include "forms/form_host.h"
#include "help/open_url.h"

void OpenUrl(FormHost& host, const QString& target)
{
    host.OpenAddress(target == QLatin1String("brevital") ? HomePageUrl() : target);
}
