#pragma once
// What a number typed into a combo box reads as, and the rule that turns it into an item.
#include <QString>

// The number a text begins with: blanks are skipped, a sign, digits with an optional fraction
// and (with exponent) an exponent; a text that does not begin with a number gives 0. Both '-'
// and the typographic minus count as a sign.
double LeadingNumber(const QString& text, bool exponent = true);

// A box whose items are consecutive numbers: item = value + offset.
struct TypedRule {
    double limit;          // a value beyond it (or at it, with atLimit) takes the replacement
    QString replacement;   // the text put into the box then; it is read again
    int offset;
    bool atLimit = false;
    bool exponent = true;  // whether "1e3" reads as 1000
};
// The item index that the typed text selects (never below 0; the caller keeps it within the
// list); text becomes the replacement where the rule says so. A half goes to the even side.
int AcceptTyped(QString& text, const TypedRule& rule);
