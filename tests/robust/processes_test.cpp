// Two windows on one folder, and a store killed in flight: the files are the only shared
// state, every store of each window survives, and a kill harms no record but the one written.
#include <QDate>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QProcess>
#include <QThread>
#include <random>

#include "core/location_file.h"
#include "holidays/holiday_records.h"
#include "robust_support.h"

namespace {

// A second window, a process of its own started in the folder.
class OtherWindow {
public:
    explicit OtherWindow(const QString& folder, const QStringList& args = {})
    {
        p_.setWorkingDirectory(folder);
        p_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p_.start(QStringLiteral(ROBUST_STORE_TOOL), args);
    }
    ~OtherWindow()
    {
        if (p_.state() != QProcess::NotRunning) {
            p_.write("quit\n");
            p_.closeWriteChannel();
            if (!p_.waitForFinished(5000)) p_.kill();
            p_.waitForFinished(5000);
        }
    }
    QString Line()
    {
        while (!p_.canReadLine())
            if (!p_.waitForReadyRead(10000)) return QStringLiteral("(no answer)");
        return QString::fromUtf8(p_.readLine()).chopped(1);
    }
    QString Ask(const QString& command)
    {
        p_.write((command + u'\n').toUtf8());
        return Line();
    }
    QProcess& process() { return p_; }

private:
    QProcess p_;
};

class TwoWindows : public ::testing::Test {
protected:
    void TearDown() override { CloseHolidayFiles(); }
    ScopedTempCwd cwd;
};

// The day of a leap year, as the grid shows it in 2004.
QString Day2004(int n)
{
    const QDate d = QDate(2004, 1, 1).addDays(n - 1);
    return QStringLiteral("2004 %1 %2").arg(d.month()).arg(d.day());
}

TEST_F(TwoWindows, EachReadsWhatTheOtherStoredAndEveryStoreSurvives)
{
    OtherWindow a(cwd.path());
    ASSERT_EQ(a.Line(), "ready");
    OtherWindow b(cwd.path());
    ASSERT_EQ(b.Line(), "ready");

    // Fixed holidays of different days, in turn: each window shows the other's at once.
    // (January to April, so that the movable holidays of May below show alone.)
    auto text = [](int n) { return QStringLiteral("День %1 от %2").arg(n).arg(n % 2 ? "первого" : "второго"); };
    for (int n = 1; n <= 40; ++n) {
        OtherWindow& writer = n % 2 ? a : b;
        OtherWindow& reader = n % 2 ? b : a;
        ASSERT_EQ(writer.Ask(QStringLiteral("const %1 %2").arg(Day2004(n * 3), text(n))), "ok");
        ASSERT_EQ(reader.Ask(QStringLiteral("show %1").arg(Day2004(n * 3))), text(n));
    }
    // Movable holidays of one month: a store reads the month first, so it keeps the other's
    // slots. May 2002 begins on a Wednesday: the 6th is its first Monday, the 14th its second
    // Tuesday, the 31st its last Friday.
    ASSERT_EQ(a.Ask("var 2002 5 6 Первый понедельник"), "ok");
    ASSERT_EQ(b.Ask("var 2002 5 14 Второй вторник"), "ok");
    ASSERT_EQ(a.Ask("var 2002 5 31 Последняя пятница"), "ok");
    ASSERT_EQ(b.Ask("var 2002 5 6 Первый понедельник, исправлено"), "ok");
    const QString may = QStringLiteral("Первый понедельник, исправлено|Второй вторник|Последняя пятница|||||||||");
    EXPECT_EQ(a.Ask("readvar 5"), may);
    EXPECT_EQ(b.Ask("readvar 5"), may);
    EXPECT_EQ(a.Ask("show 2002 5 6"), "Первый понедельник, исправлено");
    EXPECT_EQ(b.Ask("show 2002 5 14"), "Второй вторник");
    EXPECT_EQ(b.Ask("show 2003 5 30"), "Последняя пятница");  // the last Friday of May 2003
    // The place: Apply in one window, the other reads it at its next look.
    ASSERT_EQ(a.Ask("ini -33"), "ok");
    EXPECT_EQ(b.Ask("readini"), "-33");
    ASSERT_EQ(b.Ask("ini 12"), "ok");
    EXPECT_EQ(a.Ask("readini"), "12");

    // Every store is in the files.
    ASSERT_TRUE(OpenHolidayFiles(true));
    for (int n = 1; n <= 40; ++n) EXPECT_EQ(ReadPrazConst(n * 3).Text, text(n));
}

// Two windows storing movable holidays of one month at once, each on days of its own, while
// the companion reads the month: no store is lost, no text is one neither stored. (Run by hand
// with more rounds: robust_store race 0 200000 & robust_store race 1 200000.)
TEST_F(TwoWindows, StoringInOneMonthAtOnceLosesNothing)
{
    constexpr int kRounds = 20000;
    OtherWindow a(cwd.path(), {QStringLiteral("race"), QStringLiteral("0"), QString::number(kRounds)});
    OtherWindow b(cwd.path(), {QStringLiteral("race"), QStringLiteral("1"), QString::number(kRounds)});
    // What the companion sees meanwhile: every movable text of July is one of the two's.
    const QRegularExpression stored(QStringLiteral("^[01]:(\\d+):\\d+x*$"));
    int looks = 0;
    auto running = [](OtherWindow& w) { return !w.process().waitForFinished(0) && w.process().state() != QProcess::NotRunning; };
    while (looks < 3 || running(a) || running(b)) {
        QProcess cli;
        cli.setWorkingDirectory(cwd.path());
        cli.start(QStringLiteral(DIRIREZUD_CLI), {QStringLiteral("day"), QStringLiteral("2002-07-01"), QStringLiteral("--to"),
                                                  QStringLiteral("2002-07-13"), QStringLiteral("--json")});
        ASSERT_TRUE(cli.waitForFinished(20000));
        ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
        for (const QByteArray& line : cli.readAllStandardOutput().split('\n')) {
            if (line.isEmpty()) continue;
            const QJsonObject day = QJsonDocument::fromJson(line).object();
            const QString text = day[QLatin1String("holidays")].toObject()[QLatin1String("movable")].toString();
            if (text.isEmpty()) continue;
            const QRegularExpressionMatch m = stored.match(text);
            EXPECT_TRUE(m.hasMatch() && QStringLiteral("2002-07-%1").arg(m.captured(1).toInt(), 2, 10, QLatin1Char('0')) ==
                                            day[QLatin1String("gregorian")].toString())
                << text.toStdString();
        }
        ++looks;
    }
    EXPECT_EQ(a.Line().toStdString(), "lost 0 garbled 0 refused 0");
    EXPECT_EQ(b.Line().toStdString(), "lost 0 garbled 0 refused 0");
}

// Every record of the three files different, so that any stray byte shows.
void FillFolder()
{
    ASSERT_TRUE(OpenHolidayFiles());
    for (int n = 1; n <= kConstRecords; ++n)
        ASSERT_TRUE(WritePrazConstRec(n, {int16_t(n), n % 3 == 0, QStringLiteral("Запись %1").arg(n)}));
    for (int m = 1; m <= kVarRecords; ++m) {
        PrazVarRec rec = EmptyVarRec(m);
        for (int i = 0; i < 12; ++i) rec.Item[i] = {i % 5 == 4 ? WeekdayOfMonth::Last(i % 7 + 1) : WeekdayOfMonth::Nth(i % 5 + 1, i % 7 + 1), QStringLiteral("М%1 С%2").arg(m).arg(i)};
        rec.Item[3].When = WeekdayOfMonth::Nth(2, 3);  // the second Wednesday, which the store in flight edits in July
        ASSERT_TRUE(WritePrazVarRec(m, rec));
    }
    CloseHolidayFiles();
    ASSERT_TRUE(StoreLocation(LocRecord{}));
}

struct Interrupted {
    const char* file;  // as the tool names it
    const char* name;
    int record, recordLength;
};
void PrintTo(const Interrupted& c, std::ostream* os) { *os << c.name; }

class InterruptedStore : public ::testing::TestWithParam<Interrupted> {
protected:
    ScopedTempCwd cwd;
};

TEST_P(InterruptedStore, AKillInFlightHarmsNoOtherRecord)
{
    const Interrupted& c = GetParam();
    FillFolder();
    const QString name = QString::fromLatin1(c.name);
    std::mt19937 random(20021);
    for (int round = 0; round < 12; ++round) {
        const QByteArray before = ReadWholeFile(name);
        {
            OtherWindow w(cwd.path(), {QStringLiteral("loop"), QString::fromLatin1(c.file)});
            ASSERT_EQ(w.Line(), "started");
            QThread::usleep(std::uniform_int_distribution<int>(0, 30000)(random));
            w.process().kill();  // SIGKILL
            ASSERT_TRUE(w.process().waitForFinished(5000));
        }
        const QByteArray after = ReadWholeFile(name);
        ASSERT_EQ(after.size(), before.size()) << round;
        const std::set<int> changed = DifferingRecords(before, after, c.recordLength);
        EXPECT_TRUE(changed.empty() || changed == std::set<int>{c.record}) << round;
        // The record in flight is one of the versions stored, whole.
        const QByteArray rec = after.mid((c.record - 1) * c.recordLength, c.recordLength);
        const QString first = QStringLiteral("Первая"), second = QStringLiteral("Вторая версия записи, подлиннее первой");
        if (name == QLatin1String("Constprz.dat")) {
            const PrazConstRec r = ParseConst(rec);
            EXPECT_TRUE(r.Text == first || r.Text == second) << r.Text.toStdString();
            EXPECT_EQ(r.DayNo, c.record);
            EXPECT_FALSE(r.RedDay);
        } else if (name == QLatin1String("Varprz.dat")) {
            const PrazVarRec r = ParseVar(rec);
            for (int i = 0; i < 12; ++i) {
                if (i != 3) {
                    EXPECT_EQ(r.Item[i].Text, QStringLiteral("М%1 С%2").arg(c.record).arg(i));
                }
            }
            EXPECT_TRUE(r.Item[3].Text == first || r.Item[3].Text == second) << r.Item[3].Text.toStdString();
        } else {
            const auto loc = ParseLocRec(rec);
            ASSERT_TRUE(loc);
            EXPECT_TRUE(loc->Shyr_Gr == 45 || loc->Shyr_Gr == -45) << loc->Shyr_Gr;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Files, InterruptedStore,
                         ::testing::Values(Interrupted{"const", "Constprz.dat", 101, kConstRecLen},  // 10 April
                                           Interrupted{"var", "Varprz.dat", 7, kVarRecLen},
                                           Interrupted{"ini", "Calendar.ini", 1, kLocRecLen}),
                         [](const ::testing::TestParamInfo<Interrupted>& i) { return std::string(i.param.file); });

}  // namespace
