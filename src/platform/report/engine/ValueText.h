#pragma once

#include <QString>
#include <QVariant>

namespace report {

// A value as a report prints it: through a VB format text when one is given
// ("#,##0.00", "dd-MM-yyyy"), otherwise as the system writes values (Null as
// "", numbers as CStr, dates as the general date, true/false as "True"/"False").
QString ValueText(const QVariant& value, const QString& format);

}  // namespace report
