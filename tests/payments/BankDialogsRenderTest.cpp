#include <QCoreApplication>
#include <QDir>

#include "BankFileFixture.h"
#include "payments/frmCIMB_Disk.h"
#include "payments/frmHSBC_Bank.h"
#include "payments/frmODBC_Bank.h"
#include "payments/frmRHB_Pay_Date.h"

namespace {

using BankDialogsRenderTest = BankFileTest;

// Each bank dialog as the print screen opens it, kept for a reviewer to look
// at: every control within the window.
TEST_F(BankDialogsRenderTest, EachDialogIsWrittenAsAPicture) {
  ASSERT_TRUE(QDir().mkpath(RENDER_DIR));
  frmHSBC_Bank& hsbc = forms::Forms::get<frmHSBC_Bank>();
  hsbc.txtPayment_Date.SetText("01-12-2022");
  hsbc.txtHSBC_Connect_Customer_ID.SetText("ORG123");
  hsbc.txtCompany_Bank_Account_No.SetText("514012345678");
  hsbc.txtPayment_Refrence.SetText("DECEMBER SALARY");
  for (forms::Form* dialog : std::initializer_list<forms::Form*>{
           &forms::Forms::get<frmCIMB_Disk>(), &hsbc, &forms::Forms::get<frmODBC_Bank>(),
           &forms::Forms::get<frmRHB_Pay_Date>()}) {
    dialog->Show();
    QCoreApplication::processEvents();
    for (QWidget* child : dialog->findChildren<QWidget*>()) {
      if (!child->isVisible() || child->parentWidget() != dialog) continue;
      EXPECT_TRUE(dialog->rect().contains(child->geometry())) << dialog->Name().toStdString() << " "
                                                               << child->objectName().toStdString();
    }
    const QString path = QStringLiteral(RENDER_DIR "/%1.png").arg(dialog->Name());
    EXPECT_TRUE(dialog->grab().save(path)) << path.toStdString();
  }
}

}  // namespace
