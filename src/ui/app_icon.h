#pragma once
#include <QIcon>
#include <QString>

// The program's icon in every size that the desktop and its dialogs ask for (rendered from the
// same drawing as the menu entry's icon).
QIcon AppIcon();
// The sizes a window manager asks of a window (title bar, task switcher, panel); the larger ones
// a dock or a launcher shows come from the installed icon theme, found by AppId().
QIcon WindowIcon();

// The reverse-DNS id that names the desktop entry, the icon and the AppStream metadata.
QString AppId();
