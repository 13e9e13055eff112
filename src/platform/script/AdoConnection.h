#pragma once

#include "platform/db/Connection.h"
#include "platform/script/MemberTable.h"
#include "platform/script/Object.h"

namespace script {

// "ADODB.Connection": a connection to the database of a data source name,
// taking Jet SQL.
class AdoConnection : public Object {
 public:
  QString ClassName() const override { return QStringLiteral("Connection"); }
  // Open([connection string]), Execute(sql [, records affected]), Close,
  // State, ConnectionString.
  Value Invoke(const QString& member, Arguments& args) override;
  // ConnectionString, while closed.
  void Assign(const QString& member, Arguments& args, const Value& value) override;

  db::Connection& Database() { return database_; }

 private:
  static const Member<AdoConnection> kMembers[];
  void Open(Arguments& args);
  Value Execute(Arguments& args);
  db::Connection& OpenDatabase();

  db::Connection database_;
  QString connectionString_;
};

}  // namespace script
