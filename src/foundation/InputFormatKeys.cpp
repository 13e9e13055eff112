#include <algorithm>
#include <string_view>

#include "foundation/InputFormat.h"
#include "foundation/InputFormatTable.h"

namespace SystemFunction::InputFormat {
namespace {

constexpr std::u16string_view kDigitKeys = u"0123456789";
constexpr std::u16string_view kDateKeys = u"0123456789-\u0003\u0016";
constexpr std::u16string_view kMonthYearKeys = u"0123456789-/\u0003\u0016";
constexpr std::u16string_view kAmountKeys = u"0123456789-.";
constexpr std::u16string_view kAdjustmentLetters = u"MPRS";

bool OneOf(std::u16string_view keys, int key) {
  return key >= 0 && key <= 0xFFFF && keys.find(static_cast<char16_t>(key)) != std::u16string_view::npos;
}

bool IsLetter(int key) { return (key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z'); }

int UpperCase(int key) {
  if (key < 0 || key > 0xFFFF) return key;
  return QChar(static_cast<char16_t>(key)).toUpper().unicode();
}

struct Judged {
  int key;
  KeyJudgement judgement;
};

Judged PassIf(bool passes, int key) {
  return passes ? Judged{key, KeyJudgement::Passed} : Judged{kRefused, KeyJudgement::Refused};
}

// A digit, "-" or "." typed into an amount with the given number of decimals,
// judged against the text and the caret: one sign, at the front; one point,
// not at the front and with no more decimals after it than allowed; no
// further digit after the point once the decimals are complete.
Judged AmountKey(int key, const QString& text, int selStart, int decimals) {
  if ((key == '-' && text.contains('-')) || (key == '.' && text.contains('.')))
    return {kRefused, KeyJudgement::Refused};
  const Judged placed{key, KeyJudgement::Placed};
  const Judged misplaced{kRefused, KeyJudgement::Placed};
  if (key == '-' && selStart != 0) return misplaced;
  const qsizetype point = text.indexOf('.');
  if (point >= 0) {
    if (!text.left(selStart).contains('.')) return placed;
    return text.size() - (point + 1) == decimals ? misplaced : placed;
  }
  if (key == '.' && (text.size() - selStart > decimals || selStart == 0)) return misplaced;
  return placed;
}

Judged JudgeKey(const KeyRule& rule, int key, const QString& text, int selStart, bool apostropheAllowed) {
  switch (rule.keys) {
    case KeySet::Unfiltered: return {key, KeyJudgement::Unfiltered};
    case KeySet::FreeText:
      return {key == kApostrophe && !apostropheAllowed ? kRefused : key, KeyJudgement::Unfiltered};
    case KeySet::AnyKey: return {key, KeyJudgement::Passed};
    case KeySet::NoKey: return {kRefused, KeyJudgement::Refused};
    case KeySet::Letters: return PassIf(IsLetter(key), key);
    case KeySet::Digits: return PassIf(OneOf(kDigitKeys, key), key);
    case KeySet::DateKeys: return PassIf(OneOf(kDateKeys, key), key);
    case KeySet::MonthYearKeys: return PassIf(OneOf(kMonthYearKeys, key), key);
    case KeySet::Amount:
      if (!OneOf(kAmountKeys, key)) return {kRefused, KeyJudgement::Refused};
      return AmountKey(key, text, selStart, rule.decimals);
    case KeySet::AmountOrLetter: {
      if (OneOf(kAmountKeys, key)) return AmountKey(key, text, selStart, rule.decimals);
      const bool letterFree = !std::any_of(kAdjustmentLetters.begin(), kAdjustmentLetters.end(),
                                           [&text](char16_t letter) { return text.contains(QChar(letter)); });
      return PassIf(OneOf(kAdjustmentLetters, key) && letterFree, key);
    }
  }
  return {key, KeyJudgement::Unfiltered};
}

}  // namespace

KeyResult FilterKey(int code, Flavour flavour, int key, const QString& text, int selStart,
                    bool apostropheAllowed) {
  if (UpperCasesKeys(flavour)) key = UpperCase(key);
  if (key == kBackspace) return {key, KeyJudgement::Editing, 0};
  if (key == kEscape) return {kUndo, KeyJudgement::Editing, 0};
  const KeyRule& rule = RuleFor(code).keys[flavour];
  const Judged judged = JudgeKey(rule, key, text, selStart, apostropheAllowed);
  return {judged.key, judged.judgement, rule.maxLength};
}

// Every code of the table past the texts and the letters.
bool TakesWholeValue(int code) { return code >= 200 && RuleFor(code).code == code; }

}  // namespace SystemFunction::InputFormat
