#include "controls/TextBox.h"

#include "platform/forms/Colors.h"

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
  Move(0, 0, kDesignWidth, kDesignHeight);
  Label.Move(0, 0, 1100, kLeastHeight);
  Entry.Move(1200, 0, 1695, kLeastHeight);
  TextBox::ReadProperties(PropertyBag());
}

void TextBox::CopyFrom(const TextBox& source) {
  CopyCommonFrom(source);
  SetUserMode(source.UserMode());
  PropertyBag bag;
  source.SaveTo(bag);
  ReadProperties(bag);
}

// The members read before the first layout, in the order they are loaded
// and saved.
std::span<const StoredMember<TextBox>> TextBox::MembersBeforeLayout() {
  static const StoredMember<TextBox> members[] = {
      {"Mandatory", QString(), [](const TextBox& c) -> QVariant { return c.mandatory_; },
       [](TextBox& c, const QVariant& v) { c.mandatory_ = v.toString(); }},
      {"Search", false, [](const TextBox& c) -> QVariant { return c.search_; },
       [](TextBox& c, const QVariant& v) { c.search_ = v.toBool(); }},
      {"LabelName", QString(), [](const TextBox& c) -> QVariant { return c.labelName_; },
       [](TextBox& c, const QVariant& v) { c.labelName_ = v.toString(); }},
      {"LabelWidth", 0, [](const TextBox& c) -> QVariant { return c.labelWidth_; },
       [](TextBox& c, const QVariant& v) { c.labelWidth_ = v.toInt(); }},
      {"TextBoxHeight", 0, [](const TextBox& c) -> QVariant { return c.entryHeight_; },
       [](TextBox& c, const QVariant& v) {
         c.entryHeight_ = v.toInt();
         c.Entry.SetHeight(c.entryHeight_);
       }},
      {"LabelHeight", 0, [](const TextBox& c) -> QVariant { return c.labelHeight_; },
       [](TextBox& c, const QVariant& v) {
         c.labelHeight_ = v.toInt();
         c.Label.SetHeight(c.labelHeight_);
       }},
      {"FieldTag", QString(), [](const TextBox& c) -> QVariant { return c.fieldTag_; },
       [](TextBox& c, const QVariant& v) { c.fieldTag_ = v.toString(); }},
  };
  return members;
}

std::span<const StoredMember<TextBox>> TextBox::MembersAfterLayout() {
  static const StoredMember<TextBox> members[] = {
      {"LabelAligment", 0, [](const TextBox& c) -> QVariant { return c.labelAligment_; },
       [](TextBox& c, const QVariant& v) {
         c.labelAligment_ = v.toInt();
         c.Label.SetAlignment(c.labelAligment_);
       }},
      {"TextBoxAligment", 0, [](const TextBox& c) -> QVariant { return c.textBoxAligment_; },
       [](TextBox& c, const QVariant& v) {
         c.textBoxAligment_ = v.toInt();
         c.Entry.SetAlignment(c.textBoxAligment_);
       }},
      {"MaxLength", 0, [](const TextBox& c) -> QVariant { return c.maxLength_; },
       [](TextBox& c, const QVariant& v) {
         c.maxLength_ = v.toInt();
         c.Entry.SetMaxLength(c.maxLength_);
       }},
      {"Format", 100, [](const TextBox& c) -> QVariant { return c.format_; },
       [](TextBox& c, const QVariant& v) { c.format_ = v.toInt(); }},
      {"SearchIdLink", QString(), [](const TextBox& c) -> QVariant { return c.searchIdLink_; },
       [](TextBox& c, const QVariant& v) { c.searchIdLink_ = v.toString(); }},
      {"BackColor", qlonglong(forms::vbWindowBackground),
       [](const TextBox& c) -> QVariant { return qlonglong(c.Entry.BackColor()); },
       [](TextBox& c, const QVariant& v) { c.Entry.SetBackColor(static_cast<long>(v.toLongLong())); }},
      {"ForeColor", qlonglong(forms::vbWindowText),
       [](const TextBox& c) -> QVariant { return qlonglong(c.Entry.ForeColor()); },
       [](TextBox& c, const QVariant& v) { c.Entry.SetForeColor(static_cast<long>(v.toLongLong())); }},
      {"Enabled", true, [](const TextBox& c) -> QVariant { return c.Entry.Enabled(); },
       [](TextBox& c, const QVariant& v) { c.Entry.SetEnabled(v.toBool()); }},
      {"Locked", false, [](const TextBox& c) -> QVariant { return c.Entry.Locked(); },
       [](TextBox& c, const QVariant& v) { c.Entry.SetLocked(v.toBool()); }},
      {"Appearance", 1, [](const TextBox& c) -> QVariant { return c.appearance_; },
       [](TextBox& c, const QVariant& v) { c.appearance_ = v.toInt(); }},
      {"PasswordChar", QString(), [](const TextBox& c) -> QVariant { return c.Entry.PasswordChar(); },
       [](TextBox& c, const QVariant& v) { c.Entry.SetPasswordChar(v.toString()); }},
      {"AllowApostrophe", false, [](const TextBox& c) -> QVariant { return c.allowApostrophe_; },
       [](TextBox& c, const QVariant& v) { c.allowApostrophe_ = v.toBool(); }},
      {"Text", QString(), [](const TextBox& c) -> QVariant { return c.Entry.Text(); },
       [](TextBox& c, const QVariant& v) { c.Entry.SetText(v.toString()); }},
      {"BackStyle", 0, [](const TextBox& c) -> QVariant { return c.backStyle_; },
       [](TextBox& c, const QVariant& v) { c.backStyle_ = v.toInt(); }},
      {"BorderStyle", 1, [](const TextBox& c) -> QVariant { return c.Entry.BorderStyle(); },
       [](TextBox& c, const QVariant& v) { c.Entry.SetBorderStyle(v.toInt()); }},
  };
  return members;
}

