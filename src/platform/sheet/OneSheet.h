#pragma once

#include <QString>

// A workbook that is read on its first worksheet alone (a bank's) cannot go
// on over further sheets: it is refused, before anything is written, when
// its rows do not fit one.
namespace sheet {

bool FitsOneSheet(qint64 rows);

// Why `what` cannot be written: its rows, and what one sheet holds.
QString RowsPastOneSheet(const QString& what, qint64 rows);

}  // namespace sheet
