// The host of the forms: what handlers ask of the screen arrives as requests.
#include <gtest/gtest.h>

#include "core/record_file.h"
#include "test_support.h"
#include "forms/form_host.h"

namespace {

class FormHostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetTodayClock([] { return MakeDate(2026, 12, 22); });
    }
    void TearDown() override
    {
        host.frmMain.Form_Unload();
        SetRecordFaults(nullptr, nullptr);
        SetTodayClock(nullptr);
    }
    ScopedTempCwd cwd;
    FormHost host;
};

TEST_F(FormHostTest, StartUpInAWritableFolderAsksNothing)
{
    host.Run([&] { host.frmMain.Form_Load(); });
    EXPECT_TRUE(host.requests.empty());
}

TEST_F(FormHostTest, StartUpWhereNothingCanBeWrittenSaysWhichFiles)
{
    SetRecordFaults([](const QString&) { return true; }, nullptr);
    host.Run([&] { host.frmMain.Form_Load(); });
    EXPECT_TRUE(host.frmMain.storeFailed);
    const std::vector<Request> r = host.TakeRequests();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].kind, Request::MessageBox);
    EXPECT_EQ(r[0].style, vbExclamation);
    for (const char* name : {"Constprz.dat", "Varprz.dat", "Calendar.ini"})
        EXPECT_TRUE(r[0].text.contains(QString::fromLatin1(name))) << name;
    EXPECT_TRUE(r[0].text.contains(QStringLiteral("не сохранятся")));
    // The program runs on: the month is there all the same.
    EXPECT_EQ(host.frmMain.lblShowDay.caption, "22");
}

TEST_F(FormHostTest, OnlyTheRefusedFileIsNamed)
{
    SetRecordFaults([](const QString& name) { return name == QLatin1String("Varprz.dat"); }, nullptr);
    host.Run([&] { host.frmMain.Form_Load(); });
    const std::vector<Request> r = host.TakeRequests();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_TRUE(r[0].text.contains(QStringLiteral("«Varprz.dat»")));
    EXPECT_FALSE(r[0].text.contains(QStringLiteral("Constprz.dat")));
    EXPECT_FALSE(r[0].text.contains(QStringLiteral("Calendar.ini")));
}

// Files that are there but open for reading only: said at start-up, not first at a store.
TEST_F(FormHostTest, FilesThatCanOnlyBeReadAreNamedAtStartUp)
{
    host.Run([&] { host.frmMain.Form_Load(); });
    host.frmMain.Form_Unload();
    ASSERT_TRUE(host.TakeRequests().empty());
    SetRecordFaults([](const QString& name) { return name != QLatin1String("Varprz.dat"); }, nullptr);
    host.Run([&] { host.frmMain.Form_Load(); });
    const std::vector<Request> r = host.TakeRequests();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_TRUE(r[0].text.contains(QStringLiteral("«Constprz.dat», «Calendar.ini»"))) << r[0].text.toStdString();
    EXPECT_FALSE(r[0].text.contains(QStringLiteral("Varprz.dat")));
    EXPECT_FALSE(host.frmMain.storeFailed) << "nothing has failed yet";
}

TEST_F(FormHostTest, AnAnswerComesBackToTheHandlerThatAsked)
{
    int answer = 0;
    host.Run([&] { host.MsgBox(QStringLiteral("Вопрос"), QStringLiteral("К сведению"), vbYesNo | vbQuestion,
                               [&](int a) { answer = a; }); });
    std::vector<Request> r = host.TakeRequests();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].style & 0x0F, vbYesNo);
    EXPECT_EQ(answer, 0);  // nothing happens until the user answers
    r[0].answered(vbNo);
    EXPECT_EQ(answer, vbNo);
}

TEST_F(FormHostTest, ExitAsksToClose)
{
    host.Run([&] { host.frmMain.Form_Load(); });
    host.Run([&] { host.frmMain.menuExit_Click(); });
    const std::vector<Request> r = host.TakeRequests();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].kind, Request::Close);
}

TEST_F(FormHostTest, ADialogDisablesTheMainWindowUntilItUnloads)
{
    host.Run([&] { host.frmMain.Form_Load(); });
    host.Run([&] { host.frmMain.menuAbout_Click(); });
    ASSERT_TRUE(host.frmAbout);
    EXPECT_FALSE(host.frmMain.enabled);
    std::vector<Request> r = host.TakeRequests();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].kind, Request::ShowForm);
    EXPECT_EQ(r[0].form, FormId::About);
    host.Run([&] { host.UnloadForm(FormId::About); });
    EXPECT_FALSE(host.frmAbout);
    EXPECT_TRUE(host.frmMain.enabled);
    r = host.TakeRequests();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].kind, Request::UnloadForm);
}

}  // namespace
