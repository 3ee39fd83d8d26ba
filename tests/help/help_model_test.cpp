#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include "forms/frm_about_model.h"
#include "help/open_url.h"
#include "window/model_fixture.h"

namespace {

// A program folder and an installed data folder of the test's own.
class HelpTest : public StartedModel {
protected:
    void SetUp() override
    {
        StartedModel::SetUp();
        program = root.path() + "/bin";
        data = root.path() + "/share";
        QDir().mkpath(program + "/Help");
        QDir().mkpath(data + "/Help");
        SetHelpFolders(program, data);
    }
    void TearDown() override
    {
        SetHelpFolders({}, {});
        StartedModel::TearDown();
    }
    static void Put(const QString& path) { ASSERT_TRUE(WriteWholeFile(path, "<html></html>")); }
    // No shortcut file, nor anything else, is left anywhere the program looks or runs.
    void ExpectNothingWritten() const
    {
        for (const QString& dir : {root.path(), cwd.path()}) {
            QDirIterator it(dir, {"temp.url"}, QDir::Files, QDirIterator::Subdirectories);
            EXPECT_FALSE(it.hasNext()) << it.next().toStdString();
        }
    }

    QTemporaryDir root;
    QString program, data;
};

TEST_F(HelpTest, F1OpensTheFirstPageFoundOrSaysThereIsNone)
{
    struct Case {
        const char* what;
        bool inHelp, beside, installed;
        QString expected;  // under the test's root; empty: not found
    } cases[] = {
        {"Help folder only", true, false, false, "/bin/Help/about.htm"},
        {"beside the program only", false, true, false, "/bin/about.htm"},
        {"both beside the program", true, true, false, "/bin/Help/about.htm"},
        {"installed only", false, false, true, "/share/Help/about.htm"},
        {"beside and installed", false, true, true, "/bin/about.htm"},
        {"nowhere", false, false, false, ""},
    };
    for (const Case& c : cases) {
        for (const QString& p : {program + "/Help/about.htm", program + "/about.htm", data + "/Help/about.htm"})
            QFile::remove(p);
        if (c.inHelp) Put(program + "/Help/about.htm");
        if (c.beside) Put(program + "/about.htm");
        if (c.installed) Put(data + "/Help/about.htm");
        model->menuHelp_Click();
        const auto r = host->TakeRequests();
        ASSERT_EQ(r.size(), 1u) << c.what;
        if (c.expected.isEmpty()) {
            EXPECT_EQ(r[0].kind, Request::MessageBox) << c.what;
            EXPECT_EQ(r[0].text, "Файл помощи about.htm не найден!");
            EXPECT_EQ(r[0].caption, "Zerize dirirezud");
            EXPECT_EQ(r[0].style, vbOKOnly);  // no icon, one OK button
        } else {
            EXPECT_EQ(r[0].kind, Request::OpenAddress) << c.what;
            EXPECT_EQ(r[0].text, root.path() + c.expected) << c.what;
        }
        ExpectNothingWritten();
    }
}

// A folder that happens to be named like the page is no page: the search goes on past it.
TEST_F(HelpTest, AFolderNamedLikeThePageIsPassedOver)
{
    ASSERT_TRUE(QDir().mkpath(program + "/Help/about.htm"));
    model->menuHelp_Click();
    std::vector<Request> r = host->TakeRequests();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].kind, Request::MessageBox);
    Put(data + "/Help/about.htm");
    model->menuHelp_Click();
    r = host->TakeRequests();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].kind, Request::OpenAddress);
    EXPECT_EQ(r[0].text, data + "/Help/about.htm");
}

TEST_F(HelpTest, UpdateAndTheAboutBoxLinksOpenTheirAddresses)
{
    model->menuUpdate_Click();
    model->menuAbout_Click();
    ASSERT_TRUE(host->frmAbout);
    FrmAboutModel& a = *host->frmAbout;
    EXPECT_FALSE(model->enabled);
    a.lblWWW_Click();
    a.lblEmail_Click();
    std::vector<Request> r = host->TakeRequests();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].kind, Request::OpenAddress);
    EXPECT_EQ(r[0].text, HomePageUrl());
    EXPECT_EQ(r[1].kind, Request::ShowForm);
    EXPECT_EQ(r[2].text, HomePageUrl());
    EXPECT_EQ(r[3].kind, Request::OpenAddress);
    EXPECT_EQ(r[3].text, "mailto:" + ContactEmail());
    EXPECT_TRUE(HomePageUrl().startsWith("http"));
    EXPECT_FALSE(ContactEmail().startsWith("mailto:"));
    ExpectNothingWritten();

    a.cmdOK_Click();
    EXPECT_FALSE(host->frmAbout);
    EXPECT_TRUE(model->enabled);
}

TEST_F(HelpTest, AboutBoxShowsItsLines)
{
    model->menuAbout_Click();
    ASSERT_TRUE(host->frmAbout);
    const FrmAboutModel& a = *host->frmAbout;
    EXPECT_EQ(a.caption, "О программе");
    EXPECT_EQ(a.lblTitle.caption, "Zerize dirirezud");
    EXPECT_EQ(a.lblVersion.caption, "Velmora  v" DIRIREZUD_PROJECT_VERSION);  // as the build sets it
    EXPECT_FALSE(a.lblDescription.caption.isEmpty());
    EXPECT_EQ(a.lblWWW.caption, HomePageUrl());
    EXPECT_EQ(a.lblWWW.toolTip, "Загляни сюда");
    EXPECT_EQ(a.lblWWW.foreColor, 0x00FF0000u);
    EXPECT_EQ(a.lblEmail.caption, ContactEmail());
    EXPECT_EQ(a.lblEmail.toolTip, "E-mail");
    EXPECT_EQ(a.lblEmail.foreColor, 0x00800000u);
    EXPECT_TRUE(a.lblWWWHand && a.lblEmailHand);  // loading gave the e-mail link the same hand
    // Closing the main window takes the box with it.
    model->Form_Unload();
    EXPECT_FALSE(host->frmAbout);
}

// The page the build puts beside the program: Russian, and it names what the program offers.
TEST(HelpPage, BesideTheBuiltProgramAndNamesEveryMenuEntry)
{
    QFile f(QStringLiteral(DIRIREZUD_PROGRAM_DIR "/Help/about.htm"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    const QString page = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(page.contains("lang=\"ru\""));
    EXPECT_TRUE(page.contains("charset=\"utf-8\"", Qt::CaseInsensitive));
    FrmMainModel m;
    for (const MenuEntry* e : {&m.menuJuly, &m.menuGrig, &m.menuPrav, &m.menuPraz, &m.menuVost, &m.menuExit,
                               &m.MenuOption, &m.menuHollday, &m.menuHelp, &m.menuUpdate, &m.menuAbout}) {
        const QString caption = QString(e->caption).remove(u'&');
        EXPECT_TRUE(page.contains(caption)) << caption.toStdString();
        if (!e->shortcut.isEmpty()) {
            EXPECT_TRUE(page.contains(e->shortcut)) << e->shortcut.toStdString();
        }
    }
    for (const char* word : {"Calendar.ini", "Constprz.dat", "Varprz.dat", "dirirezud-cli", "Найти день"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(word))) << word;
}

}  // namespace
