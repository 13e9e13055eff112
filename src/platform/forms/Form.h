#pragma once

#include <QString>
#include <QWidget>
#include <vector>

namespace forms {

class CommandButton;
class Control;
class Menu;

// How a form is being unloaded, as Form_QueryUnload is told.
enum UnloadMode : int { vbFormControlMenu = 0, vbFormCode = 1 };

enum FormBorderStyle : int {
  vbBSNone = 0,
  vbFixedSingle = 1,
  vbSizable = 2,
  vbFixedDialog = 3,
  vbFixedToolWindow = 4,
  vbSizableToolWindow = 5,
};

enum StartUpPosition : int { vbStartUpManual = 0, vbStartUpOwner = 1, vbStartUpScreen = 2, vbStartUpWindowsDefault = 3 };

enum WindowState : int { vbNormal = 0, vbMinimized = 1, vbMaximized = 2 };

// A screen or dialog. Each is a class derived from Form that declares its
// controls as members and overrides the Form_ handlers it has. It exists once
// per run and is reached through Forms::get<frmX>() (Forms.h), which loads it
// on first reference and runs Form_Load. Show() shows it modeless;
// ShowModal() returns when it is hidden or unloaded. Unload() runs
// Form_QueryUnload and Form_Unload (either may cancel) and throws the form
// away, so that the next reference loads a fresh one; closing the window
// with its close box does the same. Sizes and places are in twips; Width and
// Height take the window's border and title, as the original's did. A form
// never shows smaller than the smallest captioned window; a maximised one
// covers the screen's work area, its border kept; one centred on the screen
// is centred when first shown.
class Form : public QWidget {
  Q_OBJECT

 public:
  explicit Form(const QString& name);
  ~Form() override;

  QString Name() const { return objectName(); }
  QString Caption() const { return windowTitle(); }
  void SetCaption(const QString& caption) { setWindowTitle(caption); }
  QString Tag() const { return tag_; }
  void SetTag(const QString& tag) { tag_ = tag; }
  // With KeyPreview the form's key handlers see every key before the
  // control that has the focus.
  bool KeyPreview() const { return keyPreview_; }
  void SetKeyPreview(bool preview) { keyPreview_ = preview; }

  double Left() const;
  double Top() const;
  double Width() const { return width_; }
  double Height() const { return height_; }
  void SetLeft(double twips);
  void SetTop(double twips);
  void SetWidth(double twips);
  void SetHeight(double twips);
  void Move(double left, double top);
  void Move(double left, double top, double width, double height);
  // Places the window just under the control, at its left edge, inside the
  // screen's work area (over the control when there is no room under it): a
  // picker opens by the field it fills.
  void PlaceUnder(const Control& control);
  // The inner area that the controls share, in twips.
  double ScaleWidth() const;
  double ScaleHeight() const;

  long BackColor() const { return backColor_; }
  void SetBackColor(long colour);
  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int style);
  void SetControlBox(bool controlBox);
  void SetMinButton(bool minButton);
  void SetMaxButton(bool maxButton);
  void SetShowInTaskbar(bool show);
  void SetStartUpPosition(int position) { startUpPosition_ = position; }
  int WindowState() const { return windowState_; }
  void SetWindowState(int state);
  int MousePointer() const { return mousePointer_; }
  void SetMousePointer(int pointer);
  bool Visible() const { return isVisible(); }
  void SetVisible(bool visible);
  bool Enabled() const { return isEnabled(); }
  void SetEnabled(bool enabled) { setEnabled(enabled); }

  void Show();
  void ShowModal();
  void Hide();
  // Returns false when a handler cancelled.
  bool Unload();
  bool IsLoaded() const { return !unloaded_; }

  // Makes the window large enough that every control placed on it, and not
  // hidden, lies inside its inner area with a small margin.
  void EncloseControls();

  // Shows a pop-up menu of this form at the mouse pointer; the chosen item's
  // Click has run when the call returns.
  void PopupMenu(Menu& menu);

  Control* ActiveControl() const { return activeControl_; }
  // A control by name, and by index within a control array.
  Control* FindControl(const QString& name, int index = -1) const;
  // The controls in creation order.
  const std::vector<Control*>& Controls() const { return controls_; }

 signals:
  // The form was hidden or unloaded: a modal show of it ends.
  void Closed();

 protected:
  virtual void Form_Load() {}
  virtual void Form_Activate() {}
  virtual void Form_Resize() {}
  virtual void Form_KeyDown(int& KeyCode, int Shift);
  virtual void Form_KeyPress(int& KeyAscii);
  virtual void Form_KeyUp(int& KeyCode, int Shift);
  virtual void Form_QueryUnload(bool& Cancel, int UnloadMode);
  virtual void Form_Unload(bool& Cancel);

  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  friend class Control;
  friend class CommandButton;
  friend class Forms;
  friend void End(int exitStatus);

  void RunLoad();
  bool UnloadAs(int mode);
  // Gone without raising anything: the end of an unload, or the end of the run.
  void Discard();
  void ApplyWindowFlags();
  void ApplySize();
  QSize InnerSize() const;
  QSize FrameExtent() const;
  void SetInnerSize(const QSize& inner);
  void FillScreen();
  void FitScreenToFrame();
  void ShowInState();
  void PlaceAtFirstShow();
  bool PressDefaultOrCancel(int keyCode);

  void Register(Control* control);
  void Unregister(Control* control);
  int TabIndexOf(const Control* control) const;
  void MoveInTabOrder(Control* control, int index);
  void SetDefaultButton(CommandButton* button, bool isDefault);
  void SetCancelButton(CommandButton* button, bool isCancel);

  QString tag_;
  bool keyPreview_ = false;
  double width_;
  double height_;
  long backColor_;
  int borderStyle_ = vbSizable;
  bool controlBox_ = true;
  bool minButton_ = true;
  bool maxButton_ = true;
  bool showInTaskbar_ = true;
  int startUpPosition_ = vbStartUpWindowsDefault;
  bool shown_ = false;
  QSize filledFrame_;
  int windowState_ = vbNormal;
  int mousePointer_ = 0;
  bool unloaded_ = false;
  bool unloading_ = false;
  bool ownedByForms_ = false;
  std::vector<Control*> controls_;
  std::vector<Control*> tabOrder_;
  Control* activeControl_ = nullptr;
  CommandButton* defaultButton_ = nullptr;
  CommandButton* cancelButton_ = nullptr;
};

}  // namespace forms
