// The JSON of a day: its church texts' lines, read back with a real parser, are the texts'
// non-empty lines whatever characters they hold.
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

}  // namespace
