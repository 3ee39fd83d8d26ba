// Accessible names and descriptions of the main window's controls, from what they show.
#include "forms/main/accessibility.h"

#include <algorithm>

#include "core/month_names.h"
#include "core/number_text.h"
#include "forms/main/frm_main_model.h"

namespace {

const char16_t* const Weekdays[] = {u"понедельник", u"вторник", u"среда",      u"четверг",
                                    u"пятница",     u"суббота", u"воскресенье"};

// Digits as a time shows them (ASCII only).
bool Digit(QChar c) { return c >= u'0' && c <= u'9'; }

void Set(Accessible& a, const QString& name, const QString& description = {})
{
    a.name = name;
    a.description = description;
}

// The part of "Православная - 12 апреля" after the dash.
QString AfterDash(const QString& caption)
{
    const qsizetype dash = caption.indexOf(u'-');
    return SpokenText(dash < 0 ? QString() : caption.mid(dash + 1));
}

}  // namespace

QString DatePhrase(int year, int month, int day, int weekday)
{
    if (month < 1 || month > 12 || weekday < 1 || weekday > 7) return {};
    // Put together in place and appended at once: the grid says one for every day it shows.
    char16_t text[64];
    qsizetype size = 0;
    auto put = [&](QStringView s) {
        std::copy(s.utf16(), s.utf16() + s.size(), text + size);
        size += s.size();
    };
    char16_t digits[12];
    int at = DecimalInto(digits, day);
    put(QStringView(digits + at, 12 - at));
    put(u" ");
    put(kGenitiveMonths[month - 1]);
    put(u" ");
    at = DecimalInto(digits, year);
    put(QStringView(digits + at, 12 - at));
    put(u" года, ");
    put(Weekdays[weekday - 1]);
    QString phrase;
    phrase.reserve(std::max<qsizetype>(40, size + 16));  // room for what the grid adds after it
    phrase.append(reinterpret_cast<const QChar*>(text), size);
    return phrase;
}

QString SpokenText(const QString& caption)
{
    QString t = caption;
    t.replace(u'\r', u' ').replace(u'\n', u' ');
    t = t.simplified();
    // "8 : 28" is read as a time. Plain string code: a pattern engine would be started with
    // the window for this alone.
    const QString spaced = QStringLiteral(" : ");
    for (qsizetype i = t.indexOf(spaced); i >= 0;) {
        if (i > 0 && i + 3 < t.size() && Digit(t[i - 1]) && Digit(t[i + 3])) {
            t.remove(i + 2, 1).remove(i, 1);
            i = t.indexOf(spaced, i + 3);  // the digit after the colon belongs to this time
        } else {
            i = t.indexOf(spaced, i + 1);
        }
    }
    t.replace(QStringLiteral("Долг. дня"), QStringLiteral("Долгота дня"));
    // The quarter numbers mix Cyrillic І (U+0406) with Latin I and V.
    const QString quarter = QStringLiteral(" четверть");
    if (!t.endsWith(quarter)) return t;
    QString roman = t.chopped(quarter.size());
    if (!roman.isEmpty() &&
        std::all_of(roman.begin(), roman.end(), [](QChar c) { return c == u'I' || c == u'V' || c == u'\u0406'; })) {
        roman.replace(u'\u0406', u'I');
        const char16_t* words[] = {u"первая", u"вторая", u"третья", u"четвёртая"};
        const int n = roman == QLatin1String("I") ? 1 : roman == QLatin1String("II") ? 2 : roman == QLatin1String("III") ? 3 : roman == QLatin1String("IV") ? 4 : 0;
        if (n) t = QString::fromUtf16(words[n - 1]) + QStringLiteral(" четверть");
    }
    return t;
}

