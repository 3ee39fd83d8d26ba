// dirirezud-cli: the calendar of any day, month or year in a terminal or as JSON.
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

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
    // Reverse video only for a terminal, and not when the user has asked for no colours.
    const char* noColor = std::getenv("NO_COLOR");
    const bool terminal = isatty(STDOUT_FILENO) && !(noColor && *noColor);
    std::string out;
    const int status = RunRequest(
        *parsed.request, out,
        [](std::string& chunk) {
            std::fwrite(chunk.data(), 1, chunk.size(), stdout);
            chunk.clear();
        },
        terminal);
    // An output that could not be written is an error, as grep has it, not "nothing found".
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fputs("dirirezud-cli: вывод не записан (закрыт канал или нет места на диске)\n", stderr);
        return 2;
    }
#ifdef __SANITIZE_ADDRESS__
    return status;  // the leak check runs at a normal exit
#else
    // Everything is written and nothing was opened for writing: tearing down QtCore and the
    // form would take longer than the work itself.
    std::_Exit(status);
#endif
}
