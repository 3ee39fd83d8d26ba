#pragma once
// What goes on a printed page: a month or a whole year, read off the window's own form so
// that paper shows what the screen shows. Qt-free; the drawing lives in page_painter.h.
#include <QString>
#include <QStringList>
#include <array>

#include "core/style.h"

class FrmMainModel;

// One cell of a month grid. Cells run week by week, Monday first: cell i stands in row i / 7
// and column i % 7 (the window's cell i, turned so that a week is a row).
struct PageDay {
    int day = 0;  // 0: no day in this cell
    bool red = false;
    QString feast;    // the first line of the day's feasts, or empty
    QString holiday;  // the user's holiday of the day, or empty
    bool fast = false;  // a fast day by the general rule (month pages only)
};

struct MonthGrid {
    int year = 0, month = 0;
    QString monthName;  // "Декабрь"
    int monthLen = 0;
    std::array<PageDay, 37> cells;
    int Weeks() const;  // rows in use, 4..6
};

struct MonthPage {
    MonthGrid grid;
    Style shown = Style::Gregorian;
    QString style;                  // "Новый стиль (григорианский календарь)"
    QStringList newMoons, fullMoons;  // "9 декабря", in the style shown
    QString paschaOrthodox, paschaCatholic;  // "Православная - 12 апреля"
};

struct YearPage {
    int year = 0;
    Style shown = Style::Gregorian;
    QString style;
    std::array<MonthGrid, 12> months;
    QString paschaOrthodox, paschaCatholic;
    QString eastern;      // "Год красной Лошади"
    QStringList easternLines;  // element and the day the Eastern year begins
};

struct PrintJob {
    enum Kind { Month, Year } kind = Month;
    MonthPage month;  // when kind is Month
    YearPage year;    // when kind is Year
};

// The style's name as the page shows it.
QString StyleOnPaper(Style shown);

// Month and year as the window would show them after the user had chosen them in the boxes,
// worked out on a copy of the form, which carries the calendar it shows: the window's form
// and the holiday files are left as they were.
MonthPage MonthPageOf(const FrmMainModel& shown, int year, int month);
YearPage YearPageOf(const FrmMainModel& shown, int year);
