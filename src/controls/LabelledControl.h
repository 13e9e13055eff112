#pragma once

#include <QString>

#include "controls/PropertyBag.h"
#include "foundation/InputFormat.h"
#include "platform/forms/Event.h"
#include "platform/forms/Label.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/UserControl.h"

namespace Report {

// What the two labelled entry controls share: a caption on the left, an
// entry box, a search icon and a red "*" marking a required field, laid out
// by the control within its own width; the members that both hold alike; the
// entry box's focus, mouse and key events turned into the control's own; and
// the saved properties of the host screen.
//
// The host sees GotFocus when the focus comes into any part of the control
// from outside, and Validate and LostFocus when it leaves the control as a
// whole; moving between the control's own parts raises none of them.
class LabelledControl : public forms::UserControl {
 public:
  // The host screen loading its saved properties into the control, and
  // saving them.
  virtual void ReadProperties(const PropertyBag& bag) = 0;
  void WriteProperties(PropertyBag& bag);

  // Lays the parts out within the control's width (and once at load): a
  // host that changes the width afterwards calls it.
  virtual void ResizeScreen() = 0;

  // The saved members both controls hold alike; each setter raises
  // PropertyChanged with the member's name.
  QString FieldTag() const { return fieldTag_; }
  void SetFieldTag(const QString& value);
  // The input format code that filters what is typed and checks the text
  // on leaving.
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
  // The caption's column in twips (the caption itself is 100 narrower); 0
  // gives it a third of the control.
  int LabelWidth() const { return labelWidth_; }
  void SetLabelWidth(int value);
  int LabelHeight() const { return labelHeight_; }
  // These pass through to the entry box; the caption keeps its own.
  long BackColor() const { return Entry.BackColor(); }
  void SetBackColor(long value);
  long ForeColor() const { return Entry.ForeColor(); }
  void SetForeColor(long value);
  bool Enabled() const { return Entry.Enabled(); }
  void SetEnabled(bool value) override;
  bool Locked() const { return Entry.Locked(); }
  void SetLocked(bool value);
  // Held and saved only: it cannot be set, and is read only in a designer.
  int BackStyle() const;
  void SetBackStyle(int value);
  int BorderStyle() const { return Entry.BorderStyle(); }
  void SetBorderStyle(int value);
  QString Text() const { return Entry.Text(); }
  void SetText(const QString& value);
  int SelStart() const { return Entry.SelStart(); }
  int SelLength() const { return Entry.SelLength(); }
  void Refresh() { Entry.Refresh(); }

  // False while the control sits in a screen designer, true when a program
  // runs it (the default: this system has no designer of its own).
  bool UserMode() const { return userMode_; }
  void SetUserMode(bool userMode) { userMode_ = userMode; }

  // Puts the focus into the entry box.
  void SetFocus();

  // Raised by every setter of a saved member, with the member's name.
  forms::Event<const QString&> PropertyChanged;

  // The control's own events besides those of every control (Click,
  // DblClick, KeyDown, KeyPress, KeyUp, MouseDown, MouseUp).
  forms::Event<> ClickSearch;
  forms::Event<> Change;
  // Button, Shift, X, Y (twips from the entry box's top left corner).
  forms::Event<int, int, double, double> MouseMove;

  // Constituent controls.
  forms::Label Label;
  forms::TextBox Entry;
  forms::Image lblSearch;
  forms::Label lblMandatory;

 protected:
  LabelledControl(forms::Container container, const QString& name, int index, const QString& entryName);

  void Changed(const char* member) { PropertyChanged(QLatin1String(member)); }

  // The rows of the saved members both controls hold alike
  // (LabelledControlMembers.h).
  template <class C>
  struct SharedMembers;
  // Writes every saved member, in the control's loading order.
  virtual void SaveTo(PropertyBag& bag) const = 0;
  // A new element of a control array taking element 0's members.
  void CopyMembersFrom(const LabelledControl& source);

  // Places the caption, the entry box, the search icon and the marker across
  // the width W, leaving buttonWidth at the entry box's right for a button;
  // plainEntryWidth is the entry box's width without caption, icon and
  // marker. False when a message stopped the layout.
  bool LayOutAcross(double W, double buttonWidth, double plainEntryWidth);
  // Shows a message of a layout that cannot be done.
  static void LayoutMessage(const QString& text);

  // Whether a judged key goes on to the control's KeyPress (the drop-down
  // control's closing tail): a refused key, or any key of a code that does
  // not filter.
  static bool KeyReachesHost(SystemFunction::InputFormat::KeyJudgement judgement);

  // Puts the normalised text of a field being left into the entry box, and
  // the focus back when the text was refused.
  void ApplyLeaving(const SystemFunction::InputFormat::ExitResult& result);
  // The entry box's and the caption's font size, set at load and save.
  void ApplyFontSizes();
  // Takes the input format code and the entry box's kind that follows from it.
  void TakeFormat(int value);

  // The host's focus events, from the focus events of any part that takes
  // the focus; ForwardFocus makes a part report them.
  void PartGotFocus();
  void PartValidate(bool& Cancel);
  void PartLostFocus();
  void ForwardFocus(forms::Control& part);
  // Whether the focus is in one of the control's parts.
  bool HoldsFocus() const;

  // The entry box's events, as each control handles them.
  virtual void EntryKeyDown(int& KeyCode, int Shift);
  virtual void EntryKeyPress(int& KeyAscii) = 0;
  virtual void EntryMouseDown(int Button, int Shift, double X, double Y) = 0;
  virtual void EntryChange() = 0;
  virtual void EntryValidate(bool& Cancel);
  virtual void EntryLostFocus() = 0;
  // The focus left the whole control.
  virtual void ExitFocus() {}

  // Members both controls hold alike.
  QString fieldTag_;
  int format_ = 100;
  QString mandatory_;
  bool search_ = false;
  QString searchIdLink_;
  QString labelName_;
  int labelAligment_ = 0;
  int textBoxAligment_ = 0;
  int labelWidth_ = 0;
  int entryHeight_ = 0;
  int labelHeight_ = 0;
  int maxLength_ = 0;
  int backStyle_ = 0;
  bool mouseDownFlag_ = false;

 private:
  void EntryGotFocus();

  bool userMode_ = true;
  bool holdsFocus_ = false;
};

}  // namespace Report
