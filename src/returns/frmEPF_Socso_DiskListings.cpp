#include <QStringList>
#include <charconv>
#include <optional>
#include <span>
#include <vector>

#include "diskfiles/DiskFileError.h"
#include "diskfiles/LeftOutEmployees.h"
#include "diskfiles/NamelessEmployees.h"
#include "diskfiles/ReturnList.h"
#include "diskfiles/RhbFields.h"
#include "diskfiles/RowsWhenWritten.h"
#include "diskfiles/SenAmount.h"
#include "diskfiles/StatutoryFileOutput.h"
#include "diskfiles/WrittenFile.h"
#include "foundation/DBConnection.h"
#include "foundation/NumericText.h"
#include "platform/forms/Forms.h"
#include "platform/forms/MousePointer.h"
#include "platform/forms/Ui.h"
#include "platform/sheet/OneSheet.h"
#include "platform/sheet/Workbook.h"
#include "returns/frmEPF_Socso_Disk.h"
#include "returns/StoredTickedRows.h"
#include "returns/frmMonthly_EPF_Return.h"
#include "returns/frmMonthly_SOCSO_Return.h"

namespace {

// What an output of the chooser refused before its write says was not done.
const QString kNothingWritten = QStringLiteral("Nothing was written.");

constexpr int kEpfNumber = 15;  // "EPF No" of the EPF return's list

// How a cell of a listing takes its value: identity and SOCSO numbers as
// text, so that leading zeros stay; amounts as numbers shown with two
// decimals; the rest in the general format, where a numeric text becomes a
// number as it would when typed.
enum class CellKind { General, Text, Amount };

struct Column {
  const char* heading;
  CellKind kind;
};

const Column kEpfColumns[] = {{"EMPLOYEE", CellKind::General}, {"INITIAL", CellKind::General},
                              {"INDICATOR", CellKind::General}, {"ICNO", CellKind::Text},
                              {"EPF", CellKind::Text},          {"EPFE", CellKind::General},
                              {"EPFR", CellKind::General},      {"EMPNo", CellKind::General},
                              {"WAGES", CellKind::Amount}};

// The value of a numeric text (NumericText::IsNumeric) as QString::toDouble
// reads it. A short one, as every amount and number of a listing is, is read
// from its characters directly, without a conversion of the text: both
// readings give the double nearest to it.
double NumberOf(const QString& numeric) {
  constexpr qsizetype kShort = 15;
  const qsizetype size = numeric.size();
  if (size > kShort || numeric.startsWith(QLatin1Char('+'))) return numeric.toDouble();
  char ascii[kShort];
  for (qsizetype i = 0; i < size; ++i) {
    const char16_t c = numeric[i].unicode();
    if (c > 0x7f) return numeric.toDouble();
    ascii[i] = static_cast<char>(c);
  }
  double value = 0;
  const auto read = std::from_chars(ascii, ascii + size, value);
  return read.ec == std::errc() && read.ptr == ascii + size ? value : numeric.toDouble();
}

// A value of a listing's row: a text, or an amount in whole sen, which goes
// in as the number its two-decimal text (diskfiles::RinggitText) reads as,
// without that text being made for each of thousands of rows.
struct ListingValue {
  ListingValue(QString value) : text(std::move(value)) {}  // NOLINT: a text is a value
  static ListingValue Amount(qint64 sen) {
    ListingValue value{QString()};
    value.sen = sen;
    return value;
  }

