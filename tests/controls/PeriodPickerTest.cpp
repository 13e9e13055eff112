/*
 * Tests the month picker, which writes a chosen month and year as MM-YYYY into period boxes of a
 * variance report form chosen by a key. Each test goes through the shared Open helper, which runs
 * an action on the shown picker. The writes list gathers each box written as "form.box text", in
 * order, and message and modal prompts are read from the scripted Ui. The key cases check which
 * boxes each key names and that any other key writes nothing. Other tests check the month buttons'
 * grid and tags, the year list, the mouse pointer while writing, the window's look, and that the
 * picker unloads.
 */
#include <QGuiApplication>
#include <QScreen>

#include "PickerTestSupport.h"
#include "controls/frmPeriodCalendar.h"
#include "platform/forms/Alignment.h"
#include "platform/forms/ControlError.h"
#include "platform/forms/MousePointer.h"

namespace {

using forms::Forms;

// ASSERT_NE returns only from this helper, so a missing button fails the test without clicking.
void ClickMonth(frmPeriodCalendar& picker, const QString& buttonName) {
  auto* button = dynamic_cast<forms::CommandButton*>(picker.FindControl(buttonName));
  ASSERT_NE(button, nullptr) << buttonName.toStdString();
  QTest::mouseClick(button->Widget(), Qt::LeftButton);
}

// A key for the picker and the writes expected from it, in order, after March is picked.
struct PeriodKeyCase {
  const char* key;
  QStringList writes;
};

// Makes gtest name each parameter by its key in failure output.
void PrintTo(const PeriodKeyCase& keyCase, std::ostream* out) { *out << '"' << keyCase.key << '"'; }

class PeriodPickerKeys : public PickerTest, public ::testing::WithParamInterface<PeriodKeyCase> {};

TEST_P(PeriodPickerKeys, AMonthGoesToTheBoxesTheKeyNamesInOrderAndThePickerUnloads) {
  Open<frmPeriodCalendar>(GetParam().key, [](frmPeriodCalendar& picker) { ClickMonth(picker, "cmdMarch"); });
  EXPECT_EQ(writes, GetParam().writes);
  EXPECT_FALSE(Forms::IsLoaded<frmPeriodCalendar>());
  EXPECT_TRUE(ui->Prompts(forms::PromptKind::MsgBox).empty());
}

// A From key writes the same period into its From box and then its To box. A To key writes its To
// box only.
INSTANTIATE_TEST_SUITE_P(EveryKey, PeriodPickerKeys,
                         ::testing::Values(PeriodKeyCase{"PeriodFrom",
                                                         {"frmVariance_Report.txtPeriod_From 03-2024",
                                                          "frmVariance_Report.txtPeriod_To 03-2024"}},
                                           PeriodKeyCase{"PeriodTo", {"frmVariance_Report.txtPeriod_To 03-2024"}},
                                           PeriodKeyCase{"ComparePeriodFrom",
                                                         {"frmVariance_Report.txtCompare_Period_From 03-2024",
                                                          "frmVariance_Report.txtCompare_Period_To 03-2024"}},
                                           PeriodKeyCase{"ComparePeriodTo",
                                                         {"frmVariance_Report.txtCompare_Period_To 03-2024"}}));

class PeriodPickerUnknownKeys : public PickerTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(PeriodPickerUnknownKeys, WriteNothingAndStillUnloadThePicker) {
  Open<frmPeriodCalendar>(GetParam(), [](frmPeriodCalendar& picker) { ClickMonth(picker, "cmdMarch"); });
  EXPECT_TRUE(writes.isEmpty()) << writes.join(", ").toStdString();
  EXPECT_FALSE(Forms::IsLoaded<frmPeriodCalendar>());
  EXPECT_TRUE(ui->Prompts(forms::PromptKind::MsgBox).empty());
}

// Keys are compared exactly. The empty key, a different case, a leading or trailing space, an
// inner space and an unrelated key each match nothing.
INSTANTIATE_TEST_SUITE_P(ExactComparison, PeriodPickerUnknownKeys,
                         ::testing::Values("", "periodfrom", "PeriodFrom ", " PeriodTo", "Period From",
                                           "Payment Listing Pay Date From"));

using PeriodPicker = PickerTest;

TEST_F(PeriodPicker, EachMonthButtonWritesItsTagWithTheYearAndSitsInItsRowAndColumn) {
  struct Month {
    const char* button;
    const char* caption;
    const char* tag;
  };
  const Month months[] = {
      {"cmdJanuary", "January", "01"}, {"cmdFebruary", "February", "02"}, {"cmdMarch", "March", "03"},
      {"cmdApril", "April", "04"},     {"cmdMay", "May", "05"},           {"cmdJune", "June", "06"},
      {"cmdJuly", "July", "07"},       {"cmdAugust", "August", "08"},     {"cmdSeptember", "September", "09"},
      {"cmdOctober", "October", "10"}, {"cmdNovember", "November", "11"}, {"cmdDecember", "December", "12"},
  };
  frmPeriodCalendar& layout = Forms::get<frmPeriodCalendar>();
  const auto& january = dynamic_cast<forms::CommandButton&>(*layout.FindControl("cmdJanuary"));
  const auto& june = dynamic_cast<forms::CommandButton&>(*layout.FindControl("cmdJune"));
  // The buttons sit four to a row. January is at row 0, column 0 and June (index 5) at row 1,
  // column 1, so these two give both the column step and the row step.
  const double columnStep = june.Left() - january.Left();
  const double rowStep = june.Top() - january.Top();
  ASSERT_GT(columnStep, 0);
  ASSERT_GT(rowStep, 0);
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE(months[i].button);
    const auto& button = dynamic_cast<forms::CommandButton&>(*layout.FindControl(months[i].button));
    EXPECT_EQ(button.Caption(), months[i].caption);
    EXPECT_EQ(button.Tag(), months[i].tag);
    // i % 4 gives the column and i / 4 the row, so September (8) sits at column 0, row 2.
    EXPECT_EQ(button.Left(), january.Left() + (i % 4) * columnStep);
    EXPECT_EQ(button.Top(), january.Top() + (i / 4) * rowStep);
  }
  for (const Month& month : months) {
    SCOPED_TRACE(month.button);
    // Each month is picked in its own Open with key PeriodTo. The box gets the button's tag and
    // the year, such as 03-2024 for March.
    Open<frmPeriodCalendar>("PeriodTo", [&month](frmPeriodCalendar& picker) { ClickMonth(picker, month.button); });
    EXPECT_EQ(Forms::get<frmVariance_Report>().txtPeriod_To.Text(), QString(month.tag) + "-2024");
  }
}

