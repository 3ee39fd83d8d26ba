// The companion against the real window: the same choices and clicks, the same texts.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QJsonArray>
#include <QLabel>
#include <QPlainTextEdit>
#include <QtTest>

#include "cli_support.h"
#include "day_table.h"
#include "core/style_shift.h"
#include "ui/app_setup.h"
#include "ui/frm_main.h"
#include "ui/widgets.h"
#include "window/grid_cells.h"
#include "window_test_support.h"

namespace {

using Case = DayCase;

QJsonArray Strings(const QStringList& l)
{
    QJsonArray a;
    for (const QString& s : l) a.append(s);
    return a;
}

// Drives a real FrmMain and reads its widgets back into JSON under the companion's member names.
// The readers Year, Grid and Day take whatever the window shows at that moment, so the matching
// Choose or Click has to come first.
class Window {
public:
    Window() { w.show(); }
    FrmMain w;

    // A negative index takes the first widget with that name; otherwise the dynamic property
    // "index" must match. A widget without the property reads as 0. No match gives nullptr, which
    // callers that dereference at once rely on not getting.
    template <typename T = QLabel> T* Get(const char* name, int index = -1)
    {
        for (T* c : w.findChildren<T*>(QString::fromLatin1(name)))
            if (index < 0 || c->property("index").toInt() == index) return c;
        return nullptr;
    }
    // RedText is resolved through the application palette, so the comparison follows the palette
    // in use instead of a fixed colour.
    bool Red(QWidget* l) const { return l->palette().color(QPalette::WindowText) == ToQColor(RedText, QGuiApplication::palette()); }
    bool Red(const GridCell* c) const { return c->look.fore == ToQColor(RedText, QGuiApplication::palette()); }
    GridCell* Cell(int i) const { return GridCells(w).At(i); }

    // Takes a zero-based index. setCurrentIndex alone does not emit activated, which Qt keeps for
    // a choice made by the user, so the signal is emitted by hand.
    void Choose(const char* box, int i)
    {
        auto* b = Get<QComboBox>(box);
        b->setCurrentIndex(i);
        emit b->activated(i);
    }
    // Finds the cell by the number it shows, so the right month must already be on display. False
    // means that no cell carries that number.
    bool Click(int day)
    {
        for (int i = 0; i < 37; ++i) {
            if (Cell(i)->look.text == QString::number(day)) {
                GridCells(w).Click(Cell(i));
                return true;
            }
        }
        return false;
    }
    // Only the Gregorian action is consulted; when it is unchecked the style counts as Julian.
    QString Style() const { return w.findChild<QAction*>("menuGrig")->isChecked() ? "gregorian" : "julian"; }
    // A label of its own or one a grid draws.
    QString Text(const char* name, int index = -1)
    {
        if (QLabel* l = Get(name, index)) return l->text();
        return PaintedText(w, name, index);
    }
    QJsonArray Pair(const char* name) { return Strings({Text(name, 0), Text(name, 1)}); }

