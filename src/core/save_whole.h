#pragma once
// A file written whole or not at all: the bytes go to a temporary file in the same folder,
// which replaces the file of that name only once every byte is on the disk.
#include <QByteArray>
#include <QString>
#include <functional>

// Refused at once when path names anything but a regular file (a device, a FIFO, a folder,
// or a link to one): a save never puts a file in the place of such a thing.
bool SaveWhole(const QString& path, const QByteArray& bytes);
// The same for a file made in pieces: produce hands each piece to the sink it is given.
using ByteSink = std::function<void(const QByteArray&)>;
bool SaveWholeFrom(const QString& path, const std::function<void(const ByteSink&)>& produce);

// Whether a save may go to path: nothing of that name is there, or a regular file is.
bool SaveTargetAllowed(const QString& path);
// What a dialog says when it is not: saving over a device or a FIFO would put a file in its
// place, so nothing is written.
QString NotARegularFileMessage(const QString& path);

// A stand-in for a disk that fills up, for tests: how many bytes reach the temporary file
// before writing fails; a negative value lets everything through. nullptr for none.
using SaveFault = std::function<qint64(const QString& path)>;
void SetSaveFault(SaveFault fault);
