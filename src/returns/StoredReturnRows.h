#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "diskfiles/ListedRows.h"
#include "diskfiles/ReturnList.h"
#include "platform/forms/ListView.h"

// What a return screen's list would show now for the employees of its rows:
// the outputs that take their values from the list's rows (the RHB listings
// and text files) write what is stored when they write, and leave out, with
// why, a row the payroll no longer holds as the list shows it.
namespace StoredReturnRows {

// The return whose list the rows are of (Epf or Socso): which shares its
// payslips carry.
using Return = diskfiles::ListedReturn;

// An employee as the list would show him now: his record, and his payslips
// of the month that carry the return's shares (in the list's units), summed
// as the list sums them. The amounts are whole sen (SenAmount.h), each
// contribution its shares each to the sen, added (SharesSen).
struct Row {
  QString employeeNo;  // as the employee records hold it
  QString name;        // Employee_Name, Null as ""
  ReturnList::IdentityColumns identity;
  QString epfNo;    // EPF_Code as stored, Null as ""
  QString socsoNo;  // Socso_Code without dashes and blanks
  bool paid = false;  // whether any payslip of the month carries the shares
  qint64 amountSen = 0;  // the return's amount: the shares added
  qint64 employeeShareSen = 0;
  qint64 employerShareSen = 0;
  qint64 baseSen = 0;
  qint64 eisSen = 0;  // SOCSO: the EIS shares added, on the same payslips
  qint64 employeeEisSen = 0;
  qint64 employerEisSen = 0;
  bool eisStored = false;  // SOCSO: whether those EIS shares hold anything but 0
};

class Month {
 public:
  // The employees' records and their payslips of the pay period ("mm-yyyy")
  // in the business units (the blank one taking the payslips without a
  // unit; none: every unit). everyRowListed: the numbers are those of every
  // row of a list displayed for the period and the units, so that the
  // month's payslips are theirs, read whole.
  static Month Read(Return kind, const QString& payPeriod, const QStringList& units,
                    const QStringList& employeeNumbers, bool everyRowListed);

  // Nothing for an employee the employee records do not hold. Numbers match
  // regardless of case, as the company database compares them.
  const Row* Find(const QString& employeeNo) const;

 private:
  QHash<QString, Row> rows_;
};

// Why a ticked row of the list is not written as the payroll holds it now,
// "" when it is: the employee's record is gone, his payslips of the month
// carry no share of the return any more, or the text of one of the columns
// (the list's sub-items; 0 for the row's text, the name) differs from what
// the list would show now (diskfiles::ChangedSinceDisplay). The amount
// columns (kAmount, kEmployeeAmount, kEmployerAmount, kBase and the SOCSO
// list's kEisAmount, and the EIS shares its row keeps, kEmployeeEis and
// kEmployerEis) compare to the sen.
QString Changed(Return kind, const forms::ListItem& row, const Row* stored, const QString& payPeriod,
                std::initializer_list<int> columns);

// The text the list would show now in a column (as Changed reads them).
QString ShownNow(Return kind, const Row& stored, int column);

}  // namespace StoredReturnRows
