#include "cli/companion.h"


#include "church/church_texts.h"
#include "core/number_text.h"
#include "core/style_shift.h"
#include "holidays/holiday_records.h"
#include "search/day_search.h"

namespace {

// The Julian calendar's date of a proleptic Gregorian one.
YearMonthDay JulianFields(const YearMonthDay& g) { return JulianCivilOf(DayNumber(g.year, g.month, g.day)); }

MonthView MonthViewOf(const FrmMainModel& f)
{
    MonthView v;
    v.style = f.ShownStyle();
    v.year = f.CurYear;
    v.month = f.CurMonth;
    v.monthName = f.cboMonth.items.value(f.CurMonth - 1);
    v.firstWeekday = f.FirstWeekday;
    v.monthLen = f.MonthLen[f.CurMonth];
    for (int i = 0; i < 37; ++i) {
        v.cells[i] = f.lblDay[i].caption;
        v.tooltips[i] = f.lblDay[i].toolTip;
        if (v.cells[i].isEmpty()) continue;
        v.red[i] = f.lblDay[i].foreColor == RedText;
        const DateValue day = ClickedDate(f.CurYear, f.CurMonth, i - f.FirstWeekday + 2, f.ShownStyle());
        v.fast[i] = f.churchDays.WeekLinesOfDay(day, f.CurYear).fasting.fastDay;
    }
    for (int i = 0; i < 2; ++i) {
        v.newMoon[i] = f.lblNewMoon[i].caption;
        v.fullMoon[i] = f.lblFullMoon[i].caption;
    }
    v.paschaOrthodox = f.lblPaskhaPrav.caption;
    v.paschaCatholic = f.lblPaskhaCat.caption;
    return v;
}


// The selected day as the date panel reads it.
YearMonthDay PanelDate(const FrmMainModel& f)
{
    return {NumberOfText(f.lblShowYear.caption), int(f.cboMonth.items.indexOf(f.lblShowMonth.caption)) + 1,
            NumberOfText(f.lblShowDay.caption)};
}

// grid: the month's grid when it is known to be the form's, else read from the form.
DayView DayViewOf(const FrmMainModel& f, std::shared_ptr<const MonthView> grid)
{
    DayView v;
    v.style = f.ShownStyle();
    const DateValue trueDate = TrueDate(f.Selected());
    v.gregorian = FieldsOf(trueDate);
    v.julianDate = JulianFields(v.gregorian);
    v.shown = PanelDate(f);
    for (int i = 1; i <= 7; ++i)
        if (f.DayNames[i] == f.lblShowWeekDay.caption) v.weekdayNumber = i;
    v.selCell = f.SelCell;
    v.day = f.lblShowDay.caption;
    v.month = f.lblShowMonth.caption;
    v.weekday = f.lblShowWeekDay.caption;
    v.year = f.lblShowYear.caption;
    v.red = f.lblShowDay.foreColor == RedText;
    v.moonAge = f.imgMoon[0].picture;
    v.moonCaption = f.lblMoon.caption;
    v.sunRise = f.lblSunRise.caption;
    v.sunSet = f.lblSunSet.caption;
    v.dayLength = f.lblDol.caption;
    // The search field stays empty here, so the captions carry no search marks.
    v.feastsSaints = f.lblPravCal.caption;
    v.fasts = f.lblPravSv.caption;
    // Where the feasts end and the saints begin, from the parts of the same day, as long as
    // they make up the text the label shows.
    const ChurchDayParts church = f.churchDays.Parts(f.CurDate, f.CurYear, f.ShownStyle());
    const QStringView caption = v.feastsSaints;
    if (caption.size() == church.feasts.size() + church.saints.size() && caption.startsWith(church.feasts)
        && caption.endsWith(church.saints)) {
        v.feastsLength = church.feasts.size();
        v.saints = church.saints;
    }
    v.week = f.lblPravWeek.caption;
    v.fasting = f.lblPravFood.caption;
    const ChurchWeekLines& lines = f.churchDays.WeekLines(DayNumber(v.gregorian.year, v.gregorian.month, v.gregorian.day));
    v.tone = lines.week.tone;
    v.fastDay = lines.fasting.fastDay;
    v.food = lines.fasting.food;
    v.holiday = f.txtPrazdnik.text;
    // Read as the holiday page reads them, for the day the panel shows.
    const PrazConstRec fixed = ReadPrazConst(DayOfLeapYear(f.CurDate));
    v.fixedHoliday = fixed.Text;
    v.redMark = fixed.RedDay;
    const int month = MonthOf(f.CurDate);
    v.movableHoliday = MovableHolidayIn(month, trueDate, f.MonthLen[month]);
    v.eastern = {f.lblVost[0].caption, f.lblVost[1].caption};
    v.grid = grid ? std::move(grid) : std::make_shared<const MonthView>(MonthViewOf(f));
    return v;
}

// The first line of a day's texts that holds the fragment; the texts' lines are parted by
// carriage returns, and a match across two of them gives the two joined.
QString MatchedLine(const QString& texts, const QString& fragment)
{
    const QString flat = QString(texts).replace(u'\n', u'\r');
    const QStringList lines = flat.split(u'\r', Qt::SkipEmptyParts);
    for (const QString& l : lines)
        if (TextHolds(l, fragment) && !l.trimmed().isEmpty()) return l.simplified();
    return QString(flat).replace(u'\r', u' ').simplified();
}

}  // namespace

