// The week line, the tone and the fasting line as the companion prints them, and the church
// texts beside them unchanged by their coming.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QJsonArray>

#include "church_week_table.h"
#include "cli_support.h"

namespace {

struct WeekCase {
    QStringList args;
    const char16_t* week;
    int tone;  // 0: null
    bool fastDay;
    const char* food;
    const char16_t* text;
};

// Worked out by hand from the rules (Julian Pascha by Gauss, Sundays counted), as the logic's
// own table; here through the window's labels and the companion's members, in both styles.
TEST(CliChurchWeek, MembersOfATableOfDays)
{
    const WeekCase cases[] = {
        {{"day", "2026-12-22"}, u"Седмица 30-я по Пятидесятнице, глас 4", 4, true, "oil",
         u"Рождественский пост: пища с растительным маслом"},
        {{"day", "2026-12-09", "--julian"}, u"Седмица 30-я по Пятидесятнице, глас 4", 4, true, "oil",
         u"Рождественский пост: пища с растительным маслом"},
        {{"day", "2025-12-22"}, u"Седмица 29-я по Пятидесятнице, глас 3", 3, true, "hot-no-oil",
         u"Рождественский пост: горячая пища без масла"},
        {{"day", "2026-04-12"}, u"", 0, false, "none", u""},
        {{"day", "2026-04-15"}, u"Светлая седмица", 0, false, "none", u"Сплошная седмица — поста нет"},
        {{"day", "2027-03-14"}, u"Неделя сыропустная, воспоминание Адамова изгнания, глас 8", 8, false, "no-meat",
         u"Сырная седмица — исключается мясо"},
        {{"day", "2027-04-24"}, u"Седмица 6-я Великого поста", 0, true, "caviar", u"Великий пост: разрешается рыбная икра"},
        {{"day", "2027-04-30"}, u"Страстная седмица", 0, true, "total", u"Великий пост: воздержание от пищи до выноса Плащаницы"},
        {{"day", "2026-10-07"}, u"Седмица 19-я по Пятидесятнице, глас 1", 1, true, "hot-no-oil",
         u"Постный день — горячая пища без масла"},
        {{"day", "2027-01-07"}, u"Седмица 32-я по Пятидесятнице, глас 6", 6, false, "none", u"Святки — поста нет"},
        {{"day", "1900-02-29", "--julian"}, u"Седмица 2-я Великого поста, глас 5", 5, true, "hot-no-oil",
         u"Великий пост: горячая пища без масла"},
        {{"day", "2100-12-22"}, u"Седмица 27-я по Пятидесятнице, глас 1", 1, true, "hot-no-oil",
         u"Рождественский пост: горячая пища без масла"},
        {{"day", "50-03-25", "--julian"}, u"Страстная седмица", 0, true, "oil", u"Великий пост: пища с растительным маслом"},
        {{"day", "50-03-23"}, u"Страстная седмица", 0, true, "oil", u"Великий пост: пища с растительным маслом"},
    };
    ScopedTempCwd dir;
    for (const WeekCase& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const CliRun r = RunCli(c.args + QStringList{"--json"}, dir.path());
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
        const QJsonObject church = JsonOf(r.out).value("church").toObject();
        EXPECT_EQ(church.value("week").toString(), QString::fromUtf16(c.week));
        EXPECT_EQ(church.value("tone"), c.tone ? QJsonValue(c.tone) : QJsonValue());
        const QJsonObject fasting = church.value("fasting").toObject();
        EXPECT_EQ(fasting.value("fast_day").toBool(), c.fastDay);
        EXPECT_EQ(fasting.value("food").toString(), QString::fromLatin1(c.food));
        EXPECT_EQ(fasting.value("text").toString(), QString::fromUtf16(c.text));

        // The text output has them in sections of their own.
        const QString text = QString::fromUtf8(RunCli(c.args, dir.path()).out);
        if (*c.week) EXPECT_TRUE(text.contains(QStringLiteral(u"Седмица:\n  ") + QString::fromUtf16(c.week) + u'\n'));
        else EXPECT_FALSE(text.contains(QStringLiteral(u"Седмица:\n")));
        if (*c.text) EXPECT_TRUE(text.contains(QStringLiteral(u"Пища:\n  ") + QString::fromUtf16(c.text) + u'\n'));
        else EXPECT_FALSE(text.contains(QStringLiteral(u"Пища:\n")));
    }
}

// The hand-worked table, new style, through the companion's members.
TEST(CliChurchWeek, TheTableOfDays)
{
    ScopedTempCwd dir;
    for (const week_table::Row& r : week_table::kRows) {
        const QString date = QStringLiteral("%1-%2-%3").arg(r.y, 4, 10, QLatin1Char('0')).arg(r.m).arg(r.d);
        SCOPED_TRACE(date.toStdString());
        const CliRun run = RunCli({"day", date, "--json"}, dir.path());
        ASSERT_EQ(run.code, 0) << run.err.toStdString();
        const QJsonObject church = JsonOf(run.out).value("church").toObject();
        const QJsonObject fasting = church.value("fasting").toObject();
        EXPECT_EQ(church.value("week").toString(), QString::fromUtf16(r.week));
        EXPECT_EQ(fasting.value("text").toString(), QString::fromUtf16(r.fasting));
        EXPECT_EQ(fasting.value("fast_day").toBool(), r.fastDay);
        EXPECT_EQ(fasting.value("food").toString(), QString::fromLatin1(r.food));
    }
}

// The month grid marks every fast day, the long fasts included: March 2027, Great Lent from
// the 15th, the Wednesdays and Fridays of the meat-fare week before the cheese-fare week.
TEST(CliChurchWeek, MonthMarksFastDays)
{
    ScopedTempCwd dir;
    const QJsonObject o = JsonOf(RunCli({"month", "2027", "3", "--json"}, dir.path()).out);
    QList<int> fast;
    for (const QJsonValue& d : o.value("days").toArray())
        if (d.toObject().value("fast_day").toBool()) fast << d.toObject().value("date").toString().right(2).toInt();
    QList<int> want = {3, 5};
    for (int d = 15; d <= 31; ++d) want << d;
    EXPECT_EQ(fast, want);
    const QJsonArray cells = o.value("cells").toArray(), marks = o.value("fast").toArray();
    ASSERT_EQ(marks.size(), 37);
    for (int i = 0; i < 37; ++i)
        EXPECT_EQ(marks[i].toBool(), fast.contains(cells[i].toString().toInt())) << i;
    const QString text = QString::fromUtf8(RunCli({"month", "2027", "3"}, dir.path()).out);
    EXPECT_TRUE(text.contains(QStringLiteral(u"Ср  +3   10  +17  +24  +31\n")));
    EXPECT_TRUE(text.contains(QStringLiteral(u"(* — красный день; + — постный день)\n")));
}

// data/church_lines.txt was taken with the companion as it was before the week and fasting
// lines came (take it again with data/church_lines.py only when a text of the feasts, saints
// or fasts changes on purpose): every day of these years reads the same.
TEST(CliChurchWeek, TheChurchTextsAreAsTheyWere)
{
    QFile golden(QStringLiteral(DIRIREZUD_TEST_DATA "/church_lines.txt"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    QStringList want;
    for (const QByteArray& l : golden.readAll().split('\n'))
        if (!l.isEmpty()) want << QString::fromUtf8(l);
    ASSERT_EQ(want.size(), 1826);
    ScopedTempCwd dir;
    QStringList got;
    for (const auto& [style, year] : {std::pair{"g", 2025}, {"g", 2026}, {"j", 1900}, {"g", 2100}, {"j", 50}}) {
        const QString y = QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'));
        QStringList args = {"day", y + "-01-01", "--to", y + "-12-31", "--json"};
        if (*style == 'j') args << "--julian";
        const CliRun r = RunCli(args, dir.path());
        ASSERT_EQ(r.code, 0);
        for (const QByteArray& line : r.out.split('\n')) {
            if (line.isEmpty()) continue;
            const QJsonObject o = JsonOf(line);
            const QJsonObject c = o.value("church").toObject();
            auto joined = [&](const char* k) {
                QStringList l;
                for (const QJsonValue& v : c.value(QLatin1String(k)).toArray()) l << v.toString();
                return l.join(u'\n');
            };
            const QString key = joined("feast_lines") + QChar(0x1f) + joined("saint_lines") + QChar(0x1f) + joined("fast_lines");
            const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex().left(10);
            got << QStringLiteral("%1 %2 %3").arg(QLatin1String(style), o.value("date").toString(), QString::fromLatin1(hash));
        }
    }
    ASSERT_EQ(got.size(), want.size());
    for (qsizetype i = 0; i < got.size(); ++i) EXPECT_EQ(got[i].toStdString(), want[i].toStdString());
}

}  // namespace
