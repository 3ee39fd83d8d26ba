#include "core/record_file.h"

#include <QFile>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <tuple>
#include <unistd.h>

namespace {
OpenFault openFault;
WriteFault writeFault;
int lockWaitMs = 1000;

int Handle(const RecordFile& rf) { return rf.file ? rf.file->fd : -1; }

// The file's own calls, without a buffer: a buffer would serve records that another program
// has since rewritten. What the file holds from at, up to length bytes.
qsizetype ReadInto(int fd, qint64 at, int length, char* into)
{
    qsizetype got = 0;
    while (got < length) {
        const ssize_t n = ::pread(fd, into + got, size_t(length - got), off_t(at + got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += n;
    }
    return got;
}

QByteArray ReadAt(int fd, qint64 at, int length)
{
    QByteArray bytes(length, Qt::Uninitialized);
    bytes.truncate(ReadInto(fd, at, length, bytes.data()));
    return bytes;
}

bool WriteAt(int fd, qint64 at, const char* data, qsizetype length)
{
    for (qsizetype put = 0; put < length;) {
        const ssize_t n = ::pwrite(fd, data + put, size_t(length - put), off_t(at + put));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        put += n;
    }
    return true;
}

// Without O_NONBLOCK, opening a FIFO waits for a writer; it is opened only to be refused.
int OpenFd(const QString& name, int flags)
{
    return ::open(QFile::encodeName(name).constData(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
}

bool IsRegular(int fd)
{
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

// type F_RDLCK, F_WRLCK or F_UNLCK on the bytes of record n. Open-file-description locks:
// they belong to this opening of the file, so a second opening in the same process (a test,
// the settings dialog) is kept out as another program is, and closing another descriptor of
// the same file drops nothing.
int LockOnce(int fd, short type, qint64 at, int length)
{
    struct flock l {};
    l.l_type = type;
    l.l_whence = SEEK_SET;
    l.l_start = at;
    l.l_len = length;
    return ::fcntl(fd, F_OFD_SETLK, &l);
}

// False only when another store holds the record for longer than the wait. A file system
// that keeps no locks at all is written as before: refusing every store would be worse.
bool Lock(int fd, short type, qint64 at, int length)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(lockWaitMs);
    for (auto pause = std::chrono::microseconds(50);; pause = std::min(pause * 2, std::chrono::microseconds(5000))) {
        if (LockOnce(fd, type, at, length) == 0) return true;
        if (errno != EAGAIN && errno != EACCES && errno != EINTR) return true;
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(pause);
    }
}

void Unlock(int fd, qint64 at, int length) { LockOnce(fd, F_UNLCK, at, length); }

qint64 Offset(const RecordFile& rf, int n) { return qint64(n - 1) * rf.recordLength; }

QByteArray ReadSlot(const RecordFile& rf, int n) { return ReadAt(Handle(rf), Offset(rf, n), rf.recordLength); }

qint64 SizeOf(int fd)
{
    struct stat st {};
    return ::fstat(fd, &st) == 0 ? qint64(st.st_size) : 0;
}

}  // namespace

void SetRecordFaults(OpenFault open, WriteFault write)
{
    openFault = std::move(open);
    writeFault = std::move(write);
}

void SetLockWait(int milliseconds) { lockWaitMs = milliseconds; }

bool OpenRecordFile(RecordFile& rf, const QString& name, int recordLength, bool readOnly)
{
    rf.recordLength = recordLength;
    rf.name = name;
    rf.file.reset();
    rf.writable = false;
    rf.failure = OpenFailure::None;
    // Something that is not a file is not even opened: opening a device can do things.
    struct stat st {};
    if (::stat(QFile::encodeName(name).constData(), &st) == 0 && !S_ISREG(st.st_mode)) {
        rf.failure = OpenFailure::NotRegular;
        return false;
    }
    const bool refused = !readOnly && openFault && openFault(name);
    int fd = -1;
    if (!readOnly && !refused) {
        fd = OpenFd(name, O_RDWR | O_CREAT);
        rf.writable = fd >= 0;
    }
    if (fd < 0) fd = OpenFd(name, O_RDONLY);
    if (fd < 0) {
        rf.failure = errno == ENOENT ? OpenFailure::Missing : OpenFailure::Denied;
        return false;
    }
    if (!IsRegular(fd)) {  // replaced between the look and the opening
        ::close(fd);
        rf.writable = false;
        rf.failure = OpenFailure::NotRegular;
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    rf.file = std::make_shared<FileHandle>(fd);
    return true;
}

FileHandle::~FileHandle() { ::close(fd); }

void CloseRecordFile(RecordFile& rf)
{
    rf.file.reset();
    rf.writable = false;
}

bool IsOpen(const RecordFile& rf) { return bool(rf.file); }

qint64 FileLength(const RecordFile& rf) { return IsOpen(rf) ? SizeOf(Handle(rf)) : 0; }

QByteArray ReadRecord(const RecordFile& rf, int n)
{
    if (!IsOpen(rf) || n < 1) return {};
    // A shared lock waits out a store in flight; one that never ends is read past.
    const bool locked = Lock(Handle(rf), F_RDLCK, Offset(rf, n), rf.recordLength);
    QByteArray bytes = ReadSlot(rf, n);
    if (locked) Unlock(Handle(rf), Offset(rf, n), rf.recordLength);
    return bytes;
}

qsizetype ReadRecordsInto(const RecordFile& rf, int first, int count, char* into)
{
    if (!IsOpen(rf) || first < 1 || count < 1) return 0;
    const qint64 at = Offset(rf, first);
    const int length = count * rf.recordLength;
    const bool locked = Lock(Handle(rf), F_RDLCK, at, length);
    const qsizetype got = ReadInto(Handle(rf), at, length, into);
    if (locked) Unlock(Handle(rf), at, length);
    return got;
}

namespace {

// Writes the slot; false when the disk took less than all of it.
bool WriteSlot(RecordFile& rf, int n, const QByteArray& slot)
{
    const qint64 at = Offset(rf, n);
    if (writeFault) {
        const int k = writeFault(rf.name, n);
        if (k >= 0) {
            if (k > 0) WriteAt(Handle(rf), at, slot.constData(), std::min<qsizetype>(k, slot.size() - 1));
            return false;
        }
    }
    return WriteAt(Handle(rf), at, slot.constData(), slot.size());
}

// The write of a record whose lock is held.
bool WriteLocked(RecordFile& rf, int n, const QByteArray& slot)
{
    const int fd = Handle(rf);
    // What the slot held, to put back when the write stops part-way: a failed store leaves
    // the record as it was wherever the disk lets it.
    const qint64 length = SizeOf(fd);
    const QByteArray before = ReadSlot(rf, n);
    if (WriteSlot(rf, n, slot)) return true;
    WriteAt(fd, Offset(rf, n), before.constData(), before.size());
    if (SizeOf(fd) > length) std::ignore = ::ftruncate(fd, off_t(length));
    return false;
}

}  // namespace

bool WriteRecord(RecordFile& rf, int n, const QByteArray& slot)
{
    return slot.size() == rf.recordLength && UpdateRecord(rf, n, [&](const QByteArray&) { return slot; }) == UpdateResult::Written;
}

UpdateResult UpdateRecord(RecordFile& rf, int n, const RecordChange& change)
{
    if (n < 1) return UpdateResult::Failed;
    // A store that finds nothing to change needs no writing: a file that cannot be written
    // (or is not there, reading as empty) allows it.
    if (!IsOpen(rf) || !rf.writable) return change(ReadRecord(rf, n)) ? UpdateResult::Failed : UpdateResult::Unchanged;
    const int fd = Handle(rf);
    const qint64 at = Offset(rf, n);
    if (!Lock(fd, F_WRLCK, at, rf.recordLength)) return UpdateResult::Busy;
    UpdateResult result = UpdateResult::Unchanged;
    if (const std::optional<QByteArray> slot = change(ReadSlot(rf, n))) {
        result = slot->size() == rf.recordLength && WriteLocked(rf, n, *slot) ? UpdateResult::Written : UpdateResult::Failed;
    }
    Unlock(fd, at, rf.recordLength);
    return result;
}

HeldRecordLock::HeldRecordLock(const QString& name, int recordLength, int n)
{
    fd_ = OpenFd(name, O_RDWR);
    if (fd_ < 0) return;
    if (LockOnce(fd_, F_WRLCK, qint64(n - 1) * recordLength, recordLength) != 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

HeldRecordLock::~HeldRecordLock()
{
    if (fd_ >= 0) ::close(fd_);
}
