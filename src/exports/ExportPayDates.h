#pragma once

#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

// The pay dates an export run took its rows from, for its completion
// message: the clerk sees at once a month the export was not meant to hold.
namespace ExportPayDates {

// The distinct pay dates of the work table's rows, "dd-mm-yyyy", in calendar
// order.
QStringList Exported(db::Connection& temp);

// "Pay dates exported: 15-11-2026 and 30-11-2026."; more than a dozen dates
// are told by their number, first and last; "Pay dates exported: none."
// when the run found no row.
QString Sentence(const QStringList& payDates);

}  // namespace ExportPayDates
