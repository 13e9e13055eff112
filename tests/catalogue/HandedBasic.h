#pragma once

#include <QMap>
#include <QStringList>
#include <utility>

#include "catalogue/ReportDeclare.h"

// The rows handed to the opened report (the EA summary's payslips) as each
// employee's Basic in ringgit and number of payslips, "number sum xcount", by
// employee number; "(no rows)" when none were handed. The rows hold the
// basic pay in whole sen.
inline QStringList HandedBasicByEmployee() {
  const auto& rows = ReportDeclare::CurrentReport()->HandedRows();
  if (!rows) return {"(no rows)"};
  QMap<QString, std::pair<qint64, int>> basic;
  for (const db::Recordset::Row& row : rows->Rows()) {
    auto& [sen, payslips] = basic[row[rows->FieldIndex("Employee_No")].toString()];
    sen += row[rows->FieldIndex("Basic")].toLongLong();
    ++payslips;
  }
  QStringList sums;
  for (auto it = basic.cbegin(); it != basic.cend(); ++it)
    sums << QStringLiteral("%1 %2 x%3").arg(it.key()).arg(static_cast<double>(it->first) / 100).arg(it->second);
  return sums;
}
