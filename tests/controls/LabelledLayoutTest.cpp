// Where the labelled controls place their caption, entry box, search icon
// and marker within their own width, in twips.
#include <optional>

#include "LabelledTestSupport.h"

namespace {

// Expected placement of one labelled control, in twips. Each empty optional means that part must
// be hidden, and each value means it must be visible with that left edge (or, for the caption,
// that width).
struct Placed {
  std::optional<double> captionWidth;  // none: the caption is hidden
  double entryLeft;
  double entryWidth;
  std::optional<double> iconLeft;
  std::optional<double> markerLeft;
};

// Visibility is checked before position, so a hidden part's coordinates are never compared. Widths
// and the entry's left edge allow 0.01 twips of rounding, while the caption's, icon's and marker's
// left edges must match exactly.
void ExpectPlaced(const Report::LabelledControl& control, const Placed& expected) {
  EXPECT_EQ(control.Label.Visible(), expected.captionWidth.has_value());
  if (expected.captionWidth) {
    EXPECT_DOUBLE_EQ(control.Label.Left(), 0);
    EXPECT_NEAR(control.Label.Width(), *expected.captionWidth, 0.01);
  }
  EXPECT_NEAR(control.Entry.Left(), expected.entryLeft, 0.01);
  EXPECT_NEAR(control.Entry.Width(), expected.entryWidth, 0.01);
  EXPECT_EQ(control.lblSearch.Visible(), expected.iconLeft.has_value());
  if (expected.iconLeft) {
    EXPECT_DOUBLE_EQ(control.lblSearch.Left(), *expected.iconLeft);
  }
  EXPECT_EQ(control.lblMandatory.Visible(), expected.markerLeft.has_value());
  if (expected.markerLeft) {
    EXPECT_DOUBLE_EQ(control.lblMandatory.Left(), *expected.markerLeft);
  }
}

struct TextLayoutCase {
  double width;
  QString caption;
  int labelWidth;
  bool search;
  QString mandatory;
  Placed placed;
};

using LabelledLayout = LabelledTest;

TEST_F(LabelledLayout, TheTextEntryControlSharesItsWidthAmongItsParts) {
  const std::nullopt_t none = std::nullopt;
  // Read against width 3000 with label width 1300 and the marker only: the caption is 1300 - 100 =
  // 1200, the entry starts at 1300 and is 3000 - 1300 - 200 = 1500 wide, and the marker sits at
  // 3000 - 100. With label width 0 the entry starts at a third of the width, 1000, and the caption
  // is 900. The search icon costs the entry 400, with the icon at 2700, and icon plus marker cost
  // 500. An empty caption is hidden and the entry starts at 0.
  const TextLayoutCase cases[] = {
      {3000, "Pay Period", 1300, false, "txtPay_Period", {1200, 1300, 1500, none, 2900}},
      {3000, "Pay Period", 0, false, "", {900, 1000, 2000, none, none}},
      {3000, "Pay Period", 0, true, "", {900, 1000, 1600, 2700, none}},
      {3000, "Pay Period", 1300, true, "x", {1200, 1300, 1200, 2600, 2900}},
      {4500, "Tarikh:", 0, false, "x", {1400, 1500, 2800, none, 4400}},
      {3000, "", 1300, false, "", {none, 0, 3000, none, none}},
      {3000, "", 0, false, "x", {none, 0, 2800, none, 2900}},
      {3000, "", 0, true, "", {none, 0, 2700, 2800, none}},
      {3000, "", 0, true, "x", {none, 0, 2500, 2600, 2900}},
  };
  for (const TextLayoutCase& c : cases) {
    SCOPED_TRACE(QStringLiteral("width %1 caption '%2' label width %3 search %4 mandatory '%5'")
                     .arg(c.width)
                     .arg(c.caption)
                     .arg(c.labelWidth)
                     .arg(c.search)
                     .arg(c.mandatory)
                     .toStdString());
    // The placement is checked only after all five setters have run, and none of them may raise a
    // message box.
    frmLabelledHost& host = Host();
    Report::TextBox& field = host.txtField;
    field.SetWidth(c.width);
    field.SetLabelName(c.caption);
    field.SetLabelWidth(c.labelWidth);
    field.SetSearch(c.search);
    field.SetMandatory(c.mandatory);
    ExpectPlaced(field, c.placed);
    EXPECT_TRUE(Messages().isEmpty());
  }
}

TEST_F(LabelledLayout, ALayoutThatCannotBeDoneShowsItsMessageAndStops) {
  frmLabelledHost& host = Host();
  Report::TextBox& field = host.txtField;
  field.SetLabelName("Pay Period");
  field.SetLabelWidth(100);
  // Label width 100 is accepted and leaves a caption 100 - 100 = 0 wide, with the entry starting
  // at 100.
  EXPECT_DOUBLE_EQ(field.Label.Width(), 0) << "100 itself is accepted";
  EXPECT_DOUBLE_EQ(field.Entry.Left(), 100);
  // Below 100 the message is shown and the layout stops, so the entry keeps the left edge it had.
  field.SetLabelWidth(50);
  EXPECT_EQ(Messages(), QStringList{"LabelWidth must greater than 100"});
  EXPECT_DOUBLE_EQ(field.Entry.Left(), 100) << "left as far as it was laid out";

  // The prompts are cleared so that only the next message is compared.
  ui->Clear();
  field.SetLabelWidth(0);
  // With label width 0 and width 200, 200 / 3 - 100 is negative, so ResizeScreen refuses with a
  // message quoting that formula.
  field.SetWidth(200);
  field.ResizeScreen();
  EXPECT_EQ(Messages(), QStringList{"UserControl.Width / 3 - 100 < 0"});
}

TEST_F(LabelledLayout, TheTextEntryControlIsOneLineHighAtLeastAndGrowsWithItsHeights) {
  frmLabelledHost& host = Host();
  Report::TextBox& field = host.txtField;
  // A control height below 285 is raised to 285 by ResizeScreen, and the entry takes the same
  // height.
  field.SetHeight(200);
  field.ResizeScreen();
  EXPECT_DOUBLE_EQ(field.Height(), 285);
  EXPECT_DOUBLE_EQ(field.Entry.Height(), 285);
  // A taller entry height lifts the control to 380 with it, while the caption stays one line (285)
  // high.
  field.SetTextBoxHeight(380);
  EXPECT_DOUBLE_EQ(field.Height(), 380);
  EXPECT_DOUBLE_EQ(field.Entry.Height(), 380);
  EXPECT_DOUBLE_EQ(field.Label.Height(), 285);
  // The entry keeps the width of the last layout (3000) because only the width changed.
  field.SetWidth(4000);
  EXPECT_DOUBLE_EQ(field.Entry.Width(), 3000) << "a new width alone lays nothing out";
}

// The open button stands 10 twips right of the entry box and ends at the
// control's right edge at the latest, with a caption or without, beside the
// search icon and the marker or alone, so that its arrow is never cut.
TEST_F(LabelledLayout, TheDropDownControlLeavesRoomForItsOpenButton) {
  frmLabelledHost& host = Host();
  Report::ComboBox& field = host.cboField;
  // Shared check: the open button starts 10 twips after the entry's right edge, and the button's
  // right edge lies within the control's width.
  const auto buttonWithinTheControl = [&] {
    EXPECT_DOUBLE_EQ(field.cmdDropDownList.Left(), field.Entry.Left() + field.Entry.Width() + 10);
    EXPECT_LE(field.cmdDropDownList.Left() + field.cmdDropDownList.Width(), field.Width());
  };
  field.Move(0, 0, 3255, 380);
  field.SetCombo(true);
  field.SetLabelName("Pay Mode");
  field.SetLabelWidth(1320);
  // At 3255 wide with label width 1320, the entry is 3255 - 1320 - 355 = 1580 wide and ends at
  // 2900, so the button starts at 2910. The hidden picture is placed there too.
  ExpectPlaced(field, {1220, 1320, 1580, std::nullopt, std::nullopt});
  EXPECT_TRUE(field.cmdDropDownList.Visible());
  EXPECT_FALSE(field.ImageDropDownList.Visible());
  EXPECT_DOUBLE_EQ(field.cmdDropDownList.Left(), 2910);
  EXPECT_DOUBLE_EQ(field.ImageDropDownList.Left(), 2910);
  EXPECT_DOUBLE_EQ(field.Entry.Height(), 380) << "the control's height";
  buttonWithinTheControl();

  field.SetLabelWidth(0);
  buttonWithinTheControl();

  field.SetLabelWidth(1320);
  field.SetSearch(true);
  field.SetMandatory("Pay_Mode");
  // With the icon and the marker, the entry is 1080 wide from 1320, the icon sits at 2855 and the
  // marker at 3155.
  ExpectPlaced(field, {1220, 1320, 3255 - 1220 - 600 - 355, 3255 - 400, 3255 - 100});
  buttonWithinTheControl();

  field.SetLabelName("");
  field.SetSearch(false);
  field.SetMandatory("");
  // With no caption, the entry spans from 0 to all but the 355 kept for the button.
  EXPECT_DOUBLE_EQ(field.Entry.Width(), 3255 - 355);
  buttonWithinTheControl();
  field.SetCombo(false);
  EXPECT_DOUBLE_EQ(field.Entry.Width(), 3255 - 100) << "without the list the entry box is 100 short";
  EXPECT_FALSE(field.cmdDropDownList.Visible());
  EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(LabelledLayout, ADropDownControlBelowOneLineIsMadeOneLineHighAndNothingElse) {
  frmLabelledHost& host = Host();
  Report::ComboBox& field = host.cboField;
  field.SetLabelName("Pay Mode");
  const double entryLeft = field.Entry.Left();
  // The height is one below the minimum, so SetLabelWidth raises it to 285 with a message, and the
  // entry's left edge shows that no layout followed.
  field.SetHeight(284);
  field.SetLabelWidth(2000);
  EXPECT_DOUBLE_EQ(field.Height(), 285);
  EXPECT_EQ(Messages(), QStringList{"UserControl.height can not less than 285"});
  EXPECT_DOUBLE_EQ(field.Entry.Left(), entryLeft);

  ui->Clear();
  // The drop-down refuses a label width below 100 as the text entry does, and keeps its layout;
  // 100 itself gives a zero-width caption.
  field.SetLabelWidth(50);
  EXPECT_EQ(Messages(), QStringList{"LabelWidth must greater than 100"});
  EXPECT_DOUBLE_EQ(field.Entry.Left(), entryLeft);
  field.SetLabelWidth(100);
  EXPECT_DOUBLE_EQ(field.Label.Width(), 0);
  EXPECT_DOUBLE_EQ(field.Entry.Left(), 100);
}

}  // namespace
