#include "core/save_whole.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <sys/stat.h>

namespace {
SaveFault& Fault()
{
    static SaveFault f;
    return f;
}
}  // namespace

void SetSaveFault(SaveFault fault) { Fault() = std::move(fault); }

bool SaveTargetAllowed(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0) return S_ISREG(st.st_mode);
    return errno == ENOENT;  // a dangling link is a new name at the link's target
}

bool SaveWholeFrom(const QString& path, const std::function<void(const ByteSink&)>& produce)
{
    if (!SaveTargetAllowed(path)) return false;
    QSaveFile f(path);
    // Never fall back to writing over the file itself: a failure then would leave half a file.
    f.setDirectWriteFallback(false);
    if (!f.open(QIODevice::WriteOnly)) return false;
    qint64 allowed = Fault() ? Fault()(path) : -1;
    bool ok = true;
    produce([&](const QByteArray& piece) {
        if (!ok) return;
        if (allowed >= 0 && piece.size() > allowed) {
            f.write(piece.left(allowed));
            ok = false;
            return;
        }
        if (allowed >= 0) allowed -= piece.size();
        ok = f.write(piece) == piece.size();
    });
    if (!ok) {
        f.cancelWriting();
        f.commit();  // removes the temporary file; the old file stays as it was
        return false;
    }
    return f.commit();
}

bool SaveWhole(const QString& path, const QByteArray& bytes)
{
    return SaveWholeFrom(path, [&](const ByteSink& put) { put(bytes); });
}

QString NotARegularFileMessage(const QString& path)
{
    return QStringLiteral("Файл «%1» не записан: под этим именем не обычный файл, а устройство, канал "
                          "или папка.\rВыберите другое имя.")
        .arg(QDir::toNativeSeparators(path));
}
