#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/db/Recordset.h"
#include "platform/forms/ListView.h"

// The employee list of the monthly return screens (ListViewAdvance) as the
// rest of the system reads it: the viewer's print marks, the report
// catalogue, the statutory file writers and the online banking export all
// address its columns by these sub-item indexes. The row's text is the
// employee's name.
namespace ReturnList {

inline constexpr int kEmployeeNo = 1;
inline constexpr int kPrinted = 2;    // "No", or the stored print mark
inline constexpr int kDisk = 3;       // "No", or the stored disk mark
inline constexpr int kAmount = 4;     // the return's amount (Baitumal fund: the row's month)
inline constexpr int kRowNumber = 5;  // the row's place when it was added
inline constexpr int kOldIcNo = 6;
inline constexpr int kNewIcNo = 7;
inline constexpr int kPassportNo = 8;
inline constexpr int kEmployeeAmount = 9;
inline constexpr int kEmployerAmount = 10;
inline constexpr int kMalaysian = 11;  // "Y", or "N" for a foreign worker
inline constexpr int kCountryCode = 12;
inline constexpr int kIcNo = 13;  // without dashes and blanks
inline constexpr int kBase = 14;
inline constexpr int kAgencyNo = 15;  // the employee's number with the agency
inline constexpr int kEisAmount = 15;  // SOCSO list: the employee's and employer's EIS
inline constexpr int kShownRowNumber = 16;

inline const QString kNotMarked = QStringLiteral("No");

// Figures a row declares that its columns show only added, or not at all,
// read as the columns after the list's own (HeldWithRow): the tax list's
// monthly tax and CP38 (kAmount shows them added), the SOCSO list's
// employee's and employer's EIS shares (kEisAmount shows them added), the
// Baitumal fund list's deduction of the row's month (its kAmount holds the
// month, and the print declares the deduction).
inline constexpr int kFirstHeld = 17;
inline constexpr int kMonthlyTax = 17;    // tax list
inline constexpr int kCp38 = 18;          // tax list
inline constexpr int kEmployeeEis = 17;   // SOCSO list
inline constexpr int kEmployerEis = 18;   // SOCSO list
inline constexpr int kBaitumalFund = 17;  // Baitumal fund list

// What Display keeps with a row besides its columns (in the row's tag), so
// that an output compares with the row each figure it declares and tells a
// payslip moved out of the units listed since Display from one that lay
// outside them then: the figures its columns show only added, in whole sen
// from kFirstHeld on (none where the figure was no amount), and the
// employee's payslips of the month that lay in business units the list was
// not displayed with, their numbers as stored.
struct HeldWithRow {
  std::vector<std::optional<qint64>> figures;
  QStringList payslipsOutside;
};

// The tag that keeps them; "" when there is nothing to keep.
QString HeldTag(const HeldWithRow& held);
HeldWithRow HeldOf(const forms::ListItem& row);

// A column of the list as a screen designs it.
struct ListColumn {
  const char* caption;
  double width;  // twips; 0 hides the column
  int alignment = forms::lvwColumnLeft;
};

void AddColumns(forms::ListView& list, std::span<const ListColumn> columns);

// A sum of ringgit as the list shows it: to the sen as the files write it
// (diskfiles::SenOf: half a sen counts, 0.0049999 does not), two decimals,
// Null as 0.
QString AmountText(const QVariant& amount);

// A sum of ringgit as whole sen, as AmountText takes it to the sen; none
// for a value that is no amount.
std::optional<qint64> SenIfAmount(const QVariant& amount);

// A figure made of two shares as the list shows it: each share to the sen,
// added (diskfiles::SharesSen), so that the list shows what the print and
// the files declare.
QString SharesText(const QVariant& employeeShare, const QVariant& employerShare);

// Whether such a figure comes to nothing to the sen: no file declares it,
// nor does the print, so the list leaves its employee out. Shares that are
// no amount are not nothing.
bool ComesToNothing(const QVariant& employeeShare, const QVariant& employerShare);

// A value as text, Null as "".
QString Text(const QVariant& value);

// The key under which the company database finds an employee number or a
// code: its text columns compare the English letters without regard to
// case, so both cases give one key.
QString NumberKey(const QString& number);

// An identity card number as the list's "IC No" column shows it: without
// its dashes and blanks.
QString IcNoText(QString icNo);

// The country code of each nationality code, read with one query at the
// first question and then answered from memory. Codes are matched without
// regard to case, as the company database compares them.
class NationalityCountries {
 public:
  // "" for a nationality without a row, or whose country code is Null.
  QString Of(const QString& nationality);

 private:
  std::optional<QHash<QString, QString>> countries_;
  // The code asked last and its country: most employees of a company share
  // a nationality.
  std::optional<std::pair<QString, QString>> last_;
};

// The identity columns of an employee's row, from the record's Employee
// columns New_IC_No, Old_IC_No, Passport_No, IC_No, Foreign_Workers and
// Nationality: the new IC number without dashes; without one, the old
// number without dashes when it has at least six characters, else the
// passport number.
struct IdentityColumns {
  QString oldIcNo;
  QString newIcNo;
  QString passportNo;
  QString malaysian;
  QString countryCode;
  QString icNo;
};

IdentityColumns ReadIdentity(const db::Recordset& employee, NationalityCountries& countries);

// The new and old identity card numbers as the list shows them: the new one
// without dashes; without one, the old one without dashes where it has six
// characters or more (the passport number shows where it has fewer:
// passportShown).
struct IcNumbers {
  QString oldIcNo;
  QString newIcNo;
  bool passportShown = false;
};
IcNumbers IcNumbersOf(const QString& newIcNo, const QString& oldIcNo);

// The stored fields the identity columns are made of, for a reader that
// takes an employee's row other than through a recordset: the texts as
// Text gives them, Null as "".
struct IdentityFields {
  QString icNo;
  QString newIcNo;
  QString oldIcNo;
  QString passportNo;
  QVariant foreignWorkers;
  QString nationality;
};

IdentityColumns IdentityOf(const IdentityFields& employee, NationalityCountries& countries);

}  // namespace ReturnList
