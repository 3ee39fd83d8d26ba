// The help page that ships beside the program says what the program does: its examples find
// what they promise, and it names every menu entry and the keys of the grid.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "cli_support.h"
#include "forms/form_host.h"

namespace {

QString Page() { return QString::fromUtf8(ReadWholeFile(QStringLiteral(DIRIREZUD_HELP_PAGE))); }

QString Plain(QString caption) { return caption.remove(u'&').trimmed(); }

TEST(HelpPage, ItsSearchExamplesFindDays)
{
    const QString page = Page();
    ASSERT_FALSE(page.isEmpty());
    QStringList examples;
    // The companion's examples, and the words the search section suggests typing.
    for (const QRegularExpressionMatch& m : QRegularExpression(QStringLiteral(u"dirirezud-cli search (\\S+)")).globalMatch(page))
        examples << m.captured(1);
    const QString section = page.section(QStringLiteral("id=\"search\""), 1).section(QStringLiteral("<h2"), 0, 0);
    for (const QRegularExpressionMatch& m : QRegularExpression(QStringLiteral(u"например «([^»]+)» или «([^»]+)»")).globalMatch(section))
        examples << m.captured(1) << m.captured(2);
    ASSERT_GE(examples.size(), 3) << examples.join(u' ').toStdString();
    ScopedTempCwd cwd;
    for (const QString& word : examples) {
        const CliRun r = RunCli({"search", word, "--year", "2026"}, cwd.path());
        EXPECT_EQ(r.code, 0) << word.toStdString() << ": " << r.out.toStdString();
    }
}

TEST(HelpPage, ItNamesEveryMenuEntryAndTheGridKeys)
{
    const QString page = Page();
    FormHost host;
    const FrmMainModel& f = host.frmMain;
    for (const MenuEntry* e : {&f.menuJuly, &f.menuGrig, &f.menuPrav, &f.menuPraz, &f.menuVost, &f.menuPrint, &f.menuExport,
                               &f.menuExit, &f.MenuOption, &f.menuHollday, &f.menuHelp, &f.menuUpdate, &f.menuAbout}) {
        EXPECT_TRUE(page.contains(Plain(e->caption))) << Plain(e->caption).toStdString();
        if (!e->shortcut.isEmpty()) {
            EXPECT_TRUE(page.contains(QStringLiteral("<kbd>") + e->shortcut + QStringLiteral("</kbd>"))) << e->shortcut.toStdString();
        }
    }
    for (const char* key : {"PageUp", "PageDown", "Ctrl+PageUp", "Home", "Пробел", "Tab", "Enter", "PDF", "iCalendar"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(key))) << key;
}

// After the start script the README says where both programs are: in the folder the script
// builds them in, which is on no PATH.
TEST(Readme, SaysWhereTheStartScriptPutsThePrograms)
{
    const QString script = QString::fromUtf8(ReadWholeFile(QStringLiteral(DIRIREZUD_SOURCE_DIR "/scripts/start.sh")));
    const QString readme = QString::fromUtf8(ReadWholeFile(QStringLiteral(DIRIREZUD_SOURCE_DIR "/README.md")));
    ASSERT_TRUE(script.contains(QStringLiteral("\"$here/build-release\"")));
    ASSERT_TRUE(script.contains(QStringLiteral("--target dirirezud dirirezud-cli")));
    for (const char* path : {"build-release/app/dirirezud`", "build-release/app/dirirezud-cli`"})
        EXPECT_TRUE(readme.contains(QString::fromUtf8(path))) << path;
    EXPECT_TRUE(readme.contains(QStringLiteral("export PATH=\"$PWD/build-release/app:$PATH\"")));
}

}  // namespace
