#pragma once

#include <QFont>
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <vector>

#include "platform/forms/Event.h"

class QFocusEvent;
class QKeyEvent;
class QMouseEvent;
class QShortcutEvent;

namespace forms {

class Form;
class Control;

// Where a control is placed: straight on a form, or inside a container
// control (a frame, a picture box, a user control) of that form.
class Container {
 public:
  Container(Form* form);
  Container(Control& control);

  QWidget* Widget() const { return widget_; }
  Form* Owner() const { return form_; }

 private:
  QWidget* widget_;
  Form* form_;
};

// What every control of a form has: a name (and an index inside a control
// array), its place and size in twips, the common properties, and the focus,
// key and mouse events, raised with the original's rules:
// - KeyDown, KeyPress and KeyUp go to the form first when its KeyPreview is
//   on; a handler may set KeyAscii (or KeyCode) to 0 to swallow the key, or
//   replace KeyAscii by another character, which is then typed instead.
// - Leaving a control raises Validate (when the control taking the focus has
//   CausesValidation) and then LostFocus; a Validate handler that sets Cancel
//   keeps the focus where it is, and neither LostFocus nor the other
//   control's GotFocus nor a click on it happens. A LostFocus handler that
//   takes the focus back (a refused text) likewise keeps the click from the
//   other control.
// - Enter presses the form's Default button and Escape its Cancel button.
// - Every road from a box to a control's action leaves the box as a click
//   on that control does, Validate and LostFocus first: a click, an access
//   key (Alt with the caption's underlined letter), Enter or Escape for the
//   Default or Cancel button, a press on a part that takes no focus of its
//   own (a list's column headers, a tab of a tab strip). A box that refuses
//   its text keeps the focus, and the action does not run.
// Each control wraps one Qt widget, a child of its container's widget.
class Control : public QObject {
  Q_OBJECT

 public:
  ~Control() override;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  QString Name() const { return name_; }
  // The element's number in its control array; -1 for a control of its own.
  int Index() const { return index_; }
  Form& Parent() const { return *form_; }
  Container Holder() const { return container_; }
  QWidget* Widget() const { return widget_; }

  double Left() const;
  double Top() const;
  double Width() const;
  double Height() const;
  void SetLeft(double twips);
  void SetTop(double twips);
  void SetWidth(double twips);
  void SetHeight(double twips);
  void Move(double left, double top);
  void Move(double left, double top, double width, double height);

  bool Visible() const;
  virtual void SetVisible(bool visible);
  bool Enabled() const;
  virtual void SetEnabled(bool enabled);
  QString Tag() const { return tag_; }
  void SetTag(const QString& tag) { tag_ = tag; }
  QString ToolTipText() const;
  void SetToolTipText(const QString& text);
  // The name the clerk knows the control by (the caption beside it), which
  // the program's messages about the control name it by; "" for none.
  QString AccessibleName() const;
  void SetAccessibleName(const QString& name);
  // The control's place in the form's tab order, from 0; setting it moves
  // the controls behind it one place on, as the original did.
  int TabIndex() const;
  void SetTabIndex(int index);
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool tabStop);
  bool CausesValidation() const { return causesValidation_; }
  void SetCausesValidation(bool causes) { causesValidation_ = causes; }
  int MousePointer() const { return mousePointer_; }
  void SetMousePointer(int pointer);

  long BackColor() const { return backColor_; }
  void SetBackColor(long colour);
  long ForeColor() const { return foreColor_; }
  void SetForeColor(long colour);

  QFont Font() const;
  void SetFont(const QFont& font);
  QString FontName() const;
  void SetFontName(const QString& name);
  double FontSize() const;
  void SetFontSize(double points);
  bool FontBold() const;
  void SetFontBold(bool bold);
  bool FontItalic() const;
  void SetFontItalic(bool italic);
  bool FontUnderline() const;
  void SetFontUnderline(bool underline);

  void SetFocus();
  // A box whose whole value the clerk replaces (a date, an amount, a number,
  // an account, a code): entering it, by a click or otherwise, and the
  // program's SetFocus select its whole text, and the first click keeps that
  // selection, so that what is typed replaces the value instead of joining
  // it. Free text (names, remarks) takes the caret where it is clicked.
  bool WholeValue() const { return wholeValue_; }
  void SetWholeValue(bool wholeValue) { wholeValue_ = wholeValue; }
  // A button that closes its screen (Exit, Cancel, Close). Clicking it, or
  // pressing its access key, from a field leaves that field as ever, but
  // while the field's handlers run LeavingToClose() is true, so that the
  // field's checks neither ask nor take the focus back, and the click goes
  // through whatever the field holds.
  bool ClosesScreen() const { return closesScreen_; }
  void SetClosesScreen(bool closes) { closesScreen_ = closes; }
  // 0 brings the control to the front of its container, 1 sends it behind.
  void ZOrder(int position = 0);
  void Refresh();

