#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

namespace report::formula {

// What a formula's values are: Null (an invalid QVariant), a text, a number,
// true or false, a date (QDate or QDateTime), or the several values of a
// multi-value parameter (QVariantList).
enum class ValueKind { Null, Text, Number, Boolean, Date, Several };

ValueKind KindOf(const QVariant& value);
bool IsNull(const QVariant& value);

// A date as the moment it compares as: a day is its midnight.
QDateTime AsMoment(const QVariant& value);
// A number as itself, a text read as a number (blanks around it ignored);
// nothing for a text that reads as no number.
std::optional<double> AsNumber(const QVariant& value);

// Below, equal to or above 0 as the texts compare without regard to case, as
// QString compares them: a text of plain ASCII, nearly every text a report
// sorts or compares, is folded in place without Unicode's tables.
int CompareTexts(const QString& left, const QString& right);

// -1, 0 or 1; nothing when either side is Null. Texts compare without regard
// to case; a text beside a number is read as a number. Throws FormulaError
// (at position) for values that cannot be compared.
std::optional<int> CompareValues(const QVariant& left, const QVariant& right, int position);

// A like pattern: * stands for any run of characters, ? for any one; case is
// ignored.
bool LikeMatches(const QString& text, const QString& pattern);

// Position (from 1) of sought within text ignoring case; 0 when absent or the
// text is empty; 1 for an empty sought text in a non-empty text.
int TextPosition(const QString& text, const QString& sought);

// Whether a Totext date format uses only the parts both this evaluator and the
// database's Format write alike: yyyy, yy, MM, M, dd, d and the separators
// - / . and blank.
bool IsDateFormat(const QString& format);
QString DateText(const QDateTime& moment, const QString& format);

}  // namespace report::formula
