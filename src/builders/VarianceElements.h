#pragma once

#include <QString>
#include <array>

// What the variance report compares: 24 pay elements, element n governed by
// the n-th field of the variance field list, and the six kinds of payslip
// line that six of them can be broken down into.
namespace VarianceElements {

// A kind of payslip line: its table, code column, the type table that
// describes its codes, the SQL of a line's amount over the line table's
// alias "d" (an overtime line's is its hours at its rate), and the type its
// rows carry. Overtime lines of one code are summed into one row.
struct DetailKind {
  const char* name;  // as the element's detail kind is called, e.g. "Adjust Pay"
  const char* lineTable;
  const char* codeColumn;
  const char* typeTable;
  const char* typeCodeColumn;
  const char* amount;
  bool summedPerCode;
  const char* rowType;
};

struct Element {
  int number;            // 1 to 24
  const char* column;    // of View_Varance_Report
  const char* description;
  const char* type;
  const DetailKind* detail;  // null for an element without lines

  // "NN-01": the element's number in two digits.
  QString Sort() const;
  // "NN": the prefix of its detail rows' sorts.
  QString SortPrefix() const;
};

inline constexpr int kCount = 24;

const std::array<Element, kCount>& All();

// The kind named (exact case), or null.
const DetailKind* KindNamed(const QString& name);

// The figure of a row of the kind's lines in whole sen by the one reading of
// a stored amount (amount_sen), over the line table's alias "d": a line's
// amount, or for a kind summed per code (overtime) the amounts of the
// payslip's lines of one code added, read once, as the row printed them
// before (an aggregate: the query groups by payslip and code). One that is
// no amount is named by the line's employee and payslip as "the <kind> line
// <code>".
QString LineAmountSenSql(const DetailKind& kind);

// The query of a detail field's codes as the field list shows them, or ""
// for a field that is not one of the six.
QString CodeQueryOf(const QString& fieldDescription);

}  // namespace VarianceElements