    // What the companion's month object holds, read off the widgets.
    QJsonObject Grid()
    {
        QStringList cells, tooltips;
        QJsonArray red;
        int first = 0, len = 0;
        for (int i = 0; i < 37; ++i) {
            const GridCell* c = Cell(i);
            cells << c->look.text;
            tooltips << GridCells(w).ToolTip(c);
            // A blank cell is reported as not red whatever colour its look holds.
            red.append(!c->look.text.isEmpty() && Red(c));
            // Counted from 1: with "1" in cell index 2 the result is 3. The whole text is
            // compared, so "10" does not match.
            if (c->look.text == "1") first = i + 1;
            // toInt gives 0 for a blank cell, so the maximum ends up as the highest day number
            // shown.
            len = std::max(len, c->look.text.toInt());
        }
        return {{"style", Style()},
                {"year", Get<QComboBox>("cboYear")->currentText().toInt()},
                {"month", Get<QComboBox>("cboMonth")->currentIndex() + 1},
                {"first_weekday", first},
                {"month_len", len},
                {"cells", Strings(cells)},
                {"red", red},
                {"tooltips", Strings(tooltips)},
                {"new_moon", Pair("lblNewMoon")},
                {"full_moon", Pair("lblFullMoon")},
                {"pascha_orthodox", PaintedText(w, "lblPaskhaPrav")},
                {"pascha_catholic", PaintedText(w, "lblPaskhaCat")}};
    }
    QJsonObject Year()
    {
        return {{"style", Style()},
                {"year", Get<QComboBox>("cboYear")->currentText().toInt()},
                {"eastern", Pair("lblVost")},
                {"pascha_orthodox", PaintedText(w, "lblPaskhaPrav")},
                {"pascha_catholic", PaintedText(w, "lblPaskhaCat")}};
    }
    QJsonObject Day()
    {
        // The cells run from 0 to 36, so 37 means that no cell is framed.
        int sel = 37;
        for (int i = 0; i < 37; ++i)
            if (Cell(i)->look.frame) sel = i;
        // The month comes from the name in the day panel, looked up in the month box. An unknown
        // name gives -1 + 1 = 0, which no real month has, so it shows up as a difference in the
        // date.
        const int month = Get<QComboBox>("cboMonth")->findText(PaintedText(w, "lblShowMonth")) + 1;
        // The window shows no Gregorian date in the Julian style: the day it keeps is the check.
        const DateValue g = TrueDate(w.model.Selected());
        return {{"style", Style()},
                {"date", Iso(PaintedText(w, "lblShowYear").toInt(), month, PaintedText(w, "lblShowDay").toInt())},
                {"gregorian", Iso(YearOf(g), MonthOf(g), DayOf(g))},
                {"sel_cell", sel},
                {"panel", QJsonObject{{"day", PaintedText(w, "lblShowDay")},
                                      {"month", PaintedText(w, "lblShowMonth")},
                                      {"weekday", PaintedText(w, "lblShowWeekDay")},
                                      {"year", PaintedText(w, "lblShowYear")},
                                      {"red", Red(PaintedLabel(w, "lblShowDay"))}}},
                {"moon", QJsonObject{{"age", Get<MoonWidget>("imgMoon")->age}, {"caption", Get("lblMoon")->text()}}},
                {"sun", QJsonObject{{"rise", PaintedText(w, "lblSunRise")},
                                    {"set", PaintedText(w, "lblSunSet")},
                                    {"length", PaintedText(w, "lblDol")}}},
                {"church", QJsonObject{{"feasts_saints", Get("lblPravCal")->text()}, {"fasts", Get("lblPravSv")->text()}}},
                {"holiday", Get<QPlainTextEdit>("txtPrazdnik")->toPlainText()},
                {"eastern", Pair("lblVost")},
                {"grid", Grid()}};
    }
};

// The window breaks the lines of a text with line feeds where the program's texts hold a lone
// carriage return; the companion keeps the text as it is.
QJsonValue AsDisplayed(const QJsonValue& v)
{
    if (v.isString()) {
        QString t = v.toString();
        // The pair goes first: replacing lone carriage returns before it would turn one "\r\n"
        // into two line feeds. "a\r\nb\rc" becomes "a\nb\nc".
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        t.replace(u'\r', u'\n');
        return t;
    }
    if (v.isArray()) {
        QJsonArray a;
        for (const QJsonValue& e : v.toArray()) a.append(AsDisplayed(e));
        return a;
    }
    // Objects also pass through unchanged, because Differences descends into them and converts
    // each member itself.
    return v;
}

// Names the members that differ, so that a failure says what drifted.
QString Differences(const QJsonObject& want, const QJsonObject& got, const QString& prefix = {})
{
    // Members found only on the companion's side are added to the list, so an extra member is
    // reported as well as a missing one.
    QStringList keys = want.keys();
    for (const QString& k : got.keys())
        if (!want.contains(k)) keys << k;
    QString out;
    for (const QString& k : keys) {
        // Only the companion's value is converted; the window's text is already in its displayed
        // form.
        const QJsonValue a = want.value(k), b = AsDisplayed(got.value(k));
        if (a == b) continue;
        if (a.isObject() && b.isObject()) {
            // The prefix grows into a path, so a wrong weekday in the panel is reported as
            // "panel.weekday".
            out += Differences(a.toObject(), b.toObject(), prefix + k + '.');
            continue;
        }
        // The values are wrapped in an array because QJsonDocument takes only an object or an
        // array at the top. The single arg call fills all places in one pass, so a percent sign in
        // a value is not taken for a place marker.
        out += QStringLiteral("\n  %1%2: window %3, companion %4")
                   .arg(prefix, k, QJsonDocument(QJsonArray{a}).toJson(QJsonDocument::Compact),
                        QJsonDocument(QJsonArray{b}).toJson(QJsonDocument::Compact));
    }
    return out;
}

}  // namespace

