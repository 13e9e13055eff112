#include <gtest/gtest.h>

#include "ScriptedUiAccess.h"
#include "foundation/InputFormat.h"

namespace {

using namespace SystemFunction::InputFormat;

constexpr int kLeave = -1;  // the row leaves the field instead of typing a key
constexpr int kEnter = 13;

// One row: a field of the code holding a text, and either a key typed at the
// caret (a key is judged by the code alone, whatever the field holds) or the
// field being left; then what each flavour makes of it.
// A key reads as the key typed, "refused", or the name of a control key;
// "+event" marks a key the labelled controls pass on to their host, "maxN"
// the maximum length the field gets. Leaving reads as [the text afterwards],
// "refused" when the result is false, "focus" when the focus goes back, and
// <message|title|icon> for each message shown.
struct FormatCase {
  int code;
  const char* text;
  int caret;
  int key;
  const char* plain;
  const char* textEntry;
  const char* dropDown;
};

// What a number field left holding a text it refuses says as it takes the
// focus back.
#define REFUSED_NUMBER(text, why) \
  " <\"" text "\" " why ". The focus stays in this box for it to be corrected.|BreltPay Reports|info>"
#define NOT_A_NUMBER(text)                                                                                   \
  REFUSED_NUMBER(text, "is not a number: type it in digits, with at most one decimal point and a comma only " \
                       "between groups of three digits, such as 3955.25 or 1,000.00")
#define TOO_LONG_AMOUNT(text)                                                                         \
  REFUSED_NUMBER(text, "has more digits than an amount keeps: type at most 13 digits before the decimal " \
                       "point, up to 9,999,999,999,999.99")
#define NOT_AN_AMOUNT_OR_LETTER(text)                                                                      \
  REFUSED_NUMBER(text, "is not a number: type it in digits, with at most one decimal point and a comma only " \
                       "between groups of three digits, such as 3955.25 or 1,000.00, or type one of the "     \
                       "letters M, P, R or S alone")
#define TOO_LONG_FOUR_DECIMALS(text)                                                                  \
  REFUSED_NUMBER(text, "has more digits than an amount keeps: type at most 11 digits before the decimal " \
                       "point, up to 99,999,999,999.9999")
#define TOO_LONG_WHOLE(text) \
  REFUSED_NUMBER(text, "has more digits than a number keeps: type at most 15 digits, up to 999,999,999,999,999")

const FormatCase kCases[] = {
    // Free text: plain fields type capitals; the apostrophe is the caller's to allow.
    {0, "", 0, 'a', "A", "a +event", "a +event"},
    {0, "", 0, '\'', "refused", "refused +event", "' +event"},
    {0, "", 0, kEnter, "enter", "enter +event", "enter +event"},
    {100, "", 0, 'a', "A", "a +event", "a"},
    {100, "", 0, '\'', "refused", "refused +event", "'"},
    {0, "x", 1, kBackspace, "backspace", "backspace", "backspace"},
    {200, "12", 2, kEscape, "undo", "undo", "undo"},
    {301, "", 0, kEscape, "undo", "undo", "undo"},
    {0, "abc", kLeave, 0, "[abc]", "[abc]", "[abc]"},
    {999, "", 0, 'b', "B", "b +event", "b +event"},
    {999, "", 0, '\'', "'", "' +event", "' +event"},
    {999, "x y", kLeave, 0, "[x y]", "[x y]", "[x y]"},

    // Letters.
    {101, "", 0, 'q', "Q", "q", "q"},
    {101, "", 0, '5', "refused", "refused +event", "refused +event"},
    {101, "", 0, kEnter, "refused", "refused +event", "refused +event"},
    // The clipboard and undo keys are the box's own commands in every box:
    // what they bring in is judged on leaving, as typed text is.
    {101, "", 0, kCopy, "copy", "copy", "copy"},

    // Whole numbers.
    {200, "1", 1, '7', "7", "7", "7"},
    {200, "1", 1, '.', "refused", "refused +event", "refused +event"},
    {200, "", 0, kPaste, "paste", "paste", "paste"},
    {200, "12", 2, kCut, "cut", "cut", "cut"},
    {200, "007", kLeave, 0, "[7]", "[007]", "[007]"},
    {200, "", kLeave, 0, "[0]", "[0]", "[]"},
    {200, "0", kLeave, 0, "[0]", "[0]", "[0]"},
    {200, "2.5", kLeave, 0, "[3]", "[2.5]", "[2.5]"},
    {200, "-2.5", kLeave, 0, "[-3]", "[-2.5]", "[-2.5]"},
    {200, "12a", kLeave, 0, "[12a] focus" NOT_A_NUMBER("12a"), "[] focus" NOT_A_NUMBER("12a"),
     "[] focus" NOT_A_NUMBER("12a")},
    {200, "1,200", kLeave, 0, "[1200]", "[1200]", "[1200]"},
    // A figure longer than a stored number keeps is refused, not changed.
    {200, "123456789012345", kLeave, 0, "[123456789012345]", "[123456789012345]", "[123456789012345]"},
    {200, "1234567890123456", kLeave, 0, "[1234567890123456] focus" TOO_LONG_WHOLE("1234567890123456"),
     "[] focus" TOO_LONG_WHOLE("1234567890123456"), "[] focus" TOO_LONG_WHOLE("1234567890123456")},

    // Amounts with two decimals: every character typed stays, wherever it
    // is typed, and the whole text is judged on leaving: a key dropped on the
    // way made another amount of the rest ("3955,25" was 395525, "1e3" 13,
    // ".5" 5).
    {201, "3955", 4, ',', ",", ",", ","},
    {201, "1", 1, 'e', "E", "e", "e"},
    {201, "", 0, '.', ".", ".", "."},
    {201, "12.34", 5, '5', "5", "5", "5"},
    {201, "12", 1, '-', "-", "-", "-"},
    {201, "12.3", 4, '.', ".", ".", "."},
    {201, "", 0, kCopy, "copy", "copy", "copy"},
    {201, "", 0, kPaste, "paste", "paste", "paste"},
    {201, "1", 1, kCut, "cut", "cut", "cut"},
    {201, "1", 1, kUndo, "undo", "undo", "undo"},
    {201, "", 0, kEnter, "refused", "refused +event", "refused +event"},
    {201, ".5", kLeave, 0, "[0.50]", "[0.5]", "[.5]"},
    {201, "", kLeave, 0, "[0.00]", "[0.00]", "[]"},
    {201, "0.00", kLeave, 0, "[0.00]", "[0.00]", "[0.00]"},
    {201, "1234.567", kLeave, 0, "[1234.57]", "[1234.567]", "[1234.567]"},
    {201, "1.005", kLeave, 0, "[1.01]", "[1.005]", "[1.005]"},
    {201, "-0.5", kLeave, 0, "[-0.50]", "[-0.5]", "[-0.5]"},
    {201, "-", kLeave, 0, "[-] focus" NOT_A_NUMBER("-"), "[] focus" NOT_A_NUMBER("-"), "[] focus" NOT_A_NUMBER("-")},
    {201, ".5.5", kLeave, 0, "[.5.5] focus" NOT_A_NUMBER(".5.5"), "[] focus" NOT_A_NUMBER(".5.5"),
     "[] focus" NOT_A_NUMBER(".5.5")},
    // A comma is a thousands separator only between groups of three digits;
    // blanks around an amount go; the amount shows to the sen it is taken to.
    {201, "3955,25", kLeave, 0, "[3955,25] focus" NOT_A_NUMBER("3955,25"), "[] focus" NOT_A_NUMBER("3955,25"),
     "[] focus" NOT_A_NUMBER("3955,25")},
    {201, "1,2,3", kLeave, 0, "[1,2,3] focus" NOT_A_NUMBER("1,2,3"), "[] focus" NOT_A_NUMBER("1,2,3"),
     "[] focus" NOT_A_NUMBER("1,2,3")},
    {201, ",5", kLeave, 0, "[,5] focus" NOT_A_NUMBER(",5"), "[] focus" NOT_A_NUMBER(",5"), "[] focus" NOT_A_NUMBER(",5")},
    {201, "5,", kLeave, 0, "[5,] focus" NOT_A_NUMBER("5,"), "[] focus" NOT_A_NUMBER("5,"), "[] focus" NOT_A_NUMBER("5,")},
    {201, "1e3", kLeave, 0, "[1e3] focus" NOT_A_NUMBER("1e3"), "[] focus" NOT_A_NUMBER("1e3"),
     "[] focus" NOT_A_NUMBER("1e3")},
    {201, "1,000.00", kLeave, 0, "[1000.00]", "[1000.00]", "[1000.00]"},
    {201, "12,345", kLeave, 0, "[12345.00]", "[12345]", "[12345]"},
    {201, " 12 ", kLeave, 0, "[12.00]", "[12]", "[12]"},
    {201, "104.00499999999998", kLeave, 0, "[104.00]", "[104.00499999999998]", "[104.00499999999998]"},
    {201, "00010", kLeave, 0, "[10.00]", "[00010]", "[00010]"},
    // No grouped number begins with 0.
    {201, "0,123", kLeave, 0, "[0,123] focus" NOT_A_NUMBER("0,123"), "[] focus" NOT_A_NUMBER("0,123"),
     "[] focus" NOT_A_NUMBER("0,123")},
    {201, "0,050", kLeave, 0, "[0,050] focus" NOT_A_NUMBER("0,050"), "[] focus" NOT_A_NUMBER("0,050"),
     "[] focus" NOT_A_NUMBER("0,050")},
    // An amount keeps 15 digits to the sen, as a stored double does; a longer
    // figure is refused, not changed into another.
    {201, "9999999999999.99", kLeave, 0, "[9999999999999.99]", "[9999999999999.99]", "[9999999999999.99]"},
    {201, "-1,234,567,890,123.45", kLeave, 0, "[-1234567890123.45]", "[-1234567890123.45]",
     "[-1234567890123.45]"},
    {201, "0000000000000001", kLeave, 0, "[1.00]", "[0000000000000001]", "[0000000000000001]"},
    {201, "1234567890123456", kLeave, 0, "[1234567890123456] focus" TOO_LONG_AMOUNT("1234567890123456"),
     "[] focus" TOO_LONG_AMOUNT("1234567890123456"), "[] focus" TOO_LONG_AMOUNT("1234567890123456")},
    {201, "12345678901234567890", kLeave, 0,
     "[12345678901234567890] focus" TOO_LONG_AMOUNT("12345678901234567890"),
     "[] focus" TOO_LONG_AMOUNT("12345678901234567890"), "[] focus" TOO_LONG_AMOUNT("12345678901234567890")},
    {201, "9999999999999.995", kLeave, 0, "[9999999999999.995] focus" TOO_LONG_AMOUNT("9999999999999.995"),
     "[] focus" TOO_LONG_AMOUNT("9999999999999.995"), "[] focus" TOO_LONG_AMOUNT("9999999999999.995")},

    // Amounts with four decimals: plain only; the text-entry control lets
    // every key through, the drop-down none.
    {202, "1.2345", 6, '6', "6", "6 +event", "refused +event"},
    {202, "", 0, 'x', "X", "x +event", "refused +event"},
    {202, "", 0, kPaste, "paste", "paste +event", "paste"},
    {202, "0.00", kLeave, 0, "[0.0000]", "[0.00]", "[0.00]"},
    {202, "1.23456", kLeave, 0, "[1.2346]", "[1.23456]", "[1.23456]"},
    {202, "", kLeave, 0, "[0.0000]", "[]", "[]"},
    {202, "99999999999.9999", kLeave, 0, "[99999999999.9999]", "[99999999999.9999]", "[99999999999.9999]"},
    {202, "123456789012.5", kLeave, 0, "[123456789012.5] focus" TOO_LONG_FOUR_DECIMALS("123456789012.5"),
     "[123456789012.5]", "[123456789012.5]"},

    // An amount or one adjustment letter, which no field uses: a plain box
    // keeps what is typed, as what is pasted, and takes on leaving an amount
    // as every amount box does or one of the letters alone; the labelled
    // controls check nothing.
    {203, "", 0, 'm', "M", "m +event", "m +event"},
    {203, "M", 1, '5', "5", "5 +event", "5 +event"},
    {203, "", 0, kEnter, "refused", "enter +event", "enter +event"},
    {203, "M", kLeave, 0, "[M]", "[M]", "[M]"},
    {203, " s ", kLeave, 0, "[S]", "[ s ]", "[ s ]"},
    {203, "", kLeave, 0, "[]", "[]", "[]"},
    {203, "1,000.005", kLeave, 0, "[1000.01]", "[1,000.005]", "[1,000.005]"},
    {203, "X", kLeave, 0, "[X] focus" NOT_AN_AMOUNT_OR_LETTER("X"), "[X]", "[X]"},
    {203, "ABC", kLeave, 0, "[ABC] focus" NOT_AN_AMOUNT_OR_LETTER("ABC"), "[ABC]", "[ABC]"},
    {203, "MP", kLeave, 0, "[MP] focus" NOT_AN_AMOUNT_OR_LETTER("MP"), "[MP]", "[MP]"},
    {203, "5M", kLeave, 0, "[5M] focus" NOT_AN_AMOUNT_OR_LETTER("5M"), "[5M]", "[5M]"},
    {203, "12345678901234", kLeave, 0, "[12345678901234] focus" TOO_LONG_AMOUNT("12345678901234"),
     "[12345678901234]", "[12345678901234]"},

    // Dates.
    {301, "01", 2, '-', "- max10", "- max10", "- max10"},
    {301, "01", 2, '/', "refused max10", "refused +event max10", "refused +event max10"},
    {301, "", 0, kPaste, "paste max10", "paste max10", "paste max10"},
    {301, "", 0, kEnter, "refused max10", "refused +event max10", "refused +event max10"},
    {301, "", kLeave, 0, "[]", "[]", "[]"},
    {301, "01022024", kLeave, 0, "[01-02-2024]", "[01-02-2024]", "[01-02-2024]"},
    {301, "01.02.2024", kLeave, 0, "[01-02-2024]", "[01.02.2024]", "[01.02.2024]"},
    {301, "1-3-2025", kLeave, 0, "[] refused focus <Invalid date format.|Invalid Date|info>",
     "[] refused focus <Invalid date.|Date Error|error>", "[] refused focus <Invalid date.|Date Error|error>"},
    {301, "29-02-2000", kLeave, 0, "[29-02-2000]", "[29-02-2000]", "[29-02-2000]"},
    {301, "29-02-2024", kLeave, 0, "[29-02-2024]", "[29-02-2024]", "[29-02-2024]"},
    {301, "29-02-1900", kLeave, 0,
     "[] refused focus <Invalid day for month. Max days = 28|Date Error|error>",
     "[] refused focus <Invalid day for month. Max days = 28|Date Error|error>",
     "[] refused focus <Invalid day for month. Max days = 28|Date Error|error>"},
    {301, "29-02-2100", kLeave, 0,
     "[] refused focus <Invalid day for month. Max days = 28|Date Error|error>",
     "[] refused focus <Invalid day for month. Max days = 28|Date Error|error>",
     "[] refused focus <Invalid day for month. Max days = 28|Date Error|error>"},
    {301, "30-02-2024", kLeave, 0,
     "[] refused focus <Invalid day for month. Max days = 29 (Leap year)|Date Error|error>",
     "[] refused focus <Invalid day for month. Max days = 29 (Leap year)|Date Error|error>",
     "[] refused focus <Invalid day for month. Max days = 29 (Leap year)|Date Error|error>"},
    {301, "31-04-2024", kLeave, 0,
     "[] refused focus <Invalid day for month. Max days = 30|Date Error|error>",
     "[] refused focus <Invalid day for month. Max days = 30|Date Error|error>",
     "[] refused focus <Invalid day for month. Max days = 30|Date Error|error>"},
    {301, "00-12-2024", kLeave, 0,
     "[] refused focus <Invalid day for month. Max days = 31|Date Error|error>",
     "[] refused focus <Invalid day for month. Max days = 31|Date Error|error>",
     "[] refused focus <Invalid day for month. Max days = 31|Date Error|error>"},
    {301, "01-13-2024", kLeave, 0, "[] refused focus <Invalid month.|Date Error|error>",
     "[] refused focus <Invalid month.|Date Error|error>", "[] refused focus <Invalid month.|Date Error|error>"},
    {301, "01-AB-2024", kLeave, 0, "[] refused focus <Invalid Month.|Month Error|error>",
     "[] refused focus <Invalid Month.|Month Error|error>", "[] refused focus <Invalid Month.|Month Error|error>"},
    {301, "AB-01-2024", kLeave, 0, "[] refused focus <Invalid date.|Date Error|error>",
     "[] refused focus <Invalid date.|Date Error|error>", "[] refused focus <Invalid date.|Date Error|error>"},
    {301, "01-01-0999", kLeave, 0, "[] refused focus <Invalid Year.|Year Error|error>",
     "[] refused focus <Invalid Year.|Year Error|error>", "[] refused focus <Invalid Year.|Year Error|error>"},
    {301, "01-01-1799", kLeave, 0, "[] refused focus <Invalid Year.|Year Error|error>",
     "[] refused focus <Invalid Year.|Year Error|error>", "[] refused focus <Invalid Year.|Year Error|error>"},
    {301, "01-01-1800", kLeave, 0, "[01-01-1800]", "[01-01-1800]", "[01-01-1800]"},
    // A year written with a leading zero is refused before a bad month is noticed.
    {301, "01-XX-0999", kLeave, 0, "[] refused focus <Invalid Year.|Year Error|error>",
     "[] refused focus <Invalid Year.|Year Error|error>", "[] refused focus <Invalid Year.|Year Error|error>"},
    // A day or month that reads as a number only with a point or sign is no day.
    {301, "1.-01-2024", kLeave, 0,
     "[] refused focus <Invalid day for month. Max days = 31|Date Error|error>",
     "[] refused focus <Invalid day for month. Max days = 31|Date Error|error>",
     "[] refused focus <Invalid day for month. Max days = 31|Date Error|error>"},
    {301, "01-+1-2024", kLeave, 0, "[] refused focus <Invalid month.|Date Error|error>",
     "[] refused focus <Invalid month.|Date Error|error>", "[] refused focus <Invalid month.|Date Error|error>"},

    // Months.
    {302, "1", 1, '2', "2 max2", "2 max2", "2 max2"},
    {302, "", 0, kPaste, "paste max2", "paste max2", "paste max2"},
    {302, "7", kLeave, 0, "[07]", "[07]", "[07]"},
    {302, "12", kLeave, 0, "[12]", "[12]", "[12]"},
    {302, "13", kLeave, 0, "[13] refused focus <Invalid month.|BreltPay Reports|error>",
     "[] refused focus <Invalid month.|BreltPay Reports|error>",
     "[] refused focus <Invalid month.|BreltPay Reports|error>"},
    {302, "0", kLeave, 0, "[0] refused focus <Invalid month.|BreltPay Reports|error>",
     "[] refused focus <Invalid month.|BreltPay Reports|error>",
     "[] refused focus <Invalid month.|BreltPay Reports|error>"},
    {302, "ab", kLeave, 0, "[ab] focus <Invalid month.|BreltPay Reports|error>",
     "[] focus <Invalid month.|BreltPay Reports|error>", "[] focus <Invalid month.|BreltPay Reports|error>"},

    // Months and years.
    {303, "02", 2, '/', "/ max7", "/ max7", "/ max7"},
    {303, "", 0, kCopy, "copy max7", "copy max7", "copy max7"},
    {303, "", 0, kCut, "cut max7", "cut max7", "cut max7"},
    {303, "", 0, '.', "refused max7", "refused +event max7", "refused +event max7"},
    {303, "022024", kLeave, 0, "[02-2024]", "[02-2024]", "[02-2024]"},
    {303, "02/2024", kLeave, 0, "[02/2024]", "[02/2024]", "[02/2024]"},
    {303, "13-2024", kLeave, 0, "[] refused focus <Invalid month.|Date Error|error>",
     "[] refused focus <Invalid month.|Date Error|error>", "[] refused focus <Invalid month.|Date Error|error>"},
    {303, "02-0999", kLeave, 0, "[] refused focus <Invalid Year.|Year Error|error>",
     "[] refused focus <Invalid Year.|Year Error|error>", "[] refused focus <Invalid Year.|Year Error|error>"},
    {303, "AB-2024", kLeave, 0, "[] refused focus <Invalid Month.|Month Error|error>",
     "[] refused focus <Invalid Month.|Month Error|error>", "[] refused focus <Invalid Month.|Month Error|error>"},

    // Times, in plain fields only.
    {304, "09", 2, ':', ": max5", ": +event", ": +event"},
    {304, "", 0, 'a', "A max5", "a +event", "a +event"},
    {304, "", 0, kEnter, "enter max5", "enter +event", "enter +event"},
    {304, "0930", kLeave, 0, "[09:30]", "[0930]", "[0930]"},
    {304, "09", kLeave, 0, "[09:00]", "[09]", "[09]"},
    {304, "23:59", kLeave, 0, "[23:59]", "[23:59]", "[23:59]"},
    {304, "00:00", kLeave, 0, "[00:00]", "[00:00]", "[00:00]"},
    {304, "930", kLeave, 0, "[] refused <Invalid time format.|Invalid Time|info>", "[930]", "[930]"},
    {304, "24:00", kLeave, 0, "[] refused <Invalid time format.|Invalid Time|info>", "[24:00]", "[24:00]"},
    {304, "12:60", kLeave, 0, "[] refused <Invalid time format.|Invalid Time|info>", "[12:60]", "[12:60]"},
    {304, "12345", kLeave, 0, "[] refused <Invalid time format.|Invalid Time|info>", "[12345]", "[12345]"},
    {304, "-1:30", kLeave, 0, "[] refused <Invalid time format.|Invalid Time|info>", "[-1:30]", "[-1:30]"},
};

QString KeyText(int key) {
  switch (key) {
    case kRefused: return QStringLiteral("refused");
    case kBackspace: return QStringLiteral("backspace");
    case kUndo: return QStringLiteral("undo");
    case kCopy: return QStringLiteral("copy");
    case kPaste: return QStringLiteral("paste");
    case kCut: return QStringLiteral("cut");
    case kEnter: return QStringLiteral("enter");
    default: return QString(QChar(key));
  }
}

QString Typed(Flavour flavour, const FormatCase& c) {
  const KeyResult result = FilterKey(c.code, flavour, c.key, false);
  QString shown = KeyText(result.key);
  const bool passedOn = result.judgement == KeyJudgement::Refused || result.judgement == KeyJudgement::Unfiltered;
  if (flavour != Flavour::Plain && passedOn) shown += QStringLiteral(" +event");
  if (result.maxLength) shown += QStringLiteral(" max%1").arg(result.maxLength);
  return shown;
}

QString IconText(int style) {
  switch (style) {
    case forms::vbCritical: return QStringLiteral("error");
    case forms::vbInformation: return QStringLiteral("info");
    default: return QString::number(style);
  }
}

QString Left(Flavour flavour, const FormatCase& c) {
  forms::ScriptedUi& ui = FreshScriptedUi();
  const ExitResult result = LeaveField(c.code, flavour, c.text);
  QString shown = '[' + result.text + ']';
  if (!result.accepted) shown += QStringLiteral(" refused");
  if (result.returnFocus) shown += QStringLiteral(" focus");
  for (const auto& prompt : ui.Prompts())
    shown += QStringLiteral(" <%1|%2|%3>").arg(prompt.text, prompt.title, IconText(prompt.style));
  return shown;
}

TEST(InputFormat, KeysAndLeavingByCodeAndFlavour) {
  const std::pair<Flavour, const char* FormatCase::*> flavours[] = {
      {Flavour::Plain, &FormatCase::plain},
      {Flavour::LabelledTextEntry, &FormatCase::textEntry},
      {Flavour::LabelledDropDown, &FormatCase::dropDown},
  };
  for (const FormatCase& c : kCases) {
    for (const auto& [flavour, expected] : flavours) {
      const QString actual = c.caret == kLeave ? Left(flavour, c) : Typed(flavour, c);
      EXPECT_EQ(actual.toStdString(), c.*expected) << "code " << c.code << ", text \"" << c.text << "\", "
                                     << (c.caret == kLeave ? "leaving" : "key " + std::to_string(c.key))
                                     << ", flavour " << static_cast<int>(flavour);
    }
  }
}

TEST(InputFormat, TheApostropheInFreeTextFollowsTheCallersFlag) {
  for (const int code : {0, 100}) {
    EXPECT_EQ(FilterKey(code, Flavour::Plain, kApostrophe, true).key, kApostrophe) << code;
    EXPECT_EQ(FilterKey(code, Flavour::LabelledTextEntry, kApostrophe, true).key, kApostrophe) << code;
  }
  EXPECT_EQ(FilterKey(0, Flavour::LabelledDropDown, kApostrophe, false).key, kApostrophe);
}

}  // namespace