  Event<> Click;
  Event<> DblClick;
  Event<> GotFocus;
  Event<> LostFocus;
  Event<bool&> Validate;
  Event<int&, int> KeyDown;
  Event<int&> KeyPress;
  Event<int&, int> KeyUp;
  // Button, Shift, X, Y (twips, from the control's top left corner).
  Event<int, int, double, double> MouseDown;
  Event<int, int, double, double> MouseUp;

 protected:
  Control(Container container, const QString& name, int index, long backColor, long foreColor);

  // Takes the control's widget: names it, places it in the container and
  // the form's tab order, and starts translating its events.
  void Attach(QWidget* widget);
  // Translates the events of a part of the widget that takes the focus or
  // the mouse itself (the view inside a calendar or a list).
  void Watch(QWidget* part);
  // Keeps the presses on a part whose own action raises the control's
  // events (a list's column headers) from acting while the box being left
  // refuses its text; the part raises no mouse events of its own.
  void Guard(QWidget* part);
  // Gives the control the focus as a click on it does: the control being
  // left runs its Validate and LostFocus first. False when that control
  // refused its text and kept the focus, or the form went meanwhile.
  bool TakeFocusAsClicked(Qt::FocusReason reason);
  // The properties a new control-array element takes over from element 0;
  // the new element stays invisible and goes to the end of the tab order.
  void CopyCommonFrom(const Control& source);

  // The palette roles that BackColor and ForeColor paint.
  virtual QPalette::ColorRole BackRole() const { return QPalette::Window; }
  virtual QPalette::ColorRole ForeRole() const { return QPalette::WindowText; }
  // Called after the program changed the control's size.
  virtual void Resized() {}
  // Gives the part that takes the focus the tab stop setting again, after
  // the control changed that part.
  void ApplyFocusPolicy();
  // Whether BackColor fills the control's background (a label may be
  // transparent).
  virtual bool FillsBackground() const { return true; }
  // Whether a click of the mouse raises Click and DblClick; controls that
  // raise them from their own action (buttons, lists) answer false.
  virtual bool ClicksByMouse() const { return true; }
  // Whether Enter belongs to the control itself (a button pressing itself, a
  // box of several lines), so that the form's Default button does not take it.
  virtual bool TakesEnter() const { return false; }
  // Called with each typed character that the handlers let through; true
  // swallows it (a button pressed by Enter, a full box).
  virtual bool TypeCharacter(int keyAscii);
  // Whether the control's whole text is selected (a box whose GotFocus
  // selected it); false for controls without text.
  virtual bool WholeTextSelected() const { return false; }
  // Selects the control's whole text (Ctrl+A); false for controls without
  // text, which leave the key to their own handling.
  virtual bool SelectWholeText() { return false; }
  // Tells the clerk what became of an edit the control did not take as it
  // was made (a paste too long for the box): as soon as the event loop
  // turns, and in any case before anything else happens in the control. A
  // key then typed into it is swallowed, and the control is not left by
  // Tab, a click or an access key: the clerk stays in it to see to it. On
  // the way to a button that closes the screen it goes unsaid.
  void TellSoon(const QString& message);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class Form;

  bool RouteKeyPress(QWidget* target, QKeyEvent& event);
  bool RouteAccessKey(QWidget* part, const QShortcutEvent& event);
  void RouteKeyRelease(QWidget* target, QKeyEvent& event);
  void RouteFocusIn(const QFocusEvent& event);
  void RouteFocusOut(QWidget* part, const QFocusEvent& event);
  bool HoldsWindowFocus() const;
  // Shows the message owed to the clerk, if any; true when one was shown.
  bool TellOwed();
  bool RouteMouse(QWidget* part, QMouseEvent& event);
  void ApplyGeometry();
  void ApplyColour(QPalette::ColorRole role, long colour);

  Container container_;
  Form* form_;
  QString name_;
  int index_;
  QPointer<QWidget> widget_;
  std::vector<QPointer<QWidget>> watched_;
  double left_ = 0;
  double top_ = 0;
  double width_ = 0;
  double height_ = 0;
  QString tag_;
  bool tabStop_ = true;
  bool causesValidation_ = true;
  int mousePointer_ = 0;
  long backColor_;
  long foreColor_;
  bool replaying_ = false;
  bool wholeValue_ = false;
  bool closesScreen_ = false;
  // Set when the whole text was selected on entry (by the GotFocus handler,
  // or as a whole-value box), however the focus came: the next press, while
  // that whole text is still selected, and the pointer's moves until its
  // release, keep the selection instead of placing the caret. A window
  // passing over the box (a message box) leaves it set.
  bool keepClickSelection_ = false;
  bool holdingSelection_ = false;
  QString owed_;
};

// The control whose widget, or a part of it, is this widget; null for none.
Control* ControlOf(QWidget* widget);

// True while a control's Validate and LostFocus handlers run because a click
// or an access key gave the focus to a button that closes the screen.
bool LeavingToClose();

}  // namespace forms
