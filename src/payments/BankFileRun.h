#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "diskfiles/FixedWidthRecord.h"

// What every bank file of the payment listing does around its records.
namespace payments {

// Runs a bank file's step; a file, workbook or database failure, or a
// refused value, is shown with its text under the title, and the step ends
// with no file in place.
void RunShowingFailure(const QString& title, const std::function<void()>& step);

// Refreshes the local clock; its date and time as file names carry them,
// ddMMyyyyhhmmss.
QString LocalStamp();

// The path of this machine for a file of that name on the desktop.
QString DesktopFile(const QString& name);

// Writes the records, each line ended by CR LF, into a temporary file beside
// path and puts it in place when complete. A file of that path is replaced
// only when the clerk agrees (asked under the title); false when not written.
bool WriteRecords(const QString& path, const std::vector<diskfiles::FixedWidthRecord>& records,
                  const QString& title);

// One column of the company profile's first row, "" when there is none.
QString CompanyProfile(const QString& column);

}  // namespace payments