Companion::Companion(Style style, const PlaceOverride& place, Views views, CellTips tips)
    : keep_(views == Views::Many), tips_(tips == CellTips::Read)
{
    model_.readOnlyFiles = true;
    model_.Form_Load();
    place_ = Overridden(PlaceOf(model_.LocRec), place);
    if (place.any()) {
        // As the settings dialog's OK: the month and the day are redrawn for the new place.
        model_.LocRec = LocRecOf(place_);
        model_.MonthSet();
        model_.DaySet(true, false);
    }
    if (style == Style::Julian) model_.menuJuly_Click();
    const ShownYmd t = ShownDay(model_.Selected());
    today_ = {t.year, t.month, t.day};
    if (keep_) fresh_ = Saved();
}

Companion::~Companion() { model_.Form_Unload(); }

void Companion::Restore(const State& s)
{
    dayClicked_ = false;
    model_ = s;
}

void Companion::BeginView()
{
    // A second view would start from the first one's form instead of the fresh start.
    Q_ASSERT(keep_ || !viewed_);
    viewed_ = true;
}

Companion::Boxes Companion::BoxesOf(const FrmMainModel& f)
{
    return {f.cboYear.listIndex, f.cboMonth.listIndex, f.CurYear, f.CurMonth,
            f.cboYear.text, f.cboMonth.text, f.AutoGrid, f.GrigStyle};
}

bool Companion::DayOfKeptMonth(int y, int m) const
{
    return dayClicked_ && month_ && monthY_ == y && monthM_ == m && BoxesOf(model_) == *month_;
}

void Companion::ShowYear(int y)
{
    if (!keep_) {
        model_.cboYear.select(y - 1);
        return;
    }
    if (year_ && yearY_ == y) {
        Restore(*year_);
        return;
    }
    Restore(*fresh_);
    model_.cboYear.select(y - 1);
    year_ = Saved();
    yearY_ = y;
}

void Companion::ShowMonth(int y, int m)
{
    if (!keep_) {
        ShowYear(y);
        model_.cboMonth.select(m - 1);
        return;
    }
    ShowYear(y);
    model_.cboMonth.select(m - 1);
    month_ = BoxesOf(model_);
    monthY_ = y;
    monthM_ = m;
}

MonthView Companion::Month(int y, int m)
{
    BeginView();
    dayClicked_ = false;
    ShowMonth(y, m);
    if (tips_) model_.MakeCellTips();
    return MonthViewOf(model_);
}

DayView Companion::Day(int y, int m, int d)
{
    BeginView();
    // The next day of a range is clicked on the form the last day left: a click redraws all
    // that a click shows, and copying the whole month's form back first took most of a day's
    // time. Where the last click moved the boxes (the four-year device), the month comes back.
    const bool kept = DayOfKeptMonth(y, m);
    if (!kept) ShowMonth(y, m);
    dayClicked_ = keep_;
    if (const int cell = model_.CellOfDay(d); cell >= 0) model_.lblDay_Click(cell);
    // A click leaves the grid as it was: the kept month's next days share the one read.
    if (tips_) model_.MakeCellTips();
    DayView v = DayViewOf(model_, kept ? grid_ : nullptr);
    if (keep_) grid_ = v.grid;
    return v;
}

YearView Companion::Year(int y)
{
    BeginView();
    dayClicked_ = false;
    ShowYear(y);
    return {model_.ShownStyle(), model_.CurYear, {model_.lblVost[0].caption, model_.lblVost[1].caption},
            model_.lblPaskhaPrav.caption, model_.lblPaskhaCat.caption};
}

SunView Companion::Sun(int y)
{
    BeginView();
    dayClicked_ = false;
    ShowYear(y);
    return {model_.CurYear, place_, model_.SunTab.Whole()};
}

SearchView Companion::Search(const QString& text, int y, bool holidays)
{
    BeginView();
    dayClicked_ = false;
    ShowYear(y);
    model_.txtSearch.text = text;
    // The texts searched are the ones asked for, not those of the tab that start-up chose for
    // today (a day with a holiday of the user's and no feast starts on the holiday page).
    if (holidays) model_.lblPrazDay_Click();
    else model_.lblPrav_Click();
    SearchView v{text, holidays, model_.ShownStyle(), model_.CurYear, {}};
    int last = -1;
    for (int press = 0; press <= kLastSearchOffset; ++press) {
        model_.cmdSearch_Click();
        const int pos = model_.SearchPos;
        if (pos <= last) break;  // nothing found, or come round again
        SearchView::Hit hit;
        hit.offset = pos;
        hit.shown = PanelDate(model_);
        hit.weekdayName = model_.lblShowWeekDay.caption;
        for (int i = 1; i <= 7; ++i)
            if (model_.DayNames[i] == hit.weekdayName) hit.weekday = i;
        // The texts searched on that day, read as the search reads them.
        const int y = model_.CurYear;
        // Label by label: a hit is shown in the line of its own label, never run into the next.
        const DateValue d = DateValue(DayNumber(y, 1, 1) + pos);
        const QString texts = (holidays ? HolidayDayLabels(d, model_.MonthLen[MonthOf(d)])
                                        : OrthodoxSearchLabels(pos, {y, model_.ShownStyle(), true, model_.MonthLen}))
                                  .join(u'\r');
        hit.line = MatchedLine(texts, text);
        v.hits.push_back(hit);
        last = pos;
    }
    return v;
}
