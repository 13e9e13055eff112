#include <gtest/gtest.h>

#include "UnloadAllForms.h"
#include "platform/forms/Forms.h"
#include "platform/report/engine/TextMeasure.h"
#include "returns/PrintedFieldLengths.h"
#include "returns/frmMonthly_EPF_Return.h"
#include "returns/frmMonthly_SOCSO_Return.h"
#include "returns/frmMonthly_Tax_Return.h"
#include "returns/frmMonthly_Zakat_Return.h"

namespace {

// Whether ": " and count of the widest capital fit a box of the printed
// returns (9 points of Liberation Sans, as they print the payment fields).
bool Fits(int count, double boxWidth) {
  report::TextMeasure measure;
  return measure.Width(": " + QString(count, 'W'), report::FontDefinition{}) <= boxWidth;
}

class PaymentFieldLengthsTest : public ::testing::Test {
 protected:
  void TearDown() override { UnloadAllForms(); }
};

// A payment field takes no more characters than the widest printed return
// that shows it holds, each as wide as the widest capital: what is typed is
// printed whole.
TEST_F(PaymentFieldLengthsTest, APaymentFieldTakesWhatItsWidestReturnPrints) {
  EXPECT_TRUE(Fits(PrintedFieldLengths::kChequeNo, 54));
  EXPECT_FALSE(Fits(PrintedFieldLengths::kChequeNo + 1, 55));
  EXPECT_TRUE(Fits(PrintedFieldLengths::kTaxPaymentField, 114));
  EXPECT_FALSE(Fits(PrintedFieldLengths::kTaxPaymentField + 1, 114));

  EXPECT_EQ(forms::Forms::get<frmMonthly_EPF_Return>().txtCheque_No.MaxLength(), PrintedFieldLengths::kChequeNo);
  EXPECT_EQ(forms::Forms::get<frmMonthly_SOCSO_Return>().txtCheque_No.MaxLength(), PrintedFieldLengths::kChequeNo);
  EXPECT_EQ(forms::Forms::get<frmMonthly_Zakat_Return>().txtCheque_No.MaxLength(), PrintedFieldLengths::kChequeNo);
  auto& tax = forms::Forms::get<frmMonthly_Tax_Return>();
  EXPECT_EQ(tax.txtNo_Cek.MaxLength(), PrintedFieldLengths::kTaxPaymentField);
  EXPECT_EQ(tax.txtCawangan.MaxLength(), PrintedFieldLengths::kTaxPaymentField);
}

}  // namespace
