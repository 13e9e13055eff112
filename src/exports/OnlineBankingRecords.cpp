/*
 * Turns the layout's field rows into the values of one record and writes them to an Output.
 * FieldValue takes each value from a keyword, the fixed default text, the export screen or the
 * employee's list row. WrittenValue passes names through FreeText and other data through
 * Identifier for the output's code page. ExportProcess shapes the result by field type and adds
 * the splitter, while TickedTotals gives the counts and sums the total keywords read from the
 * context.
 */
#include "exports/OnlineBankingRecords.h"

#include "diskfiles/ControlCharacters.h"
#include "diskfiles/DiskFileError.h"
#include "diskfiles/ReturnList.h"
#include "diskfiles/SenAmount.h"
#include "exports/OnlineBankingFields.h"
#include "exports/OnlineBankingOutput.h"

namespace onlinebanking {
namespace {

// Every dash goes: "1-2-3" becomes "123".
QString WithoutDashes(QString text) { return text.remove('-'); }

QString ListValue(Source source, const forms::ListItem& row) {
  switch (source) {
    case Source::EmployeeNo:
      return row.SubItems(ReturnList::kEmployeeNo);
    case Source::EmployeeName:
      return row.Text();
    case Source::DefaultIcNo:
      return WithoutDashes(row.SubItems(ReturnList::kIcNo));
    case Source::OldIcNo:
      return WithoutDashes(row.SubItems(ReturnList::kOldIcNo));
    case Source::NewIcNo:
      return WithoutDashes(row.SubItems(ReturnList::kNewIcNo));
    case Source::PassportNo:
      return WithoutDashes(row.SubItems(ReturnList::kPassportNo));
    case Source::EmployeeContribution:
      return row.SubItems(ReturnList::kEmployeeAmount);
    case Source::EmployerContribution:
      return row.SubItems(ReturnList::kEmployerAmount);
    case Source::NonResident:
      return row.SubItems(ReturnList::kMalaysian);
    case Source::TotalSocsoAmount:
      return row.SubItems(ReturnList::kAmount);
    case Source::CountryCode:
      return row.SubItems(ReturnList::kCountryCode);
    case Source::ContributionBase:
      return row.SubItems(ReturnList::kBase);
    case Source::EmployeeEpfCode:
      return row.SubItems(ReturnList::kAgencyNo);
    default:
      break;
  }
  return {};
}

QString ScreenValue(Source source, const ScreenValues& screen) {
  switch (source) {
    // Both employer codes read the one employer number of the screen.
    case Source::EmployerSocsoCode:
    case Source::EmployerEpfCode:
      return screen.employerNo;
    case Source::CompanyName:
      return screen.accountName;
    case Source::BankAccountNo:
      return screen.bankAccountNo;
    case Source::CompanyBankId:
      return screen.corporateId;
    default:
      break;
  }
  return {};
}

QString KeywordValue(Keyword keyword, const RecordContext& context) {
  // The period loses its dashes first: "03-2024" becomes "032024", its month "03" and its year
  // "2024"; a period of another shape gives its first two and last four characters all the same.
  const QString period = WithoutDashes(context.payPeriod);
  switch (keyword) {
    case Keyword::TotalEmployeeContribution:
      return context.totals.employeeCount;
    case Keyword::TotalEmployerContribution:
      return context.totals.employerCount;
    case Keyword::TotalEmployeeContributionAmount:
      return context.totals.employeeAmount;
    case Keyword::TotalEmployerContributionAmount:
      return context.totals.employerAmount;
    case Keyword::TotalCount:
      return context.totals.recordCount;
    case Keyword::TotalAmount:
      return context.totals.totalAmount;
    case Keyword::HashingValue:
      return context.hashValue;
    case Keyword::ContributionMonth:
      return period.left(2);
    case Keyword::ContributionYear:
      return period.right(4);
    case Keyword::ContributionMonthAndYear:
      return period;
    case Keyword::PaymentDate:
      return WithoutDashes(context.screen.paymentDate);
    case Keyword::UniqueValue:
      return context.screen.referenceId;
    case Keyword::ContactPerson:
      return context.screen.contactPerson;
    case Keyword::ContactPhoneNo:
      return context.screen.contactNo;
  }
  return {};
}

// The value a field writes under the one rule on names and identifiers: the
// layout's own texts as they stand, a name as near as the file can hold it,
// and any other value of the data refused when the file cannot hold it.
QString WrittenValue(const FieldRow& field, const RecordContext& context, diskfiles::CodePage page) {
  const QString value = FieldValue(field, context);
  // Fixed texts and fields with no source go out as they stand, with no check against the code
  // page.
  if (!field.keyword && (!field.defaultValue.isEmpty() || !field.source)) return value;
  if (field.keyword == Keyword::ContactPerson || field.source == Source::EmployeeName ||
      field.source == Source::CompanyName)
    return diskfiles::FreeText(value, page);
  // The employee is named only for a list source with a row at hand; screen sources and keywords
  // are put on the export screen.
  const bool employees = field.source && ReadsEmployeeRow(*field.source) && context.row;
  const QString whose = employees ? QStringLiteral("of the employee %1 (%2)")
                                        .arg(diskfiles::ShownValue(context.row->SubItems(ReturnList::kEmployeeNo)),
                                             diskfiles::ShownValue(context.row->Text()))
                                  : QStringLiteral("of the export screen");
  // A keyword field is named by its default text, a source field by its link as the layout spells
  // it.
  const QString name = field.keyword ? field.defaultValue : field.recordLink;
  return diskfiles::Identifier(
      value, QStringLiteral("field No. %1 %2").arg(QString::number(field.sortId), diskfiles::QuotedValue(name)), whose);
}

}  // namespace

Totals TickedTotals(const forms::ListView& list) {
  qint64 employees = 0, employers = 0, employeeSen = 0, employerSen = 0, ticked = 0;
  const forms::ListItemCollection& rows = list.ListItems();
  for (int i = 1; i <= rows.Count(); ++i) {
    const forms::ListItem& row = rows(i);
    if (!row.Checked()) continue;
    const qint64 employee = ListAmountSen(row.SubItems(ReturnList::kEmployeeAmount));
    const qint64 employer = ListAmountSen(row.SubItems(ReturnList::kEmployerAmount));
    // A side counts a row only when its amount is above 0, but every ticked row adds to the record
    // count: 0.00 and 12.50 add one employer, 1250 sen and one record.
    if (employee > 0) {
      ++employees;
      employeeSen = diskfiles::AddedSen(employeeSen, employee);
    }
    if (employer > 0) {
      ++employers;
      employerSen = diskfiles::AddedSen(employerSen, employer);
    }
    ++ticked;
  }
  return {QString::number(employees),
          QString::number(employers),
          diskfiles::RinggitText(employeeSen),
          diskfiles::RinggitText(employerSen),
          QString::number(ticked),
          diskfiles::RinggitText(employeeSen + employerSen)};
}

QString FieldValue(const FieldRow& field, const RecordContext& context) {
  if (field.keyword) return KeywordValue(*field.keyword, context);
  // A default text wins over a source; a row with neither gives an empty value.
  if (!field.defaultValue.isEmpty() || !field.source) return field.defaultValue;
  if (!ReadsEmployeeRow(*field.source)) return ScreenValue(*field.source, context.screen);
  // A list source with no row in the context gives an empty value.
  return context.row ? ListValue(*field.source, *context.row) : QString();
}

void ExportProcess(Output& output, const std::vector<FieldRow>& fields, const RecordContext& context) {
  // An empty record begins nothing, so a workbook gets no blank row for it.
  if (fields.empty()) return;
  output.BeginRecord();
  int column = 0;
  for (const FieldRow& field : fields) {
    const QString value = WrittenValue(field, context, output.Page());
    QString shaped;
    try {
      shaped = FieldManage(value, field.fieldType, field.length);
    } catch (const diskfiles::DiskFileError& error) {
      throw diskfiles::DiskFileError(QStringLiteral("The field No. %1 (%2) of the layout: %3")
                                         .arg(field.sortId)
                                         .arg(diskfiles::ShownValue(field.formatType), error.Text()));
    }
    // The splitter follows every field, the last of a line too.
    output.Field(column, shaped + field.splitter);
    if (field.Stops()) output.EndLine();
    // The column counts on across STOP marks, so a workbook row holds the whole record.
    ++column;
  }
}

}  // namespace onlinebanking
