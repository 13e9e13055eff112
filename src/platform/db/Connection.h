#pragma once

#include <QHash>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

#include "platform/db/ColumnRows.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowView.h"

struct sqlite3;
struct sqlite3_stmt;

namespace db {

class NoAmountLog;
class RowSink;

// A prepared statement of the engine's own dialect, for the few writers that
// insert many rows (the demo generator, the export's lists, benchmarks).
// Parameters are 1-based.
class Statement {
 public:
  // noAmounts: the connection's log of what amount_sen met (AmountSen.h).
  Statement(sqlite3* handle, NoAmountLog* noAmounts, const QString& sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  void Bind(int position, const QVariant& value);
  // Runs the statement once and makes it ready for the next binding.
  void Run();

 private:
  sqlite3* handle_;
  NoAmountLog* noAmounts_;
  sqlite3_stmt* stmt_ = nullptr;
};

// A connection to one database. Statements are written in the Jet dialect the
// system's SQL uses and are translated here; the Native calls take the
// engine's own dialect (schemas, generators, benchmarks).
class Connection {
 public:
  enum StateValue { Closed = 0, Open = 1 };

  Connection();
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // Opens the database of an ODBC data source name (see DataSources).
  void OpenDataSource(const QString& dataSourceName);
  // Opens a database file; it must exist unless create is true.
  void OpenFile(const QString& databasePath, bool create = false);
  void Close();
  bool IsOpen() const { return handle_ != nullptr; }
  StateValue State() const { return IsOpen() ? Open : Closed; }
  const QString& DataSourceName() const { return dataSourceName_; }
  const QString& DatabasePath() const { return databasePath_; }

  // Runs one or more Jet statements; returns the rows changed by the last.
  int Execute(const QString& jetSql);
  // Runs a Jet query and reads all its rows.
  Recordset OpenRecordset(const QString& jetSql);
  // The same rows kept by column, for a reader that holds many of them.
  ColumnRows OpenColumnRows(const QString& jetSql);

  // Runs a Jet query and hands each row to `row` as it is read, for readers
  // of many rows that keep no recordset.
  void Read(const QString& jetSql, const std::function<void(const RowView&)>& row);

  int ExecuteNative(const QString& sql);
  Recordset OpenNative(const QString& sql);
  // Runs one statement of the engine's own dialect and hands each row to
  // `row` as it is read, for readers of many rows that keep no recordset.
  void ReadNative(const QString& sql, const std::function<void(const RowView&)>& row);
  // The same with the statement's "?" marks bound to `values` in order.
  void ReadNative(const QString& sql, const QVariantList& values, const std::function<void(const RowView&)>& row);
  std::unique_ptr<Statement> Prepare(const QString& nativeSql);

  // The Jet statement as the engine runs it (cached per text).
  QString Translate(const QString& jetSql);

  // Column names of a table or view in their stored order; empty when none.
  QStringList ColumnsOf(const QString& tableName);
  // Whether a table (not a view) has the column, declared as a date.
  bool IsDateColumn(const QString& tableName, const QString& columnName);
  // What the cached translations hold, in bytes; bounded.
  qsizetype TranslationCacheBytes() const;

  // Asked again and again while a statement runs on the open database (every
  // few thousand steps of the engine); returning false interrupts the
  // statement, which then fails. An empty function removes the question.
  using ProgressCheck = std::function<bool()>;
  void SetProgressCheck(ProgressCheck check);

  void BeginTrans();
  void CommitTrans();
  void RollbackTrans();
  // Whether a transaction is open on the database.
  bool InTransaction() const;

  sqlite3* Handle() const { return handle_; }
  // What amount_sen met as no amount in the statement running: a reader
  // that steps a statement itself watches it (NoAmountWatch).
  NoAmountLog* NoAmounts() const { return noAmounts_.get(); }

 private:
  void RequireOpen() const;
  int RunAll(const QString& sql, RowSink* result);
  void ClearTranslations();

  sqlite3* handle_ = nullptr;
  std::unique_ptr<NoAmountLog> noAmounts_;
  QString dataSourceName_;
  QString databasePath_;
  QHash<QString, QString> translations_;
  qsizetype translationBytes_ = 0;
  ProgressCheck progressCheck_;
};

// One user action's writes, all or nothing: rolled back unless Commit() ran.
// Begun while another is open, it is a part of that one: its writes are
// undone alone when it is not committed, and kept only as the enclosing
// transaction is.
class Transaction {
 public:
  explicit Transaction(Connection& connection);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  void Commit();

 private:
  Connection& connection_;
  QString savepoint_;  // "" for the outermost transaction
  bool done_ = false;
};

}  // namespace db