  QString text;
  std::optional<qint64> sen;
};

// The values of a listing's rows, in column order; an empty text leaves its
// cell empty.
using ListingRows = std::vector<std::vector<ListingValue>>;

// What a listing writes of the ticked rows, as read: its rows, and the text
// naming the ticked rows it leaves out, with why.
struct ListingRead {
  ListingRows rows;
  QString leftOut;
};

// The bank reads the first sheet alone: a listing whose rows (under the
// headings) do not fit it is refused before a path is asked for or a
// running number is used.
void RefuseRowsPastOneSheet(const QString& listing, const ListingRows& rows) {
  const qint64 sheetRows = static_cast<qint64>(rows.size()) + 1;
  if (!sheet::FitsOneSheet(sheetRows)) throw diskfiles::DiskFileError(sheet::RowsPastOneSheet(listing, sheetRows));
}

constexpr qint64 kExactSen = qint64{1} << 53;

// A workbook of one sheet: the headings in the first row, then one row per
// employee written, without gaps.
class Listing {
 public:
  explicit Listing(std::span<const Column> columns)
      : columns_(columns), sheet_(book_.AddSheet(QStringLiteral("Sheet1"))) {
    for (int c = 0; c < static_cast<int>(columns_.size()); ++c) sheet_.SetText(0, c, columns_[c].heading);
    sheet::CellStyle style;
    generalStyle_ = sheet_.StyleNumber(style);
    style.numberFormat = QStringLiteral("@");
    textStyle_ = sheet_.StyleNumber(style);
    style.numberFormat = QStringLiteral("###0.00");
    amountStyle_ = sheet_.StyleNumber(style);
  }

  void AddRow(const std::vector<ListingValue>& values) {
    ++row_;
    for (int c = 0; c < static_cast<int>(values.size()); ++c) {
      const CellKind kind = columns_[c].kind;
      const int style = kind == CellKind::Text ? textStyle_ : kind == CellKind::Amount ? amountStyle_ : generalStyle_;
      // Whole sen that a double holds exactly, divided by 100, are the
      // double nearest to their two-decimal text, as that text reads.
      const std::optional<qint64> sen = values[c].sen;
      if (sen && *sen > -kExactSen && *sen < kExactSen) {
        sheet_.SetNumber(row_, c, static_cast<double>(*sen) / 100, style);
        continue;
      }
      const QString value = sen ? diskfiles::RinggitText(*sen) : values[c].text;
      if (value.isEmpty()) continue;
      if (kind != CellKind::Text && SystemFunction::NumericText::IsNumeric(value))
        sheet_.SetNumber(row_, c, NumberOf(value), style);
      else
        sheet_.SetText(row_, c, value, style);
    }
  }

  QByteArray Bytes() const { return book_.Bytes(); }

