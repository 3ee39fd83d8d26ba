#pragma once
// The data files the companion reads, looked at before anything is read from them.
#include <QString>
#include <QStringList>

// What is wrong with the first of the named files (in the current folder) that is there but
// cannot be read, or is not a regular file; empty when each can be read or is absent, which
// reads as empty. A file that cannot be read is never taken for an empty one.
QString UnreadableDataFile(const QStringList& names);
