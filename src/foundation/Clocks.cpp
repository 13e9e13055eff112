/*
 * Fills the shared date and time globals from two clocks. GetServerDateTime reads the company
 * database's NOW() and accepts the result either as a date value or as stored text;
 * GetLocalDateTime reads the local clock and also copies UserId into AuditUserId.
 */
#include "foundation/Clocks.h"

#include <QDateTime>

#include "foundation/DBConnection.h"
#include "foundation/ShownValue.h"
#include "foundation/SystemGlobals.h"
#include "platform/db/DbError.h"
#include "platform/db/SqliteValues.h"
#include "platform/winenv/Clock.h"

namespace SystemFunction {
namespace {

const QString kDateFormat = QStringLiteral("dd-MM-yyyy");
const QString kTimeFormat = QStringLiteral("HH:mm:ss");

// The database clock comes back as a date value or as its stored text.
QDateTime AsMoment(const QVariant& value) {
  if (value.typeId() == QMetaType::QDateTime) return value.toDateTime();
  const QDateTime moment = QDateTime::fromString(value.toString(), db::kStoredDateFormat);
  // The exception is thrown before any global is assigned, so ServerDate and ServerTime keep their
  // earlier values.
  if (!moment.isValid())
    throw db::DbError(QStringLiteral("Type mismatch: %1 is not a date").arg(QuotedValue(value.toString())));
  return moment;
}

}  // namespace

void GetServerDateTime() {
  const db::Recordset result =
      DBConnection::CompanyConnection().OpenRecordset("SELECT NOW() AS CurrentDate FROM SA_SYSTEM_DATETIME");
  const QDateTime moment = AsMoment(result.Fields("CurrentDate"));
  // The date and the time both come from the same reading, so they always belong together.
  ServerDate = moment.toString(kDateFormat);
  ServerTime = moment.toString(kTimeFormat);
}

void GetLocalDateTime() {
  const QDateTime moment = winenv::Clock::Now();
  TodayDate = moment.toString(kDateFormat);
  NowTime = moment.toString(kTimeFormat);
  AuditUserId = UserId;
}

}  // namespace SystemFunction
