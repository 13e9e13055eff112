#pragma once

#include <QString>
#include <vector>

#include "exports/OnlineBankingLayout.h"
#include "platform/forms/ListView.h"

// The records of an online banking upload file: each field's value from
// the totals of the ticked rows, the return list's row of the employee, the
// export screen's boxes and the pay period, shaped and followed by its
// separator.
namespace onlinebanking {

// What the export screen's boxes hold when the export runs.
struct ScreenValues {
  QString paymentDate;  // "dd-mm-yyyy"
  QString referenceId;
  QString contactPerson;
  QString contactNo;
  QString employerNo;
  QString accountName;
  QString bankAccountNo;
  QString corporateId;
};

// The totals of the ticked rows, as every record sees them.
struct Totals {
  QString employeeCount;   // ticked rows with an employee amount above 0, "0" form
  QString employerCount;   // the same with the employer amount
  QString employeeAmount;  // their employee amounts, "0.00" form
  QString employerAmount;
  QString recordCount;  // ticked rows
  QString totalAmount;  // the two amounts together, "0.00" form
};

// Reads the ticked rows' employee and employer amounts (list columns 9
// and 10); an amount that is no number is a DiskFileError.
Totals TickedTotals(const forms::ListView& list);

// What one record is written from. row: the employee's row of the return
// list in a DETAIL record, null in the header and the footer (where the
// fields that read the list are empty).
struct RecordContext {
  const Totals& totals;
  QString hashValue;  // "" until the footer
  const forms::ListItem* row;
  const ScreenValues& screen;
  QString payPeriod;  // the return's "MM-yyyy"
};

// The field's value before it is shaped.
QString FieldValue(const FieldRow& field, const RecordContext& context);

class Output;

// Writes one record, field after field in the layout's order: the shaped
// value and its separator in the field's column, and a line end after a
// field marked "- STOP". A record without fields writes nothing.
void ExportProcess(Output& output, const std::vector<FieldRow>& fields, const RecordContext& context);

}  // namespace onlinebanking
