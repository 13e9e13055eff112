#pragma once

#include <QString>
#include <QtGlobal>

namespace SystemFunction {

// Age in whole years on today's date of a date of birth "dd-mm-yyyy". Throws
// std::invalid_argument when the text holds no date.
qint16 CalculateAge(const QString& dateOfBirth);

}  // namespace SystemFunction
