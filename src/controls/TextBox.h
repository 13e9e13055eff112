#pragma once

#include <QString>
#include <span>

#include "controls/LabelledControl.h"
#include "controls/StoredMember.h"

namespace Report {

// The labelled text-entry control: a caption, an entry box, an optional
// search icon (which does nothing when clicked here) and an optional red "*"
// for a required field, laid out within the control's own width. What is
// typed is filtered, and the text checked on leaving, by the input format
// code in Format; letters stay as typed, numbers are not reformatted and a
// refused text is cleared.
//
// The control lays itself out only from ResizeScreen and from the setters of
// Mandatory, Search, LabelName, LabelWidth, TextBoxHeight and LabelHeight
// (and once at load): a host that changes the width afterwards calls
// ResizeScreen.
class TextBox : public LabelledControl {
 public:
  TextBox(forms::Container container, const QString& name, int index = -1);

  // A new element of a control array: a copy of element 0's members.
  void CopyFrom(const TextBox& source);

  void ReadProperties(const PropertyBag& bag) override;
  void WriteProperties(PropertyBag& bag) override;

  // A free text kept with the field; the control never reads it.
  QString FieldTag() const { return fieldTag_; }
  void SetFieldTag(const QString& value);
  int Format() const { return format_; }
  void SetFormat(int value);
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int value);
  // Not empty: the field is required and shows the red "*".
  QString Mandatory() const { return mandatory_; }
  void SetMandatory(const QString& value);
  bool Search() const { return search_; }
  void SetSearch(bool value);
  QString SearchIdLink() const { return searchIdLink_; }
  void SetSearchIdLink(const QString& value);
  // The caption; "" hides it.
  QString LabelName() const { return labelName_; }
  void SetLabelName(const QString& value);
  // 0 left, 1 right, 2 centre.
  int LabelAligment() const { return labelAligment_; }
  void SetLabelAligment(int value);
  int TextBoxAligment() const { return textBoxAligment_; }
  void SetTextBoxAligment(int value);
  // The caption's column in twips (the caption itself is 100 narrower); 0
  // gives it a third of the control.
  int LabelWidth() const { return labelWidth_; }
  void SetLabelWidth(int value);
  int TextBoxHeight() const { return entryHeight_; }
  void SetTextBoxHeight(int value);
  int LabelHeight() const { return labelHeight_; }
  void SetLabelHeight(int value);
  // These pass through to the entry box; the caption keeps its own.
  long BackColor() const { return Entry.BackColor(); }
  void SetBackColor(long value);
  long ForeColor() const { return Entry.ForeColor(); }
  void SetForeColor(long value);
  bool Enabled() const { return Entry.Enabled(); }
  void SetEnabled(bool value) override;
  bool Locked() const { return Entry.Locked(); }
  void SetLocked(bool value);
  // 0 flat, 1 three-dimensional: held and saved; the platform's entry box
  // has one look.
  int Appearance() const { return appearance_; }
  void SetAppearance(int value);
  QString PasswordChar() const { return Entry.PasswordChar(); }
  void SetPasswordChar(const QString& value);
  // Held and saved only: it cannot be set, and is read only in a designer.
  int BackStyle() const { return BackStyleValue(); }
  void SetBackStyle(int value);
  int BorderStyle() const { return Entry.BorderStyle(); }
  void SetBorderStyle(int value);
  QString Text() const { return Entry.Text(); }
  void SetText(const QString& value);
  int SelStart() const { return Entry.SelStart(); }
  void SetSelStart(int value) { Entry.SetSelStart(value); }
  int SelLength() const { return Entry.SelLength(); }
  void SetSelLength(int value) { Entry.SetSelLength(value); }
  void Refresh() { Entry.Refresh(); }
  // Lets the apostrophe into free text (codes 0 and 100).
  bool AllowApostrophe() const { return allowApostrophe_; }
  void SetAllowApostrophe(bool value);
  void ResizeScreen();

 protected:
  void EntryKeyPress(int& KeyAscii) override;
  void EntryMouseDown(int Button, int Shift, double X, double Y) override;
  void EntryChange() override;
  void EntryLostFocus() override;

 private:
  static std::span<const StoredMember<TextBox>> MembersBeforeLayout();
  static std::span<const StoredMember<TextBox>> MembersAfterLayout();
  void SaveTo(PropertyBag& bag) const;

  int appearance_ = 1;
  bool allowApostrophe_ = false;
};

}  // namespace Report
