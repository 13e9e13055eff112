#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// What the clerk chose on the variance screen, as the variance table reads it.
struct VarianceField {
  bool ticked = false;
  // "", "GROUP", or an operator, a blank and an amount, optionally followed
  // by " AND GROUP".
  QString condition;
  // A detail field's chosen codes as " IN('A1', 'A2')", "" when none.
  QString codes;
};

struct VarianceChoice {
  // The ticked codes of each list; an empty list restricts nothing.
  QStringList businessUnits;
  QStringList projects;
  QStringList employees;
  QString payMode;  // blank: every pay mode
  // Months "MM-yyyy": the present period and the one it is compared with.
  QString periodFrom;
  QString periodTo;
  QString comparePeriodFrom;
  QString comparePeriodTo;
  // The field list's rows in their order; row n governs element n.
  std::vector<VarianceField> fields;
};
