// The home allotment screen's entry line and its list: the employee lookup,
// Add and Update, choosing and deleting a line, ticks, colours and totals.
// A line reaches the list only once it is stored.
#include "foundation/Clocks.h"
#include "foundation/DBConnection.h"
#include "foundation/FieldProcedures.h"
#include "foundation/FieldValueChanged.h"
#include "foundation/ListViewProcedures.h"
#include "foundation/ShownErrors.h"
#include "foundation/SystemGlobals.h"
#include "payments/HomeAllotmentShownLine.h"
#include "payments/HomeAllotmentStore.h"
#include "payments/PaymentToDiskAmounts.h"
#include "payments/frmHomeAllotment.h"
#include "platform/forms/Colors.h"
#include "platform/forms/Ui.h"

namespace {

constexpr int kDeleteKey = 46;
constexpr int kAmountFormat = 201;
constexpr int kFreeText = 0;
const QString kTitle = QStringLiteral("Home Allotment");

QString Text(const QVariant& value) { return db::Recordset::IsNull(value) ? QString() : value.toString(); }
QString Trimmed(const db::Recordset& rows, const char* column) {
  return Text(rows.Fields(QString::fromLatin1(column))).trimmed();
}

const QString kChooseFirst = QStringLiteral("Please choose a line in the list first.");

// Writes the line the list shows when it is stored as shown, in one
// transaction with the comparison; otherwise writes nothing and gives why.
QString WrittenAsShown(const forms::ListItem& shown, const QString& reference, const QString& action,
                       const std::function<void()>& write) {
  db::Transaction transaction(DBConnection::CompanyConnection());
  const QString refused =
      HomeAllotmentShownLine::Refusal(shown, reference, frmHomeAllotment::LineKeyOf(shown).value_or(0), action);
  if (!refused.isEmpty()) return refused;
  write();
  transaction.Commit();
  return {};
}

bool Required(const QString& text, const char* message) {
  if (!text.trimmed().isEmpty()) return true;
  forms::Ui::Current().MsgBox(QString::fromLatin1(message), forms::vbInformation, kTitle);
  return false;
}

}  // namespace

std::vector<forms::ListItem*> frmHomeAllotment::TickedLines() const {
  return ListViewHomeAllotment.ListItems().CheckedItems();
}

std::optional<qint64> frmHomeAllotment::LineKeyOf(const forms::ListItem& line) {
  return HomeAllotmentStore::KeyOfTag(line.Tag());
}

bool frmHomeAllotment::AnyLineTicked() const {
  const forms::ListItemCollection& lines = ListViewHomeAllotment.ListItems();
  for (int i = 1; i <= lines.Count(); ++i)
    if (lines(i).Checked()) return true;
  return false;
}

void frmHomeAllotment::ConnectEntryHandlers() {
  cboEmployeeNo.GotFocus = [this] { cboEmployeeNo_GotFocus(); };
  cboEmployeeNo.LostFocus = [this] { cboEmployeeNo_LostFocus(); };
  txtAmount.KeyPress = [this](int& KeyAscii) {
    SystemFunction::FilterKeyAscii(txtAmount, KeyAscii, kAmountFormat, false);
  };
  txtAmount.GotFocus = [this] { SystemFunction::HighlightField(txtAmount); };
  // An employee number is a value too: part of one is another employee's.
  for (forms::TextBox* box :
       {&cboEmployeeNo.Entry, &txtAmount, &txtAccountHolderOldIC, &txtAccountHolderNewIC, &txtAccountNo})
    box->SetWholeValue(true);
  txtAmount.LostFocus = [this] { SystemFunction::FormatFieldOnExit(txtAmount, kAmountFormat); };
  for (forms::TextBox* box : {&txtAdvanceRemark, &txtAccountHolder, &txtAccountHolderOldIC, &txtAccountHolderNewIC,
                              &txtAccountNo}) {
    box->GotFocus = [box] { SystemFunction::HighlightField(*box); };
    box->LostFocus = [box] { SystemFunction::FormatFieldOnExit(*box, kFreeText); };
  }
  cmdAdd.Click = [this] { cmdAdd_Click(); };
  ListViewHomeAllotment.ItemClick = [this](forms::ListItem& item) { ListViewHomeAllotment_ItemClick(item); };
  // With no line chosen the boxes show none: Update would have no line to
  // write them into.
  ListViewHomeAllotment.ChoiceCleared = [this] {
    if (cmdAdd.Caption() == QLatin1String("Update")) ClearEntry();
  };
  ListViewHomeAllotment.ItemCheck = [this](forms::ListItem&) { TotalAmountSelected(); };
  ListViewHomeAllotment.KeyUp = [this](int& KeyCode, int Shift) { ListViewHomeAllotment_KeyUp(KeyCode, Shift); };
  ListViewHomeAllotment.ColumnClick = [this](forms::ColumnHeader& header) {
    ListViewHomeAllotment_ColumnClick(header);
  };
  const auto tickAll = [this](bool ticked) {
    const forms::ListItemCollection& lines = ListViewHomeAllotment.ListItems();
    for (int i = 1; i <= lines.Count(); ++i) lines(i).SetChecked(ticked);
    TotalAmountSelected();
  };
  mnSelectAll.Click = [tickAll] { tickAll(true); };
  mnClearAll.Click = [tickAll] { tickAll(false); };
}

