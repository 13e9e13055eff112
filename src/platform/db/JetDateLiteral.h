#pragma once

#include <QString>

namespace db::jet {

// The stored form ("yyyy-MM-dd HH:mm:ss") of the text between the '#' of a Jet
// date literal, or a null string when it is no date. Jet reads a date written
// with numbers only month first (3/5/2025 is the 5th of March) unless the first
// number cannot be a month; a four-digit first number is the year; a month may
// be named (05-Mar-2025). A time alone falls on Jet's day zero, 1899-12-30.
QString StoredDateFromLiteral(const QString& content);

}  // namespace db::jet
