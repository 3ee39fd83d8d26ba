// The dialog "Экспорт в iCalendar": its choices and the file it writes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <sys/stat.h>

#include "forms/frm_export_model.h"
#include "test_support.h"
#include "forms/form_host.h"

namespace {

class FrmExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetTodayClock([] { return MakeDate(2026, 12, 22); });
        host.Run([&] { host.frmMain.Form_Load(); });
        host.TakeRequests();
    }
    void TearDown() override
    {
        host.frmMain.Form_Unload();
        SetTodayClock(nullptr);
    }
    FrmExportModel& Open()
    {
        host.Run([&] { host.frmMain.menuExport_Click(); });
        EXPECT_TRUE(host.frmExport);
        return *host.frmExport;
    }
    ScopedTempCwd cwd;
    FormHost host;
};

TEST_F(FrmExportTest, OpensOnTheDisplayedYearWithEverythingButTheMoon)
{
    host.frmMain.cboYear.select(2001);
    FrmExportModel& d = Open();
    EXPECT_FALSE(host.frmMain.enabled);
    EXPECT_EQ(d.txtFrom.text, "2002");
    EXPECT_EQ(d.txtTo.text, "2002");
    EXPECT_TRUE(d.chkFeasts.value && d.chkFasts.value && d.chkSaints.value && d.chkHolidays.value);
    EXPECT_FALSE(d.chkMoon.value);
    EXPECT_EQ(d.ProposedFileName(), QStringLiteral("Календарь-2002.ics"));
    d.txtTo.text = QStringLiteral("1990");  // typed the other way round
    d.txtFrom.text = QStringLiteral("99999");
    host.Run([&] { d.txtFrom_LostFocus(); });
    EXPECT_EQ(d.txtFrom.text, "3000");
    d.txtFrom.text = QStringLiteral("2000");
    EXPECT_EQ(d.Options().from, 1990);
    EXPECT_EQ(d.Options().to, 2000);
    EXPECT_EQ(d.ProposedFileName(), QStringLiteral("Календарь-1990-2000.ics"));
    host.Run([&] { d.cmdCancel_Click(); });
    EXPECT_FALSE(host.frmExport);
    EXPECT_TRUE(host.frmMain.enabled);
}

TEST_F(FrmExportTest, SavesTheFileOrSaysWhyNotAndStaysOpen)
{
    FrmExportModel& d = Open();
    host.TakeRequests();
    d.chkFeasts.value = d.chkFasts.value = d.chkSaints.value = d.chkHolidays.value = false;
    host.Run([&] { d.cmdSave_Click(); });
    std::vector<Request> r = host.TakeRequests();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].kind, Request::MessageBox);
    EXPECT_FALSE(d.askFile.asked);

    d.chkFeasts.value = true;
    host.Run([&] { d.cmdSave_Click(); });
    ASSERT_TRUE(d.askFile.asked);
    EXPECT_EQ(d.askFile.caption, QStringLiteral("Сохранить в iCalendar"));
    EXPECT_EQ(d.askFile.proposed, QDir::current().absoluteFilePath(QStringLiteral("Календарь-2026.ics")));

    host.Run([&] { d.FileChosen(QDir::current().absoluteFilePath("no/such/folder/x.ics")); });
    r = host.TakeRequests();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_TRUE(r[0].text.startsWith(QStringLiteral("Не удалось записать файл"))) << r[0].text.toStdString();
    ASSERT_TRUE(host.frmExport) << "the dialog stays, so that another name can be tried";

    // A FIFO under the name chosen: said, left as it was, the dialog stays.
    ASSERT_EQ(mkfifo("pipe.ics", 0644), 0);
    host.Run([&] { d.FileChosen(QDir::current().absoluteFilePath("pipe.ics")); });
    r = host.TakeRequests();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_TRUE(r[0].text.contains(QStringLiteral("не обычный файл"))) << r[0].text.toStdString();
    ASSERT_TRUE(host.frmExport);
    EXPECT_FALSE(QFileInfo(QStringLiteral("pipe.ics")).isFile());

    host.Run([&] { host.frmExport->FileChosen(d.askFile.proposed); });
    EXPECT_FALSE(host.frmExport);
    const QByteArray ics = ReadWholeFile(QStringLiteral("Календарь-2026.ics")).replace("\r\n ", "");  // unfolded
    EXPECT_TRUE(ics.startsWith("BEGIN:VCALENDAR\r\n"));
    EXPECT_TRUE(ics.contains("SUMMARY:РОЖДЕСТВО ГОСПОДА БОГА И СПАСА НАШЕГО ИИСУСА ХРИСТА\r\n"));
    EXPECT_FALSE(ics.contains("CATEGORIES:Пост")) << "only the feasts were chosen";
}

}  // namespace
