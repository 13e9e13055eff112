#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "platform/db/Recordset.h"
#include "platform/report/engine/ParameterField.h"
#include "platform/report/engine/ReportContent.h"
#include "platform/report/engine/ReportDefinition.h"
#include "platform/report/engine/ReportTable.h"

namespace db {
class Connection;
}

namespace report {

// An opened report definition with what its caller sets before it is shown:
// the tables' logon, parameter values, a selection formula, a query text or a
// record set of its own. Subreports are documents of the same kind.
//
// Rows come from the handed record set, else from the query text set here,
// else from the file's query; the selection formula then filters them, inside
// the query when it comes from one and the formula has a SQL form.
class ReportDocument {
 public:
  // Throws ReportError for a missing file or one that does not parse.
  static ReportDocument Open(const QString& path);
  explicit ReportDocument(ReportDefinition definition);

  const ReportDefinition& Definition() const { return definition_; }

  std::vector<ReportTable>& Tables() { return tables_; }
  const std::vector<ReportTable>& Tables() const { return tables_; }
  // The data source of the first table that has a logon; "" when none has.
  QString DataSourceName() const;

  int ParameterCount() const { return static_cast<int>(parameters_.size()); }
  // The parameter at a position counted from 1; throws ReportError when the
  // report has fewer.
  ParameterField& ParameterFields(int position);
  const std::vector<ParameterField>& Parameters() const { return parameters_; }

  const QString& RecordSelectionFormula() const { return selection_; }
  void SetRecordSelectionFormula(const QString& formula) { selection_ = formula; }

  // Keeps, besides what the formula selects, only the rows whose
  // {table.column} holds one of `values`: what the formula's
  // `{table.column} IN [...]` does, for a list of any length (the
  // thousands of lines of a bank file, far more than a formula may hold).
  // A query reads the values from one text as a table, so they compare as
  // the database compares the column; handed rows compare them exactly.
  // With blankTakesNull, a blank value among `values` also keeps the rows
  // whose column holds nothing, for the columns where a Null code is read
  // as the blank code.
  struct ValueSet {
    QString table;
    QString column;
    QStringList values;
    bool blankTakesNull = false;
  };
  void SelectOnly(ValueSet values) { selectedValues_ = std::move(values); }
  const std::optional<ValueSet>& SelectedValues() const { return selectedValues_; }
  // The query the report reads: the one set here, else the file's.
  const QString& SQLQueryString() const { return query_; }
  void SetSQLQueryString(const QString& query) { query_ = query; }

  // The rows are shared by the document's copies (the report as it is
  // computed, a subreport per group), not copied into each.
  void SetDataSource(db::Recordset rows) { handedRows_ = std::make_shared<const db::Recordset>(std::move(rows)); }
  const std::shared_ptr<const db::Recordset>& HandedRows() const { return handedRows_; }

  // Formulas whose values the computed content gives for each row the
  // report holds (ReportContent::rowKeys), as text: for a caller that must
  // know which records its pages print, such as the employee of each line.
  // A field the data lacks fails the report as its other fields do.
  void SetRowKeys(QStringList formulas) { rowKeys_ = std::move(formulas); }
  const QStringList& RowKeys() const { return rowKeys_; }

  QStringList SubreportNames() const;
  // The subreport of that name (case-insensitive); throws ReportError for none.
  ReportDocument& OpenSubreport(const QString& name);
  const ReportDocument& Subreport(const QString& name) const;

  // Reads the rows once and lays them out. Opens the tables' data source,
  // or uses connection when given and the report has no logon of its own
  // or one to connection's data source.
  // Throws ReportError (a field the data lacks, a bad formula, no data
  // source) or db::DbError (a query the database refuses).
  ReportContent Compute(db::Connection* connection = nullptr) const;

 private:
  ReportDefinition definition_;
  std::vector<ReportTable> tables_;
  std::vector<ParameterField> parameters_;
  QString selection_;
  std::optional<ValueSet> selectedValues_;
  QString query_;
  std::shared_ptr<const db::Recordset> handedRows_;  // null when none was handed
  QStringList rowKeys_;
  std::vector<ReportDocument> subreports_;
};

}  // namespace report
