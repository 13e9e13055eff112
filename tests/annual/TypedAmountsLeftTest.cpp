#include <gtest/gtest.h>

#include "Schemas.h"
#include "TempFolder.h"
#include "annual/TypedAmounts.h"
#include "foundation/DBConnection.h"

namespace {

// E143, now in KUC, whose 2025 statement there holds his gross only, and
// whose statement of MIRI, an area he has left, holds what the clerk typed:
// tax-exempt allowances of a stored type, of none, and of a type holding
// "%1" and a direction character, and a living accommodation.
class TypedAmountsLeftTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString path = folder.File(QStringLiteral("company.db"));
    demo::schemas::CreateDatabase(path, demo::schemas::CompanySql());
    DBConnection::CompanyConnection().OpenFile(path);
    DBConnection::CompanyConnection().ExecuteNative(
        "INSERT INTO Employee (Employee_No, Employee_Name, Tax_Area) VALUES ('E143', 'AHMAD BIN ALI', 'KUC');"
        "INSERT INTO EA_Form_New (Employee_No, EA_Year, TAX_Area, Gross_Salary_Amt) VALUES "
        "('E143', '2025', 'KUC', 17112.61), ('E143', '2025', 'MIRI', 0)");
  }
  void TearDown() override { DBConnection::CompanyConnection().Close(); }

  static void Type(const QString& assignments, const char* area = "MIRI") {
    DBConnection::CompanyConnection().ExecuteNative("UPDATE EA_Form_New SET " + assignments +
                                                    " WHERE TAX_Area = '" + area + "'");
  }
  static QString Note(const QStringList& areas = {"KUC"}) {
    return annual::TypedAmountsLeftNote(annual::TypedAmountsLeft(DBConnection::CompanyConnection(), "2025", areas),
                                        "2025");
  }
  // The note naming what his statement of MIRI holds, to be moved to KUC.
  static std::string Named(const QString& amounts, const QString& allowance = {}) {
    return (kLead + amounts + ": add each to the box of its kind" + allowance +
            " on the employee's statement of KUC, which declares the employee's year, then empty that box on the "
            "employee's statement of MIRI.")
        .toStdString();
  }

  static inline const QString kLead = QStringLiteral(
      "Typed on statements of 2025 that do not declare the employee's year, and so on no print or file until the clerk "
      "moves them on the statement screen as told; Generate EA removes a statement left holding no typed amount.\nE143 "
      "AHMAD BIN ALI (now in KUC): the employee's statement of MIRI holds ");
  static inline const QString kAnyOfFour =
      QStringLiteral(" (a tax-exempt allowance to any one of the four, with its type)");

  TempFolder folder;
};

