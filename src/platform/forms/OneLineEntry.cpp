#include "platform/forms/OneLineEntry.h"

#include <QLineEdit>
#include <algorithm>
#include <utility>

#include "platform/forms/Control.h"
#include "platform/forms/PasteMessages.h"
#include "platform/forms/ShownCharacters.h"

namespace forms {

OneLineEntry::OneLineEntry(QLineEdit* edit, int limit, const Control& box, Tell tell)
    : OneLineEntry(
          edit, limit, [&box] { return box.AccessibleName(); }, [&box] { return box.WholeValue(); }, std::move(tell)) {}

OneLineEntry::OneLineEntry(QLineEdit* edit, const QString& name, Tell tell)
    : OneLineEntry(
          edit, 0, [name] { return name; }, [] { return false; }, std::move(tell)) {}

// The box has taken the edit already when it asks; the text before it is
// the one of its last change, and the edit began at the selection or the
// caret the box had then.
OneLineEntry::OneLineEntry(QLineEdit* edit, int limit, std::function<QString()> name, std::function<bool()> wholeValue,
                           Tell tell)
    : QValidator(edit),
      limit_(limit),
      name_(std::move(name)),
      wholeValue_(std::move(wholeValue)),
      tell_(std::move(tell)),
      committed_(edit->text()) {
  const auto keepEditStart = [this, edit] {
    editStart_ = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
  };
  keepEditStart();
  connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { committed_ = text; });
  connect(edit, &QLineEdit::selectionChanged, this, keepEditStart);
  connect(edit, &QLineEdit::cursorPositionChanged, this, keepEditStart);
}

// What an edit put in runs from where it began to the caret it leaves. A
// text put in whole by the program or by a list's entry chosen (the box's
// setText, which leaves it unmodified) is not the clerk's edit.
QValidator::State OneLineEntry::validate(QString& input, int& position) const {
  using PasteMessages::Taken;
  if (!static_cast<const QLineEdit*>(parent())->isModified()) return Acceptable;
  const qsizetype start = std::clamp<qsizetype>(editStart_, 0, position);
  PasteMessages::Paste paste;
  paste.boxName = name_();
  paste.limit = limit_;
  paste.text = OneLineText::Of(input.mid(start, position - start));
  const QString& put = paste.text.text;
  if (paste.text.runs > 0) {
    input.replace(start, position - start, put);
    position = static_cast<int>(start + put.size());
  }
  const qsizetype room = limit_ > 0 ? std::max<qsizetype>(limit_, committed_.size()) : input.size();
  if (input.size() <= room) {
    paste.boxText = input;
    if (paste.text.runs > 0) tell_(PasteMessages::Of(paste));
    return Acceptable;
  }
  paste.wouldHold = input.size();
  paste.wide = ShownCharacters::FirstWide(input);
  paste.keptUnits = wholeValue_() ? 0 : ShownCharacters::CutBefore(put, put.size() - (input.size() - room));
  if (paste.keptUnits == 0) {
    paste.taken = Taken::Nothing;
    paste.boxText = committed_;
    tell_(PasteMessages::Of(paste));
    return Invalid;
  }
  paste.taken = Taken::Start;
  input.remove(start + paste.keptUnits, put.size() - paste.keptUnits);
  position = static_cast<int>(start + paste.keptUnits);
  paste.boxText = input;
  tell_(PasteMessages::Of(paste));
  return Acceptable;
}

}  // namespace forms
