/*
 * Drives the date picker window with real mouse and key events and checks where the picked day is
 * written. The picker is opened with a key naming the box to fill, and each test passes that key
 * and a user action to the fixture's Open, which records every write in writes. Keys are matched
 * exactly; any other key writes nothing, yet the picker still unloads. A pick of the payment
 * listing's From date also empties the listing, which ListingRows reports. Closing without a pick
 * writes nothing, and a reloaded picker starts on Today() with an empty key.
 */
#include <QCalendarWidget>
#include <QTableView>

#include "PickerTestSupport.h"
#include "controls/frmCalendar.h"

namespace {

using forms::Forms;

// The first QTableView under the calendar widget, which these helpers treat as its grid of days.
QTableView& Days(frmCalendar& picker) { return *picker.Calendar.Calendar()->findChild<QTableView*>(); }

// The centre of the day's cell, with the day's month on show.
QPoint CellOf(frmCalendar& picker, const QDate& day) {
  // Setting the value first shows that day's month and makes its cell the grid's current index, so
  // the point found is in viewport coordinates, where the click is sent.
  picker.Calendar.SetValue(day);
  QTableView& days = Days(picker);
  return days.visualRect(days.currentIndex()).center();
}

void ClickDay(frmCalendar& picker, const QDate& day) {
  // Mouse events go to the viewport because the table view's cells take them through it.
  QTest::mouseClick(Days(picker).viewport(), Qt::LeftButton, Qt::NoModifier, CellOf(picker, day));
}

// The events a double click makes: a click, then the double click.
void DoubleClickDay(frmCalendar& picker, const QDate& day) {
  const QPoint cell = CellOf(picker, day);
  // A real double click delivers a click before the double click, and the picker must still write
  // the day only once.
  QTest::mouseClick(Days(picker).viewport(), Qt::LeftButton, Qt::NoModifier, cell);
  QTest::mouseDClick(Days(picker).viewport(), Qt::LeftButton, Qt::NoModifier, cell);
}

void DoubleClickEventOnly(frmCalendar& picker, const QDate& day) {
  // Only the double click event is sent, so the picker must act on it without a click before it.
  QTest::mouseDClick(Days(picker).viewport(), Qt::LeftButton, Qt::NoModifier, CellOf(picker, day));
}

// A key that reaches the window itself, not its calendar.
void KeyToWindow(frmCalendar& picker, Qt::Key key) {
  // With focus cleared the calendar cannot consume the key, so only the window's own key handling
  // sees it.
  if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
  QTest::keyClick(&picker, key);
}

// Written by the picker as "05-03-2024".
const QDate kMarch5{2024, 3, 5};

struct DayKeyCase {
  const char* key;
  QStringList writes;
  // The listing's row count after the pick: 0 where the pick empties the payment listing, 2 where
  // the fixture's rows are left alone.
  int rowsAfter;
};

// Names each case in test output by its key.
void PrintTo(const DayKeyCase& keyCase, std::ostream* out) { *out << '"' << keyCase.key << '"'; }

class DayPickerKeys : public PickerTest, public ::testing::WithParamInterface<DayKeyCase> {};

TEST_P(DayPickerKeys, AClickedDayGoesToTheBoxesTheKeyNamesInOrderAndThePickerUnloads) {
  const DayKeyCase& keyCase = GetParam();
  Open<frmCalendar>(keyCase.key, [](frmCalendar& picker) { ClickDay(picker, kMarch5); });
  EXPECT_EQ(writes, keyCase.writes);
  EXPECT_EQ(ListingRows(), keyCase.rowsAfter);
  EXPECT_FALSE(Forms::IsLoaded<frmCalendar>());
  EXPECT_TRUE(ui->Prompts(forms::PromptKind::MsgBox).empty());
}

// Each write's text ends with the listing's row count at that moment: the From key writes both
// boxes while the listing still holds 2 rows, and the listing is emptied afterwards.
INSTANTIATE_TEST_SUITE_P(
    EveryKey, DayPickerKeys,
    ::testing::Values(DayKeyCase{"Payment Listing Pay Date From",
                                 {"frmPayment_Listing.txtPay_Date_From 05-03-2024 rows 2",
                                  "frmPayment_Listing.txtPay_Date_To 05-03-2024 rows 2"},
                                 0},
                      DayKeyCase{
                          "Payment Listing Pay Date To", {"frmPayment_Listing.txtPay_Date_To 05-03-2024 rows 2"}, 0},
                      DayKeyCase{"SOCSO ONLINE BANKING", {"frmOnline_Banking.txtPayment_Date 05-03-2024"}, 2},
                      DayKeyCase{"HSBC Payment Date", {"frmHSBC_Bank.txtPayment_Date 05-03-2024"}, 2},
                      DayKeyCase{"ODBC Payment Date", {"frmODBC_Bank.txtPayment_Date 05-03-2024"}, 2},
                      DayKeyCase{"Payment Date CIMB Disk", {"frmCIMB_Disk.txtPayment_Date 05-03-2024"}, 2}));

class DayPickerUnknownKeys : public PickerTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(DayPickerUnknownKeys, WriteNothingAndStillUnloadThePicker) {
  Open<frmCalendar>(GetParam(), [](frmCalendar& picker) { ClickDay(picker, kMarch5); });
  EXPECT_TRUE(writes.isEmpty()) << writes.join(", ").toStdString();
  EXPECT_EQ(ListingRows(), 2);
  EXPECT_FALSE(Forms::IsLoaded<frmCalendar>());
  EXPECT_TRUE(ui->Prompts(forms::PromptKind::MsgBox).empty());
}

// Case, leading or trailing spaces, doubled spaces and an unrelated key each miss the exact
// comparison.
INSTANTIATE_TEST_SUITE_P(ExactComparison, DayPickerUnknownKeys,
                         ::testing::Values("", "hsbc payment date", "HSBC Payment Date ", " HSBC Payment Date",
                                           "HSBC  Payment Date", "PeriodFrom"));

using DayPicker = PickerTest;

TEST_F(DayPicker, ClickDoubleClickAndEnterEachWriteOnceTheDayTheCalendarShows) {
  struct Pick {
    const char* how;
    std::function<void(frmCalendar&)> user;
    QString written;
  };
  // "Enter at once" writes the day the picker opens on, so the fixture's Today() falls on 17 June
  // 2024.
  const Pick picks[] = {
      {"click", [](frmCalendar& picker) { ClickDay(picker, QDate(2024, 12, 31)); }, "31-12-2024"},
      {"double click", [](frmCalendar& picker) { DoubleClickDay(picker, QDate(2024, 12, 31)); }, "31-12-2024"},
      {"double click event alone", [](frmCalendar& picker) { DoubleClickEventOnly(picker, QDate(2024, 12, 31)); },
       "31-12-2024"},
      {"Enter on a moved calendar",
       [](frmCalendar& picker) {
         picker.Calendar.SetValue(QDate(2023, 1, 9));
         KeyToWindow(picker, Qt::Key_Return);
       },
       "09-01-2023"},
      {"Enter at once", [](frmCalendar& picker) { KeyToWindow(picker, Qt::Key_Return); }, "17-06-2024"},
  };
  for (const Pick& pick : picks) {
    SCOPED_TRACE(pick.how);
    // Resetting the box and the record before each pick keeps a write from an earlier pick from
    // passing this one.
    Forms::get<frmHSBC_Bank>().txtPayment_Date.SetText("01-01-2020");
    writes.clear();
    Open<frmCalendar>("HSBC Payment Date", pick.user);
    EXPECT_EQ(writes, QStringList{"frmHSBC_Bank.txtPayment_Date " + pick.written});
    EXPECT_FALSE(Forms::IsLoaded<frmCalendar>());
  }
}

// Day and month take two digits, the year none: year 999 prints as "999", and the leap day of 2000
// survives.
TEST_F(DayPicker, TheDayTextHasATwoDigitDayAndMonthAndTheYearUnpadded) {
  const std::pair<QDate, QString> days[] = {
      {QDate(2024, 3, 5), "05-03-2024"},
      {QDate(2024, 12, 31), "31-12-2024"},
      {QDate(2000, 2, 29), "29-02-2000"},
      {QDate(999, 1, 2), "02-01-999"},
  };
  for (const auto& [day, text] : days) {
    Open<frmCalendar>("ODBC Payment Date", [day](frmCalendar& picker) {
      picker.Calendar.SetValue(day);
      KeyToWindow(picker, Qt::Key_Return);
    });
    EXPECT_EQ(Forms::get<frmODBC_Bank>().txtPayment_Date.Text(), text);
  }
}

// The listing is emptied even though neither box changes, so the pick itself, not a changed date,
// clears it.
TEST_F(DayPicker, APayDateFromPickEmptiesTheListingAlsoWhenTheDateIsUnchanged) {
  auto& listing = Forms::get<frmPayment_Listing>();
  listing.txtPay_Date_From.SetText("05-03-2024");
  listing.txtPay_Date_To.SetText("05-03-2024");
  writes.clear();
  Open<frmCalendar>("Payment Listing Pay Date From", [](frmCalendar& picker) { ClickDay(picker, kMarch5); });
  EXPECT_EQ(listing.txtPay_Date_From.Text(), "05-03-2024");
  EXPECT_EQ(listing.txtPay_Date_To.Text(), "05-03-2024");
  EXPECT_EQ(ListingRows(), 0);
}

// The action only moves the calendar and makes no pick; the window then closes without a write,
// and the listing keeps its two rows.
TEST_F(DayPicker, TheCloseBoxWritesNothingWhateverTheUserMoved) {
  Open<frmCalendar>("Payment Listing Pay Date From",
                    [](frmCalendar& picker) { picker.Calendar.SetValue(QDate(2024, 12, 31)); });
  EXPECT_TRUE(writes.isEmpty()) << writes.join(", ").toStdString();
  EXPECT_EQ(ListingRows(), 2);
  EXPECT_FALSE(Forms::IsLoaded<frmCalendar>());
}

TEST_F(DayPicker, KeysOtherThanEnterAreIgnored) {
  Open<frmCalendar>("HSBC Payment Date", [](frmCalendar& picker) {
    // Escape is among the ignored keys, so after all four the picker is still loaded.
    for (Qt::Key key : {Qt::Key_A, Qt::Key_Escape, Qt::Key_Space, Qt::Key_1}) KeyToWindow(picker, key);
    EXPECT_TRUE(picker.IsLoaded());
  });
  EXPECT_TRUE(writes.isEmpty()) << writes.join(", ").toStdString();
}

TEST_F(DayPicker, OpensOnTodayAndAfterAPickLoadsAfreshWithoutTheOldKey) {
  EXPECT_EQ(Forms::get<frmCalendar>().Calendar.Value(), Today());
  Open<frmCalendar>("HSBC Payment Date", [](frmCalendar& picker) { ClickDay(picker, QDate(2023, 1, 9)); });
  ASSERT_FALSE(Forms::IsLoaded<frmCalendar>());
  // After the unload Forms::get makes a new instance, which must not inherit the old key or the
  // picked day.
  frmCalendar& fresh = Forms::get<frmCalendar>();
  EXPECT_EQ(fresh.Tag(), "");
  EXPECT_EQ(fresh.Calendar.Value(), Today());
}

TEST_F(DayPicker, IsAModalToolWindowCalledCalendar) {
  Open<frmCalendar>("HSBC Payment Date", [](frmCalendar& picker) {
    EXPECT_TRUE(picker.isVisible());
    const Qt::WindowFlags flags = picker.windowFlags();
    // WindowType_Mask isolates the window type bits, which must be exactly Qt::Tool.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool) << "a tool window, not in the task bar";
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(picker.BorderStyle(), forms::vbFixedToolWindow);
  });
  // The scripted UI records the modal show as one prompt whose text is the form's name and whose
  // title is its caption.
  const auto modal = ui->Prompts(forms::PromptKind::Modal);
  ASSERT_EQ(modal.size(), 1u);
  EXPECT_EQ(modal[0].text, "frmCalendar");
  EXPECT_EQ(modal[0].title, "Calendar");
}

}  // namespace
