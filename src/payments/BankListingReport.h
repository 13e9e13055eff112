#pragma once

#include <QString>

#include "foundation/InstalledRequest.h"

// How the payment listing's print screen asks for the bank listing: the
// report catalogue opens the report file named (the layout) for the saved
// listing and the screen's filters, and the viewer is shown modally. The
// launcher, which opens the listing screen, installs it.
using BankListingReport = InstalledRequest<struct BankListingReportTag, const QString&>;
