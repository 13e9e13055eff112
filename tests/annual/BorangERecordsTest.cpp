#include <gtest/gtest.h>

#include "annual/BorangERecords.h"

namespace {

// An identity card number keeps its decimal digits 0 to 9 alone, in their
// order; digits of other scripts, letters, dashes and blanks go.
TEST(BorangERecords, AnIdentityCardNumberKeepsItsDigitsAlone) {
  struct Case {
    QString icNo;
    QString digits;
  };
  const Case cases[] = {
      {"850101-14-5678", "850101145678"},
      {" A1234567 (9) ", "12345679"},
      {"K-0012-34", "001234"},
      {QString::fromUtf8("８５０１０１-٣٤"), ""},  // full-width and Arabic-Indic digits
      {"PASSPORT", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.icNo.toStdString());
    QString icNo = c.icNo;
    EXPECT_EQ(BorangE::Return_ICNo(icNo), c.digits);
    EXPECT_EQ(icNo, c.icNo);
  }
}

}  // namespace
