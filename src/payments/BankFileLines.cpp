#include "payments/BankFileLines.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <optional>

#include "diskfiles/ControlCharacters.h"
#include "diskfiles/DiskFileError.h"
#include "diskfiles/LeftOutLines.h"
#include "diskfiles/SenAmount.h"
#include "foundation/BracketCode.h"
#include "payments/BankRoute.h"
#include "payments/NothingToPay.h"
#include "payments/PaymentToDiskRun.h"
#include "payments/PayslipWrittenTwoWays.h"
#include "payments/frmPayment_Listing.h"
#include "payments/frmPrint_Payment_Listing.h"
#include "payments/ShownOrder.h"
#include "platform/forms/Forms.h"

namespace payments {
namespace {

enum Column { kPayslipNo = 1, kEmployeeNo = 2, kAmount = 4, kPayType = 6, kBank = 7 };

// "No. 3 (payslip P002, employee E002, 300.00)", as the list shows the row.
QString ShownRow(const forms::ListItem& row) {
  return QStringLiteral("No. %1 (payslip %2, employee %3, %4)")
      .arg(row.Text(), diskfiles::ShownValue(row.SubItems(kPayslipNo)),
           diskfiles::ShownValue(row.SubItems(kEmployeeNo)), row.SubItems(kAmount));
}

// "Bank Transfer (B)", as the list shows the line's pay type.
QString ShownPayType(const SavedLine& line) {
  return QStringLiteral("%1 (%2)").arg(line.payTypeName, line.payTypeCode);
}

QString Allotment(const SavedLine& line) {
  return QStringLiteral("the employee's allotment to %1").arg(diskfiles::ShownValue(line.relationship.trimmed()));
}

// What the clerk corrects for a value of a bank transfer, and where. A
// bank code without a bank is the employee's (or his allotment's) to
// correct; a bank's missing code is its row's.
QString Correction(const SavedLine& line, diskfiles::LineValue value) {
  if (value == diskfiles::LineValue::Bank && BankCodeAtFault(line)) return BankCodeCorrection(line);
  const QString account = line.relationship.trimmed().isEmpty() ? QStringLiteral("the employee's bank account")
                                                                : "the account of " + Allotment(line);
  const diskfiles::Corrections corrections{
      QStringLiteral("correct %1 in the payroll's employee records").arg(account),
      QStringLiteral("correct the holder's name of %1 in the payroll's employee records").arg(account),
      QStringLiteral("correct the holder's identity numbers of %1 in the payroll's employee records").arg(account),
      QStringLiteral("correct its payslip in the payroll"),
      QStringLiteral("correct the bank's codes in the payroll's bank codes"),
      QStringLiteral("correct it in the payroll's records"),
      QStringLiteral("enter the employee's name in the employee's record in the payroll")};
  return corrections.Of(value);
}

// The entries of the screen's Pay Type list that name a bank transfer, as
// the clerk reads them: "Bank Transfer (B)", or "A or B".
QString TransferEntries(const frmPrint_Payment_Listing& screen) {
  QStringList entries;
  for (int i = 0; i < screen.cboPay_Type.ListCount(); ++i)
    if (NamesBankTransfer(screen.cboPay_Type.List(i))) entries << screen.cboPay_Type.List(i).trimmed();
  if (entries.size() < 2) return entries.join(QString());
  const QString last = entries.takeLast();
  return entries.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

// A pay type the payroll holds no row of: neither a bank transfer nor cash
// as far as anything can tell. A file of every bank transfer cannot choose
// its lines, and names them.
diskfiles::LineFaults PayTypeWithoutRow(const SavedLine& line) {
  return {{diskfiles::LineValue::Record,
           QStringLiteral("its pay type %1 has no row in the payroll's pay types, so this file cannot tell "
                          "whether it is a bank transfer")
               .arg(diskfiles::QuotedValue(line.payTypeCode))}};
}

// Where a line's faults are looked at: a line of a pay type without a row,
// in a file of every bank transfer, for that alone.
diskfiles::LineFaults FaultsOf(const SavedLine& line, LineCheck check, RowsPaid rows) {
  return rows == RowsPaid::EveryBankTransfer && !line.payTypeRow ? PayTypeWithoutRow(line) : check(line);
}

// The listing holds the values it was made with: a correction reaches the
// file only through the listing made again and shown anew. The employee's
// name alone is read from his record as the file is written, so that the
// file asked for again takes it. A cash or cheque line is left out by its
// tick, or by the choice of a bank transfer's pay type, which lists the
// transfers alone.
QString RemedyOf(const SavedLine& line, RowsPaid rows, diskfiles::LineValue value, const QString& transferEntries) {
  const QString& again = kListingMadeAgain;
  if (rows == RowsPaid::EveryBankTransfer && !line.payTypeRow)
    return QStringLiteral("add the pay type %1 to the payroll's pay types, then press Cancel on the Print screen and "
                          "Print on the Payment Listing screen")
        .arg(diskfiles::QuotedValue(line.payTypeCode));
  if (line.payTypeRow && !NamesBankTransfer(ShownPayType(line)))
    return transferEntries.isEmpty()
               ? QStringLiteral("it is a cash or cheque payment: untick it")
               : QStringLiteral("it is a cash or cheque payment: untick it, or choose %1 in Pay Type on the Print screen")
                     .arg(transferEntries);
  if (rows == RowsPaid::Ticked)
    return QStringLiteral("%1, then %2; or untick it")
        .arg(Correction(line, value),
             value == diskfiles::LineValue::Name ? QStringLiteral("ask for the file again") : again);
  return QStringLiteral("%1, or make its pay type cash or cheque in the payroll's employee records; then %2 (this "
                        "file pays every bank transfer, ticked or not)")
      .arg(Correction(line, value), again);
}

}  // namespace

const QString kListingMadeAgain =
    QStringLiteral("press Process Payment, Update and Print on the Payment Listing screen");

const QString kListShownAgain = QStringLiteral(
    "close this file's window if one is open, press Cancel on the Print screen and Print on the Payment Listing "
    "screen, and tick the rows anew");

QString ListedBankTag(const QString& onlineBankCode, const QString& achCode, const QString& routingId) {
  return QString::fromUtf8(
      QJsonDocument(QJsonArray{onlineBankCode, achCode, routingId}).toJson(QJsonDocument::Compact));
}

QString BankCodeCorrection(const SavedLine& line) {
  return line.relationship.trimmed().isEmpty()
             ? QStringLiteral("correct the employee's bank code in the payroll's employee records")
             : QStringLiteral("correct the bank code of %1 in the payroll's employee records").arg(Allotment(line));
}

bool NamesBankTransfer(const QString& payType) { return payType.toUpper().contains(QStringLiteral("BANK")); }

QString ShownReference() { return forms::Forms::get<frmPayment_Listing>().txtPayment_Ref_No.Text(); }

namespace {

// The bank's description a row shows before its code in brackets, "Public
// Bank Berhad" of "Public Bank Berhad (PBB)": the row found its line by the
// code as written there.
QStringView ShownBankName(const QString& shown, const QString& code) {
  const qsizetype named = shown.size() - code.size() - 3;
  return named >= 0 && shown.endsWith(')') ? QStringView(shown).left(named) : QStringView(shown);
}

// The codes of a row's bank kept in its tag (ListedBankTag), in the order
// written there; a row without a tag was listed with none.
struct ListedCode {
  LineField field;
  const char* name;
  QString SavedLine::*stored;
};
constexpr ListedCode kListedCodes[] = {
    {kOnlineBankCode, "bank's online code", &SavedLine::onlineBankCode},
    {kAchCode, "bank's ACH code", &SavedLine::achCode},
    {kRoutingId, "bank's routing code (Routing ID)", &SavedLine::routingId},
};

// A file routes a line by its bank's description (a bank's own accounts
// apart from the others') and writes its bank's codes, which another screen
// may change once the list is shown: a bank renamed so would pay another
// bank's account as the file's own bank's credit, a code changed would send
// the payment where the list did not show it going. A line whose row shows
// its bank otherwise than the payroll's bank codes now name it, or was listed
// with another of the codes the file reads (fields), refuses the file,
// naming each value listed and stored.
void RefuseBanksShownOtherwise(const std::vector<SavedLine>& lines, const std::vector<const forms::ListItem*>& rows,
                               LineFields fields, const Refusal& refusal) {
  constexpr LineFields kCodes = kOnlineBankCode | kAchCode | kRoutingId;
  // The rows of one bank were listed with one tag: each tag is read once.
  std::optional<QString> tag;
  QJsonArray listed;
  std::vector<std::pair<int, QString>> changed;  // by the "No." the screen shows
  for (size_t at = 0; at < lines.size(); ++at) {
    const SavedLine& line = lines[at];
    const forms::ListItem& row = *rows[at];
    QStringList values;
    const QString shown = row.SubItems(kBank);
    if (ShownBankName(shown, line.bankCode) != line.bankName)
      values << PaymentToDiskRun::ShownOtherwise(QStringLiteral("Bank"), shown,
                                                 QStringLiteral("%1 (%2)").arg(line.bankName, line.bankCode));
    if ((fields & kCodes) && tag != row.Tag()) {
      tag = row.Tag();
      listed = QJsonDocument::fromJson(tag->toUtf8()).array();
    }
    for (qsizetype i = 0; i < qsizetype(std::size(kListedCodes)); ++i) {
      const ListedCode& code = kListedCodes[i];
      if (!(fields & code.field)) continue;
      if (const QString was = listed.at(i).toString(); was != line.*code.stored)
        values << PaymentToDiskRun::ShownOtherwise(QLatin1String(code.name), was, line.*code.stored);
    }
    if (!values.isEmpty())
      changed.emplace_back(line.shownNo.toInt(), LineName(line) + QStringLiteral(": ") + values.join(QStringLiteral(", and ")));
  }
  if (changed.empty()) return;
  // Named in the order the screen numbers the rows, whatever order the file
  // reads its lines in.
  const std::vector<QString> inOrder = InShownOrder(std::move(changed));
  const QStringList named(inOrder.begin(), inOrder.end());
  throw diskfiles::DiskFileError(
      QStringLiteral("%1: %2 since the list was loaded: %3. %4. %5")
          .arg(refusal.cannot,
               named.size() == 1 ? QStringLiteral("the bank of a row of the list was changed")
                                 : QStringLiteral("the banks of %1 rows of the list were changed").arg(named.size()),
               named.join(QStringLiteral("; ")), refusal.remedy, refusal.nothingDone));
}

}  // namespace

const Refusal kFileRefusal{QStringLiteral("The file cannot be written"),
                           QStringLiteral("To pay the rows as now stored, ") + kListShownAgain,
                           QStringLiteral("No file was written.")};

std::vector<SavedLine> ChosenLines(const frmPrint_Payment_Listing& screen, LineOrder order, LineFields fields,
                                   const std::function<bool(const forms::ListItem&)>& take, const Refusal& refusal) {
  const QString reference = ShownReference();
  std::vector<int> rowsWithoutLine;
  std::vector<const forms::ListItem*> rowsOfLines;
  std::vector<SavedLine> lines =
      LinesOfRows(screen.ListViewPaymentToDisk,
                  ReadSavedLines(reference, order, fields | kEmployeeName | kBankName | kBankRow), take,
                  &rowsWithoutLine, &rowsOfLines);
  if (rowsWithoutLine.empty()) {
    RefuseBanksShownOtherwise(lines, rowsOfLines, fields, refusal);
    return lines;
  }
  // A row finds no line when its line is gone from the listing, or when a
  // value of the line changed: each is told which, the values of a line
  // changed with it, against the lines of the listing no row taken stands
  // for.
  std::vector<SavedLine> unclaimed = ReadSavedLines(reference, order, fields | kEmployeeName | kBankName | kBankRow);
  QSet<QString> claimed;
  for (const SavedLine& line : lines) claimed.insert(line.idd);
  KeepLines(unclaimed, [&claimed](const SavedLine& line) { return !claimed.contains(line.idd); });
  QStringList gone, changed;
  for (const int index : rowsWithoutLine) {
    const forms::ListItem& row = screen.ListViewPaymentToDisk.ListItems()(index);
    const QStringList otherwise = ShownOtherwise(row, unclaimed);
    if (otherwise.isEmpty())
      gone << ShownRow(row);
    else
      changed << ShownRow(row) + QStringLiteral(": ") + otherwise.join(QStringLiteral(", and "));
  }
  const QString listing = diskfiles::ShownValue(reference);
  QStringList told;
  if (!gone.isEmpty())
    told << QStringLiteral("%1 no longer in the saved listing %2, which was changed since the list was loaded: %3")
                .arg(gone.size() == 1 ? QStringLiteral("a row of the list is")
                                      : QStringLiteral("%1 rows of the list are").arg(gone.size()),
                     listing, gone.join(QStringLiteral("; ")));
  if (!changed.isEmpty())
    told << QStringLiteral("%1 in the saved listing %2 since the list was loaded: %3")
                .arg(changed.size() == 1 ? QStringLiteral("the line of a row of the list was changed")
                                         : QStringLiteral("the lines of %1 rows of the list were changed")
                                               .arg(changed.size()),
                     listing, changed.join(QStringLiteral("; ")));
  throw diskfiles::DiskFileError(QStringLiteral("%1: %2. %3. %4")
                                     .arg(refusal.cannot, told.join(QStringLiteral("; and ")), refusal.remedy,
                                          refusal.nothingDone));
}

QString LineName(const SavedLine& line) {
  const QString name = line.employeeName.trimmed();
  if (name.isEmpty())
    return QStringLiteral("line No. %1 of employee %2").arg(line.shownNo, diskfiles::ShownValue(line.employeeNo));
  return QStringLiteral("line No. %1 of employee %2 (%3)")
      .arg(line.shownNo, diskfiles::ShownValue(line.employeeNo), diskfiles::ShownValue(name));
}

// Most lines have no fault: only the faulty ones are named, in the order the
// screen numbers them.
void RefuseLines(const frmPrint_Payment_Listing& screen, const std::vector<SavedLine>& lines, LineCheck check,
                 RowsPaid rows) {
  std::vector<std::pair<const SavedLine*, diskfiles::LineFaults>> faulty;
  for (const SavedLine& line : lines) {
    diskfiles::LineFaults faults = FaultsOf(line, check, rows);
    if (!faults.empty()) faulty.emplace_back(&line, std::move(faults));
  }
  if (faulty.empty()) return;
  std::stable_sort(faulty.begin(), faulty.end(),
                   [](const auto& a, const auto& b) { return a.first->shownNo.toInt() < b.first->shownNo.toInt(); });
  const QString transferEntries = TransferEntries(screen);
  diskfiles::RefusedLines refused;
  for (const auto& [line, faults] : faulty)
    refused.Add(LineName(*line) + QStringLiteral(", RM ") + diskfiles::ShownRinggit(line->sen), faults,
                [&](diskfiles::LineValue value) { return RemedyOf(*line, rows, value, transferEntries); });
  refused.RefuseAny();
}

void RefusePayslipsWrittenTwoWays(const std::vector<SavedLine>& lines, RowsPaid rows) {
  std::vector<NamedPayslipLine> named;
  named.reserve(lines.size());
  for (const SavedLine& line : lines)
    named.push_back({line.payslipNo, LineName(line) + QStringLiteral(", RM ") + diskfiles::ShownRinggit(line.sen)});
  const QString twice = PayslipsWrittenTwoWays(named);
  if (twice.isEmpty()) return;
  throw diskfiles::DiskFileError(
      QStringLiteral("%1: it would pay a payslip twice, as the database takes payslip numbers that differ only in "
                     "their letters' case for one payslip: %2. To pay each payslip once, %3%4. No file was written.")
          .arg(kFileRefusal.cannot, twice, kListingMadeAgain,
               rows == RowsPaid::Ticked ? QStringLiteral(", or untick all but one of its lines") : QString()));
}

namespace {

// A line chosen that pays nothing, named as the screen shows it.
diskfiles::LeftOutLine PaysNothing(const SavedLine& line) {
  return {LineName(line) + QStringLiteral(", RM ") + diskfiles::ShownRinggit(line.sen),
          NothingToPay(QStringLiteral("amount"))};
}

// The lines left out named in the order the screen numbers them.
QString LeftOutText(int chosen, const QString& chosenName, std::vector<std::pair<int, diskfiles::LeftOutLine>> lines) {
  return diskfiles::LeftOutLinesText(chosen, chosenName, InShownOrder(std::move(lines)));
}

}  // namespace

FileLines TickedLines(const frmPrint_Payment_Listing& screen, LineFields fields, LineOrder order, LineCheck check) {
  FileLines chosen{ChosenLines(screen, order, fields, [](const forms::ListItem& row) { return row.Checked(); }), {}};
  const int ticked = static_cast<int>(chosen.lines.size());
  std::vector<std::pair<int, diskfiles::LeftOutLine>> leftOut;
  KeepLines(chosen.lines, [&](const SavedLine& line) {
    if (diskfiles::Counts(line.sen)) return true;
    leftOut.emplace_back(line.shownNo.toInt(), PaysNothing(line));
    return false;
  });
  RefusePayslipsWrittenTwoWays(chosen.lines, RowsPaid::Ticked);
  RefuseLines(screen, chosen.lines, check, RowsPaid::Ticked);
  chosen.leftOut = LeftOutText(ticked, QStringLiteral("ticked line"), std::move(leftOut));
  return chosen;
}

// A row whose pay type shows no description may be one without a row; its
// line tells. The ticked rows are read too, so that each one the file leaves
// out is named.
FileLines BankTransferLines(const frmPrint_Payment_Listing& screen, LineFields fields, LineCheck check) {
  QSet<QString> tickedNos;
  FileLines chosen{ChosenLines(screen, LineOrder::Listing, fields,
                               [&](const forms::ListItem& row) {
                                 if (row.Checked()) tickedNos.insert(row.Text());
                                 const QString payType = row.SubItems(kPayType);
                                 return row.Checked() || NamesBankTransfer(payType) ||
                                        SystemFunction::RemoveBracketCode(payType).isEmpty();
                               }),
                   {}};
  std::vector<std::pair<int, diskfiles::LeftOutLine>> leftOut;
  int taken = 0;
  bool untickedLeftOut = false;
  KeepLines(chosen.lines, [&](const SavedLine& line) {
    const bool transfer = !line.payTypeRow || NamesBankTransfer(line.payTypeName);
    const bool ticked = tickedNos.contains(line.shownNo);
    if (!transfer && !ticked) return false;
    ++taken;
    if (!transfer) {
      leftOut.emplace_back(line.shownNo.toInt(),
                           diskfiles::LeftOutLine{LineName(line) + QStringLiteral(", RM ") +
                                                      diskfiles::ShownRinggit(line.sen),
                                                  QStringLiteral("its pay type %1 is cash or cheque, which no "
                                                                 "bank's file pays: untick it")
                                                      .arg(diskfiles::ShownValue(ShownPayType(line)))});
      return false;
    }
    if (!diskfiles::Counts(line.sen)) {
      untickedLeftOut = untickedLeftOut || !ticked;
      leftOut.emplace_back(line.shownNo.toInt(), PaysNothing(line));
      return false;
    }
    return true;
  });
  RefusePayslipsWrittenTwoWays(chosen.lines, RowsPaid::EveryBankTransfer);
  RefuseLines(screen, chosen.lines, check, RowsPaid::EveryBankTransfer);
  // The lines left out are counted among the lines they are chosen from:
  // the ticked rows, and the bank transfers once one of them unticked is.
  chosen.leftOut =
      untickedLeftOut
          ? LeftOutText(taken, QStringLiteral("ticked or bank transfer line"), std::move(leftOut))
          : LeftOutText(static_cast<int>(tickedNos.size()), QStringLiteral("ticked line"), std::move(leftOut));
  return chosen;
}

bool AnyRowTicked(const frmPrint_Payment_Listing& screen) {
  const forms::ListItemCollection& rows = screen.ListViewPaymentToDisk.ListItems();
  for (int index = 1; index <= rows.Count(); ++index)
    if (rows(index).Checked()) return true;
  return false;
}

}  // namespace payments
