#include "forms/print_pages.h"

#include <QRegularExpression>

#include "church/church_texts.h"
#include "church/church_week.h"
#include "core/month_names.h"
#include "forms/main/frm_main_model.h"

namespace {

// The program's texts break lines with a lone carriage return; paper takes line feeds, and
// a text typed with blank lines around it keeps none of them.
QString Tidy(const QString& text)
{
    QStringList lines;
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    for (const QString& l : text.split(breaks)) {
        const QString t = l.trimmed();
        if (!t.isEmpty()) lines << t;
    }
    return lines.join(u'\n');
}

// A copy of the window's form with no host: what its handlers would ask of the screen goes
// nowhere, and an edit in progress is neither shown nor stored from here. Being a copy, it
// leaves the window's form as it was.
class ScratchForm : public FrmMainModel {
public:
    explicit ScratchForm(const FrmMainModel& shown) : FrmMainModel(shown)
    {
        host = nullptr;
        editing = 0;
        chkPrazConst.value = false;
        chkPrazVar.value = false;
        txtSearch.text.clear();
    }

    // As the user's choice in the two boxes.
    void Show(int year, int month)
    {
        const bool already = cboYear.listIndex == year - 1 && cboMonth.listIndex == month - 1;
        cboYear.select(year - 1);
        cboMonth.select(month - 1);
        if (already) MonthSet();
    }

    // As a click on the cell; the marked cell takes no click, so another day is clicked first.
    void Click(int cell)
    {
        if (cell == SelCell) {
            for (int i = 0; i < 37; ++i)
                if (i != cell && !lblDay[i].caption.isEmpty()) {
                    lblDay_Click(i);
                    break;
                }
        }
        lblDay_Click(cell);
    }
};

// The first line of the feasts of the day just clicked, read as the day view reads them.
QString FirstFeastLine(const FrmMainModel& f)
{
    return ChurchPartsOfDay(f.CurDate, f.CurYear, f.ShownStyle()).feasts.section(u'\r', 0, 0).trimmed();
}

MonthGrid GridOf(const FrmMainModel& f)
{
    MonthGrid g;
    g.year = f.CurYear;
    g.month = f.CurMonth;
    g.monthName = f.cboMonth.items.value(f.CurMonth - 1);
    g.monthLen = f.MonthLen[f.CurMonth];
    for (int i = 0; i < 37; ++i) {
        const Label& c = f.lblDay[i];
        if (c.caption.isEmpty()) continue;
        g.cells[i].day = c.caption.toInt();
        g.cells[i].red = c.foreColor == RedText;
    }
    return g;
}

}  // namespace

int MonthGrid::Weeks() const
{
    int last = 0;
    for (int i = 0; i < 37; ++i)
        if (cells[i].day) last = i;
    return last / 7 + 1;
}

QString StyleOnPaper(Style shown)
{
    return shown == Style::Julian ? QStringLiteral("Старый стиль (юлианский календарь)")
                  : QStringLiteral("Новый стиль (григорианский календарь)");
}

MonthPage MonthPageOf(const FrmMainModel& shown, int year, int month)
{
    ScratchForm f(shown);
    f.Show(year, month);
    MonthPage p;
    p.grid = GridOf(f);
    p.shown = f.ShownStyle();
    p.style = StyleOnPaper(p.shown);
    for (int i = 0; i < 2; ++i) {
        if (!f.lblNewMoon[i].caption.isEmpty()) p.newMoons << f.lblNewMoon[i].caption + u' ' + GenitiveMonth(month);
        if (!f.lblFullMoon[i].caption.isEmpty()) p.fullMoons << f.lblFullMoon[i].caption + u' ' + GenitiveMonth(month);
    }
    p.paschaOrthodox = f.lblPaskhaPrav.caption;
    p.paschaCatholic = f.lblPaskhaCat.caption;

    for (int i = 0; i < 37; ++i) {
        PageDay& d = p.grid.cells[i];
        if (!d.day) continue;
        f.Click(i);
        d.feast = FirstFeastLine(f);
        d.holiday = Tidy(f.txtPrazdnik.text);
        d.fast = ChurchWeekLinesOfDay(f.CurDate, f.CurYear).fasting.fastDay;
    }
    return p;
}

YearPage YearPageOf(const FrmMainModel& shown, int year)
{
    ScratchForm f(shown);
    YearPage p;
    for (int m = 1; m <= 12; ++m) {
        f.Show(year, m);
        p.months[m - 1] = GridOf(f);
    }
    p.year = f.CurYear;
    p.shown = f.ShownStyle();
    p.style = StyleOnPaper(p.shown);
    p.paschaOrthodox = f.lblPaskhaPrav.caption;
    p.paschaCatholic = f.lblPaskhaCat.caption;
    p.eastern = Tidy(f.lblVost[0].caption);
    p.easternLines = Tidy(f.lblVost[1].caption).split(u'\n', Qt::SkipEmptyParts);
    return p;
}
