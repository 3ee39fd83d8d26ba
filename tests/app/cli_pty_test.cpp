// Today in reverse video when the companion writes to a terminal, as cal does.
#include <gtest/gtest.h>

#include <QDate>
#include <cerrno>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include "cli_support.h"

namespace {

struct PtyRun {
    bool started = false;
    int code = -1;
    QByteArray out;
};

// Runs the companion with its standard output on a pseudo-terminal.
PtyRun RunOnTerminal(const QStringList& args, const QString& dir, const char* noColor = nullptr)
{
    std::vector<QByteArray> bytes{QByteArray(DIRIREZUD_CLI)};
    for (const QString& a : args) bytes.push_back(a.toUtf8());
    std::vector<char*> argv;
    for (QByteArray& b : bytes) argv.push_back(b.data());
    argv.push_back(nullptr);
    const QByteArray folder = dir.toUtf8();

    PtyRun r;
    int master = -1;
    const pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
    if (pid < 0) return r;
    if (pid == 0) {
        if (chdir(folder.constData()) != 0) _exit(127);
        if (noColor) setenv("NO_COLOR", noColor, 1);
        else unsetenv("NO_COLOR");
        execv(argv[0], argv.data());
        _exit(127);
    }
    r.started = true;
    char buf[4096];
    for (;;) {
        const ssize_t n = read(master, buf, sizeof buf);
        if (n > 0) r.out.append(buf, n);
        else if (n < 0 && errno == EINTR) continue;
        else break;  // EIO once the child has closed the terminal
    }
    close(master);
    int status = 0;
    waitpid(pid, &status, 0);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

const QByteArray kOn = "\x1b[7m", kOff = "\x1b[27m";

TEST(CliTerminal, TodayIsInReverseVideoOnATerminalOnly)
{
    ScopedTempCwd cwd;
    for (const QStringList& style : {QStringList{}, QStringList{"--julian"}}) {
        const QDate before = QDate::currentDate();
        const QString today = JsonOf(RunCli(QStringList{"today", "--json"} + style, cwd.path()).out).value("date").toString();
        const QStringList ymd = today.split(u'-');
        ASSERT_EQ(ymd.size(), 3) << today.toStdString();
        const QString day = QString::number(ymd[2].toInt());
        const QStringList month = QStringList{"month", ymd[0], ymd[1]} + style;
        const QStringList grid = QStringList{"year", ymd[0], "--grid"} + style;

        const PtyRun shown = RunOnTerminal(month, cwd.path());
        if (!shown.started) GTEST_SKIP() << "no pseudo-terminal here";
        const PtyRun yearShown = RunOnTerminal(grid, cwd.path());
        const PtyRun noColor = RunOnTerminal(month + QStringList{"--no-color"}, cwd.path());
        const PtyRun noColorEnv = RunOnTerminal(month, cwd.path(), "1");
        const CliRun piped = RunCli(month, cwd.path());
        if (QDate::currentDate() != before) continue;  // midnight passed in between

        EXPECT_EQ(shown.code, 0);
        EXPECT_EQ(shown.out.count(kOn), 1) << shown.out.toStdString();
        EXPECT_TRUE(shown.out.contains(kOn + day.toUtf8() + kOff)) << shown.out.toStdString();
        EXPECT_EQ(yearShown.out.count(kOn), 1);
        EXPECT_TRUE(yearShown.out.contains(kOn + day.toUtf8() + kOff)) << yearShown.out.toStdString();
        // Without the highlight the terminal shows what a pipe gets (its line ends aside).
        QByteArray plain = shown.out;
        plain.replace(kOn, "").replace(kOff, "").replace("\r\n", "\n");
        EXPECT_EQ(plain, piped.out);
        for (const PtyRun* off : {&noColor, &noColorEnv}) {
            EXPECT_EQ(off->code, 0);
            EXPECT_FALSE(off->out.contains('\x1b')) << off->out.toStdString();
            EXPECT_EQ(QByteArray(off->out).replace("\r\n", "\n"), piped.out);
        }
        EXPECT_FALSE(piped.out.contains('\x1b'));
    }
}

}  // namespace
