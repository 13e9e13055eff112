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

// What became of a paste (or a drop) that would take a box past its limit.
struct OverLongPaste {
  QString pasted;       // what the clerk put in
  qsizetype kept;       // how much of its start the box took; 0 when refused
  qsizetype wouldHold;  // the length the box's text would have had
  int limit;
  QString boxText;      // what the box shows now
  bool refused;
};

// The texts are put in at one pass, so that a "%1" pasted stays as pasted.
QString OverLongPasteMessage(const OverLongPaste& paste, const QString& boxName) {
  const QString box = boxName.isEmpty() ? QStringLiteral("this box") : boxName;
  const QString limit = QString::number(paste.limit);
  if (paste.refused)
    return QStringLiteral(
               "Nothing was pasted into %1: it holds at most %2 characters, and %3 would make it %4. %5; type or "
               "paste at most %2 characters.")
        .arg(box, limit, QuotedStart(paste.pasted), QString::number(paste.wouldHold),
             paste.boxText.isEmpty() ? QStringLiteral("It is still empty")
                                     : QStringLiteral("It still shows ") + QuotedEnd(paste.boxText));
  return QStringLiteral(
             "Only the first %1 of the %2 characters pasted went into %3, which holds at most %4: %5 was left out, "
             "and the box now shows %6. Shorten the text to fit if that is not what you meant.")
      .arg(QString::number(paste.kept), QString::number(paste.pasted.size()), box, limit,
           QuotedStart(paste.pasted.mid(paste.kept)), QuotedEnd(paste.boxText));
}

}  // namespace

// The box has taken the edit already when it asks; the text before it is
// the one of its last change, and the edit began at the selection or the
// caret the box had then.
LengthLimit::LengthLimit(QLineEdit* edit, int limit, const Control& box, Tell tell)
    : QValidator(edit), limit_(limit), box_(box), tell_(std::move(tell)), committed_(edit->text()) {
  const auto keepEditStart = [this, edit] {
    editStart_ = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
  };
  keepEditStart();
  connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { committed_ = text; });
  connect(edit, &QLineEdit::selectionChanged, this, keepEditStart);
  connect(edit, &QLineEdit::cursorPositionChanged, this, keepEditStart);
}

// What an edit put in runs from where it began to the caret it leaves.
QValidator::State LengthLimit::validate(QString& input, int& position) const {
  const qsizetype room = std::max<qsizetype>(limit_, committed_.size());
  if (input.size() <= room) return Acceptable;
  const qsizetype start = std::clamp<qsizetype>(editStart_, 0, position);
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
