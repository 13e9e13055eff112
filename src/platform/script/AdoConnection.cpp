/*
 * Backs the script's Connection object. kMembers maps each member name to its least and most
 * argument counts, a getter and an optional setter, and Invoke and Assign pass every call through
 * that table. Open keeps an optional connection string in connectionString_ and opens database_
 * through OpenConnectionString. Execute and Close go through OpenDatabase, which refuses a closed
 * connection. The ConnectionString setter works only while the connection is closed, so the stored
 * string and the open database cannot disagree.
 */
#include "platform/script/AdoConnection.h"

#include <QRegularExpression>

#include "platform/script/AdoConnectionString.h"
#include "platform/script/AdoRecordset.h"
#include "platform/script/Conversions.h"
#include "platform/script/ObjectErrors.h"

namespace script {
namespace {

// Whether the statement is a query whose rows Execute hands back.
bool IsQuery(const QString& sql) {
  // Leading whitespace and opening parentheses are skipped, so "(SELECT ..." and "  select ..."
  // count as queries, while \b keeps a word such as "SELECTION" from matching; the pattern is
  // static, so it is compiled once.
  static const QRegularExpression query(QStringLiteral("^[\\s(]*SELECT\\b"), QRegularExpression::CaseInsensitiveOption);
  return query.match(sql).hasMatch();
}

}  // namespace

db::Connection& AdoConnection::OpenDatabase() {
  if (!database_.IsOpen()) throw ObjectError(errors::kObjectClosed);
  return database_;
}

void AdoConnection::Open(Arguments& args) {
  // Reopening an open connection throws. Without an argument, the string set earlier through
  // ConnectionString is used.
  if (database_.IsOpen()) throw ObjectError(errors::kObjectOpen);
  if (HasArgument(args, 0)) connectionString_ = ToText(args[0]);
  OpenConnectionString(database_, connectionString_);
}

// A query's rows come back as an open Recordset; any other statement runs and
// gives a closed one, with the rows it changed in the optional second
// argument, as ADO hands them back.
Value AdoConnection::Execute(Arguments& args) {
  db::Connection& database = OpenDatabase();
  const QString sql = ToText(args[0]);
  if (IsQuery(sql))
    return Value::FromObject(
        std::make_shared<AdoRecordset>(OnDatabase(database, [&] { return database.OpenRecordset(sql); })));
  const int changed = OnDatabase(database, [&] { return database.Execute(sql); });
  // The count is written into the argument list only when the caller gave a second argument.
  if (args.size() > 1) args[1] = Value::Long(changed);
  return Value::FromObject(std::make_shared<AdoRecordset>());
}

// Open accepts up to four arguments but reads only the first.
const Member<AdoConnection> AdoConnection::kMembers[] = {
    {"Open", 0, 4,
     [](AdoConnection& connection, Arguments& args) {
       connection.Open(args);
       return Value();
     }},
    {"Execute", 1, 3, [](AdoConnection& connection, Arguments& args) { return connection.Execute(args); }},
    {"Close", 0, 0,
     [](AdoConnection& connection, Arguments&) {
       // Closing an already closed connection throws through OpenDatabase rather than doing
       // nothing.
       connection.OpenDatabase().Close();
       return Value();
     }},
    {"State", 0, 0,
     [](AdoConnection& connection, Arguments&) { return Value::Long(connection.database_.IsOpen() ? 1 : 0); }},
    {"ConnectionString", 0, 0,
     [](AdoConnection& connection, Arguments&) { return Value::String(connection.connectionString_); },
     [](AdoConnection& connection, Arguments&, const Value& value) {
       // The same rule as Open: the string cannot change under an open connection.
       if (connection.database_.IsOpen()) throw ObjectError(errors::kObjectOpen);
       connection.connectionString_ = ToText(value);
     }},
};

Value AdoConnection::Invoke(const QString& member, Arguments& args) {
  return InvokeMember<AdoConnection>(*this, kMembers, member, args);
}

void AdoConnection::Assign(const QString& member, Arguments& args, const Value& value) {
  AssignMember<AdoConnection>(*this, kMembers, member, args, value);
}

}  // namespace script
