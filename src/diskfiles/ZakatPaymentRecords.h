#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>

#include "diskfiles/FixedWidthRecord.h"

// The records of the zakat payment file: a header with the payer's fixed
// codes, the payment date, the company and the month paid for, one detail
// line per employee and a trailer with the count and total. A value that
// does not fit its field refuses the record (a DiskFileError naming it).
namespace ZakatPayment {

// An employee's line: the zakat of the month summed, in sen.
struct Detail {
  QString employeeNo;
  QString employeeName;
  QString oldIcNo;
  QString newIcNo;
  qint64 zakatSen = 0;
};

struct Header {
  QDate paymentDate;
  QString companyName;
  QString bankAccount;  // written as it is, neither padded nor cut
  QDate month;          // the month paid for
  QString stamp;        // the file name's stamp, ddMMyyyyhhmmss
};

diskfiles::FixedWidthRecord HeaderRecord(const Header& header);
diskfiles::FixedWidthRecord DetailRecord(const Detail& detail);
diskfiles::FixedWidthRecord TrailerRecord(int detailCount, qint64 totalSen);

}  // namespace ZakatPayment
