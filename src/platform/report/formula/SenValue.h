#pragma once

#include <QMetaType>
#include <QVariant>
#include <QtGlobal>
#include <optional>

namespace report::formula {

// An amount in whole sen, as a report's data gives the columns its
// definition declares so (the `sen` keyword): it prints and adds to the
// sen exactly however large, where a double shows fifteen digits. Formulas
// take it as a number of ringgit; two of them add exactly.
struct Sen {
  qint64 units = 0;
};

QVariant SenValue(qint64 units);
// The sen of a value that is one; nothing for any other value.
std::optional<qint64> SenUnits(const QVariant& value);

}  // namespace report::formula

Q_DECLARE_METATYPE(report::formula::Sen)
