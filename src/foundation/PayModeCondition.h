#pragma once

#include <QString>

namespace SystemFunction {

// What a pay-mode choice puts on a column of pay modes, after the conditions
// before it: " AND column LIKE 'pattern'". A pattern that takes every pay
// mode ("%") puts none, so that a payslip or employee whose pay mode holds
// nothing (Null) is taken as one whose pay mode is blank is; a pattern of
// some pay modes never takes a Null.
QString PayModeCondition(const QString& column, const QString& likePattern);

}  // namespace SystemFunction
