#pragma once
#include <QString>

// The quarter name for a moon age g (1..28) on day d, given the month's first full and new moon.
// Ages outside 1..28 give an empty text.
QString MoonCaption(int g, int d, int fullMoon0, int newMoon0);
