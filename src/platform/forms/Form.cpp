#include "platform/forms/Form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QScopedValueRollback>
#include <QScreen>
#include <algorithm>

#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Control.h"
#include "platform/forms/Forms.h"
#include "platform/forms/KeyCodes.h"
#include "platform/forms/Menu.h"
#include "platform/forms/MousePointer.h"
#include "platform/forms/Twips.h"
#include "platform/forms/Ui.h"

namespace forms {
namespace {

// What a window's border and title take of its width and height, in pixels,
// for each border style: what the screens' sizes were measured with.
struct FrameSize {
  int style;
  int horizontal;
  int vertical;
};

const FrameSize kFrameSizes[] = {
    {vbBSNone, 0, 0},          {vbFixedSingle, 6, 32},     {vbSizable, 8, 34},
    {vbFixedDialog, 6, 32},    {vbFixedToolWindow, 6, 24}, {vbSizableToolWindow, 8, 26},
};

FrameSize FrameOf(int style) {
  for (const auto& frame : kFrameSizes)
    if (frame.style == style) return frame;
  return kFrameSizes[vbSizable];
}

bool IsFixed(int style) { return style != vbSizable && style != vbSizableToolWindow; }

// The smallest window with a caption that the original's platform allows,
// in pixels with its border and title: a form sized below it still shows
// its caption and close box.
constexpr int kSmallestWidth = 136;
constexpr int kSmallestHeight = 39;

// The size of a new form in the original's designer.
constexpr double kDefaultWidth = 4800;
constexpr double kDefaultHeight = 3600;

// The screens were laid out for an 8 point sans serif font; a larger one
// would not fit their fields and captions.
QFont DesignFont() {
  QFont font = QApplication::font();
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                    font.family()});
  font.setPointSizeF(8);
  return font;
}

}  // namespace

Form::Form(const QString& name) : width_(kDefaultWidth), height_(kDefaultHeight), backColor_(vbButtonFace) {
  setObjectName(name);
  setFont(DesignFont());
  ApplyWindowFlags();
  ApplySize();
}

Form::~Form() { Forms::Forget(this); }

void Form::RunLoad() { Form_Load(); }

void Form::Form_KeyDown(int&, int) {}
void Form::Form_KeyPress(int&) {}
void Form::Form_KeyUp(int&, int) {}
void Form::Form_QueryUnload(bool&, int) {}
void Form::Form_Unload(bool&) {}

double Form::Left() const { return Twips::FromPixels(pos().x()); }
double Form::Top() const { return Twips::FromPixels(pos().y()); }

void Form::SetLeft(double twips) { Move(twips, Top()); }
void Form::SetTop(double twips) { Move(Left(), twips); }

void Form::SetWidth(double twips) {
  width_ = twips;
  ApplySize();
}

void Form::SetHeight(double twips) {
  height_ = twips;
  ApplySize();
}

void Form::Move(double left, double top) { move(Twips::ToPixels(left), Twips::ToPixels(top)); }

void Form::Move(double left, double top, double width, double height) {
  width_ = width;
  height_ = height;
  ApplySize();
  Move(left, top);
}

void Form::PlaceUnder(const Control& control) {
  const QWidget* field = control.Widget();
  const QPoint fieldTop = field->mapToGlobal(QPoint(0, 0));
  const QSize outer = size() + FrameExtent();
  QPoint place(fieldTop.x(), fieldTop.y() + field->height());
  if (const QScreen* screen = field->screen()) {
    const QRect area = screen->availableGeometry();
    if (place.y() + outer.height() > area.y() + area.height()) place.setY(fieldTop.y() - outer.height());
    place.setX(std::clamp(place.x(), area.x(), std::max(area.x(), area.x() + area.width() - outer.width())));
    place.setY(std::clamp(place.y(), area.y(), std::max(area.y(), area.y() + area.height() - outer.height())));
  }
  // The place given here holds at the first showing too: a form designed
  // to open centred is not centred over it.
  startUpPosition_ = vbStartUpManual;
  move(place);
}

double Form::ScaleWidth() const { return Twips::FromPixels(width()); }
double Form::ScaleHeight() const { return Twips::FromPixels(height()); }

// The border and title the window has on the screen: the window manager's
// once the window is shown, else the size the screens were measured with.
QSize Form::FrameExtent() const {
  if (isVisible() && frameGeometry().size() != size()) return frameGeometry().size() - size();
  const FrameSize frame = FrameOf(borderStyle_);
  return {frame.horizontal, frame.vertical};
}

