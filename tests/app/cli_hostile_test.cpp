// The companion on files and outputs that are not what they should be: a data file it cannot
// read, texts full of terminal escapes, an output name that is a device, a reader gone away.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "cli_support.h"

extern char** environ;

namespace {

class CliOnFolder : public ::testing::Test {
protected:
    ScopedTempCwd cwd;
};

struct Unreadable {
    const char* file;
    QStringList args;
};

// A data file that is there but cannot be read is an error that names it, not an empty file:
// exit 2, nothing on standard output, no output file touched. As root permissions refuse
// nothing, so the companion runs as nobody then.
TEST_F(CliOnFolder, AFileThatCannotBeReadIsAnError)
{
    const bool root = geteuid() == 0;
    if (root && !QFileInfo(QStringLiteral("/usr/bin/setpriv")).isExecutable()) GTEST_SKIP() << "no setpriv to run as nobody";
    ASSERT_TRUE(WriteFixtureHolidays());
    ASSERT_TRUE(WriteFixturePlace(LocRecord{}));
    ASSERT_TRUE(WriteWholeFile(QStringLiteral("h.ics"), "the old calendar"));
    ASSERT_EQ(chmod(QFile::encodeName(cwd.path()).constData(), 0777), 0);
    for (const char* f : {"Constprz.dat", "Varprz.dat", "Calendar.ini", "h.ics"}) ASSERT_EQ(chmod(f, 0666), 0);

    const Unreadable cases[] = {
        {"Constprz.dat", {"ics", "2026", "--holidays", "-o", "h.ics"}},
        {"Varprz.dat", {"ics", "2026", "--holidays", "-o", "h.ics"}},
        {"Constprz.dat", {"search", "Новый", "--holidays"}},
        {"Constprz.dat", {"day", "2026-01-01"}},
        {"Calendar.ini", {"day", "2026-01-01"}},
        {"Calendar.ini", {"sun", "2026"}},
    };
    for (const Unreadable& c : cases) {
        SCOPED_TRACE(c.file + (" " + c.args.join(u' ')).toStdString());
        ASSERT_EQ(chmod(c.file, 0), 0);
        QProcess p;
        p.setWorkingDirectory(cwd.path());
        if (root) p.start(QStringLiteral("/usr/bin/setpriv"), QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", "--", DIRIREZUD_CLI} + c.args);
        else p.start(QStringLiteral(DIRIREZUD_CLI), c.args);
        ASSERT_TRUE(p.waitForFinished(60000));
        ASSERT_EQ(chmod(c.file, 0666), 0);
        const QString err = QString::fromUtf8(p.readAllStandardError());
        EXPECT_EQ(p.exitCode(), 2) << err.toStdString();
        EXPECT_TRUE(err.contains(QStringLiteral("«%1»").arg(QString::fromLatin1(c.file))) && err.contains(QStringLiteral("нет прав")))
            << err.toStdString();
        EXPECT_EQ(err.count(u'\n'), 1);
        EXPECT_TRUE(p.readAllStandardOutput().isEmpty());
        EXPECT_EQ(ReadWholeFile(QStringLiteral("h.ics")), QByteArray("the old calendar"));
    }
}

// Texts a crafted file holds reach the terminal as visible escapes; JSON keeps them exact.
TEST_F(CliOnFolder, ControlCharactersOfStoredTextsAreShownAsEscapes)
{
    const QString title = QStringLiteral("\x1b]0;чужой заголовок\x07"), clear = QStringLiteral("\x1b[2J\x1b[H"),
                  back = QStringLiteral("стёр\b\b\b\bвписал\r"), tab = QStringLiteral("a\tb\x7f");
    ASSERT_TRUE(OpenHolidayFiles());
    ASSERT_TRUE(WritePrazConstRec(1, {1, false, title + clear}));
    PrazVarRec jan = EmptyVarRec(1);
    jan.Item[0] = {WeekdayOfMonth::Nth(1, 4), back + QStringLiteral("\r\n") + tab};  // the first Thursday, 1 January 2026
    ASSERT_TRUE(WritePrazVarRec(1, jan));
    CloseHolidayFiles();

    const CliRun text = RunCli({"day", "2026-01-01"}, cwd.path());
    ASSERT_EQ(text.code, 0) << text.err.toStdString();
    for (char c = 0; c < 0x20; ++c) {
        if (c != '\n') {
            EXPECT_FALSE(text.out.contains(c)) << int(c);
        }
    }
    EXPECT_FALSE(text.out.contains('\x7f'));
    const QString out = QString::fromUtf8(text.out);
    EXPECT_TRUE(out.contains(QStringLiteral("  \\x1b]0;чужой заголовок\\x07\\x1b[2J\\x1b[H\n"))) << text.out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("  стёр\\x08\\x08\\x08\\x08вписал\n  a\\tb\\x7f\n"))) << text.out.toStdString();

    const CliRun json = RunCli({"day", "2026-01-01", "--json"}, cwd.path());
    ASSERT_EQ(json.code, 0);
    const QJsonObject h = JsonOf(json.out)[QLatin1String("holidays")].toObject();
    EXPECT_EQ(h[QLatin1String("fixed")].toString(), title + clear);
    EXPECT_EQ(h[QLatin1String("movable")].toString(), back + QStringLiteral("\r\n") + tab);
}

// "-o" writes only over a regular file or a new name: a FIFO, a device or a link to one stays.
TEST_F(CliOnFolder, AnOutputThatIsNotARegularFileIsRefused)
{
    ASSERT_EQ(mkfifo("pipe", 0644), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), QStringLiteral("null")));
    for (const char* name : {"pipe", "null"}) {
        SCOPED_TRACE(name);
        const CliRun r = RunCli({"ics", "2026", "-o", name}, cwd.path());
        EXPECT_EQ(r.code, 2);
        EXPECT_TRUE(QString::fromUtf8(r.err).contains(QStringLiteral("не обычный файл"))) << r.err.toStdString();
    }
    EXPECT_EQ(QFileInfo(QStringLiteral("null")).symLinkTarget(), QStringLiteral("/dev/null"));
    EXPECT_FALSE(QFileInfo(QStringLiteral("pipe")).isFile());
    EXPECT_EQ(QDir().entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks).size(), 0);
}

// A reader that has gone away: the documented exit 2 and its line, not death by SIGPIPE.
TEST_F(CliOnFolder, AClosedPipeIsAWriteError)
{
    for (const QStringList& args : {QStringList{"month", "2026", "12"}, QStringList{"ics", "2026"}}) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        close(pipeFds[0]);  // nobody will ever read
        QTemporaryFile err;
        ASSERT_TRUE(err.open());
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, int(err.handle()), STDERR_FILENO);
        std::vector<QByteArray> bytes{QByteArray(DIRIREZUD_CLI)};
        for (const QString& a : args) bytes.push_back(a.toUtf8());
        std::vector<char*> argv;
        for (QByteArray& b : bytes) argv.push_back(b.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        ASSERT_EQ(posix_spawn(&pid, DIRIREZUD_CLI, &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        close(pipeFds[1]);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        EXPECT_EQ(WEXITSTATUS(status), 2);
        EXPECT_TRUE(QString::fromUtf8(ReadWholeFile(err.fileName())).contains(QStringLiteral("вывод не записан")));
    }
}

}  // namespace
