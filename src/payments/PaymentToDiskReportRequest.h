#pragma once

#include <QString>

#include "foundation/InstalledRequest.h"

// How the payment-to-disk screen asks for its report: the report viewer is
// made visible and the report catalogue opens "Online Payment To Disk" for
// the key ("Online Payment To Disk" for the first tab's ticked rows, "Online
// Payment To Disk2" for the second tab's). The launcher, which opens the
// screen, installs it.
using PaymentToDiskReportRequest = InstalledRequest<struct PaymentToDiskReportRequestTag, const QString&>;
