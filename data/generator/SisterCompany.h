#pragma once

#include <QDateTime>
#include <vector>

#include "DemoCompany.h"
#include "OdbcIni.h"

namespace demo {

// The sister company of the group that the group's reports read beside the
// company: a small company of its own, with its own random sequence, written
// once and named by every data source under which those reports look for the
// company's sister. Returns the data sources to register; none when the
// company is itself the only sister its reports know.
std::vector<odbcini::DataSource> WriteSisterCompany(const DemoOptions& options, const QDateTime& now,
                                                    const DemoResult& company);

}  // namespace demo