TEST_F(PeriodPicker, TheChosenYearGoesIntoThePeriod) {
  Open<frmPeriodCalendar>("PeriodTo", [](frmPeriodCalendar& picker) {
    picker.cboYear.SetText("1999");
    ClickMonth(picker, "cmdMarch");
  });
  EXPECT_EQ(writes, QStringList{"frmVariance_Report.txtPeriod_To 03-1999"});
}

TEST_F(PeriodPicker, TheYearListHoldsOnlyTheYears1900To2300AndOpensOnTheCurrentYear) {
  frmPeriodCalendar& picker = Forms::get<frmPeriodCalendar>();
  // The list has 401 entries, 1900 to 2300 inclusive, in order. Because it is a drop-down list,
  // setting a year not in it throws and leaves the shown year.
  ASSERT_EQ(picker.cboYear.ListCount(), 401);
  for (int i = 0; i < 401; ++i) ASSERT_EQ(picker.cboYear.List(i), QString::number(1900 + i)) << i;
  EXPECT_EQ(picker.cboYear.Style(), forms::vbComboDropdownList);
  EXPECT_EQ(picker.cboYear.Text(), "2024");
  EXPECT_THROW(picker.cboYear.SetText("1850"), forms::ControlError) << "a year outside the list cannot be chosen";
  EXPECT_EQ(picker.cboYear.Text(), "2024");
}

TEST_F(PeriodPicker, AClockOutsideTheListedYearsOpensOnTheNearerEnd) {
  const std::pair<int, QString> clocks[] = {{2301, "2300"}, {2950, "2300"}, {1899, "1900"}};
  for (const auto& [year, shown] : clocks) {
    // The clock is fixed and the picker unloaded, so the next get loads the picker afresh. 2301
    // and 2950 open on 2300, and 1899 opens on 1900.
    winenv::Clock::Fix(QDateTime(QDate(year, 6, 1), QTime(8, 0)));
    Forms::Unload<frmPeriodCalendar>();
    EXPECT_EQ(Forms::get<frmPeriodCalendar>().cboYear.Text(), shown) << year;
  }
}

