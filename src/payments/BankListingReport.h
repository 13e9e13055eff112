#pragma once

#include <QString>
#include <functional>

// How the payment listing's print screen asks for the bank listing: the
// report catalogue opens the report file named (the layout) for the saved
// listing and the screen's filters, and the viewer is shown modally. The
// catalogue and the viewer are built on top of the payment screens, so the
// launcher, which opens the listing screen and owns both, installs the
// request.
namespace BankListingReport {

using Request = std::function<void(const QString& reportFile)>;

// Installs the request; returns the one it replaces.
Request Install(Request request);

// Runs the installed request; without one nothing is opened.
void Run(const QString& reportFile);

}  // namespace BankListingReport
