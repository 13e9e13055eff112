#pragma once

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QString>
#include <QTest>

#include "platform/forms/Control.h"

// Texts a clerk types key by key or pastes into an amount box of two
// decimals, and what every such box makes of each, typed or pasted alike:
// the figure it shows on leaving (which is what it stores), or a refusal by
// name, the text kept for correcting and the focus kept.
struct AmountText {
  const char* typed;
  const char* shown;  // nullptr: refused
  qint64 sen;         // what the figure shown stores
  bool tooLong;       // refused as longer than a stored amount keeps, not as no number
};

inline constexpr AmountText kAmountTexts[] = {
    {"3955,25", nullptr, 0, false},
    {"1,2,3", nullptr, 0, false},
    {"1e3", nullptr, 0, false},
    {"0,123", nullptr, 0, false},
    {"0,050", nullptr, 0, false},
    {"1234567890123456", nullptr, 0, true},
    {"12345678901234567890", nullptr, 0, true},
    {"1,000.00", "1000.00", 100000, false},
    {"12,345", "12345.00", 1234500, false},
    {"1,234,567.89", "1234567.89", 123456789, false},
    {"-5.5", "-5.50", -550, false},
    {"9,999,999,999,999.99", "9999999999999.99", 999999999999999, false},
    // A half sen goes up, as the figure shown does; leading zeros count for
    // nothing.
    {"0.005", "0.01", 1, false},
    {"000000000000001234", "1234.00", 123400, false},
};

// What a refused amount's message says of the text after it is quoted.
inline QString AmountRefusal(const AmountText& text) {
  return text.tooLong ? QStringLiteral("has more digits than an amount keeps: type at most 13 digits before the "
                                       "decimal point, up to 9,999,999,999,999.99")
                      : QStringLiteral("is not a number: type it in digits, with at most one decimal point and a "
                                       "comma only between groups of three digits, such as 3955.25 or 1,000.00");
}

// The entry box of a plain or labelled box's control, which takes the keys.
inline QLineEdit* EntryOf(const forms::Control& box) {
  QWidget* widget = box.Widget();
  return qobject_cast<QLineEdit*>(widget->focusProxy() ? widget->focusProxy() : widget);
}

// The box given the focus, its text replaced key by key as a clerk types
// it: the keys go through the box's own key handling.
inline void TypeKeyByKey(forms::Control& box, const QString& text) {
  box.SetFocus();
  QLineEdit* entry = EntryOf(box);
  entry->selectAll();
  QTest::keyClicks(entry, text);
}

// The box given the focus, its text replaced by the text pasted from the
// clipboard, as the box's Paste command does.
inline void PasteInto(forms::Control& box, const QString& text) {
  box.SetFocus();
  QApplication::clipboard()->setText(text);
  QLineEdit* entry = EntryOf(box);
  entry->selectAll();
  entry->paste();
}
