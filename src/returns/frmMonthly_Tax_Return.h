#pragma once

#include "controls/ComboBox.h"
#include "controls/TextBox.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"
#include "returns/MonthlyReturnScreen.h"

// The monthly tax return of one tax area: per month the employees of the
// area with tax deducted after zakat or CP38, their amounts summed over the
// month's payslips. It prints the return with the payment's cheque, branch
// and date, and its Disk button writes the CP39 file of the ticked rows.
// Its print and disk marks are kept per employee, period and tax area.
class frmMonthly_Tax_Return : public MonthlyReturnScreen {
 public:
  frmMonthly_Tax_Return();

  // The pay period as the CP39 file and the printed return take it,
  // "MM-yyyy": a month typed with one digit gets its zero; a text that is
  // no month goes as it is.
  QString FormattedPeriod() const;

  Report::ComboBox cboTax_Area{this, "cboTax_Area"};
  Report::TextBox txtNo_Cek{this, "txtNo_Cek"};
  Report::TextBox txtCawangan{this, "txtCawangan"};
  Report::TextBox txtTarikh{this, "txtTarikh"};
  forms::CommandButton cmdDisk{this, "cmdDisk"};
  // Hidden: nothing makes these visible, and nothing reads the date.
  forms::CommandButton cmdOnline{this, "cmdOnline"};
  forms::Label lblOnlinePaymentDate{this, "lblOnlinePaymentDate"};
  forms::TextBox txtPayment_Date{this, "txtPayment_Date"};
  forms::CheckBox chkConfidential{this, "chkConfidential"};
  forms::Label lblEmployee_No{this, "lblEmployee_No"};

 protected:
  void Form_Load() override;
  bool RequiredFieldsGiven() const override;
  QString ListQuery(const ListClauses& clauses) const override;
  QString ListCondition(const ListClauses& clauses) const override;
  QStringList ListRow(const db::Recordset& record, RowContext& context) const override;
  QString MarkCondition() const override;
  std::vector<ListChoice> ListChoices() const override;
  QString OnNoListText(const ListClauses& clauses) const override;

 private:
  void DesignCommonControls();
  void DesignOwnControls();

  void cmdDisk_Click();
  void cmdOnline_Click();
};
