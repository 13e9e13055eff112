#pragma once

#include <QString>

// An amount as the payroll summaries print it, read in SQL: to the sen, half
// a sen away from zero on the digits it shows (the engine's Format), so that
// each figure is rounded once, where it is staged, and every line and total
// built of such figures adds up to the sen. A Null stays Null.
inline QString SenAmountSql(const QString& amount) {
  return "sen_amount(" + amount + ")";
}
