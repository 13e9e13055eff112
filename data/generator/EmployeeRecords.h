#pragma once

#include <QDate>
#include <vector>

#include "People.h"
#include "Random.h"
#include "Workforce.h"
#include "platform/db/Connection.h"

namespace demo {

// Writes the employees and their particulars: bank, family, education,
// courses, emergency contacts, employment history, allowances and standing
// home allotments.
void WriteWorkforce(db::Connection& connection, const std::vector<Employee>& employees, Random& random,
                    PeopleFactory& people, const QDate& periodEnd);

// Writes two home allotment batches for employees with standing allotments,
// each line at an account the Maybank files take.
void WriteHomeAllotmentBatches(db::Connection& connection, const std::vector<Employee>& employees,
                               const QDate& periodEnd);

}  // namespace demo
