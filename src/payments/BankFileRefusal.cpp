#include "payments/BankFileRefusal.h"

#include "diskfiles/DiskFileError.h"

namespace payments {

void Refuse(const QString& employeeNo, const QString& reason) {
  if (employeeNo.isEmpty())
    throw diskfiles::DiskFileError(QStringLiteral("The file cannot be written: %1. No file was written.").arg(reason));
  throw diskfiles::DiskFileError(
      QStringLiteral("The payment of employee %1 cannot be written: %2. No file was written.").arg(employeeNo, reason));
}

void RefuseSeparators(const QString& employeeNo, const QString& field, const QString& value,
                      const QString& separators) {
  for (const QChar c : value) {
    if (c == '\r' || c == '\n') Refuse(employeeNo, QStringLiteral("%1 \"%2\" holds a line break").arg(field, value));
    for (const QChar separator : separators)
      if (c == separator)
        Refuse(employeeNo, QStringLiteral("%1 \"%2\" holds the separator \"%3\"").arg(field, value, QString(c)));
  }
}

void RefuseWider(const QString& employeeNo, const QString& field, const QString& value, int width) {
  if (value.size() > width)
    Refuse(employeeNo, QStringLiteral("%1 \"%2\" is longer than its %3 characters").arg(field, value).arg(width));
}

}  // namespace payments
