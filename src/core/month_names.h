#pragma once
// The month names every text of the program takes, month 1..12.
#include <QString>
#include <QStringView>

// A date's month: "1 января".
inline constexpr QStringView kGenitiveMonths[12] = {u"января", u"февраля", u"марта",    u"апреля",  u"мая",    u"июня",
                                                    u"июля",   u"августа", u"сентября", u"октября", u"ноября", u"декабря"};
// A month on its own, as the month box lists it: "Январь".
inline constexpr QStringView kNominativeMonths[12] = {u"Январь", u"Февраль", u"Март",     u"Апрель",  u"Май",    u"Июнь",
                                                      u"Июль",   u"Август",  u"Сентябрь", u"Октябрь", u"Ноябрь", u"Декабрь"};

// Empty for a month out of 1..12.
inline QString GenitiveMonth(int m) { return m >= 1 && m <= 12 ? kGenitiveMonths[m - 1].toString() : QString(); }
inline QString NominativeMonth(int m) { return m >= 1 && m <= 12 ? kNominativeMonths[m - 1].toString() : QString(); }
