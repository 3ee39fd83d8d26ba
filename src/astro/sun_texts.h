#pragma once
// The texts the window shows for one sun-table entry.
#include <QString>

#include "core/calendar_state.h"

// Tooltip of a day cell of the month grid.
QString SunTooltip(const SunPair& e);

// The three sun lines of the day view: sunrise, sunset, length of the day.
struct SunLines {
    QString rise, set, length;
};
SunLines SunLinesOf(const SunPair& e);
// The same written over three texts, in their own memory where each holds it alone.
void WriteSunLines(const SunPair& e, QString& rise, QString& set, QString& length);
