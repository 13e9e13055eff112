#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>

#include "diskfiles/FixedWidthRecord.h"

// The four records of the EPF Form A file: header (84 characters), employer
// (43), one member record per member (129) and trailer (60). Amounts are in
// sen.
namespace EpfFormA {

// A member as the file carries one: the employee's values as read, and the
// period's sums of the shares and wages.
struct Member {
  QString employeeNo;
  QString employeeName;
  QString epfNumber;
  QString icNo;
  qint64 employerShareSen = 0;
  qint64 employeeShareSen = 0;
  qint64 wagesSen = 0;
};

struct Totals {
  qint64 employerShareSen = 0;
  qint64 employeeShareSen = 0;
};

// The employer's EPF number as its 21-character field: without surrounding
// blanks, zero-filled on the left, or its last 21 characters. One holding a
// control character is a DiskFileError.
QString EmployerNumberField(const QString& employerEpfNumber);

diskfiles::FixedWidthRecord HeaderRecord(const QDate& created, const Totals& totals, const QString& employerField);
// contributionMonth: any day of the month contributed for.
diskfiles::FixedWidthRecord EmployerRecord(const QString& employerField, const QDate& contributionMonth);
diskfiles::FixedWidthRecord MemberRecord(const Member& member);
// hashTotal: the sum of the members' EPF numbers as decimal digits.
diskfiles::FixedWidthRecord TrailerRecord(int memberCount, const Totals& totals, const QString& hashTotal);

}  // namespace EpfFormA
