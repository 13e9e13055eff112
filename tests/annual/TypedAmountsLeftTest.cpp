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
    "now, which declares the year: on the statement screen, type there each that belongs to his year as told after "
    "it; it then stands there and is named no more.\n"
    "E143 AHMAD BIN ALI (now in KUC): ");

// A tax-exempt allowance is named by the type stored beside it, never by
// the number of its box, which would read as the amount's first digit.
TEST_F(TypedAmountsLeftTest, AnAllowanceIsNamedByItsStoredType) {
  const struct {
    const char* typed;
    const char* named;
  } cases[] = {
      {"Tax_Exempted_Type_1 = 'PETROL', Tax_Exempted_Amout_1 = 430",
       "Tax-exempt allowance \"PETROL\" 430.00 on the statement of MIRI (there: one of its four tax-exempt "
       "allowances with the type \"PETROL\" and the figure 430.00, each there for one only)"},
      {"Tax_Exempted_Type_2 = '  ', Tax_Exempted_Amout_2 = 430",
       "Tax-exempt allowance of no stated type 430.00 on the statement of MIRI (there: one of its four tax-exempt "
       "allowances with no stated type and the figure 430.00, each there for one only)"},
      {"Tax_Exempted_Type_4 = 'A24B20C%1D', Tax_Exempted_Amout_4 = 1430",
       "Tax-exempt allowance \"A24B20C%1D\" 1,430.00 on the statement of MIRI (there: one of its four tax-exempt "
       "allowances with the type \"A24B20C%1D\" and the figure 1,430.00, each there for one only)"},
      {"Tax_Exempted_Type_3 = 'TRAVEL' || char(8238) || '1', Tax_Exempted_Amout_3 = 25.5",
       "Tax-exempt allowance \"TRAVEL◌1\" (a direction character, U+202E, at position 7) 25.50 on the statement of "
       "MIRI (there: one of its four tax-exempt allowances with the type \"TRAVEL◌1\" (a direction character, "
       "U+202E, at position 7) and the figure 25.50, each there for one only)"},
      {"Values_Of_Living_Amt = 450",
       "Value of living accommodation 450.00 on the statement of MIRI (there: Value of living accommodation with a "
       "figure of at least 450.00)"},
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
       "Value of living accommodation 0.01 on the statement of MIRI (there: Value of living accommodation with a "
       "figure of at least 0.01)"},
      {"Values_Of_Living_Amt = 450", "Values_Of_Living_Amt = 0.0000001",
       "Value of living accommodation 450.00 on the statement of MIRI (there: Value of living accommodation with a "
       "figure of at least 450.00)"},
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

// An amount is left unless it stands on his present statement. A
// tax-exempt allowance needs one of the four there with its type, trimmed
// and in any case, and its figure, each there answering for one amount
// here only. Any other box is one of its kind on a statement: it needs that
// box there to hold its texts (each within the text there, case and blanks
// aside; a period of dates within the period there) and a figure of at
// least the sum of that box on his other statements whose texts it holds;
// one below nothing needs the same figure. Figures are taken to the sen as
// the clerk is told them, a half sen away from nothing, exactly at any size.
TEST_F(TypedAmountsLeftTest, AnAmountIsLeftUnlessItStandsOnThePresentStatement) {
  const QString car = QStringLiteral(
      "Benefits-in-kind \"CAR\" 1,200.00 on the statement of MIRI (there: Benefits-in-kind with \"CAR\" within its "
      "Specify text and a figure of at least 1,200.00)");
  const QString phone = QStringLiteral(
      "Benefits-in-kind \"MOBILE PHONE\" 1,200.00 on the statement of MIRI (there: Benefits-in-kind with \"MOBILE "
      "PHONE\" within its Specify text and a figure of at least 1,200.00)");
  const QString petrol = QStringLiteral(
      "Tax-exempt allowance \"PETROL\" %1 on the statement of MIRI (there: one of its four tax-exempt allowances "
      "with the type \"PETROL\" and the figure %1, each there for one only)");
  const QString benefits =
      QStringLiteral("Benefits-in-kind %1 on the statement of MIRI (there: Benefits-in-kind with a figure of at least %1)");
  const QString negativeCar = QStringLiteral(
      "Benefits-in-kind \"CAR\" %1 on the statement of MIRI (there: Benefits-in-kind with \"CAR\" within its Specify "
      "text and the figure %1)");
  const QString shares = QStringLiteral(
      "Benefits-in-kind \"SHARES\" %1 on the statement of MIRI (there: Benefits-in-kind with \"SHARES\" within its "
      "Specify text and a figure of at least %1)");
  const QString gratuity = QStringLiteral(
      "Gratuity \"01-2025\" to \"06-2025\" 800.00 on the statement of MIRI (there: Gratuity with \"01-2025\" within "
      "its period from and \"06-2025\" within its period to (or a period from and to within which 01-2025 to "
      "06-2025 lies) and a figure of at least 800.00)");
  const struct {
    const char* typed;    // on the statement of MIRI
    const char* present;  // on the statement of KUC
    QString named;        // "" for none
  } cases[] = {
      {"Benefits_Amt = 1200", "Benefits_Amt = 1000", benefits.arg("1,200.00")},
      {"Benefits_Amt = 1200", "Benefits_Amt = 1200.004", ""},
      {"Benefits_Amt = 1200", "Benefits_Amt = 2400", ""},
      {"Benefits = 'MOBILE PHONE', Benefits_Amt = 1200", "Benefits = 'CAR', Benefits_Amt = 1200", phone},
      // the clerk combines the two in the one box
      {"Benefits = 'MOBILE PHONE', Benefits_Amt = 1200", "Benefits = 'CAR AND MOBILE PHONE', Benefits_Amt = 2400",
       ""},
      {"Benefits = 'MOBILE  PHONE', Benefits_Amt = 1200", "Benefits = 'car and mobile phone', Benefits_Amt = 1200",
       ""},
      {"Benefits = 'MOBILE PHONE', Benefits_Amt = 1200", "Benefits = 'CAR AND MOBILE PHONE', Benefits_Amt = 1199.99",
       phone},
      {"Benefits = ' Car ', Benefits_Amt = 1200", "Benefits = 'CAR', Benefits_Amt = 1200", ""},
      {"Benefits = 'CAR', Benefits_Amt = 1200", "Benefits = '', Benefits_Amt = 1200", car},
      {"Benefits = 'CAR', Benefits_Amt = -300", "Benefits = 'CAR', Benefits_Amt = -300", ""},
      {"Benefits = 'CAR', Benefits_Amt = -300", "Benefits = 'CAR', Benefits_Amt = -600", negativeCar.arg("-300.00")},
      {"Tax_Exempted_Type_1 = 'PETROL', Tax_Exempted_Amout_1 = 430",
       "Tax_Exempted_Type_3 = ' petrol', Tax_Exempted_Amout_3 = 430", ""},
      {"Tax_Exempted_Type_1 = 'PETROL', Tax_Exempted_Amout_1 = 430",
       "Tax_Exempted_Type_1 = 'MEAL', Tax_Exempted_Amout_1 = 430", petrol.arg("430.00")},
      {"Tax_Exempted_Type_1 = 'PETROL', Tax_Exempted_Amout_1 = 430, Tax_Exempted_Type_2 = 'PETROL', "
       "Tax_Exempted_Amout_2 = 430",
       "Tax_Exempted_Type_1 = 'PETROL', Tax_Exempted_Amout_1 = 430", petrol.arg("430.00")},
      {"Tax_Exempted_Type_1 = 'PETROL', Tax_Exempted_Amout_1 = 430, Tax_Exempted_Type_2 = 'PETROL', "
       "Tax_Exempted_Amout_2 = 430",
       "Tax_Exempted_Type_3 = 'Petrol', Tax_Exempted_Amout_3 = 430, Tax_Exempted_Type_1 = 'PETROL ', "
       "Tax_Exempted_Amout_1 = 430",
       ""},
      {"Tax_Exempted_Type_1 = 'PETROL', Tax_Exempted_Amout_1 = 430.01",
       "Tax_Exempted_Type_1 = 'PETROL', Tax_Exempted_Amout_1 = 430", petrol.arg("430.01")},
      // a half sen: the rule takes the figure the clerk is told, 0.13
      {"Tax_Exempted_Type_1 = 'PETROL', Tax_Exempted_Amout_1 = 0.125",
       "Tax_Exempted_Type_1 = 'PETROL', Tax_Exempted_Amout_1 = 0.12", petrol.arg("0.13")},
      {"Tax_Exempted_Type_1 = 'PETROL', Tax_Exempted_Amout_1 = 0.125",
       "Tax_Exempted_Type_1 = 'PETROL', Tax_Exempted_Amout_1 = 0.13", ""},
      {"Tax_Exempted_Type_1 = 'PETROL', Tax_Exempted_Amout_1 = 0.12",
       "Tax_Exempted_Type_1 = 'PETROL', Tax_Exempted_Amout_1 = 0.125", petrol.arg("0.12")},
      {"Benefits_Amt = 0.125", "Benefits_Amt = 0.12", benefits.arg("0.13")},
      {"Benefits_Amt = 0.125", "Benefits_Amt = 0.13", ""},
      {"Benefits = 'CAR', Benefits_Amt = -0.125", "Benefits = 'CAR', Benefits_Amt = -0.12", negativeCar.arg("-0.13")},
      {"Benefits = 'CAR', Benefits_Amt = -0.125", "Benefits = 'CAR', Benefits_Amt = -0.13", ""},
      {"Benefits_Amt = 10000000000000.01", "Benefits_Amt = 10000000000000", benefits.arg("10,000,000,000,000.01")},
      {"Benefits = 'SHARES', Benefits_Amt = 2e17", "Benefits = 'SHARES', Benefits_Amt = 1e17",
       shares.arg("200,000,000,000,000,000.00")},
      // the next figure a stored amount can hold past 10^17
      {"Benefits = 'SHARES', Benefits_Amt = 100000000000000016", "Benefits = 'SHARES', Benefits_Amt = 1e17",
       shares.arg("100,000,000,000,000,016.00")},
      {"Benefits = 'SHARES', Benefits_Amt = 1e17", "Benefits = 'SHARES', Benefits_Amt = 100000000000000016", ""},
      {"Benefits_Amt = 1e17", "Benefits_Amt = 1e17", ""},
      {"Gratuity_Period_From = '01-2025', Gratuity_Period_To = '06-2025', Gratuity_Amt = 800",
       "Gratuity_Period_From = '07-2025', Gratuity_Period_To = '12-2025', Gratuity_Amt = 800", gratuity},
      {"Gratuity_Period_From = '01-2025', Gratuity_Period_To = '06-2025', Gratuity_Amt = 800",
       "Gratuity_Period_From = '01-01-2025', Gratuity_Period_To = '31-12-2025', Gratuity_Amt = 1600", ""},
      {"Gratuity_Period_From = '01-2025', Gratuity_Period_To = '06-2025', Gratuity_Amt = 800",
       "Gratuity_Period_From = '01-02-2025', Gratuity_Period_To = '31-12-2025', Gratuity_Amt = 1600", gratuity},
      {"Gratuity_Period_From = 'JAN', Gratuity_Period_To = 'JUN', Gratuity_Amt = 800",
       "Gratuity_Period_From = 'JAN', Gratuity_Period_To = 'JUN TO DEC', Gratuity_Amt = 1600", ""},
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
    EXPECT_EQ(Note().toStdString(), c.named.isEmpty() ? std::string() : (kLead + c.named).toStdString());
  }
}

}  // namespace

