// A second window on a folder, as a process of its own: it starts the main form there and
// stores and reads on commands from its standard input, one line each, answering one line.
//   robust_store               serve commands (below) until "quit" or the end of input
//   robust_store loop FILE N   store record N of FILE (const, var, ini) over and over, two
//                              versions in turn, until killed; "started" after the first store
// Commands: const N TEXT | readconst N | var M WEEKNO WEEKDAY TEXT | readvar M | show Y M D |
//           ini LATITUDE | readini | quit
#include <QByteArray>
#include <QString>
#include <cstdio>
#include <iostream>
#include <string>

#include "core/location_file.h"
#include "holidays/holiday_records.h"
#include "window/form_host.h"

namespace {

void Answer(const QString& s)
{
    std::cout << s.toStdString() << std::endl;
}

// The movable holiday of a week and weekday, stored as the editor does: read the month, take
// the slot of that week and weekday or else the first free one, write the month back.
bool StoreVar(int m, int weekNo, int weekDay, const QString& text)
{
    PrazVarRec rec = ReadPrazVar(m);
    PrazVarItem* slot = nullptr;
    for (PrazVarItem& i : rec.Item)
        if (i.WeekNo == weekNo && i.WeekDay == weekDay) { slot = &i; break; }
    if (!slot)
        for (PrazVarItem& i : rec.Item)
            if (i.Text.isEmpty()) { slot = &i; break; }
    if (!slot) return false;
    *slot = {uint8_t(weekNo), uint8_t(weekDay), text};
    return WritePrazVarRec(m, rec);
}

QString Versioned(int n, bool second)
{
    // Two versions of different lengths, so that a store cut short would show.
    return second ? QStringLiteral("Вторая версия записи %1, подлиннее первой").arg(n)
                  : QStringLiteral("Первая %1").arg(n);
}

int Loop(const QString& file, int n)
{
    for (long i = 0;; ++i) {
        const bool second = i % 2;
        bool ok = false;
        if (file == QLatin1String("const")) {
            ok = WritePrazConstRec(n, {int16_t(n), ToBoolean(second), Versioned(n, second)});
        } else if (file == QLatin1String("var")) {
            PrazVarRec rec = ReadPrazVar(n);
            rec.Item[3] = {2, 3, Versioned(n, second)};
            ok = WritePrazVarRec(n, rec);
        } else {
            Calendar::LocRec.Shyr_Gr = second ? -45 : 45;
            ok = StoreLocation();
        }
        if (!ok) return 2;
        if (i == 0) Answer(QStringLiteral("started"));
    }
}

}  // namespace

int main(int argc, char** argv)
{
    SetTodayClock([] { return MakeDate(2002, 1, 15); });
    FormHost host;
    host.Run([&] { host.frmMain.Form_Load(); });
    const bool refused = !host.requests.empty();
    if (argc == 4 && std::string(argv[1]) == "loop") return Loop(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]));
    Answer(refused ? QStringLiteral("refused") : QStringLiteral("ready"));

    std::string line;
    while (std::getline(std::cin, line)) {
        const QString l = QString::fromStdString(line);
        const QString cmd = l.section(u' ', 0, 0);
        auto arg = [&](int i) { return l.section(u' ', i, i).toInt(); };
        if (cmd == QLatin1String("const")) {
            const int n = arg(1);
            Answer(WritePrazConstRec(n, {int16_t(n), False, l.section(u' ', 2)}) ? "ok" : "fail");
        } else if (cmd == QLatin1String("readconst")) {
            Answer(ReadPrazConst(arg(1)).Text);
        } else if (cmd == QLatin1String("var")) {
            Answer(StoreVar(arg(1), arg(2), arg(3), l.section(u' ', 4)) ? "ok" : "fail");
        } else if (cmd == QLatin1String("readvar")) {
            QStringList texts;
            for (const PrazVarItem& i : ReadPrazVar(arg(1)).Item) texts << i.Text;
            Answer(texts.join(u'|'));
        } else if (cmd == QLatin1String("show")) {
            // What the window shows for the day: the year and month chosen, the day clicked.
            FrmMainModel& w = host.frmMain;
            host.Run([&] {
                w.cboYear.select(arg(1) - 1);
                w.cboMonth.select(arg(2) - 1);
                for (int i = 0; i < 37; ++i)
                    if (w.lblDay[i].caption == QString::number(arg(3))) w.lblDay_Click(i);
            });
            Answer(w.txtPrazdnik.text);
        } else if (cmd == QLatin1String("ini")) {
            Calendar::LocRec.Shyr_Gr = int16_t(arg(1));
            Answer(StoreLocation() ? "ok" : "fail");
        } else if (cmd == QLatin1String("readini")) {
            LoadLocation(true);
            Answer(QString::number(Calendar::LocRec.Shyr_Gr));
        } else if (cmd == QLatin1String("quit")) {
            break;
        } else {
            Answer(QStringLiteral("unknown ") + cmd);
        }
    }
    host.frmMain.Form_Unload();
    return 0;
}
