#pragma once
// Opening addresses, the home page and the help page through the desktop's default handlers.
#include <QString>

class FormHost;

// Build settings (see README): the program's home page and the author's contact address.
QString HomePageUrl();
QString ContactEmail();

// Asks the screen to open target: an address of any scheme ("mailto:" included), or the key
// word "brevital" (exactly so) for the home page. The desktop's default handler takes it; no
// file is written on the way.
void OpenUrl(FormHost& host, const QString& target);

// The help page: Help/about.htm beside the executable, then about.htm beside it, then
// Help/about.htm in the installed data folder; empty when there is none.
QString HelpPagePath();
// For tests: the folders looked in instead of the executable's and the installed one.
// Empty strings bring back the real folders.
void SetHelpFolders(const QString& programFolder, const QString& dataFolder);
