/*
 * Writes the variance report's rows into the temporary database's Variance_Report. WriteDetailRows
 * uses LinesOf to read one payslip's lines of a kind and its chosen codes from the company
 * database, in sen. It drops the lines the comparison refuses, numbers the rest under the
 * element's sort prefix, and writes each one through SidedRow and WriteRow. SidedRow puts the
 * amount on the present or previous side and derives the variance.
 */
#include "builders/VarianceRowWriters.h"

#include "foundation/TrimBlanks.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlText.h"

namespace VarianceRowWriters {

void WriteRow(db::Connection& temp, const Row& row, const QString& side) {
  const auto insert = temp.Prepare(
      "INSERT INTO Variance_Report (BU_Code, BU_Description, Company_Code, Employee_No, Employee_Name, "
      "Element_Sort, Element_Decription, Type, Present_Month, Previous_Month, Variance, Variance_Side) "
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
  // Binding follows the column list: eight trimmed texts, then three amounts in sen, then the
  // side, which is NULL when empty.
  int position = 0;
  for (const QString& text : {row.owner.buCode, row.owner.buDescription, row.owner.companyCode, row.owner.employeeNo,
                              row.owner.employeeName, row.sort, row.description, row.type})
    insert->Bind(++position, SystemFunction::TrimBlanks(text));
  for (const qint64 amount : {row.present, row.previous, row.variance}) insert->Bind(++position, amount);
  insert->Bind(++position, side.isEmpty() ? QVariant() : QVariant(side));
  insert->Run();
}

std::vector<DetailLine> LinesOf(db::Connection& company, const VarianceElements::DetailKind& kind,
                                const QString& payslipNo, const QStringList& codes) {
  std::vector<DetailLine> lines;
  // With no codes chosen there are no lines, and no query runs.
  if (codes.isEmpty()) return lines;
  const QString code = QStringLiteral("d.\"%1\"").arg(QLatin1String(kind.codeColumn));
  const QString amount = "ifnull(" + VarianceElements::LineAmountSenSql(kind) + ", 0)";
  QStringList literals;
  for (const QString& c : codes) literals << db::SqlLiteral(c);
  // The inner join on the type table leaves out any line whose code has no type row; a line with
  // no amount counts as 0.
  QString sql = QStringLiteral(
                    "SELECT %1, t.Description, %2 FROM Payslip p JOIN \"%3\" d ON d.PaySlip_No = p.PaySlip_No "
                    "JOIN \"%4\" t ON %1 = t.\"%5\" WHERE p.PaySlip_No = %6 AND %1 IN (%7)")
                    .arg(code, amount, QLatin1String(kind.lineTable), QLatin1String(kind.typeTable),
                         QLatin1String(kind.typeCodeColumn), db::SqlLiteral(payslipNo), literals.join(", "));
  // Overtime gives one summed line per code; other kinds give every line, ordered by code and then
  // ID.
  sql += kind.summedPerCode ? QStringLiteral(" GROUP BY p.PaySlip_No, %1, t.Description ORDER BY %1").arg(code)
                            : QStringLiteral(" ORDER BY %1, d.ID").arg(code);
  const db::Recordset result = company.OpenNative(sql);
  for (const db::Recordset::Row& line : result.Rows())
    lines.push_back({line[0].toString(), line[1].toString(), line[2].toLongLong()});
  return lines;
}

Row SidedRow(const RowOwner& owner, const QString& sort, const QString& description, const QString& type,
             qint64 amount, VarianceTable::Side side) {
  const bool present = side == VarianceTable::Side::Present;
  // 5000 sen on the present side gives present 5000, previous 0 and variance 5000; on the previous
  // side the variance is -5000.
  Row row{owner, sort, description, type, present ? amount : 0, present ? 0 : amount, 0};
  row.variance = row.present - row.previous;
  return row;
}

int WriteDetailRows(db::Connection& company, db::Connection& temp, const VarianceElements::DetailKind& kind,
                    const QString& payslipNo, const QStringList& codes, const RowOwner& owner,
                    const QString& sortPrefix, VarianceTable::Side side,
                    const std::optional<VarianceConditions::Comparison>& comparison, const QString& sideName) {
  int written = 0;
  for (const DetailLine& line : LinesOf(company, kind, payslipNo, codes)) {
    // The counter moves only for written lines, so sorts stay consecutive: the prefix "04" gives
    // "04-01", then "04-02".
    if (comparison && !comparison->Holds(line.amount)) continue;
    ++written;
    const QString sort = sortPrefix + '-' + QStringLiteral("%1").arg(written, 2, 10, QChar('0'));
    WriteRow(temp, SidedRow(owner, sort, line.description, kind.rowType, line.amount, side), sideName);
  }
  return written;
}

}  // namespace VarianceRowWriters
