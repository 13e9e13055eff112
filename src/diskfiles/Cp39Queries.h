#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

#include "diskfiles/ListedUnits.h"
#include "diskfiles/ListedRows.h"
#include "diskfiles/Cp39Records.h"

// What the CP39 file is made of, read from the company database.
namespace Cp39 {

// The column of the company profile that holds the employer's income-tax
// number of a tax area: "KK" Kota Kinabalu, "KL" Kuala Lumpur (both
// compared exactly), any other area Kuching.
QString EmployerNumberColumn(const QString& taxArea);

// The employer's income-tax number of the tax area as stored, "" when Null.
// A company without a profile row is a DiskFileError.
QString EmployerNumber(const QString& taxArea);

// The listed employees of the tax area with payslips in the month
// ("mm-yyyy") whose tax and CP38 deducted, added, are above zero: one per
// employee, every payslip of the month summed (a Null amount adds nothing),
// his tax and his CP38 each to the sen, by name: the figures the tax list
// and the printed return show of him. An employee whose nationality has no
// row (or who has none) is among them with no country code, as one whose
// nationality has none: the tax deducted from every such employee is
// reported. Only the payslips of the listed units count. withoutTax, when
// given, receives the listed employees of the area with payslips in the
// month whose tax and CP38 added are not above zero.
std::vector<Employee> PeriodEmployees(const QString& payPeriod, const QStringList& employeeNumbers,
                                      const QString& taxArea, const diskfiles::ListedUnits& units,
                                      std::vector<Employee>* withoutTax = nullptr);

// The condition that the employee's tax area (column) is one the tax
// return's Tax Area list offers and its Display takes: a code of the tax
// areas that is not blank, matched as the database compares codes (a
// trailing blank counts: "KUC " is not "KUC"). A Null area is none.
QString OffersTaxArea(const QString& column);

// An employee's tax area as his record holds it (Null as ""), and whether
// the Tax Area list offers it (OffersTaxArea).
struct StoredTaxArea {
  QString area;
  bool offered = false;
};

// The tax areas of the employees, by the employees' numbers as the database
// compares them (ReturnList::NumberKey); none for an employee without a
// record. One query.
QHash<QString, StoredTaxArea> TaxAreasOf(const QStringList& employeeNumbers);

// Why the CP39 file and the printed return of the tax area leave out an
// employee whose record holds another tax area, or one no Tax Area list
// offers, or none: every return of an area declares the employees of that
// area alone, so that an employee without one the list offers is on no
// area's list ("the employee has no tax area in the payroll's employee
// records ..."), with the remedy.
QString OutsideTaxArea(const QString& taxArea, const StoredTaxArea& stored);

// Why the list shows the employee otherwise than the CP39 file and the
// printed tax return declare the employee now: the ticked row compared with
// each figure they declare (the monthly tax and the CP38 apart, which the
// row keeps, and their sum, which it shows), the name, identity and tax
// number; "" when it shows the employee so, or when there is no ticked row.
QString ChangedSinceListed(const diskfiles::TickedRows& shown, const Employee& e, const QString& payPeriod);

}  // namespace Cp39
