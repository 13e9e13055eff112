#pragma once

#include <QStringList>

namespace onlinebanking {

// The running numbers of a layout's rows, given their format types from
// the top: a group per change of the first three characters (letter case
// counts), numbered from 1, and a sequence within the group from 1, written
// after the group number with two digits (101, 102, 201, ...). A group of
// more than 99 rows widens the sequence of every group to as many digits
// as its count needs (1001 ... 1100, 2001), so that the numbers still rise
// with the rows. A first row with an empty format type is in group 0.
QStringList RunningNumbers(const QStringList& formatTypes);

}  // namespace onlinebanking
