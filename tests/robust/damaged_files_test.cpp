// The window started on damaged files: it shows what can be read, and a store through the
// holiday editor afterwards changes its own record and nothing else.
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <optional>

#include "core/location_file.h"
#include "holidays/holiday_records.h"
#include "robust_support.h"
#include "forms/frm_options_model.h"

namespace {

struct Shown {
    int day;
    QString text;  // the holiday box: movable text, then fixed text
    // What the companion shows, where it differs: it only reads, and a record that start-up
    // completed with zeros is still cut short for it.
    std::optional<QString> unfinished = std::nullopt;
};

struct Case {
    const char* fixture;
    const char* file;  // the name the window finds it under
    int year, month, day;  // the day the window starts on
    std::vector<Shown> shown;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.fixture; }

QString FromCp1251(const QByteArray& b) { return DecodeCp1251(b); }

const Case kHolidayCases[] = {
    {"const_empty.dat", "Constprz.dat", 2002, 1, 15, {{15, ""}, {31, ""}}},
    {"const_cut.dat", "Constprz.dat", 2002, 1, 1, {{1, "Новый год"}, {2, "второе"}, {3, "третье января"}, {4, ""}}},
    {"const_short.dat", "Constprz.dat", 2002, 12, 30, {{30, "Канун"}, {31, ""}}},
    {"const_overrun.dat", "Constprz.dat", 2002, 1, 14, {{14, "до"}, {15, ""}, {16, QString(122, QChar(u'ж'))}}},
    {"const_control.dat", "Constprz.dat", 2002, 1, 15, {{15, FromCp1251("a\x1a" "b" + QByteArray(1, '\0') + "c\x07\r\nd\x98" "e")}}},
    // January 2002 begins on a Tuesday.
    {"var_full.dat", "Varprz.dat", 2002, 1, 7,
     {{7, "Праздник 1"}, {1, "Праздник 2"}, {25, "Праздник 12"}, {30, ""}}},
    // March 2002 begins on a Friday: the first Monday is the 4th, the second Tuesday the 12th.
    {"var_overrun.dat", "Varprz.dat", 2002, 3, 4, {{4, "первый"}, {12, ""}, {20, ""}}},
    // February 2002: the second Tuesday is the 12th, the third Wednesday the 20th, whose text
    // was cut after four bytes and is completed with the zero filler.
    {"var_cut.dat", "Varprz.dat", 2002, 2, 12, {{12, "половина"}, {20, QStringLiteral("поте") + QString(4, QChar(0)), QString()}}},
};

class DamagedHolidayFile : public WindowOnFolder, public ::testing::WithParamInterface<Case> {};

TEST_P(DamagedHolidayFile, ShowsWhatCanBeReadAndAStoreChangesOnlyItsRecord)
{
    const Case& c = GetParam();
    const QString file = QString::fromLatin1(c.file);
    const bool fixed = file == QLatin1String("Constprz.dat");
    const int recordLength = fixed ? kConstRecLen : kVarRecLen;
    const QByteArray original = Fixture(c.fixture);
    ASSERT_TRUE(WriteWholeFile(file, original));

    Start(c.year, c.month, c.day);
    EXPECT_TRUE(MessageBoxes().empty());
    for (const Shown& s : c.shown) {
        Click(s.day);
        EXPECT_EQ(model->txtPrazdnik.text, s.text) << c.fixture << " day " << s.day;
    }
    // Start-up completes a short file at its end and keeps every byte that was there.
    const QByteArray started = ReadWholeFile(file);
    EXPECT_EQ(started.size(), fixed ? 366 * kConstRecLen : 12 * kVarRecLen);
    EXPECT_TRUE(started.startsWith(original)) << c.fixture;
    const QByteArray otherBefore = ReadWholeFile(fixed ? "Varprz.dat" : "Constprz.dat");

    // The user edits the 10th of the month in the mode of the file and stores it.
    const QString typed = QStringLiteral("Сохранено десятого");
    Click(10);
    host->Run([&] { model->lblPrazDay_Click(); });
    CheckBox& mode = fixed ? model->chkPrazConst : model->chkPrazVar;
    host->Run([&] { mode.set(true); });
    host->Run([&] { model->txtPrazdnik_Change(typed); });
    host->Run([&] { mode.set(false); });
    const std::vector<Request> boxes = MessageBoxes();
    const QByteArray after = ReadWholeFile(file);
    const bool monthFull = QByteArray(c.fixture) == "var_full.dat";
    if (monthFull) {
        // No slot for the day and none free: nothing is stored, the text and the mode stay.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, QStringLiteral("Запись зависимых праздников на месяц переполнена"));
        EXPECT_TRUE(mode.value);
        EXPECT_EQ(model->txtPrazdnik.text, typed);
        EXPECT_EQ(after, started);
        host->Run([&] { model->txtPrazdnik_Change(QString()); });
        host->Run([&] { mode.set(false); });
        EXPECT_FALSE(mode.value);
    } else {
        EXPECT_TRUE(boxes.empty()) << boxes[0].text.toStdString();
        const int record = fixed ? DayOfLeapYear(MakeDate(c.year, c.month, 10)) : c.month;
        EXPECT_EQ(DifferingRecords(started, after, recordLength), std::set<int>{record}) << c.fixture;
        Click(10);
        EXPECT_EQ(model->txtPrazdnik.text, typed);
    }
    EXPECT_EQ(ReadWholeFile(fixed ? "Varprz.dat" : "Constprz.dat"), otherBefore);
    // What was shown before is shown the same afterwards.
    for (const Shown& s : c.shown) {
        Click(s.day);
        EXPECT_EQ(model->txtPrazdnik.text, s.text) << c.fixture << " day " << s.day << " after the store";
    }
}

// The companion in the same folder shows the same, and changes nothing.
TEST_P(DamagedHolidayFile, TheCompanionShowsTheSameAndWritesNothing)
{
    const Case& c = GetParam();
    const QString file = QString::fromLatin1(c.file);
    const QByteArray original = Fixture(c.fixture);
    ASSERT_TRUE(WriteWholeFile(file, original));
    for (const Shown& s : c.shown) {
        QProcess p;
        p.setWorkingDirectory(cwd.path());
        p.start(QStringLiteral(DIRIREZUD_CLI),
                {QStringLiteral("day"), QStringLiteral("%1-%2-%3").arg(c.year).arg(c.month).arg(s.day),
                 QStringLiteral("--json")});
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << c.fixture << " " << p.readAllStandardError().toStdString();
        const QJsonObject day = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
        EXPECT_EQ(day.value(QStringLiteral("holiday")).toString(), s.unfinished.value_or(s.text))
            << c.fixture << " day " << s.day;
    }
    EXPECT_EQ(ReadWholeFile(file), original);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, DamagedHolidayFile, ::testing::ValuesIn(kHolidayCases),
                         [](const ::testing::TestParamInfo<Case>& i) {
                             QString n = QString::fromLatin1(i.param.fixture);
                             return n.left(n.indexOf(u'.')).toStdString();
                         });

struct IniCase {
    const char* fixture;
    LocRecord read;        // what start-up takes
    bool rewrittenAtStart;  // a file too short to hold a place gets the defaults
};
void PrintTo(const IniCase& c, std::ostream* os) { *os << c.fixture; }

LocRecord Loc(int16_t lat, uint8_t latMin, uint8_t lon, uint8_t lonMin, uint8_t zone, bool summer)
{
    return {lat, latMin, lon, lonMin, zone, summer};
}

const IniCase kIniCases[] = {
    {"ini_empty.ini", LocRecord{}, true},
    {"ini_short.ini", LocRecord{}, true},
    {"ini_range.ini", Loc(-90, 59, 180, 59, 1, true), false},  // a summer word of 5 reads as on
};

class DamagedLocationFile : public WindowOnFolder, public ::testing::WithParamInterface<IniCase> {};

TEST_P(DamagedLocationFile, StartsWithAPlaceWithinItsRangesAndStoresOnlyThePlace)
{
    const IniCase& c = GetParam();
    const QByteArray original = Fixture(c.fixture);
    ASSERT_TRUE(WriteWholeFile("Calendar.ini", original));
    Start(2002, 6, 22);
    EXPECT_TRUE(MessageBoxes().empty());
    const LocRecord& r = model->LocRec;
    EXPECT_EQ(SerializeLocRec(r), SerializeLocRec(c.read)) << c.fixture;
    EXPECT_FALSE(model->lblSunRise.caption.isEmpty());
    EXPECT_FALSE(model->lblSunRise.caption.contains(QStringLiteral("nan"), Qt::CaseInsensitive));
    EXPECT_EQ(ReadWholeFile("Calendar.ini"), c.rewrittenAtStart ? SerializeLocRec(LocRecord{}) : original);

    const QByteArray c0 = ReadWholeFile("Constprz.dat"), v0 = ReadWholeFile("Varprz.dat");
    // The settings dialog: the latitude typed, Apply.
    host->Run([&] { model->MenuOption_Click(); });
    ASSERT_TRUE(host->frmOptions);
    FrmOptionsModel& o = *host->frmOptions;
    host->Run([&] {
        o.cboShyr_Gr.type(QStringLiteral("10"));
        o.cboShyr_Gr_Change(o.cboShyr_Gr.text);
        o.cboShyr_Gr_LostFocus();
    });
    host->Run([&] { o.cmdApply_Click(); });
    EXPECT_TRUE(MessageBoxes().empty());
    EXPECT_FALSE(o.cmdApply.enabled);
    LocRecord want = c.read;
    want.Shyr_Gr = 10;
    EXPECT_EQ(ReadWholeFile("Calendar.ini"), SerializeLocRec(want));
    EXPECT_EQ(ReadWholeFile("Constprz.dat"), c0);
    EXPECT_EQ(ReadWholeFile("Varprz.dat"), v0);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, DamagedLocationFile, ::testing::ValuesIn(kIniCases),
                         [](const ::testing::TestParamInfo<IniCase>& i) {
                             QString n = QString::fromLatin1(i.param.fixture);
                             return n.left(n.indexOf(u'.')).toStdString();
                         });

}  // namespace
