#include "core/record_file.h"

#include <QFile>

namespace {
OpenFault openFault;
WriteFault writeFault;
}  // namespace

void SetRecordFaults(OpenFault open, WriteFault write)
{
    openFault = std::move(open);
    writeFault = std::move(write);
}

bool OpenRecordFile(RecordFile& rf, const QString& name, int recordLength, bool readOnly)
{
    rf.recordLength = recordLength;
    rf.file = std::make_shared<QFile>(name);
    const bool refused = !readOnly && openFault && openFault(name);
    // Unbuffered: a buffer would serve records that another program has since rewritten.
    rf.writable = !readOnly && !refused && rf.file->open(QIODevice::ReadWrite | QIODevice::Unbuffered);
    if (!rf.writable && !rf.file->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        rf.file.reset();
        return false;
    }
    return true;
}

void CloseRecordFile(RecordFile& rf)
{
    if (rf.file) rf.file->close();
    rf.file.reset();
    rf.writable = false;
}

bool IsOpen(const RecordFile& rf) { return rf.file && rf.file->isOpen(); }

qint64 FileLength(const RecordFile& rf) { return IsOpen(rf) ? rf.file->size() : 0; }

QByteArray ReadRecord(const RecordFile& rf, int n)
{
    if (!IsOpen(rf) || n < 1) return {};
    if (!rf.file->seek(qint64(n - 1) * rf.recordLength)) return {};
    return rf.file->read(rf.recordLength);
}

namespace {

// Writes the slot; false when the disk took less than all of it or could not flush.
bool WriteSlot(RecordFile& rf, int n, const QByteArray& slot)
{
    if (writeFault) {
        const int k = writeFault(rf.file->fileName(), n);
        if (k >= 0) {
            if (k > 0) rf.file->write(slot.left(std::min<qsizetype>(k, slot.size() - 1)));
            rf.file->flush();
            return false;
        }
    }
    if (rf.file->write(slot) != slot.size()) return false;
    return rf.file->flush();
}

}  // namespace

bool WriteRecord(RecordFile& rf, int n, const QByteArray& slot)
{
    if (!IsOpen(rf) || !rf.writable || n < 1 || slot.size() != rf.recordLength) return false;
    const qint64 at = qint64(n - 1) * rf.recordLength;
    // What the slot held, to put back when the write stops part-way: a failed store leaves
    // the record as it was wherever the disk lets it.
    const qint64 length = rf.file->size();
    const QByteArray before = ReadRecord(rf, n);
    if (!rf.file->seek(at)) return false;
    if (WriteSlot(rf, n, slot)) return true;
    if (rf.file->seek(at)) rf.file->write(before);
    if (rf.file->size() > length) rf.file->resize(length);
    rf.file->flush();
    return false;
}