void frmHomeAllotment::cboEmployeeNo_GotFocus() {
  SystemFunction::HighlightField(cboEmployeeNo.Entry);
  SystemFunction::FieldValueChanged(cboEmployeeNo, cboEmployeeNo.Text(), "GotFocus");
  cboEmployeeNo.SetLimitToList(false);
}

// The name and the holder boxes come from the employee's own record when the
// number changes; a terminated employee cannot be entered.
void frmHomeAllotment::cboEmployeeNo_LostFocus() {
  SystemFunction::RunShowingErrors([this] {
    const db::Recordset employee = HomeAllotmentStore::EmployeeHolder(cboEmployeeNo.Text());
    SystemFunction::FormatFieldOnExit(cboEmployeeNo.Entry, kFreeText);
    if (!employee.Eof() && !Trimmed(employee, "Terminate_Date").isEmpty()) {
      forms::Ui::Current().MsgBox("This employee has been terminated.", forms::vbCritical, kTitle);
      cboEmployeeNo.SetText(QString());
      txtEmployeeName.SetText(QString());
      return;
    }
    const bool changed = SystemFunction::FieldValueChanged(cboEmployeeNo, cboEmployeeNo.Text(), "LostFocus");
    if (!cboEmployeeNo.Text().isEmpty() && changed) {
      if (employee.Eof() || Trimmed(employee, "Employee_Name").isEmpty()) {
        for (forms::TextBox* box : {&txtEmployeeName, &txtAccountHolder, &txtAccountHolderOldIC,
                                    &txtAccountHolderNewIC, &txtAccountNo})
          box->SetText(QString());
        cboEmployeeNo.SetText(QString());
        cboEmployeeNo.SetFocus();
        forms::Ui::Current().MsgBox("The value you entered isn't valid for this field", forms::vbExclamation);
        return;
      }
      txtEmployeeName.SetText(Text(employee.Fields("Employee_Name")));
      txtAccountHolder.SetText(Text(employee.Fields("Bank_Account_Name_Holder")));
      txtAccountHolderOldIC.SetText(Text(employee.Fields("Account_Holder_Old_IC")));
      txtAccountHolderNewIC.SetText(Text(employee.Fields("Account_Holder_New_IC")));
      txtAccountNo.SetText(Text(employee.Fields("Bank_Account_No")));
    }
    cboEmployeeNo.SetLimitToList(true);
  });
}

void frmHomeAllotment::cmdAdd_Click() {
  if (!Required(cboReferenceNo.Text(), "Reference No. is required.")) return;
  if (!Required(txtPaymentDate.Text(), "Payment Date is required.")) return;
  if (!Required(cboEmployeeNo.Text(), "Employee No. is required.")) return;
  const bool update = cmdAdd.Caption() == QLatin1String("Update");
  if (update && !ListViewHomeAllotment.SelectedItem()) {
    forms::Ui::Current().MsgBox(kChooseFirst, forms::vbInformation, kTitle);
    return;
  }
  // A pasted text that is not an amount stores nothing: read as 0.00 it
  // would pay nothing without a word. An amount is taken to the sen the box
  // shows on leaving it, and stored, listed and paid as that.
  const std::optional<qint64> sen = PaymentToDiskAmounts::SenOfTyped(txtAmount.Text());
  if (!sen) {
    forms::Ui::Current().MsgBox(PaymentToDiskAmounts::NotAnAmount(QStringLiteral("Amount"), txtAmount.Text(),
                                                                  cmdAdd.Caption()),
                                forms::vbInformation, kTitle);
    txtAmount.SetFocus();
    return;
  }
  SystemFunction::RunShowingErrors([this, update, sen] {
    if (update)
      UpdateSelectedLine(*sen);
    else
      AddLine(*sen);
    SetListViewForeColor();
    CalculateBalance();
    TotalAmountSelected();
  });
}

QStringList frmHomeAllotment::Stamp() const {
  SystemFunction::GetServerDateTime();
  return {SystemFunction::UserId, SystemFunction::ServerDate, SystemFunction::ServerTime};
}

