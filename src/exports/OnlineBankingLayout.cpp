/*
 * Reads the field rows of one bank file format and payment type from tblOnline_Banking_Field_Link
 * into header, detail and footer lists. Each default value is mapped exactly onto a keyword, and
 * each record link, in capitals, onto a data source. ReadLayout fills each FieldRow as it reads
 * and throws a DiskFileError at the first link that names no source or the first workbook record
 * past kWorkbookColumns fields, so no partial layout comes back.
 */
#include "exports/OnlineBankingLayout.h"

#include <QHash>

#include "diskfiles/DiskFileError.h"
#include "diskfiles/ShownValue.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlText.h"

namespace onlinebanking {
namespace {

const QHash<QString, Keyword>& Keywords() {
  // Built on first use. The lookup is exact, so a default value with another letter case or a
  // trailing blank names no keyword and is written as fixed text.
  static const QHash<QString, Keyword> keywords{
      {"Parameter - Total Employee Contribution", Keyword::TotalEmployeeContribution},
      {"Parameter - Total Employer Contribution", Keyword::TotalEmployerContribution},
      {"Parameter - Total Employee Contribution Amount", Keyword::TotalEmployeeContributionAmount},
      {"Parameter - Total Employer Contribution Amount", Keyword::TotalEmployerContributionAmount},
      {"Parameter - Total Count", Keyword::TotalCount},
      {"Parameter - Total Amount", Keyword::TotalAmount},
      {"Parameter - Hashing Value", Keyword::HashingValue},
      {"Parameter - Contribution Month", Keyword::ContributionMonth},
      {"Parameter - Contribution Year", Keyword::ContributionYear},
      {"Parameter - Contribution Month and Year", Keyword::ContributionMonthAndYear},
      {"Parameter - Payment Date", Keyword::PaymentDate},
      {"Parameter - Unique Value", Keyword::UniqueValue},
      {"Parameter - Contact Person", Keyword::ContactPerson},
      {"Parameter - Contact Phone No.", Keyword::ContactPhoneNo},
  };
  return keywords;
}

// Keyed by the name in capitals.
const QHash<QString, Source>& Sources() {
  // A key with any small letter could never match, since SourceOf upper-cases the link before
  // looking it up.
  static const QHash<QString, Source> sources{
      {"EMPLOYEE NO.", Source::EmployeeNo},
      {"EMPLOYEE NAME", Source::EmployeeName},
      {"DEFAULT IC_NO", Source::DefaultIcNo},
      {"OLD IC NO.", Source::OldIcNo},
      {"NEW IC NO.", Source::NewIcNo},
      {"PASSPORT NO.", Source::PassportNo},
      {"EMPLOYEE CONTRIBUTION", Source::EmployeeContribution},
      {"EMPLOYER CONTRIBUTION", Source::EmployerContribution},
      {"NON-RESIDENT", Source::NonResident},
      {"TOTAL SOCSO AMOUNT", Source::TotalSocsoAmount},
      {"COUNTRY CODE", Source::CountryCode},
      {"CONTRIBUTION BASE", Source::ContributionBase},
      {"EMPLOYEE EPF CODE", Source::EmployeeEpfCode},
      {"EMPLOYER SOCSO CODE", Source::EmployerSocsoCode},
      {"EMPLOYER EPF CODE", Source::EmployerEpfCode},
      {"COMPANY NAME", Source::CompanyName},
      {"BANK ACCOUNT NO", Source::BankAccountNo},
      {"COMPANY BANK ID", Source::CompanyBankId},
  };
  return sources;
}

// A Null column reads as an empty text.
QString Text(const QVariant& value) { return value.isNull() ? QString() : value.toString(); }

}  // namespace

QString KindWord(RecordKind kind) {
  switch (kind) {
    case RecordKind::Header:
      return QStringLiteral("HEADER");
    case RecordKind::Detail:
      return QStringLiteral("DETAIL");
    case RecordKind::Footer:
      // Footer leaves the switch so that every path returns a word; a value outside the three also
      // gives "FOOTER".
      break;
  }
  return QStringLiteral("FOOTER");
}

std::optional<Keyword> KeywordOf(const QString& defaultValue) {
  const auto found = Keywords().constFind(defaultValue);
  if (found == Keywords().constEnd()) return std::nullopt;
  return *found;
}

std::optional<Source> SourceOf(const QString& recordLink) {
  const auto found = Sources().constFind(recordLink.toUpper());
  if (found == Sources().constEnd()) return std::nullopt;
  return *found;
}

// Employer codes, company name, bank account number and bank id come from the export screen; every
// other source reads the list row.
bool ReadsEmployeeRow(Source source) {
  return source != Source::EmployerSocsoCode && source != Source::EmployerEpfCode && source != Source::CompanyName &&
         source != Source::BankAccountNo && source != Source::CompanyBankId;
}

const std::vector<FieldRow>& Layout::Of(RecordKind kind) const {
  switch (kind) {
    case RecordKind::Header:
      return header;
    case RecordKind::Detail:
      return detail;
    case RecordKind::Footer:
      break;
  }
  return footer;
}

Layout ReadLayout(db::Connection& connection, const QString& fileFormat, const QString& paymentType, bool workbook) {
  // Format and payment type are trimmed and put in as SQL literals; the Sort_ID order is the order
  // the fields are written in.
  db::Recordset rows = connection.OpenRecordset(
      "SELECT File_Format_Type, Sort_ID, Table_Field_Name, Field_Default_Value, Field_Lenght, Field_Type, "
      "Field_Spliter FROM tblOnline_Banking_Field_Link WHERE File_Format = " +
      db::SqlLiteral(fileFormat.trimmed()) + " AND Payment_Type = " + db::SqlLiteral(paymentType.trimmed()) +
      " ORDER BY Sort_ID");
  Layout layout;
  for (; !rows.Eof(); rows.MoveNext()) {
    FieldRow field;
    field.formatType = Text(rows.Fields("File_Format_Type"));
    field.sortId = rows.Fields("Sort_ID").toLongLong();
    field.defaultValue = Text(rows.Fields("Field_Default_Value"));
    field.keyword = KeywordOf(field.defaultValue);
    field.fieldType = Text(rows.Fields("Field_Type"));
    field.length = static_cast<qint16>(rows.Fields("Field_Lenght").toInt());
    field.splitter = Text(rows.Fields("Field_Spliter"));
    // The kind is the format type's first six letters in capitals: "Detail - STOP" goes to detail,
    // "Head" to nothing.
    const QString kind = field.formatType.left(6).toUpper();
    // A row of no known kind is dropped without an error.
    if (kind != "HEADER" && kind != "DETAIL" && kind != "FOOTER") continue;
    std::vector<FieldRow>& record =
        kind == "HEADER" ? layout.header : kind == "DETAIL" ? layout.detail : layout.footer;
    const QString link = Text(rows.Fields("Table_Field_Name"));
    // A source is looked up only when no default value is given; a row with both keeps its default
    // and no source.
    if (field.defaultValue.isEmpty() && !link.isEmpty()) {
      field.source = SourceOf(link);
      field.recordLink = link;
      // Thrown before the row is kept, naming its Sort_ID, format type, format, payment type and
      // link.
      if (!field.source)
        throw diskfiles::DiskFileError(
            QStringLiteral("The field No. %1 (%2) of the %3 %4 layout has the record link %5, which names no "
                           "data. Correct the layout in File Format.")
                .arg(QString::number(field.sortId), diskfiles::ShownValue(field.formatType),
                     diskfiles::ShownValue(fileFormat), diskfiles::ShownValue(paymentType),
                     diskfiles::QuotedValue(link)));
    }
    record.push_back(field);
    // Counted per record kind after the push, so the 101st field of a kind throws; without
    // workbook any number is kept.
    if (workbook && static_cast<int>(record.size()) > kWorkbookColumns)
      throw diskfiles::DiskFileError(
          QStringLiteral("The %1 record of the %2 %3 layout has more than %4 fields, more than a workbook row of "
                         "the upload file holds.")
              .arg(kind, diskfiles::ShownValue(fileFormat), diskfiles::ShownValue(paymentType),
                   QString::number(kWorkbookColumns)));
  }
  return layout;
}

}  // namespace onlinebanking
