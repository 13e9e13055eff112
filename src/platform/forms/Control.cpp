/*
 * Implements the common base of every control. It stores place and size in twips and maps them to
 * the wrapped widget's pixels. Attach takes the widget, tags it, sizes it from its size hint,
 * installs the event filter and registers it with the form. Most properties read and write the
 * widget itself, while tab order and the active control live in the form. The destructor
 * unregisters the control and cuts every signal to it before deleting the widget.
 */
#include "platform/forms/Control.h"

#include <utility>

#include "platform/forms/Colors.h"
#include "platform/forms/Form.h"
#include "platform/forms/MousePointer.h"
#include "platform/forms/Twips.h"
#include "platform/forms/Ui.h"

namespace forms {
namespace {

// Dynamic property that ties each attached widget to its control; ControlOf reads it back.
constexpr const char* kControlProperty = "forms.control";

// A stored place or size while the widget still has it; the widget's own
// once something else (a layout, the user) has changed it.
double Coordinate(double stored, int pixels) {
  // With 1440 stored, and the widget still at the pixel position ToPixels(1440) gives, 1440 is
  // returned exactly. Any other pixel position is converted back instead, so fractions lost in
  // rounding survive only while the widget is unmoved.
  return Twips::ToPixels(stored) == pixels ? stored : Twips::FromPixels(pixels);
}

}  // namespace

Container::Container(Form* form) : widget_(form), form_(form) {}

// The form comes from the outer control, so nested containers still belong to the same form.
Container::Container(Control& control) : widget_(control.Widget()), form_(&control.Parent()) {}

Control::Control(Container container, const QString& name, int index, long backColor, long foreColor)
    : container_(container),
      form_(container.Owner()),
      name_(name),
      index_(index),
      backColor_(backColor),
      foreColor_(foreColor) {
  setObjectName(name);
}

// The widget goes with the control. Nothing it does while it is taken down
// (losing the focus, a last change of its parts) reaches the handlers of a
// control that is already half gone.
Control::~Control() {
  // Unregistering comes first so the form holds no pointer to a control being destroyed.
  form_->Unregister(this);
  // The QPointers are null for parts already deleted.
  for (const auto& part : watched_)
    if (part) part->removeEventFilter(this);
  // The widget may already be gone, deleted with its parent, and then there is nothing to take
  // down.
  if (!widget_) return;
  QObject::disconnect(widget_, nullptr, this, nullptr);
  // Signals from the widget's children are cut as well, not only the widget's own.
  for (QObject* part : widget_->findChildren<QObject*>()) QObject::disconnect(part, nullptr, this, nullptr);
  delete widget_.data();
}

void Control::Attach(QWidget* widget) {
  widget_ = widget;
  widget->setParent(container_.Widget());
  widget->setObjectName(name_);
  widget->setProperty(kControlProperty, QVariant::fromValue(static_cast<QObject*>(this)));
  // An invalid size hint of -1 is clamped to 0.
  const QSize size = widget->sizeHint().expandedTo(QSize(0, 0));
  width_ = Twips::FromPixels(size.width());
  height_ = Twips::FromPixels(size.height());
  // Needs widget_ set above, so it must follow that assignment.
  ApplyGeometry();
  Watch(widget);
  widget->show();
  form_->Register(this);
}

void Control::Watch(QWidget* part) {
  part->installEventFilter(this);
  // Kept so the destructor can remove the filter again.
  watched_.emplace_back(part);
}

void Control::CopyCommonFrom(const Control& source) {
  // Uses the stored twips, not Left() and the like, so the copy is exact.
  Move(source.left_, source.top_, source.width_, source.height_);
  SetEnabled(source.Enabled());
  SetTag(source.tag_);
  SetToolTipText(source.ToolTipText());
  SetTabStop(source.tabStop_);
  SetCausesValidation(source.causesValidation_);
  SetMousePointer(source.mousePointer_);
  SetFont(source.Font());
  // Colours are applied only when they differ, so an equal colour does not replace the widget's
  // palette or set its background filling.
  if (source.backColor_ != backColor_) SetBackColor(source.backColor_);
  if (source.foreColor_ != foreColor_) SetForeColor(source.foreColor_);
  SetVisible(false);
}

double Control::Left() const { return Coordinate(left_, widget_->x()); }
double Control::Top() const { return Coordinate(top_, widget_->y()); }
double Control::Width() const { return Coordinate(width_, widget_->width()); }
double Control::Height() const { return Coordinate(height_, widget_->height()); }

// The other three values come from the stored fields, not the widget, so a size the widget took
// elsewhere is replaced.
void Control::SetLeft(double twips) { Move(twips, top_, width_, height_); }
void Control::SetTop(double twips) { Move(left_, twips, width_, height_); }
void Control::SetWidth(double twips) { Move(left_, top_, twips, height_); }
void Control::SetHeight(double twips) { Move(left_, top_, width_, twips); }

void Control::Move(double left, double top) { Move(left, top, width_, height_); }

void Control::Move(double left, double top, double width, double height) {
  // Compared before the fields are overwritten; a pure move never calls Resized.
  const bool resized = width != width_ || height != height_;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  ApplyGeometry();
  if (resized) Resized();
}

void Control::ApplyGeometry() {
  widget_->setGeometry(Twips::ToPixels(left_), Twips::ToPixels(top_), Twips::ToPixels(width_),
                       Twips::ToPixels(height_));
}

// The control's own setting, whether or not its form is on the screen.
bool Control::Visible() const { return !widget_->isHidden(); }
void Control::SetVisible(bool visible) { widget_->setVisible(visible); }

bool Control::Enabled() const { return !widget_->testAttribute(Qt::WA_Disabled); }
void Control::SetEnabled(bool enabled) { widget_->setEnabled(enabled); }

QString Control::ToolTipText() const { return widget_->toolTip(); }
void Control::SetToolTipText(const QString& text) { widget_->setToolTip(text); }

QString Control::AccessibleName() const { return widget_->accessibleName(); }
void Control::SetAccessibleName(const QString& name) { widget_->setAccessibleName(name); }

int Control::TabIndex() const { return form_->TabIndexOf(this); }
void Control::SetTabIndex(int index) { form_->MoveInTabOrder(this, index); }

void Control::SetTabStop(bool tabStop) {
  tabStop_ = tabStop;
  ApplyFocusPolicy();
}

// Without a tab stop a control still takes the focus from the mouse.
void Control::ApplyFocusPolicy() {
  if (!widget_) return;
  // The focus proxy, when there is one, is the part that actually takes the focus.
  QWidget* part = widget_->focusProxy() ? widget_->focusProxy() : widget_.data();
  const int policy = part->focusPolicy();
  // A part that takes no focus keeps none; a tab stop never grants it.
  if (policy == Qt::NoFocus) return;
  // For example, StrongFocus without a tab stop loses only TabFocus, keeping ClickFocus so the
  // mouse still focuses it.
  part->setFocusPolicy(static_cast<Qt::FocusPolicy>(tabStop_ ? policy | Qt::TabFocus : policy & ~Qt::TabFocus));
}

void Control::SetMousePointer(int pointer) {
  mousePointer_ = pointer;
  // vbDefault drops the control's own cursor rather than setting one.
  if (pointer == vbDefault)
    widget_->unsetCursor();
  else
    widget_->setCursor(CursorOf(pointer));
}

void Control::SetBackColor(long colour) {
  backColor_ = colour;
  ApplyColour(BackRole(), colour);
  // A control that does not fill its background stays transparent even though its palette holds
  // the colour.
  widget_->setAutoFillBackground(FillsBackground());
}

void Control::SetForeColor(long colour) {
  foreColor_ = colour;
  ApplyColour(ForeRole(), colour);
}

void Control::ApplyColour(QPalette::ColorRole role, long colour) {
  QPalette palette = widget_->palette();
  // Only the Active and Inactive groups change; the Disabled group keeps its colours.
  palette.setColor(QPalette::Active, role, ToQColor(colour));
  palette.setColor(QPalette::Inactive, role, ToQColor(colour));
  widget_->setPalette(palette);
}

QFont Control::Font() const { return widget_->font(); }
void Control::SetFont(const QFont& font) { widget_->setFont(font); }

QString Control::FontName() const { return Font().family(); }
double Control::FontSize() const { return Font().pointSizeF(); }
bool Control::FontBold() const { return Font().bold(); }
bool Control::FontItalic() const { return Font().italic(); }
bool Control::FontUnderline() const { return Font().underline(); }

void Control::SetFontName(const QString& name) {
  // Each font setter changes one attribute of the current font and writes it back, so the others
  // are kept.
  QFont font = Font();
  font.setFamily(name);
  SetFont(font);
}

void Control::SetFontSize(double points) {
  QFont font = Font();
  font.setPointSizeF(points);
  SetFont(font);
}

void Control::SetFontBold(bool bold) {
  QFont font = Font();
  font.setBold(bold);
  SetFont(font);
}

void Control::SetFontItalic(bool italic) {
  QFont font = Font();
  font.setItalic(italic);
  SetFont(font);
}

void Control::SetFontUnderline(bool underline) {
  QFont font = Font();
  font.setUnderline(underline);
  SetFont(font);
}

// The program puts the clerk into a whole-value box (a refused date, kept for
// correcting): its text is selected even where the box had the focus
// already, so that what is typed replaces it.
void Control::SetFocus() {
  widget_->setFocus(Qt::OtherFocusReason);
  // When the focus was already here no focus-in is routed, so the whole text is selected here. The
  // first click then keeps that selection only if it took.
  if (wholeValue_ && form_->activeControl_ == this && SelectWholeText()) keepClickSelection_ = WholeTextSelected();
}

void Control::TellSoon(const QString& message) {
  // Only one message is owed; a second call before it is shown replaces the first.
  owed_ = message;
  // Queued, so it runs once the event loop turns; by then key or focus routing may already have
  // shown it, and TellOwed finds nothing.
  QMetaObject::invokeMethod(this, [this] { TellOwed(); }, Qt::QueuedConnection);
}

bool Control::TellOwed() {
  if (owed_.isEmpty()) return false;
  // Cleared before the message box opens, so calls made while it is shown find nothing owed.
  Ui::Current().MsgBox(std::exchange(owed_, QString()), vbExclamation);
  return true;
}

void Control::ZOrder(int position) {
  // Any non-zero position sends the control behind.
  if (position == 0)
    widget_->raise();
  else
    widget_->lower();
}

// Paints at once instead of waiting for the event loop.
void Control::Refresh() { widget_->repaint(); }

Control* ControlOf(QWidget* widget) {
  // Walking up the parents maps an inner part, such as a list's viewport, to its control.
  for (QWidget* w = widget; w; w = w->parentWidget()) {
    const QVariant control = w->property(kControlProperty);
    if (control.isValid()) return static_cast<Control*>(control.value<QObject*>());
    // The window itself is checked, but nothing beyond it, so a popup or dialog is not taken for
    // the control behind it.
    if (w->isWindow()) break;
  }
  return nullptr;
}

}  // namespace forms
