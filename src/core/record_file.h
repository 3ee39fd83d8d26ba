#pragma once
// Random-access files of fixed-size records, opened by bare name in the current folder.
// Every write is one whole slot, flushed at once; a failed write is reported, never hidden.
#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

// One opening of a file, closed when the last record file holding it lets go.
struct FileHandle {
    explicit FileHandle(int fd) : fd(fd) {}
    ~FileHandle();
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    const int fd;
};

// Why a file is not open.
enum class OpenFailure {
    None,
    Missing,     // not there (and, for reading alone, not to be created)
    NotRegular,  // a FIFO, a device, a socket or a folder: refused before anything reads it
    Denied,      // there, but neither reading nor writing it is allowed
};

struct RecordFile {
    std::shared_ptr<FileHandle> file;
    QString name;
    int recordLength = 0;
    bool writable = false;
    OpenFailure failure = OpenFailure::None;
};

// Opens (creating when missing) for reading and writing; falls back to read-only.
// Returns false when the file can be neither opened nor created, or is not a regular file;
// no open or read ever waits on a FIFO or a device.
// readOnly: opens an existing file for reading alone; a missing one is not created.
bool OpenRecordFile(RecordFile& rf, const QString& name, int recordLength, bool readOnly = false);
void CloseRecordFile(RecordFile& rf);
bool IsOpen(const RecordFile& rf);
qint64 FileLength(const RecordFile& rf);
// Record n (from 1): the bytes of its slot that the file holds, at most recordLength.
// Never a record half rewritten by another program's store.
QByteArray ReadRecord(const RecordFile& rf, int n);
// Records first..first+count-1 as the file holds them (it may hold fewer) into `into`, room for
// count records, in one read that waits out a store in flight as ReadRecord does: no record of
// it half rewritten. Returns the bytes read.
qsizetype ReadRecordsInto(const RecordFile& rf, int first, int count, char* into);
// Writes the slot of record n; slot must be exactly recordLength bytes.
bool WriteRecord(RecordFile& rf, int n, const QByteArray& slot);

// A store that reads record n, changes it and writes it back as one step that no other
// program's store can come between (an advisory lock on the record's bytes, held for that
// step alone). change gets the bytes the file holds now and returns the new slot, or nullopt
// to write nothing.
enum class UpdateResult { Written, Unchanged, Busy, Failed };
using RecordChange = std::function<std::optional<QByteArray>(const QByteArray& current)>;
UpdateResult UpdateRecord(RecordFile& rf, int n, const RecordChange& change);
// How long a store waits for another program's store of the same record before it gives up.
void SetLockWait(int milliseconds);

// Holds record n of a file of that name locked, as another program's store does; for tests.
class HeldRecordLock {
public:
    HeldRecordLock(const QString& name, int recordLength, int n);
    ~HeldRecordLock();
    bool held() const { return fd_ >= 0; }
    HeldRecordLock(const HeldRecordLock&) = delete;
    HeldRecordLock& operator=(const HeldRecordLock&) = delete;

private:
    int fd_ = -1;
};

// Stand-ins for a disk that refuses, for tests (as root, permissions refuse nothing).
// open: true refuses opening that file for writing; it is then opened read-only when it exists.
// write: how many bytes of the slot reach the disk before the write fails (0: refused at once,
// a part: a full disk); a negative value lets the write through. nullptr for none.
using OpenFault = std::function<bool(const QString& name)>;
using WriteFault = std::function<int(const QString& name, int record)>;
void SetRecordFaults(OpenFault open, WriteFault write);