namespace {

HomeAllotmentStore::Line EntryLine(const frmHomeAllotment& screen, qint64 sen) {
  // The batch and the employee are keys, taken as the boxes show them.
  return {screen.cboReferenceNo.Text(),               screen.txtPaymentDate.Text(),
          screen.txtAdvanceRemark.Text().trimmed(),   screen.cboEmployeeNo.Text(),
          static_cast<double>(sen) / 100,             screen.txtRemark.Text().trimmed(),
          screen.txtAccountHolder.Text().trimmed(),   screen.txtAccountHolderOldIC.Text().trimmed(),
          screen.txtAccountHolderNewIC.Text().trimmed(), screen.txtAccountNo.Text().trimmed()};
}

}  // namespace

// The line is stored first; only a stored line is listed, ticked.
void frmHomeAllotment::AddLine(qint64 sen) {
  const HomeAllotmentStore::Line line = EntryLine(*this, sen);
  const db::Recordset employee = HomeAllotmentStore::EmployeeForLine(line.employeeNo);
  QStringList known(4);
  QString bank;
  if (!employee.Eof()) {
    known = {Trimmed(employee, "Position_Code"), Trimmed(employee, "Position_Description"),
             Trimmed(employee, "Old_IC_No"), Trimmed(employee, "New_IC_No")};
    bank = HomeAllotmentStore::BankDescription(Text(employee.Fields("Bank")));
  }
  const QStringList stamp = Stamp();
  const int id = HomeAllotmentStore::InsertRecord(line, {stamp[0], stamp[1], stamp[2]});

  // Without the employee's record the line shows no holder, as a load
  // would not show the line at all.
  QStringList columns{line.employeeNo, txtEmployeeName.Text().trimmed(), PaymentToDiskAmounts::StandardSen(sen),
                      line.advanceRemark};
  columns << known;
  if (employee.Eof())
    columns << QString() << QString() << QString() << QString();
  else
    columns << line.holder << line.holderOldIc << line.holderNewIc << line.accountNo;
  columns << bank << stamp << stamp << QString::number(id);
  // A list sorted by name puts the line in its place, not at the end, and
  // the lines after it move down one.
  if (forms::ListItem* added = SystemFunction::AddListViewRow(
          ListViewHomeAllotment, QString::number(ListViewHomeAllotment.ListItems().Count() + 1), columns)) {
    added->SetChecked(true);
    added->SetTag(HomeAllotmentStore::LineTag(HomeAllotmentStore::LineKey(line.reference, id),
                                              HomeAllotmentStore::EmployeeBankOnlineCode(line.employeeNo)));
  }
  if (ListViewHomeAllotment.Sorted()) NumberLines();
  ClearEntry();
}

// The line is stored first; the list then shows what was stored. A line
// another station changed or deleted since the list was loaded is not
// written: the clerk is told what is stored, and his boxes keep what he
// typed.
void frmHomeAllotment::UpdateSelectedLine(qint64 sen) {
  forms::ListItem* selected = ListViewHomeAllotment.SelectedItem();
  if (!selected) return;
  const HomeAllotmentStore::Line line = EntryLine(*this, sen);
  const qint64 key = LineKeyOf(*selected).value_or(0);
  const QStringList stamp = Stamp();
  const QString refused = WrittenAsShown(*selected, line.reference, QStringLiteral("nothing was stored"), [&] {
    HomeAllotmentStore::UpdateRecord(key, line, {stamp[0], stamp[1], stamp[2]});
  });
  if (!refused.isEmpty()) {
    forms::Ui::Current().MsgBox(refused, forms::vbInformation, kTitle);
    return;
  }
  const QString bank = HomeAllotmentStore::EmployeeBank(line.employeeNo);
  selected->SetSubItems(kEmployeeNo, line.employeeNo);
  selected->SetSubItems(kEmployeeName, txtEmployeeName.Text().trimmed());
  selected->SetSubItems(kAmount, PaymentToDiskAmounts::StandardSen(sen));
  selected->SetSubItems(kAdvanceRemark, line.advanceRemark);
  selected->SetSubItems(kHolder, line.holder);
  selected->SetSubItems(kHolderOldIc, line.holderOldIc);
  selected->SetSubItems(kHolderNewIc, line.holderNewIc);
  selected->SetSubItems(kAccountNo, line.accountNo);
  selected->SetSubItems(kBank, bank);
  selected->SetTag(HomeAllotmentStore::LineTag(key, HomeAllotmentStore::EmployeeBankOnlineCode(line.employeeNo)));
  for (int i = 0; i < 3; ++i) selected->SetSubItems(kUpdateTime - 2 + i, stamp[i]);
  ClearEntry();
}

void frmHomeAllotment::ClearEntry() {
  cboEmployeeNo.SetText(QString());
  for (forms::TextBox* box : {&txtEmployeeName, &txtAdvanceRemark, &txtAccountHolder, &txtAccountHolderOldIC,
                              &txtAccountHolderNewIC, &txtAccountNo})
    box->SetText(QString());
  txtAmount.SetText("0.00");
  cmdAdd.SetCaption("Add");
}

