#pragma once
// Numbers written into a text being built, without a string of their own for each: the month
// grid writes two of them for every day it shows. And texts written over in their own memory.
#include <QString>

// n in decimal, a minus sign before it if negative, written at the end of digits: the index of
// its first character. The text QString::number(n) gives.
int DecimalInto(char16_t (&digits)[12], int n);
// n in decimal, a minus sign before it if negative: the text QString::number(n) gives.
void AppendNumber(QString& text, int n);
// n with a leading zero when it is a single digit 0..9, as minutes are written.
void AppendTwoDigits(QString& text, int n);

// n in decimal: the text QString::number(n) gives. 0..3000 (a day, a month, a minute, a year of
// the calendar) is a text of the program's own data, which takes no memory of its own and is
// dropped for nothing: a day's captions are made anew for every day shown, and the year box
// lists 3000.
QString NumberText(int n);
// Whether text is n in decimal, as QString::number(n) writes it.
bool IsNumberText(QStringView text, int n);
// A text's number as QString::toInt reads it; plain digits, as every caption's are, read here.
int NumberOfText(const QString& text);

// text becomes s, written in text's own memory where text holds it alone (a caption redrawn for
// every day shown keeps its memory from day to day), else in memory of its own. s must not lie
// in text.
void WriteOver(QString& text, QStringView s);
