#include "core/typed_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace {

// The power of ten of the first significant digit of a number written as digits, a point and
// an exponent (without a sign); the exponent saturates far beyond what a double holds.
long long DecimalMagnitude(const char* b, const char* e)
{
    long long whole = 0, leadingFractionZeros = 0;
    bool point = false, significant = false;
    const char* p = b;
    for (; p != e && *p != 'e'; ++p) {
        if (*p == '.') {
            point = true;
        } else if (!point) {
            if (*p != '0' || significant) ++whole, significant = true;
        } else if (!significant) {
            if (*p != '0') significant = true;
            else ++leadingFractionZeros;
        }
    }
    long long exp = 0;
    if (p != e) {
        ++p;
        const bool negative = p != e && *p == '-';
        if (p != e && (*p == '-' || *p == '+')) ++p;
        for (; p != e; ++p) exp = std::min<long long>(exp * 10 + (*p - '0'), 1000000000);
        if (negative) exp = -exp;
    }
    return (whole > 0 ? whole - 1 : -leadingFractionZeros - 1) + exp;
}

// The value of what LeadingNumber gathered, read alike in every locale (strtod and stod follow
// LC_NUMERIC, whose decimal point is a comma on a Russian desktop). Beyond a double: huge, or 0
// for a vanishingly small number.
double ToDouble(const std::string& s)
{
    const char* b = s.data();
    const char* e = b + s.size();
    const bool negative = b != e && *b == '-';
    if (b != e && (*b == '-' || *b == '+')) ++b;
    double v = 0;
    const std::from_chars_result r = std::from_chars(b, e, v);
    if (r.ec == std::errc::result_out_of_range) v = DecimalMagnitude(b, e) > 0 ? 1e300 : 0;
    else if (r.ec != std::errc{}) v = 0;
    if (!std::isfinite(v)) v = 1e300;
    return negative ? -v : v;
}

}  // namespace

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
    return ToDouble(s);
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
