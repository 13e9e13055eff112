#pragma once

#include <QString>
#include <functional>

#include "exports/OnlineBankingOutput.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListView.h"
#include "platform/forms/TextBox.h"

// The return screen that opens the online banking export, as the export
// reads it: its employee list ListViewAdvance, whose ticked rows are the
// detail records, and its pay period as it reads when the export runs.
namespace onlinebanking {
struct PaymentTypeForm {
  const forms::ListView* list = nullptr;
  std::function<QString()> payPeriod;
};
}  // namespace onlinebanking

// The online banking export screen: one of the company's own bank accounts
// with the details its statutory payment upload file needs, kept on the
// bank's row, and the export of the ticked employees of the return screen
// that opened it, whose payment type ("EPF", "SOCSO", "TAX", "ZAKAT") the
// opener put in the Tag. File Format opens the editor of the bank's layout.
class frmOnline_Banking : public forms::Form {
 public:
  frmOnline_Banking();

  // Written by the return screen that opens the export, with the Tag.
  onlinebanking::PaymentTypeForm paymentTypeForm;

  forms::Frame FrameOnlineBanking{this, "FrameOnlineBanking"};
  forms::Label lblBank{FrameOnlineBanking, "lblBank"};
  forms::ComboBox cboBank{FrameOnlineBanking, "cboBank"};
  forms::Label lblCompany_Name{FrameOnlineBanking, "lblCompany_Name"};
  forms::TextBox txtAccount_Name{FrameOnlineBanking, "txtAccount_Name"};
  forms::Label lblBank_Account_No{FrameOnlineBanking, "lblBank_Account_No"};
  forms::TextBox txtBank_Account_No{FrameOnlineBanking, "txtBank_Account_No"};
  forms::Label Label1{FrameOnlineBanking, "Label1"};
  forms::TextBox txtContact_Person{FrameOnlineBanking, "txtContact_Person"};
  forms::Label lblCompany_Bank_Code{FrameOnlineBanking, "lblCompany_Bank_Code"};
  forms::TextBox txtCorporate_ID{FrameOnlineBanking, "txtCorporate_ID"};
  forms::Label Label2{FrameOnlineBanking, "Label2"};
  forms::TextBox txtContact_No{FrameOnlineBanking, "txtContact_No"};
  forms::Label lblPayment_Date{FrameOnlineBanking, "lblPayment_Date"};
  forms::TextBox txtPayment_Date{FrameOnlineBanking, "txtPayment_Date"};
  forms::CommandButton cmdPayment_Date{FrameOnlineBanking, "cmdPayment_Date"};
  forms::Label lblState_Code{FrameOnlineBanking, "lblState_Code"};
  forms::ComboBox cboState_Code{FrameOnlineBanking, "cboState_Code"};
  forms::Label lblSOCSO_Code{FrameOnlineBanking, "lblSOCSO_Code"};
  forms::TextBox txtSocso_No_Employer{FrameOnlineBanking, "txtSocso_No_Employer"};
  forms::Label lblSystemReferenceID{FrameOnlineBanking, "lblSystemReferenceID"};
  forms::TextBox txtSystem_Reference_ID{FrameOnlineBanking, "txtSystem_Reference_ID"};
  forms::Label tblFile_Format{FrameOnlineBanking, "tblFile_Format"};
  forms::CommandButton cmdSave{FrameOnlineBanking, "cmdSave"};
  forms::CommandButton cmdExport{FrameOnlineBanking, "cmdExport"};
  forms::CommandButton cmdExport_Format{FrameOnlineBanking, "cmdExport_Format"};
  forms::CommandButton cmdExit{FrameOnlineBanking, "cmdExit"};
  // The red marks of the required fields, in the order of the save's checks.
  forms::Label lblRequired_Bank{FrameOnlineBanking, "lblRequired_Bank"};
  forms::Label lblRequired_Account_Name{FrameOnlineBanking, "lblRequired_Account_Name"};
  forms::Label lblRequired_Bank_Account_No{FrameOnlineBanking, "lblRequired_Bank_Account_No"};
  forms::Label lblRequired_Corporate_ID{FrameOnlineBanking, "lblRequired_Corporate_ID"};
  forms::Label lblRequired_Contact_Person{FrameOnlineBanking, "lblRequired_Contact_Person"};
  forms::Label lblRequired_Contact_No{FrameOnlineBanking, "lblRequired_Contact_No"};
  forms::Label lblRequired_State_Code{FrameOnlineBanking, "lblRequired_State_Code"};

  // Writes the upload file of the payment type for the ticked rows of the
  // return screen that opened the export to the desktop, after asking, from
  // the layout of the file format. A layout that cannot make the file, or a
  // file name that is neither a text file nor a workbook, is told and writes
  // nothing. The bank code is not read.
  void ExportRecord(const QString& BankCode, const QString& FileFormat, const QString& Payment_Type);
  // Writes one value of a record to the open output, as the file's name
  // says what the file is (onlinebanking::OutputKindOf): to a text file the
  // value, with a line end after it when IsStop is "YES"; to a workbook the
  // value in column C (from 0) of the record's row, unless IsStop is "YES";
  // for any other name nothing.
  void ExportBaseOnFileName(onlinebanking::Output& output, const QString& GetFileName,
                            const QString& ExportedFieldValue, const QString& IsStop, int C);

 protected:
  void Form_Load() override;
  void showEvent(QShowEvent* event) override;

 private:
  void cboBank_Click();
  void cboBank_LostFocus();
  void cboState_Code_LostFocus();
  void cmdSave_Click();
  void cmdExport_Click();
  void cmdExport_Format_Click();
  // Fills the details from the company profile and the bank's row.
  void ChooseBank();
  // Stores the details on the bank's row; false, after telling why, when a
  // required field is empty or no bank has the code.
  bool SaveBankDetails(bool tellSuccess);
  void ExportFile(const QString& FileFormat, const QString& Payment_Type);
  // False when the clerk keeps the file of that name.
  bool WriteFile(const QString& FileFormat, const QString& Payment_Type, onlinebanking::OutputKind kind,
                 const QString& path, const onlinebanking::PaymentTypeForm& returnScreen);

  // The bank whose row the details were filled from.
  QString shownBankCode_;
};
