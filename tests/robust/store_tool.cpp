// A second window on a folder, as a process of its own: it starts the main form there and
// edits, stores and reads on commands from its standard input, one line each, answering one
// line.
//   robust_store               serve commands (below) until "quit" or the end of input
//   robust_store loop FILE     store over and over, two versions in turn, until killed:
//                              FILE const (10 April), var (the second Wednesday of July) or
//                              ini (the latitude); "started" after the first store
//   robust_store race ID ROUNDS   ROUNDS stores of movable holidays in July 2002, on the six
//                              days of its own (ID 0: the first and second Monday to
//                              Wednesday, ID 1: Thursday to Saturday), while another copy
//                              stores on the others; after each store the month is read
//                              back. Answers "lost L garbled G refused R": own holidays
//                              missing or not the last version, texts neither copy stored,
//                              stores that did not answer "ok"
// Commands: const Y M D TEXT | var Y M D TEXT   edit the day's fixed or movable holiday and store
//           show Y M D                          what the holiday box shows for the day
//           readvar M                           the twelve texts of a month's record
//           ini LATITUDE | readini              Apply in the settings; the place as read anew
//           quit
#include <QByteArray>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <iostream>
#include <string>

#include "core/location_file.h"
#include "holidays/holiday_records.h"
#include "forms/frm_options_model.h"
#include "forms/form_host.h"

