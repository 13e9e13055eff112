#include <QLabel>
#include <functional>

#include "HomeAllotmentFixture.h"
#include "diskfiles/SenAmount.h"
#include "payments/HomeAllotmentShownLine.h"
#include "payments/HomeAllotmentStore.h"
#include "payments/PaymentToDiskAmounts.h"
#include "platform/forms/Colors.h"

namespace {

const long kRed = forms::RGB(255, 0, 0);

class HomeAllotmentScreenTest : public HomeAllotmentTest {
 protected:
  // The clerk leaves the employee box after typing a number into it.
  static void EnterEmployee(const QString& employeeNo) {
    frmHomeAllotment& screen = Screen();
    screen.cboEmployeeNo_GotFocus();
    screen.cboEmployeeNo.SetText(employeeNo);
    screen.cboEmployeeNo_LostFocus();
  }

  // A new batch's header typed, the reference entered as the clerk does.
  static void NewBatch(const QString& reference) {
    frmHomeAllotment& screen = Screen();
    screen.cboReferenceNo_GotFocus();
    screen.cboReferenceNo.SetText(reference);
    screen.cboReferenceNo_LostFocus();
    screen.txtRemark.SetText("DECEMBER");
  }

  static void AddLine(const QString& employeeNo, const QString& amount) {
    EnterEmployee(employeeNo);
    Screen().txtAmount.SetText(amount);
    Screen().cmdAdd_Click();
  }

  static QStringList Column(int column) {
    QStringList texts;
    const forms::ListItemCollection& lines = Screen().ListViewHomeAllotment.ListItems();
    for (int i = 1; i <= lines.Count(); ++i) texts << (column == 0 ? lines(i).Text() : lines(i).SubItems(column));
    return texts;
  }

