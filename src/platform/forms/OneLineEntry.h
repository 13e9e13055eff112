#pragma once

#include <QValidator>
#include <functional>

class QLineEdit;

namespace forms {

class Control;

// What the clerk may put into a box of one line, however it comes (typed,
// pasted, dropped), judged at the one place every such box shares:
// - Line breaks and tabs: each run of them becomes one blank (OneLineText),
//   and the box says so.
// - The length: with a limit, a character typed past it the box refuses
//   itself, with the bell, as the clerk sees it not come. What comes in at
//   once is never cut without a word: a box that holds one value (an
//   amount, a date, a number, a code; its WholeValue) takes none of it and
//   keeps what it had, since part of a value is another value; a box of
//   free text takes the start that fits, cut between characters
//   (ShownCharacters), and one that has room for no character of it takes
//   none. A box already over its limit may still be shortened.
// The box tells the clerk (PasteMessages), naming itself by its accessible
// name ("this box" without one). The program's own writes (the box's
// setText, a list's entry chosen) are not judged.
class OneLineEntry : public QValidator {
 public:
  using Tell = std::function<void(const QString& message)>;
  // The box of a control. A limit of 0 limits nothing.
  OneLineEntry(QLineEdit* edit, int limit, const Control& box, Tell tell);
  // A box of free text of a dialog of the program's own, without a limit,
  // named as the clerk knows it.
  OneLineEntry(QLineEdit* edit, const QString& name, Tell tell);
  State validate(QString& input, int& position) const override;

 private:
  OneLineEntry(QLineEdit* edit, int limit, std::function<QString()> name, std::function<bool()> wholeValue, Tell tell);

  int limit_;
  // Asked at each edit: a screen may name a box, or change its kind, later.
  std::function<QString()> name_;
  std::function<bool()> wholeValue_;
  Tell tell_;
  // The text before the edit being validated, and where the edit began.
  QString committed_;
  qsizetype editStart_ = 0;
};

}  // namespace forms