 private:
  std::span<const Column> columns_;
  sheet::Workbook book_;
  sheet::Worksheet& sheet_;
  int row_ = 0;
  int textStyle_ = 0;
  int amountStyle_ = 0;
  int generalStyle_ = 0;
};

void TellCompleted(const QString& path, const QString& leftOut = {}) {
  forms::Ui::Current().MsgBox(
      diskfiles::WrittenTo(diskfiles::WithLeftOut(QStringLiteral("Process completed."), leftOut), path),
                              forms::vbOKOnly + forms::vbInformation,
                              QStringLiteral("Completed"));
}

// Why a ticked row of the other kind of worker is not in a listing, and
// whether the listing of his kind takes him (otherWhy: why it does not).
QString OtherListing(bool foreignWorkers, const QString& otherWhy) {
  return foreignWorkers
             ? StoredTickedRows::OtherKind(
                   QStringLiteral("the employee is no foreign worker, and this listing carries foreign workers alone"),
                   QStringLiteral("the local workers' listing"), otherWhy)
             : StoredTickedRows::OtherKind(
                   QStringLiteral("the employee is a foreign worker, and this listing carries local workers alone"),
                   QStringLiteral("the foreign workers' listing"), otherWhy);
}

// Each ticked row of the EPF return as the payroll stores it now; a row it
// no longer holds as the list shows it, or whose contribution does not
// count (under half a sen), is left out and named. A row without a name
// refuses the listing (NamelessEmployees).
ListingRead EpfListingRows(const frmMonthly_EPF_Return& screen) {
  ListingRows rows;
  std::vector<diskfiles::LeftOutLine> leftOut;
  diskfiles::NamelessEmployees nameless(true);
  const StoredTickedRows::Rows ticked(StoredReturnRows::Return::Epf, screen);
  for (const StoredTickedRows::Ticked& row : ticked.All()) {
    const QString changed =
        ticked.Changed(row, {0, ReturnList::kNewIcNo, kEpfNumber, ReturnList::kEmployeeAmount,
                             ReturnList::kEmployerAmount, ReturnList::kBase});
    if (!changed.isEmpty()) {
      leftOut.push_back({row.Who(), changed});
      continue;
    }
    const StoredReturnRows::Row& stored = *row.stored;
    if (!diskfiles::Counts(stored.employeeShareSen + stored.employerShareSen)) {
      leftOut.push_back({row.Who(), diskfiles::NothingToTheSen(QStringLiteral("EPF"), ticked.PayPeriod())});
      continue;
    }
    nameless.Check(stored.employeeNo, stored.name);
    rows.push_back({RhbFields::ReplaceSpecialChar(stored.name), QString(), QString(),
                    RhbFields::ReplaceSpecialChar(stored.identity.newIcNo),
                    RhbFields::ReplaceSpecialChar(stored.epfNo), ListingValue::Amount(stored.employeeShareSen),
                    ListingValue::Amount(stored.employerShareSen), QString(), ListingValue::Amount(stored.baseSen)});
  }
  nameless.RefuseAny(kNothingWritten);
  return {std::move(rows), diskfiles::LeftOutEmployeesText(static_cast<int>(ticked.All().size()), leftOut)};
}

// The ticked rows of the local workers (foreignWorkers: the foreign ones) of
// the SOCSO return as the payroll stores them now, for the SOCSO or the EIS
// listing. A row without a name refuses the listing (NamelessEmployees).
ListingRead SocsoListingRows(const frmMonthly_SOCSO_Return& screen, bool eis, bool foreignWorkers) {
  ListingRows rows;
  std::vector<diskfiles::LeftOutLine> leftOut;
  diskfiles::NamelessEmployees nameless(true);
  int ticked = 0;
  forms::Hourglass hourglass;
  const StoredTickedRows::Rows list(StoredReturnRows::Return::Socso, screen);
  const QString malaysian = foreignWorkers ? QStringLiteral("N") : QStringLiteral("Y");
  // Each listing compares the identity number it writes: the local one
  // the IC number, the foreign one the passport number.
  const auto icColumn = [](bool foreign) { return foreign ? ReturnList::kPassportNo : ReturnList::kIcNo; };
  for (const StoredTickedRows::Ticked& row : list.All()) {
    ++ticked;
    if (row.row->SubItems(ReturnList::kMalaysian) != malaysian) {
      const QString other =
          list.LeftOut(row, {0, icColumn(!foreignWorkers), ReturnList::kMalaysian}, eis);
      leftOut.push_back({row.Who(), OtherListing(foreignWorkers, other)});
      continue;
    }
    const QString why = list.LeftOut(row, {0, icColumn(foreignWorkers), ReturnList::kMalaysian}, eis);
    if (!why.isEmpty()) {
      leftOut.push_back({row.Who(), why});
      continue;
    }
    const StoredReturnRows::Row& stored = *row.stored;
    const qint64 sen = eis ? stored.eisSen : stored.amountSen;
    const QString icNo = StoredReturnRows::ShownNow(StoredReturnRows::Return::Socso, stored, icColumn(foreignWorkers));
    nameless.Check(stored.employeeNo, stored.name);
    rows.push_back({RhbFields::ReplaceSpecialChar(stored.name), RhbFields::ReplaceSpecialChar(icNo),
                    RhbFields::ReplaceSpecialChar(stored.socsoNo), ListingValue::Amount(sen)});
  }
  nameless.RefuseAny(kNothingWritten);
  return {std::move(rows), diskfiles::LeftOutEmployeesText(ticked, leftOut)};
}

}  // namespace

