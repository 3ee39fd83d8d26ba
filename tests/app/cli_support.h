#pragma once
// Running the companion and the fixture files both it and the window read.
#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

#include "core/location_file.h"
#include "holidays/holiday_records.h"
#include "test_support.h"

struct CliRun {
    int code = -1;
    QByteArray out, err;
};

inline CliRun RunCli(const QStringList& args, const QString& dir)
{
    QProcess p;
    p.setWorkingDirectory(dir);
    p.start(QStringLiteral(DIRIREZUD_CLI), args);
    if (!p.waitForFinished(120000)) return {};
    CliRun r;
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

inline QJsonObject JsonOf(const QByteArray& line) { return QJsonDocument::fromJson(line).object(); }

// Holidays written with the program's own record functions into the current folder:
// red 1 and 7 January and 8 March, and a movable holiday on the last Sunday of May.
inline bool WriteFixtureHolidays()
{
    if (!OpenHolidayFiles()) return false;
    bool ok = true;
    auto fixed = [&](int m, int d, const char16_t* text, bool red) {
        const int n = DayOfLeapYear(MakeDate(2000, m, d));
        ok = WritePrazConstRec(n, {int16_t(n), red, QString::fromUtf16(text)}) && ok;
    };
    fixed(1, 1, u"Новый год", true);
    fixed(1, 7, u"Рождество Христово", true);
    fixed(3, 8, u"Международный женский день", true);
    fixed(9, 1, u"День знаний", false);
    PrazVarRec may = EmptyVarRec(5);
    may.Item[0] = {WeekdayOfMonth::Last(7), QStringLiteral(u"День города")};
    ok = WritePrazVarRec(5, may) && ok;
    CloseHolidayFiles();
    return ok;
}

// Calendar.ini holding the given place.
inline bool WriteFixturePlace(const LocRecord& rec)
{
    return WriteWholeFile(QStringLiteral("Calendar.ini"), SerializeLocRec(rec));
}

// The members that stand beside the window's texts; every other member is one of those texts
// and stays as it was.
inline const QList<QByteArray> kAddedMembers = {
    "julian", "weekday", "moon.quarter", "sun.rise_time", "sun.set_time", "sun.day_length", "sun.polar",
    "church.feast_lines", "church.saint_lines", "church.fast_lines", "holidays", "pascha", "eastern_year",
    "days", "grid.pascha", "grid.days", "church.week", "church.tone", "church.fasting", "fast", "grid.fast",
};

// A JSON text as the companion writes it (no blanks), less the members at the given paths
// ("sun.polar"); everything else byte for byte.
class JsonPruner {
public:
    JsonPruner(const QByteArray& text, const QList<QByteArray>& paths) : s_(text), paths_(paths) {}
    QByteArray Run()
    {
        QByteArray out = Value({});
        return ok_ && i_ == s_.size() ? out : QByteArray("<not the companion's JSON>");
    }

private:
    QByteArray Value(const QByteArray& path)
    {
        if (i_ >= s_.size()) return Fail();
        if (s_[i_] == '{') return Object(path);
        if (s_[i_] == '[') return Array(path);
        if (s_[i_] == '"') return String();
        const qsizetype start = i_;
        while (i_ < s_.size() && !QByteArray(",}]").contains(s_[i_])) ++i_;
        return s_.mid(start, i_ - start);
    }
    QByteArray String()
    {
        const qsizetype start = i_++;
        while (i_ < s_.size() && s_[i_] != '"') i_ += s_[i_] == '\\' ? 2 : 1;
        if (i_++ >= s_.size()) return Fail();
        return s_.mid(start, i_ - start);
    }
    QByteArray Object(const QByteArray& path)
    {
        ++i_;
        QByteArrayList members;
        while (ok_ && i_ < s_.size() && s_[i_] != '}') {
            const QByteArray key = String();
            if (i_ >= s_.size() || s_[i_++] != ':') return Fail();
            const QByteArray inner = path + key.mid(1, key.size() - 2);
            const QByteArray value = Value(inner + '.');
            if (!paths_.contains(inner)) members << key + ':' + value;
            if (i_ < s_.size() && s_[i_] == ',') ++i_;
        }
        if (i_++ >= s_.size()) return Fail();
        return '{' + members.join(',') + '}';
    }
    QByteArray Array(const QByteArray& path)
    {
        ++i_;
        QByteArrayList items;
        while (ok_ && i_ < s_.size() && s_[i_] != ']') {
            items << Value(path);
            if (i_ < s_.size() && s_[i_] == ',') ++i_;
        }
        if (i_++ >= s_.size()) return Fail();
        return '[' + items.join(',') + ']';
    }
    QByteArray Fail()
    {
        ok_ = false;
        return {};
    }

    const QByteArray s_;
    const QList<QByteArray> paths_;
    qsizetype i_ = 0;
    bool ok_ = true;
};

inline QByteArray WithoutAddedMembers(const QByteArray& jsonLine)
{
    return JsonPruner(jsonLine.trimmed(), kAddedMembers).Run();
}

// Beside the fixture: a fixed and a movable holiday on Sunday 7 April 2002, the Annunciation
// of the Julian calendar in Great Lent.
inline bool WriteFeastDayHolidays()
{
    if (!OpenHolidayFiles()) return false;
    const int n = DayOfLeapYear(MakeDate(2000, 4, 7));
    bool ok = WritePrazConstRec(n, {int16_t(n), false, QStringLiteral(u"День здоровья")});
    PrazVarRec april = EmptyVarRec(4);
    april.Item[0] = {WeekdayOfMonth::Nth(1, 7), QStringLiteral(u"День геолога")};
    ok = WritePrazVarRec(4, april) && ok;
    CloseHolidayFiles();
    return ok;
}
