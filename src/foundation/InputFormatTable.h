#pragma once

#include "foundation/InputFormat.h"

// The table of input format codes: per code and flavour, which keys pass and
// what leaving the field does. InputFormatKeys and InputFormatExit read it.
namespace SystemFunction::InputFormat {

// Every filter below lets the clipboard and undo keys through (Ctrl+C,
// Ctrl+V, Ctrl+X, Ctrl+Z): what they bring in is judged on leaving.
enum class KeySet {
  Unfiltered,      // every key; the field does not filter
  FreeText,        // every key; the apostrophe only when the caller allows it
  AnyKey,          // a filter that lets every key through
  NoKey,           // a filter that refuses every other key
  Letters,         // "A" to "Z" and "a" to "z"
  Digits,          // "0" to "9"
  DateKeys,        // digits and "-"
  MonthYearKeys,   // digits, "-" and "/"
  Amount,          // every character typed, no other control key: the box is judged whole on leaving
};

struct KeyRule {
  KeySet keys;
  int maxLength = 0;  // set on every judged key; 0 leaves the field's own
};

enum class ExitCheck { None, Number, Date, Month, MonthYear, Time };

// What becomes of a text refused on leaving.
enum class Refused { KeptFocusBack, ClearedFocusBack, Cleared };

struct ExitRule {
  ExitCheck check = ExitCheck::None;
  const char* emptyValue = nullptr;  // what an empty number becomes; none: an empty text stays unchecked
  const char* pattern = nullptr;     // the number's pattern on leaving; none: not reformatted
  int decimals = 0;                  // those the number keeps, which count towards its most digits
  bool zeroBeforePoint = false;      // ".5" becomes "0.5"
  const char* letters = nullptr;     // one of these capitals alone is taken in place of a number
  bool repairDateLayout = false;     // a date of the wrong length is refused with its own message,
                                     // other separators become "-"
  Refused refused = Refused::KeptFocusBack;
};

template <typename Rule>
struct PerFlavour {
  Rule plain;
  Rule textEntry;
  Rule dropDown;

  const Rule& operator[](Flavour flavour) const {
    switch (flavour) {
      case Flavour::LabelledTextEntry: return textEntry;
      case Flavour::LabelledDropDown: return dropDown;
      case Flavour::Plain: break;
    }
    return plain;
  }
};

struct FormatRule {
  int code;
  PerFlavour<KeyRule> keys;
  PerFlavour<ExitRule> exits;
};

// The rule of a code; a code outside the table takes every key and checks nothing.
const FormatRule& RuleFor(int code);

// Plain fields take every letter in capitals; the labelled controls keep the
// letter as typed.
inline bool UpperCasesKeys(Flavour flavour) { return flavour == Flavour::Plain; }

}  // namespace SystemFunction::InputFormat
