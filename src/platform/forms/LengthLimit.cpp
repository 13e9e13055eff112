#include "platform/forms/LengthLimit.h"

#include <QLineEdit>
#include <algorithm>
#include <utility>

#include "platform/forms/Control.h"

namespace forms {
namespace {

// The most characters of a text a message quotes; a longer one is quoted by
// its start, or by its end where that is what matters.
constexpr qsizetype kQuoted = 40;

QString Quoted(const QString& text) { return '"' + text + '"'; }

QString QuotedStart(const QString& text) {
  return text.size() <= kQuoted ? Quoted(text) : Quoted(text.left(kQuoted - 1) + QChar(0x2026));
}

QString QuotedEnd(const QString& text) {
  return text.size() <= kQuoted ? Quoted(text) : Quoted(QChar(0x2026) + text.right(kQuoted - 1));
}

}  // namespace

QString OverLongPasteMessage(const OverLongPaste& paste, const QString& boxName) {
  const QString box = boxName.isEmpty() ? QStringLiteral("this box") : boxName;
  if (paste.refused)
    return QStringLiteral(
               "Nothing was pasted into %1: it holds at most %2 characters, and %3 would make it %4. %5; type or "
               "paste at most %2 characters.")
        .arg(box)
        .arg(paste.limit)
        .arg(QuotedStart(paste.pasted))
        .arg(paste.wouldHold)
        .arg(paste.boxText.isEmpty() ? QStringLiteral("It is still empty")
                                     : QStringLiteral("It still shows %1").arg(QuotedEnd(paste.boxText)));
  return QStringLiteral(
             "Only the first %1 of the %2 characters pasted went into %3, which holds at most %4: %5 was left out, "
             "and the box now shows %6. Shorten the text to fit if that is not what you meant.")
      .arg(paste.kept)
      .arg(paste.pasted.size())
      .arg(box)
      .arg(paste.limit)
      .arg(QuotedStart(paste.pasted.mid(paste.kept)))
      .arg(QuotedEnd(paste.boxText));
}

// The box has taken the edit already when it asks; the text before it is
// the one of its last change.
LengthLimit::LengthLimit(QLineEdit* edit, int limit, const Control& box, Tell tell)
    : QValidator(edit), limit_(limit), box_(box), tell_(std::move(tell)), committed_(edit->text()) {
  connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { committed_ = text; });
}

// An edit ends at the caret: what it put in lies between the start it kept
// of the old text and the caret, the rest of the old text after it.
QValidator::State LengthLimit::validate(QString& input, int& position) const {
  const qsizetype room = std::max<qsizetype>(limit_, committed_.size());
  if (input.size() <= room) return Acceptable;
  const qsizetype after = std::min<qsizetype>(input.size() - position, committed_.size());
  const qsizetype keptBefore = std::min<qsizetype>(position, committed_.size() - after);
  qsizetype start = 0;
  while (start < keptBefore && input[start] == committed_[start]) ++start;
  OverLongPaste paste{input.mid(start, position - start), 0, input.size(), limit_, committed_, true};
  if (box_.WholeValue()) {
    tell_(OverLongPasteMessage(paste, box_.AccessibleName()));
    return Invalid;
  }
  paste.kept = paste.pasted.size() - (input.size() - room);
  paste.refused = false;
  input.remove(start + paste.kept, paste.pasted.size() - paste.kept);
  position = static_cast<int>(start + paste.kept);
  paste.boxText = input;
  tell_(OverLongPasteMessage(paste, box_.AccessibleName()));
  return Acceptable;
}

void SetTextUnlimited(QLineEdit* edit, const QString& text) {
  const QValidator* limit = edit->validator();
  edit->setValidator(nullptr);
  edit->setText(text);
  edit->setValidator(limit);
}

}  // namespace forms