void FrmMainModel::DescribeControls()
{
    Set(cboYear.access, QStringLiteral("Год"));
    Set(cboMonth.access, QStringLiteral("Месяц"));
    Set(cmdToday.access, QStringLiteral("Сегодня"), cmdToday.toolTip);
    for (int i = 0; i < 7; ++i) {
        QString day = QString::fromUtf16(Weekdays[i]);
        day[0] = day[0].toUpper();
        Set(Label1[i].access, day);
    }
    for (Label& c : lblDay)
        if (c.caption.isEmpty()) Set(c.access, QStringLiteral("Пустая клетка"));
    Set(shaDurMonth.access, QStringLiteral("Сетка месяца"), SpokenText(lblStyle.caption).toLower());

    // The date panel: the day in full on the day number, the parts on theirs.
    const int shownMonth = int(cboMonth.items.indexOf(lblShowMonth.caption));
    const QString date = lblShowWeekDay.caption.isEmpty() || shownMonth < 0
                             ? QString()
                             : QStringLiteral("%1 %2 %3 года, %4")
                                   .arg(lblShowDay.caption, GenitiveMonth(shownMonth + 1), lblShowYear.caption,
                                        lblShowWeekDay.caption.toLower());
    Set(lblShowDay.access, QStringLiteral("Выбранный день"), date);
    Set(lblShowMonth.access, QStringLiteral("Месяц выбранного дня"), lblShowMonth.caption);
    Set(lblShowWeekDay.access, QStringLiteral("День недели"), lblShowWeekDay.caption);
    Set(lblShowYear.access, QStringLiteral("Год выбранного дня"), lblShowYear.caption);
    Set(lblStyle.access, QStringLiteral("Стиль календаря"), SpokenText(lblStyle.caption));
    Set(Shape4.access, QStringLiteral("Рамка выбранного дня"));

    const QString phase = SpokenText(lblMoon.caption);
    Set(imgMoon[0].access, QStringLiteral("Луна"), phase.isEmpty() ? QString() : phase[0].toUpper() + phase.mid(1));
    Set(lblMoon.access, QStringLiteral("Фаза луны"), imgMoon[0].access.description);
    Set(Shape6.access, QStringLiteral("Рамка луны"));
    Set(lblSunRise.access, QStringLiteral("Восход"), SpokenText(lblSunRise.caption));
    Set(lblSunSet.access, QStringLiteral("Заход"), SpokenText(lblSunSet.caption));
    Set(lblDol.access, QStringLiteral("Долгота дня"), SpokenText(lblDol.caption));
    // Polar day and night take two of the lines.
    QStringList sun;
    const QString polar = SpokenText(lblSunRise.caption + u' ' + lblSunSet.caption);
    if (lblDol.caption.trimmed().isEmpty()) sun << polar;
    else sun << lblSunRise.access.description << lblSunSet.access.description << lblDol.access.description;
    sun.removeAll(QString());
    Set(Label3.access, QStringLiteral("Солнце"), sun.join(QStringLiteral(", ")));
    Set(Shape5.access, QStringLiteral("Солнце"));

    Set(lblPrav.access, SpokenText(lblPrav.caption), PanelTab == 1 ? QStringLiteral("открыта") : QString());
    Set(lblPrazDay.access, SpokenText(lblPrazDay.caption), PanelTab == 0 ? QStringLiteral("открыта") : QString());
    Set(chkPrazConst.access, chkPrazConst.toolTip, chkPrazConst.value ? QStringLiteral("включено") : QString());
    Set(chkPrazVar.access, chkPrazVar.toolTip, chkPrazVar.value ? QStringLiteral("включено") : QString());
    Set(fraPravMain.access, PanelTab == 1 ? SpokenText(lblPrav.caption) : SpokenText(lblPrazDay.caption));
    Set(fraPrav.access, QStringLiteral("Православный календарь дня"));
    Set(lblPravCal.access, QStringLiteral("Праздники и святые дня"), SpokenText(lblPravCal.caption));
    Set(lblPravSv.access, QStringLiteral("Пост или период"), SpokenText(lblPravSv.caption));
    Set(lblPravWeek.access, QStringLiteral("Седмица и глас"), SpokenText(lblPravWeek.caption));
    Set(lblPravFood.access, QStringLiteral("Постный день и пища"), SpokenText(lblPravFood.caption));
    Set(Label2.access, QStringLiteral("Фон православного календаря"));
    Set(Vscroll1.access, QStringLiteral("Прокрутка православного календаря"));
    Set(txtPrazdnik.access, QStringLiteral("Праздник дня"));
    Set(txtSearch.access, QStringLiteral("Текст для поиска дня"));
    Set(cmdSearch.access, QStringLiteral("Найти день"), QStringLiteral("Найти следующий день года с этим текстом"));

    Set(fraChina.access, SpokenText(labelVost.caption));
    Set(labelVost.access, SpokenText(labelVost.caption));
    Set(lblVost[0].access, QStringLiteral("Восточный год"), SpokenText(lblVost[0].caption));
    Set(lblVost[1].access, QStringLiteral("Стихия, название и начало года"), SpokenText(lblVost[1].caption));
    Set(shaCal[2].access, QStringLiteral("Рамка восточного календаря"));

    Set(LabelMoonDay.access, SpokenText(LabelMoonDay.caption));
    Set(Shape3.access, QStringLiteral("Рамка лунных дней"));
    Set(Shape2[0].access, QStringLiteral("Новолуние"));
    Set(Shape2[1].access, QStringLiteral("Полнолуние"));
    const QString month = GenitiveMonth(CurMonth);
    for (int i = 0; i < 2; ++i) {
        auto moonDay = [&](const Label& l) { return l.caption.isEmpty() ? QString() : l.caption + u' ' + month; };
        Set(lblNewMoon[i].access, i == 0 ? QStringLiteral("Новолуние") : QStringLiteral("Второе новолуние"), moonDay(lblNewMoon[i]));
        Set(lblFullMoon[i].access, i == 0 ? QStringLiteral("Полнолуние") : QStringLiteral("Второе полнолуние"), moonDay(lblFullMoon[i]));
    }
    Set(LabelPascha.access, SpokenText(LabelPascha.caption));
    Set(Shape1.access, QStringLiteral("Рамка дат Пасхи"));
    Set(lblPaskhaPrav.access, QStringLiteral("Православная Пасха"), AfterDash(lblPaskhaPrav.caption));
    Set(lblPaskhaCat.access, QStringLiteral("Католическая Пасха"), AfterDash(lblPaskhaCat.caption));
    Set(Shape7.access, QStringLiteral("Рамка"));
    Set(shaCal[0].access, QStringLiteral("Рамка"));
    Set(shaCal[1].access, QStringLiteral("Рамка"));
}
