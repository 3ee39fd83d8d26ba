#include "print/save_whole.h"

#include <QSaveFile>

namespace {
SaveFault& Fault()
{
    static SaveFault f;
    return f;
}
}  // namespace

void SetSaveFault(SaveFault fault) { Fault() = std::move(fault); }

bool SaveWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile f(path);
    // Never fall back to writing over the file itself: a failure then would leave half a file.
    f.setDirectWriteFallback(false);
    if (!f.open(QIODevice::WriteOnly)) return false;
    const qint64 allowed = Fault() ? Fault()(path) : -1;
    if (allowed >= 0 && allowed < bytes.size()) {
        f.write(bytes.left(allowed));
        f.cancelWriting();
        f.commit();  // removes the temporary file; the old file stays as it was
        return false;
    }
    if (f.write(bytes) != bytes.size()) {
        f.cancelWriting();
        f.commit();
        return false;
    }
    return f.commit();
}
