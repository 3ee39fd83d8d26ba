// Every day of the years at the edges of the range and a few hundred others, in both styles,
// through the day click, the church texts of the day included: no text that is not proper
// Unicode, no NaN, no value out of its range.
// Run in the sanitizer build, where an index outside its array stops the test.
#include <cmath>

#include "holidays/holiday_records.h"
#include "test_support.h"
#include "forms/form_host.h"
#include <gtest/gtest.h>

namespace {

// Builds the list without repeats: 99 early years, 30 centuries, 1582 and 1583, then 261 years on
// a step of 11, which makes 392. The step shares no factor with 4 or 7, so leap years and starting
// weekdays keep changing along the list. The filter drops 200, 1300 and 2400, which the step also
// lands on.
std::vector<int> SweptYears()
{
    std::vector<int> years;
    for (int y = 1; y <= 99; ++y) years.push_back(y);
    for (int y = 100; y <= 3000; y += 100) years.push_back(y);
    years.push_back(1582);
    years.push_back(1583);
    for (int y = 101; y < 3000; y += 11)
        if (y % 100 != 0 && y != 1582 && y != 1583) years.push_back(y);
    return years;
}

// A problem with one shown text, or empty.
QString TextFault(const QString& s)
{
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        // The end test stands before s[i + 1], so a high half in last place is reported without
        // reading past the string.
        if (c.isHighSurrogate() && (i + 1 == s.size() || !s[i + 1].isLowSurrogate())) return QStringLiteral("lone surrogate");
        if (c.isLowSurrogate() && (i == 0 || !s[i - 1].isHighSurrogate())) return QStringLiteral("lone surrogate");
        if (c == QChar::ReplacementCharacter) return QStringLiteral("replacement character");
        if (c.unicode() < 0x20 && c != u'\r' && c != u'\n' && c != u'\t') return QStringLiteral("control character");
    }
    // This looks for a substring in either case, so a label with Latin letters such as "Info"
    // would be reported too.
    if (s.contains(QStringLiteral("nan"), Qt::CaseInsensitive) || s.contains(QStringLiteral("inf"), Qt::CaseInsensitive))
        return QStringLiteral("not a number");
    return {};
}

// Pairs a copy of the text with the name of its control for the failure message. Array controls
// share one name, so a fault in lblDay[5] is reported as lblDay without the index.
std::vector<std::pair<const char*, QString>> ShownTexts(const FrmMainModel& w)
{
    std::vector<std::pair<const char*, QString>> t = {
        {"caption", w.caption},         {"lblShowDay", w.lblShowDay.caption}, {"lblShowMonth", w.lblShowMonth.caption},
        {"lblShowWeekDay", w.lblShowWeekDay.caption}, {"lblShowYear", w.lblShowYear.caption},
        {"lblStyle", w.lblStyle.caption}, {"lblMoon", w.lblMoon.caption},   {"lblSunRise", w.lblSunRise.caption},
        {"lblSunSet", w.lblSunSet.caption}, {"lblDol", w.lblDol.caption},   {"lblPravCal", w.lblPravCal.caption},
        {"lblPravSv", w.lblPravSv.caption}, {"Label2", w.Label2.caption},   {"txtPrazdnik", w.txtPrazdnik.text},
        {"lblPaskhaPrav", w.lblPaskhaPrav.caption}, {"lblPaskhaCat", w.lblPaskhaCat.caption},
        {"cboYear", w.cboYear.text},    {"cboMonth", w.cboMonth.text},
    };
    for (int i = 0; i < 2; ++i) {
        t.push_back({"lblVost", w.lblVost[i].caption});
        t.push_back({"lblNewMoon", w.lblNewMoon[i].caption});
        t.push_back({"lblFullMoon", w.lblFullMoon[i].caption});
    }
    for (const Label& l : w.lblDay) {
        t.push_back({"lblDay", l.caption});
        t.push_back({"lblDay tip", l.toolTip});
    }
    for (const Picture& p : w.imgMoon) t.push_back({"imgMoon tip", p.toolTip});
    return t;
}

