#pragma once

#include "exports/ExportRequest.h"
#include "exports/ExportRun.h"
#include "platform/db/Connection.h"

// The business-unit summary export written row by row, as the system's
// first design did it: for each source row an INSERT, a query per detail
// list with an UPDATE per detail row, a query and UPDATEs for the
// allowances, and the history query with its position lookups and UPDATE,
// every statement through the Jet layer. It runs on the same data as the
// set-based run, for comparison only.
class RowByRowExport {
 public:
  RowByRowExport(db::Connection& company, db::Connection& temp, ExportRequest request,
                 ExportRun::ColumnChoice choice);

  // Empties the work table and writes the source rows one by one until they
  // are done or the time is up; returns the rows written. sourceRows is set
  // to the number of source rows.
  int Run(double millisecondsAllowed, int& sourceRows);

 private:
  void Insert(const db::Recordset::Row& row, const QStringList& names);
  void Lists(const QString& key);
  void Allowances(const QString& key);
  void History(const QString& payMode, const QString& key);
  QString Position(const QVariant& code);

  db::Connection& company_;
  db::Connection& temp_;
  ExportRequest request_;
  ExportRun::ColumnChoice choice_;
};
