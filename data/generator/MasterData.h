#pragma once

#include <QDateTime>
#include <QString>

#include "platform/db/Connection.h"

namespace demo {

// Writes the code tables, the drop-down lists, the statutory tables, the
// company profile, users, access rights and settings of a company.
void WriteMasterData(db::Connection& connection, const QString& companyCode, const QDateTime& now);

}  // namespace demo