// A problem with the state after a click, or empty.
QString StateFault(const FrmMainModel& w)
{
    for (float f : w.NewMoon) if (!std::isfinite(f)) return QStringLiteral("NewMoon");
    for (float f : w.FullMoon) if (!std::isfinite(f)) return QStringLiteral("FullMoon");
    // The day cells are 0 to 36; 37, one past them, is accepted as well.
    if (w.SelCell > 37) return QStringLiteral("SelCell");
    if (w.CurMonth < 1 || w.CurMonth > 12) return QStringLiteral("CurMonth");
    if (w.cboYear.listIndex < 0 || w.cboYear.listIndex >= 3000) return QStringLiteral("cboYear");
    if (w.cboMonth.listIndex < 0 || w.cboMonth.listIndex >= 12) return QStringLiteral("cboMonth");
    // The upper limit counts only while the bar is visible; the lower one holds in both states.
    if (w.Vscroll1.value < w.Vscroll1.min || (w.Vscroll1.visible && w.Vscroll1.value > w.Vscroll1.max))
        return QStringLiteral("Vscroll1 %1").arg(w.Vscroll1.value);
    for (const Label* l : {&w.lblPravCal, &w.lblPravSv, &w.Label2})
        if (l->g.height < 0 || l->g.height > 100000) return QStringLiteral("church text height %1").arg(l->g.height);
    int shown = 0;
    for (const Picture& p : w.imgMoon) {
        if (p.picture < 0 || p.picture > 28) return QStringLiteral("imgMoon picture");
        shown += p.visible;
    }
    if (shown != 1) return QStringLiteral("moon pictures shown: %1").arg(shown);
    for (const auto& [name, text] : ShownTexts(w))
        if (const QString f = TextFault(text); !f.isEmpty()) return QString::fromLatin1(name) + u' ' + f;
    return {};
}

// One slice of the year list: the test starts at index part and steps by parts, so part must lie
// in 0 to parts - 1 for the slices to cover the list exactly once.
struct Share {
    bool julian;
    int part, parts;
};
// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of Share.
void PrintTo(const Share& s, std::ostream* os) { *os << (s.julian ? "Julian " : "Gregorian ") << s.part << "/" << s.parts; }

class Sweep : public ::testing::TestWithParam<Share> {
protected:
    // Runs after a failed body too. The form is unloaded while the fixed date still holds; the
    // clock is set outside the fixture, so it is put back to keep the date from reaching later
    // tests.
    void TearDown() override
    {
        host.frmMain.Form_Unload();
        SetTodayClock(nullptr);
    }
    ScopedTempCwd cwd;
    FormHost host;
};

TEST_P(Sweep, EveryDayOfTheSweptYears)
{
    const Share s = GetParam();
    SetTodayClock([] { return MakeDate(2002, 1, 15); });
    FrmMainModel& w = host.frmMain;
    host.Run([&] { w.Form_Load(); });
    if (s.julian) host.Run([&] { w.menuJuly_Click(); });
    const std::vector<int> years = SweptYears();
    int faults = 0, clicks = 0;
    // Part 2 of 6 takes indexes 2, 8, 14 and so on, which at the start of the list are the years
    // 3, 9 and 15.
    for (size_t k = size_t(s.part); k < years.size(); k += size_t(s.parts)) {
        const int y = years[k];
        for (int m = 1; m <= 12; ++m) {
            host.Run([&] {
                w.cboYear.select(y - 1);
                w.cboMonth.select(m - 1);
                w.MakeCellWords();
            });
            for (int i = 0; i < 37; ++i) {
                if (w.lblDay[i].caption.isEmpty()) continue;
                // The day view may move the boxes (late Julian December): put the month back first.
                if (w.cboYear.listIndex != y - 1 || w.cboMonth.listIndex != m - 1)
                    host.Run([&] {
                        w.cboYear.select(y - 1);
                        w.cboMonth.select(m - 1);
                        w.MakeCellWords();
                    });
                host.Run([&] { w.lblDay_Click(i); });
                ++clicks;
                // The count goes up for each fault but only the first ten are printed, so one
                // broken rule does not flood the output; the total is checked after the loops.
                if (const QString f = StateFault(w); !f.isEmpty() && ++faults <= 10)
                    ADD_FAILURE() << (s.julian ? "J " : "G ") << y << "-" << m << " cell " << i << ": "
                                  << f.toStdString();
            }
        }
    }
    EXPECT_EQ(faults, 0);
    // Without this, a sweep that met no captions would pass with nothing clicked.
    EXPECT_GT(clicks, 0);
    EXPECT_TRUE(host.requests.empty());
}

std::vector<Share> Shares()
{
    std::vector<Share> out;
    for (bool julian : {false, true})
        for (int p = 0; p < 6; ++p) out.push_back({julian, p, 6});
    return out;
}

// GoogleTest needs a distinct name for each instance; the twelve shares become Gregorian0 to
// Gregorian5 and Julian0 to Julian5.
INSTANTIATE_TEST_SUITE_P(Years, Sweep, ::testing::ValuesIn(Shares()),
                         [](const ::testing::TestParamInfo<Share>& i) {
                             return std::string(i.param.julian ? "Julian" : "Gregorian") + std::to_string(i.param.part);
                         });

}  // namespace