namespace {

FormHost* host = nullptr;

void Answer(const QString& s)
{
    std::cout << s.toStdString() << std::endl;
}

// The window's answer to the last event: "ok", or the text of the message box it showed.
QString Outcome()
{
    for (const Request& r : host->TakeRequests())
        if (r.kind == Request::MessageBox) return r.text;
    return QStringLiteral("ok");
}

void ShowDay(int y, int m, int d)
{
    FrmMainModel& w = host->frmMain;
    host->Run([&] {
        w.cboYear.select(y - 1);
        w.cboMonth.select(m - 1);
        for (int i = 0; i < 37; ++i)
            if (w.lblDay[i].caption == QString::number(d)) w.lblDay_Click(i);
    });
}

// As the user edits: the day clicked, the mode's button down, the text typed, the button up.
QString Edit(bool fixed, int y, int m, int d, const QString& text)
{
    FrmMainModel& w = host->frmMain;
    ShowDay(y, m, d);
    CheckBox& mode = fixed ? w.chkPrazConst : w.chkPrazVar;
    host->Run([&] { w.lblPrazDay_Click(); });
    host->Run([&] { mode.set(true); });
    host->Run([&] { w.txtPrazdnik_Change(text); });
    host->Run([&] { mode.set(false); });
    return Outcome();
}

QString Apply(int latitude)
{
    host->Run([] { host->frmMain.MenuOption_Click(); });
    FrmOptionsModel& o = *host->frmOptions;
    host->Run([&] {
        o.cboShyr_Gr.type(QString::number(latitude));
        o.cboShyr_Gr_Change(o.cboShyr_Gr.text);
        o.cboShyr_Gr_LostFocus();
    });
    host->Run([&] { o.cmdApply_Click(); });
    const QString outcome = Outcome();
    host->Run([&] { o.cmdCancel_Click(); });
    host->TakeRequests();
    return outcome;
}

QString Versioned(bool second)
{
    // Two versions of different lengths, so that a store cut short would show.
    return second ? QStringLiteral("Вторая версия записи, подлиннее первой") : QStringLiteral("Первая");
}

int Loop(const QString& file)
{
    for (long i = 0;; ++i) {
        const bool second = i % 2;
        QString outcome;
        if (file == QLatin1String("const")) outcome = Edit(true, 2002, 4, 10, Versioned(second));
        else if (file == QLatin1String("var")) outcome = Edit(false, 2002, 7, 10, Versioned(second));
        else outcome = Apply(second ? -45 : 45);
        if (outcome != QLatin1String("ok")) return 2;
        if (i == 0) Answer(QStringLiteral("started"));
    }
}

// A text a racing copy stores: whose, for which day, which round; of varying length, so that
// the slots after it move.
QString RaceText(int id, int day, long round)
{
    return QStringLiteral("%1:%2:%3").arg(id).arg(day).arg(round) + QString(int(round % 5), u'x');
}

// Whether a text of the month's slot (matching day d of July 2002) is one a racing copy stored
// for that day.
bool RaceTextFits(const QString& text, int day)
{
    const QStringList parts = text.split(u':');
    if (parts.size() != 3 || (parts[0] != u'0' && parts[0] != u'1') || parts[1].toInt() != day) return false;
    QString round = parts[2];
    while (round.endsWith(u'x')) round.chop(1);
    bool ok = false;
    const long r = round.toLong(&ok);
    return ok && text == RaceText(parts[0].toInt(), day, r);
}

int Race(int id, long rounds)
{
    // July 2002 begins on a Monday.
    const int own[2][6] = {{1, 2, 3, 8, 9, 10}, {4, 5, 6, 11, 12, 13}};
    std::map<int, QString> last;
    long lost = 0, garbled = 0, refused = 0;
    for (long r = 0; r < rounds; ++r) {
        const int day = own[id][r % 6];
        const QString text = RaceText(id, day, r);
        if (Edit(false, 2002, 7, day, text) == QLatin1String("ok")) last[day] = text;
        else ++refused;
        const PrazVarRec rec = ReadPrazVar(7);
        for (const PrazVarItem& item : rec.Item) {
            if (item.Text.isEmpty()) continue;
            // The day of July 2002 the slot names: week w, weekday k.
            const bool named = item.When && item.When->week <= WeekOfMonth::Second && item.When->weekday <= 6;
            const int d = named ? int(item.When->week) * 7 + item.When->weekday : 0;
            if (!named || !RaceTextFits(item.Text, d)) {
                if (garbled++ < 5) std::cerr << "garbled: " << item.Text.toStdString() << '\n';
            }
        }
        for (const auto& [d, t] : last) {
            const QString stored = MovableHolidayOf(rec, MakeDate(2002, 7, d), host->frmMain.MonthLen[7]);
            if (stored != t) {
                if (lost++ < 5) std::cerr << "lost: " << t.toStdString() << " (" << stored.toStdString() << ")\n";
            }
        }
    }
    Answer(QStringLiteral("lost %1 garbled %2 refused %3").arg(lost).arg(garbled).arg(refused));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    SetTodayClock([] { return MakeDate(2002, 1, 15); });
    FormHost h;
    host = &h;
    h.Run([&] { h.frmMain.Form_Load(); });
    const QString start = Outcome();
    if (argc == 3 && std::string(argv[1]) == "loop") return Loop(QString::fromLocal8Bit(argv[2]));
    if (argc == 4 && std::string(argv[1]) == "race") return Race(std::atoi(argv[2]) == 1 ? 1 : 0, std::atol(argv[3]));
    Answer(start == QLatin1String("ok") ? QStringLiteral("ready") : start);

    std::string line;
    while (std::getline(std::cin, line)) {
        const QString l = QString::fromStdString(line);
        const QString cmd = l.section(u' ', 0, 0);
        auto arg = [&](int i) { return l.section(u' ', i, i).toInt(); };
        if (cmd == QLatin1String("const") || cmd == QLatin1String("var")) {
            Answer(Edit(cmd == QLatin1String("const"), arg(1), arg(2), arg(3), l.section(u' ', 4)));
        } else if (cmd == QLatin1String("show")) {
            ShowDay(arg(1), arg(2), arg(3));
            Answer(h.frmMain.txtPrazdnik.text);
        } else if (cmd == QLatin1String("readvar")) {
            QStringList texts;
            for (const PrazVarItem& i : ReadPrazVar(arg(1)).Item) texts << i.Text;
            Answer(texts.join(u'|'));
        } else if (cmd == QLatin1String("ini")) {
            Answer(Apply(arg(1)));
        } else if (cmd == QLatin1String("readini")) {
            LoadLocation(h.frmMain.LocRec, true);
            Answer(QString::number(h.frmMain.LocRec.Shyr_Gr));
        } else if (cmd == QLatin1String("quit")) {
            break;
        } else {
            Answer(QStringLiteral("unknown ") + cmd);
        }
    }
    h.Run([&] { h.frmMain.Form_Unload(); });
    return 0;
}
