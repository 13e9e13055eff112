#include "platform/db/Connection.h"

#include <sqlite3.h>

#include <QFile>
#include <QFileInfo>
#include <optional>

#include "platform/db/DataSources.h"
#include "platform/db/DbError.h"
#include "platform/db/JetFunctions.h"
#include "platform/db/JetTranslation.h"
#include "platform/db/JetTranslator.h"
#include "platform/db/NoAmountLog.h"
#include "platform/db/RowView.h"
#include "platform/db/SqliteValues.h"

namespace db {
namespace {

// The translations kept: many short statements, or a few of the long ones
// that name thousands of employees (each text counted in bytes, both forms).
constexpr int kTranslationCacheLimit = 4096;
constexpr qsizetype kTranslationCacheBytes = 16 * 1024 * 1024;

qsizetype TranslationBytes(const QString& jetSql, const QString& translated) {
  return (jetSql.size() + translated.size()) * static_cast<qsizetype>(sizeof(QChar));
}

constexpr qsizetype kShownStatementLength = 200;

QString EngineMessage(sqlite3* handle) { return QString::fromUtf8(sqlite3_errmsg(handle)); }

// The engine's message for a failure. Where the fault lies with the database
// file rather than with the statement, the file is named, so that the user
// knows which database to free or repair.
DbError EngineError(sqlite3* handle) {
  const QString message = EngineMessage(handle);
  const char* file = sqlite3_db_filename(handle, "main");
  const QString path = file && *file ? QString::fromUtf8(file) : QStringLiteral("(in memory)");
  switch (sqlite3_errcode(handle) & 0xff) {
    case SQLITE_BUSY:
      return DbError(QStringLiteral("The database \"%1\" is locked by another program (%2).").arg(path, message),
                     DbError::Cause::Locked);
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return DbError(QStringLiteral("The database \"%1\" is damaged or is not a database (%2).").arg(path, message));
    case SQLITE_FULL:
      return DbError(QStringLiteral("The disk that holds the database \"%1\" is full (%2).").arg(path, message));
    case SQLITE_IOERR:
      return DbError(QStringLiteral("The database \"%1\" could not be read or written (%2).").arg(path, message));
    case SQLITE_MISMATCH: return DbError(message, DbError::Cause::NotAnAmount);
    default: return DbError(message);
  }
}

// A statement as a message shows it: its start, a NUL character made visible.
QString Shown(const QString& sql) {
  QString shown = sql.left(kShownStatementLength).replace(QChar(0), QStringLiteral("\\0"));
  return sql.size() > kShownStatementLength ? shown + "..." : shown;
}

// Where the quoted part that opens at `open` ends (past its closing
// character, the closing one doubled inside it standing for one), or the
// end of the statement when it is not closed.
qsizetype QuotedEnd(const QString& sql, qsizetype open) {
  const QChar close = sql[open] == '[' ? QChar(']') : sql[open];
  for (qsizetype at = open + 1; at < sql.size(); ++at) {
    if (sql[at] != close) continue;
    if (close == ']' || at + 1 == sql.size() || sql[at + 1] != close) return at + 1;
    ++at;
  }
  return sql.size();
}

// The engine reads a statement only up to a NUL character and would take the
// rest for nothing at all. A NUL inside a text literal is a character of
// that text, written as the Jet translation writes it (char(0) joined in),
// so that a value holding one, spliced into a statement, finds that value
// and no other; a NUL anywhere else (a name, a comment, between words)
// refuses the statement whole.
QString EngineText(const QString& sql) {
  if (!sql.contains(QChar(0))) return sql;
  QString text;
  qsizetype copied = 0;
  for (qsizetype at = 0; at < sql.size();) {
    const QChar c = sql[at];
    const QChar next = at + 1 < sql.size() ? sql[at + 1] : QChar();
    qsizetype end = at + 1;
    if (c == '\'' || c == '"' || c == '`' || c == '[') {
      end = QuotedEnd(sql, at);
    } else if (c == '-' && next == '-') {
      end = sql.indexOf('\n', at);
      end = end < 0 ? sql.size() : end;
    } else if (c == '/' && next == '*') {
      end = sql.indexOf(QStringLiteral("*/"), at + 2);
      end = end < 0 ? sql.size() : end + 2;
    }
    const QStringView part = QStringView(sql).sliced(at, end - at);
    if (part.contains(QChar(0))) {
      // A text literal closed after its NUL, and not a blob's X'..'.
      const bool literal = c == '\'' && end - at >= 2 && sql[end - 1] == '\'' &&
                           !(at > 0 && (sql[at - 1] == 'x' || sql[at - 1] == 'X'));
      if (!literal)
        throw DbError(QStringLiteral("The SQL statement holds a NUL character (at position %1), which is allowed "
                                     "only inside a text value: %2")
                          .arg(at + part.indexOf(QChar(0)) + 1)
                          .arg(Shown(sql)));
      const QString value = part.sliced(1, part.size() - 2).toString().replace(QStringLiteral("''"), QStringLiteral("'"));
      text += QStringView(sql).sliced(copied, at - copied);
      text += jet::EngineLiteral(value);
      copied = end;
    }
    at = end;
  }
  text += QStringView(sql).sliced(copied);
  return text;
}

// What the file holds before the engine is let at it: a file that is not a
// database is refused, and so is an empty one, which the engine would take
// for a new database and write into.
void RequireDatabaseFile(const QString& path) {
  static const QByteArray kHeader("SQLite format 3", 16);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw DbError(QStringLiteral("Could not open '%1': %2").arg(path, file.errorString()));
  const QByteArray head = file.read(kHeader.size());
  if (head.isEmpty()) throw DbError(QStringLiteral("The database \"%1\" is an empty file, not a database.").arg(path));
  if (head != kHeader) throw DbError(QStringLiteral("The file \"%1\" is not a database.").arg(path));
}

Recordset::Column DescribeColumn(sqlite3_stmt* stmt, int i) {
  Recordset::Column column;
  column.name = QString::fromUtf8(sqlite3_column_name(stmt, i));
  if (const char* table = sqlite3_column_table_name(stmt, i)) column.originTable = QString::fromUtf8(table);
  if (const char* origin = sqlite3_column_origin_name(stmt, i)) column.originColumn = QString::fromUtf8(origin);
  return column;
}

bool IsSchemaChange(sqlite3_stmt* stmt) {
  const QByteArray head = QByteArray(sqlite3_sql(stmt)).trimmed().left(5).toUpper();
  return head == "CREAT" || head == "ALTER" || head == "DROP ";
}

}  // namespace

// Where RunAll puts the rows of the statement whose rows are the result:
// each statement that may be that one starts them afresh.
class RowSink {
 public:
  virtual ~RowSink() = default;
  virtual void Start(std::vector<Recordset::Column> columns) = 0;
  virtual void Add(const RowView& row, int columnCount) = 0;
};

namespace {

class RecordsetSink : public RowSink {
 public:
  void Start(std::vector<Recordset::Column> columns) override {
    columns_ = std::move(columns);
    rows_.clear();
  }
  void Add(const RowView& view, int columnCount) override {
    Recordset::Row row;
    row.reserve(static_cast<size_t>(columnCount));
    for (int i = 0; i < columnCount; ++i) row.push_back(view.Value(i));
    rows_.push_back(std::move(row));
  }
  Recordset Take() { return Recordset(std::move(columns_), std::move(rows_)); }

