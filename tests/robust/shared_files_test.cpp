// Files shared with other programs: a store changes only what its user changed, a store of
// another program in flight is waited for a moment and then named, and a data file that is
// not a regular file is refused at start-up, by name, without waiting on it.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <sys/stat.h>

#include "core/location_file.h"
#include "holidays/holiday_records.h"
#include "robust_support.h"
#include "forms/frm_options_model.h"

namespace {

const QString kConst = QStringLiteral("Constprz.dat"), kVar = QStringLiteral("Varprz.dat"),
              kIni = QStringLiteral("Calendar.ini");

class SharedFolder : public WindowOnFolder {
protected:
    void TearDown() override
    {
        SetLockWait(1000);
        WindowOnFolder::TearDown();
    }
    // As the user edits: the day clicked, the mode's button down, the text typed, the button up.
    void Edit(CheckBox& mode, int day, const QString& text)
    {
        Click(day);
        host->Run([&] { model->lblPrazDay_Click(); });
        host->Run([&] { mode.set(true); });
        host->Run([&] { model->txtPrazdnik_Change(text); });
        host->Run([&] { mode.set(false); });
    }
};

// The other window marks and unmarks days after this one has drawn December 2002; this one
// then stores texts for them. 9 and 10 December are a Monday and a Tuesday.
TEST_F(SharedFolder, ATextStoreKeepsTheMarkAnotherWindowSet)
{
    ASSERT_TRUE(OpenHolidayFiles());
    ASSERT_TRUE(WritePrazConstRec(345, {345, true, QString()}));
    CloseHolidayFiles();
    Start(2002, 12, 1);
    ASSERT_TRUE(WritePrazConstRec(344, {344, true, QString()}));
    ASSERT_TRUE(WritePrazConstRec(345, {345, false, QString()}));

    Edit(model->chkPrazConst, 9, QStringLiteral("Помечен другим окном"));
    Edit(model->chkPrazConst, 10, QStringLiteral("Снят другим окном"));
    EXPECT_TRUE(MessageBoxes().empty());
    EXPECT_EQ(ReadPrazConst(344).Text, QStringLiteral("Помечен другим окном"));
    EXPECT_TRUE(ReadPrazConst(344).RedDay);
    EXPECT_EQ(ReadPrazConst(345).Text, QStringLiteral("Снят другим окном"));
    EXPECT_FALSE(ReadPrazConst(345).RedDay);
}

// A right click stores the mark alone: a text another window stored meanwhile stays.
TEST_F(SharedFolder, AMarkKeepsTheTextAnotherWindowStored)
{
    Start(2002, 12, 1);
    host->Run([&] { model->lblPrazDay_Click(); });
    host->Run([&] { model->chkPrazConst.set(true); });
    ASSERT_TRUE(WritePrazConstRec(344, {344, false, QStringLiteral("Из другого окна")}));
    host->Run([&] { model->lblDay_MouseDown(CellOf(9), 2); });
    EXPECT_TRUE(MessageBoxes().empty());
    EXPECT_TRUE(ReadPrazConst(344).RedDay);
    EXPECT_EQ(ReadPrazConst(344).Text, QStringLiteral("Из другого окна"));
}

// Each event reads the files anew: what another window stored between two events is shown by
// the second, both in the grid's red days and in the holiday box.
TEST_F(SharedFolder, TheNextEventShowsWhatAnotherWindowStored)
{
    Start(2002, 12, 1);
    RecordFile other;
    ASSERT_TRUE(OpenRecordFile(other, kConst, kConstRecLen));
    const int cell = CellOf(10);
    ASSERT_NE(model->lblDay[cell].foreColor, RedText);
    ASSERT_TRUE(WriteRecord(other, 345, *SerializeConst({345, true, QStringLiteral("Из другого окна")})));
    host->Run([&] { model->cboMonth.select(10); });
    host->Run([&] { model->cboMonth.select(11); });
    EXPECT_EQ(model->lblDay[CellOf(10)].foreColor, RedText);
    host->Run([&] { model->lblPrazDay_Click(); });
    Click(10);
    EXPECT_EQ(model->txtPrazdnik.text, QStringLiteral("Из другого окна"));
    ASSERT_TRUE(WriteRecord(other, 345, *SerializeConst({345, true, QStringLiteral("Ещё раз")})));
    Click(11);
    Click(10);
    EXPECT_EQ(model->txtPrazdnik.text, QStringLiteral("Ещё раз"));
    CloseRecordFile(other);
}

struct Busy {
    const char* name;
    QString file;
    int recordLength, record;
};
void PrintTo(const Busy& c, std::ostream* os) { *os << c.name; }

class BusyRecord : public SharedFolder, public ::testing::WithParamInterface<Busy> {};

// Another program holds the record for longer than a store waits: the store says so, and
// keeps what was typed; once it lets go, the same store goes through.
TEST_P(BusyRecord, AStoreWaitsAMomentThenSaysSoAndKeepsTheEdit)
{
    const Busy& c = GetParam();
    Start(2002, 12, 1);
    SetLockWait(30);
    const QString text = QStringLiteral("Ждёт своей очереди");
    const bool ini = c.file == kIni;
    CheckBox& mode = c.file == kConst ? model->chkPrazConst : model->chkPrazVar;
    if (ini) {
        host->Run([&] { model->MenuOption_Click(); });
        ASSERT_TRUE(host->frmOptions);
        host->Run([&] { host->frmOptions->chkSummerTime.set(!host->frmOptions->chkSummerTime.value); });
    }
    const QByteArray before = ReadWholeFile(c.file);
    {
        HeldRecordLock held(c.file, c.recordLength, c.record);
        ASSERT_TRUE(held.held());
        if (ini) host->Run([&] { host->frmOptions->cmdApply_Click(); });
        else Edit(mode, 9, text);
        const std::vector<Request> boxes = MessageBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_TRUE(boxes[0].text.startsWith(ini ? QStringLiteral("Настройки не сохранены") : QStringLiteral("Праздник не сохранён")))
            << boxes[0].text.toStdString();
        EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("«%1»").arg(c.file)));
        EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("сейчас записывает другая программа"))) << boxes[0].text.toStdString();
        EXPECT_EQ(ReadWholeFile(c.file), before);
        if (ini) {
            EXPECT_TRUE(host->frmOptions->cmdApply.enabled);
        } else {
            EXPECT_TRUE(mode.value);
            EXPECT_EQ(model->txtPrazdnik.text, text);
        }
    }
    if (ini) {
        host->Run([&] { host->frmOptions->cmdApply_Click(); });
        EXPECT_FALSE(host->frmOptions->cmdApply.enabled);
        EXPECT_EQ(ParseLocRec(ReadWholeFile(kIni))->SummerTime, model->LocRec.SummerTime);
    } else {
        host->Run([&] { mode.set(false); });
        EXPECT_FALSE(mode.value);
        Click(9);
        EXPECT_EQ(model->txtPrazdnik.text, text);
    }
    EXPECT_TRUE(MessageBoxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Files, BusyRecord,
                         ::testing::Values(Busy{"Const", kConst, kConstRecLen, 344}, Busy{"Var", kVar, kVarRecLen, 12},
                                           Busy{"Ini", kIni, kLocRecLen, 1}),
                         [](const ::testing::TestParamInfo<Busy>& i) { return std::string(i.param.name); });

