#pragma once

#include <QString>
#include <QVariant>

namespace SystemFunction {

// A database value as the program turns it into text: Null as "", Yes/No as
// "True"/"False", dates as the general date (the short date, with the time
// when there is one), numbers as the original program printed them.
QString DatabaseValueText(const QVariant& value);

}  // namespace SystemFunction
