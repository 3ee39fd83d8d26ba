// The JSON of a day: its church texts' lines, read back with a real parser, are the texts'
// non-empty lines whatever characters they hold. The UTF-8 writer beneath it, over texts that
// put every kind of character at every place of its runs.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "cli/json_writer.h"

namespace {

QStringList Strings(const QJsonValue& v)
{
    QStringList out;
    for (const QJsonValue& s : v.toArray()) out << s.toString();
    return out;
}

TEST(JsonWriter, TheLinesOfTheChurchTextsAreTheirNonEmptyLines)
{
    const QString high(QChar(0xd83d)), low(QChar(0xde00));
    struct Case {
        const char* what;
        QString feastsSaints;
        qsizetype feastsLength;
        QString fasts;
        QStringList feastLines, saintLines, fastLines;
    };
    const Case cases[] = {
        {"plain lines", u"Праздник\rСвятой один\rСвятой два"_qs, 8, u"Пост"_qs,
         {u"Праздник"_qs}, {u"Святой один"_qs, u"Святой два"_qs}, {u"Пост"_qs}},
        {"a backslash before r and n is no line break", u"C:\\road\\n\r\"q\"\\"_qs, 9, u"\\\\r\n\\"_qs,
         {u"C:\\road\\n"_qs}, {u"\"q\"\\"_qs}, {u"\\\\r"_qs, u"\\"_qs}},
        {"controls, tabs and empty lines", u"\r\r\ta\x01\r\n\rb\x7f\r"_qs, 6, u"\n\n"_qs,
         {u"\ta\x01"_qs}, {u"b\x7f"_qs}, {}},
        {"no feasts, no saints", u"Святой"_qs, 0, u""_qs, {}, {u"Святой"_qs}, {}},
        {"a length beyond the text", u"Праздник"_qs, 50, u"x"_qs, {u"Праздник"_qs}, {}, {u"x"_qs}},
        {"a pair across the parting is written as two lone halves", u"a"_qs + high + low + u"b"_qs, 2, high + low,
         {u"a?"_qs}, {u"?b"_qs}, {high + low}},
    };
    for (const Case& c : cases) {
        DayView v;
        v.grid = std::make_shared<const MonthView>();
        v.feastsSaints = c.feastsSaints;
        v.feastsLength = c.feastsLength;
        v.fasts = c.fasts;
        std::string out;
        JsonWriter().Append(out, v);
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(out), &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError) << c.what << ": " << out;
        const QJsonObject church = doc.object()["church"].toObject();
        const QString whole = c.feastsSaints;
        EXPECT_EQ(church["feasts_saints"].toString(), whole) << c.what;
        EXPECT_EQ(church["fasts"].toString(), c.fasts) << c.what;
        EXPECT_EQ(Strings(church["feast_lines"]), c.feastLines) << c.what;
        EXPECT_EQ(Strings(church["saint_lines"]), c.saintLines) << c.what;
        EXPECT_EQ(Strings(church["fast_lines"]), c.fastLines) << c.what;
    }
}

// One writer over many days keeps the bytes of saints it wrote by where the text lies: a day
// whose saints share that memory takes them, any other text (the same size elsewhere, raw data
// changed in place, the same memory read shorter) is written for itself.
TEST(JsonWriter, KeptSaintsServeOnlyTheSameText)
{
    char16_t raw[] = u"Мч. Гордия\rПрп. Ионы";
    const QString rawSaints = QString::fromRawData(reinterpret_cast<const QChar*>(raw), std::size(raw) - 1);
    const QString saints = u"Прор. Малахии\rМч. Гордия"_qs;
    const QString sameSize = u"Прор. Малахии\rМч. Горди\\"_qs;
    struct Day {
        QString feasts, saints;
        QStringList saintLines;
    };
    const std::vector<Day> days = {{u"ОБРЕЗАНИЕ\r"_qs, saints, {u"Прор. Малахии"_qs, u"Мч. Гордия"_qs}},
                                   {QString(), saints, {u"Прор. Малахии"_qs, u"Мч. Гордия"_qs}},
                                   {u"x"_qs, sameSize, {u"Прор. Малахии"_qs, u"Мч. Горди\\"_qs}},
                                   {u"x"_qs, QString::fromRawData(saints.constData(), 13), {u"Прор. Малахии"_qs}},
                                   {QString(), rawSaints, {u"Мч. Гордия"_qs, u"Прп. Ионы"_qs}},
                                   {QString(), rawSaints, {u"Мч. Жордия"_qs, u"Прп. Ионы"_qs}}};
    JsonWriter writer;
    for (size_t i = 0; i < days.size(); ++i) {
        if (i == 5) raw[4] = u'Ж';  // the same raw memory, changed
        DayView v;
        v.grid = std::make_shared<const MonthView>();
        v.feastsSaints = days[i].feasts + days[i].saints;
        v.feastsLength = days[i].feasts.size();
        v.saints = days[i].saints;
        std::string out;
        writer.Append(out, v);
        const QJsonObject church = QJsonDocument::fromJson(QByteArray::fromStdString(out)).object()["church"].toObject();
        EXPECT_EQ(church["feasts_saints"].toString(), days[i].feasts + days[i].saintLines.join(u'\r')) << i;
        EXPECT_EQ(Strings(church["saint_lines"]), days[i].saintLines) << i;
    }
}