 private:
  std::vector<Recordset::Column> columns_;
  std::vector<Recordset::Row> rows_;
};

class ColumnRowsSink : public RowSink {
 public:
  void Start(std::vector<Recordset::Column> columns) override { rows_.emplace(std::move(columns)); }
  void Add(const RowView& view, int) override { rows_->AddRow(view); }
  ColumnRows Take() {
    if (!rows_) rows_.emplace(std::vector<Recordset::Column>());
    rows_->Finish();
    return std::move(*rows_);
  }

 private:
  std::optional<ColumnRows> rows_;
};

}  // namespace

Statement::Statement(sqlite3* handle, NoAmountLog* noAmounts, const QString& sql)
    : handle_(handle), noAmounts_(noAmounts) {
  const QByteArray text = EngineText(sql).toUtf8();
  if (sqlite3_prepare_v2(handle_, text.constData(), static_cast<int>(text.size()), &stmt_, nullptr) != SQLITE_OK)
    throw EngineError(handle_);
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

void Statement::Bind(int position, const QVariant& value) { BindValue(stmt_, position, value); }

void Statement::Run() {
  const NoAmountWatch watch(noAmounts_);
  const int rc = sqlite3_step(stmt_);
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
  if (rc != SQLITE_DONE && rc != SQLITE_ROW) throw EngineError(handle_);
  watch.Finish();
}

Connection::Connection() = default;

Connection::~Connection() { Close(); }

void Connection::OpenDataSource(const QString& dataSourceName) {
  const QString file = DataSources::DatabaseFile(dataSourceName);
  OpenFile(file);
  dataSourceName_ = dataSourceName;
}

void Connection::OpenFile(const QString& databasePath, bool create) {
  Close();
  if (!create && !QFileInfo(databasePath).isFile())
    throw DbError(QString("Could not find file '%1'.").arg(databasePath));
  if (!create) RequireDatabaseFile(databasePath);
  sqlite3* handle = nullptr;
  const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
  if (sqlite3_open_v2(databasePath.toUtf8().constData(), &handle, flags, nullptr) != SQLITE_OK) {
    const QString message = handle ? EngineMessage(handle) : QString("out of memory");
    sqlite3_close(handle);
    throw DbError(QString("Could not open '%1': %2").arg(databasePath, message));
  }
  sqlite3_busy_timeout(handle, 5000);
  // A double-quoted name is always a name: a misspelled [column] must fail as
  // it does in Jet, not come back as its own text.
  sqlite3_db_config(handle, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
  sqlite3_db_config(handle, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
  handle_ = handle;
  databasePath_ = databasePath;
  noAmounts_ = std::make_unique<NoAmountLog>();
  try {
    ExecuteNative("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=OFF;");
    RegisterJetFunctions(handle_, noAmounts_.get());
  } catch (const DbError& error) {
    const QString text = error.Text();
    Close();
    // The file is named even when the engine's words do not name it.
    throw DbError(text.contains(databasePath) ? text : QString("Could not open '%1': %2").arg(databasePath, text));
  } catch (...) {
    Close();
    throw;
  }
}

void Connection::Close() {
  if (!handle_) return;
  sqlite3_close_v2(handle_);
  handle_ = nullptr;
  noAmounts_.reset();
  dataSourceName_.clear();
  databasePath_.clear();
  ClearTranslations();
  progressCheck_ = nullptr;
}

void Connection::SetProgressCheck(ProgressCheck check) {
  RequireOpen();
  // Often enough to answer within milliseconds, seldom enough to cost nothing.
  constexpr int kStepsBetweenChecks = 1000;
  progressCheck_ = std::move(check);
  if (!progressCheck_) {
    sqlite3_progress_handler(handle_, 0, nullptr, nullptr);
    return;
  }
  sqlite3_progress_handler(
      handle_, kStepsBetweenChecks,
      [](void* self) { return static_cast<Connection*>(self)->progressCheck_() ? 0 : 1; }, this);
}

void Connection::RequireOpen() const {
  if (!handle_) throw DbError("Operation is not allowed when the object is closed.");
}

QString Connection::Translate(const QString& jetSql) {
  const auto cached = translations_.constFind(jetSql);
  if (cached != translations_.constEnd()) return *cached;
  QString translated;
  try {
    translated = JetTranslator::Translate(
        jetSql, [this](const QString& table) { return ColumnsOf(table); },
        [this](const QString& table, const QString& column) { return IsDateColumn(table, column); });
  } catch (const DbError& error) {
    throw DbError(error.Text() + " The statement: " + Shown(jetSql));
  }
  const qsizetype bytes = TranslationBytes(jetSql, translated);
  if (bytes > kTranslationCacheBytes) return translated;
  if (translations_.size() >= kTranslationCacheLimit || translationBytes_ + bytes > kTranslationCacheBytes)
    ClearTranslations();
  translations_.insert(jetSql, translated);
  translationBytes_ += bytes;
  return translated;
}

int Connection::Execute(const QString& jetSql) {
  RequireOpen();
  return RunAll(Translate(jetSql), nullptr);
}

Recordset Connection::OpenRecordset(const QString& jetSql) {
  RequireOpen();
  RecordsetSink result;
  RunAll(Translate(jetSql), &result);
  return result.Take();
}

ColumnRows Connection::OpenColumnRows(const QString& jetSql) {
  RequireOpen();
  ColumnRowsSink result;
  RunAll(Translate(jetSql), &result);
  return result.Take();
}

void Connection::Read(const QString& jetSql, const std::function<void(const RowView&)>& row) {
  RequireOpen();
  ReadNative(Translate(jetSql), row);
}

int Connection::ExecuteNative(const QString& sql) {
  RequireOpen();
  return RunAll(sql, nullptr);
}

Recordset Connection::OpenNative(const QString& sql) {
  RequireOpen();
  RecordsetSink result;
  RunAll(sql, &result);
  return result.Take();
}

void Connection::ReadNative(const QString& sql, const std::function<void(const RowView&)>& row) {
  ReadNative(sql, {}, row);
}

void Connection::ReadNative(const QString& sql, const QVariantList& values,
                            const std::function<void(const RowView&)>& row) {
  RequireOpen();
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(handle_, EngineText(sql).toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK)
    throw EngineError(handle_);
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalize(stmt, sqlite3_finalize);
  for (qsizetype i = 0; i < values.size(); ++i) BindValue(stmt, static_cast<int>(i) + 1, values[i]);
  const RowView view(stmt);
  const NoAmountWatch watch(noAmounts_.get());
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) row(view);
  if (rc != SQLITE_DONE) throw EngineError(handle_);
  watch.Finish();
}

std::unique_ptr<Statement> Connection::Prepare(const QString& nativeSql) {
  RequireOpen();
  return std::make_unique<Statement>(handle_, noAmounts_.get(), nativeSql);
}

// Runs every statement of the text in turn. The rows of the last statement
// that returns columns become the result.
int Connection::RunAll(const QString& sql, RowSink* result) {
  const QByteArray text = EngineText(sql).toUtf8();
  const char* next = text.constData();
  const char* end = next + text.size();
  int changed = 0;
  bool gotRows = false;
  while (next < end) {
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(handle_, next, static_cast<int>(end - next), &stmt, &tail) != SQLITE_OK)
      throw EngineError(handle_);
    next = tail;
    if (!stmt) continue;  // blanks or a lone ';'
    const int columnCount = sqlite3_column_count(stmt);
    const bool kept = result && (columnCount > 0 || !gotRows);
    if (kept) {
      std::vector<Recordset::Column> columns;
      for (int i = 0; i < columnCount; ++i) columns.push_back(DescribeColumn(stmt, i));
      result->Start(std::move(columns));
      gotRows = columnCount > 0;
    }
    // Each column's declared type is read once for the statement, not for
    // every value.
    const RowView row(stmt);
    const NoAmountWatch watch(noAmounts_.get());
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
      if (kept) result->Add(row, columnCount);
    }
    if (rc != SQLITE_DONE) {
      const DbError error = EngineError(handle_);
      sqlite3_finalize(stmt);
      throw error;
    }
    try {
      watch.Finish();
    } catch (...) {
      sqlite3_finalize(stmt);
      throw;
    }
    // Translations name the columns of tables and views; a schema change
    // makes those lists stale.
    if (!sqlite3_stmt_readonly(stmt) && columnCount == 0 && IsSchemaChange(stmt)) ClearTranslations();
    sqlite3_finalize(stmt);
    changed = sqlite3_changes(handle_);
  }
  return changed;
}

QStringList Connection::ColumnsOf(const QString& tableName) {
  RequireOpen();
  QStringList names;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(handle_, "SELECT name FROM pragma_table_info(?1)", -1, &stmt, nullptr) != SQLITE_OK)
    throw EngineError(handle_);
  const QByteArray name = tableName.toUtf8();
  sqlite3_bind_text(stmt, 1, name.constData(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
  while (sqlite3_step(stmt) == SQLITE_ROW)
    names << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
  sqlite3_finalize(stmt);
  return names;
}

bool Connection::IsDateColumn(const QString& tableName, const QString& columnName) {
  RequireOpen();
  const char* declaredType = nullptr;
  const int rc = sqlite3_table_column_metadata(handle_, nullptr, tableName.toUtf8().constData(),
                                               columnName.toUtf8().constData(), &declaredType, nullptr, nullptr,
                                               nullptr, nullptr);
  return rc == SQLITE_OK && IsDateType(declaredType);
}

void Connection::ClearTranslations() {
  translations_.clear();
  translationBytes_ = 0;
}

qsizetype Connection::TranslationCacheBytes() const { return translationBytes_; }

void Connection::BeginTrans() { ExecuteNative("BEGIN IMMEDIATE"); }
void Connection::CommitTrans() { ExecuteNative("COMMIT"); }
void Connection::RollbackTrans() { ExecuteNative("ROLLBACK"); }

bool Connection::InTransaction() const { return handle_ && sqlite3_get_autocommit(handle_) == 0; }

Transaction::Transaction(Connection& connection) : connection_(connection) {
  if (!connection_.InTransaction()) {
    connection_.BeginTrans();
    return;
  }
  // Nested parts share the name: each release or rollback reaches the
  // innermost savepoint of that name, which is its own.
  savepoint_ = QStringLiteral("transaction_part");
  connection_.ExecuteNative("SAVEPOINT " + savepoint_);
}

Transaction::~Transaction() {
  if (done_) return;
  try {
    if (savepoint_.isEmpty()) {
      connection_.RollbackTrans();
    } else {
      connection_.ExecuteNative("ROLLBACK TO " + savepoint_);
      connection_.ExecuteNative("RELEASE " + savepoint_);
    }
  } catch (...) {
    // The failure that brought us here is the one the caller reports.
  }
}

void Transaction::Commit() {
  if (savepoint_.isEmpty())
    connection_.CommitTrans();
  else
    connection_.ExecuteNative("RELEASE " + savepoint_);
  done_ = true;
}

}  // namespace db
