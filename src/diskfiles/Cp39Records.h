#pragma once

#include <QString>
#include <QtGlobal>

#include "diskfiles/FixedWidthRecord.h"

// The two records of the CP39 tax deduction file: one header (57
// characters) and one detail record per employee (136). Amounts are in sen.
// A value that does not fit its field is a DiskFileError naming the field
// (and the employee), never a record whose later fields move.
namespace Cp39 {

// The header's values: the employer's income-tax number of the tax area as
// stored, the month ("mm-yyyy") and the totals and counts of the detail
// records written.
struct Header {
  QString employerNumber;
  QString payPeriod;
  qint64 taxSen = 0;
  int taxCount = 0;
  qint64 cp38Sen = 0;
  int cp38Count = 0;
};

// An employee as a detail record carries one: the values as stored (Null as
// ""), and the month's sums.
struct Employee {
  QString employeeNo;
  QString name;
  QString taxCode;
  QString sex;
  QString maritalStatus;
  QString oldIcNo;
  QString newIcNo;
  QString passportNo;
  QString countryCode;  // "" when the nationality has none, or no row
  qint64 taxSen = 0;
  qint64 cp38Sen = 0;
};

diskfiles::FixedWidthRecord HeaderRecord(const Header& header);
diskfiles::FixedWidthRecord DetailRecord(const Employee& employee);

}  // namespace Cp39
