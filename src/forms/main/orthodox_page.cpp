// The Orthodox page of the main window: the church texts of the day and the Orthodox tab.
#include <algorithm>

#include "church/church_texts.h"
#include "church/church_week.h"
#include "core/style_shift.h"
#include "core/unit_search.h"
#include "forms/main/frm_main_model.h"

namespace {

constexpr int kLineTwips = 225;  // one line of the 9-point font; one step of the scroll bar
constexpr int kCharTwips = 87;   // the average character of that font

// Without a screen to measure on, the label is taken as one line per carriage return; a line
// longer than the width is taken to wrap once. The caption is walked once, in place: a copy or
// a list of its lines would be made and dropped for every day shown.
struct CaptionLines {
    int lines = 1;              // carriage returns + 1, a last one not counted, at least 1
    qsizetype longest = 0;      // the longest line
    int wideCounted = 0;        // lines wider than the width, the first counted one short
};

CaptionLines LinesOf(const QString& caption, int width)
{
    CaptionLines c;
    qsizetype returns = 0;
    const char16_t* const text = QStringView(caption).utf16();
    const qsizetype size = caption.size();
    for (qsizetype from = 0;;) {
        const qsizetype cr = FindEitherUnit(text, from, size, u'\r', u'\r');
        const qsizetype length = cr - from;
        c.longest = std::max(c.longest, length);
        if ((from == 0 ? length - 1 : length) * kCharTwips > width) ++c.wideCounted;
        if (cr == size) break;
        ++returns;
        from = cr + 1;
    }
    if (size > 0 && text[size - 1] == u'\r') --returns;
    c.lines = int(std::max<qsizetype>(returns + 1, 1));
    return c;
}

int EstimatedCalHeight(const QString& caption, int width)
{
    const CaptionLines c = LinesOf(caption, width);
    return (c.lines + c.wideCounted) * kLineTwips;
}

int EstimatedSvHeight(const QString& caption, int width)
{
    const CaptionLines c = LinesOf(caption, width);
    return c.lines * kLineTwips + (c.longest * kCharTwips > width ? kLineTwips : 0);
}

}  // namespace

void FrmMainModel::ShowChurchTexts()
{
    const int width = fraPrav.g.width - 70;
    // Read as when the date panel is redrawn, four-year device included, also when it is not
    // (a change of place): the same day always shows the same texts.
    const DateValue day = fourYearsMoved ? unmovedCurDate : CurDate;
    const ChurchDayTexts t = churchDays.Texts(day, CurYear, ShownStyle());
    const ChurchWeekLines& w = churchDays.WeekLinesOfDay(day, CurYear);
    // A line of its own above the feasts and one below the fasts; none where the day has none.
    auto fitLine = [&](Label& l, const QString& text, bool italic) {
        l.caption = MarkSearch(text, txtSearch.text);
        l.g.left = 40;
        l.g.width = width;
        l.g.height = l.caption.isEmpty() ? 0
                     : churchTextHeight ? churchTextHeight(l.caption, italic, width)
                                        : EstimatedSvHeight(l.caption, width);
    };
    fitLine(lblPravWeek, WeekLine(w.week), false);
    fitLine(lblPravFood, w.fasting.text, true);

    lblPravCal.caption = MarkSearch(t.feastsSaints, txtSearch.text);
    lblPravCal.g.left = 40;
    lblPravCal.g.height = churchTextHeight ? churchTextHeight(lblPravCal.caption, false, width)
                                           : EstimatedCalHeight(lblPravCal.caption, width);
    lblPravCal.g.width = width;

    lblPravSv.caption = MarkSearch(t.fasts, txtSearch.text);
    if (!lblPravSv.caption.isEmpty()) {
        lblPravSv.g.left = 40;
        lblPravSv.g.height = churchTextHeight ? churchTextHeight(lblPravSv.caption, true, width)
                                              : EstimatedSvHeight(lblPravSv.caption, width);
        lblPravSv.g.width = width;
        lblPravSv.g.top = lblPravCal.g.top + lblPravCal.g.height;
    } else {
        lblPravSv.g.height = 0;
    }

    const int h = lblPravWeek.g.height + lblPravCal.g.height + lblPravSv.g.height + lblPravFood.g.height;
    Vscroll1.visible = h > fraPrav.g.height;
    Vscroll1.max = (h - fraPrav.g.height) / churchLineTwips + 1;
    // A scroll position the new day's text no longer reaches would leave the page blank, with
    // no scroll bar to bring the text back: the position follows the new maximum.
    const int value = std::clamp(Vscroll1.value, Vscroll1.min, std::max(Vscroll1.min, Vscroll1.max));
    // Placed again in any case: the lines above and below change height from day to day.
    Vscroll1_Change(Vscroll1.visible ? value : 0);
}

void FrmMainModel::menuPrav_Click() { lblPrav_Click(); }

void FrmMainModel::lblPrav_Click()
{
    if (PanelTab != 0) return;
    // A refused store keeps the holiday page, its text and its mode.
    if (!StorePendingEdit()) return;
    fraPravMain.backColor = lblPrav.backColor;
    fraPrav.visible = true;
    PanelTab = 1;
    // Each change runs the button's Click, which stores the holiday text being edited.
    chkPrazConst.set(false);
    chkPrazVar.set(false);
    chkPrazConst.enabled = false;
    chkPrazVar.enabled = false;
    txtPrazdnik.visible = false;
    for (Geometry* g : {&lblPrazDay.g, &chkPrazConst.g, &chkPrazVar.g}) {
        g->height -= 30;
        g->top += 30;
    }
    lblPrav.g.height += 30;
    lblPrav.g.top -= 30;
}

void FrmMainModel::Vscroll1_Change(int value)
{
    Vscroll1.value = value;
    lblPravWeek.g.top = int16_t(-churchLineTwips * value);
    lblPravCal.g.top = lblPravWeek.g.top + lblPravWeek.g.height;
    lblPravSv.g.top = lblPravCal.g.top + lblPravCal.g.height;
    lblPravFood.g.top = lblPravSv.g.top + lblPravSv.g.height;
}

void FrmMainModel::ChooseStartTab()
{
    PanelTab = 1;
    const QString feast = FeastOfDay(JulianOf(CurDate, CurYear), {CurYear, false});
    if (feast.isEmpty() && !txtPrazdnik.text.isEmpty()) {
        lblPrazDay_Click();
        return;
    }
    // Laid out as if the holiday page were in front, so that the Orthodox tab's Click acts.
    PanelTab = 0;
    for (Geometry* g : {&lblPrazDay.g, &chkPrazConst.g, &chkPrazVar.g}) {
        g->height += 30;
        g->top -= 30;
    }
    lblPrav.g.height -= 30;
    lblPrav.g.top += 30;
    lblPrav_Click();
}