QSize Form::InnerSize() const {
  const FrameSize frame = FrameOf(borderStyle_);
  if (borderStyle_ == vbBSNone)
    return {std::max(1, Twips::ToPixels(width_)), std::max(1, Twips::ToPixels(height_))};
  return {std::max(kSmallestWidth, Twips::ToPixels(width_)) - frame.horizontal,
          std::max(kSmallestHeight, Twips::ToPixels(height_)) - frame.vertical};
}

void Form::ApplySize() {
  if (windowState_ == vbMaximized && isVisible()) return FillScreen();
  SetInnerSize(InnerSize());
}

// A maximised window covers the screen's work area with its border; a fixed
// border stays fixed at that size.
void Form::FillScreen() {
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  filledFrame_ = FrameExtent();
  SetInnerSize(area.size() - filledFrame_);
  move(area.topLeft());
}

void Form::SetInnerSize(const QSize& inner) {
  if (IsFixed(borderStyle_)) {
    setFixedSize(inner);
  } else {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(inner);
  }
}

void Form::EncloseControls() {
  constexpr int kMargin = 8;  // pixels
  QRect placed;
  for (Control* control : controls_) {
    const QWidget* widget = control->Widget();
    if (widget->parentWidget() == this && !widget->isHidden()) placed |= widget->geometry();
  }
  const FrameSize frame = FrameOf(borderStyle_);
  width_ = std::max(width_, Twips::FromPixels(placed.right() + 1 + kMargin + frame.horizontal));
  height_ = std::max(height_, Twips::FromPixels(placed.bottom() + 1 + kMargin + frame.vertical));
  ApplySize();
}

void Form::SetBackColor(long colour) {
  backColor_ = colour;
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, ToQColor(colour));
  setPalette(palette);
  setAutoFillBackground(true);
}

void Form::SetBorderStyle(int style) {
  borderStyle_ = style;
  if (style == vbFixedToolWindow || style == vbSizableToolWindow) minButton_ = maxButton_ = false;
  ApplyWindowFlags();
  ApplySize();
}

void Form::SetControlBox(bool controlBox) {
  controlBox_ = controlBox;
  ApplyWindowFlags();
}

void Form::SetMinButton(bool minButton) {
  minButton_ = minButton;
  ApplyWindowFlags();
}

void Form::SetMaxButton(bool maxButton) {
  maxButton_ = maxButton;
  ApplyWindowFlags();
}

void Form::SetShowInTaskbar(bool show) {
  showInTaskbar_ = show;
  ApplyWindowFlags();
}

// Flags change the window itself; a form that is on the screen is shown
// again with them.
void Form::ApplyWindowFlags() {
  Qt::WindowFlags flags = showInTaskbar_ ? Qt::Window : Qt::Tool;
  if (borderStyle_ == vbBSNone) {
    flags |= Qt::FramelessWindowHint;
  } else {
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (controlBox_) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (controlBox_ && minButton_) flags |= Qt::WindowMinimizeButtonHint;
    if (controlBox_ && maxButton_) flags |= Qt::WindowMaximizeButtonHint;
  }
  const bool shown = isVisible();
  setWindowFlags(flags);
  if (shown) show();
}

void Form::SetWindowState(int state) {
  const bool leavesMaximised = windowState_ == vbMaximized && state != vbMaximized;
  windowState_ = state;
  if (leavesMaximised) ApplySize();
  if (isVisible()) ShowInState();
}

// A window manager does not maximise a window of fixed size, so the form
// fills the screen itself.
void Form::ShowInState() {
  if (windowState_ == vbMaximized) {
    FillScreen();
    show();
    FitScreenToFrame();
  } else if (windowState_ == vbMinimized) {
    showMinimized();
  } else if (isMinimized()) {
    showNormal();
  } else {
    show();
  }
}

void Form::SetMousePointer(int pointer) {
  mousePointer_ = pointer;
  if (pointer == vbDefault)
    unsetCursor();
  else
    setCursor(CursorOf(pointer));
}

void Form::SetVisible(bool visible) {
  if (visible)
    Show();
  else
    Hide();
}

// A form centred on the screen is centred at its first showing, wherever its
// design or its load step put it; any other keeps the place it was given.
void Form::PlaceAtFirstShow() {
  if (shown_) return;
  shown_ = true;
  if (startUpPosition_ != vbStartUpScreen && startUpPosition_ != vbStartUpOwner) return;
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QSize outer = size() + FrameExtent();
  move(area.x() + std::max(0, (area.width() - outer.width()) / 2),
       area.y() + std::max(0, (area.height() - outer.height()) / 2));
}