void frmHomeAllotment::ListViewHomeAllotment_ItemClick(forms::ListItem& item) {
  if (ListViewHomeAllotment.ListItems().Count() == 0) return;
  cmdAdd.SetCaption("Update");
  cboEmployeeNo.SetText(item.SubItems(kEmployeeNo));
  txtEmployeeName.SetText(item.SubItems(kEmployeeName));
  txtAmount.SetText(item.SubItems(kAmount));
  txtAdvanceRemark.SetText(item.SubItems(kAdvanceRemark));
  txtAccountHolder.SetText(item.SubItems(kHolder));
  txtAccountHolderNewIC.SetText(item.SubItems(kHolderNewIc));
  txtAccountHolderOldIC.SetText(item.SubItems(kHolderOldIc));
  txtAccountNo.SetText(item.SubItems(kAccountNo));
}

// The Delete key removes the chosen line from the table, then from the list.
void frmHomeAllotment::ListViewHomeAllotment_KeyUp(int& KeyCode, int) {
  if (KeyCode != kDeleteKey || ListViewHomeAllotment.ListItems().Count() == 0) return;
  forms::ListItem* selected = ListViewHomeAllotment.SelectedItem();
  if (!selected) return;
  SystemFunction::RunShowingErrors([this, selected] {
    // A line changed or deleted by another station since the batch was
    // shown is not deleted unseen.
    const QString refused = WrittenAsShown(*selected, cboReferenceNo.Text(), QStringLiteral("nothing was deleted"),
                                           [&] {
                                             HomeAllotmentStore::DeleteRecord(cboReferenceNo.Text(),
                                                                              LineKeyOf(*selected).value_or(0));
                                           });
    if (!refused.isEmpty()) {
      forms::Ui::Current().MsgBox(refused, forms::vbInformation, kTitle);
      return;
    }
    SystemFunction::DeleteSelectedListItem(ListViewHomeAllotment, kDeleteKey);
    NumberLines();
    CalculateBalance();
    TotalAmountSelected();
    ClearEntry();
  });
}

void frmHomeAllotment::ListViewHomeAllotment_ColumnClick(forms::ColumnHeader& header) {
  if (header.Index() == 1) return PopupMenu(mnReportSelect);
  if (header.Index() != kEmployeeName + 1) return;
  employeeNameAscending_ = !ListViewHomeAllotment.Sorted() || !employeeNameAscending_;
  ListViewHomeAllotment.SetSortKey(kEmployeeName);
  ListViewHomeAllotment.SetSortOrder(employeeNameAscending_ ? forms::lvwAscending : forms::lvwDescending);
  ListViewHomeAllotment.SetSorted(true);
  NumberLines();
}

// A line's "No." is its place in the list as it is shown, from the top:
// the number by which every message of this screen names it, and the order
// in which they name lines.
void frmHomeAllotment::NumberLines() {
  const forms::ListItemCollection& lines = ListViewHomeAllotment.ListItems();
  for (int i = 1; i <= lines.Count(); ++i) lines(i).SetText(QString::number(i));
}

// A holder other than the employee shows the holder's columns in red, a
// negative amount its amount; nothing turns them black again.
void frmHomeAllotment::SetListViewForeColor() {
  const forms::ListItemCollection& lines = ListViewHomeAllotment.ListItems();
  for (int i = 1; i <= lines.Count(); ++i) ColourLine(lines(i));
}

void frmHomeAllotment::ColourLine(forms::ListItem& line) {
  const long red = forms::RGB(255, 0, 0);
  if (line.SubItems(kHolder).trimmed() != line.SubItems(kEmployeeName).trimmed())
    for (int column = kHolder; column <= kUpdateTime; ++column) line.SetForeColorOf(column, red);
  if (PaymentToDiskAmounts::SenOfShown(line.SubItems(kAmount)) < 0) line.SetForeColorOf(kAmount, red);
}

// The totals add the lines as they show, in whole sen.
void frmHomeAllotment::CalculateBalance() {
  PaymentToDiskAmounts::ShownTotal total;
  const forms::ListItemCollection& lines = ListViewHomeAllotment.ListItems();
  for (int i = 1; i <= lines.Count(); ++i) total.Add(lines(i).SubItems(kAmount));
  lblBalance.SetCaption(total.Text());
}

void frmHomeAllotment::TotalAmountSelected() {
  PaymentToDiskAmounts::ShownTotal total;
  for (const forms::ListItem* line : TickedLines()) total.Add(line->SubItems(kAmount));
  txtTotalAmountSelected.SetCaption(total.Text());
}
