#pragma once

#include <QString>
#include <QVariantList>

#include "foundation/DBConnection.h"
#include "platform/db/Connection.h"

// Runs one statement on the company database with its values bound in order:
// a key that holds a NUL or a trailing blank goes in whole, as no literal in
// the statement's text would carry it.
inline void RunBound(const QString& sql, const QVariantList& values) {
  const auto statement = DBConnection::CompanyConnection().Prepare(sql);
  for (int i = 0; i < values.size(); ++i) statement->Bind(i + 1, values[i]);
  statement->Run();
}
