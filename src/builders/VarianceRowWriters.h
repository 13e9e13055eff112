#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "builders/VarianceConditions.h"
#include "builders/VarianceElements.h"
#include "builders/VarianceTable.h"

namespace db {
class Connection;
}

// Variance_Report written one row, or one payslip's lines, at a time: the
// launcher's row writers, which the variance table's set-based build
// replaces for whole periods. The table holds its amounts in whole sen, as
// the build stages them and the report declares them.
namespace VarianceRowWriters {

// The payslip's columns of a row.
struct RowOwner {
  QString buCode;
  QString buDescription;
  QString companyCode;
  QString employeeNo;
  QString employeeName;
};

struct Row {
  RowOwner owner;
  QString sort;
  QString description;
  QString type;
  qint64 present = 0;  // whole sen, as the three below
  qint64 previous = 0;
  qint64 variance = 0;
};

// A line of a payslip as the report shows it: overtime lines summed per code.
struct DetailLine {
  QString code;
  QString description;
  qint64 amount = 0;  // whole sen
};

// Writes the row, its texts without leading and trailing blanks; side is
// the run that owns it ("" for none).
void WriteRow(db::Connection& temp, const Row& row, const QString& side);

// The payslip's lines of the kind whose code is one of the codes, in code
// order (lines of one code as entered), each amount read in whole sen (a
// line that is no amount fails the reading naming it); no code asks for no
// line.
std::vector<DetailLine> LinesOf(db::Connection& company, const VarianceElements::DetailKind& kind,
                                const QString& payslipNo, const QStringList& codes);

// Writes a row per line of the payslip that meets the comparison, sorted
// "<sortPrefix>-01", "-02" ... on the side's amount; returns the rows written.
int WriteDetailRows(db::Connection& company, db::Connection& temp, const VarianceElements::DetailKind& kind,
                    const QString& payslipNo, const QStringList& codes, const RowOwner& owner,
                    const QString& sortPrefix, VarianceTable::Side side,
                    const std::optional<VarianceConditions::Comparison>& comparison, const QString& sideName);

// The amount on the side as a row of Variance_Report holds it.
Row SidedRow(const RowOwner& owner, const QString& sort, const QString& description, const QString& type,
             qint64 amount, VarianceTable::Side side);

}  // namespace VarianceRowWriters
