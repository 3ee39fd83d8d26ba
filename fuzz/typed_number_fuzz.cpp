// The numbers typed into the year box and the settings boxes: any text reads as a finite
// number and selects an item within the box's list.
#include <cmath>
#include <string>

#include "core/typed_number.h"
#include "fuzz_support.h"

namespace {

struct Box {
    TypedRule rule;
    int items;
};

// The whole-number digits a text begins with (leading zeros dropped) and its sign, read by
// the same rules as the box but without a fraction or an exponent.
struct Head {
    bool negative = false;
    int digits = 0;
};

Head HeadOf(const QString& text)
{
    Head h;
    bool first = true, zeros = true;
    for (QChar c : text) {
        if (c == u' ' || c == u'\t') continue;
        if (first && (c == u'-' || c == u'\u2212' || c == u'+')) {
            h.negative = c != u'+';
        } else if (c.unicode() >= u'0' && c.unicode() <= u'9') {
            if (c != u'0') zeros = false;
            if (!zeros) ++h.digits;
        } else {
            break;
        }
        first = false;
    }
    return h;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const QString text = TextFrom(data[0], Bytes(data + 1, size - 1));

    for (bool exponent : {true, false}) {
        const double v = LeadingNumber(text, exponent);
        FUZZ_CHECK(std::isfinite(v));
        // What follows the number does not change it.
        const double w = LeadingNumber(text + QStringLiteral("x"), exponent);
        FUZZ_CHECK(v == w);
        if (!exponent) {
            // The size of the number is that of its whole part, whatever the fraction says.
            const Head h = HeadOf(text);
            if (h.digits <= 300) FUZZ_CHECK(std::fabs(v) <= std::pow(10.0, h.digits));
            if (h.digits >= 1 && h.digits <= 300) FUZZ_CHECK(std::fabs(v) >= std::pow(10.0, h.digits - 1) * 0.999999);
            if (v != 0) FUZZ_CHECK((v < 0) == h.negative);
        }
    }

    static const Box boxes[] = {
        {{3000, QStringLiteral("3000"), -1}, 3000},                                     // year
        {{90, QStringLiteral("90"), 90, true, false}, 181},                            // latitude degrees
        {{180, QStringLiteral("180"), 180, true, false}, 361},                         // longitude degrees
        {{59, QStringLiteral("59"), 0, true, false}, 60},                              // minutes
        {{24, QStringLiteral("24"), -1, true, false}, 24},                             // time zone
    };
    for (const Box& box : boxes) {
        QString typed = text;
        const int i = AcceptTyped(typed, box.rule);
        FUZZ_CHECK(i >= 0 && i < box.items);
        const double v = LeadingNumber(text, box.rule.exponent);
        const bool beyond = box.rule.atLimit ? std::fabs(v) >= box.rule.limit : std::fabs(v) > box.rule.limit;
        FUZZ_CHECK(typed == (beyond ? box.rule.replacement : text));
        if (beyond) FUZZ_CHECK(i == int(box.rule.limit) + box.rule.offset);
    }
    return 0;
}
