#pragma once

#include <QString>
#include <optional>

#include "returns/MonthlyReturnScreen.h"

// The monthly SOCSO return screen.
class frmMonthly_SOCSO_Return : public MonthlyReturnScreen {
 public:
  frmMonthly_SOCSO_Return();

  // The chooser's file entries, for the ticked rows: the SOCSO file, in the
  // combined SOCSO and EIS layout when the chooser's selected entry is
  // "Socso & EIS Disk File", else the Borang 8A layout; and the EIS file.
  void mnSOCSO_Click();
  void mnSIP_Click();

 private:
  // The ticked rows' employee numbers as the file writers take them; none
  // when the list is empty or (after telling the user) nothing is ticked.
  std::optional<QString> TickedEmployeeList() const;
};
