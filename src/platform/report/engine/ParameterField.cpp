/*
 * Converts the values a caller gives a report parameter into the parameter's declared type and
 * keeps them. SetValue replaces the stored list with one converted value. AddValue appends for a
 * multi-value parameter and otherwise falls back to SetValue. Value returns the whole list or its
 * first entry, and a text that does not convert throws ReportError quoting the trimmed text.
 */
#include "platform/report/engine/ParameterField.h"

#include <QDate>
#include <QDateTime>

#include "platform/report/engine/ReportError.h"

namespace report {
namespace {

// The forms in which the system writes dates into parameters.
constexpr const char* kDateForms[] = {"dd-MM-yyyy", "d-M-yyyy", "dd/MM/yyyy", "d/M/yyyy", "yyyy-MM-dd"};

bool IsNull(const QVariant& value) { return !value.isValid() || value.isNull(); }

}  // namespace

QVariant ParameterField::Typed(const QVariant& value) const {
  // An invalid or null variant comes back as Null, so SetValue still stores it and marks the
  // parameter as given.
  if (IsNull(value)) return {};
  const QString text = value.toString().trimmed();
  auto refuse = [&](const char* kind) {
    return ReportError(QStringLiteral("Parameter %1 takes a %2, not \"%3\"").arg(Name(), QLatin1String(kind), text));
  };
  switch (definition_.type) {
    case ParameterType::Text: return value.toString();
    case ParameterType::Number: {
      bool ok = false;
      const double number = value.typeId() == QMetaType::QString ? text.toDouble(&ok) : value.toDouble(&ok);
      if (!ok) throw refuse("number");
      return number;
    }
    case ParameterType::Date: {
      if (value.typeId() == QMetaType::QDate || value.typeId() == QMetaType::QDateTime) return value;
      // The forms are tried in order and the first valid parse wins; the date-time form with
      // seconds is tried only after all of them fail.
      for (const char* form : kDateForms) {
        const QDate date = QDate::fromString(text, QLatin1String(form));
        if (date.isValid()) return date;
      }
      const QDateTime moment = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
      if (moment.isValid()) return moment;
      throw refuse("date");
    }
  }
  // Reached only for a type outside the listed cases, which yields Null.
  return {};
}

void ParameterField::SetValue(const QVariant& value) {
  values_ = {Typed(value)};
  given_ = true;
}

void ParameterField::AddValue(const QVariant& value) {
  if (!definition_.multiValue) return SetValue(value);
  values_.append(Typed(value));
  given_ = true;
}

QVariant ParameterField::Value() const {
  if (definition_.multiValue) return values_;
  return values_.isEmpty() ? QVariant() : values_.front();
}

}  // namespace report
