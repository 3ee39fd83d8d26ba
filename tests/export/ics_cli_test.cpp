// `dirirezud-cli ics` as scripts run it: what it refuses, and a file written whole or not at all.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "../app/cli_support.h"

namespace {

TEST(IcsCommand, RefusesWhatItCannotExportAndSaysWhatIsAllowed)
{
    ScopedTempCwd cwd;
    for (const QStringList& args : {QStringList{"ics"}, {"ics", "0"}, {"ics", "3001"}, {"ics", "2026", "--to", "2025"},
                                    {"ics", "2026", "--weeks"}, {"ics", "2026", "-o"}}) {
        const CliRun r = RunCli(args, cwd.path());
        EXPECT_EQ(r.code, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_TRUE(r.err.startsWith("dirirezud-cli: ")) << r.err.constData();
    }
    EXPECT_TRUE(QDir(cwd.path()).entryList(QDir::Files).isEmpty()) << "nothing is created in the folder";
}

TEST(IcsCommand, WritesTheFileWholeOrLeavesTheOldOne)
{
    ScopedTempCwd cwd;
    ASSERT_TRUE(WriteFixtureHolidays());
    const CliRun r = RunCli({"ics", "2026", "-o", "year.ics"}, cwd.path());
    ASSERT_EQ(r.code, 0) << r.err.constData();
    const QByteArray ics = ReadWholeFile("year.ics");
    EXPECT_TRUE(ics.startsWith("BEGIN:VCALENDAR\r\n"));
    EXPECT_TRUE(ics.endsWith("END:VCALENDAR\r\n"));
    EXPECT_TRUE(ics.contains("SUMMARY:День города\r\n"));
    EXPECT_TRUE(ics.contains("RRULE:FREQ=YEARLY;BYMONTH=5;BYDAY=-1SU\r\n"));
    // The same to standard output, but for the time stamps.
    const CliRun out = RunCli({"ics", "2026"}, cwd.path());
    ASSERT_EQ(out.code, 0);
    auto unstamped = [](QByteArray b) {
        QList<QByteArray> lines = b.split('\n');
        lines.removeIf([](const QByteArray& l) { return l.startsWith("DTSTAMP:"); });
        return lines;
    };
    EXPECT_EQ(unstamped(out.out), unstamped(ics));

    // A folder that does not exist: refused, and nothing half-written anywhere.
    const CliRun bad = RunCli({"ics", "2026", "-o", "no/such/folder/year.ics"}, cwd.path());
    EXPECT_EQ(bad.code, 2);
    EXPECT_TRUE(bad.err.contains("не записан")) << bad.err.constData();
    QStringList left = QDir(cwd.path()).entryList(QDir::Files);
    left.sort();
    EXPECT_EQ(left, (QStringList{"Constprz.dat", "Varprz.dat", "year.ics"}));
}

// --fasting alone: the fast days and nothing else; without kind options they stay out.
TEST(IcsCommand, FastingIsAKindOfItsOwn)
{
    ScopedTempCwd cwd;
    const CliRun r = RunCli({"ics", "2027", "--fasting"}, cwd.path());
    ASSERT_EQ(r.code, 0) << r.err.constData();
    EXPECT_TRUE(r.out.contains("UID:fasting-20270315@dirirezud\r\n"));
    const QByteArray unfolded = QByteArray(r.out).replace("\r\n ", "");
    EXPECT_TRUE(unfolded.contains(QStringLiteral(u"SUMMARY:Великий пост: полное воздержание от пищи\r\n").toUtf8()));
    // Its description names the week (the hand-worked table's line for that day).
    EXPECT_TRUE(unfolded.contains(QStringLiteral(u"по старому стилю)\\nСедмица 1-я Великого поста\\, глас 8\r\n").toUtf8()));
    EXPECT_FALSE(r.out.contains("UID:feast-"));
    EXPECT_FALSE(r.out.contains("UID:saints-"));
    const CliRun all = RunCli({"ics", "2027"}, cwd.path());
    ASSERT_EQ(all.code, 0);
    EXPECT_FALSE(all.out.contains("UID:fasting-"));
    EXPECT_TRUE(all.out.contains("UID:saints-20270315@dirirezud\r\n"));
}

}  // namespace
