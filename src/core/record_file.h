#pragma once
// Random-access files of fixed-size records, opened by bare name in the current folder.
// Every write is one whole slot, flushed at once; a failed write is reported, never hidden.
#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

class QFile;

struct RecordFile {
    std::shared_ptr<QFile> file;
    int recordLength = 0;
    bool writable = false;
};

// Opens (creating when missing) for reading and writing; falls back to read-only.
// Returns false when the file can be neither opened nor created.
// readOnly: opens an existing file for reading alone; a missing one is not created.
bool OpenRecordFile(RecordFile& rf, const QString& name, int recordLength, bool readOnly = false);
void CloseRecordFile(RecordFile& rf);
bool IsOpen(const RecordFile& rf);
qint64 FileLength(const RecordFile& rf);
// Record n (from 1): the bytes of its slot that the file holds, at most recordLength.
QByteArray ReadRecord(const RecordFile& rf, int n);
// Writes the slot of record n; slot must be exactly recordLength bytes.
bool WriteRecord(RecordFile& rf, int n, const QByteArray& slot);

// Stand-ins for a disk that refuses, for tests (as root, permissions refuse nothing).
// open: true refuses opening that file for writing; it is then opened read-only when it exists.
// write: how many bytes of the slot reach the disk before the write fails (0: refused at once,
// a part: a full disk); a negative value lets the write through. nullptr for none.
using OpenFault = std::function<bool(const QString& name)>;
using WriteFault = std::function<int(const QString& name, int record)>;
void SetRecordFaults(OpenFault open, WriteFault write);
