#pragma once

#include <QString>
#include <optional>

// The input format codes of the system's data-entry fields: which keys a field
// takes while the user types and how its text is normalised and checked when
// the user leaves it. One table serves the plain text and list boxes (through
// FieldProcedures) and the two labelled entry controls, which differ from the
// plain fields where their flavour says:
//   0, 100  free text              101  letters
//   200     whole number           201  amount, two decimals
//   202     amount, four decimals  203  amount or one of M, P, R, S
//   301     date "dd-mm-yyyy"      302  month "mm"
//   303     month and year         304  time "hh:mm"
// Any other code takes every key and checks nothing. An amount box (201 to
// 203) keeps every character the clerk types, as it keeps a pasted text: a
// key dropped on the way would make another amount of what remains ("3955,25"
// typed would be 395525), so the text is judged whole on leaving, by the one
// reading of a typed amount (a plain 203 box takes one of its letters alone
// as well). Every box lets the clipboard and undo keys through: what a paste
// brings in is judged on leaving as typed text is.
namespace SystemFunction::InputFormat {

// Who applies the code. Plain fields upper-case every key and reformat
// numbers on leaving; the labelled controls keep letters as typed and do not
// reformat. Both clear a refused date or period and take the focus back, so
// that what was refused never stays in the field to be saved or printed.
enum class Flavour { Plain, LabelledTextEntry, LabelledDropDown };

// Key codes with a meaning of their own.
inline constexpr int kBackspace = 8;
inline constexpr int kEscape = 27;
inline constexpr int kUndo = 26;  // what Esc becomes (the code Ctrl+Z gives)
inline constexpr int kCopy = 3;    // Ctrl+C
inline constexpr int kPaste = 22;  // Ctrl+V
inline constexpr int kCut = 24;    // Ctrl+X
inline constexpr int kApostrophe = 39;
inline constexpr int kRefused = 0;

// How the key was judged; the labelled controls raise their KeyPress event
// (the drop-down control runs its closing tail) for Refused and Unfiltered
// only.
enum class KeyJudgement {
  Editing,     // Backspace or Esc, settled before any rule
  Passed,      // a filtering code let the key through
  Refused,     // a filtering code refused the key (key 0)
  Unfiltered,  // the code does not filter; the key as it now stands
};

struct KeyResult {
  int key;                  // the key to type; kRefused types nothing
  KeyJudgement judgement;
  int maxLength;            // the field's maximum length from now on; 0 leaves it
};

// Judges a typed key (a 16-bit character code) by the field's code alone,
// whatever the field holds. The apostrophe flag lets the apostrophe into
// free text (codes 0 and 100) where the flavour has that rule.
KeyResult FilterKey(int code, Flavour flavour, int key, bool apostropheAllowed);

struct ExitResult {
  QString text;      // the field's text from now on
  bool accepted;     // false when a date, month, period or time was refused
  bool returnFocus;  // the focus goes back into the field
};

// Whether a field of the code holds one value that the clerk replaces whole
// (a number, an amount, a date, a month, a period, a time), not free text or
// letters: such a field selects its text when it is clicked into.
bool TakesWholeValue(int code);

// How a plain box of a number code (200 to 203) reads a text when it is
// left, without a word: the text it then shows, which is what a screen
// stores of it, or why it refuses the text, to be said after the text
// ("is not a number: type it in digits, ..."). A screen that reads a box
// its clerk did not leave (a figure loaded as stored) reads it so.
struct NumberReading {
  std::optional<QString> shown;
  QString why;
};
NumberReading ReadNumberBox(int code, const QString& text);

// Normalises and checks the text of a field being left. Shows the message of
// a refusal itself, which says why and that the focus stays in the box; the
// caller then applies the text and the focus. A field left for a button
// that closes the screen (forms::LeavingToClose) is judged the same, but a
// refusal shows nothing and does not take the focus back.
ExitResult LeaveField(int code, Flavour flavour, const QString& text);

}  // namespace SystemFunction::InputFormat
