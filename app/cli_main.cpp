// dirirezud-cli: the calendar of any day, month or year in a terminal or as JSON.
#include <QStringList>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <unistd.h>

#include "cli/args.h"
#include "cli/ics_command.h"
#include "cli/run.h"

int main(int argc, char** argv)
{
    // A reader that has gone away is a write error (exit 2, as documented), not a signal.
    std::signal(SIGPIPE, SIG_IGN);
    QStringList args;
    for (int i = 1; i < argc; ++i) args << QString::fromUtf8(argv[i]);
    const Parsed parsed = ParseArguments(args);
    if (!parsed.request) {
        const QByteArray message = "dirirezud-cli: " + parsed.error.toUtf8() + '\n';
        std::fwrite(message.constData(), 1, size_t(message.size()), stderr);
        return 2;
    }
    if (parsed.request->command == Command::Ics) return RunIcs(*parsed.request);
    // Reverse video only for a terminal, and not when the user has asked for no colours.
    const char* noColor = std::getenv("NO_COLOR");
    const bool terminal = isatty(STDOUT_FILENO) && !(noColor && *noColor);
    // An output that could not be written is an error, as grep has it, not "nothing found";
    // the rest of a long range is not worked out for nobody.
    auto unwritten = [] {
        std::fputs("dirirezud-cli: вывод не записан (закрыт канал или нет места на диске)\n", stderr);
        std::_Exit(2);
    };
    auto flushed = [&] {
        if (std::fflush(stdout) != 0 || std::ferror(stdout)) unwritten();
    };
#ifdef __SANITIZE_ADDRESS__
    const std::function<void(int)> finished;  // the leak check runs at a normal exit
#else
    // Everything is written and nothing was opened for writing: tearing down QtCore and the
    // form would take longer than the work itself.
    const std::function<void(int)> finished = [&](int status) {
        flushed();
        std::_Exit(status);
    };
#endif
    std::string out;
    const int status = RunRequest(
        *parsed.request, out,
        [&](std::string& chunk) {
            if (std::fwrite(chunk.data(), 1, chunk.size(), stdout) != chunk.size()) unwritten();
            chunk.clear();
        },
        terminal, finished);
    flushed();
    return status;
}
