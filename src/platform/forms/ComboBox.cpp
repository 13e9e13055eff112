/*
 * Builds a combo box Control on a Qt combo box, which has a line edit when the style allows
 * typing. Click follows currentIndexChanged except while quiet_ is set; AddItem, RemoveItem, Clear
 * and CopyFrom hold it through a scoped rollback, so only the user, ListIndex or SetText raise
 * Click. ApplyEditor must run after any change to style, locking or maximum length, because
 * setEditable may create or remove the line edit, and the read-only state, validator and Change
 * connection live on it. A locked drop-down list filters out the events that would change its
 * entry.
 */
#include "platform/forms/ComboBox.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <algorithm>
#include <functional>

#include "platform/forms/Colors.h"
#include "platform/forms/ControlError.h"
#include "platform/forms/OneLineEntry.h"
#include "platform/forms/ListOrder.h"

namespace forms {
namespace {

// A combo box that says when its list drops down.
class DroppingComboBox : public QComboBox {
 public:
  // DropDown is raised before the list is shown.
  std::function<void()> dropping;

 protected:
  void showPopup() override {
    if (dropping) dropping();
    QComboBox::showPopup();
  }
};

// Mouse presses, double clicks, wheel turns and any key but Tab or Shift+Tab count as changing the
// entry, so focus can still leave a locked box.
bool ChangesEntry(const QEvent& event) {
  switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
      return true;
    case QEvent::KeyPress: {
      const int key = static_cast<const QKeyEvent&>(event).key();
      return key != Qt::Key_Tab && key != Qt::Key_Backtab;
    }
    default:
      return false;
  }
}

}  // namespace

ComboBox::ComboBox(Container container, const QString& name, int index)
    : Control(container, name, index, vbWindowBackground, vbWindowText) {
  auto* combo = new DroppingComboBox;
  combo->dropping = [this] { DropDown(); };
  combo_ = combo;
  combo_->setInsertPolicy(QComboBox::NoInsert);
  combo_->setMaxVisibleItems(8);
  connect(combo_, &QComboBox::currentIndexChanged, this, [this] {
    if (!quiet_) Click();
  });
  ApplyEditor();
  Attach(combo_);
}

void ComboBox::SetStyle(int style) {
  style_ = style;
  ApplyEditor();
}

void ComboBox::ApplyEditor() {
  combo_->setEditable(Editable());
  if (QLineEdit* edit = combo_->lineEdit()) {
    edit->setReadOnly(locked_);
    // The old validator is deleted first so that repeated calls do not pile validators onto the
    // edit.
    delete edit->validator();
    edit->setValidator(new OneLineEntry(edit, maxLength_, *this, [this](const QString& message) { TellSoon(message); }));
    // connectedEdit_ marks the edit already wired to Change, so a second ApplyEditor does not
    // connect it twice; QPointer clears it if the edit is deleted.
    if (edit != connectedEdit_) connect(edit, &QLineEdit::textEdited, this, [this] { Change(); });
    connectedEdit_ = edit;
  }
}

QString ComboBox::Text() const {
  if (Editable()) return combo_->currentText();
  // A list-style box with no entry chosen gives an empty text.
  return combo_->currentIndex() >= 0 ? combo_->currentText() : QString();
}

void ComboBox::SetText(const QString& text) {
  if (Editable()) {
    // Setting the text it already holds raises no Change.
    if (text == combo_->currentText()) return;
    combo_->lineEdit()->setText(text);
    // setText does not emit textEdited, so Change is raised here for text the program sets.
    Change();
    return;
  }
  // MatchFixedString ignores case, so "apple" chooses an entry "Apple".
  if (text.isEmpty()) return SetListIndex(-1);
  const int found = combo_->findText(text, Qt::MatchFixedString);
  if (found < 0) throw ControlError(errTextReadOnly, QStringLiteral("'Text' property is read-only"));
  SetListIndex(found);
}

int ComboBox::SelStart() const {
  const QLineEdit* edit = combo_->lineEdit();
  if (!edit) return 0;
  // The start of the selection, or else the caret.
  return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
}

void ComboBox::SetSelStart(int position) {
  // Positions past the end are clamped to the text length; a box with no edit ignores the call.
  if (QLineEdit* edit = combo_->lineEdit())
    edit->setCursorPosition(std::clamp(position, 0, static_cast<int>(edit->text().size())));
}

int ComboBox::SelLength() const { return combo_->lineEdit() ? combo_->lineEdit()->selectionLength() : 0; }

void ComboBox::SetSelLength(int length) {
  QLineEdit* edit = combo_->lineEdit();
  if (!edit) return;
  const int start = SelStart();
  // The length is clamped to what follows the start: with 5 characters and a start of 3, at most 2
  // are selected.
  edit->setSelection(start, std::clamp(length, 0, static_cast<int>(edit->text().size()) - start));
}

void ComboBox::SetMaxLength(int length) {
  // A negative length becomes 0 before it reaches OneLineEntry.
  maxLength_ = std::max(length, 0);
  ApplyEditor();
}

