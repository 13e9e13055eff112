/*
 * Tests the field procedures against a FakeField, which records what they set and counts focus
 * calls and text writes. The key filter writes its verdict back into the caller's int and limits
 * the length of date and time fields as the first key is judged. HighlightField selects and
 * colours, and FormatFieldOnExit restores the colour, reformats and takes the focus back. The date
 * checks and ValidateComboInList are judged by the prompts they leave. Each case that counts
 * prompts first calls FreshScriptedUi, so it starts with an empty prompt list.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "FakeField.h"
#include "ScriptedUiAccess.h"
#include "foundation/ComboInList.h"
#include "foundation/DateChecks.h"
#include "foundation/FieldProcedures.h"

namespace {

using namespace SystemFunction;

// Traced: 'a' under code 0 comes back as 'A', ',' under 201 stays, Enter (13) under 201 becomes 0,
// and 27 under 301 becomes 26. The text stays "12.34", so the filter only judges the key and never
// types it.
TEST(FilterKeyAscii, WritesTheJudgedKeyBackIntoTheCallersVariable) {
  FakeField field;
  field.text = "12.34";
  field.selStart = 5;
  int key = 'a';
  FilterKeyAscii(field, key, 0, false);
  EXPECT_EQ(key, 'A');
  key = ',';
  FilterKeyAscii(field, key, 201, false);
  EXPECT_EQ(key, ',');
  key = 13;
  FilterKeyAscii(field, key, 201, false);
  EXPECT_EQ(key, 0);
  key = 27;
  FilterKeyAscii(field, key, 301, false);
  EXPECT_EQ(key, 26);
  EXPECT_EQ(field.text, "12.34");
}

// A single '1' is enough: codes 301 to 304 set the limit to 10, 2, 7 and 5, and codes 0 and 201
// leave the 40 set beforehand.
TEST(FilterKeyAscii, DateAndTimeCodesLimitTheFieldFromTheFirstKeyOn) {
  struct Case {
    int code;
    int maxLength;
  };
  const Case cases[] = {{301, 10}, {302, 2}, {303, 7}, {304, 5}, {0, 40}, {201, 40}};
  for (const Case& c : cases) {
    FakeField field;
    field.maxLength = 40;
    int key = '1';
    FilterKeyAscii(field, key, c.code, false);
    EXPECT_EQ(field.maxLength, c.maxLength) << c.code;
  }
}

TEST(HighlightField, SelectsTheWholeTextAndColoursTheField) {
  FakeField field;
  field.text = "Finance";
  field.selStart = 3;
  HighlightField(field);
  EXPECT_EQ(field.selStart, 0);
  EXPECT_EQ(field.selLength, 7);
  EXPECT_EQ(field.backColor, 0x5ACDA2);  // RGB(162, 205, 90) as &HBBGGRR
}

// SetSelLength throws after SelStart was already reset to 0, yet the colour stays 0 and the test
// still reaches its checks. So HighlightField stops at the failing step without letting the
// exception out.
TEST(HighlightField, AControlThatFailsAStepKeepsTheStepsBeforeIt) {
  struct WithoutSelection : FakeField {
    void SetSelLength(int) override { throw std::runtime_error("no SelLength"); }
  } field;
  field.text = "abc";
  field.selStart = 2;
  HighlightField(field);
  EXPECT_EQ(field.selStart, 0);
  EXPECT_EQ(field.backColor, 0);
}

TEST(FormatFieldOnExit, RestoresTheColourAndAppliesTextAndFocus) {
  struct Case {
    int code;
    const char* before;
    const char* after;
    bool result;
    int focusCalls;
    int textSets;
  };
  // Row ".5" is written once as "0.50", but "0.50" gets no write at all, so text is set only when
  // it changes. "12a" under 200 keeps its text and answers true, but still takes the focus back.
  const Case cases[] = {
      {0, "abc", "abc", true, 0, 0},
      {201, ".5", "0.50", true, 0, 1},
      {201, "0.50", "0.50", true, 0, 0},
      {200, "12a", "12a", true, 1, 0},
      {301, "01022024", "01-02-2024", true, 0, 1},
      {301, "31-04-2024", "", false, 1, 1},
      {301, "1-3-2025", "", false, 1, 1},
      {302, "13", "13", false, 1, 0},
      {304, "24:00", "", false, 0, 1},
  };
  for (const Case& c : cases) {
    FreshScriptedUi();
    FakeField field;
    field.text = c.before;
    field.backColor = kEditingBackColor;
    EXPECT_EQ(FormatFieldOnExit(field, c.code), c.result) << c.code << " " << c.before;
    EXPECT_EQ(field.text.toStdString(), c.after) << c.code << " " << c.before;
    EXPECT_EQ(field.focusCalls, c.focusCalls) << c.code << " " << c.before;
    EXPECT_EQ(field.textSets, c.textSets) << c.code << " " << c.before;
    // Every case starts from kEditingBackColor and must end white, whether the exit succeeded or
    // not.
    EXPECT_EQ(field.backColor, 0xFFFFFF) << c.code << " " << c.before;
  }
}

// Together the dates cover the century leap rules, month 13, years below the lowest allowed, a
// one-digit day, letters and the empty string. IsValidDate must stay silent, while ValidateDate
// must agree with it and show exactly one prompt when it refuses.
TEST(DateChecks, IsValidDateJudgesAsValidateDateWithoutAMessage) {
  const char* dates[] = {"29-02-2000", "29-02-1900", "29-02-2100", "29-02-2024", "31-12-9999", "31-04-2024",
                         "01-13-2024", "01-01-0999", "01-01-1799", "1-3-2025",   "AB-01-2024", ""};
  for (const char* date : dates) {
    forms::ScriptedUi& ui = FreshScriptedUi();
    const bool valid = IsValidDate(date);
    EXPECT_TRUE(ui.Prompts().empty()) << date;
    EXPECT_EQ(ValidateDate(date), valid) << date;
    EXPECT_EQ(ui.Prompts().size(), valid ? 0u : 1u) << date;
  }
}

// Only two digits, a colon and two digits pass, with hours up to 23 and minutes up to 59. A
// leading blank or a missing digit is refused with one prompt.
TEST(DateChecks, ValidateTimeTakesTwoDigitPairsAroundAColon) {
  const std::pair<const char*, bool> times[] = {{"00:00", true},  {"23:59", true},  {"24:00", false},
                                                {"12:60", false}, {"12.30", false}, {" 9:30", false},
                                                {"9:30", false},  {"", false}};
  for (const auto& [time, valid] : times) {
    forms::ScriptedUi& ui = FreshScriptedUi();
    EXPECT_EQ(ValidateTime(time), valid) << time;
    EXPECT_EQ(ui.Prompts().size(), valid ? 0u : 1u) << time;
  }
}

TEST(ValidateComboInList, MatchesTrimmedEntriesExactlyAndClearsWhatIsNoEntry) {
  struct Case {
    const char* text;
    bool quiet;
    const char* flag;
    bool result;
    const char* textAfter;
    bool message;
  };
  // Entries are compared after trimming both sides but case for case, and a match leaves the text
  // untouched. A miss clears the text and shows the message unless quiet is set or the flag is
  // exactly "NO". The lower-case "no" acts like no flag, and empty text fails silently.
  const Case cases[] = {
      {" Finance ", false, "", true, " Finance ", false},
      {"Admin", false, "", true, "Admin", false},
      {"finance", false, "", false, "", true},
      {"finance", true, "", false, "finance", false},
      {"finance", false, "NO", false, "finance", false},
      {"finance", false, "no", false, "", true},
      {"", false, "", false, "", false},
  };
  for (const Case& c : cases) {
    forms::ScriptedUi& ui = FreshScriptedUi();
    FakeField list;
    list.entries = {"Finance", "  Admin "};
    list.text = c.text;
    EXPECT_EQ(ValidateComboInList(list, c.quiet, c.flag), c.result) << c.text;
    EXPECT_EQ(list.text.toStdString(), c.textAfter) << c.text;
    // ASSERT stops the case before Prompts()[0] is read when the count is wrong.
    ASSERT_EQ(ui.Prompts().size(), c.message ? 1u : 0u) << c.text;
    if (c.message) {
      EXPECT_EQ(ui.Prompts()[0].text, "Record not found.");
      EXPECT_EQ(ui.Prompts()[0].title, "Invalid Record");
      EXPECT_EQ(ui.Prompts()[0].style, forms::vbInformation);
    }
  }
}

}  // namespace
