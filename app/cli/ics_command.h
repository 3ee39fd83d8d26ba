#pragma once
// `dirirezud-cli ics FROM [--to TO] [-o FILE] [--julian] [--feasts] [--fasts] [--saints]
// [--holidays] [--moon]`: the church year and the user's holidays as an iCalendar file.
#include "cli/args.h"

// Returns the exit status: 0 written, 2 a data file that cannot be read or a failed write.
int RunIcs(const Invocation& r);
