#pragma once

#include <QString>
#include <QVariantList>

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace db {

// Runs one Jet query whose values stand as "?" marks, bound in order, and
// reads all its rows: no value a user chose is ever read as SQL.
Recordset OpenBound(Connection& connection, const QString& jetSql, const QVariantList& values);

}  // namespace db
