/*
 * A text box whose editor is a QLineEdit for one line or a QPlainTextEdit for several, swapped by
 * TakeEditor inside a frame that stays put. Exactly one of line_ and lines_ is set at a time, and
 * every accessor branches on line_. The several-line editor stores LF while the program sees CR
 * LF. The settings live in fields, each setter stores its value and calls ApplySettings, and that
 * call pushes all of them onto the current editor. Change is raised only when Text differs from
 * lastText_.
 */
#include "platform/forms/TextBox.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/forms/Alignment.h"
#include "platform/forms/Bell.h"
#include "platform/forms/Colors.h"
#include "platform/forms/CrLfText.h"
#include "platform/forms/KeyCodes.h"
#include "platform/forms/OneLineEntry.h"

namespace forms {
namespace {

QString SelectedPlainText(const QTextCursor& cursor) {
  // selectedText marks line breaks with U+2029, so they become LF for CrLfText to convert.
  return cursor.selectedText().replace(QChar::ParagraphSeparator, '\n');
}

}  // namespace

// The control's widget is a frame that holds the editor, so that the editor
// can change with MultiLine while the control keeps its place.
TextBox::TextBox(Container container, const QString& name, int index)
    : Control(container, name, index, vbWindowBackground, vbWindowText) {
  auto* frame = new QWidget;
  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(0, 0, 0, 0);
  TakeEditor(frame, new QLineEdit);
  Attach(frame);
}

void TextBox::TakeEditor(QWidget* frame, QWidget* editor) {
  // The text is read before the old editor is deleted; on the first call there is no editor and
  // the text is empty.
  const QString text = line_ || lines_ ? Text() : QString();
  // Deleting a null pointer does nothing, so only the existing editor is removed before the casts
  // below set exactly one of the two.
  delete line_.data();
  delete lines_.data();
  line_ = qobject_cast<QLineEdit*>(editor);
  lines_ = qobject_cast<QPlainTextEdit*>(editor);
  frame->layout()->addWidget(editor);
  frame->setFocusProxy(editor);
  Watch(editor);
  if (line_) {
    // The text is set before textChanged is connected, so carrying it across raises no Change.
    line_->setText(text);
    connect(line_, &QLineEdit::textChanged, this, [this] { TextEdited(); });
  } else {
    lines_->setTabChangesFocus(true);
    lines_->setPlainText(CrLfText::WithoutCr(text));
    connect(lines_, &QPlainTextEdit::textChanged, this, [this] { TextEdited(); });
  }
  ApplySettings();
}

void TextBox::ApplySettings() {
  const Qt::Alignment horizontal = HorizontalAlignmentOf(alignment_);
  if (line_) {
    line_->setReadOnly(locked_);
    // Only whether PasswordChar is empty matters here; the editor draws its own echo character.
    line_->setEchoMode(passwordChar_.isEmpty() ? QLineEdit::Normal : QLineEdit::Password);
    line_->setAlignment(horizontal | Qt::AlignVCenter);
    line_->setFrame(borderStyle_ != 0);
    // Each apply replaces the validator, so the one in use is built with the current maxLength_.
    delete line_->validator();
    line_->setValidator(
        new OneLineEntry(line_, maxLength_, *this, [this](const QString& message) { TellSoon(message); }));
  } else {
    lines_->setReadOnly(locked_);
    lines_->setFrameShape(borderStyle_ != 0 ? QFrame::StyledPanel : QFrame::NoFrame);
    // scrollBars_ is a mask in which vbVertical and vbHorizontal each turn one bar on. The
    // horizontal bar also turns wrapping off, so long lines scroll instead of wrapping.
    lines_->setVerticalScrollBarPolicy(scrollBars_ & vbVertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    lines_->setHorizontalScrollBarPolicy(scrollBars_ & vbHorizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    lines_->setLineWrapMode(scrollBars_ & vbHorizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    QTextOption option = lines_->document()->defaultTextOption();
    option.setAlignment(horizontal);
    lines_->document()->setDefaultTextOption(option);
  }
  ApplyFocusPolicy();
}

void TextBox::TextEdited() {
  const QString text = Text();
  if (text == lastText_) return;
  lastText_ = text;
  Change();
}

QString TextBox::Text() const { return line_ ? line_->text() : CrLfText::WithCrLf(lines_->toPlainText()); }

void TextBox::SetText(const QString& text) {
  // Equal text is left alone, which keeps the caret, the selection and the editor's state.
  if (text == Text()) return;
  if (line_)
    line_->setText(text);
  else
    lines_->setPlainText(CrLfText::WithoutCr(text));
}

int TextBox::SelStart() const {
  // Without a selection, QLineEdit's selectionStart is -1, so the caret position stands in for it.
  if (line_) return line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
  return CrLfText::ToCrLf(lines_->toPlainText(), lines_->textCursor().selectionStart());
}

int TextBox::SelLength() const {
  if (line_) return line_->selectionLength();
  const QString plain = lines_->toPlainText();
  const QTextCursor cursor = lines_->textCursor();
  return CrLfText::ToCrLf(plain, cursor.selectionEnd()) - CrLfText::ToCrLf(plain, cursor.selectionStart());
}

// Setting the start puts the caret there and selects nothing.
void TextBox::SetSelStart(int position) {
  if (line_) {
    // With text "abc", a position of 9 puts the caret at 3.
    line_->setCursorPosition(std::clamp(position, 0, static_cast<int>(line_->text().size())));
    return;
  }
  QTextCursor cursor = lines_->textCursor();
  cursor.setPosition(CrLfText::FromCrLf(lines_->toPlainText(), std::max(position, 0)));
  lines_->setTextCursor(cursor);
}

// Selects that many characters from the start.
void TextBox::SetSelLength(int length) {
  // The start is read before the selection changes, in the same units SelStart gives the program.
  const int start = SelStart();
  if (line_) {
    // The length is cut at the end of the text: with "hello" and the caret at 2, SetSelLength(10)
    // selects 3.
    line_->setSelection(start, std::clamp(length, 0, static_cast<int>(line_->text().size()) - start));
    return;
  }
  const QString plain = lines_->toPlainText();
  QTextCursor cursor = lines_->textCursor();
  cursor.setPosition(CrLfText::FromCrLf(plain, start));
  cursor.setPosition(CrLfText::FromCrLf(plain, start + std::max(length, 0)), QTextCursor::KeepAnchor);
  lines_->setTextCursor(cursor);
}

QString TextBox::SelText() const {
  return line_ ? line_->selectedText() : CrLfText::WithCrLf(SelectedPlainText(lines_->textCursor()));
}

void TextBox::SetSelText(const QString& text) {
  if (line_) {
    line_->insert(text);
    return;
  }
  QTextCursor cursor = lines_->textCursor();
  cursor.insertText(CrLfText::WithoutCr(text));
  lines_->setTextCursor(cursor);
}

void TextBox::SetMaxLength(int length) {
  // A negative length becomes 0, which TypeCharacter treats as no limit.
  maxLength_ = std::max(length, 0);
  ApplySettings();
}

void TextBox::SetLocked(bool locked) {
  locked_ = locked;
  ApplySettings();
}

void TextBox::SetPasswordChar(const QString& character) {
  // Only the first unit of the given text is kept.
  passwordChar_ = character.left(1);
  ApplySettings();
}

bool TextBox::MultiLine() const { return !lines_.isNull(); }

void TextBox::SetMultiLine(bool multiLine) {
  if (multiLine == MultiLine()) return;
  // TakeEditor carries the text across; Widget() is the frame built in the constructor.
  if (multiLine)
    TakeEditor(Widget(), new QPlainTextEdit);
  else
    TakeEditor(Widget(), new QLineEdit);
}

void TextBox::SetScrollBars(int scrollBars) {
  scrollBars_ = scrollBars;
  ApplySettings();
}

void TextBox::SetAlignment(int alignment) {
  alignment_ = alignment;
  ApplySettings();
}

void TextBox::SetBorderStyle(int style) {
  borderStyle_ = style;
  ApplySettings();
}

// A full box takes no more typed characters, and rings the bell for each one
// it refuses, so that the clerk is never left typing into a box that silently
// keeps its old value. Enter is typed only into a box of several lines.
bool TextBox::TypeCharacter(int keyAscii) {
  // False lets the key through and true refuses it. Backspace and control keys other than Return
  // are never refused, and a limit of 0 refuses nothing.
  if (maxLength_ == 0 || keyAscii == vbKeyBack || (keyAscii < vbKeySpace && keyAscii != vbKeyReturn)) return false;
  if (keyAscii == vbKeyReturn && line_) return false;
  // A character typed of two units (an emoji) comes as its first.
  const int added = keyAscii == vbKeyReturn || QChar::isHighSurrogate(static_cast<char32_t>(keyAscii)) ? 2 : 1;
  // The typed key replaces the selection: with a limit of 5, text "abcde" and 2 selected, 5 - 2 +
  // 1 = 4 fits, so the key goes through.
  if (Text().size() - SelLength() + added <= maxLength_) return false;
  Bell();
  return true;
}

bool TextBox::WholeTextSelected() const {
  const int length = static_cast<int>(Text().size());
  // An empty box never counts as wholly selected.
  return length > 0 && SelStart() == 0 && SelLength() == length;
}

bool TextBox::SelectWholeText() {
  if (line_)
    line_->selectAll();
  else
    lines_->selectAll();
  return true;
}

void TextBox::CopyFrom(const TextBox& source) {
  CopyCommonFrom(source);
  // MultiLine goes first because swapping editors runs ApplySettings with this box's old fields.
  // Those fields are then overwritten and applied again.
  SetMultiLine(source.MultiLine());
  scrollBars_ = source.scrollBars_;
  alignment_ = source.alignment_;
  borderStyle_ = source.borderStyle_;
  locked_ = source.locked_;
  passwordChar_ = source.passwordChar_;
  maxLength_ = source.maxLength_;
  ApplySettings();
  // The text is copied last, into the editor kind and settings just taken from the source.
  SetText(source.Text());
}

}  // namespace forms
