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

bool ReadYear(const QString& text, int& year)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok || v < 1 || v > 3000) return false;
    year = v;
    return true;
}

}  // namespace

int RunIcs(const QStringList& args)
{
    IcsOptions o;
    QString file;
    bool chosen = false, feasts = false, fasts = false, saints = false, holidays = false, moon = false, fasting = false;
    bool haveFrom = false, haveTo = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--julian")) o.julian = true;
        else if (a == QLatin1String("--feasts")) chosen = feasts = true;
        else if (a == QLatin1String("--fasts")) chosen = fasts = true;
        else if (a == QLatin1String("--saints")) chosen = saints = true;
        else if (a == QLatin1String("--holidays")) chosen = holidays = true;
        else if (a == QLatin1String("--moon")) chosen = moon = true;
        else if (a == QLatin1String("--fasting")) chosen = fasting = true;
        else if (a == QLatin1String("--to") || a == QLatin1String("-o")) {
            if (i + 1 >= args.size()) return Refuse(QStringLiteral("после «%1» нужно значение").arg(a));
            const QString v = args[++i];
            if (a == QLatin1String("-o")) {
                file = v;
            } else {
                if (!ReadYear(v, o.to)) return Refuse(QStringLiteral("год «%1» вне диапазона 1..3000").arg(v));
                haveTo = true;
            }
        } else if (!haveFrom && !a.startsWith(u'-')) {
            if (!ReadYear(a, o.from)) return Refuse(QStringLiteral("год «%1» вне диапазона 1..3000").arg(a));
            haveFrom = true;
        } else if (!haveFrom && ReadYear(a, o.from)) {
            haveFrom = true;
        } else {
            return Refuse(QStringLiteral("лишний аргумент «%1»; ics ГОД [--to ГОД] [-o ФАЙЛ] [--julian] "
                                         "[--feasts] [--fasts] [--saints] [--holidays] [--moon] [--fasting]")
                              .arg(a));
        }
    }
    if (!haveFrom) return Refuse(QStringLiteral("нужен год: ics ГОД [--to ГОД]"));
    if (!haveTo) o.to = o.from;
    if (o.to < o.from) return Refuse(QStringLiteral("год «--to %1» раньше первого года %2").arg(o.to).arg(o.from));
    if (chosen) {
        o.feasts = feasts;
        o.fasts = fasts;
        o.saints = saints;
        o.holidays = holidays;
        o.moon = moon;
        o.fasting = fasting;
    }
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
    DayViewChurch church;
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
