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
// refused text is cleared. FieldTag is a free text kept with the field; the
// control never reads it.
//
// The control lays itself out only from ResizeScreen and from the setters of
// Mandatory, Search, LabelName, LabelWidth, TextBoxHeight and LabelHeight
// (and once at load): a host that changes the width afterwards calls
// ResizeScreen.
class TextBox : public LabelledControl {
 public:
  TextBox(forms::Container container, const QString& name, int index = -1);

  // A new element of a control array: a copy of element 0's members.
  void CopyFrom(const TextBox& source) { CopyMembersFrom(source); }

  void ReadProperties(const PropertyBag& bag) override;

  void SetTextBoxAligment(int value);
  int TextBoxHeight() const { return entryHeight_; }
  void SetTextBoxHeight(int value);
  void SetLabelHeight(int value);
  // 0 flat, 1 three-dimensional: held and saved; the platform's entry box
  // has one look.
  int Appearance() const { return appearance_; }
  void SetAppearance(int value);
  QString PasswordChar() const { return Entry.PasswordChar(); }
  void SetPasswordChar(const QString& value);
  void SetSelStart(int value) { Entry.SetSelStart(value); }
  void SetSelLength(int value) { Entry.SetSelLength(value); }
  // Lets the apostrophe into free text (codes 0 and 100).
  bool AllowApostrophe() const { return allowApostrophe_; }
  void SetAllowApostrophe(bool value);
  void ResizeScreen() override;

 protected:
  void EntryKeyPress(int& KeyAscii) override;
  void EntryMouseDown(int Button, int Shift, double X, double Y) override;
  void EntryChange() override;
  void EntryLostFocus() override;

 private:
  static std::span<const StoredMember<TextBox>> MembersBeforeLayout();
  static std::span<const StoredMember<TextBox>> MembersAfterLayout();
  void SaveTo(PropertyBag& bag) const override;

  int appearance_ = 1;
  bool allowApostrophe_ = false;
};

}  // namespace Report