void Form::Show() {
  if (unloaded_) return;
  PlaceAtFirstShow();
  ShowInState();
  raise();
  activateWindow();
}

void Form::ShowModal() {
  if (unloaded_) return;
  if (isVisible()) hide();
  Ui::Current().ShowModal(*this);
}

void Form::Hide() { hide(); }

bool Form::Unload() { return UnloadAs(vbFormCode); }

bool Form::UnloadAs(int mode) {
  if (unloaded_ || unloading_) return unloaded_;
  {
    QScopedValueRollback<bool> unloading(unloading_, true);
    bool cancel = false;
    Form_QueryUnload(cancel, mode);
    if (cancel) return false;
    Form_Unload(cancel);
    if (cancel) return false;
  }
  Discard();
  return true;
}

// The object itself goes once control is back in the event loop, so that a
// handler that unloads its own form may still finish.
void Form::Discard() {
  if (unloaded_) return;
  unloaded_ = true;
  activeControl_ = nullptr;
  hide();
  Forms::Forget(this);
  emit Closed();
  if (ownedByForms_) deleteLater();
}

void Form::PopupMenu(Menu& menu) {
  if (MenuItem* item = Ui::Current().PopupMenu(menu)) item->Click();
}

Control* Form::FindControl(const QString& name, int index) const {
  for (Control* control : controls_)
    if (control->Name() == name && control->Index() == index) return control;
  return nullptr;
}

bool Form::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && !unloaded_) Form_Activate();
  return QWidget::event(event);
}

void Form::closeEvent(QCloseEvent* event) {
  event->ignore();
  UnloadAs(vbFormControlMenu);
}

void Form::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  if (!event->spontaneous()) emit Closed();
}

// The window manager tells its border once the window is on the screen; a
// maximised form then fits itself to it.
void Form::FitScreenToFrame() {
  if (windowState_ == vbMaximized && isVisible() && !unloaded_ && FrameExtent() != filledFrame_) FillScreen();
}

void Form::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  FitScreenToFrame();
}

void Form::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (!unloaded_) Form_Resize();
}

// Keys that reach the form itself: it has the focus, or the control that had
// it let the key go by. Keys a control has routed were shown to the form then.
void Form::keyPressEvent(QKeyEvent* event) {
  QWidget* focus = QApplication::focusWidget();
  if (unloaded_ || (focus && focus != this)) return QWidget::keyPressEvent(event);
  if (PressDefaultOrCancel(KeyCodeOf(*event))) return;
  int keyCode = KeyCodeOf(*event);
  if (keyCode != 0) Form_KeyDown(keyCode, ShiftOf(event->modifiers()));
  int keyAscii = KeyAsciiOf(*event);
  if (keyAscii != 0) Form_KeyPress(keyAscii);
}

void Form::keyReleaseEvent(QKeyEvent* event) {
  QWidget* focus = QApplication::focusWidget();
  if (unloaded_ || (focus && focus != this)) return QWidget::keyReleaseEvent(event);
  int keyCode = KeyCodeOf(*event);
  if (keyCode != 0) Form_KeyUp(keyCode, ShiftOf(event->modifiers()));
}

// The button is pressed as a click presses it: the box being left is
// judged first, and one that refuses its text keeps the press.
bool Form::PressDefaultOrCancel(int keyCode) {
  CommandButton* button = keyCode == vbKeyReturn ? defaultButton_ : keyCode == vbKeyEscape ? cancelButton_ : nullptr;
  if (!button || !button->Widget()->isVisible() || !button->Widget()->isEnabled()) return false;
  if (button->TakeFocusAsClicked(Qt::ShortcutFocusReason)) button->Press();
  return true;
}

void Form::SetDefaultButton(CommandButton* button, bool isDefault) {
  if (isDefault) {
    if (defaultButton_ && defaultButton_ != button) defaultButton_->ClearDefault();
    defaultButton_ = button;
  } else if (defaultButton_ == button) {
    defaultButton_ = nullptr;
  }
}

void Form::SetCancelButton(CommandButton* button, bool isCancel) {
  if (isCancel) {
    if (cancelButton_ && cancelButton_ != button) cancelButton_->ClearCancel();
    cancelButton_ = button;
  } else if (cancelButton_ == button) {
    cancelButton_ = nullptr;
  }
}

}  // namespace forms
