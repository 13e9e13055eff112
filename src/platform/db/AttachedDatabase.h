#pragma once

#include <QString>

#include "platform/db/Connection.h"
#include "platform/db/SqlText.h"

namespace db {

// Another database file attached to a connection under a schema name for as
// long as this object lives, so that one statement reads the one and writes
// the other. Attaching fails with a DbError.
class AttachedDatabase {
 public:
  AttachedDatabase(Connection& connection, const QString& databasePath, const QString& schema)
      : connection_(connection), schema_(schema) {
    connection_.ExecuteNative("ATTACH DATABASE " + SqlLiteral(databasePath) + " AS " + schema_);
  }
  ~AttachedDatabase() {
    try {
      connection_.ExecuteNative("DETACH DATABASE " + schema_);
    } catch (...) {
      // Detaching fails only while a statement still reads it; the
      // connection then keeps it until it closes, which harms nothing.
    }
  }
  AttachedDatabase(const AttachedDatabase&) = delete;
  AttachedDatabase& operator=(const AttachedDatabase&) = delete;

 private:
  Connection& connection_;
  QString schema_;
};

}  // namespace db
