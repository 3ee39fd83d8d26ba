#pragma once
// `dirirezud-cli ics FROM [--to TO] [-o FILE] [--julian] [--feasts] [--fasts] [--saints]
// [--holidays] [--moon]`: the church year and the user's holidays as an iCalendar file.
#include <QStringList>

// args: what follows "ics". Returns the exit status: 0 written, 2 bad input or a failed write.
int RunIcs(const QStringList& args);
