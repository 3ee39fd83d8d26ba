// Every day of the edge years, clicked in both styles, shows as itself.
#include <map>

#include "astro/sun.h"
#include "astro/sun_texts.h"
#include "calendar_oracle.h"
#include "model_fixture.h"

namespace {

using oracle::DayCount;
using oracle::MonthLength;

int TrueWeekday(bool julian, int y, int m, int d) { return oracle::Weekday(julian, y, m, d); }

// Sunrise and sunset of the true day at the place, computed for its own Gregorian year.
SunLines TrueSunLines(const LocRecord& place, bool julian, int y, int m, int d)
{
    const DateValue day = DateValue(DayCount(julian, y, m, d) - DayCount(false, 1899, 12, 30));
    const int gy = YearOf(day);
    return SunLinesOf(SunEntry(gy, int(day - DateValue(DayNumber(gy, 1, 1))) + 10, place));
}

class EveryDay : public StartedModel {};

TEST_F(EveryDay, ClickedDaysShowAsThemselves)
{
    std::vector<int> years;
    for (int y = 1; y <= 200; ++y) years.push_back(y);
    for (int y : {1899, 1900, 1901, 2099, 2100, 2101, 2999, 3000}) years.push_back(y);
    int failures = 0;
    std::map<int, int> perYear;
    for (bool julian : {false, true}) {
        if (julian) Julian(); else Gregorian();
        for (int y : years) {
            for (int m = 1; m <= 12; ++m) {
                Show(y, m);
                // The grid holds the month's days and nothing more: no 29 February 1900 in the new style.
                int shownDays = 0;
                for (const Label& c : model->lblDay) shownDays += c.caption.isEmpty() ? 0 : 1;
                if (shownDays != MonthLength(julian, y, m) && ++failures <= 20)
                    ADD_FAILURE() << (julian ? "J " : "G ") << y << "-" << m << ": " << shownDays << " days in the grid";
                for (int d = 1; d <= MonthLength(julian, y, m); ++d) {
                    const int cell = CellOf(d);
                    if (cell < 0) {
                        ADD_FAILURE() << (julian ? "J " : "G ") << y << "-" << m << ": no cell shows " << d;
                        ++failures;
                        continue;
                    }
                    model->lblDay_Click(cell);
                    const QString where = QStringLiteral("%1 %2-%3-%4").arg(julian ? "J" : "G").arg(y).arg(m).arg(d);
                    const bool ok = model->lblShowDay.caption == QString::number(d) &&
                                    model->lblShowMonth.caption == model->cboMonth.items[m - 1] &&
                                    model->lblShowYear.caption == QString::number(y) &&
                                    model->lblShowWeekDay.caption == model->DayNames[TrueWeekday(julian, y, m, d)] &&
                                    model->SelCell != 37 &&
                                    model->lblDay[model->SelCell].caption == QString::number(d) &&
                                    model->lblDay[model->SelCell].border;
                    const SunLines sun = TrueSunLines(model->LocRec, julian, y, m, d);
                    const bool sunOk = model->lblSunRise.caption == sun.rise && model->lblSunSet.caption == sun.set &&
                                       model->lblDol.caption == sun.length;
                    if (!sunOk && ++failures <= 20)
                        ADD_FAILURE() << where.toStdString() << " sun " << model->lblSunRise.caption.toStdString()
                                      << " want " << sun.rise.toStdString();
                    if (!ok) ++failures;
                    if (!ok && ++perYear[y * (julian ? -1 : 1)] <= 3)
                        ADD_FAILURE() << where.toStdString() << " shows " << model->lblShowDay.caption.toStdString()
                                      << " " << model->lblShowMonth.caption.toStdString() << " "
                                      << model->lblShowYear.caption.toStdString() << " "
                                      << model->lblShowWeekDay.caption.toStdString() << " cell "
                                      << int(model->SelCell);
                    // Show() must find the grid as a user would: put the month back if the day view moved it.
                    if (model->cboMonth.listIndex != m - 1 || model->cboYear.listIndex != y - 1) Show(y, m);
                }
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

}  // namespace
