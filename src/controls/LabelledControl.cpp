/*
 * Builds the labelled control from a caption, an entry box, a search image and a red "*" label,
 * and relays the entry box's events. Key, change and mouse-down events pass through virtual
 * handlers that a derived control supplies; clicks, KeyUp and MouseUp go straight to the host's
 * events, and mouse moves come from an event filter. The focus events of every part funnel through
 * PartGotFocus, PartValidate and PartLostFocus, which share holdsFocus_ so the host sees one entry
 * and one exit. Setters store the value, pass it to a part, lay out again where the layout
 * changes, then raise PropertyChanged.
 */
#include "controls/LabelledControl.h"

#include <QApplication>
#include <QMouseEvent>
#include <functional>
#include <optional>

#include "controls/ControlPictures.h"
#include "controls/PropertyErrors.h"
#include "platform/forms/Colors.h"
#include "platform/forms/KeyCodes.h"
#include "platform/forms/Twips.h"
#include "platform/forms/Ui.h"

namespace Report {
namespace {

// Only tops and sizes are fixed here; LayOutAcross sets the lefts.
constexpr double kMarkerTop = 90;
constexpr double kMarkerSize = 135;
constexpr double kSearchTop = 60;
constexpr double kSearchSize = 195;
constexpr double kEntryFontSize = 9;

// Reports the mouse moving over a part, which the platform's controls do not
// raise.
class MouseMoves : public QObject {
 public:
  using Raise = std::function<void(int, int, double, double)>;

  // Parented to owner, so Qt deletes the filter with it; tracking is turned on so moves arrive
  // without a button held.
  MouseMoves(QWidget* part, QWidget* origin, Raise raise, QObject* owner)
      : QObject(owner), origin_(origin), raise_(std::move(raise)) {
    part->setMouseTracking(true);
    part->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Returning false in every case lets the part still handle the event itself.
    if (event->type() != QEvent::MouseMove) return false;
    const auto& move = static_cast<QMouseEvent&>(*event);
    // Mapped to origin so X and Y are measured from the entry box even when the watched widget is
    // its focus proxy.
    const QPoint at = static_cast<QWidget*>(watched)->mapTo(origin_, move.position().toPoint());
    raise_(ButtonsHeld(move.buttons()), forms::ShiftOf(move.modifiers()), forms::Twips::FromPixels(at.x()),
           forms::Twips::FromPixels(at.y()));
    return false;
  }

 private:
  static int ButtonsHeld(Qt::MouseButtons buttons) {
    // With the left and right buttons held this gives vbLeftButton | vbRightButton.
    return (buttons & Qt::LeftButton ? forms::vbLeftButton : 0) |
           (buttons & Qt::RightButton ? forms::vbRightButton : 0) |
           (buttons & Qt::MiddleButton ? forms::vbMiddleButton : 0);
  }

