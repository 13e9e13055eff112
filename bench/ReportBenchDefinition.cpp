/*
 * Builds the text of a report definition for one month's payslips and writes it to a file. The
 * month is turned into its first and last day, which bound the query's pay date; the remaining
 * lines fix the title, the grouping by business unit, the columns with their widths, formats and
 * totals, and the footer. WriteBenchReport goes through QSaveFile, so the file at path is replaced
 * only when the whole text has been committed.
 */
#include "ReportBenchDefinition.h"

#include <QSaveFile>
#include <stdexcept>

namespace {

QString BenchReportDefinition(const QDate& month) {
  // Any day of the month gives the same range: 15 February 2026 and 1 February 2026 both give 1
  // February as the first day.
  const QDate first(month.year(), month.month(), 1);
  // One month on from the first, less a day, is the month's last day whatever its length: 1
  // February 2026 plus one month is 1 March, less a day is 28 February.
  const QDate last = first.addMonths(1).addDays(-1);
  // The # signs are not QDate format letters, so they pass through as text around the date, giving
  // #02/01/2026# for 1 February 2026.
  const QString jetDate = QStringLiteral("#MM/dd/yyyy#");
  // BETWEEN takes both ends, so slips dated on the last day are included; %3 prints the month as
  // MM-yyyy in the report header.
  return QStringLiteral(
             "# One month's payslips by business unit, every amount read in whole sen.\n"
             "title: Payslips by Business Unit\n"
             "table: Payslip\n"
             "table: Employee\n"
             "query: SELECT Payslip.PaySlip_No, Payslip.BU_Code, Payslip.Employee_No, Employee.Employee_Name,\n"
             "  Payslip.Pay_Date,\n"
             "  amount_sen(Payslip.Basic, Payslip.Employee_No, Payslip.PaySlip_No, 'Basic') AS Basic,\n"
             "  amount_sen(Payslip.Overtime, Payslip.Employee_No, Payslip.PaySlip_No, 'Overtime') AS Overtime,\n"
             "  amount_sen(Payslip.Allowance, Payslip.Employee_No, Payslip.PaySlip_No, 'Allowance') AS Allowance,\n"
             "  amount_sen(Payslip.EESEPF, Payslip.Employee_No, Payslip.PaySlip_No, 'EESEPF') AS EESEPF,\n"
             "  amount_sen(Payslip.ThisTax, Payslip.Employee_No, Payslip.PaySlip_No, 'ThisTax') AS ThisTax\n"
             "  FROM Payslip INNER JOIN Employee ON Payslip.Employee_No = Employee.Employee_No\n"
             "  WHERE Payslip.Pay_Date BETWEEN %1 AND %2 ORDER BY Payslip.PaySlip_No\n"
             "sen: Basic, Overtime, Allowance, EESEPF, ThisTax\n"
             "formula: Gross = {Payslip.Basic} + {Payslip.Overtime} + {Payslip.Allowance}\n"
             "report header: Pay month %3\n"
             "group: {Payslip.BU_Code}\n"
             "group header: Business unit {Payslip.BU_Code}\n"
             "group footer: Total for {Payslip.BU_Code}\n"
             "column: Slip | {Payslip.PaySlip_No} | 14\n"
             "column: Employee | {Payslip.Employee_No} | 9 | left | | count\n"
             "column: Name | {Employee.Employee_Name} | 24\n"
             "column: Date | {Payslip.Pay_Date} | 10 | left | dd-MM-yyyy\n"
             "column: Basic | {Payslip.Basic} | 12 | right | #,##0.00 | sum\n"
             "column: Gross | {@Gross} | 12 | right | #,##0.00 | sum\n"
             "column: EPF | {Payslip.EESEPF} | 10 | right | #,##0.00 | sum\n"
             "column: Tax | {Payslip.ThisTax} | 10 | right | #,##0.00 | sum\n"
             "page footer: Payslips by Business Unit\n")
      .arg(first.toString(jetDate), last.toString(jetDate), first.toString(QStringLiteral("MM-yyyy")));
}

}  // namespace

void WriteBenchReport(const QString& path, const QDate& month) {
  QSaveFile file(path);
  // An open failure throws with Qt's message, before anything is written.
  if (!file.open(QIODevice::WriteOnly)) throw std::runtime_error(qPrintable(file.errorString()));
  file.write(BenchReportDefinition(month).toUtf8());
  // Nothing reaches path unless commit succeeds; a failed commit throws and leaves any earlier
  // file at path in place.
  if (!file.commit()) throw std::runtime_error(qPrintable(file.errorString()));
}
