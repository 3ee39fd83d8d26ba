#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>
#include <map>
#include <QtTest>

#include "forms/frm_print_model.h"
#include "ui/page_painter.h"
#include "ui/print_support.h"
#include "forms/print_pages.h"
#include "core/save_whole.h"
#include "print_fixture.h"
#include "test_support.h"
#include "ui/app_setup.h"
#include "forms/form_host.h"
#include "ui/frm_main.h"
#include "window_test_support.h"

namespace {

// A poppler tool's output; nullopt when it failed or is missing.
std::optional<QString> Run(const QString& name, const QStringList& args)
{
    const QString exe = QStandardPaths::findExecutable(name);
    if (exe.isEmpty()) {
        qWarning("%s is missing: scripts/deps.sh --tests installs it", qPrintable(name));
        return std::nullopt;
    }
    QProcess p;
    p.start(exe, args);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return std::nullopt;
    return QString::fromUtf8(p.readAllStandardOutput());
}
QString Tool(const QString& name, const QStringList& args) { return Run(name, args).value_or(QString()); }

// "595 x 842 pts (A4)": whether it is A4 and stands upright.
bool A4(const QString& size, bool portrait)
{
    const QStringList f = size.split(' ');
    return size.endsWith("pts (A4)") && f.size() > 3 && (f[0].toDouble() < f[2].toDouble()) == portrait;
}

// The page's words, with every run of blanks and line breaks made one blank.
QString Words(const QString& pdf)
{
    return Tool("pdftotext", {pdf, "-"}).simplified();
}

QString Simple(const QString& s) { return s.simplified(); }

// The page's words with where they stand, in points from the top left corner.
struct Word {
    QString text;
    QRectF box;
};
QList<Word> Boxes(const QString& pdf)
{
    QList<Word> words;
    static const QRegularExpression re(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (const auto& m : re.globalMatch(Tool("pdftotext", {"-bbox", pdf, "-"}))) {
        const QPointF a(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF b(m.captured(3).toDouble(), m.captured(4).toDouble());
        words.push_back({m.captured(5), QRectF(a, b)});
    }
    return words;
}

// Where each day number stands: the weekday head above it (0 Monday) and its week (row).
struct Place {
    int column = -1, row = -1;
};
std::map<QString, Place> Places(const QList<Word>& words, const QStringList& names)
{
    const QStringList heads{"Пн", "Вт", "Ср", "Чт", "Пт", "Сб", "Вс"};
    std::vector<double> headX(7, -1), rows;
    double headBottom = 0, gridBottom = 1e9;
    for (const Word& w : words) {
        if (w.text == QStringLiteral("Луна")) gridBottom = w.box.top();
        const qsizetype c = heads.indexOf(w.text);
        if (c >= 0 && headX[c] < 0) {
            headX[c] = w.box.center().x();
            headBottom = w.box.bottom();
        }
    }
    std::map<QString, Place> places;
    for (const Word& w : words) {
        if (!names.contains(w.text) || w.box.top() < headBottom || w.box.top() >= gridBottom) continue;
        if (places.count(w.text)) return {};  // a day twice on the grid
        Place p;
        double best = 1e9;
        for (int c = 0; c < 7; ++c)
            if (std::abs(w.box.center().x() - headX[c]) < best) {
                best = std::abs(w.box.center().x() - headX[c]);
                p.column = c;
            }
        places[w.text] = p;
        rows.push_back(w.box.top());
    }
    // Weeks: the distinct heights of the day numbers, from the top.
    std::sort(rows.begin(), rows.end());
    std::vector<double> weeks;
    for (double y : rows)
        if (weeks.empty() || y - weeks.back() > 5) weeks.push_back(y);
    for (const Word& w : words) {
        auto it = places.find(w.text);
        if (it == places.end() || it->second.row >= 0) continue;
        for (size_t r = 0; r < weeks.size(); ++r)
            if (std::abs(w.box.top() - weeks[r]) <= 5) it->second.row = int(r);
    }
    return places;
}

// Fonts listed by pdffonts, each with whether it is embedded.
struct FontRow {
    QString name;
    bool embedded;
};
QList<FontRow> Fonts(const QString& pdf)
{
    QList<FontRow> rows;
    const QStringList lines = Tool("pdffonts", {pdf}).split('\n', Qt::SkipEmptyParts);
    // name type encoding emb sub uni object ID: the three yes/no columns stand before the id.
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QStringList f = lines[i].split(' ', Qt::SkipEmptyParts);
        if (f.size() < 6) continue;
        rows.push_back({f[0], f[f.size() - 5] == "yes"});
    }
    return rows;
}

QString Info(const QString& pdf, const QString& key)
{
    for (const QString& l : Tool("pdfinfo", {pdf}).split('\n'))
        if (l.startsWith(key + ':')) return l.mid(key.size() + 1).trimmed();
    return QString();
}

// Typing, Cyrillic letters too (QTest's keyClicks takes Latin letters only).
void Type(QWidget* w, const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
}

int RedPixels(const QImage& img, const QRect& r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            // The red of red days over white paper, and not the darker red of the holidays:
            // blended with white, that loses red twice as fast as it gains green.
            if (c.green() < 128 && 255 - c.red() < 0.35 * (255 - c.green())) ++n;
        }
    return n;
}

}  // namespace

class PrintTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetPrintLibrary(QStringLiteral(DIRIREZUD_PRINT_MODULE)); }
    void init()
    {
        SetTodayClock([] { return MakeDate(2026, 12, 22); });
        cwd = std::make_unique<ScopedTempCwd>();
        host = std::make_unique<FormHost>();
        host->frmMain.Form_Load();
        QVERIFY(HolidayFixture::Write());
    }
    void cleanup()
    {
        SetPrintLibrary(QStringLiteral(DIRIREZUD_PRINT_MODULE));
        SetSaveFault(nullptr);
        if (host) host->frmMain.Form_Unload();
        host.reset();
        cwd.reset();
        SetTodayClock(nullptr);
    }

    void monthPdf_data()
    {
        QTest::addColumn<bool>("julian");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("days");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("absent");  // on the page nowhere
        QTest::newRow("December 2026") << false << 2026 << 12 << "Декабрь 2026" << 31
                                       << QStringList{"ВВЕДЕНИЕ ВО ХРАМ ПРЕСВЯТОЙ ВЛАДЫЧИЦЫ НАШЕЙ БОГОРОДИЦЫ И ПРИСНОДЕВЫ МАРИИ",
                                                      "Предпразднство Введения во храм Пресвятой Богородицы",
                                                      "Зачатие прав. Анною Пресвятой Богородицы",
                                                      QString::fromUtf16(HolidayFixture::kDecember25),
                                                      QString::fromUtf16(HolidayFixture::kSecondThursday),
                                                      "Новый стиль (григорианский календарь)",
                                                      "Новолуние - 9 декабря", "Полнолуние - 24 декабря",
                                                      "Пасха 2026 года", "Православная - 12 апреля",
                                                      "Католическая - 5 апреля",
                                                      "— постный день (по общему уставу)"}
                                       << QStringList{};
        QTest::newRow("February 1900, old style")
            << true << 1900 << 2 << "Февраль 1900" << 29
            << QStringList{"СРЕТЕНИЕ ГОСПОДА НАШЕГО ИИСУСА ХРИСТА", "Вселенская родительская суббота",
                           "Прощеное воскресенье", "Торжество православия",
                           QString::fromUtf16(HolidayFixture::kFebruary14), QString::fromUtf16(HolidayFixture::kMarch13),
                           "Старый стиль (юлианский календарь)", "Пасха 1900 года", "Православная - 9 апреля",
                           "Католическая - 2 апреля", "— постный день (по общему уставу)"}
            << QStringList{};
        // Six weeks: 1 March 2026 is a Sunday, the 30th and 31st stand in a sixth row.
        QTest::newRow("March 2026") << false << 2026 << 3 << "Март 2026" << 31
                                    << QStringList{"Поминовение усопших", "Новый стиль (григорианский календарь)"}
                                    << QStringList{};
        // A cell shows the first line of its feasts alone: Great Tuesday over the Annunciation,
        // Palm Sunday without its bracketed name.
        QTest::newRow("April 2026") << false << 2026 << 4 << "Апрель 2026" << 30
                                    << QStringList{"Великий вторник", "ВХОД ГОСПОДЕНЬ В ИЕРУСАЛИМ",
                                                   "СВЕТЛОЕ ХРИСТОВО ВОСКРЕСЕНИЕ ПАСХА"}
                                    << QStringList{"БЛАГОВЕЩЕНИЕ", "Вербное"};
    }
    void monthPdf()
    {
        QFETCH(bool, julian);
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(QString, title);
        QFETCH(int, days);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, absent);
        if (julian) host->frmMain.menuJuly_Click();
        PrintJob job;
        job.month = MonthPageOf(host->frmMain, year, month);
        QVERIFY(SaveWhole("month.pdf", PdfOf(job)));
        if (const QByteArray keep = qgetenv("DIRIREZUD_KEEP_PAGES"); !keep.isEmpty())
            QFile::copy("month.pdf", QString::fromLocal8Bit(keep) + QStringLiteral("/month-%1-%2.pdf").arg(year).arg(month));

        const QString words = Words("month.pdf");
        QVERIFY2(words.startsWith(title), qPrintable(words.left(80)));
        // Every day under its weekday, Monday first, in its week, as the page data has it.
        QStringList numbers;
        for (int d = 1; d <= days + 1; ++d) numbers << QString::number(d);
        const std::map<QString, Place> places = Places(Boxes("month.pdf"), numbers);
        QCOMPARE(int(places.size()), days);
        for (int i = 0; i < 37; ++i) {
            const PageDay& c = job.month.grid.cells[i];
            if (!c.day) continue;
            const auto it = places.find(QString::number(c.day));
            QVERIFY2(it != places.end(), qPrintable(QString::number(c.day)));
            QCOMPARE(it->second.column, i % 7);
            QCOMPARE(it->second.row, i / 7);
        }
        for (const QString& t : texts) QVERIFY2(words.contains(Simple(t)), qPrintable(t + " in: " + words));
        for (const QString& t : absent) QVERIFY2(!words.contains(t), qPrintable(t + " in: " + words));

        QCOMPARE(Info("month.pdf", "Pages"), QString("1"));
        QVERIFY2(A4(Info("month.pdf", "Page size"), true),
                 qPrintable(Info("month.pdf", "Page size")));
        const QList<FontRow> fonts = Fonts("month.pdf");
        QVERIFY(!fonts.isEmpty());
        for (const FontRow& f : fonts) {
            QVERIFY2(f.embedded, qPrintable(f.name));
            QVERIFY2(f.name.contains("Liberation") || f.name.contains("DejaVu"), qPrintable(f.name));
        }
    }

    void yearPdfIsOneLandscapeSheet()
    {
        PrintJob job;
        job.kind = PrintJob::Year;
        job.year = YearPageOf(host->frmMain, 2027);
        QVERIFY(SaveWhole("year.pdf", PdfOf(job)));
        if (const QByteArray keep = qgetenv("DIRIREZUD_KEEP_PAGES"); !keep.isEmpty())
            QFile::copy("year.pdf", QString::fromLocal8Bit(keep) + "/year.pdf");
        QCOMPARE(Info("year.pdf", "Pages"), QString("1"));
        QVERIFY2(A4(Info("year.pdf", "Page size"), false),
                 qPrintable(Info("year.pdf", "Page size")));
        const QString words = Words("year.pdf");
        QVERIFY2(words.startsWith("2027"), qPrintable(words.left(80)));
        for (const QString& m : host->frmMain.cboMonth.items) QVERIFY2(words.contains(m), qPrintable(m));
        for (const char* t : {"Православная - 2 мая", "Католическая - 28 марта", "Год Красной Овцы",
                              "Стихия года - Огонь"})
            QVERIFY2(words.contains(Simple(QString::fromUtf8(t))), qPrintable(QString::fromUtf8(t) + " in: " + words));
        for (const FontRow& f : Fonts("year.pdf")) QVERIFY2(f.embedded, qPrintable(f.name));
    }

    // The window program finds the print library where the build put it, as the installed
    // program finds it relative to itself.
    void printLibraryBesideTheProgram()
    {
        const QFileInfo expected(QStringLiteral(DIRIREZUD_PRINT_MODULE));
        QVERIFY(expected.exists());
        QCOMPARE(QFileInfo(PrintLibraryOf(QStringLiteral(DIRIREZUD_PROGRAM_DIR))).canonicalFilePath(),
                 expected.canonicalFilePath());
    }

    // The printer the user chose in the print dialog gets the same drawing, on its whole sheet,
    // fitted to the paper it has, under the page's title.
    void printerGetsTheSamePage()
    {
        WindowOnly();
        FrmMain w;
        QDialog* d = OpenByKeys(w);
        QVERIFY(d);
        QTest::sendKeyEvent(QTest::Click, d, Qt::Key(QChar(u'Г').unicode()), QStringLiteral("г"), Qt::AltModifier);
        QTRY_VERIFY(w.host.frmPrint->optYear.value);
        QTest::sendKeyEvent(QTest::Click, d, Qt::Key(QChar(u'П').unicode()), QStringLiteral("п"), Qt::AltModifier);
        QPrintDialog* p = nullptr;
        QTRY_VERIFY((p = qobject_cast<QPrintDialog*>(d->findChild<QDialog*>("dlgPrint"))) && p->isVisible());
        QCOMPARE(p->printer()->pageLayout().orientation(), QPageLayout::Landscape);
        QVERIFY(SaveWhole("sheet.pdf", PdfOf(w.host.frmPrint->Job())));
        // What the dialog sets up when the user picks a file and another paper; accepting it
        // here would print on the machine's own printer, so its choice is given as made.
        p->printer()->setOutputFormat(QPrinter::PdfFormat);
        p->printer()->setOutputFileName(QDir::current().absoluteFilePath("printed.pdf"));
        p->printer()->setPageSize(QPageSize(QPageSize::Letter));
        QVERIFY(QMetaObject::invokeMethod(p, "accepted"));
        QTRY_VERIFY(!w.host.IsLoaded(FormId::Print));
        QTRY_VERIFY(!w.findChild<QDialog*>("frmPrint"));
        QCOMPARE(Info("printed.pdf", "Pages"), QString("1"));
        QCOMPARE(Info("printed.pdf", "Title"), QString("Календарь на 2026 год"));
        QVERIFY2(Info("printed.pdf", "Page size").contains("letter"), qPrintable(Info("printed.pdf", "Page size")));
        const QString words = Words("printed.pdf");
        QVERIFY2(words.startsWith("2026") && words.contains("Декабрь"), qPrintable(words.left(200)));
        // The A4 sheet lying, fitted across the Letter paper lying and centred on its height:
        // each word where the PDF of the same sheet has it, scaled.
        const QList<Word> printed = Boxes("printed.pdf"), sheet = Boxes("sheet.pdf");
        QCOMPARE(printed.size(), sheet.size());
        QVERIFY(!sheet.isEmpty());
        const double scale = 792 / 841.89, down = (612 - 595.28 * scale) / 2;
        for (const qsizetype i : {qsizetype(0), sheet.size() / 2, sheet.size() - 1}) {
            const QRectF want(sheet[i].box.left() * scale, sheet[i].box.top() * scale + down,
                              sheet[i].box.width() * scale, sheet[i].box.height() * scale);
            const QRectF got = printed[i].box;
            QVERIFY2(std::abs(got.left() - want.left()) < 1 && std::abs(got.top() - want.top()) < 1 &&
                         std::abs(got.right() - want.right()) < 1 && std::abs(got.bottom() - want.bottom()) < 1,
                     qPrintable(QStringLiteral("%1: %2,%3 %4x%5 against %6,%7 %8x%9")
                                    .arg(sheet[i].text)
                                    .arg(got.left()).arg(got.top()).arg(got.width()).arg(got.height())
                                    .arg(want.left()).arg(want.top()).arg(want.width()).arg(want.height())));
        }
    }

    // Without a usable print library the print window says so and stays, for a PDF instead.
    void printLibraryUnusable_data()
    {
        QTest::addColumn<QString>("library");
        QTest::newRow("missing") << "missing/libdirirezud-print.so";
        QTest::newRow("not a library") << "garbage/libdirirezud-print.so";
        QTest::newRow("another interface") << QStringLiteral(DIRIREZUD_OTHER_PRINT_MODULE);
    }
    void printLibraryUnusable()
    {
        QFETCH(QString, library);
        QVERIFY(QDir().mkpath("garbage"));
        QVERIFY(SaveWhole("garbage/libdirirezud-print.so", QByteArray("not a library")));
        SetPrintLibrary(QDir::current().absoluteFilePath(library));
        WindowOnly();
        FrmMain w;
        QDialog* d = OpenByKeys(w);
        QVERIFY(d);
        const QString file = QFileInfo(QDir::current().absoluteFilePath(library)).fileName();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(file)));  // why, for a terminal
        QTest::sendKeyEvent(QTest::Click, d, Qt::Key(QChar(u'П').unicode()), QStringLiteral("п"), Qt::AltModifier);
        QMessageBox* box = nullptr;
        QTRY_VERIFY((box = d->findChild<QMessageBox*>("MsgBox")) && box->isVisible());
        QVERIFY2(box->text().startsWith("Печать недоступна: не удалось загрузить модуль печати"), qPrintable(box->text()));
        QVERIFY2(box->text().contains(file), qPrintable(box->text()));
        QCOMPARE(box->windowTitle(), QString("Печать календаря"));
        QVERIFY(!d->findChild<QDialog*>("dlgPrint"));
        box->accept();
        QTRY_VERIFY(!d->findChild<QMessageBox*>("MsgBox") || !d->findChild<QMessageBox*>("MsgBox")->isVisible());
        QVERIFY(w.host.IsLoaded(FormId::Print));
        QVERIFY(d->isVisible());
    }

    // The PDF's page as a picture, beside the same page drawn straight into an image: the
    // Sunday column is red in both, and nothing red stands in the other columns but the red day.
    void pageAsPicture()
    {
        PrintJob job;
        job.month = MonthPageOf(host->frmMain, 2026, 12);
        QVERIFY(SaveWhole("month.pdf", PdfOf(job)));
        QVERIFY(Run("pdftoppm", {"-r", "50", "-png", "-singlefile", "month.pdf", "page"}));
        const QImage fromPdf("page.png");
        QVERIFY(!fromPdf.isNull());
        const QImage drawn = ImageOf(job, 50);
        QVERIFY(std::abs(drawn.width() - fromPdf.width()) <= 1 && std::abs(drawn.height() - fromPdf.height()) <= 1);
        if (const QByteArray keep = qgetenv("DIRIREZUD_KEEP_PAGES"); !keep.isEmpty()) {
            fromPdf.save(QString::fromLocal8Bit(keep) + "/month-from-pdf.png");
            drawn.save(QString::fromLocal8Bit(keep) + "/month-drawn.png");
        }
        // The grid runs from 12 mm to 198 mm across; Sunday is its last seventh.
        const double mm = fromPdf.width() / 210.0;
        const int gridTop = int(45 * mm), gridBottom = int(255 * mm);
        const int sundayLeft = int((12 + 186.0 * 6 / 7) * mm) + 2;
        const QRect sundays(sundayLeft, gridTop, int(198 * mm) - sundayLeft - 2, gridBottom - gridTop);
        const QRect weekdays(int(12 * mm) + 2, gridTop, int(186.0 * 4 / 7 * mm), gridBottom - gridTop);
        for (const QImage* img : {&fromPdf, &drawn}) {
            QVERIFY(RedPixels(*img, sundays) > 40);
            QCOMPARE(RedPixels(*img, weekdays), 0);  // 25 December is a Friday: column five
        }
    }

    // The user's way, by keyboard alone: Ctrl+P, "&Год", "В &PDF…", a file name, Enter.
    void keyboardAloneToYearPdf()
    {
        WindowOnly();
        FrmMain w;
        QDialog* d = OpenByKeys(w);
        QVERIFY(d);
        if (const QByteArray keep = qgetenv("DIRIREZUD_KEEP_PAGES"); !keep.isEmpty())
            d->grab().save(QString::fromLocal8Bit(keep) + "/dialog.png");
        QCOMPARE(d->findChild<QLabel*>("lblStyle")->text(), QString("Новый стиль (григорианский календарь)"));
        QCOMPARE(d->findChild<QLabel*>("lblMonth")->text(), QString("Декабрь 2026"));
        auto* year = d->findChild<QRadioButton*>("optYear");
        QVERIFY(d->findChild<QRadioButton*>("optMonth")->isChecked());
        // Alt+Г; QTest knows no text for a Cyrillic key, so it is given.
        QTest::sendKeyEvent(QTest::Click, d, Qt::Key(QChar(u'Г').unicode()), QStringLiteral("г"), Qt::AltModifier);
        QTRY_VERIFY(year->isChecked());
        QVERIFY(w.host.frmPrint->optYear.value);

        QTest::keyClick(d, Qt::Key_P, Qt::AltModifier);
        QFileDialog* f = nullptr;
        QTRY_VERIFY((f = d->findChild<QFileDialog*>("dlgPdf")) && f->isVisible());
        QCOMPARE(f->windowTitle(), QString("Сохранить в PDF"));
        QCOMPARE(QDir(f->directory()).canonicalPath(), QDir::current().canonicalPath());
        f->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), f);
        auto* name = f->findChild<QLineEdit*>("fileNameEdit");
        QVERIFY(name);
        QCOMPARE(name->text(), QString("Календарь-2026.pdf"));
        QTRY_COMPARE(QApplication::focusWidget(), name);
        QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
        Type(QApplication::focusWidget(), QStringLiteral("На стену"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

        QTRY_VERIFY(QFile::exists("На стену.pdf"));
        QTRY_VERIFY(!w.findChild<QDialog*>("frmPrint"));
        QVERIFY(!w.host.IsLoaded(FormId::Print));
        QVERIFY(w.isEnabled());
        QCOMPARE(QDir().entryList({"*.pdf"}, QDir::Files), QStringList{"На стену.pdf"});
        QCOMPARE(Info("На стену.pdf", "Pages"), QString("1"));
        QVERIFY(A4(Info("На стену.pdf", "Page size"), false));
        const QString words = Words("На стену.pdf");
        QVERIFY2(words.startsWith("2026") && words.contains("Декабрь"), qPrintable(words.left(200)));
    }

    // Qt's own print dialog, in Russian; closing it leaves the form open.
    void printDialogInRussian()
    {
        WindowOnly();
        FrmMain w;
        QDialog* d = OpenByKeys(w);
        QVERIFY(d);
        QTest::sendKeyEvent(QTest::Click, d, Qt::Key(QChar(u'П').unicode()), QStringLiteral("п"), Qt::AltModifier);
        QDialog* p = nullptr;
        QTRY_VERIFY((p = d->findChild<QDialog*>("dlgPrint")) && p->isVisible());
        QVERIFY2(p->windowTitle().startsWith("Печать"), qPrintable(p->windowTitle()));
        QStringList texts;
        for (QAbstractButton* b : p->findChildren<QAbstractButton*>()) texts << b->text();
        QVERIFY2(texts.contains("Отмена"), qPrintable(texts.join('|')));
        p->reject();
        QTRY_VERIFY(!d->findChild<QDialog*>("dlgPrint"));
        QVERIFY(w.host.IsLoaded(FormId::Print));
        QVERIFY(d->isVisible());
    }

    // A disk that fills up: the user is told over the dialog, which stays for another try, and
    // no file or part of one is left.
    void failedWriteIsShown()
    {
        WindowOnly();
        SetSaveFault([](const QString&) { return qint64(100); });
        FrmMain w;
        QDialog* d = OpenByKeys(w);
        QVERIFY(d);
        QTest::keyClick(d, Qt::Key_P, Qt::AltModifier);
        QFileDialog* f = nullptr;
        QTRY_VERIFY((f = d->findChild<QFileDialog*>("dlgPdf")) && f->isVisible());
        f->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), f);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // the proposed name
        QMessageBox* box = nullptr;
        QTRY_VERIFY((box = d->findChild<QMessageBox*>("MsgBox")) && box->isVisible());
        SetSaveFault(nullptr);
        QVERIFY2(box->text().startsWith("Не удалось записать файл «"), qPrintable(box->text()));
        QVERIFY(box->text().contains("Календарь-2026-12.pdf"));
        QCOMPARE(box->windowTitle(), QString("Печать календаря"));
        box->accept();
        QTRY_VERIFY(!d->findChild<QMessageBox*>("MsgBox") || !d->findChild<QMessageBox*>("MsgBox")->isVisible());
        QVERIFY(w.host.IsLoaded(FormId::Print));
        QVERIFY(d->isVisible());
        QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden).filter(".pdf").size(), 0);
    }

    void escapeCancels()
    {
        WindowOnly();
        FrmMain w;
        QDialog* d = OpenByKeys(w);
        QVERIFY(d);
        QVERIFY(!w.isEnabled());
        QTest::keyClick(d, Qt::Key_Escape);
        QTRY_VERIFY(!w.findChild<QDialog*>("frmPrint"));
        QVERIFY(!w.host.IsLoaded(FormId::Print));
        QVERIFY(w.isEnabled());
        QVERIFY(QDir().entryList({"*.pdf"}, QDir::Files).isEmpty());
    }

private:
    // The window opens the holiday files itself.
    void WindowOnly()
    {
        host->frmMain.Form_Unload();
        host.reset();
    }
    // Shows the window and opens the print form by its shortcut; null if either did not happen.
    static QDialog* OpenByKeys(FrmMain& w)
    {
        w.show();
        w.activateWindow();
        if (!QTest::qWaitForWindowActive(&w)) return nullptr;
        QTest::keyClick(&w, Qt::Key_P, Qt::ControlModifier);
        QDialog* d = nullptr;
        if (!QTest::qWaitFor([&] { return (d = w.findChild<QDialog*>("frmPrint")) && d->isVisible(); })) return nullptr;
        // What a window manager does for a new window; the offscreen platform has none.
        d->activateWindow();
        if (d->windowTitle() != QStringLiteral("Печать календаря") ||
            !QTest::qWaitFor([d] { return QApplication::activeWindow() == d; }))
            return nullptr;
        return d;
    }

    std::unique_ptr<ScopedTempCwd> cwd;
    std::unique_ptr<FormHost> host;
};

DIRIREZUD_WINDOW_TEST_MAIN(PrintTest)

#include "print_qt_test.moc"
