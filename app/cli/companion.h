#pragma once
// What the companion prints, read off the window's own form model: started read-only in the
// current folder and driven through the same handlers as the window, so that it cannot show
// anything else.
#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "church/church_week.h"
#include "cli/place.h"
#include "core/datevalue.h"
#include "core/style.h"
#include "forms/form_host.h"

struct MonthView {
    Style style = Style::Gregorian;
    int year = 0, month = 0, firstWeekday = 0, monthLen = 0;
    QString monthName;
    std::array<QString, 37> cells, tooltips;
    std::array<bool, 37> red{};
    std::array<bool, 37> fast{};  // a fast day by the general rule
    std::array<QString, 2> newMoon, fullMoon;
    QString paschaOrthodox, paschaCatholic;
    bool operator==(const MonthView&) const = default;
};

struct DayView {
    Style style = Style::Gregorian;
    YearMonthDay gregorian;  // the true day, astronomical year numbering
    YearMonthDay julianDate; // the same day in the Julian calendar
    YearMonthDay shown;      // as the date panel reads it
    int weekdayNumber = 0; // 1 Monday .. 7 Sunday, as the panel names it
    int selCell = 37;
    QString day, month, weekday, year;
    bool red = false;
    int moonAge = 0;
    QString moonCaption;
    QString sunRise, sunSet, dayLength;
    QString feastsSaints, fasts;
    qsizetype feastsLength = 0;  // feastsSaints opens with the feasts, then the saints
    // The saints as the church texts give them, where feastsSaints ends with them: the memory of
    // a day's saints is the menology row's, shared by that date in every year.
    QString saints;
    QString week, fasting;       // the lines above the feasts and below the fasts
    int tone = 0;                // 1..8, 0 for none
    bool fastDay = false;
    Food food = Food::None;
    QString holiday;
    // The two records behind the holiday text, which shows the movable one first.
    QString fixedHoliday, movableHoliday;
    bool redMark = false;
    std::array<QString, 2> eastern;
    // The month as the grid shows it; the days of a range share it.
    std::shared_ptr<const MonthView> grid;
};

struct YearView {
    Style style = Style::Gregorian;
    int year = 0;
    std::array<QString, 2> eastern;
    QString paschaOrthodox, paschaCatholic;
};

struct SunView {
    int year = 0;
    Place place;
    std::array<SunPair, 376> entries{};
    bool all = false;  // for a reader: the neighbouring days of the table too, not only the year's
};

struct SearchView {
    QString text;
    bool holidays = false;
    Style style = Style::Gregorian;
    int year = 0;
    struct Hit {
        int offset = 0;
        YearMonthDay shown;
        int weekday = 0;     // 1 Monday .. 7 Sunday, as the panel names the day
        QString weekdayName; // as the panel writes it
        QString line;        // the line of the day's texts that holds the text searched for
    };
    std::vector<Hit> hits;
};

// The holiday files are open once for the process: have one Companion at a time.
class Companion {
public:
    // One: the companion is asked for a single view (Month, Day, Year, Sun or Search once), read
    // off the live form, and keeps no state to come back to. Many: any views in any order.
    enum class Views { One, Many };
    // Whether the month views carry the day cells' tool tips: only the JSON prints them, and
    // they cost as much as the rest of a month.
    enum class CellTips { Read, Left };
    Companion(Style style, const PlaceOverride& place, Views views = Views::Many, CellTips tips = CellTips::Read);
    ~Companion();
    Companion(const Companion&) = delete;
    Companion& operator=(const Companion&) = delete;

    const Place& place() const { return place_; }

    // Each from the same fresh start: the style chosen, then the year and month in the boxes.
    MonthView Month(int y, int m);
    // ... and then a click on the cell of day d as that style shows it.
    DayView Day(int y, int m, int d);
    YearView Year(int y);
    SunView Sun(int y);
    // Presses of "&Найти день" with the text typed in, until they come round to the first hit.
    SearchView Search(const QString& text, int y, bool holidays);
    // Today as the style shows it.
    YearMonthDay Today() const { return today_; }
    // What the procedures asked of a screen the companion does not have: none, on every path.
    const std::vector<Request>& Requests() const { return host_.requests; }
    // The live form, as the last view left it.
    const FrmMainModel& Form() const { return model_; }

private:
    // A copy of the form is the whole of its state. The states are large (tens of kilobytes):
    // they are made only where a later view needs them.
    using State = FrmMainModel;
    std::unique_ptr<State> Saved() const { return std::make_unique<State>(model_); }
    void Restore(const State& s);
    // Each view begins here: in One mode there is only one.
    void BeginView();
    void ShowYear(int y);
    void ShowMonth(int y, int m);
    // The live form is the kept month with one of its days clicked, its boxes as they were.
    bool DayOfKeptMonth(int y, int m) const;

    FormHost host_;
    FrmMainModel& model_ = host_.frmMain;
    Place place_;
    YearMonthDay today_;
    bool keep_ = true, viewed_ = false, tips_ = true;
    std::unique_ptr<State> fresh_;
    // The last year chosen, kept so that a range lays it out only once: coming back to a kept
    // state is the same as choosing it again from the fresh start.
    std::unique_ptr<State> year_;
    int yearY_ = 0;
    // The boxes as the last month chosen left them. A range's next days are clicked on the live
    // form while a click leaves them so; the month is chosen again only where one moved them.
    struct Boxes {
        int yearIndex = -1, monthIndex = -1, curYear = 0, curMonth = 0;
        QString yearText, monthText;
        bool autoGrid = false, grig = false;
        bool operator==(const Boxes&) const = default;
    };
    static Boxes BoxesOf(const FrmMainModel& f);
    std::optional<Boxes> month_;
    int monthY_ = 0, monthM_ = 0;
    bool dayClicked_ = false;
    // The grid read after the first day clicked in the kept month, for its next days.
    std::shared_ptr<const MonthView> grid_;
};
