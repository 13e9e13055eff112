/*
 * Rebuilds one side's rows of Variance_Report in the temp database one statement at a time, for
 * timing against the set-based build. It first deletes that side's rows, then reads the matching
 * payslips from the company view into a single recordset. For each payslip and each ticked
 * element, it either writes the element's detail lines through VarianceRowWriters or writes one
 * amount row if that amount passes the field's comparison. A clock checked before each payslip can
 * stop the loop early, so the return value may be smaller than the payslip count.
 */
#include "VarianceRowByRow.h"

#include <QDate>
#include <QElapsedTimer>

#include "builders/VarianceConditions.h"
#include "builders/VarianceElements.h"
#include "builders/VarianceRowWriters.h"
#include "diskfiles/SenAmount.h"
#include "platform/db/SqlText.h"

namespace VarianceRowByRow {
namespace {

// Turns "MM-yyyy" text into "yyyy-MM" by parsing it as day 01 of that month, so the month bounds
// compare correctly as text in the query's BETWEEN.
QString Month(const QString& text) {
  return QDate::fromString("01-" + text, QStringLiteral("dd-MM-yyyy")).toString(QStringLiteral("yyyy-MM"));
}

// An empty code list adds no filter, so that column is not restricted; otherwise each code goes
// through db::SqlLiteral and the clause starts with " AND " so it can be appended straight after
// the WHERE.
QString InList(const QString& column, const QStringList& codes) {
  if (codes.isEmpty()) return {};
  QStringList literals;
  for (const QString& code : codes) literals << db::SqlLiteral(code);
  return " AND " + column + " IN (" + literals.join(", ") + ") ";
}

}  // namespace

int Build(db::Connection& company, db::Connection& temp, const VarianceChoice& choice, VarianceTable::Side side,
          const QString& companyCode, double millisecondsAllowed, int& payslips) {
  QElapsedTimer clock;
  clock.start();
  const bool present = side == VarianceTable::Side::Present;
  const QString sideName = VarianceTable::SideName(side);
  // Only the rows of this side are deleted, so the other side's rows stay and a rerun does not
  // duplicate this side.
  temp.ExecuteNative("DELETE FROM Variance_Report WHERE Variance_Side = " + db::SqlLiteral(sideName));
  // The present side takes periodFrom/periodTo and the other side the compare period; both ends
  // are inclusive months.
  QString sql = "SELECT * FROM View_Varance_Report WHERE Format(Pay_Date, \"yyyy-MM\") BETWEEN '" +
                Month(present ? choice.periodFrom : choice.comparePeriodFrom) + "' AND '" +
                Month(present ? choice.periodTo : choice.comparePeriodTo) + "' ";
  sql += InList("BU_Code", choice.businessUnits) + InList("Project", choice.projects) +
         InList("Employee_No", choice.employees);
  // Pay mode filters only when it is non-blank after trimming.
  if (!choice.payMode.trimmed().isEmpty()) sql += " AND Pay_Mode  = " + db::SqlLiteral(choice.payMode) + " ";
  const db::Recordset records = company.OpenRecordset(sql);
  // payslips counts every matched payslip, even those the time limit leaves unwritten.
  payslips = static_cast<int>(records.Rows().size());
  int done = 0;
  for (int record = 0; record < payslips; ++record) {
    // The limit is checked only between payslips, so a payslip once started is finished and done
    // counts complete payslips only.
    if (clock.elapsed() > millisecondsAllowed) break;
    const db::Recordset::Row& row = records.Rows()[record];
    auto value = [&records, &row](const char* column) { return row[records.FieldIndex(column)]; };
    const VarianceRowWriters::RowOwner owner{value("BU_Code").toString(), value("BU_Desc").toString(), companyCode,
                                             value("Employee_No").toString(), value("Employee_Name").toString()};
    for (const VarianceElements::Element& element : VarianceElements::All()) {
      // element.number is 1-based, so element 1 reads choice.fields[0].
      const VarianceField& field = choice.fields[element.number - 1];
      if (!field.ticked) continue;
      const auto comparison = VarianceConditions::ComparisonOf(field.condition, element.description);
      // Detail elements are written line by line from the payslip number; a group condition
      // instead falls through and writes the single summed amount row.
      if (element.detail != nullptr && !VarianceConditions::IsGroup(field.condition)) {
        VarianceRowWriters::WriteDetailRows(company, temp, *element.detail, value("PaySlip_No").toString(),
                                            VarianceConditions::CodesOf(field.codes), owner, element.SortPrefix(),
                                            side, comparison, sideName);
        continue;
      }
      // The view's amount in whole sen, as the table holds it.
      const qint64 amount = diskfiles::SenOf(value(element.column));
      // Without a comparison every ticked amount is written, zero included.
      if (comparison && !comparison->Holds(amount)) continue;
      VarianceRowWriters::WriteRow(
          temp,
          VarianceRowWriters::SidedRow(owner, element.Sort(), element.description, element.type, amount, side),
          sideName);
    }
    ++done;
  }
  return done;
}

}  // namespace VarianceRowByRow
