// What the command line asks the export for: the years, the style, the file and the kinds of
// events (without a kind named: all but the moon and the fast days; naming any leaves out the rest).
#include <gtest/gtest.h>

#include "cli/args.h"

namespace {

TEST(IcsArguments, YearsFileAndKinds)
{
    constexpr Style G = Style::Gregorian, J = Style::Julian;
    const struct {
        QStringList args;
        int from, to;
        Style style;
        const char* file;
        const char* kinds;  // f feasts, F fasts, s saints, h holidays, m moon, d fasting
    } cases[] = {
        {{"ics", "2026"}, 2026, 2026, G, "", "fFsh"},
        {{"ics", "--julian", "1", "--to", "3000"}, 1, 3000, J, "", "fFsh"},
        {{"ics", "2026", "--moon"}, 2026, 2026, G, "", "m"},
        {{"ics", "--fasting", "2026", "--holidays", "--fasting"}, 2026, 2026, G, "", "hd"},
        {{"ics", "2026", "--feasts", "--fasts", "--saints", "--holidays", "--moon", "--fasting"}, 2026, 2026, G, "", "fFshmd"},
        // A value may look like an option; the last of two counts.
        {{"ics", "2026", "-o", "--moon", "--to", "2030", "--to", "2027", "-o", "a.ics"}, 2026, 2027, G, "a.ics", "fFsh"},
        {{"ics", "0050"}, 50, 50, G, "", "fFsh"},
    };
    for (const auto& c : cases) {
        const Parsed p = ParseArguments(c.args);
        ASSERT_TRUE(p.request) << c.args.join(' ').toStdString() << ": " << p.error.toStdString();
        const Invocation& r = *p.request;
        const IcsOptions& o = r.ics;
        QString kinds;
        for (auto [on, letter] : {std::pair{o.feasts, u'f'}, {o.fasts, u'F'}, {o.saints, u's'}, {o.holidays, u'h'},
                                  {o.moon, u'm'}, {o.fasting, u'd'}})
            if (on) kinds += QChar(letter);
        EXPECT_EQ(r.command, Command::Ics);
        EXPECT_EQ(std::tuple(o.from, o.to, o.style, r.file, kinds),
                  std::tuple(c.from, c.to, c.style, QString::fromLatin1(c.file), QString::fromLatin1(c.kinds)))
            << c.args.join(' ').toStdString();
    }
}

// Help and the version are asked for the same way of every command.
TEST(IcsArguments, HelpAndVersionAsForEveryCommand)
{
    for (const QStringList& args : {QStringList{"ics", "--help"}, {"ics", "2026", "--moon", "-h"}, {"help", "ics"}}) {
        const Parsed p = ParseArguments(args);
        ASSERT_TRUE(p.request) << args.join(' ').toStdString();
        EXPECT_EQ(p.request->command, Command::Help);
    }
    const Parsed v = ParseArguments({"ics", "--version"});
    ASSERT_TRUE(v.request);
    EXPECT_EQ(v.request->command, Command::Version);
}

}  // namespace