void ComboBox::SetLocked(bool locked) {
  locked_ = locked;
  ApplyEditor();
}

int ComboBox::ListCount() const { return combo_->count(); }

// Any index out of range, negative ones too, gives an empty string rather than an error.
QString ComboBox::List(int index) const { return index >= 0 && index < combo_->count() ? combo_->itemText(index) : QString(); }

void ComboBox::SetList(int index, const QString& text) {
  CheckIndex(index);
  combo_->setItemText(index, text);
}

void ComboBox::CheckIndex(int index) const {
  if (index < 0 || index >= combo_->count())
    throw ControlError(errInvalidPropertyIndex, QStringLiteral("Invalid property array index"));
}

// Qt chooses the first entry added to an empty box; the original chose none,
// and kept the typed text.
void ComboBox::AddItem(const QString& item, int index) {
  // Indexes up to count are accepted; a negative one means the end, or the sorted place.
  if (index > combo_->count()) throw ControlError(errInvalidProcedureCall, QStringLiteral("Invalid procedure call"));
  QScopedValueRollback<bool> quiet(quiet_, true);
  // The chosen entry and typed text are saved because Qt may choose the first entry put into an
  // empty box and replace the edit's text.
  const int before = combo_->currentIndex();
  const QString typed = Editable() ? combo_->currentText() : QString();
  // An explicit index wins over Sorted; otherwise SortedPlace finds the place among the current
  // entries.
  const int place = index >= 0 ? index
                    : sorted_  ? SortedPlace(combo_->count(), [this](int i) { return combo_->itemText(i); }, item)
                               : combo_->count();
  combo_->insertItem(place, item);
  newIndex_ = place;
  // Undoes only a choice Qt made itself; a box that already had an entry chosen keeps it.
  if (before < 0 && combo_->currentIndex() >= 0) combo_->setCurrentIndex(-1);
  if (Editable() && combo_->currentText() != typed) combo_->lineEdit()->setText(typed);
}

void ComboBox::RemoveItem(int index) {
  if (index < 0 || index >= combo_->count())
    throw ControlError(errInvalidProcedureCall, QStringLiteral("Invalid procedure call"));
  // Removing the chosen entry leaves none chosen, and the typed text is put back; none of this
  // raises Click.
  const bool chosen = index == combo_->currentIndex();
  const QString typed = Editable() ? combo_->currentText() : QString();
  {
    QScopedValueRollback<bool> quiet(quiet_, true);
    combo_->removeItem(index);
    if (chosen) combo_->setCurrentIndex(-1);
    if (Editable()) combo_->lineEdit()->setText(typed);
  }
}

void ComboBox::Clear() {
  QScopedValueRollback<bool> quiet(quiet_, true);
  combo_->clear();
  if (Editable()) combo_->lineEdit()->clear();
  // No entries remain, so no index was last added.
  newIndex_ = -1;
}

int ComboBox::ListIndex() const { return combo_->currentIndex(); }

void ComboBox::SetListIndex(int index) {
  // -1 is allowed and chooses none; a real change of index raises Click through the connection.
  if (index < -1 || index >= combo_->count())
    throw ControlError(errInvalidPropertyValue, QStringLiteral("Invalid property value"));
  combo_->setCurrentIndex(index);
}

long ComboBox::ItemData(int index) const {
  CheckIndex(index);
  // An entry never given data reads back as 0.
  return static_cast<long>(combo_->itemData(index).toLongLong());
}

void ComboBox::SetItemData(int index, long data) {
  CheckIndex(index);
  combo_->setItemData(index, QVariant::fromValue<qlonglong>(data));
}

// A locked box keeps its entry: the mouse and the keys do not change it.
bool ComboBox::eventFilter(QObject* watched, QEvent* event) {
  // Control's filtering comes first; a locked editable box instead relies on its read-only edit.
  if (Control::eventFilter(watched, event)) return true;
  return locked_ && !Editable() && ChangesEntry(*event);
}

void ComboBox::CopyFrom(const ComboBox& source) {
  CopyCommonFrom(source);
  // Settings are copied before ApplyEditor so that the editor matches the source's style, lock and
  // limit before entries arrive.
  style_ = source.style_;
  sorted_ = source.sorted_;
  locked_ = source.locked_;
  maxLength_ = source.maxLength_;
  ApplyEditor();
  QScopedValueRollback<bool> quiet(quiet_, true);
  // Entries are appended in the source's order with their data, without AddItem's sorting; quiet_
  // also keeps the copied choice from raising Click.
  for (int i = 0; i < source.ListCount(); ++i) {
    combo_->addItem(source.List(i), source.combo_->itemData(i));
  }
  combo_->setCurrentIndex(source.ListIndex());
  // The typed text is copied last, since choosing the index replaces the edit's text.
  if (Editable()) combo_->lineEdit()->setText(source.Text());
}

}  // namespace forms