// A tax-exempt allowance is named by the type stored beside it, never by
// the number of its box, which would read as the amount's first digit.
TEST_F(TypedAmountsLeftTest, AnAllowanceIsNamedByItsStoredType) {
  const struct {
    const char* typed;
    const char* named;
    bool allowance;
  } cases[] = {
      {"Tax_Exempted_Type_1 = 'PETROL', Tax_Exempted_Amout_1 = 430", "Tax-exempt allowance \"PETROL\" 430.00", true},
      {"Tax_Exempted_Type_2 = '  ', Tax_Exempted_Amout_2 = 430", "Tax-exempt allowance of no stated type 430.00",
       true},
      {"Tax_Exempted_Type_4 = 'A24B20C%1D', Tax_Exempted_Amout_4 = 1430",
       "Tax-exempt allowance \"A24B20C%1D\" 1,430.00", true},
      {"Tax_Exempted_Type_3 = 'TRAVEL' || char(8238) || '1', Tax_Exempted_Amout_3 = 25.5",
       "Tax-exempt allowance \"TRAVEL◌1\" (a direction character, U+202E, at position 7) 25.50", true},
      {"Values_Of_Living_Amt = 450", "Value of living accommodation 450.00", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Type(QString::fromUtf8(c.typed));
    EXPECT_EQ(Note().toStdString(), Named(QString::fromUtf8(c.named), c.allowance ? kAnyOfFour : QString()));
    Type("Tax_Exempted_Amout_1 = 0, Tax_Exempted_Amout_2 = 0, Tax_Exempted_Amout_3 = 0, Tax_Exempted_Amout_4 = 0, "
         "Values_Of_Living_Amt = 0");
  }
}

// An amount counts when it prints as one, at least a sen once rounded to the
// sen as the statement prints it: a remainder of a computation typed on the
// statement left is not named.
TEST_F(TypedAmountsLeftTest, AnAmountCountsWhenItShowsToTheSen) {
  const struct {
    const char* typed;  // on the statement of MIRI
    const char* named;  // "" for none
  } cases[] = {
      {"Values_Of_Living_Amt = 0.0000001", ""},
      {"Values_Of_Living_Amt = -0.0049", ""},
      {"Values_Of_Living_Amt = 0.0049999", ""},
      {"Values_Of_Living_Amt = 0.004", ""},
      {"Values_Of_Living_Amt = 0.005", "Value of living accommodation 0.01"},
      {"Values_Of_Living_Amt = 2.675", "Value of living accommodation 2.68"},
      {"Values_Of_Living_Amt = 0.125", "Value of living accommodation 0.13"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Type(QString::fromLatin1(c.typed));
    EXPECT_EQ(Note().toStdString(), *c.named ? Named(QString::fromLatin1(c.named)) : std::string());
  }
}

// What the statement declaring the year holds of the same kind decides
// nothing: an amount typed on a statement left is named, whatever stands in
// the box of its kind there, until the clerk empties it where it is typed.
// An amount stored as text is the amount it reads as; one stored as no
// amount is named as stored.
TEST_F(TypedAmountsLeftTest, AnAmountIsNamedUntilItIsEmptiedWhereItIsTyped) {
  const struct {
    const char* typed;    // on the statement of MIRI
    const char* present;  // on the statement of KUC
    const char* named;    // "" for none
  } cases[] = {
      {"Benefits = 'MOBILE PHONE', Benefits_Amt = 1200", "Benefits = 'CAR', Benefits_Amt = 1200",
       "Benefits-in-kind \"MOBILE PHONE\" 1,200.00"},
      {"Benefits = 'MOBILE PHONE', Benefits_Amt = 1200", "Benefits = 'CAR AND MOBILE PHONE', Benefits_Amt = 1200",
       "Benefits-in-kind \"MOBILE PHONE\" 1,200.00"},
      {"Benefits = 'MOBILE PHONE', Benefits_Amt = 1200", "Benefits = 'CAR AND MOBILE PHONE', Benefits_Amt = 2400",
       "Benefits-in-kind \"MOBILE PHONE\" 1,200.00"},
      {"Benefits = 'MOBILE PHONE', Benefits_Amt = 0", "Benefits = 'CAR AND MOBILE PHONE', Benefits_Amt = 2400", ""},
      {"Details_Of_Payment = 'TIPS', Gross_Tip_Amt = -50", "Details_Of_Payment = 'SERVICE CHARGE', Gross_Tip_Amt = 100",
       "Gross tips, perquisites, awards or other allowances \"TIPS\" -50.00"},
      {"Type_Of_Income_A = 'ARREARS 2024', Type_Of_Income_B = 'OVERTIME', Type_Of_Income_Amt = 1000", "Gross_Salary_Amt = 1",
       "Arrears for preceding years \"ARREARS 2024\" and \"OVERTIME\" 1,000.00"},
      {"Gratuity_Period_From = '01-2025', Gratuity_Period_To = '06-2025', Gratuity_Amt = 800",
       "Gratuity_Period_From = '01-01-2025', Gratuity_Period_To = '31-12-2025', Gratuity_Amt = 1600",
       "Gratuity \"01-2025\" to \"06-2025\" 800.00"},
      {"Benefits = 'SHARES', Benefits_Amt = 1e17", "Benefits = 'SHARES', Benefits_Amt = 1e17",
       "Benefits-in-kind \"SHARES\" 100,000,000,000,000,000.00"},
      {"Compensation_Amt = '1,200.00'", "Compensation_Amt = 5000", "Compensation for loss of employment 1,200.00"},
      {"Compensation_Amt = '1,2,3'", "Compensation_Amt = 5000",
       "Compensation for loss of employment stored as \"1,2,3\", which is no amount (type the amount it stands for)"},
  };
  const QString cleared =
      "Benefits = NULL, Benefits_Amt = NULL, Details_Of_Payment = NULL, Gross_Tip_Amt = NULL, Type_Of_Income_A = "
      "NULL, Type_Of_Income_B = NULL, Type_Of_Income_Amt = NULL, Gratuity_Period_From = NULL, Gratuity_Period_To = "
      "NULL, Gratuity_Amt = NULL, Compensation_Amt = NULL";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed + std::string(" / ") + c.present);
    Type(cleared);
    Type(cleared, "KUC");
    Type(QString::fromLatin1(c.typed));
    Type(QString::fromLatin1(c.present), "KUC");
    EXPECT_EQ(Note().toStdString(), *c.named ? Named(QString::fromUtf8(c.named)) : std::string());
    EXPECT_EQ(Note({"MIRI"}), Note()) << "a note of either area names it";
  }
}

// With no statement declaring his year (his present statement holds
// nothing, his statements of two areas left both hold amounts), the typed
// amounts of each belong on his present statement, which declares his year
// once it holds one; without a present statement nothing is told here (the
// prints name him as declared on no statement).
TEST_F(TypedAmountsLeftTest, WithoutADeclaringStatementTheAmountsBelongOnThePresentOne) {
  DBConnection::CompanyConnection().ExecuteNative(
      "UPDATE EA_Form_New SET Gross_Salary_Amt = 0 WHERE TAX_Area = 'KUC';"
      "INSERT INTO EA_Form_New (Employee_No, EA_Year, TAX_Area, Gratuity_Amt) VALUES ('E143', '2025', 'KL', 800)");
  Type("Values_Of_Living_Amt = 450");
  const QString lead = QStringLiteral(
      "Typed on statements of 2025 that do not declare the employee's year, and so on no print or file until the clerk "
      "moves them on the statement screen as told; Generate EA removes a statement left holding no typed amount.\n");
  EXPECT_EQ(
      Note(),
      lead +
          "E143 AHMAD BIN ALI (now in KUC): the employee's statement of KL holds Gratuity 800.00: add each to the box "
          "of its kind on the employee's statement of KUC, which then declares the employee's year, then empty that "
          "box on the employee's statement of KL.\nE143 AHMAD BIN ALI (now in KUC): the employee's statement of MIRI "
          "holds Value of living accommodation 450.00: add each to the box of its kind on the employee's statement of "
          "KUC, which then declares the employee's year, then empty that box on the employee's statement of MIRI.");
  DBConnection::CompanyConnection().ExecuteNative("DELETE FROM EA_Form_New WHERE TAX_Area = 'KUC'");
  EXPECT_EQ(Note(), "");
  EXPECT_EQ(Note({"MIRI", "KL"}), "");
}

}  // namespace
