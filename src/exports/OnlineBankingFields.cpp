#include "exports/OnlineBankingFields.h"

#include "diskfiles/DiskFileError.h"
#include "diskfiles/SenAmount.h"
#include "foundation/NumericText.h"

namespace onlinebanking {

QString FieldManage(const QString& FieldValue, const QString& FieldType, int FieldLenght) {
  if (FieldType == "LS") {
    const int length = qMax(FieldLenght, 0);
    return FieldValue.size() < length ? FieldValue.leftJustified(length, ' ') : FieldValue.left(length);
  }
  if (FieldType == "X100") {
    if (FieldValue.trimmed().isEmpty())
      throw diskfiles::DiskFileError(QStringLiteral("An amount field (X100) has no amount to write."));
    // The amount in sen is the value times 100, already rounded.
    const qint64 sen = ListAmountSen(FieldValue);
    const QString digits = QString::number(sen < 0 ? -sen : sen).rightJustified(FieldLenght, '0');
    return sen < 0 ? "-" + digits : digits;
  }
  return FieldValue;
}

QString InsertIdentifier(const QString& source, const QString& indentifier, int Length, const QString& Direction) {
  if (source.size() >= Length || Direction != "left") return source;
  return indentifier.repeated(Length - source.size()) + source;
}

qint64 ListAmountSen(const QString& text) {
  if (text.trimmed().isEmpty()) return 0;
  // The one rule of every amount box; a text it does not take is named by
  // the error of the reading.
  return diskfiles::SenOfText(SystemFunction::NumericText::PlainAmount(text).value_or(text));
}

}  // namespace onlinebanking
