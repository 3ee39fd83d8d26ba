// The companion's output of a day whose holiday records hold any bytes at all: the text for a
// terminal carries no control character but its line feeds, and the JSON carries the texts
// exactly, escaped.
#include <QJsonDocument>
#include <QJsonObject>

#include "cli/json_writer.h"
#include "cli/text_writer.h"
#include "fuzz_support.h"
#include "holidays/holiday_records.h"

namespace {

// No C0 control but the line feed, no DEL, no C1 control (U+0080..U+009F, C2 80..C2 9F).
bool SafeForTerminal(const std::string& s)
{
    for (size_t i = 0; i < s.size(); ++i) {
        const auto c = uint8_t(s[i]);
        if ((c < 0x20 && c != '\n') || c == 0x7f) return false;
        if (c == 0xc2 && i + 1 < s.size() && uint8_t(s[i + 1]) >= 0x80 && uint8_t(s[i + 1]) < 0xa0) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) return 0;
    const QByteArray bytes = Bytes(data + 1, size - 1);
    // The first half as a fixed holiday's slot, the rest as a month's record, both as read
    // from the files; a third text as any characters at all, beyond what the files can hold.
    const qsizetype half = bytes.size() / 2;
    const PrazConstRec fixed = ParseConst(bytes.left(half));
    const PrazVarRec month = ParseVar(bytes.mid(half));
    const QString any = TextFrom(data[0], bytes);

    DayView v;
    v.gregorian = v.shown = {2026, 1, 1};
    v.julianDate = {2025, 12, 19};
    v.weekdayNumber = 4;
    v.day = QStringLiteral("1");
    v.month = QStringLiteral("Января");
    v.weekday = QStringLiteral("Четверг");
    v.year = QStringLiteral("2026");
    v.fixedHoliday = fixed.Text;
    v.redMark = fixed.RedDay;
    for (const PrazVarItem& item : month.Item)
        if (!item.Text.isEmpty()) v.movableHoliday += item.Text;
    v.holiday = v.movableHoliday + v.fixedHoliday;
    v.feastsSaints = any;
    v.feastsLength = any.size() / 2;
    v.fasts = any;
    v.eastern = {any, fixed.Text};
    MonthView grid;
    grid.monthName = QStringLiteral("Январь");
    grid.tooltips.fill(any);
    v.grid = std::make_shared<const MonthView>(grid);

    std::string text;
    TextWriter textWriter;
    textWriter.Append(text, v);
    FUZZ_CHECK(SafeForTerminal(text));
    // The hit's line and weekday name are texts from the files too.
    SearchView s{any, true, Style::Gregorian, 2026, {{0, {2026, 1, 1}, 4, any, any}}};
    text.clear();
    textWriter.Append(text, s);
    FUZZ_CHECK(SafeForTerminal(text));

    std::string json;
    JsonWriter().Append(json, v);
    FUZZ_CHECK(!json.empty() && json.back() == '\n');
    json.pop_back();
    FUZZ_CHECK(SafeForTerminal(json) && json.find('\n') == std::string::npos);
    QJsonParseError error;
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error).object();
    FUZZ_CHECK(error.error == QJsonParseError::NoError);
    const QJsonObject h = o[QLatin1String("holidays")].toObject();
    FUZZ_CHECK(h[QLatin1String("fixed")].toString() == v.fixedHoliday);
    return 0;
}
