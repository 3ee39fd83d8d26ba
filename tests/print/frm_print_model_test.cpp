#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <sys/stat.h>

#include "forms/frm_print_model.h"
#include "core/save_whole.h"
#include "print_fixture.h"
#include "window/model_fixture.h"

namespace {

class FrmPrintModelTest : public StartedModel {
protected:
    void SetUp() override
    {
        Start(2026, 12, 22);
        ASSERT_TRUE(HolidayFixture::Write());
    }
    void TearDown() override
    {
        SetSaveFault(nullptr);
        StartedModel::TearDown();
    }
    FrmPrintModel& Open()
    {
        model->menuPrint_Click();
        EXPECT_TRUE(host->IsLoaded(FormId::Print));
        return *host->frmPrint;
    }
    // A stand-in for the drawing: the job's kind and title in plain bytes.
    static QByteArray FakePdf(const PrintJob& j)
    {
        return j.kind == PrintJob::Year ? "%PDF year " + QByteArray::number(j.year.year)
                                        : "%PDF " + j.month.grid.monthName.toUtf8();
    }
};

TEST_F(FrmPrintModelTest, OpensOnTheShownMonthAndStyle)
{
    FrmPrintModel& f = Open();
    EXPECT_FALSE(model->enabled);
    const std::vector<Request> r = host->TakeRequests();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].kind, Request::ShowForm);
    EXPECT_EQ(r[0].form, FormId::Print);
    EXPECT_EQ(f.caption, QStringLiteral("Печать календаря"));
    EXPECT_EQ(f.optMonth.caption, QStringLiteral("&Месяц"));
    EXPECT_EQ(f.optYear.caption, QStringLiteral("&Год"));
    EXPECT_EQ(f.cmdPrint.caption, QStringLiteral("&Печать…"));
    EXPECT_EQ(f.cmdPdf.caption, QStringLiteral("В &PDF…"));
    EXPECT_EQ(f.cmdCancel.caption, QStringLiteral("Отмена"));
    EXPECT_TRUE(f.optMonth.value);
    EXPECT_FALSE(f.optYear.value);
    EXPECT_EQ(f.lblMonth.caption, QStringLiteral("Декабрь 2026"));
    EXPECT_EQ(f.lblYear.caption, QStringLiteral("2026 год"));
    EXPECT_EQ(f.lblStyle.caption, QStringLiteral("Новый стиль (григорианский календарь)"));
    EXPECT_EQ(f.Job().kind, PrintJob::Month);
    EXPECT_EQ(f.Job().month.grid.month, 12);
}

TEST_F(FrmPrintModelTest, OpensOnTheMonthAsTheOldStyleShowsIt)
{
    Julian();
    Show(1900, 2);
    FrmPrintModel& f = Open();
    EXPECT_EQ(f.lblMonth.caption, QStringLiteral("Февраль 1900"));
    EXPECT_EQ(f.lblStyle.caption, QStringLiteral("Старый стиль (юлианский календарь)"));
    EXPECT_EQ(f.ProposedFileName(), QStringLiteral("Календарь-1900-02.pdf"));
    const PrintJob j = f.Job();
    EXPECT_EQ(j.month.shown, Style::Julian);
    EXPECT_EQ(j.month.grid.monthLen, 29);
}

// The page shows the holiday being typed: opening the dialog stores it, as a move to another
// day would.
TEST_F(FrmPrintModelTest, TheHolidayBeingTypedIsStoredAndPrinted)
{
    model->lblPrazDay_Click();
    model->chkPrazConst.set(true);
    model->txtPrazdnik_Change(QStringLiteral("Сдать отчёт"));
    FrmPrintModel& f = Open();
    EXPECT_EQ(ReadPrazConst(DayOfLeapYear(MakeDate(2026, 12, 22))).Text, QStringLiteral("Сдать отчёт"));
    const MonthGrid g = f.Job().month.grid;
    EXPECT_EQ(g.cells[1 + 21].holiday, QStringLiteral("Сдать отчёт"));
    EXPECT_TRUE(model->chkPrazConst.value);
}

TEST_F(FrmPrintModelTest, PdfProposesANameInTheCurrentFolder)
{
    FrmPrintModel& f = Open();
    f.cmdPdf_Click();
    EXPECT_TRUE(f.askPdf.asked);
    EXPECT_EQ(f.askPdf.caption, QStringLiteral("Сохранить в PDF"));
    EXPECT_EQ(f.askPdf.proposed, QDir::current().absoluteFilePath(QStringLiteral("Календарь-2026-12.pdf")));
    f.optYear_Click();
    EXPECT_TRUE(f.optYear.value);
    EXPECT_FALSE(f.optMonth.value);
    f.cmdPdf_Click();
    EXPECT_EQ(f.askPdf.proposed, QDir::current().absoluteFilePath(QStringLiteral("Календарь-2026.pdf")));
    EXPECT_EQ(f.Job().kind, PrintJob::Year);
    f.optMonth_Click();
    EXPECT_EQ(f.Job().kind, PrintJob::Month);
}

TEST_F(FrmPrintModelTest, WrittenPdfClosesTheDialog)
{
    FrmPrintModel& f = Open();
    f.renderPdf = FakePdf;
    f.optYear_Click();
    host->TakeRequests();
    host->Run([&] { f.PdfFileChosen(QStringLiteral("year.pdf")); });
    EXPECT_EQ(ReadWholeFile("year.pdf"), QByteArray("%PDF year 2026"));
    EXPECT_FALSE(host->IsLoaded(FormId::Print));
    EXPECT_TRUE(model->enabled);
    const std::vector<Request> r = host->TakeRequests();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].kind, Request::UnloadForm);
    EXPECT_EQ(r[0].form, FormId::Print);
}

