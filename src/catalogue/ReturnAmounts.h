#pragma once

#include <QString>
#include <optional>

// Money on the monthly return reports, counted in whole sen so that a total
// of many amounts is exact: adding the amounts as doubles can be a sen out.
namespace ReturnAmounts {

// An amount as the return lists write it ("1234.50"; also "-3", "7.5" or
// with blanks around), in sen, rounded half away from zero past two
// decimals, however large a list shows one (up to sixteen digits of
// ringgit); nothing for a text that is no amount (thousands separators
// included) or longer.
std::optional<long long> ToSen(const QString& text);

// The amount with thousands separated and two decimals: 123450 gives
// "1,234.50", 0 gives "0.00".
QString SenText(long long sen);

// A total as a report prints it: SenText, or for a total past what whole
// sen can count the engine's "Too large to total", never another figure.
QString TotalText(const std::optional<long long>& sen);

}  // namespace ReturnAmounts
