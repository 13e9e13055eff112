/*
 * Builds the labelled text box: it sets a design size and places the parts, loads saved members in
 * two groups around one layout pass, and saves them in the same order. Entry events go through the
 * input format code before reaching the host. The height setters grow the control to the taller of
 * the entry and the label, then lay it out again.
 */
#include "controls/TextBox.h"

#include "controls/LabelledControlMembers.h"

namespace Report {
namespace {

using SystemFunction::InputFormat::FilterKey;
using SystemFunction::InputFormat::Flavour;
using SystemFunction::InputFormat::LeaveField;

constexpr double kDesignWidth = 3450;
constexpr double kDesignHeight = 345;
constexpr double kLeastHeight = 285;

}  // namespace

TextBox::TextBox(forms::Container container, const QString& name, int index)
    : LabelledControl(container, name, index, QStringLiteral("TextBox")) {
  // A new control starts at 3450 by 345, with the label 1100 wide and the entry 1695 wide at 1200,
  // both 285 high.
  Move(0, 0, kDesignWidth, kDesignHeight);
  Label.Move(0, 0, 1100, kLeastHeight);
  Entry.Move(1200, 0, 1695, kLeastHeight);
  // Reading an empty bag gives every member its default, so a new control matches one loaded with
  // nothing saved.
  TextBox::ReadProperties(PropertyBag());
}

// The members read before the first layout, in the order they are loaded
// and saved.
std::span<const StoredMember<TextBox>> TextBox::MembersBeforeLayout() {
  using Shared = SharedMembers<TextBox>;
  // Built once; the order of this array is the order of loading and saving.
  static const StoredMember<TextBox> members[] = {
      Shared::Mandatory(),
      Shared::Search(),
      Shared::LabelName(),
      Shared::LabelWidth(),
      {"TextBoxHeight", 0, [](const TextBox& c) -> QVariant { return c.entryHeight_; },
       [](TextBox& c, const QVariant& v) {
         // The loaded height goes straight to the entry, not through SetTextBoxHeight, so loading
         // neither grows the control nor reports a change.
         c.entryHeight_ = v.toInt();
         c.Entry.SetHeight(c.entryHeight_);
       }},
      Shared::LabelHeight(),
      Shared::FieldTag(),
  };
  return members;
}

std::span<const StoredMember<TextBox>> TextBox::MembersAfterLayout() {
  using Shared = SharedMembers<TextBox>;
  static const StoredMember<TextBox> members[] = {
      Shared::LabelAligment(),
      Shared::TextBoxAligment(),
      Shared::MaxLength(),
      Shared::Format(),
      Shared::SearchIdLink(),
      Shared::BackColor(),
      Shared::ForeColor(),
      Shared::Enabled(),
      Shared::Locked(),
      {"Appearance", 1, [](const TextBox& c) -> QVariant { return c.appearance_; },
       [](TextBox& c, const QVariant& v) { c.appearance_ = v.toInt(); }},
      {"PasswordChar", QString(), [](const TextBox& c) -> QVariant { return c.Entry.PasswordChar(); },
       [](TextBox& c, const QVariant& v) { c.Entry.SetPasswordChar(v.toString()); }},
      {"AllowApostrophe", false, [](const TextBox& c) -> QVariant { return c.allowApostrophe_; },
       [](TextBox& c, const QVariant& v) { c.allowApostrophe_ = v.toBool(); }},
      Shared::Text(),
      Shared::BackStyle(),
      Shared::BorderStyle(),
  };
  return members;
}

// Loading sets the heights of the parts but not of the control.
void TextBox::ReadProperties(const PropertyBag& bag) {
  // The members before the layout set the caption, widths and heights that ResizeScreen uses;
  // those after it apply to parts already placed.
  LoadMembers(*this, bag, MembersBeforeLayout());
  Label.SetCaption(labelName_);
  ResizeScreen();
  LoadMembers(*this, bag, MembersAfterLayout());
  ApplyFontSizes();
}

void TextBox::SaveTo(PropertyBag& bag) const {
  // Saving uses the same two lists, so the bag keeps the load order, and WriteProperty leaves out
  // the values equal to their defaults.
  SaveMembers(*this, bag, MembersBeforeLayout());
  SaveMembers(*this, bag, MembersAfterLayout());
}

void TextBox::SetTextBoxAligment(int value) {
  textBoxAligment_ = value;
  Entry.SetAlignment(value);
  Changed("TextBoxAligment");
}

void TextBox::SetTextBoxHeight(int value) {
  entryHeight_ = value;
  // The control only grows here, for example with a label height of 300, an entry height of 400
  // makes the control 400 high, while 250 leaves the height as it is.
  if (value > labelHeight_) SetHeight(value);
  ResizeScreen();
  Changed("TextBoxHeight");
}

void TextBox::SetLabelHeight(int value) {
  labelHeight_ = value;
  if (value > entryHeight_) SetHeight(value);
  ResizeScreen();
  Changed("LabelHeight");
}

void TextBox::SetAppearance(int value) {
  appearance_ = value;
  Changed("Appearance");
}

void TextBox::SetPasswordChar(const QString& value) {
  Entry.SetPasswordChar(value);
  Changed("PasswordChar");
}

void TextBox::SetAllowApostrophe(bool value) {
  allowApostrophe_ = value;
  Changed("AllowApostrophe");
}

void TextBox::ResizeScreen() {
  // A part height of 0 means the least height of 285, and the control is never left lower than
  // that.
  if (Height() < kLeastHeight) SetHeight(kLeastHeight);
  Entry.SetHeight(entryHeight_ != 0 ? entryHeight_ : kLeastHeight);
  Label.SetHeight(labelHeight_ != 0 ? labelHeight_ : kLeastHeight);
  Label.SetTop(0);
  LayOutAcross(Width(), 0, Width());
}

// The host's KeyPress sees every key of a field that does not filter, and
// of a filtering field only the keys it refused (as 0).
void TextBox::EntryKeyPress(int& KeyAscii) {
  // FilterKey judges the key by the format code, may replace it (0 when refused), and may give a
  // length limit that is applied when it is positive.
  const auto judged = FilterKey(format_, Flavour::LabelledTextEntry, KeyAscii, allowApostrophe_);
  if (judged.maxLength > 0) Entry.SetMaxLength(judged.maxLength);
  KeyAscii = judged.key;
  if (KeyReachesHost(judged.judgement)) KeyPress(KeyAscii);
}

void TextBox::EntryMouseDown(int Button, int Shift, double X, double Y) {
  MouseDown(Button, Shift, X, Y);
  // The flag is set after the host's MouseDown has run and is cleared when the field is left.
  mouseDownFlag_ = true;
}

void TextBox::EntryChange() { Change(); }

void TextBox::EntryLostFocus() {
  // LeaveField checks the whole text by the format code, and ApplyLeaving applies its verdict to
  // the entry.
  ApplyLeaving(LeaveField(format_, Flavour::LabelledTextEntry, Entry.Text()));
  mouseDownFlag_ = false;
}

}  // namespace Report