TEST_F(PeriodPicker, ShowsTheHourglassWhileItWritesAndNotBeforeOrAfter) {
  QList<int> pointers;
  // The To box's Change handler records the picker's pointer at the moment of the write. The
  // action records it before the click, so the list must read default, then hourglass.
  Forms::get<frmVariance_Report>().txtPeriod_To.Change = [&pointers] {
    pointers << Forms::get<frmPeriodCalendar>().MousePointer();
  };
  Open<frmPeriodCalendar>("PeriodTo", [&pointers](frmPeriodCalendar& picker) {
    pointers << picker.MousePointer();
    ClickMonth(picker, "cmdMarch");
  });
  EXPECT_EQ(pointers, (QList<int>{forms::vbDefault, forms::vbHourglass}));
}

TEST_F(PeriodPicker, GetDAteWritesByTagLeavesItsArgumentsAndUnloads) {
  frmPeriodCalendar& picker = Forms::get<frmPeriodCalendar>();
  picker.SetTag("ComparePeriodTo");
  QString month = "07";
  QString year = "2030";
  // Month and year go in by reference and must come out unchanged, while the write goes to the box
  // the tag names.
  picker.GetDAte(month, year);
  EXPECT_EQ(writes, QStringList{"frmVariance_Report.txtCompare_Period_To 07-2030"});
  EXPECT_EQ(month, "07");
  EXPECT_EQ(year, "2030");
  EXPECT_FALSE(Forms::IsLoaded<frmPeriodCalendar>());
}

TEST_F(PeriodPicker, TheCloseBoxWritesNothingWhateverTheUserChose) {
  // The action picks a year but clicks no month, so nothing is written, and the picker must still
  // be unloaded afterwards.
  Open<frmPeriodCalendar>("PeriodFrom", [](frmPeriodCalendar& picker) { picker.cboYear.SetText("1999"); });
  EXPECT_TRUE(writes.isEmpty()) << writes.join(", ").toStdString();
  EXPECT_FALSE(Forms::IsLoaded<frmPeriodCalendar>());
}

TEST_F(PeriodPicker, AfterAPickLoadsAfreshOnTheCurrentYearWithoutTheOldKey) {
  Open<frmPeriodCalendar>("PeriodFrom", [](frmPeriodCalendar& picker) {
    picker.cboYear.SetText("1999");
    ClickMonth(picker, "cmdMay");
  });
  ASSERT_FALSE(Forms::IsLoaded<frmPeriodCalendar>());
  // The pick unloaded the picker, so get loads a new one whose tag is empty and whose year is no
  // longer 1999.
  frmPeriodCalendar& fresh = Forms::get<frmPeriodCalendar>();
  EXPECT_EQ(fresh.Tag(), "");
  EXPECT_EQ(fresh.cboYear.Text(), "2024");
}

TEST_F(PeriodPicker, IsACentredModalToolWindowInTimesNewRoman) {
  Open<frmPeriodCalendar>("PeriodTo", [](frmPeriodCalendar& picker) {
    const Qt::WindowFlags flags = picker.windowFlags();
    // The flags masked to the window type must be exactly Tool.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool) << "a tool window, not in the task bar";
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The frame's centre must lie within 40 pixels, measured as x distance plus y distance, of the
    // centre of the primary screen's available area.
    EXPECT_LE((picker.frameGeometry().center() - screen.center()).manhattanLength(), 40);
    for (const forms::Control* control : picker.Controls()) {
      SCOPED_TRACE(control->Name().toStdString());
      EXPECT_EQ(control->FontName(), "Times New Roman");
      EXPECT_DOUBLE_EQ(control->FontSize(), 8.25);
    }
    EXPECT_EQ(picker.lblYear.Caption(), "Year");
    EXPECT_TRUE(picker.lblYear.FontBold());
    EXPECT_EQ(picker.lblYear.Alignment(), forms::vbRightJustify);
  });
  // Showing the picker must raise exactly one modal prompt, naming the form and titled Period.
  const auto modal = ui->Prompts(forms::PromptKind::Modal);
  ASSERT_EQ(modal.size(), 1u);
  EXPECT_EQ(modal[0].text, "frmPeriodCalendar");
  EXPECT_EQ(modal[0].title, "Period");
}

}  // namespace
