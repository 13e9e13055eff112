#pragma once

#include <QHash>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

#include "platform/db/ColumnRows.h"
#include "platform/db/Recordset.h"
#include "platform/report/formula/Sources.h"

namespace db {
class Connection;
}

namespace report {

class ReportDocument;

// The record set a report prints, with {Table.Column} resolved through each
// column's origin table and column (an expression column answers to its own
// name): the rows handed to the report, or those its query read, kept by
// column as a long report holds them while its pages are laid out.
class DataRows {
 public:
  explicit DataRows(std::shared_ptr<const db::Recordset> rows);
  explicit DataRows(db::ColumnRows rows);

  // The columns named hold amounts in whole sen: each value reads as a
  // formula::Sen. Throws ReportError, naming the file, for a column the
  // data lacks and for a value of one that is no whole number of sen.
  void DeclareSen(const std::vector<QString>& columns, const QString& fileName);

  int RowCount() const { return handed_ ? handed_->RecordCount() : read_->RowCount(); }
  const std::vector<db::Recordset::Column>& Columns() const { return handed_ ? handed_->Columns() : read_->Columns(); }
  // A row as the data holds it, sen as whole numbers.
  db::Recordset::Row RowAt(int row) const;
  int ColumnIndex(const QString& table, const QString& column) const;

  // A row of the set as formulas see it; index -1 is the empty row (all Null).
  class RowView : public formula::Row {
   public:
    RowView(const DataRows& data, int index) : data_(data), index_(index) {}
    std::optional<QVariant> FieldValue(const QString& table, const QString& column) const override;
    std::optional<QVariant> FieldOf(const formula::Expression& field) const override;

   private:
    const DataRows& data_;
    int index_;
  };

 private:
  std::optional<QVariant> ValueAt(int row, int column) const;
  QVariant StoredAt(int row, int column) const;

  std::shared_ptr<const db::Recordset> handed_;  // shared with the document that was handed them
  std::optional<db::ColumnRows> read_;           // else
  quint64 serial_;  // tells this data set from every other one, for the fields bound to it
  std::vector<bool> sen_;  // per column: holds whole sen; empty when none does
  mutable QHash<QString, int> resolved_;
};

// The report's parameters and formula fields.
class DocumentDefinitions : public formula::Definitions {
 public:
  explicit DocumentDefinitions(const ReportDocument& document);
  std::optional<QVariant> ParameterValue(const QString& name) const override;
  formula::ExpressionPtr FormulaField(const QString& name) const override;

 private:
  const ReportDocument& document_;
  QHash<QString, formula::ExpressionPtr> formulas_;  // by name in lower case
  QHash<QString, formula::ExpressionPtr> named_;     // by name as declared
};

// The rows of the report, selected: see ReportDocument.
std::vector<int> SelectedRows(const ReportDocument& document, const DocumentDefinitions& definitions,
                              db::Connection* connection, std::optional<DataRows>& data);

}  // namespace report
