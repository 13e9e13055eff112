#pragma once

#include "platform/forms/CommandButton.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"
#include "returns/MonthlyReturnScreen.h"

// The monthly zakat return: per month the employees from whose pay zakat was
// deducted, one row per employee with the month's zakat. It prints
// the return (the Sarawak or the Selangor form, by the company's state), and
// its Disk button writes the zakat payment file of the ticked employees.
// Each Display also rebuilds tblReport_Zakat, the company's table of the
// zakat of the month and of the month before per payslip.
class frmMonthly_Zakat_Return : public MonthlyReturnScreen {
 public:
  frmMonthly_Zakat_Return();

  // The month before a period "mm-yyyy", as "MM-yyyy"; "" when the period
  // is no month.
  static QString MonthBefore(const QString& period);

  forms::Label lblCheque_No{this, "lblCheque_No"};
  forms::TextBox txtCheque_No{this, "txtCheque_No"};
  forms::Label lblOnlinePaymentDate{this, "lblOnlinePaymentDate"};
  forms::TextBox txtPayment_Date{this, "txtPayment_Date"};
  forms::Label lblName_Bank{this, "lblName_Bank"};
  forms::TextBox txtName_Bank{this, "txtName_Bank"};
  forms::CommandButton cmdOnline{this, "cmdOnline"};
  // Hidden: nothing makes these visible.
  forms::CommandButton cmdOnlineBanking{this, "cmdOnlineBanking"};
  forms::Label lblEmployee_No{this, "lblEmployee_No"};

 protected:
  void Form_Load() override;
  QString ListQuery(const ListClauses& clauses) const override;
  QStringList ListRow(const db::Recordset& record, RowContext& context) const override;
  void AfterListFilled(const ListClauses& clauses) override;
  std::vector<Choice> ChoicesRead(ListOutput output) const override;

 private:
  void DesignOwnControls();
  void PlaceCommonControls();

  void cmdOnline_Click();
  void cmdOnlineBanking_Click();
};
