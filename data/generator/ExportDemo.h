#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <vector>

#include "Workforce.h"

namespace db {
class Connection;
}

namespace demo {

// What the business-unit summary export finds besides the workforce: saved
// profiles of fields (a payroll one, a staff-particulars one, an empty
// one), and careers longer than a first hiring: contract renewals, which
// fill the three contract expiry dates, and promotions with conversions
// between contract and permanent terms. Drawn from a random sequence of its
// own, so the rest of the company stays as it is.
void WriteExportDemo(db::Connection& connection, const std::vector<Employee>& employees, std::uint64_t seed,
                     const QDate& periodEnd);

// The workbook template "TempBook.xls" that the export copies to "Book1.xls".
void WriteExportWorkbookTemplate(const QString& path);

}  // namespace demo
