#pragma once

#include <QString>
#include <QStringList>

// What the clerk asked the business-unit summary export for, as the screen
// holds it. Texts are as typed; the export quotes them where they go into SQL.
struct ExportRequest {
  QStringList hiddenFields;    // the chosen fields' work-table columns, "[Employee No]", in list order
  QString payDateFrom;         // "dd-MM-yyyy"
  QString payDateTo;
  QStringList businessUnits;   // ticked business-unit codes
  QStringList employees;       // ticked employee numbers
  QString employeeFrom;        // an employee range; both given or none used
  QString employeeTo;
  QString projectFrom;         // a project range; both given or none used
  QString projectTo;
  QString payMode;             // "" for every pay mode
  bool withoutPayslip = false; // employee rows in place of payslip rows
};
