#pragma once

#include <QMap>
#include <QStringList>
#include <utility>

#include "catalogue/ReportDeclare.h"

// The rows handed to the opened report (the EA summary's payslips) as each
// employee's Basic and number of payslips, "number sum xcount", by employee
// number; "(no rows)" when none were handed.
inline QStringList HandedBasicByEmployee() {
  const auto& rows = ReportDeclare::CurrentReport()->HandedRows();
  if (!rows) return {"(no rows)"};
  QMap<QString, std::pair<double, int>> basic;
  for (const db::Recordset::Row& row : rows->Rows()) {
    auto& [sum, payslips] = basic[row[rows->FieldIndex("Employee_No")].toString()];
    sum += row[rows->FieldIndex("Basic")].toDouble();
    ++payslips;
  }
  QStringList sums;
  for (auto it = basic.cbegin(); it != basic.cend(); ++it)
    sums << QStringLiteral("%1 %2 x%3").arg(it.key()).arg(it->first).arg(it->second);
  return sums;
}
