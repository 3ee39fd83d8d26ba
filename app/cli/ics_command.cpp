#include "cli/ics_command.h"

#include <QDateTime>
#include <cstdio>

#include "cli/data_files.h"
#include "core/save_whole.h"
#include "export/ics.h"
#include "holidays/holiday_records.h"

namespace {

int Refuse(const QString& message)
{
    const QByteArray m = "dirirezud-cli: " + message.toUtf8() + '\n';
    std::fwrite(m.constData(), 1, size_t(m.size()), stderr);
    return 2;
}

}  // namespace

int RunIcs(const Invocation& r)
{
    IcsOptions o = r.ics;
    const QString& file = r.file;
    o.stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));

    if (!file.isEmpty() && !SaveTargetAllowed(file))
        return Refuse(QStringLiteral("файл «%1» не записан: под этим именем не обычный файл, а устройство, канал "
                                     "или папка; он не изменён")
                          .arg(file));
    // The user's holidays are only read: nothing in the folder is created or changed. One that
    // is there but cannot be read is an error, not a year without holidays.
    if (o.holidays)
        if (const QString fault = UnreadableDataFile({QStringLiteral("Varprz.dat"), QStringLiteral("Constprz.dat")});
            !fault.isEmpty())
            return Refuse(fault);
    OpenHolidayFiles(true);
    const HolidayReading reading;  // each file read once
    const DayViewChurch church(o);
    const ChurchSource source = [&](int64_t n) { return church(n); };
    bool ok = true;
    if (file.isEmpty()) {
        WriteIcs(o, source, [&](const QByteArray& b) { ok = ok && std::fwrite(b.constData(), 1, size_t(b.size()), stdout) == size_t(b.size()); });
        ok = std::fflush(stdout) == 0 && ok;
    } else {
        // Written whole or not at all: the file of that name changes only once every byte is on the disk.
        ok = SaveWholeFrom(file, [&](const ByteSink& put) { WriteIcs(o, source, put); });
        if (!ok) {
            CloseHolidayFiles();
            return Refuse(QStringLiteral("файл «%1» не записан (нет такой папки, нет прав или места на диске); "
                                         "прежний файл с этим именем, если он был, не изменён")
                              .arg(file));
        }
    }
    CloseHolidayFiles();
    if (!ok) return Refuse(QStringLiteral("вывод не записан (закрыт канал или нет места на диске)"));
    return 0;
}
