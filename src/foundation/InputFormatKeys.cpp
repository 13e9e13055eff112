#include <QChar>
#include <string_view>

#include "foundation/InputFormat.h"
#include "foundation/InputFormatTable.h"

namespace SystemFunction::InputFormat {
namespace {

constexpr std::u16string_view kDigitKeys = u"0123456789";
constexpr std::u16string_view kDateKeys = u"0123456789-";
constexpr std::u16string_view kMonthYearKeys = u"0123456789-/";

bool OneOf(std::u16string_view keys, int key) {
  return key >= 0 && key <= 0xFFFF && keys.find(static_cast<char16_t>(key)) != std::u16string_view::npos;
}

// The clerk's clipboard and undo keys are the box's own commands, not
// characters of its value: every box lets them through, and what a paste
// brings in is judged on leaving, as typed text is.
bool IsClipboardKey(int key) { return key == kCopy || key == kPaste || key == kCut || key == kUndo; }

bool IsLetter(int key) { return (key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z'); }

int UpperCase(int key) {
  if (key < 0 || key > 0xFFFF) return key;
  return QChar(static_cast<char16_t>(key)).toUpper().unicode();
}

struct Judged {
  int key;
  KeyJudgement judgement;
};

// A filter keeps the keys it takes and the clipboard keys.
Judged PassIf(bool passes, int key) {
  return passes || IsClipboardKey(key) ? Judged{key, KeyJudgement::Passed} : Judged{kRefused, KeyJudgement::Refused};
}

// A character the clerk can see, not a control key such as Enter.
bool IsTypedCharacter(int key) { return key >= 0x20 && key != 0x7F; }

Judged JudgeKey(const KeyRule& rule, int key, bool apostropheAllowed) {
  switch (rule.keys) {
    case KeySet::Unfiltered: return {key, KeyJudgement::Unfiltered};
    case KeySet::FreeText:
      return {key == kApostrophe && !apostropheAllowed ? kRefused : key, KeyJudgement::Unfiltered};
    case KeySet::AnyKey: return {key, KeyJudgement::Passed};
    case KeySet::NoKey: return PassIf(false, key);
    case KeySet::Letters: return PassIf(IsLetter(key), key);
    case KeySet::Digits: return PassIf(OneOf(kDigitKeys, key), key);
    case KeySet::DateKeys: return PassIf(OneOf(kDateKeys, key), key);
    case KeySet::MonthYearKeys: return PassIf(OneOf(kMonthYearKeys, key), key);
    case KeySet::Amount: return PassIf(IsTypedCharacter(key), key);
  }
  return {key, KeyJudgement::Unfiltered};
}

}  // namespace

KeyResult FilterKey(int code, Flavour flavour, int key, bool apostropheAllowed) {
  if (UpperCasesKeys(flavour)) key = UpperCase(key);
  if (key == kBackspace) return {key, KeyJudgement::Editing, 0};
  if (key == kEscape) return {kUndo, KeyJudgement::Editing, 0};
  const KeyRule& rule = RuleFor(code).keys[flavour];
  const Judged judged = JudgeKey(rule, key, apostropheAllowed);
  return {judged.key, judged.judgement, rule.maxLength};
}

// Every code of the table past the texts and the letters.
bool TakesWholeValue(int code) { return code >= 200 && RuleFor(code).code == code; }

}  // namespace SystemFunction::InputFormat