struct Odd {
    const char* name;
    QString file;
    const char* device;  // a link to it; nullptr: a FIFO
};
void PrintTo(const Odd& c, std::ostream* os) { *os << c.name; }

class NotARegularFile : public SharedFolder, public ::testing::WithParamInterface<Odd> {
protected:
    void Make(const Odd& c)
    {
        if (c.device) ASSERT_TRUE(QFile::link(QString::fromLatin1(c.device), c.file));
        else ASSERT_EQ(mkfifo(QFile::encodeName(c.file).constData(), 0644), 0);
    }
    void StillThere(const Odd& c)
    {
        const QFileInfo f(c.file);
        if (c.device) EXPECT_EQ(f.symLinkTarget(), QString::fromLatin1(c.device));
        else EXPECT_TRUE(f.exists() && !f.isFile() && !f.isDir());
    }
};

// The window opens at once, names that file alone (the others store as usual), and leaves it
// as it is.
TEST_P(NotARegularFile, TheWindowStartsAtOnceNamingItAlone)
{
    const Odd& c = GetParam();
    Make(c);
    Start(2002, 12, 1);
    const std::vector<Request> boxes = MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    for (const QString& f : {kConst, kVar, kIni}) EXPECT_EQ(boxes[0].text.contains(f), f == c.file) << f.toStdString();
    EXPECT_EQ(model->lblShowDay.caption, "1");
    if (c.file != kConst) {
        Edit(model->chkPrazConst, 9, QStringLiteral("Постоянный"));
        EXPECT_TRUE(MessageBoxes().empty());
    }
    if (c.file != kVar) {
        Edit(model->chkPrazVar, 9, QStringLiteral("Переходящий"));
        EXPECT_TRUE(MessageBoxes().empty());
    }
    StillThere(c);
}

