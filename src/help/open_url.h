#pragma once
// Where the home page, the author's address and the help page are.
#include <QString>

// Build settings (see README): the program's home page and the author's contact address.
QString HomePageUrl();
QString ContactEmail();

// The help page: Help/about.htm beside the executable, then about.htm beside it, then
// Help/about.htm in the installed data folder; empty when there is none.
QString HelpPagePath();
// For tests: the folders looked in instead of the executable's and the installed one.
// Empty strings bring back the real folders.
void SetHelpFolders(const QString& programFolder, const QString& dataFolder);
