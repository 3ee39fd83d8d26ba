// dirirezud-cli: the calendar of any day, month or year in a terminal or as JSON.
#include <QStringList>
#include <cstdio>

#include "cli/args.h"
#include "cli/ics_command.h"
#include "cli/run.h"

int main(int argc, char** argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i) args << QString::fromUtf8(argv[i]);
    if (!args.isEmpty() && args.first() == QLatin1String("ics")) return RunIcs(args.mid(1));
    const Parsed parsed = ParseArguments(args);
    if (!parsed.request) {
        const QByteArray message = "dirirezud-cli: " + parsed.error.toUtf8() + '\n';
        std::fwrite(message.constData(), 1, size_t(message.size()), stderr);
        return 2;
    }
    QByteArray out;
    const int status = RunRequest(*parsed.request, out, [](QByteArray& chunk) {
        std::fwrite(chunk.constData(), 1, size_t(chunk.size()), stdout);
        chunk.clear();
    });
    return std::fflush(stdout) == 0 ? status : 1;
}