// A file that could not be written leaves the old one whole, says so and keeps the dialog
// open for another try.
TEST_F(FrmPrintModelTest, FailedWriteKeepsTheOldFileAndSaysSo)
{
    ASSERT_TRUE(WriteWholeFile("old.pdf", "the old file"));
    FrmPrintModel& f = Open();
    f.renderPdf = FakePdf;
    struct Case {
        const char* name;
        QString path;
        qint64 allowed;  // bytes reaching the disk; negative: all
        std::function<QByteArray(const PrintJob&)> render;
    };
    const Case cases[] = {
        {"missing folder", QStringLiteral("no/such/folder/x.pdf"), -1, FakePdf},
        {"disk full part-way", QStringLiteral("old.pdf"), 3, FakePdf},
        {"disk full at once", QStringLiteral("old.pdf"), 0, FakePdf},
        {"nothing drawn", QStringLiteral("old.pdf"), -1, [](const PrintJob&) { return QByteArray(); }},
        {"no drawing at all", QStringLiteral("old.pdf"), -1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qint64 allowed = c.allowed;
        SetSaveFault([allowed](const QString&) { return allowed; });
        f.renderPdf = c.render;
        host->TakeRequests();
        host->Run([&] { f.PdfFileChosen(c.path); });
        const std::vector<Request> r = host->TakeRequests();
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].kind, Request::MessageBox);
        EXPECT_EQ(r[0].caption, QStringLiteral("Печать календаря"));
        EXPECT_TRUE(r[0].text.startsWith(QStringLiteral("Не удалось записать файл «"))) << r[0].text.toStdString();
        EXPECT_TRUE(r[0].text.contains(QDir::toNativeSeparators(c.path)));
        EXPECT_EQ(r[0].style, vbExclamation);
        ASSERT_TRUE(host->IsLoaded(FormId::Print));
        EXPECT_EQ(ReadWholeFile("old.pdf"), QByteArray("the old file"));
        EXPECT_EQ(QDir().entryList(QDir::Files).filter("pdf").size(), 1) << QDir().entryList(QDir::Files).join(' ').toStdString();
    }
}

TEST_F(FrmPrintModelTest, PrintingAndCancelling)
{
    FrmPrintModel& f = Open();
    f.cmdPrint_Click();
    EXPECT_TRUE(f.askPrinter);
    int printed = 0;
    f.printJob = [&](const PrintJob& j) {
        ++printed;
        return j.kind == PrintJob::Year;  // this printer takes only years
    };
    host->TakeRequests();
    host->Run([&] { f.PrinterChosen(); });
    EXPECT_EQ(printed, 1);
    std::vector<Request> r = host->TakeRequests();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].kind, Request::MessageBox);
    EXPECT_EQ(r[0].text, QStringLiteral("Календарь не удалось напечатать."));
    ASSERT_TRUE(host->IsLoaded(FormId::Print));

    f.optYear_Click();
    host->Run([&] { f.PrinterChosen(); });
    EXPECT_EQ(printed, 2);
    EXPECT_FALSE(host->IsLoaded(FormId::Print));

    FrmPrintModel& again = Open();
    host->Run([&] { again.cmdCancel_Click(); });
    EXPECT_FALSE(host->IsLoaded(FormId::Print));
    EXPECT_TRUE(model->enabled);
}

TEST(SaveWhole, ReplacesTheFileWhole)
{
    ScopedTempCwd cwd;
    ASSERT_TRUE(WriteWholeFile("a.pdf", QByteArray(5000, 'o')));
    EXPECT_TRUE(SaveWhole(QStringLiteral("a.pdf"), "new"));
    EXPECT_EQ(ReadWholeFile("a.pdf"), QByteArray("new"));
    EXPECT_TRUE(SaveWhole(QStringLiteral("b.pdf"), "fresh"));
    EXPECT_EQ(ReadWholeFile("b.pdf"), QByteArray("fresh"));
    ASSERT_TRUE(QDir().mkdir("folder"));
    EXPECT_FALSE(SaveWhole(QStringLiteral("folder"), "not over a folder"));
    EXPECT_EQ(QDir().entryList(QDir::Files).size(), 2);
    // A FIFO or a device is never replaced by a file (as root, /dev/null itself would be).
    ASSERT_EQ(mkfifo("pipe", 0644), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), QStringLiteral("null")));
    for (const char* name : {"pipe", "null"}) {
        EXPECT_FALSE(SaveWhole(QString::fromLatin1(name), "not over a device")) << name;
        EXPECT_FALSE(SaveTargetAllowed(QString::fromLatin1(name))) << name;
    }
    EXPECT_EQ(QFileInfo(QStringLiteral("null")).symLinkTarget(), QStringLiteral("/dev/null"));
    EXPECT_FALSE(QFileInfo(QStringLiteral("pipe")).isFile());
    EXPECT_EQ(QDir().entryList(QDir::Files | QDir::NoSymLinks).size(), 2);
}

// The dialog says why, keeps the FIFO as it was, and stays open.
TEST_F(FrmPrintModelTest, APdfIsNotSavedOverAFifo)
{
    ASSERT_EQ(mkfifo("pipe.pdf", 0644), 0);
    FrmPrintModel& f = Open();
    f.renderPdf = FakePdf;
    host->TakeRequests();
    host->Run([&] { f.PdfFileChosen(QStringLiteral("pipe.pdf")); });
    const std::vector<Request> r = host->TakeRequests();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_TRUE(r[0].text.contains(QStringLiteral("не обычный файл"))) << r[0].text.toStdString();
    EXPECT_TRUE(host->IsLoaded(FormId::Print));
    EXPECT_FALSE(QFileInfo(QStringLiteral("pipe.pdf")).isFile());
}

}  // namespace
