// A disk that refuses: a read-only file, a folder without write permission, a write that stops
// part-way. The window starts, says which file cannot be written, and no store claims success.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <unistd.h>

#include "core/location_file.h"
#include "holidays/holiday_records.h"
#include "robust_support.h"
#include "forms/frm_options_model.h"

namespace {

const QString kConst = QStringLiteral("Constprz.dat"), kVar = QStringLiteral("Varprz.dat"),
              kIni = QStringLiteral("Calendar.ini");

enum class Refusal { ReadOnlyFile, ReadOnlyFolder, PartWay };

struct Case {
    const char* name;
    Refusal refusal;
    QStringList files;  // the files refused
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const Case kCases[] = {
    {"ReadOnlyConst", Refusal::ReadOnlyFile, {kConst}},
    {"ReadOnlyVar", Refusal::ReadOnlyFile, {kVar}},
    {"ReadOnlyIni", Refusal::ReadOnlyFile, {kIni}},
    {"ReadOnlyAll", Refusal::ReadOnlyFile, {kConst, kVar, kIni}},
    {"ReadOnlyFolder", Refusal::ReadOnlyFolder, {kConst, kVar, kIni}},
    {"FullDiskConst", Refusal::PartWay, {kConst}},
    {"FullDiskVar", Refusal::PartWay, {kVar}},
    {"FullDiskIni", Refusal::PartWay, {kIni}},
};

class RefusedWrites : public WindowOnFolder, public ::testing::WithParamInterface<Case> {
protected:
    void TearDown() override
    {
        chmod(cwd.path().toLocal8Bit().constData(), 0700);
        for (const QString& f : {kConst, kVar, kIni}) QFile::setPermissions(f, QFile::ReadOwner | QFile::WriteOwner);
        WindowOnFolder::TearDown();
    }

