/*
 * Backs the script's Recordset object. rows_ is created once in the constructor and shared with
 * every Field and Fields object handed out; Hold replaces the rows in place through that pointer
 * rather than swapping the pointer. Open runs a query on an open Connection object or on a
 * connection string opened just for that query, and Hold closes a result that has no columns.
 * Members that read the position or move go through OpenRows, which refuses a closed set. The
 * default member and Fields return Field objects, and assignments to them are routed by WriteField
 * to the Field's Value setter.
 */
#include "platform/script/AdoRecordset.h"

#include "platform/db/Connection.h"
#include "platform/script/AdoConnection.h"
#include "platform/script/AdoConnectionString.h"
#include "platform/script/AdoFields.h"
#include "platform/script/Conversions.h"
#include "platform/script/ObjectErrors.h"
#include "platform/script/RuntimeErrors.h"

namespace script {
namespace {

db::Recordset Query(db::Connection& database, const QString& sql) {
  return OnDatabase(database, [&] { return database.OpenRecordset(sql); });
}

// The rows of the query on the connection a script passes: a Connection
// object that is open, or a connection string opened for this query alone.
db::Recordset QueryOn(const Value& connection, const QString& sql) {
  if (connection.IsString()) {
    // A connection string opens a db::Connection that lives only for this one query.
    db::Connection database;
    OpenConnectionString(database, connection.StringRef());
    return Query(database, sql);
  }
  // Any other value, including the Empty that Open passes when no connection was given, must be an
  // open AdoConnection; otherwise kDataSourceError is thrown.
  auto* adoConnection = connection.IsObject() ? dynamic_cast<AdoConnection*>(connection.ObjectRef().get()) : nullptr;
  if (!adoConnection || !adoConnection->Database().IsOpen()) throw ObjectError(errors::kDataSourceError);
  return Query(adoConnection->Database(), sql);
}

// rs("X") = v and rs.Fields("X") = v write the field's Value.
void WriteField(AdoRecordset& rs, Arguments& args, const Value& value) {
  // rs() = v names no field, so it is refused as a wrong argument count instead of assigning to
  // the whole Fields collection.
  if (args.empty()) throw RuntimeError(errors::kWrongArgumentCount, QStringLiteral("Fields"));
  Arguments noArguments;
  // The Field's Value setter throws after its checks, so this reports the closed,
  // no-current-record or read-only error that the Field gives.
  rs.FieldOrFields(args).ObjectRef()->Assign(QStringLiteral("Value"), noArguments, value);
}

}  // namespace

AdoRecordset::AdoRecordset() : rows_(std::make_shared<db::Recordset>()) {}

// Delegates to the default constructor so that rows_ exists before Hold writes through it.
AdoRecordset::AdoRecordset(db::Recordset rows) : AdoRecordset() { Hold(std::move(rows)); }

void AdoRecordset::Hold(db::Recordset rows) {
  *rows_ = std::move(rows);
  // An action query's result has no columns, so the record set stays closed and State reads 0.
  if (rows_->FieldCount() == 0) rows_->Close();
}

db::Recordset& AdoRecordset::OpenRows() {
  RequireOpenRecordset(*rows_);
  return *rows_;
}

// rs("X") and rs.Fields("X") are the Field object, whose default member is
// its Value; without an argument, the Fields collection.
Value AdoRecordset::FieldOrFields(const Arguments& args) {
  // No open check is made here, so a Fields collection can be taken from a closed record set.
  if (args.empty()) return Value::FromObject(std::make_shared<AdoFields>(rows_));
  return Value::FromObject(std::make_shared<AdoField>(rows_, FieldIndexOf(*rows_, args[0])));
}

void AdoRecordset::Open(Arguments& args) {
  // Only an open record set is refused. A closed one, including one that Hold closed for lack of
  // columns, can be opened again.
  if (rows_->IsOpen()) throw ObjectError(errors::kObjectOpen);
  const QString sql = ToText(args[0]);
  // Without a second argument, an Empty value reaches QueryOn, which rejects it.
  Hold(QueryOn(args.size() > 1 ? args[1] : Value(), sql));
}

const Member<AdoRecordset> AdoRecordset::kMembers[] = {
    {"", 0, 1, [](AdoRecordset& rs, Arguments& args) { return rs.FieldOrFields(args); }, WriteField},
    {"Fields", 0, 1, [](AdoRecordset& rs, Arguments& args) { return rs.FieldOrFields(args); }, WriteField},
    {"Open", 1, 5,
     [](AdoRecordset& rs, Arguments& args) {
       rs.Open(args);
       return Value();
     }},
    {"Close", 0, 0,
     [](AdoRecordset& rs, Arguments&) {
       rs.OpenRows().Close();
       return Value();
     }},
    {"State", 0, 0, [](AdoRecordset& rs, Arguments&) { return Value::Long(rs.rows_->IsOpen() ? 1 : 0); }},
    {"EOF", 0, 0, [](AdoRecordset& rs, Arguments&) { return Value::Boolean(rs.OpenRows().Eof()); }},
    {"BOF", 0, 0, [](AdoRecordset& rs, Arguments&) { return Value::Boolean(rs.OpenRows().Bof()); }},
    {"RecordCount", 0, 0, [](AdoRecordset& rs, Arguments&) { return Value::Long(rs.OpenRows().RecordCount()); }},
    {"MoveFirst", 0, 0,
     [](AdoRecordset& rs, Arguments&) {
       rs.OpenRows().MoveFirst();
       return Value();
     }},
    {"MoveLast", 0, 0,
     [](AdoRecordset& rs, Arguments&) {
       rs.OpenRows().MoveLast();
       return Value();
     }},
    {"MoveNext", 0, 0,
     [](AdoRecordset& rs, Arguments&) {
       db::Recordset& rows = rs.OpenRows();
       // MoveNext at EOF is refused with kNoCurrentRecord rather than leaving the position
       // unchanged.
       if (rows.Eof()) throw ObjectError(errors::kNoCurrentRecord);
       rows.MoveNext();
       return Value();
     }},
    {"MovePrevious", 0, 0,
     [](AdoRecordset& rs, Arguments&) {
       db::Recordset& rows = rs.OpenRows();
       // MovePrevious has the same rule at BOF.
       if (rows.Bof()) throw ObjectError(errors::kNoCurrentRecord);
       rows.MovePrevious();
       return Value();
     }},
};

Value AdoRecordset::Invoke(const QString& member, Arguments& args) {
  return InvokeMember<AdoRecordset>(*this, kMembers, member, args);
}

void AdoRecordset::Assign(const QString& member, Arguments& args, const Value& value) {
  AssignMember<AdoRecordset>(*this, kMembers, member, args, value);
}

}  // namespace script