// QtTest runs init and cleanup around each test slot, so every slot gets its own directory and
// fixtures.
class CliWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Both start on the real today, as the companion does.
        SetTodayClock(nullptr);
        // The directory has to exist before the fixture is written, and its path is later given to
        // each companion run.
        cwd = std::make_unique<ScopedTempCwd>();
        QVERIFY(WriteFixtureHolidays());
    }
    void cleanup() { cwd.reset(); }

    void daysShowTheSameInBoth()
    {
        // A failed check returns from Compare alone, so the remaining cases still run.
        for (const Case& c : kHolidayCases) Compare(c);
    }

    void polarDaysShowTheSameInBoth()
    {
        LocRecord north;
        north.Shyr_Gr = 68;
        north.Shyr_Min = 58;
        // Written before the loop, since each Compare opens a new window and starts new companion
        // processes.
        QVERIFY(WriteFixturePlace(north));
        for (const Case& c : kPolarCases) Compare(c);
    }

private:
    // Compares year, month and day in turn, each step building on the choices before it. The
    // window is new for each case, so no selection carries over.
    void Compare(const Case& c)
    {
        const QString where = QStringLiteral("%1 %2 (%3)").arg(c.julian ? "julian" : "gregorian", Iso(c.y, c.m, c.d), c.why);
        QStringList style;
        if (c.julian) style << "--julian";
        Window w;
        // The style is switched before any date is chosen. A Gregorian case passes no flag and
        // clicks nothing, relying on the starting style of both sides.
        if (c.julian) w.w.findChild<QAction*>("menuJuly")->trigger();

        // The box index is one less than the year: year 2000 is index 1999.
        w.Choose("cboYear", c.y - 1);
        const CliRun year = RunCli(QStringList{"year", QString::number(c.y), "--json"} + style, cwd->path());
        // The exit code is checked before the output is parsed, so a failed run shows its error
        // text and not a list of differences.
        QVERIFY2(year.code == 0, qPrintable(where + ": " + year.err));
        QString diff = Differences(w.Year(), JsonOf(WithoutAddedMembers(year.out)));
        QVERIFY2(diff.isEmpty(), qPrintable("year of " + where + diff));

        w.Choose("cboMonth", c.m - 1);
        const CliRun month = RunCli(QStringList{"month", QString::number(c.y), QString::number(c.m), "--json"} + style, cwd->path());
        QVERIFY2(month.code == 0, qPrintable(where + ": " + month.err));
        diff = Differences(w.Grid(), JsonOf(WithoutAddedMembers(month.out)));
        QVERIFY2(diff.isEmpty(), qPrintable("month of " + where + diff));

        QVERIFY2(w.Click(c.d), qPrintable(where + ": no cell shows the day"));
        const CliRun day = RunCli(QStringList{"day", Iso(c.y, c.m, c.d), "--json"} + style, cwd->path());
        QVERIFY2(day.code == 0, qPrintable(where + ": " + day.err));
        const QJsonObject shown = w.Day();
        diff = Differences(shown, JsonOf(WithoutAddedMembers(day.out)));
        QVERIFY2(diff.isEmpty(), qPrintable(where + diff));
        // The window shows the day that was asked for.
        QCOMPARE(shown.value("date").toString(), Iso(c.y, c.m, c.d));
    }

    // Held from init to cleanup; Compare only borrows its path.
    std::unique_ptr<ScopedTempCwd> cwd;
};

DIRIREZUD_WINDOW_TEST_MAIN(CliWindowTest)

#include "cli_window_test.moc"
