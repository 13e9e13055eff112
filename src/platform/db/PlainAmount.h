#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace db {

// An amount written as a clerk types or pastes it, as every amount box and
// every reading of a stored amount take it: blanks around it, an optional
// leading sign, digits with at most one decimal point, and a comma only as
// a thousands separator, between groups of three digits, the first group
// not beginning with 0 ("1,000.00", "12,345"). Gives the amount's plain
// text, without blanks or separators ("1000.00"); nothing for any other
// text ("3955,25", "1,2,3", ",5", "5,", "0,123", "1e3", "abc").
std::optional<QString> PlainAmountText(QStringView text);

}  // namespace db
