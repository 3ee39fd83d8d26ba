#include "eastern/vost.h"

#include <array>
#include <cmath>

#include "astro/moon.h"
#include "core/style_shift.h"

namespace {

const QChar CR(13);

int Pos12(int32_t y) { return int((y + 2397) % 12); }
int Pos10(int32_t y) { return int((y + 2397) % 10); }

int GregorianFebruary(int32_t y) { return IsGregorianLeapYear(y) ? 29 : 28; }

// Day of the Gregorian year y (1 = 1 January) on which its Eastern year begins.
int GregorianStartDay(int32_t y)
{
    std::array<float, 2> p{MoonStyleOf(MoonDayOf(y, 1, 0), y, 1, 31), 0};
    MoonPair(p);
    int day;
    if (p[0] > 20 && std::floor(p[0]) <= 31) {
        day = int(std::floor(p[0]));
    } else if (p[1] > 20 && std::floor(p[1]) <= 31) {
        day = int(std::floor(p[1]));
    } else if (p[1] == 32.0f) {
        day = 32;  // 1 February
    } else {
        const float x = MoonStyleOf(MoonDayOf(y, 2, 0), y, 2, GregorianFebruary(y));
        // Outside 1..20 only at a boundary: January's second new moon just past the 31st.
        day = (x >= 1 && x <= 20) ? 31 + int(std::floor(x)) : 32;
    }
    return day;
}

}  // namespace

QString VostName(uint8_t kind, uint8_t index)
{
    static const char16_t* const animals[12] = {u"Свиньи", u"Мыши", u"Коровы", u"Тигра", u"Зайца", u"Дракона",
                                                u"Змеи", u"Лошади", u"Овцы", u"Обезьяны", u"Курицы", u"Собаки"};
    static const char16_t* const branches[12] = {u"Хай", u"Цзы", u"Чоу", u"Инь", u"Мао", u"Чэнь",
                                                 u"Сы", u"У", u"Вэй", u"Шэнь", u"Ю", u"Сюй"};
    static const char16_t* const colours[10] = {u"Черно", u"Сине", u"Сине", u"Красно", u"Красно",
                                                u"Желто", u"Желто", u"Бело", u"Бело", u"Черно"};
    static const char16_t* const elements[10] = {u"Вода", u"Дерево", u"Дерево", u"Огонь", u"Огонь",
                                                 u"Земля", u"Земля", u"Металл", u"Металл", u"Вода"};
    static const char16_t* const stems[10] = {u"Гуй", u"Цзя", u"И", u"Бин", u"Дин",
                                              u"У", u"Цзи", u"Гэн", u"Синь", u"Жень"};
    const char16_t* const* table = nullptr;
    int size = 0;
    switch (kind) {
    case 1: table = animals; size = 12; break;
    case 2: table = colours; size = 10; break;
    case 3: table = elements; size = 10; break;
    case 4: table = stems; size = 10; break;
    case 5: table = branches; size = 12; break;
    default: return QString();
    }
    return index < size ? QString::fromUtf16(table[index]) : QString();
}

QString VostStartDay(int32_t y, Style shown)
{
    int day = GregorianStartDay(y);
    if (shown == Style::Julian) {
        // The same day, read as a Julian date: looking "after 20 January" among Julian dates
        // would find a new moon a month late in many years. January and February of the year
        // lag by the difference that holds from March of the year before.
        day -= JulianLag(y - 1);
        if (day <= 0) return QString::number(31 + day) + QStringLiteral(u" декабря");
    }
    if (day <= 31) return QString::number(day) + QStringLiteral(u" января");
    return QString::number(day - 31) + QStringLiteral(u" февраля");
}

VostTexts ShowVostTexts(int32_t y, Style shown)
{
    const QString animal = VostName(1, uint8_t(Pos12(y)));
    // The colour agrees with the animal: Белого Дракона, Черной Лошади.
    const bool masculine = animal.endsWith(u'а') || animal.endsWith(u'я');
    const QString colour = VostName(2, uint8_t(Pos10(y))) + (masculine ? QStringLiteral(u"го") : QStringLiteral(u"й"));
    VostTexts t;
    t.line0 = QStringLiteral(u"Год ") + colour + u' ' + animal;
    t.line1 = QStringLiteral(u"Стихия года - ") + VostName(3, uint8_t(Pos10(y))) + QStringLiteral(". ") + CR
            + QStringLiteral(u"Китайское название - ") + VostName(4, uint8_t(Pos10(y))) + u' '
            + VostName(5, uint8_t(Pos12(y)));
    t.line1 += QLatin1Char('.') + CR + QStringLiteral(u"Год начинается  ") + VostStartDay(y, shown) + QLatin1Char('.');
    return t;
}