// Each ticked row is written as the payroll stores it when the file is
// written (EpfListingRows).
void frmEPF_Socso_Disk::EPF_Excel_Listing() {
  auto& screen = forms::Forms::get<frmMonthly_EPF_Return>();
  const QString listingName = QStringLiteral("The RHB EPF Excel Listing");
  const QString takes = QStringLiteral("the ticked rows");
  diskfiles::RowsWhenWritten<ListingRead> listing(DBConnection::CompanyConnection(),
                                                  [&screen] { return EpfListingRows(screen); });
  if (RefusedAsEmpty(listing->rows.empty(), takes, listing->leftOut)) return;
  RefuseRowsPastOneSheet(listingName, listing->rows);
  const QString idd = SelectedIdd();
  const RhbFormatNumber::Proposal number = ProposeNumber(idd);
  const QString name = RhbFields::ProposedName(QStringLiteral("EPF_"), screen.txtPay_Period.Text(),
                                               RhbFields::NamedMonth::Contribution, number.number, QString());
  const QString path = SaveAsPath(name);
  if (path.isEmpty()) return;
  WriteNumbered(path, idd, number, [&](diskfiles::StatutoryFileOutput& output) {
    const ListingRead& now = listing.Now();
    RefuseIfEmpty(now.rows.empty(), takes, now.leftOut);
    RefuseRowsPastOneSheet(listingName, now.rows);
    Listing book(kEpfColumns);
    for (const std::vector<ListingValue>& row : now.rows) book.AddRow(row);
    output.WriteBytes(book.Bytes());
  });
  TellCompleted(path, listing->leftOut);
}

void frmEPF_Socso_Disk::SOCSO_Excel_Listing(bool IS_Foreign_Worker) { SocsoOrEisListing(false, IS_Foreign_Worker); }

void frmEPF_Socso_Disk::SIP_Excel_Listing(bool IS_Foreign_Worker) { SocsoOrEisListing(true, IS_Foreign_Worker); }

// The local listings take the "Y" rows, the foreign ones the "N" rows, each
// written as the payroll stores it now: an employee marked foreign worker
// after Display goes to neither listing, and neither does one no longer on
// file, nor one whose amount or payslips changed since. The EIS listing
// takes only rows with an EIS amount; an amount under half a sen counts in
// neither.
void frmEPF_Socso_Disk::SocsoOrEisListing(bool eis, bool foreignWorkers) {
  static const Column kSocsoColumns[] = {{"EMPLOYEE", CellKind::General},
                                         {"ICNO", CellKind::Text},
                                         {"SOCSO", CellKind::Text},
                                         {"AMOUNT", CellKind::Amount}};
  static const Column kEisColumns[] = {{"EMPLOYEE", CellKind::General},
                                       {"ICNO", CellKind::Text},
                                       {"SIP", CellKind::Text},
                                       {"AMOUNT", CellKind::Amount}};
  auto& screen = forms::Forms::get<frmMonthly_SOCSO_Return>();
  diskfiles::RowsWhenWritten<ListingRead> listing(
      DBConnection::CompanyConnection(), [&] { return SocsoListingRows(screen, eis, foreignWorkers); });
  const QString takes = QStringLiteral("the ticked rows of ") +
                       (foreignWorkers ? QStringLiteral("foreign workers") : QStringLiteral("local workers")) +
                       (eis ? QStringLiteral(" with an EIS amount above 0") : QString());
  const QString listingName =
      eis ? QStringLiteral("The RHB EIS Excel Listing") : QStringLiteral("The RHB Socso Excel Listing");
  if (RefusedAsEmpty(listing->rows.empty(), takes, listing->leftOut)) return;
  RefuseRowsPastOneSheet(listingName, listing->rows);
  const QString idd = SelectedIdd();
  const QString suffix = !foreignWorkers ? QString()
                         : eis           ? QStringLiteral("(Foreign Worker)")
                                         : QStringLiteral("(Foreign_Workers)");
  const RhbFormatNumber::Proposal number = ProposeNumber(idd);
  const QString name =
      RhbFields::ProposedName(eis ? QStringLiteral("SIP_") : QStringLiteral("SOCSO_"), screen.txtPay_Period.Text(),
                              RhbFields::NamedMonth::Period, number.number, suffix);
  const QString path = SaveAsPath(name);
  if (path.isEmpty()) return;
  WriteNumbered(path, idd, number, [&](diskfiles::StatutoryFileOutput& output) {
    const ListingRead& now = listing.Now();
    RefuseIfEmpty(now.rows.empty(), takes, now.leftOut);
    RefuseRowsPastOneSheet(listingName, now.rows);
    Listing book(eis ? std::span<const Column>(kEisColumns) : std::span<const Column>(kSocsoColumns));
    for (const std::vector<ListingValue>& row : now.rows) book.AddRow(row);
    output.WriteBytes(book.Bytes());
  });
  TellCompleted(path, listing->leftOut);
}