  QWidget* origin_;
  Raise raise_;
};

// The places of the entry box, the search icon and the marker by whether a
// caption, the icon and the marker are shown. The entry box gives up
// `reserve` twips at its right to the icon and the marker (beside the
// caption's width and the button's); the icon stands iconFromRight twips
// from the control's right edge, the marker always 100.
struct RowRule {
  bool captioned;
  bool search;
  bool mandatory;
  std::optional<double> reserve;  // none: the entry box keeps the width it has
  double iconFromRight;
};

// With a caption, the icon and the marker all shown, 600 twips are reserved, the icon stands 400
// from the right edge and the marker 100.
constexpr RowRule kRowRules[] = {
    {true, false, false, std::nullopt, 0},  {true, false, true, 300, 0},
    {true, true, false, 500, 300},          {true, true, true, 600, 400},
    {false, false, false, std::nullopt, 0}, {false, false, true, 200, 0},
    {false, true, false, 300, 200},         {false, true, true, 500, 400},
};

constexpr double kMarkerFromRight = 100;

// The table holds all eight combinations of the three flags, so a match is always found and the
// fallback is not reached.
const RowRule& RowRuleFor(bool captioned, bool search, bool mandatory) {
  for (const RowRule& rule : kRowRules)
    if (rule.captioned == captioned && rule.search == search && rule.mandatory == mandatory) return rule;
  return kRowRules[0];
}

}  // namespace

LabelledControl::LabelledControl(forms::Container container, const QString& name, int index, const QString& entryName)
    : forms::UserControl(container, name, index),
      Label(*this, "Label"),
      Entry(*this, entryName),
      lblSearch(*this, "lblSearch"),
      lblMandatory(*this, "lblMandatory") {
  // The control's own surface raises nothing: the host's clicks and mouse
  // events come from the entry box.
  Widget()->removeEventFilter(this);

  Label.SetFontName("Arial Narrow");
  Label.SetFontSize(kEntryFontSize);
  Label.SetBackStyle(forms::vbTransparent);
  lblSearch.SetStretch(true);
  lblSearch.SetPicture(ControlPictures::SearchIcon());
  lblSearch.Widget()->setCursor(Qt::PointingHandCursor);
  lblMandatory.SetCaption("*");
  lblMandatory.SetForeColor(forms::vbRed);
  lblMandatory.SetBackStyle(forms::vbTransparent);
  lblMandatory.SetFontName("MS Sans Serif");
  lblMandatory.SetFontSize(8.25);
  lblMandatory.SetFontBold(true);
  // Left at 0 for now: LayOutAcross places the marker and the icon against the right edge.
  lblMandatory.Move(0, kMarkerTop, kMarkerSize, kMarkerSize);
  lblSearch.Move(0, kSearchTop, kSearchSize, kSearchSize);

  Entry.GotFocus = [this] { EntryGotFocus(); };
  // The derived control's own check runs first; the host's Validate is asked only if that check
  // did not cancel.
  Entry.Validate = [this](bool& Cancel) {
    EntryValidate(Cancel);
    if (!Cancel) PartValidate(Cancel);
  };
  // The derived control handles the entry box first, then the control-wide exit runs if the focus
  // has left every part.
  Entry.LostFocus = [this] {
    EntryLostFocus();
    PartLostFocus();
  };
  Entry.KeyDown = [this](int& KeyCode, int Shift) { EntryKeyDown(KeyCode, Shift); };
  Entry.KeyPress = [this](int& KeyAscii) { EntryKeyPress(KeyAscii); };
  Entry.KeyUp = [this](int& KeyCode, int Shift) { KeyUp(KeyCode, Shift); };
  Entry.Change = [this] { EntryChange(); };
  Entry.Click = [this] { Click(); };
  Entry.DblClick = [this] { DblClick(); };
  Entry.MouseDown = [this](int Button, int Shift, double X, double Y) { EntryMouseDown(Button, Shift, X, Y); };
  Entry.MouseUp = [this](int Button, int Shift, double X, double Y) { MouseUp(Button, Shift, X, Y); };
  // A focus proxy receives the mouse itself, so that widget is watched; positions are still mapped
  // to the entry box.
  QWidget* editor = Entry.Widget()->focusProxy() ? Entry.Widget()->focusProxy() : Entry.Widget();
  // Not kept: the filter's parent is this control, which deletes it.
  new MouseMoves(
      editor, Entry.Widget(), [this](int Button, int Shift, double X, double Y) { MouseMove(Button, Shift, X, Y); },
      this);
}

void LabelledControl::SetFocus() { Entry.SetFocus(); }

void LabelledControl::WriteProperties(PropertyBag& bag) {
  SaveTo(bag);
  // After SaveTo, the entry box and the caption are set back to the fixed font size.
  ApplyFontSizes();
}

// Copies through a property bag, so the new element loads by the same ReadProperties path as a
// screen load.
void LabelledControl::CopyMembersFrom(const LabelledControl& source) {
  CopyCommonFrom(source);
  SetUserMode(source.UserMode());
  PropertyBag bag;
  source.SaveTo(bag);
  ReadProperties(bag);
}

void LabelledControl::SetFieldTag(const QString& value) {
  fieldTag_ = value;
  Changed("FieldTag");
}

void LabelledControl::SetFormat(int value) {
  TakeFormat(value);
  Changed("Format");
}

// A number, an amount, a date or a period is replaced whole: the entry box
// selects it when clicked into.
void LabelledControl::TakeFormat(int value) {
  format_ = value;
  Entry.SetWholeValue(SystemFunction::InputFormat::TakesWholeValue(value));
}

void LabelledControl::SetMaxLength(int value) {
  maxLength_ = value;
  Entry.SetMaxLength(value);
  Changed("MaxLength");
}

void LabelledControl::SetMandatory(const QString& value) {
  mandatory_ = value;
  // Mandatory, Search, LabelName and LabelWidth move parts, so their setters lay out again before
  // raising PropertyChanged; the other setters only pass the value on.
  ResizeScreen();
  Changed("Mandatory");
}

void LabelledControl::SetSearch(bool value) {
  search_ = value;
  ResizeScreen();
  Changed("Search");
}

void LabelledControl::SetSearchIdLink(const QString& value) {
  searchIdLink_ = value;
  Changed("SearchIdLink");
}

void LabelledControl::SetLabelName(const QString& value) {
  labelName_ = value;
  Label.SetCaption(value);
  ResizeScreen();
  Changed("LabelName");
}

void LabelledControl::SetLabelAligment(int value) {
  labelAligment_ = value;
  Label.SetAlignment(value);
  Changed("LabelAligment");
}

void LabelledControl::SetLabelWidth(int value) {
  labelWidth_ = value;
  Label.SetWidth(value);
  ResizeScreen();
  Changed("LabelWidth");
}

void LabelledControl::SetBackColor(long value) {
  Entry.SetBackColor(value);
  Changed("BackColor");
}

void LabelledControl::SetForeColor(long value) {
  Entry.SetForeColor(value);
  Changed("ForeColor");
}

void LabelledControl::SetEnabled(bool value) {
  Entry.SetEnabled(value);
  Changed("Enabled");
}

void LabelledControl::SetLocked(bool value) {
  Entry.SetLocked(value);
  Changed("Locked");
}

int LabelledControl::BackStyle() const {
  // Reading raises only at run time; in a designer the saved value is returned.
  if (userMode_) RaisePropertyError(errGetNotSupportedAtRuntime);
  return backStyle_;
}

void LabelledControl::SetBackStyle(int) {
  // Every call raises; only the error code depends on the mode.
  RaisePropertyError(userMode_ ? errSetNotSupportedAtRuntime : errSetNotSupported);
}

void LabelledControl::SetBorderStyle(int value) {
  Entry.SetBorderStyle(value);
  Changed("BorderStyle");
}

void LabelledControl::SetText(const QString& value) {
  Entry.SetText(value);
  Changed("Text");
}

void LabelledControl::LayoutMessage(const QString& text) { forms::Ui::Current().MsgBox(text, forms::vbOKOnly); }

// Example: W 4500, LabelWidth 0, no button, caption and icon shown: the caption is 1400 wide and
// the entry box sits at 1500, first 3000 wide, then the rule's 500 reserve makes it 4500 - 1400 -
// 500 = 2600, and the icon sits at 4200.
bool LabelledControl::LayOutAcross(double W, double buttonWidth, double plainEntryWidth) {
  const bool captioned = !labelName_.isEmpty();
  Entry.SetAccessibleName(forms::NameOfCaption(labelName_));
  double captionWidth = 0;
  if (captioned) {
    Label.SetVisible(true);
    Label.SetCaption(labelName_);
    // Below a width of 300, a third less 100 would give the caption a negative width.
    if (W / 3 - 100 < 0) {
      LayoutMessage(QStringLiteral("UserControl.Width / 3 - 100 < 0"));
      return false;
    }
    Label.SetLeft(0);
    if (labelWidth_ != 0) {
      // Below 100, the caption, which is 100 narrower than its column, would get a negative width.
      if (labelWidth_ < 100) {
        LayoutMessage(QStringLiteral("LabelWidth must greater than 100"));
        return false;
      }
      captionWidth = labelWidth_ - 100;
      Entry.SetLeft(labelWidth_);
      Entry.SetWidth(W - labelWidth_ - buttonWidth);
    } else {
      captionWidth = W / 3 - 100;
      Entry.SetLeft(W / 3);
      Entry.SetWidth(2 * W / 3 - buttonWidth);
    }
    Label.SetWidth(captionWidth);
  } else {
    Label.SetVisible(false);
    Entry.SetLeft(0);
  }

  const RowRule& rule = RowRuleFor(captioned, search_, !mandatory_.isEmpty());
  // A reserve replaces the width set above, counting from the caption's width; with no reserve a
  // captioned entry box keeps that width and an uncaptioned one takes plainEntryWidth.
  if (rule.reserve)
    Entry.SetWidth(W - captionWidth - *rule.reserve - buttonWidth);
  else if (!captioned)
    Entry.SetWidth(plainEntryWidth);
  lblSearch.SetVisible(rule.search);
  if (rule.search) lblSearch.SetLeft(W - rule.iconFromRight);
  lblMandatory.SetVisible(rule.mandatory);
  if (rule.mandatory) lblMandatory.SetLeft(W - kMarkerFromRight);
  return true;
}

bool LabelledControl::KeyReachesHost(SystemFunction::InputFormat::KeyJudgement judgement) {
  using SystemFunction::InputFormat::KeyJudgement;
  return judgement == KeyJudgement::Refused || judgement == KeyJudgement::Unfiltered;
}

void LabelledControl::ApplyLeaving(const SystemFunction::InputFormat::ExitResult& result) {
  Entry.SetText(result.text);
  if (result.returnFocus) Entry.SetFocus();
}

void LabelledControl::ApplyFontSizes() {
  Entry.SetFontSize(kEntryFontSize);
  Label.SetFontSize(kEntryFontSize);
}

bool LabelledControl::HoldsFocus() const {
  QWidget* focus = QApplication::focusWidget();
  // Any descendant widget counts, so focus in any part of the control still holds it.
  return focus && Widget()->isAncestorOf(focus);
}

void LabelledControl::PartGotFocus() {
  // Guards against moving from one part to another raising GotFocus again.
  if (holdsFocus_) return;
  holdsFocus_ = true;
  GotFocus();
}

// Raised while the focus is moving on, so it is already where it goes.
void LabelledControl::PartValidate(bool& Cancel) {
  // If the focus landed on another part of this control, the move is internal and the host is not
  // asked.
  if (!HoldsFocus()) Validate(Cancel);
}

void LabelledControl::PartLostFocus() {
  // Does nothing when the control never had the focus or still has it in another part; ExitFocus
  // runs before the host's LostFocus.
  if (!holdsFocus_ || HoldsFocus()) return;
  holdsFocus_ = false;
  ExitFocus();
  LostFocus();
}

void LabelledControl::ForwardFocus(forms::Control& part) {
  // Replaces whatever handlers the part had for these three events.
  part.GotFocus = [this] { PartGotFocus(); };
  part.Validate = [this](bool& Cancel) { PartValidate(Cancel); };
  part.LostFocus = [this] { PartLostFocus(); };
}

// Coming into the entry box selects its text, unless a mouse button pressed
// in it brought the focus (the press places the caret).
void LabelledControl::EntryGotFocus() {
  if (!mouseDownFlag_) {
    Entry.SetSelStart(0);
    Entry.SetSelLength(static_cast<int>(Entry.Text().size()));
  }
  PartGotFocus();
}

// Empty defaults; a derived control overrides only the ones it needs.
void LabelledControl::EntryKeyDown(int&, int) {}

void LabelledControl::EntryValidate(bool&) {}

}  // namespace Report
