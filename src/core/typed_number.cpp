#include "core/typed_number.h"

#include <cmath>
#include <stdexcept>
#include <string>

double LeadingNumber(const QString& text, bool exponent)
{
    std::string s;
    bool digits = false, point = false, inExponent = false;
    for (QChar c : text) {
        if (c == u' ' || c == u'\t') continue;
        if (s.empty() && (c == u'-' || c == u'\u2212' || c == u'+')) {
            s += c == u'+' ? '+' : '-';
        } else if (c.isDigit() && c.unicode() < 128) {
            s += char(c.unicode());
            digits = true;
        } else if (c == u'.' && !point && !inExponent) {
            s += '.';
            point = true;
        } else if (exponent && (c == u'e' || c == u'E') && digits && !inExponent) {
            s += 'e';
            inExponent = true;
        } else if (inExponent && (c == u'-' || c == u'+') && s.back() == 'e') {
            s += char(c.unicode());
        } else {
            break;
        }
    }
    if (!digits) return 0;
    while (!s.empty() && (s.back() == 'e' || s.back() == '-' || s.back() == '+')) s.pop_back();
    try {
        const double v = std::stod(s);
        return std::isfinite(v) ? v : (v > 0 ? 1e300 : -1e300);
    } catch (const std::out_of_range&) {
        // Past what a double holds: huge, or vanishingly small for a negative exponent.
        if (s.find("e-") != std::string::npos) return 0;
        return s[0] == '-' ? -1e300 : 1e300;
    } catch (...) {
        return 0;
    }
}

int AcceptTyped(QString& text, const TypedRule& rule)
{
    double v = LeadingNumber(text, rule.exponent);
    if (rule.atLimit ? std::fabs(v) >= rule.limit : std::fabs(v) > rule.limit) {
        text = rule.replacement;
        v = LeadingNumber(text, rule.exponent);
    }
    const double i = std::nearbyint(v + rule.offset);  // the default rounding mode: a half to the even side
    return i < 0 ? 0 : i > 1e9 ? 1000000000 : int(i);
}
