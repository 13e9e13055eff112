#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "platform/db/Connection.h"

// The layout of an online banking upload file: the field rows of one bank
// file format and payment type in tblOnline_Banking_Field_Link, read once
// for the whole file and checked before anything is written.
namespace onlinebanking {

enum class RecordKind { Header, Detail, Footer };

// "HEADER", "DETAIL" or "FOOTER".
QString KindWord(RecordKind kind);

// The computed values a default value names, by its exact text
// ("Parameter - Total Count", ...).
enum class Keyword {
  TotalEmployeeContribution,
  TotalEmployerContribution,
  TotalEmployeeContributionAmount,
  TotalEmployerContributionAmount,
  TotalCount,
  TotalAmount,
  HashingValue,
  ContributionMonth,
  ContributionYear,
  ContributionMonthAndYear,
  PaymentDate,
  UniqueValue,
  ContactPerson,
  ContactPhoneNo,
};

// The data items a record link names, matched without regard to letter case
// and without trimming ("Employee No.", "employee name", ...).
enum class Source {
  EmployeeNo,
  EmployeeName,
  DefaultIcNo,
  OldIcNo,
  NewIcNo,
  PassportNo,
  EmployeeContribution,
  EmployerContribution,
  NonResident,
  TotalSocsoAmount,
  CountryCode,
  ContributionBase,
  EmployeeEpfCode,
  EmployerSocsoCode,
  EmployerEpfCode,
  CompanyName,
  BankAccountNo,
  CompanyBankId,
};

std::optional<Keyword> KeywordOf(const QString& defaultValue);
std::optional<Source> SourceOf(const QString& recordLink);
// Whether the source reads the employee's row of the return list.
bool ReadsEmployeeRow(Source source);

// One field: what it takes, how it is shaped and what follows it.
struct FieldRow {
  QString formatType;
  qint64 sortId = 0;
  QString defaultValue;  // fixed text, unless keyword is set
  std::optional<Keyword> keyword;
  std::optional<Source> source;  // read only when the default value is empty
  QString recordLink;            // the source's name as the layout gives it
  QString fieldType;
  int length = 0;
  QString splitter;
  // The record's line ends after this field.
  bool Stops() const { return formatType.contains(QStringLiteral("- STOP")); }
};

struct Layout {
  std::vector<FieldRow> header;
  std::vector<FieldRow> detail;
  std::vector<FieldRow> footer;

  const std::vector<FieldRow>& Of(RecordKind kind) const;
};

// The most fields a workbook record holds: the export sheet's columns.
inline constexpr int kWorkbookColumns = 100;

// Reads every row of the layout, whatever its Status, in Sort_ID order,
// into the record kind its format type begins with (compared as the
// database compares text). A record link that names no data item, or a
// workbook record of more than kWorkbookColumns fields, is a DiskFileError
// that names the field: the file would come out shifted.
Layout ReadLayout(db::Connection& connection, const QString& fileFormat, const QString& paymentType, bool workbook);

}  // namespace onlinebanking
