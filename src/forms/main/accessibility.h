#pragma once
// What the main window's controls say to a screen reader, in Russian.
#include <QString>

// "22 декабря 2026 года, вторник"; weekday 1 Monday .. 7 Sunday.
QString DatePhrase(int year, int month, int day, int weekday);
// A caption read aloud: blanks and line breaks as single blanks, "8 : 27" as "8:27", the
// abbreviations and Roman quarter numbers of the window in words.
QString SpokenText(const QString& caption);
