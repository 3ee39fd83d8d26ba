#include "cli/data_files.h"

#include <QDir>

#include "core/record_file.h"

QString UnreadableDataFile(const QStringList& names)
{
    for (const QString& name : names) {
        RecordFile rf;
        const bool read = OpenRecordFile(rf, name, 1, true);
        CloseRecordFile(rf);
        if (read || rf.failure == OpenFailure::Missing) continue;
        const QString why = rf.failure == OpenFailure::NotRegular ? QStringLiteral("это не обычный файл")
                                                                  : QStringLiteral("нет прав на чтение");
        // The folder is looked up only for the message: most runs never need it.
        const QString folder = QDir::toNativeSeparators(QDir::currentPath());
        return QStringLiteral("файл «%1» в папке «%2» не удалось прочитать (%3)").arg(name, folder, why);
    }
    return {};
}
