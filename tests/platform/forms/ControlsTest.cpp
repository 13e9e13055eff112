/*
 * Tests single controls on frmControls: a check box, option buttons, frames, a tab strip, a month
 * view, a progress bar, a label, a rich text box and a timer. The form's handlers append text to
 * events, so the tests check which changes raise an event and in what order. Some tests call
 * setters directly. Others show the form and click with QTest, or read back pixels and widget
 * sizes from Qt.
 */
#include <QCalendarWidget>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QSet>
#include <QTableView>
#include <QTabBar>

#include "FormsTestSupport.h"
#include "platform/forms/Controls.h"

namespace {

using namespace forms;

class frmControls : public Form {
 public:
  frmControls() : Form("frmControls") {
    chkEmployee_Resign.Click = [this] { events << QStringLiteral("chk %1").arg(chkEmployee_Resign.Value()); };
    optEA.Click = [this] { events << "optEA"; };
    optEC.Click = [this] { events << "optEC"; };
    // optInFrame sits in Frame1, a group of its own, and starts chosen so the exclusion test can
    // see it stay chosen.
    optInFrame.SetValue(true);
    TabStrip1.Click = [this] { events << "tab " + TabStrip1.SelectedItem()->Caption(); };
    Calendar.DateClick = [this](const QDate& day) { events << "DateClick " + day.toString("dd-MM-yyyy"); };
    Calendar.DateDblClick = [this](const QDate& day) { events << "DateDblClick " + day.toString("dd-MM-yyyy"); };
    Timer1.Tick = [this] { events << "tick"; };
  }
  CheckBox chkEmployee_Resign{this, "chkEmployee_Resign"};
  OptionButton optEA{this, "optEA"};
  OptionButton optEC{this, "optEC"};
  Frame Frame1{this, "Frame1"};
  OptionButton optInFrame{Frame1, "optInFrame"};
  TabStrip TabStrip1{this, "TabStrip1"};
  MonthView Calendar{this, "Calendar"};
  ProgressBar ProgressBar1{this, "ProgressBar1"};
  Label lblYear{this, "lblYear"};
  RichTextBox txtTheCode{this, "txtTheCode"};
  Timer Timer1{this, "Timer1"};
  QStringList events;
};

using FormsControls = FormsTest;

TEST_F(FormsControls, ACheckBoxClicksOnEveryChangeOfValue) {
  frmControls& form = Forms::get<frmControls>();
  form.chkEmployee_Resign.SetValue(vbChecked);
  form.chkEmployee_Resign.SetValue(vbChecked);
  form.chkEmployee_Resign.SetValue(vbGrayed);
  QTest::mouseClick(form.chkEmployee_Resign.Widget(), Qt::LeftButton);
  QTest::mouseClick(form.chkEmployee_Resign.Widget(), Qt::LeftButton);
  // Setting Checked twice raises one Click, and Grayed raises "chk 2". The two mouse clicks then
  // go from Grayed to Checked, then to Unchecked.
  EXPECT_EQ(form.events, (QStringList{"chk 1", "chk 2", "chk 1", "chk 0"}));
}

// A frame without a border (the launcher's button frame) draws none, so a
// button at its edge covers no line of it: every pixel of the empty frame
// is its face colour. One with a border draws its line.
TEST_F(FormsControls, AFrameWithoutABorderDrawsNone) {
  frmControls& form = Forms::get<frmControls>();
  form.Frame1.Move(0, 0, 1500, 1500);
  // Hiding the option button leaves only the frame itself in the grab.
  form.optInFrame.SetVisible(false);
  // Counts the distinct pixel colours of the frame's rendered image: 1 means plain face colour
  // only.
  const auto distinctColours = [&] {
    const QImage image = form.Frame1.Widget()->grab().toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
    return colours.size();
  };
  form.Frame1.SetBorderStyle(0);
  EXPECT_EQ(distinctColours(), 1);
  form.Frame1.SetBorderStyle(1);
  EXPECT_GT(distinctColours(), 1);
}

TEST_F(FormsControls, OptionButtonsExcludeEachOtherWithinTheirContainer) {
  frmControls& form = Forms::get<frmControls>();
  form.optEA.SetValue(true);
  // Choosing optEC unsets optEA, and each choice raises its own Click.
  form.optEC.SetValue(true);
  EXPECT_FALSE(form.optEA.Value());
  EXPECT_TRUE(form.optInFrame.Value()) << "another container is another group";
  EXPECT_EQ(form.events, (QStringList{"optEA", "optEC"}));
  form.optEC.SetValue(false);
  EXPECT_FALSE(form.optEC.Value());
}

TEST_F(FormsControls, ATabStripChoosesItsFirstTabQuietlyAndClicksOnLaterChoices) {
  frmControls& form = Forms::get<frmControls>();
  TabCollection& tabs = form.TabStrip1.Tabs();
  // The first tab added becomes selected without a Click; indexes count from 1.
  tabs.Add("Maybank");
  tabs.Add(0, "second", "Others");
  EXPECT_TRUE(form.events.isEmpty());
  EXPECT_EQ(form.TabStrip1.SelectedItem()->Index(), 1);
  // tabs("second") looks the tab up by key, and tabs(2) by index.
  form.TabStrip1.SetSelectedItem(tabs("second"));
  EXPECT_EQ(form.events, QStringList{"tab Others"});
  EXPECT_TRUE(tabs(2).Selected());

  form.TabStrip1.Move(0, 0, 6000, 3000);
  ASSERT_TRUE(ShowActive(form));
  QCoreApplication::processEvents();
  // Tabs added before the form showed must still give a tab bar with height.
  EXPECT_GT(form.TabStrip1.Widget()->findChild<QTabBar*>()->height(), 0) << "tabs added before the form showed are drawn";
}

TEST_F(FormsControls, TheMonthViewReportsClickedAndDoubleClickedDays) {
  frmControls& form = Forms::get<frmControls>();
  ASSERT_TRUE(ShowActive(form));
  form.Calendar.Move(0, 0, 4500, 3300);
  form.Calendar.SetValue(QDate(2024, 3, 5));
  EXPECT_TRUE(form.events.isEmpty()) << "setting Value raises nothing";
  // Emits the calendar widget's clicked signal directly, standing in for a real click.
  form.Calendar.Calendar()->clicked(QDate(2024, 3, 7));
  EXPECT_EQ(form.events, QStringList{"DateClick 07-03-2024"});
  auto* days = form.Calendar.Calendar()->findChild<QTableView*>();
  form.events.clear();
  const QPoint cell = days->visualRect(days->currentIndex()).center();
  // The double click lands on the current cell, the 5 March that SetValue set. contains() is used
  // since the clicks of a double click may add further events.
  QTest::mouseDClick(days->viewport(), Qt::LeftButton, Qt::NoModifier, cell);
  EXPECT_TRUE(form.events.contains("DateDblClick 05-03-2024")) << form.events.join(", ").toStdString();
}

TEST_F(FormsControls, AProgressBarRefusesAValueOutsideItsRange) {
  frmControls& form = Forms::get<frmControls>();
  form.ProgressBar1.SetMax(60);
  form.ProgressBar1.SetValue(30);
  EXPECT_EQ(form.ProgressBar1.Value(), 30);
  // 61 is just over the maximum of 60.
  EXPECT_THROW(form.ProgressBar1.SetValue(61), ControlError);
}

TEST_F(FormsControls, ALabelShowsItsCaptionWithoutMnemonicMarks) {
  frmControls& form = Forms::get<frmControls>();
  form.lblYear.SetCaption("&Year && Month");
  EXPECT_EQ(form.lblYear.Caption(), "&Year && Month");
  // Caption keeps the & marks as written; the widget drops the mnemonic "&" and shows "&&" as "&".
  EXPECT_EQ(static_cast<QLabel*>(form.lblYear.Widget())->text(), "Year & Month");
  form.lblYear.SetAutoSize(true);
  // AutoSize makes the width the widget's size hint, converted from pixels to twips.
  EXPECT_EQ(form.lblYear.Width(), Twips::FromPixels(form.lblYear.Widget()->sizeHint().width()));
}

// The statement screens' captions begin with section marks such as "<B>";
// read as markup they would vanish.
TEST_F(FormsControls, ALabelShowsACaptionThatLooksLikeMarkupAsWritten) {
  frmControls& form = Forms::get<frmControls>();
  form.lblYear.SetAutoSize(true);
  form.lblYear.SetCaption("");
  // Measured with AutoSize on. Read as markup, "<i></i>" would show nothing and stay at the empty
  // width; shown as written it is at least 300 twips wider.
  const double empty = form.lblYear.Width();
  form.lblYear.SetCaption("<i></i>");
  EXPECT_GT(form.lblYear.Width(), empty + 300);
}

TEST_F(FormsControls, ARichTextBoxHoldsAScriptWithCrLfLines) {
  frmControls& form = Forms::get<frmControls>();
  int changes = 0;
  form.txtTheCode.Change = [&changes] { ++changes; };
  form.txtTheCode.SetText("Dim a\r\na = 1");
  EXPECT_EQ(form.txtTheCode.Text(), "Dim a\r\na = 1");
  EXPECT_EQ(changes, 1);
  // "Dim a\r\n" is 7 characters, so a selection from 7 of length 1 is the second line's "a". The
  // CrLf must be kept as two characters.
  form.txtTheCode.SetSelStart(7);
  form.txtTheCode.SetSelLength(1);
  EXPECT_EQ(form.txtTheCode.SelText(), "a");
  form.txtTheCode.SetLocked(true);
  EXPECT_TRUE(form.txtTheCode.Locked());
}

TEST_F(FormsControls, ATimerTicksWhileEnabledWithAnInterval) {
  frmControls& form = Forms::get<frmControls>();
  form.Timer1.SetInterval(5);
  // Polls for up to 2000 ms for a tick at the 5 ms interval.
  QTRY_VERIFY_WITH_TIMEOUT(form.events.contains("tick"), 2000);
  form.Timer1.SetEnabled(false);
  form.events.clear();
  // Waits 30 ms, six intervals, to show that no tick comes once disabled.
  QTest::qWait(30);
  EXPECT_TRUE(form.events.isEmpty());
}

}  // namespace
