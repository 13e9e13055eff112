#include "platform/forms/Form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScreen>
#include <algorithm>

#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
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

void Form::Move(double left, double top) {
  move(Twips::ToPixels(left), Twips::ToPixels(top));
  placed_ = true;
}

void Form::Move(double left, double top, double width, double height) {
  width_ = width;
  height_ = height;
  ApplySize();
  Move(left, top);
}

double Form::ScaleWidth() const { return Twips::FromPixels(width()); }
double Form::ScaleHeight() const { return Twips::FromPixels(height()); }

void Form::ApplySize() {
  const FrameSize frame = FrameOf(borderStyle_);
  const QSize inner(std::max(0, Twips::ToPixels(width_) - frame.horizontal),
                    std::max(0, Twips::ToPixels(height_) - frame.vertical));
  if (IsFixed(borderStyle_)) {
    setFixedSize(inner);
  } else {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(inner);
  }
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
  windowState_ = state;
  if (!isVisible()) return;
  if (state == vbMaximized)
    showMaximized();
  else if (state == vbMinimized)
    showMinimized();
  else
    showNormal();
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

void Form::PlaceAtFirstShow() {
  if (placed_) return;
  placed_ = true;
  if (startUpPosition_ != vbStartUpScreen && startUpPosition_ != vbStartUpOwner) return;
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  move(area.x() + (area.width() - Twips::ToPixels(width_)) / 2,
       area.y() + (area.height() - Twips::ToPixels(height_)) / 2);
}

void Form::Show() {
  if (unloaded_) return;
  PlaceAtFirstShow();
  if (windowState_ == vbMaximized)
    showMaximized();
  else if (windowState_ == vbMinimized)
    showMinimized();
  else
    show();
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

bool Form::PressDefaultOrCancel(int keyCode) {
  CommandButton* button = keyCode == vbKeyReturn ? defaultButton_ : keyCode == vbKeyEscape ? cancelButton_ : nullptr;
  if (!button || !button->Widget()->isVisible() || !button->Widget()->isEnabled()) return false;
  button->Press();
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