// A unit of each kind the writer tells apart, each put at every place among runs of Latin and
// Cyrillic letters of every length up to past two of the writer's eight-unit steps: a run cut
// at the wrong unit, or a unit taken for the wrong kind, shows as a text that reads back wrong.
std::vector<QString> MixedTexts()
{
    const QString odd[] = {u" "_qs, u"~"_qs, u"\\"_qs, u"\""_qs, u"\x1f"_qs, u"\x7f"_qs, u"\x80"_qs, u"\x9b"_qs,
                           u"\xa0"_qs, u"\u07ff"_qs, u"\u0800"_qs, u"\u2014"_qs, u"\r"_qs, u"\n"_qs, u"\t"_qs,
                           QString(QChar(0xd83d)) + QChar(0xde00), QString(QChar(0xd83d)), QString(QChar(0xde00)),
                           QString(QChar(0)), u"\uffff"_qs};
    const QString runs[] = {u"abcdefghijklmnopqrst"_qs, u"абвгдеёжзийклмнопрст"_qs};
    std::vector<QString> texts;
    for (const QString& run : runs)
        for (int before = 0; before <= 18; ++before)
            for (int after : {0, 1, 7, 8, 9})
                for (const QString& o : odd)
                    for (const QString& other : runs)  // the run after the odd unit: the same kind or the other
                        texts.push_back(run.left(before) + o + other.left(after));
    return texts;
}

// The bytes toUtf8 writes, a lone surrogate written as '?'; with escapes, every control but the
// line feed written as a visible escape instead.
QByteArray Expected(const QString& t, bool escapes)
{
    static const char* const hex = "0123456789abcdef";
    QByteArray b;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const char16_t u = t[i].unicode();
        if (t[i].isHighSurrogate() && i + 1 < t.size() && t[i + 1].isLowSurrogate()) {
            b += t.mid(i, 2).toUtf8();
            ++i;
        } else if (t[i].isSurrogate()) {
            b += '?';
        } else if (escapes && u == u'\r') {
            b += "\\r";
        } else if (escapes && u == u'\t') {
            b += "\\t";
        } else if (escapes && ((u < 0x20 && u != u'\n') || (u >= 0x7f && u < 0xa0))) {
            b += QByteArray(u < 0x80 ? "\\x" : "\\u00") + hex[u >> 4] + hex[u & 15];
        } else {
            b += QString(t[i]).toUtf8();
        }
    }
    return b;
}

TEST(Utf8Out, TextsReadBackWhateverTheyHoldAndWherever)
{
    Utf8Out utf8;
    for (const QString& t : MixedTexts()) {
        // JSON: a real parser gives the text back, a lone surrogate read as '?'.
        std::string json = "[\"";
        utf8.Append<Utf8Out::kJson>(json, t);
        json += "\"]";
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError) << json;
        ASSERT_EQ(doc.array()[0].toString(), QString::fromUtf8(Expected(t, false))) << json;
        // For a reader, and a line of the program's own that is written as it is.
        std::string text, raw;
        utf8.Append(text, t);
        utf8.Append<Utf8Out::kRaw>(raw, t);
        ASSERT_EQ(QByteArray::fromStdString(text), Expected(t, true)) << text;
        ASSERT_EQ(QByteArray::fromStdString(raw), Expected(t, false)) << raw;
    }
}

}  // namespace
