/*
 * Holds the per-code table behind key filtering and field exits, with one key rule and one exit
 * rule for each of the three flavours and a fallback for codes it lacks. RuleFor searches the
 * table by code on each call, so the first row of a code wins, and callers then index the key or
 * exit set by flavour.
 */
#include "foundation/InputFormatTable.h"

#include <algorithm>
#include <iterator>

namespace SystemFunction::InputFormat {
namespace {

constexpr KeyRule kUnfiltered{KeySet::Unfiltered};
constexpr KeyRule kFreeText{KeySet::FreeText};
constexpr KeyRule kAnyKey{KeySet::AnyKey};
constexpr KeyRule kLetters{KeySet::Letters};
constexpr KeyRule kDigits{KeySet::Digits};
constexpr KeyRule kAmount{KeySet::Amount};
// Ten characters fit dd-mm-yyyy; the month rule allows two and the month-and-year rule seven.
constexpr KeyRule kDateKeys{KeySet::DateKeys, 10};
constexpr KeyRule kMonthKeys{KeySet::Digits, 2};
constexpr KeyRule kMonthYearKeys{KeySet::MonthYearKeys, 7};

// The default exit rule checks nothing, so leaving the field keeps its text as it is.
constexpr ExitRule kNothing{};
// Used by drop-down number boxes: a refused number is cleared and the focus returns to the box.
constexpr ExitRule kNumberCleared{.check = ExitCheck::Number, .refused = Refused::ClearedFocusBack};
constexpr ExitRule kAmountCleared{.check = ExitCheck::Number, .decimals = 2, .refused = Refused::ClearedFocusBack};

// Each row gives the code, then key rules and exit rules in the order plain, labelled text entry,
// labelled drop-down. For example, a plain 201 box left with ".5" gets a leading zero before the
// pattern "0.00" is applied, and one left empty is read as "0.00".
const FormatRule kRules[] = {
    {0, {kFreeText, kFreeText, kUnfiltered}, {kNothing, kNothing, kNothing}},
    {100, {kFreeText, kFreeText, kAnyKey}, {kNothing, kNothing, kNothing}},
    {101, {kLetters, kLetters, kLetters}, {kNothing, kNothing, kNothing}},
    {200,
     {kDigits, kDigits, kDigits},
     {{.check = ExitCheck::Number, .emptyValue = "0", .pattern = "0"},
      {.check = ExitCheck::Number, .emptyValue = "0", .refused = Refused::ClearedFocusBack},
      kNumberCleared}},
    {201,
     {kAmount, kAmount, kAmount},
     {{.check = ExitCheck::Number, .emptyValue = "0.00", .pattern = "0.00", .decimals = 2, .zeroBeforePoint = true},
      {.check = ExitCheck::Number, .emptyValue = "0.00", .decimals = 2, .zeroBeforePoint = true,
       .refused = Refused::ClearedFocusBack},
      kAmountCleared}},
    {202,
     {kAmount, kUnfiltered, {KeySet::NoKey}},
     {{.check = ExitCheck::Number, .emptyValue = "0.0000", .pattern = "0.0000", .decimals = 4,
       .zeroBeforePoint = true},
      kNothing,
      kNothing}},
    {203,
     {kAmount, kUnfiltered, kUnfiltered},
     {{.check = ExitCheck::Number, .pattern = "0.00", .decimals = 2, .zeroBeforePoint = true, .letters = "MPRS"},
      kNothing,
      kNothing}},
    {301,
     {kDateKeys, kDateKeys, kDateKeys},
     {{.check = ExitCheck::Date, .repairDateLayout = true, .refused = Refused::ClearedFocusBack},
      {.check = ExitCheck::Date, .refused = Refused::ClearedFocusBack},
      {.check = ExitCheck::Date, .refused = Refused::ClearedFocusBack}}},
    {302,
     {kMonthKeys, kMonthKeys, kMonthKeys},
     {{.check = ExitCheck::Month},
      {.check = ExitCheck::Month, .refused = Refused::ClearedFocusBack},
      {.check = ExitCheck::Month, .refused = Refused::ClearedFocusBack}}},
    {303,
     {kMonthYearKeys, kMonthYearKeys, kMonthYearKeys},
     {{.check = ExitCheck::MonthYear, .refused = Refused::ClearedFocusBack},
      {.check = ExitCheck::MonthYear, .refused = Refused::ClearedFocusBack},
      {.check = ExitCheck::MonthYear, .refused = Refused::ClearedFocusBack}}},
    {304,
     {{KeySet::Unfiltered, 5}, kUnfiltered, kUnfiltered},
     {{.check = ExitCheck::Time, .refused = Refused::Cleared}, kNothing, kNothing}},
};

// Code -1 marks the fallback: TakesWholeValue compares the row's code with the asked code, so an
// unknown code never counts as a whole value.
const FormatRule kOtherCode{-1, {kUnfiltered, kUnfiltered, kUnfiltered}, {kNothing, kNothing, kNothing}};

}  // namespace

const FormatRule& RuleFor(int code) {
  const auto rule = std::find_if(std::begin(kRules), std::end(kRules),
                                 [code](const FormatRule& candidate) { return candidate.code == code; });
  // A miss returns the shared fallback; both it and the table are static, so the reference stays
  // valid for the program's life.
  return rule == std::end(kRules) ? kOtherCode : *rule;
}

}  // namespace SystemFunction::InputFormat