  static QStringList StoredIds(const QString& reference) {
    QStringList ids;
    const db::Recordset rows = DBConnection::CompanyConnection().OpenNative(
        "SELECT ID FROM Home_Allotment WHERE Reference_No = '" + reference + "' ORDER BY ID");
    for (const auto& row : rows.Rows()) ids << row[0].toString();
    return ids;
  }
};

// A line added to a list the clerk sorted by name goes to its place by the
// name, up or down as he sorted it, not to the top by its still empty name.
TEST_F(HomeAllotmentScreenTest, ALineAddedToTheListSortedByNameTakesItsPlace) {
  frmHomeAllotment& screen = Screen();
  forms::ColumnHeader& name = screen.ListViewHomeAllotment.ColumnHeaders().Item(frmHomeAllotment::kEmployeeName + 1);
  NewBatch("HA/001");
  AddLine("E002", "10.00");
  AddLine("E004", "20.00");
  screen.ListViewHomeAllotment_ColumnClick(name);
  AddLine("E001", "30.00");
  AddLine("E003", "40.00");
  EXPECT_EQ(Column(frmHomeAllotment::kEmployeeNo), (QStringList{"E001", "E004", "E003", "E002"}))
      << "AHMAD, LIM, MUHAMMAD, TAN";
  // A line's "No." is its place, by which every message names it: the
  // lines after one added in its place move down one.
  EXPECT_EQ(Column(0), (QStringList{"1", "2", "3", "4"}));
  screen.ListViewHomeAllotment_ColumnClick(name);
  EXPECT_EQ(Column(0), (QStringList{"1", "2", "3", "4"}));
  AddLine("E005", "50.00");
  EXPECT_EQ(Column(frmHomeAllotment::kEmployeeNo), (QStringList{"E005", "E002", "E003", "E004", "E001"}))
      << "ZAINAL, TAN, MUHAMMAD, LIM, AHMAD";
  EXPECT_EQ(Column(0), (QStringList{"1", "2", "3", "4", "5"}));
  const forms::ListItem& added = screen.ListViewHomeAllotment.ListItems()(1);
  EXPECT_TRUE(added.Checked());
  EXPECT_EQ(added.SubItems(frmHomeAllotment::kAmount), "50.00");
}

TEST_F(HomeAllotmentScreenTest, AddStoresEachLineAtOnceNumberedAfterTheBatchsHighestId) {
  NewBatch("HA/001");
  AddLine("E001", "1234.5");
  AddLine("E003", "200.00");
  AddLine("E004", "50.00");
  EXPECT_EQ(StoredIds("HA/001"), (QStringList{"1", "2", "3"}));
  EXPECT_EQ(Column(frmHomeAllotment::kId), (QStringList{"1", "2", "3"}));

  // Line 2 deleted with the Delete key: the next line is 4.
  forms::ListView& list = Screen().ListViewHomeAllotment;
  list.SetSelectedItem(&list.ListItems()(2));
  int deleteKey = 46;
  Screen().ListViewHomeAllotment_KeyUp(deleteKey, 0);
  EXPECT_EQ(StoredIds("HA/001"), (QStringList{"1", "3"}));
  EXPECT_EQ(Column(0), (QStringList{"1", "2"}));
  AddLine("E001", "10.00");
  EXPECT_EQ(StoredIds("HA/001"), (QStringList{"1", "3", "4"}));

  const db::Recordset stored = DBConnection::CompanyConnection().OpenNative(
      "SELECT Reference_No, Payment_Date, Employee_No, Amount, Remark, Ac_Holder, Ac_Holder_New_IC, Ac_No, Add_User, "
      "Add_Date, Add_Time, Update_User FROM Home_Allotment WHERE ID = 1");
  QStringList row;
  for (const QVariant& value : stored.Rows().front()) row << value.toString();
  EXPECT_EQ(row, (QStringList{"HA/001", "05-12-2022", "E001", "1234.5", "DECEMBER", "AHMAD BIN ALI",
                              "800101-14-5678", "1234-5678-9012", "admin", "05-12-2022", "14:30:15", "admin"}));
  EXPECT_EQ(Column(frmHomeAllotment::kAmount), (QStringList{"1,234.50", "50.00", "10.00"}));
  EXPECT_EQ(Screen().lblBalance.Caption(), "1,294.50");
  EXPECT_EQ(Screen().txtTotalAmountSelected.Caption(), "1,294.50");
  EXPECT_EQ(Screen().cmdAdd.Caption(), "Add");
  EXPECT_EQ(Screen().txtAmount.Text(), "0.00");
}

// The screen's three statements on one line, by name: InsertRecord numbers
// the line after the batch's highest ID and stamps it added and updated;
// UpdateRecord rewrites the one line of that key with the new stamp, the
// batch's other lines, a line sharing its ID and the same ID of another
// batch kept; DeleteRecord removes only that line. A reference holding an
// apostrophe is stored as typed.
TEST_F(HomeAllotmentScreenTest, InsertRecordUpdateRecordAndDeleteRecordWriteOneLineEach) {
  using HomeAllotmentStore::Line;
  const Line first{"O'NEIL/1", "05-12-2022", "ADV", "E001", 100.5, "DEC", "AHMAD", "A1", "N1", "1234"};
  const Line other{"HA/002", "06-12-2022", "", "E003", 20, "", "SITI", "", "N3", "5678"};
  const HomeAllotmentStore::Stamp added{"admin", "05-12-2022", "10:00:00"};
  const HomeAllotmentStore::Stamp changed{"clerk", "07-12-2022", "11:30:00"};
  EXPECT_EQ(HomeAllotmentStore::InsertRecord(first, added), 1);
  EXPECT_EQ(HomeAllotmentStore::InsertRecord(first, added), 2);
  EXPECT_EQ(HomeAllotmentStore::InsertRecord(other, added), 1);
  Line corrected = first;
  corrected.employeeNo = "E004";
  corrected.amount = -7.25;
  corrected.holder = "ALI";
  HomeAllotmentStore::UpdateRecord(HomeAllotmentStore::LineKey("O'NEIL/1", 2), corrected, changed);
  HomeAllotmentStore::DeleteRecord("HA/002", HomeAllotmentStore::LineKey("HA/002", 1));
  EXPECT_EQ(HomeAllotmentStore::InsertRecord(first, added), 3);
  // A line another program stored under an ID the batch holds already.
  Exec("INSERT INTO Home_Allotment (ID, Reference_No, Employee_No, Amount, Ac_Holder) VALUES "
       "(3, 'O''NEIL/1', 'E002', 55, 'TAN')");
  const qint64 shared = HomeAllotmentStore::LineKey("O'NEIL/1", 3);
  HomeAllotmentStore::UpdateRecord(shared, corrected, changed);
  HomeAllotmentStore::DeleteRecord("O'NEIL/1", shared);

  const db::Recordset rows = DBConnection::CompanyConnection().OpenNative(
      "SELECT Reference_No || '|' || ID || '|' || Employee_No || '|' || Amount || '|' || Ac_Holder || '|' || "
      "Add_User || '|' || Update_User || '|' || Update_Time FROM Home_Allotment ORDER BY Reference_No, ID");
  QStringList stored;
  for (const auto& row : rows.Rows()) stored << row[0].toString();
  EXPECT_EQ(stored, (QStringList{"O'NEIL/1|1|E001|100.5|AHMAD|admin|admin|10:00:00",
                                 "O'NEIL/1|2|E004|-7.25|ALI|admin|clerk|11:30:00",
                                 "O'NEIL/1|3|E001|100.5|AHMAD|admin|admin|10:00:00"}));
}

// A line added to a list sorted by name takes its place in it, ticked; the
// lines ticked before stay as they were.
TEST_F(HomeAllotmentScreenTest, ALineAddedToASortedListIsTheOneTicked) {
  NewBatch("HA/001");
  AddLine("E004", "50.00");
  AddLine("E002", "20.00");
  forms::ListView& list = Screen().ListViewHomeAllotment;
  list.ListItems()(2).SetChecked(false);
  Screen().ListViewHomeAllotment_ColumnClick(list.ColumnHeaders()(frmHomeAllotment::kEmployeeName + 1));
  ASSERT_EQ(Column(frmHomeAllotment::kEmployeeNo), (QStringList{"E004", "E002"}));
  AddLine("E001", "10.00");
  EXPECT_EQ(Column(frmHomeAllotment::kEmployeeNo), (QStringList{"E001", "E004", "E002"}));
  QStringList ticked;
  for (const forms::ListItem* line : list.ListItems().CheckedItems())
    ticked << line->SubItems(frmHomeAllotment::kEmployeeNo);
  EXPECT_EQ(ticked, (QStringList{"E001", "E004"}));
}

// A failing insert leaves neither a line in the list nor a row in the table,
// and the clerk sees why.
TEST_F(HomeAllotmentScreenTest, AFailedInsertListsNoLine) {
  Exec("CREATE TRIGGER refuse BEFORE INSERT ON Home_Allotment BEGIN SELECT RAISE(ABORT, 'the disk is full'); END");
  NewBatch("HA/001");
  AddLine("E001", "100.00");
  EXPECT_EQ(Screen().ListViewHomeAllotment.ListItems().Count(), 0);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Home_Allotment").toInt(), 0);
  EXPECT_TRUE(Messages().last().contains("the disk is full")) << Messages().last().toStdString();
  EXPECT_EQ(Screen().lblBalance.Caption(), "0.00");
}

TEST_F(HomeAllotmentScreenTest, TheEmployeeBoxFillsTheHolderFromTheEmployeesRecordAndRefusesOthers) {
  EnterEmployee("E003");
  frmHomeAllotment& screen = Screen();
  EXPECT_EQ(screen.txtEmployeeName.Text(), "MUHAMMAD HAFIZ BIN ABDULLAH");
  EXPECT_EQ(screen.txtAccountHolder.Text(), "NUR AINA BINTI MUHAMMAD HAFIZ BIN ABDULLAH");
  EXPECT_EQ(screen.txtAccountHolderOldIC.Text(), "A1234567");
  EXPECT_EQ(screen.txtAccountHolderNewIC.Text(), "850505-13-5050");
  EXPECT_EQ(screen.txtAccountNo.Text(), "0000111222");

  // Passing through unchanged keeps what the clerk typed.
  screen.txtAccountHolder.SetText("NUR AINA");
  EnterEmployee("E003");
  EXPECT_EQ(screen.txtAccountHolder.Text(), "NUR AINA");

  EnterEmployee("E009");
  EXPECT_EQ(Messages().last(), "This employee has been terminated.");
  EXPECT_EQ(Ui().Prompts(forms::PromptKind::MsgBox).back().style, forms::vbCritical);
  EXPECT_EQ(screen.cboEmployeeNo.Text(), "");

  EnterEmployee("X999");
  EXPECT_EQ(Messages().last(), "The value you entered isn't valid for this field");
  EXPECT_EQ(screen.txtAccountHolder.Text(), "");
  EXPECT_EQ(screen.txtAccountNo.Text(), "");
}

TEST_F(HomeAllotmentScreenTest, AddAsksForTheRequiredFieldsInOrderAndAReferenceMustBeNew) {
  Exec("INSERT INTO Home_Allotment (ID, Reference_No, Payment_Date, Employee_No, Amount) "
       "VALUES (1, 'HA/OLD', '01-12-2022', 'E001', 10)");
  frmHomeAllotment& screen = Screen();
  screen.txtPaymentDate.SetText("");
  screen.cmdAdd_Click();
  screen.cboReferenceNo.SetText("HA/NEW");
  screen.cmdAdd_Click();
  screen.txtPaymentDate.SetText("05-12-2022");
  screen.cmdAdd_Click();
  EXPECT_EQ(Messages(), (QStringList{"Reference No. is required.", "Payment Date is required.",
                                     "Employee No. is required."}));
  Ui().Clear();
  NewBatch("HA/OLD");
  EXPECT_EQ(Messages(), QStringList{"Reference No. already exist in system database."});
  EXPECT_EQ(screen.cboReferenceNo.Text(), "");
}

// A new batch's reference is what the clerk typed without the blanks
// around it: it is looked for so, refused when a batch holds it (one whose
// reference differs in its letters' case alone among them, which the
// database takes for it), and stored so.
TEST_F(HomeAllotmentScreenTest, ANewReferenceIsTakenWithoutTheBlanksAroundIt) {
  Exec("INSERT INTO Home_Allotment (ID, Reference_No, Payment_Date, Employee_No, Amount) "
       "VALUES (1, 'HOME/2026/12', '01-12-2022', 'E001', 10)");
  struct Case {
    const char* typed;
    const char* shown;  // in the box once left
    bool refused;
  };
  const Case cases[] = {
      {"HOME/2026/12 ", "", true},
      {" HOME/2026/12", "", true},
      {"home/2026/12", "", true},
      {" HOME/2027/01  ", "HOME/2027/01", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Screen().cmdNew_Click();
    Ui().Clear();
    NewBatch(c.typed);
    EXPECT_EQ(Messages(), c.refused ? QStringList{"Reference No. already exist in system database."} : QStringList{});
    EXPECT_EQ(Screen().cboReferenceNo.Text(), c.shown);
  }
  AddLine("E001", "20.00");
  EXPECT_EQ(StoredIds("HOME/2027/01"), QStringList{"1"});
  EXPECT_EQ(StoredIds("HOME/2026/12"), QStringList{"1"});
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Home_Allotment").toInt(), 2);
}

// New and the batch's Delete start an empty entry: no box keeps what the
// line before showed, the account holder's among them.
TEST_F(HomeAllotmentScreenTest, NewAndDeleteLeaveNoBoxOfTheLineBefore) {
  const std::pair<const char*, std::function<void()>> roads[] = {
      {"New", [] { Screen().cmdNew_Click(); }},
      {"Delete", [] {
         Ui().Answer(forms::vbYes);
         Screen().cmdDelete_Click();
       }},
  };
  for (const auto& [name, road] : roads) {
    SCOPED_TRACE(name);
    NewBatch("HA/NEW");
    EnterEmployee("E003");
    Screen().txtAmount.SetText("12.50");
    Screen().txtAdvanceRemark.SetText("SCHOOL FEES");
    ASSERT_EQ(Screen().txtAccountHolder.Text(), "NUR AINA BINTI MUHAMMAD HAFIZ BIN ABDULLAH");
    road();
    frmHomeAllotment& screen = Screen();
    for (const forms::TextBox* box : {&screen.cboReferenceNo, &screen.txtEmployeeName, &screen.txtAdvanceRemark,
                                      &screen.txtAccountHolder, &screen.txtAccountHolderOldIC,
                                      &screen.txtAccountHolderNewIC, &screen.txtAccountNo})
      EXPECT_EQ(box->Text(), "") << box->Name().toStdString();
    EXPECT_EQ(screen.cboEmployeeNo.Text(), "");
    EXPECT_EQ(screen.txtAmount.Text(), "0.00");
    EXPECT_EQ(screen.cmdAdd.Caption(), "Add");
  }
}

TEST_F(HomeAllotmentScreenTest, ColoursMarkOtherHoldersAndNegativeAmountsAndUpdateShowsWhatIsStored) {
  NewBatch("HA/001");
  AddLine("E001", "100.00");
  AddLine("E003", "-25.00");
  forms::ListItemCollection& lines = Screen().ListViewHomeAllotment.ListItems();
  EXPECT_EQ(lines(1).ForeColorOf(frmHomeAllotment::kHolder), 0);
  EXPECT_EQ(lines(2).ForeColorOf(frmHomeAllotment::kHolder), kRed);
  EXPECT_EQ(lines(2).ForeColorOf(frmHomeAllotment::kUpdateTime), kRed);
  EXPECT_EQ(lines(2).ForeColorOf(frmHomeAllotment::kAmount), kRed);
  EXPECT_EQ(Screen().lblBalance.Caption(), "75.00");

  // Choosing line 1 and updating it: stored first, then shown as stored, in
  // the one form of every amount of the list.
  Screen().ListViewHomeAllotment.SetSelectedItem(&lines(1));
  Screen().ListViewHomeAllotment_ItemClick(lines(1));
  EXPECT_EQ(Screen().cmdAdd.Caption(), "Update");
  Screen().txtAmount.SetText("1234.5");
  Screen().txtAccountHolder.SetText("SITI BINTI ALI");
  Screen().cmdAdd_Click();
  EXPECT_EQ(lines(1).SubItems(frmHomeAllotment::kAmount), "1,234.50");
  EXPECT_EQ(lines(1).ForeColorOf(frmHomeAllotment::kHolder), kRed);
  EXPECT_EQ(Scalar("SELECT Amount || '|' || Ac_Holder FROM Home_Allotment WHERE ID = 1").toString(),
            "1234.5|SITI BINTI ALI");
  EXPECT_EQ(Screen().lblBalance.Caption(), "1,209.50");

  // Unticking a line leaves it out of the selected total only.
  lines(2).SetChecked(false);
  Screen().TotalAmountSelected();
  EXPECT_EQ(Screen().txtTotalAmountSelected.Caption(), "1,234.50");
}

// An Amount that is not an amount (pasted past the box's key filter) is
// refused by Add and by Update, naming it, and nothing is stored: read as
// 0.00 it paid nothing without a word, and a comma for the point was
// dropped ("3955,25" paid 395,525.00). A comma is a thousands separator only
// between groups of three digits. An amount is taken to the sen its box
// shows on leaving it: stored, listed (after Add, Update and a new Search
// alike, in one form, with its separators) and paid as that, the files
// finding nothing changed.
TEST_F(HomeAllotmentScreenTest, AddAndUpdateTakeAnAmountAsTheBoxShowsItOrRefuseIt) {
  struct Case {
    const char* typed;
    qint64 sen;  // -1: refused
    const char* shown;
  };
  const Case cases[] = {
      {"abc", -1, nullptr},         {"3955.25.", -1, nullptr},     {"", -1, nullptr},
      {"1.2.3", -1, nullptr},       {"1e3", -1, nullptr},          {"3955,25", -1, nullptr},
      {"1,2,3", -1, nullptr},       {",5", -1, nullptr},           {"5,", -1, nullptr},
      {"0,123", -1, nullptr},       {"0,050", -1, nullptr},
      {"1,000.00", 100000, "1,000.00"}, {"12,345", 1234500, "12,345.00"}, {" 12 ", 1200, "12.00"},
      {"0.005", 1, "0.01"},         {"000000000000001234", 123400, "1,234.00"},
      {"104.00499999999998", 10400, "104.00"},
  };
  NewBatch("HA/001");
  AddLine("E001", "100.00");
  forms::ListItemCollection& lines = Screen().ListViewHomeAllotment.ListItems();
  const auto storedSen = [](int id) {
    return diskfiles::SenOf(Scalar(QString("SELECT Amount FROM Home_Allotment WHERE ID = %1").arg(id)));
  };
  for (const Case& c : cases) {
    for (const bool update : {false, true}) {
      SCOPED_TRACE(std::string(update ? "Update, " : "Add, ") + c.typed);
      Exec("DELETE FROM Home_Allotment WHERE ID > 1");
      while (lines.Count() > 1) lines.Remove(lines.Count());
      Exec("UPDATE Home_Allotment SET Amount = 100 WHERE ID = 1");
      lines(1).SetSubItems(frmHomeAllotment::kAmount, "100.00");
      Screen().cmdAdd.SetCaption("Add");  // a refused Update leaves the line open
      Ui().Clear();
      if (update) {
        Screen().ListViewHomeAllotment.SetSelectedItem(&lines(1));
        Screen().ListViewHomeAllotment_ItemClick(lines(1));
      } else {
        EnterEmployee("E003");
      }
      Screen().txtAmount.SetText(c.typed);
      Screen().cmdAdd_Click();
      const int id = update ? 1 : 2;
      if (c.sen < 0) {
        EXPECT_EQ(Messages(), QStringList({"The Amount \"" + QString::fromLatin1(c.typed) +
                                           "\" is not an amount: type it in digits with at most one decimal point, "
                                           "such as 3955.25, and a comma only between groups of three digits, "
                                           "such as 1,000.00, and press " + (update ? "Update" : "Add") +
                                           " again. Nothing was stored."}));
        EXPECT_EQ(Scalar("SELECT Count(*) || '|' || Sum(Amount) FROM Home_Allotment").toString(), "1|100.0");
        EXPECT_EQ(lines.Count(), 1);
        EXPECT_EQ(Screen().txtAmount.Text(), c.typed);
        continue;
      }
      EXPECT_TRUE(Messages().isEmpty()) << Messages().join("|").toStdString();
      ASSERT_EQ(lines.Count(), id);
      EXPECT_EQ(storedSen(id), c.sen);
      EXPECT_EQ(lines(id).SubItems(frmHomeAllotment::kAmount), c.shown);
      // What the files compare before they pay the stored amount.
      const auto stored =
          HomeAllotmentShownLine::StoredLine("HA/001", frmHomeAllotment::LineKeyOf(lines(id)).value_or(0));
      ASSERT_TRUE(stored);
      EXPECT_EQ(HomeAllotmentShownLine::ChangedValues(lines(id), *stored), QStringList());
    }
  }
  // A new Search lists the line as stored, to the sen the box showed: the
  // last Update took "104.00499999999998" as 104.00.
  LoadBatch("HA/001");
  EXPECT_EQ(Column(frmHomeAllotment::kAmount), QStringList({"104.00"}));
}

// A figure longer than a stored amount keeps is refused by name, not
// stored as another: 1234567890123456 was stored as 1.23456789012346e+15,
// and the next Update of the line was refused as changed by another station.
TEST_F(HomeAllotmentScreenTest, AddRefusesAFigureLongerThanAStoredAmountKeeps) {
  NewBatch("HA/001");
  for (const char* typed : {"1234567890123456", "12345678901234567890", "10000000000000"}) {
    SCOPED_TRACE(typed);
    Ui().Clear();
    EnterEmployee("E003");
    Screen().txtAmount.SetText(typed);
    Screen().cmdAdd_Click();
    EXPECT_EQ(Messages(), QStringList({"The Amount \"" + QString::fromLatin1(typed) +
                                       "\" has more digits than an amount keeps: type at most 13 digits before the "
                                       "decimal point, up to 9,999,999,999,999.99, and press Add again. Nothing was "
                                       "stored."}));
    EXPECT_EQ(Scalar("SELECT Count(*) FROM Home_Allotment").toInt(), 0);
    EXPECT_EQ(Screen().txtAmount.Text(), typed);
  }
  Ui().Clear();
  Screen().txtAmount.SetText("9999999999999.99");
  Screen().cmdAdd_Click();
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join("|").toStdString();
  EXPECT_EQ(diskfiles::SenOf(Scalar("SELECT Amount FROM Home_Allotment")), 999999999999999);
  EXPECT_EQ(Column(frmHomeAllotment::kAmount), QStringList({"9,999,999,999,999.99"}));
}

// The totals add the lines as the list shows them, in whole sen: past ten
// million million ringgit a sum of doubles lost the sen (lines adding to
// 10,000,000,001,002.68 showed ...002.70), and the labels cut the first
// digit. The widest total a label can be given shows whole, and one past
// what whole sen count says so rather than wrap round.
TEST_F(HomeAllotmentScreenTest, TheTotalsAddTheLinesToTheSenAndShowEveryDigit) {
  frmHomeAllotment& screen = Screen();
  NewBatch("HA/001");
  AddLine("E001", "9999999999999.99");
  AddLine("E003", "1002.69");
  AddLine("E004", "-0.01");
  EXPECT_EQ(screen.lblBalance.Caption(), "10,000,000,001,002.67");
  EXPECT_EQ(screen.txtTotalAmountSelected.Caption(), "10,000,000,001,002.67");
  screen.ListViewHomeAllotment.ListItems()(3).SetChecked(false);
  screen.TotalAmountSelected();
  EXPECT_EQ(screen.txtTotalAmountSelected.Caption(), "10,000,000,001,002.68");

  PaymentToDiskAmounts::ShownTotal beyond;
  for (int i = 0; i < 10; ++i) beyond.Add("9,999,999,999,999,999.99");
  EXPECT_EQ(beyond.Text(), "Too large to total");
  for (forms::Label* total : {&screen.lblBalance, &screen.txtTotalAmountSelected}) {
    for (const QString& text : {PaymentToDiskAmounts::ShownTotal::Widest(), beyond.Text()}) {
      total->SetCaption(text);
      auto* label = qobject_cast<QLabel*>(total->Widget());
      ASSERT_NE(label, nullptr);
      label->ensurePolished();
      EXPECT_LE(label->sizeHint().width(), label->width()) << total->Name().toStdString() << " " << text.toStdString();
    }
  }
}

// A loaded batch shows its stored payment date, so that a later header edit
// keeps it; it comes in locked, every line ticked.
TEST_F(HomeAllotmentScreenTest, ALoadedBatchKeepsItsStoredPaymentDate) {
  Exec("INSERT INTO Home_Allotment (ID, Reference_No, Payment_Date, Employee_No, Amount, Remark, Ac_Holder) VALUES "
       "(1, 'HA/NOV', '25-11-2022', 'E001', 100, 'NOVEMBER', 'AHMAD BIN ALI'),"
       "(2, 'HA/NOV', '25-11-2022', 'E004', 40, 'NOVEMBER', 'LIM KOK WAI')");
  LoadBatch("HA/NOV");
  frmHomeAllotment& screen = Screen();
  EXPECT_EQ(screen.txtPaymentDate.Text(), "25-11-2022");
  EXPECT_EQ(screen.txtRemark.Text(), "NOVEMBER");
  EXPECT_TRUE(screen.cboReferenceNo.Locked());
  EXPECT_EQ(screen.TickedLines().size(), 2u);
  EXPECT_EQ(Column(frmHomeAllotment::kBank), (QStringList{"MALAYAN BANKING BERHAD", "MALAYAN BANKING BERHAD"}));
  EXPECT_EQ(screen.txtTotalAmountSelected.Caption(), "140.00");

  screen.HeaderField_GotFocus(screen.txtRemark);
  screen.txtRemark.SetText("NOVEMBER (REVISED)");
  screen.HeaderField_LostFocus(screen.txtRemark, 0);
  EXPECT_EQ(Scalar("SELECT group_concat(DISTINCT Payment_Date || ' ' || Remark) FROM Home_Allotment").toString(),
            "25-11-2022 NOVEMBER (REVISED)");

  Ui().Answer(forms::vbYes);
  screen.cmdDelete_Click();
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Home_Allotment").toInt(), 0);
  EXPECT_EQ(screen.ListViewHomeAllotment.ListItems().Count(), 0);
  EXPECT_EQ(screen.txtPaymentDate.Text(), "05-12-2022");
}

// Loading a batch starts a new entry: a line of the batch before, chosen for
// Update or being typed, is neither written into the loaded batch nor left
// for Update to rewrite the loaded batch's selected line with.
TEST_F(HomeAllotmentScreenTest, LoadingABatchStartsANewEntrySoNoLineIsChangedFromAnotherBatch) {
  Exec("INSERT INTO Home_Allotment (ID, Reference_No, Payment_Date, Employee_No, Amount, Remark, Ac_Holder) VALUES "
       "(1, 'HA/NOV', '25-11-2022', 'E001', 100, 'NOVEMBER', 'AHMAD BIN ALI'),"
       "(2, 'HA/NOV', '25-11-2022', 'E004', 730, 'NOVEMBER', 'LIM KOK WAI'),"
       "(1, 'HA/DEC', '25-12-2022', 'E002', 300, 'DECEMBER', 'TAN MEI LING')");
  const QString stored = "SELECT group_concat(Reference_No || ' ' || ID || ' ' || Employee_No || ' ' || Amount, '; ') "
                         "FROM (SELECT * FROM Home_Allotment ORDER BY Reference_No, ID)";
  const QString before = Scalar(stored).toString();
  struct Case {
    const char* name;
    std::function<void(frmHomeAllotment&)> pending;
  };
  const Case cases[] = {
      {"a line chosen for Update",
       [](frmHomeAllotment& screen) {
         forms::ListItemCollection& lines = screen.ListViewHomeAllotment.ListItems();
         screen.ListViewHomeAllotment.SetSelectedItem(&lines(2));
         screen.ListViewHomeAllotment_ItemClick(lines(2));
         ASSERT_EQ(screen.cmdAdd.Caption(), "Update");
       }},
      {"a new line being typed",
       [](frmHomeAllotment& screen) {
         EnterEmployee("E004");
         screen.txtAmount.SetText("730.00");
       }},
  };
  for (const Case& c : cases) {
    frmHomeAllotment& screen = Screen();
    LoadBatch("HA/NOV");
    c.pending(screen);
    LoadBatch("HA/DEC");
    EXPECT_EQ(screen.cmdAdd.Caption(), "Add") << c.name;
    EXPECT_EQ(screen.cboEmployeeNo.Text(), "") << c.name;
    EXPECT_EQ(screen.txtAmount.Text(), "0.00") << c.name;
    for (const forms::TextBox* box : {&screen.txtEmployeeName, &screen.txtAdvanceRemark, &screen.txtAccountHolder,
                                      &screen.txtAccountHolderOldIC, &screen.txtAccountHolderNewIC,
                                      &screen.txtAccountNo})
      EXPECT_EQ(box->Text(), "") << c.name << ": " << box->Name().toStdString();

    // The loaded batch's line selected, the button pressed: nothing is stored.
    forms::ListItemCollection& lines = screen.ListViewHomeAllotment.ListItems();
    screen.ListViewHomeAllotment.SetSelectedItem(&lines(1));
    Ui().Clear();
    screen.cmdAdd_Click();
    EXPECT_EQ(Messages(), QStringList{"Employee No. is required."}) << c.name;
    EXPECT_EQ(Scalar(stored).toString(), before) << c.name;
    EXPECT_EQ(Column(frmHomeAllotment::kEmployeeNo), QStringList{"E002"}) << c.name;
  }
}

// The panel opens on the month, both ends written dd-mm-yyyy, and the range
// is read as dates: batches list in date order across a year's end.
TEST_F(HomeAllotmentScreenTest, SearchOpensOnTheMonthAndReadsItsEndsAsDates) {
  struct Case {
    QDate today;
    const char* from;
    const char* to;
  };
  const Case months[] = {{QDate(2024, 3, 15), "01-03-2024", "31-03-2024"},
                         {QDate(2024, 2, 10), "01-02-2024", "29-02-2024"},
                         {QDate(2022, 12, 5), "01-12-2022", "31-12-2022"}};
  for (const Case& c : months) {
    winenv::Clock::Fix(QDateTime(c.today, QTime(9, 0)));
    frmHomeAllotment& screen = Screen();
    screen.cmdSearch_Click();
    EXPECT_EQ(screen.txtPaymentDateFrom.Text(), c.from);
    EXPECT_EQ(screen.txtPaymentDateTo.Text(), c.to);
    screen.cmdSearch_Click();
  }
  Exec("INSERT INTO Home_Allotment (ID, Reference_No, Payment_Date, Employee_No, Amount, Remark) VALUES "
       "(1, 'HA/JAN', '05-01-2024', 'E001', 1, 'JANUARY'), (1, 'HA/DEC', '28-12-2023', 'E001', 1, 'DECEMBER'),"
       "(1, 'HA/FEB', '01-02-2024', 'E001', 1, 'FEBRUARY')");
  frmHomeAllotment& screen = Screen();
  screen.cmdSearch_Click();
  screen.txtPaymentDateFrom.SetText("01-12-2023");
  screen.txtPaymentDateTo.SetText("31-01-2024");
  screen.cmdView_Click();
  QStringList found;
  for (int i = 1; i <= screen.ListViewSearch.ListItems().Count(); ++i)
    found << screen.ListViewSearch.ListItems()(i).Text() + " " + screen.ListViewSearch.ListItems()(i).SubItems(1);
  EXPECT_EQ(found, (QStringList{"HA/DEC 28-12-2023", "HA/JAN 05-01-2024"}));

  screen.txtPaymentDateTo.SetText("2024-01-31");
  Ui().Clear();
  screen.cmdView_Click();
  EXPECT_EQ(Messages(), QStringList{"Invalid date format."});
}

// The drop-down lists the employees of the user's pay mode.
TEST_F(HomeAllotmentScreenTest, TheEmployeeListFollowsTheUsersPayMode) {
  struct Case {
    const char* user;
    const char* payMode;  // nullptr: no user row
    const char* listed;   // a text the list's query holds
  };
  const Case cases[] = {{"admin", nullptr, "FROM EMPLOYEE LEFT JOIN [POSITION] ON EMPLOYEE.[POSITION]"},
                        {"clerk", nullptr, "SELECT EMPLOYEE_NO, EMPLOYEE_NAME, OLD_IC_NO, NEW_IC_NO FROM EMPLOYEE"},
                        {"clerk", "B", "FROM EMPLOYEE LEFT JOIN [POSITION] ON EMPLOYEE.[POSITION]"},
                        {"clerk", "M", "WHERE PAY_MODE = 'M'"},
                        {"clerk", "D", "WHERE PAY_MODE = 'D'"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.user) + " " + (c.payMode ? c.payMode : "none"));
    Exec("DELETE FROM SA_Users");
    if (c.payMode)
      Exec(QString("INSERT INTO SA_Users (cid, User_Id, Pay_Mode) VALUES ('ACME', '%1', '%2')").arg(c.user, c.payMode));
    SystemFunction::UserId = c.user;
    UnloadAllForms();
    EXPECT_TRUE(Screen().cboEmployeeNo.SQL().contains(QString(c.listed).toUpper()))
        << Screen().cboEmployeeNo.SQL().toStdString();
  }
}

}  // namespace