    // Permissions refuse only a user other than root; as root the same refusal comes from the
    // record-file layer, so that the test sees a refusal in either case.
    void Refuse(const Case& c)
    {
        const bool root = geteuid() == 0;
        const QStringList files = c.files;
        switch (c.refusal) {
        case Refusal::ReadOnlyFile:
            for (const QString& f : files) ASSERT_TRUE(QFile::setPermissions(f, QFile::ReadOwner));
            if (root) SetRecordFaults([files](const QString& n) { return files.contains(n); }, nullptr);
            break;
        case Refusal::ReadOnlyFolder:
            for (const QString& f : files) QFile::remove(f);
            ASSERT_EQ(chmod(cwd.path().toLocal8Bit().constData(), 0500), 0);
            if (root) SetRecordFaults([](const QString&) { return true; }, nullptr);
            break;
        case Refusal::PartWay:
            // Half a record reaches the disk, then it is full.
            SetRecordFaults(nullptr, [files](const QString& n, int) { return files.contains(n) ? 40 : -1; });
            break;
        }
    }
};

TEST_P(RefusedWrites, TheWindowStartsSaysSoAndNoStoreClaimsSuccess)
{
    const Case& c = GetParam();
    // A folder the window has used before: a fixed holiday on 15 January.
    Start(2002, 1, 15);
    ASSERT_TRUE(MessageBoxes().empty());
    ASSERT_TRUE(WritePrazConstRec(15, {15, false, QStringLiteral("Прежний текст")}));
    host->frmMain.Form_Unload();
    host.reset();
    const bool folder = c.refusal == Refusal::ReadOnlyFolder;
    const QByteArray before[] = {ReadWholeFile(kConst), ReadWholeFile(kVar), ReadWholeFile(kIni)};
    Refuse(c);

    Start(2002, 1, 15);
    // Start-up names every file it cannot write, also one that is there and complete, so the
    // user hears of it before typing anything; a disk that fills up later it cannot foresee.
    const std::vector<Request> boxes = MessageBoxes();
    const bool foreseen = c.refusal != Refusal::PartWay;
    ASSERT_EQ(boxes.size(), foreseen ? 1u : 0u) << c.name;
    if (foreseen) {
        EXPECT_EQ(boxes[0].style & 0xF0, vbExclamation);
        for (const QString& f : {kConst, kVar, kIni})
            EXPECT_EQ(boxes[0].text.contains(f), c.files.contains(f)) << c.name << " " << f.toStdString();
    }
    EXPECT_EQ(model->lblShowDay.caption, "15");
    EXPECT_EQ(model->txtPrazdnik.text, folder ? QString() : QStringLiteral("Прежний текст"));
    const bool constRefused = c.files.contains(kConst);

    // The user stores a movable holiday (14 January, the second Monday), the place (Apply in
    // the settings) and a fixed holiday (20 January). A refused store says so, keeps the text
    // and the mode on (Apply enabled); the others go through without a word.
    auto refusedBox = [&](const char* start) {
        const std::vector<Request> b = MessageBoxes();
        if (b.size() != 1) return false;
        EXPECT_TRUE(b[0].text.startsWith(QString::fromUtf8(start))) << b[0].text.toStdString();
        EXPECT_EQ(b[0].style & 0xF0, vbExclamation);
        return true;
    };
    auto edit = [&](CheckBox& mode, int day, const QString& text) {
        Click(day);
        host->Run([&] { model->lblPrazDay_Click(); });
        host->Run([&] { mode.set(true); });
        host->Run([&] { model->txtPrazdnik_Change(text); });
        host->Run([&] { mode.set(false); });
    };
    const QString movable = QStringLiteral("Второй понедельник"), fixed = QStringLiteral("Новый");
    edit(model->chkPrazVar, 14, movable);
    const bool varRefused = c.files.contains(kVar);
    EXPECT_EQ(refusedBox("Праздник не сохранён"), varRefused);
    EXPECT_EQ(model->chkPrazVar.value, varRefused);
    if (varRefused) {
        EXPECT_EQ(model->txtPrazdnik.text, movable);
        EXPECT_FALSE(model->txtPrazdnik.readOnly);
        // Emptied, the box has nothing to store for a day without a holiday: the mode goes off.
        host->Run([&] { model->txtPrazdnik_Change(QString()); });
        host->Run([&] { model->chkPrazVar.set(false); });
        EXPECT_TRUE(MessageBoxes().empty());
        EXPECT_FALSE(model->chkPrazVar.value);
    }

    host->Run([&] { model->MenuOption_Click(); });
    ASSERT_TRUE(host->frmOptions);
    FrmOptionsModel& o = *host->frmOptions;
    host->Run([&] { o.chkSummerTime.set(!o.chkSummerTime.value); });
    host->Run([&] { o.cmdApply_Click(); });
    const bool iniRefused = c.files.contains(kIni);
    EXPECT_EQ(refusedBox("Настройки не сохранены"), iniRefused);
    EXPECT_EQ(o.cmdApply.enabled, iniRefused);
    EXPECT_FALSE(model->LocRec.SummerTime);  // in force for this run all the same
    host->Run([&] { o.cmdCancel_Click(); });
    host->TakeRequests();

    edit(model->chkPrazConst, 20, fixed);
    EXPECT_EQ(refusedBox("Праздник не сохранён"), constRefused);
    EXPECT_EQ(model->chkPrazConst.value, constRefused);
    if (constRefused) {
        EXPECT_EQ(model->txtPrazdnik.text, fixed);
        // A red mark by right click, in the mode that is still on, is refused alike.
        const int cell = CellOf(22);
        const Rgb colour = model->lblDay[cell].foreColor;
        host->Run([&] { model->lblDay_MouseDown(cell, 2); });
        EXPECT_TRUE(refusedBox("Отметка дня не сохранена"));
        EXPECT_EQ(model->lblDay[cell].foreColor, colour);
    }

    // A refused file is as it was, byte for byte: a write cut short put the record's old bytes back.
    for (int i = 0; i < 3; ++i) {
        const QString names[] = {kConst, kVar, kIni};
        if (!c.files.contains(names[i])) continue;
        if (folder) EXPECT_FALSE(QFile::exists(names[i]));
        else EXPECT_EQ(ReadWholeFile(names[i]), before[i]) << names[i].toStdString();
    }

    // A disk with room again: the text kept in the box is stored by the next try.
    if (c.refusal == Refusal::PartWay && constRefused) {
        SetRecordFaults(nullptr, nullptr);
        host->Run([&] { model->chkPrazConst.set(false); });
        EXPECT_TRUE(MessageBoxes().empty());
        EXPECT_FALSE(model->chkPrazConst.value);
        EXPECT_EQ(ReadPrazConst(20).Text, fixed);
    }
}

INSTANTIATE_TEST_SUITE_P(Disk, RefusedWrites, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

// A disk that fills up while start-up completes a new file: the window starts, names it, and
// the next start with room completes it without a trace of the failure.
TEST_F(WindowOnFolder, ADiskFullWhileCompletingAFileIsMendedByTheNextStart)
{
    SetRecordFaults(nullptr, [](const QString& n, int r) { return n == kVar && r >= 7 ? 100 : -1; });
    Start(2002, 1, 15);
    std::vector<Request> boxes = MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.contains(kVar));
    host->frmMain.Form_Unload();
    host.reset();
    SetRecordFaults(nullptr, nullptr);

    Start(2002, 1, 15);
    EXPECT_TRUE(MessageBoxes().empty());
    host->frmMain.Form_Unload();
    const QByteArray v = ReadWholeFile(kVar);
    ASSERT_EQ(v.size(), 12 * kVarRecLen);
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(v.mid((m - 1) * kVarRecLen, kVarRecLen), *SerializeVar(EmptyVarRec(m))) << m;
}

}  // namespace

namespace {

// A folder where a data file should be: nothing can be read from it or written to it, and the
// window says so for each of them and runs on.
TEST_F(WindowOnFolder, AFolderInPlaceOfEachFileIsNamedAndTheWindowRunsOn)
{
    for (const QString& f : {kConst, kVar, kIni}) ASSERT_TRUE(QDir().mkdir(f));
    Start(2002, 1, 15);
    const std::vector<Request> boxes = MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    for (const QString& f : {kConst, kVar, kIni}) EXPECT_TRUE(boxes[0].text.contains(f)) << f.toStdString();
    EXPECT_EQ(model->lblShowDay.caption, "15");
    EXPECT_EQ(model->txtPrazdnik.text, QString());
    EXPECT_EQ(SerializeLocRec(model->LocRec), SerializeLocRec(LocRecord{}));
    Click(20);
    host->Run([&] { model->lblPrazDay_Click(); });
    host->Run([&] { model->chkPrazConst.set(true); });
    host->Run([&] { model->txtPrazdnik_Change(QStringLiteral("Некуда")); });
    host->Run([&] { model->chkPrazConst.set(false); });
    const std::vector<Request> refused = MessageBoxes();
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_TRUE(refused[0].text.startsWith(QStringLiteral("Праздник не сохранён")));
    EXPECT_EQ(model->txtPrazdnik.text, QStringLiteral("Некуда"));
    for (const QString& f : {kConst, kVar, kIni}) EXPECT_TRUE(QFileInfo(f).isDir());
}

}  // namespace
