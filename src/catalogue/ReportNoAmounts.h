#pragma once

#include <QString>
#include <optional>

namespace db {
class DbError;
}

// What the clerk is told when a report's reading met stored amounts that
// are none (the one reading, amount_sen): the lead, then each amount with
// its employee, payslip and column and what it holds, and the remedy.
// Nothing for any other failure, which its catcher tells as before.
std::optional<QString> NoAmountsMessage(const db::DbError& failure, const QString& lead);

// The lead of a report that is not shown for them.
QString ReportNotShownLead(const QString& report);
