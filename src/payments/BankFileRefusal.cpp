#include "payments/BankFileRefusal.h"

#include "diskfiles/DiskFileError.h"

namespace payments {

void Refuse(const QString& employeeNo, const QString& reason) {
  if (employeeNo.isEmpty())
    throw diskfiles::DiskFileError(QStringLiteral("The file cannot be written: %1. No file was written.").arg(reason));
  throw diskfiles::DiskFileError(
      QStringLiteral("The payment of employee %1 cannot be written: %2. No file was written.")
          .arg(diskfiles::ShownValue(employeeNo), reason));
}

QString Identifier(const QString& employeeNo, const QString& field, const QString& value) {
  const QString fault = diskfiles::IdentifierFault(value);
  if (!fault.isEmpty())
    Refuse(employeeNo, QStringLiteral("%1 %2 %3")
                           .arg(field, diskfiles::QuotedValue(value, diskfiles::IdentifierFaultPosition(value)),
                                fault));
  return value;
}

void RefuseSeparators(const QString& employeeNo, const QString& field, const QString& value,
                      const QString& separators) {
  if (const qsizetype first = diskfiles::FirstOf(value, separators); first >= 0)
    Refuse(employeeNo, QStringLiteral("%1 %2 holds the separator %3")
                           .arg(field, diskfiles::QuotedValue(value), diskfiles::NamedCharacter(value[first].unicode())));
}

void RefuseWider(const QString& employeeNo, const QString& field, const QString& value, int width) {
  if (value.size() > width)
    Refuse(employeeNo, QStringLiteral("%1 %2 is longer than its %3 characters")
                           .arg(field, diskfiles::QuotedValue(value), QString::number(width)));
}

}  // namespace payments