// Loading sets the heights of the parts but not of the control.
void TextBox::ReadProperties(const PropertyBag& bag) {
  LoadMembers(*this, bag, MembersBeforeLayout());
  Label.SetCaption(labelName_);
  ResizeScreen();
  LoadMembers(*this, bag, MembersAfterLayout());
  ApplyFontSizes();
}

void TextBox::WriteProperties(PropertyBag& bag) {
  SaveTo(bag);
  ApplyFontSizes();
}

void TextBox::SaveTo(PropertyBag& bag) const {
  SaveMembers(*this, bag, MembersBeforeLayout());
  SaveMembers(*this, bag, MembersAfterLayout());
}

void TextBox::SetFieldTag(const QString& value) {
  fieldTag_ = value;
  Changed("FieldTag");
}

void TextBox::SetFormat(int value) {
  format_ = value;
  Changed("Format");
}

void TextBox::SetMaxLength(int value) {
  maxLength_ = value;
  Entry.SetMaxLength(value);
  Changed("MaxLength");
}

void TextBox::SetMandatory(const QString& value) {
  mandatory_ = value;
  ResizeScreen();
  Changed("Mandatory");
}

void TextBox::SetSearch(bool value) {
  search_ = value;
  ResizeScreen();
  Changed("Search");
}

void TextBox::SetSearchIdLink(const QString& value) {
  searchIdLink_ = value;
  Changed("SearchIdLink");
}

void TextBox::SetLabelName(const QString& value) {
  labelName_ = value;
  Label.SetCaption(value);
  ResizeScreen();
  Changed("LabelName");
}

void TextBox::SetLabelAligment(int value) {
  labelAligment_ = value;
  Label.SetAlignment(value);
  Changed("LabelAligment");
}

void TextBox::SetTextBoxAligment(int value) {
  textBoxAligment_ = value;
  Entry.SetAlignment(value);
  Changed("TextBoxAligment");
}

void TextBox::SetLabelWidth(int value) {
  labelWidth_ = value;
  Label.SetWidth(value);
  ResizeScreen();
  Changed("LabelWidth");
}

void TextBox::SetTextBoxHeight(int value) {
  entryHeight_ = value;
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

void TextBox::SetBackColor(long value) {
  Entry.SetBackColor(value);
  Changed("BackColor");
}

void TextBox::SetForeColor(long value) {
  Entry.SetForeColor(value);
  Changed("ForeColor");
}

void TextBox::SetEnabled(bool value) {
  Entry.SetEnabled(value);
  Changed("Enabled");
}

void TextBox::SetLocked(bool value) {
  Entry.SetLocked(value);
  Changed("Locked");
}

void TextBox::SetAppearance(int value) {
  appearance_ = value;
  Changed("Appearance");
}

void TextBox::SetPasswordChar(const QString& value) {
  Entry.SetPasswordChar(value);
  Changed("PasswordChar");
}

void TextBox::SetBackStyle(int) { RefuseBackStyle(); }

void TextBox::SetBorderStyle(int value) {
  Entry.SetBorderStyle(value);
  Changed("BorderStyle");
}

void TextBox::SetText(const QString& value) {
  Entry.SetText(value);
  Changed("Text");
}

void TextBox::SetAllowApostrophe(bool value) {
  allowApostrophe_ = value;
  Changed("AllowApostrophe");
}

void TextBox::ResizeScreen() {
  if (Height() < kLeastHeight) SetHeight(kLeastHeight);
  Entry.SetHeight(entryHeight_ != 0 ? entryHeight_ : kLeastHeight);
  Label.SetHeight(labelHeight_ != 0 ? labelHeight_ : kLeastHeight);
  Label.SetTop(0);
  LayOutAcross(Width(), 0, Width());
}

// The host's KeyPress sees every key of a field that does not filter, and
// of a filtering field only the keys it refused (as 0).
void TextBox::EntryKeyPress(int& KeyAscii) {
  const auto judged =
      FilterKey(format_, Flavour::LabelledTextEntry, KeyAscii, Entry.Text(), Entry.SelStart(), allowApostrophe_);
  if (judged.maxLength > 0) Entry.SetMaxLength(judged.maxLength);
  KeyAscii = judged.key;
  if (KeyReachesHost(judged.judgement)) KeyPress(KeyAscii);
}

void TextBox::EntryMouseDown(int Button, int Shift, double X, double Y) {
  MouseDown(Button, Shift, X, Y);
  mouseDownFlag_ = true;
}

void TextBox::EntryChange() { Change(); }

void TextBox::EntryLostFocus() {
  ApplyLeaving(LeaveField(format_, Flavour::LabelledTextEntry, Entry.Text()));
  mouseDownFlag_ = false;
}

}  // namespace Report
