#include <gtest/gtest.h>

#include "Schemas.h"
#include "TempFolder.h"
#include "annual/StatementCarryOver.h"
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

  static void Type(const QString& assignments) {
    DBConnection::CompanyConnection().ExecuteNative("UPDATE EA_Form_New SET " + assignments +
                                                    " WHERE TAX_Area = 'MIRI'");
  }
  static QString Note() {
    return annual::TypedAmountsLeftNote(annual::TypedAmountsLeft(DBConnection::CompanyConnection(), "2025", {"KUC"}),
                                        "2025");
  }

  TempFolder folder;
};

const QString kLead = QStringLiteral(
    "Typed on statements of 2025 of areas the employee has left, and not on his statement of the area he is in "
    "now, which declares the year: on the statement screen, type each there that belongs to his year.\n"
    "E143 AHMAD BIN ALI (now in KUC): ");

// A tax-exempt allowance is named by the type stored beside it, never by
// the number of its box, which would read as the amount's first digit.
TEST_F(TypedAmountsLeftTest, AnAllowanceIsNamedByItsStoredType) {
  const struct {
    const char* typed;
    const char* named;
  } cases[] = {
      {"Tax_Exempted_Type_1 = 'PETROL', Tax_Exempted_Amout_1 = 430",
       "Tax-exempt allowance \"PETROL\" 430.00 on the statement of MIRI"},
      {"Tax_Exempted_Type_2 = '  ', Tax_Exempted_Amout_2 = 430",
       "Tax-exempt allowance of no stated type 430.00 on the statement of MIRI"},
      {"Tax_Exempted_Type_4 = 'A24B20C%1D', Tax_Exempted_Amout_4 = 1430",
       "Tax-exempt allowance \"A24B20C%1D\" 1,430.00 on the statement of MIRI"},
      {"Tax_Exempted_Type_3 = 'TRAVEL' || char(8238) || '1', Tax_Exempted_Amout_3 = 25.5",
       "Tax-exempt allowance \"TRAVEL◌1\" (a direction character, U+202E, at position 7) 25.50 on the statement of "
       "MIRI"},
      {"Values_Of_Living_Amt = 450", "Value of living accommodation 450.00 on the statement of MIRI"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Type(QString::fromLatin1(c.typed));
    EXPECT_EQ(Note().toStdString(), (kLead + QString::fromUtf8(c.named)).toStdString());
    Type("Tax_Exempted_Amout_1 = 0, Tax_Exempted_Amout_2 = 0, Tax_Exempted_Amout_3 = 0, Tax_Exempted_Amout_4 = 0, "
         "Values_Of_Living_Amt = 0");
  }
}

// An amount counts when it prints as one, at least a sen once rounded to the
// sen: a remainder of a computation typed on the statement left is not
// named, and his present statement's remainder in a box holds nothing there.
TEST_F(TypedAmountsLeftTest, AnAmountCountsWhenItShowsToTheSen) {
  const struct {
    const char* typed;    // on the statement of MIRI
    const char* present;  // on the statement of KUC
    const char* named;    // "" for none
  } cases[] = {
      {"Values_Of_Living_Amt = 0.0000001", "Values_Of_Living_Amt = NULL", ""},
      {"Values_Of_Living_Amt = -0.0049", "Values_Of_Living_Amt = NULL", ""},
      {"Values_Of_Living_Amt = 0.005", "Values_Of_Living_Amt = NULL",
       "Value of living accommodation 0.01 on the statement of MIRI"},
      {"Values_Of_Living_Amt = 450", "Values_Of_Living_Amt = 0.0000001",
       "Value of living accommodation 450.00 on the statement of MIRI"},
      {"Values_Of_Living_Amt = 450", "Values_Of_Living_Amt = 450", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed + std::string(" / ") + c.present);
    Type(QString::fromLatin1(c.typed));
    DBConnection::CompanyConnection().ExecuteNative(QStringLiteral("UPDATE EA_Form_New SET %1 WHERE TAX_Area = 'KUC'")
                                                        .arg(QLatin1String(c.present)));
    EXPECT_EQ(Note().toStdString(), *c.named ? (kLead + QString::fromUtf8(c.named)).toStdString() : std::string());
  }
}

// An amount is left unless the same thing stands on his present statement:
// a box of its kind (an allowance in any of the four) holding the same
// description, trimmed and in any case, and the same figure to the sen,
// each there answering for one amount here only; figures are compared
// exactly at any size.
TEST_F(TypedAmountsLeftTest, AnAmountIsLeftUnlessTheSameAmountStandsOnThePresentStatement) {
  const struct {
    const char* typed;    // on the statement of MIRI
    const char* present;  // on the statement of KUC
    const char* named;    // "" for none
  } cases[] = {
      {"Benefits_Amt = 1200", "Benefits_Amt = 1000", "Benefits-in-kind 1,200.00 on the statement of MIRI"},
      {"Benefits_Amt = 1200", "Benefits_Amt = 1200.004", ""},
      {"Benefits = 'MOBILE PHONE', Benefits_Amt = 1200", "Benefits = 'CAR', Benefits_Amt = 1200",
       "Benefits-in-kind \"MOBILE PHONE\" 1,200.00 on the statement of MIRI"},
      {"Benefits = ' Car ', Benefits_Amt = 1200", "Benefits = 'CAR', Benefits_Amt = 1200", ""},
      {"Benefits = 'CAR', Benefits_Amt = 1200", "Benefits = '', Benefits_Amt = 1200",
       "Benefits-in-kind \"CAR\" 1,200.00 on the statement of MIRI"},
      {"Tax_Exempted_Type_1 = 'PETROL', Tax_Exempted_Amout_1 = 430",
       "Tax_Exempted_Type_3 = ' petrol', Tax_Exempted_Amout_3 = 430", ""},
      {"Tax_Exempted_Type_1 = 'PETROL', Tax_Exempted_Amout_1 = 430",
       "Tax_Exempted_Type_1 = 'MEAL', Tax_Exempted_Amout_1 = 430",
       "Tax-exempt allowance \"PETROL\" 430.00 on the statement of MIRI"},
      {"Tax_Exempted_Type_1 = 'PETROL', Tax_Exempted_Amout_1 = 430, Tax_Exempted_Type_2 = 'PETROL', "
       "Tax_Exempted_Amout_2 = 430",
       "Tax_Exempted_Type_1 = 'PETROL', Tax_Exempted_Amout_1 = 430",
       "Tax-exempt allowance \"PETROL\" 430.00 on the statement of MIRI"},
      {"Tax_Exempted_Type_1 = 'PETROL', Tax_Exempted_Amout_1 = 430, Tax_Exempted_Type_2 = 'PETROL', "
       "Tax_Exempted_Amout_2 = 430",
       "Tax_Exempted_Type_3 = 'Petrol', Tax_Exempted_Amout_3 = 430, Tax_Exempted_Type_1 = 'PETROL ', "
       "Tax_Exempted_Amout_1 = 430",
       ""},
      {"Tax_Exempted_Type_1 = 'PETROL', Tax_Exempted_Amout_1 = 430.01",
       "Tax_Exempted_Type_1 = 'PETROL', Tax_Exempted_Amout_1 = 430",
       "Tax-exempt allowance \"PETROL\" 430.01 on the statement of MIRI"},
      {"Benefits_Amt = 10000000000000.01", "Benefits_Amt = 10000000000000",
       "Benefits-in-kind 10,000,000,000,000.01 on the statement of MIRI"},
      {"Benefits_Amt = 1e17", "Benefits_Amt = 2e17",
       "Benefits-in-kind 100,000,000,000,000,000.00 on the statement of MIRI"},
      // the next figure a stored amount can hold past 10^17
      {"Benefits_Amt = 100000000000000016", "Benefits_Amt = 1e17",
       "Benefits-in-kind 100,000,000,000,000,016.00 on the statement of MIRI"},
      {"Benefits_Amt = 1e17", "Benefits_Amt = 1e17", ""},
      {"Gratuity_Period_From = '01-2025', Gratuity_Period_To = '06-2025', Gratuity_Amt = 800",
       "Gratuity_Period_From = '07-2025', Gratuity_Period_To = '12-2025', Gratuity_Amt = 800",
       "Gratuity \"01-2025\" to \"06-2025\" 800.00 on the statement of MIRI"},
      {"Living_Address = 'LOT 5 JALAN APAS', Values_Of_Living_Amt = 450",
       "Living_Address = 'lot 5 jalan apas', Values_Of_Living_Amt = 450", ""},
  };
  const QString cleared =
      "UPDATE EA_Form_New SET Benefits = NULL, Benefits_Amt = NULL, Tax_Exempted_Type_1 = NULL, "
      "Tax_Exempted_Amout_1 = NULL, Tax_Exempted_Type_2 = NULL, Tax_Exempted_Amout_2 = NULL, "
      "Tax_Exempted_Type_3 = NULL, Tax_Exempted_Amout_3 = NULL, Gratuity_Period_From = NULL, "
      "Gratuity_Period_To = NULL, Gratuity_Amt = NULL, Living_Address = NULL, Values_Of_Living_Amt = NULL";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed + std::string(" / ") + c.present);
    DBConnection::CompanyConnection().ExecuteNative(cleared);
    Type(QString::fromLatin1(c.typed));
    DBConnection::CompanyConnection().ExecuteNative(QStringLiteral("UPDATE EA_Form_New SET %1 WHERE TAX_Area = 'KUC'")
                                                        .arg(QLatin1String(c.present)));
    EXPECT_EQ(Note().toStdString(), *c.named ? (kLead + QString::fromUtf8(c.named)).toStdString() : std::string());
  }
}

}  // namespace
