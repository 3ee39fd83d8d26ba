#pragma once
// Numbers written into a text being built, without a string of their own for each: the month
// grid writes two of them for every day it shows.
#include <QString>

// n in decimal, a minus sign before it if negative, written at the end of digits: the index of
// its first character. The text QString::number(n) gives.
int DecimalInto(char16_t (&digits)[12], int n);
// n in decimal, a minus sign before it if negative: the text QString::number(n) gives.
void AppendNumber(QString& text, int n);
// n with a leading zero when it is a single digit 0..9, as minutes are written.
void AppendTwoDigits(QString& text, int n);
