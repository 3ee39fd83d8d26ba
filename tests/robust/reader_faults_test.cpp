// Faults that fuzzing found in the readers and the number boxes, each held by a case.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <clocale>
#include <cstdlib>
#include <string>

#include "core/record_file.h"
#include "core/typed_number.h"
#include "test_support.h"
#include "holidays/holiday_records.h"

namespace {

// A text with a lone surrogate (a broken paste) was stored without it and read back shorter.
TEST(ReaderFaults, ATextThatWouldNotReadBackIsRefused)
{
    const QChar high(char16_t(0xDB00)), low(char16_t(0xDC01));
    for (const QString& t : {QStringLiteral("ab") + high, QString(high), QStringLiteral("a") + low + QStringLiteral("b"),
                             QString(low) + QString(high)}) {
        EXPECT_FALSE(EncodeCp1251(t)) << t.size();
        EXPECT_FALSE(SerializeConst({1, false, t}));
        PrazVarRec var = EmptyVarRec(1);
        var.Item[5].Text = t;
        EXPECT_FALSE(SerializeVar(var));
    }
    // A pair that makes one character outside the code page is refused as before; letters pass.
    EXPECT_FALSE(EncodeCp1251(QStringLiteral("😀")));
    EXPECT_EQ(EncodeCp1251(QStringLiteral("Ёж")), QByteArray("\xa8\xe6"));
}

// The decimal point was read through the C library, which follows the desktop's locale: with a
// Russian one "4.5" read as 4 (time zone 4 instead of 5, latitude 53.5 as 53).
class RussianNumbers : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString dir = locales.path();
        if (QProcess::execute(QStringLiteral("localedef"),
                              {QStringLiteral("-i"), QStringLiteral("ru_RU"), QStringLiteral("-f"),
                               QStringLiteral("UTF-8"), dir + QStringLiteral("/ru_RU.UTF-8")}) > 1)
            GTEST_SKIP() << "localedef cannot make ru_RU.UTF-8 (package locales)";
        const char* old = std::getenv("LOCPATH");
        oldLocPath = old ? old : "";
        hadLocPath = old != nullptr;
        setenv("LOCPATH", dir.toLocal8Bit().constData(), 1);
        oldNumeric = std::setlocale(LC_NUMERIC, nullptr);
        if (!std::setlocale(LC_NUMERIC, "ru_RU.UTF-8")) GTEST_SKIP() << "ru_RU.UTF-8 not usable";
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    }
    void TearDown() override
    {
        std::setlocale(LC_NUMERIC, oldNumeric.c_str());
        if (hadLocPath) setenv("LOCPATH", oldLocPath.c_str(), 1);
        else unsetenv("LOCPATH");
    }
    QTemporaryDir locales;
    std::string oldNumeric, oldLocPath;
    bool hadLocPath = false;
};

TEST_F(RussianNumbers, APointReadsAsAPointWhateverTheLocale)
{
    EXPECT_EQ(LeadingNumber(QStringLiteral("4.5")), 4.5);
    EXPECT_EQ(LeadingNumber(QStringLiteral("-33.75"), false), -33.75);
    EXPECT_EQ(LeadingNumber(QStringLiteral("2.5e3")), 2500);
    QString zone = QStringLiteral("4.5");
    EXPECT_EQ(AcceptTyped(zone, {24, QStringLiteral("24"), -1, true, false}), 4);  // the item "5"
    QString year = QStringLiteral("1999.6");
    EXPECT_EQ(AcceptTyped(year, {3000, QStringLiteral("3000"), -1}), 1999);  // the year 2000
}

// A number too small for a double, written without an exponent, read as huge: the year box
// showed 3000 for "0.000…01".
TEST(ReaderFaults, AVanishinglySmallNumberIsZero)
{
    const QString tiny = QStringLiteral("0.") + QString(400, QChar(u'0')) + QStringLiteral("1");
    EXPECT_EQ(LeadingNumber(tiny), 0);
    EXPECT_EQ(LeadingNumber(QStringLiteral("-") + tiny, false), 0);
    EXPECT_EQ(LeadingNumber(QStringLiteral("1e-400")), 0);
    QString year = tiny;
    EXPECT_EQ(AcceptTyped(year, {3000, QStringLiteral("3000"), -1}), 0);
    EXPECT_EQ(year, tiny);
    // Huge numbers stay huge, with their sign, however they are written.
    EXPECT_EQ(LeadingNumber(QStringLiteral("1") + QString(400, QChar(u'0'))), 1e300);
    EXPECT_EQ(LeadingNumber(QStringLiteral("-1e400")), -1e300);
    EXPECT_EQ(LeadingNumber(QStringLiteral("0.0001e99999999999999999999")), 1e300);
}

// A minus as typed from a Russian layout or pasted from a text is the typographic one; it
// signs the number like the hyphen does, and only in front of it.
TEST(ReaderFaults, TheTypographicMinusIsASign)
{
    const struct {
        const char16_t* text;
        double value;
    } cases[] = {
        {u"\u221233.75", -33.75}, {u" \u2212 5", -5}, {u"-5", -5}, {u"+5", 5},
        {u"5\u22123", 5},         {u"\u2212", 0},     {u"\u2212\u22125", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LeadingNumber(QString::fromUtf16(c.text), false), c.value) << QString::fromUtf16(c.text).toStdString();
    QString zone = QString::fromUtf16(u"\u22123");
    EXPECT_EQ(AcceptTyped(zone, {24, QStringLiteral("24"), 10}), 7);
}

// Records were read through the file's buffer: a record that another window rewrote after this
// one had read near it came back as it was before.
TEST(ReaderFaults, ARecordRewrittenByAnotherHandleReadsAsRewritten)
{
    ScopedTempCwd cwd;
    ASSERT_TRUE(WriteWholeFile("f.dat", QByteArray(4 * 16, 'a')));
    RecordFile mine, other;
    ASSERT_TRUE(OpenRecordFile(mine, "f.dat", 16));
    ASSERT_TRUE(OpenRecordFile(other, "f.dat", 16));
    EXPECT_EQ(ReadRecord(mine, 1), QByteArray(16, 'a'));
    ASSERT_TRUE(WriteRecord(other, 3, QByteArray(16, 'b')));
    EXPECT_EQ(ReadRecord(mine, 3), QByteArray(16, 'b'));
    ASSERT_TRUE(WriteRecord(mine, 2, QByteArray(16, 'c')));
    EXPECT_EQ(ReadRecord(other, 2), QByteArray(16, 'c'));
    CloseRecordFile(mine);
    CloseRecordFile(other);
}

}  // namespace
