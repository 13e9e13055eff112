#pragma once

#include "ReturnScreenFixture.h"
#include "returns/frmMonthly_BF_Return.h"
#include "returns/frmMonthly_EPF_Return.h"
#include "returns/frmMonthly_SOCSO_Return.h"
#include "returns/frmMonthly_Tax_Return.h"
#include "returns/frmMonthly_Zakat_Return.h"

// The five monthly return screens, each opened by the launcher on January
// 2024 (which the small demo company does not pay) on a payroll of the
// test's own, written once, before the first screen opens.
class EveryReturnScreenTest : public ReturnScreenTest {
 public:
  template <class Form>
  Form& Open(const QString& command) {
    if (written_) Restart();
    Form& screen = OpenScreen<Form>(command, "01-2024", "admin");
    if (!written_) Company(Payroll());
    written_ = true;
    return screen;
  }

  // The employees of the list, in number order.
  static QStringList Listed(const MonthlyReturnScreen& screen) {
    QStringList listed = Column(screen.ListViewAdvance, ReturnList::kEmployeeNo);
    listed.sort();
    return listed;
  }

  // The employee's row alone ticked.
  static void TickOnly(MonthlyReturnScreen& screen, const QString& employeeNo) {
    forms::ListItemCollection& rows = screen.ListViewAdvance.ListItems();
    for (int i = 1; i <= rows.Count(); ++i)
      rows(i).SetChecked(rows(i).SubItems(ReturnList::kEmployeeNo) == employeeNo);
  }

 protected:
  // Native SQL that writes the test's payroll.
  virtual QString Payroll() const = 0;

 private:
  bool written_ = false;
};

// A screen as the test opens it: its pay-mode words (for daily and monthly
// pay), the item of View Report's menu where it offers one, and how it is
// opened (the tax screen on the area KUC, the Baitumal fund screen on
// January alone).
struct EveryReturnScreen {
  const char* name;
  const char* daily;
  const char* monthly;
  const char* menu;
  MonthlyReturnScreen& (*open)(EveryReturnScreenTest& test);
};

inline const EveryReturnScreen kEpfScreen{"Monthly EPF Return", "D", "M", nullptr,
                                          [](EveryReturnScreenTest& t) -> MonthlyReturnScreen& {
                                            return t.Open<frmMonthly_EPF_Return>("Monthly EPF Return");
                                          }};
inline const EveryReturnScreen kSocsoScreen{"Monthly SOCSO Return", "D", "M", "mnBorang8A",
                                            [](EveryReturnScreenTest& t) -> MonthlyReturnScreen& {
                                              return t.Open<frmMonthly_SOCSO_Return>("Monthly SOCSO Return");
                                            }};
inline const EveryReturnScreen kTaxScreen{"Monthly TAX Return", "Daily", "Monthly", nullptr,
                                          [](EveryReturnScreenTest& t) -> MonthlyReturnScreen& {
                                            auto& screen = t.Open<frmMonthly_Tax_Return>("Monthly TAX Return");
                                            screen.cboTax_Area.SetText("KUC");
                                            return screen;
                                          }};
inline const EveryReturnScreen kZakatScreen{"Monthly Zakat Return", "Daily", "Monthly", nullptr,
                                            [](EveryReturnScreenTest& t) -> MonthlyReturnScreen& {
                                              return t.Open<frmMonthly_Zakat_Return>("Monthly Zakat Return");
                                            }};
inline const EveryReturnScreen kBaitumalScreen{"Monthly BF Return", "D", "M", nullptr,
                                               [](EveryReturnScreenTest& t) -> MonthlyReturnScreen& {
                                                 auto& screen = t.Open<frmMonthly_BF_Return>("Monthly BF Return");
                                                 screen.txtPay_Period_To.SetText("01-2024");
                                                 return screen;
                                               }};
inline const EveryReturnScreen* const kEveryReturnScreen[] = {&kEpfScreen, &kSocsoScreen, &kTaxScreen,
                                                              &kZakatScreen, &kBaitumalScreen};