// The companion refuses it at once: exit 2, one line naming it.
TEST_P(NotARegularFile, TheCompanionRefusesItAtOnce)
{
    const Odd& c = GetParam();
    Make(c);
    QProcess p;
    p.setWorkingDirectory(cwd.path());
    p.start(QStringLiteral(DIRIREZUD_CLI), {QStringLiteral("day"), QStringLiteral("2002-12-09")});
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(p.exitCode(), 2);
    const QString error = QString::fromUtf8(p.readAllStandardError());
    EXPECT_TRUE(error.contains(QStringLiteral("«%1»").arg(c.file)) && error.contains(QStringLiteral("это не обычный файл")))
        << error.toStdString();
    EXPECT_TRUE(p.readAllStandardOutput().isEmpty());
    StillThere(c);
}

INSTANTIATE_TEST_SUITE_P(Files, NotARegularFile,
                         ::testing::Values(Odd{"FifoConst", kConst, nullptr}, Odd{"FifoVar", kVar, nullptr},
                                           Odd{"FifoIni", kIni, nullptr}, Odd{"VarOnUrandom", kVar, "/dev/urandom"},
                                           Odd{"ConstOnNull", kConst, "/dev/null"}, Odd{"IniOnZero", kIni, "/dev/zero"}),
                         [](const ::testing::TestParamInfo<Odd>& i) { return std::string(i.param.name); });

// Two windows started at once in a folder: while this one fills up a short holiday file,
// the other completes it and stores July. That store stays; the records still missing are
// written empty, each once.
TEST(CompletingAFile, AStoreOfAnotherWindowMadeMeanwhileStays)
{
    ScopedTempCwd cwd;
    {
        QFile f(kVar);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (int m = 1; m <= 3; ++m) f.write(*SerializeVar(EmptyVarRec(m)));
    }
    PrazVarRec july = EmptyVarRec(7);
    july.Item[0] = {WeekdayOfMonth::Nth(2, 3), QStringLiteral("Праздник другого окна")};
    const QByteArray stored = *SerializeVar(july);
    RecordFile mine;
    ASSERT_TRUE(OpenRecordFile(mine, kVar, kVarRecLen));
    SetLockWait(30);
    bool other = false;
    SetRecordFaults(nullptr, [&](const QString&, int record) {
        if (record == 4 && !other) {
            // This window's first write is under way; the other window's start and store.
            other = true;
            RecordFile theirs;
            EXPECT_TRUE(OpenRecordFile(theirs, kVar, kVarRecLen));
            CompleteVarFile(theirs);  // record 4 is this window's to write: theirs waits, then goes on
            EXPECT_TRUE(WriteRecord(theirs, 7, stored));
            CloseRecordFile(theirs);
        }
        return -1;
    });
    const bool completed = CompleteVarFile(mine);
    SetRecordFaults(nullptr, nullptr);
    SetLockWait(1000);
    EXPECT_TRUE(other);
    EXPECT_TRUE(completed);
    EXPECT_EQ(FileLength(mine), qint64(kVarRecords) * kVarRecLen);
    EXPECT_EQ(ReadRecord(mine, 7), stored);
    for (int m : {1, 4, 5, 12}) EXPECT_EQ(ReadRecord(mine, m), *SerializeVar(EmptyVarRec(m))) << m;
    CloseRecordFile(mine);
}

}  // namespace