namespace {

// Amounts of one box on two statements left, of MIRI and KL: his present
// statement's box stands for each whose text it holds once its figure is at
// least the sum of those whose texts it holds, as each line tells.
TEST_F(TypedAmountsLeftTest, TheBoxThereStandsForTheSumOfThoseWhoseTextsItHolds) {
  DBConnection::CompanyConnection().ExecuteNative(
      "INSERT INTO EA_Form_New (Employee_No, EA_Year, TAX_Area, Benefits, Benefits_Amt) VALUES "
      "('E143', '2025', 'KL', 'LAPTOP', 500)");
  Type("Benefits = 'MOBILE PHONE', Benefits_Amt = 1200");
  const auto present = [](const char* assignments) {
    DBConnection::CompanyConnection().ExecuteNative(
        QStringLiteral("UPDATE EA_Form_New SET %1 WHERE TAX_Area = 'KUC'").arg(QLatin1String(assignments)));
  };
  const QString more = QStringLiteral(
      ", more by each other Benefits-in-kind on his statements of areas left whose texts it holds too)");
  const QString laptop = QStringLiteral(
      "Benefits-in-kind \"LAPTOP\" 500.00 on the statement of KL (there: Benefits-in-kind with \"LAPTOP\" within its "
      "Specify text and a figure of at least 500.00") + more;
  const QString phone = QStringLiteral(
      "Benefits-in-kind \"MOBILE PHONE\" 1,200.00 on the statement of MIRI (there: Benefits-in-kind with \"MOBILE "
      "PHONE\" within its Specify text and a figure of at least 1,200.00") + more;
  const struct {
    const char* present;
    QString named;
  } cases[] = {
      {"Benefits = 'CAR', Benefits_Amt = 300", laptop + "; " + phone},
      // the phone belongs to his year, the laptop is still to be seen to
      {"Benefits = 'CAR AND MOBILE PHONE', Benefits_Amt = 1500", laptop},
      {"Benefits = 'CAR, MOBILE PHONE AND LAPTOP', Benefits_Amt = 1500", laptop + "; " + phone},
      {"Benefits = 'CAR, MOBILE PHONE AND LAPTOP', Benefits_Amt = 2000", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.present);
    present(c.present);
    EXPECT_EQ(Note().toStdString(), c.named.isEmpty() ? std::string() : (kLead + c.named).toStdString());
  }
}

}  // namespace
