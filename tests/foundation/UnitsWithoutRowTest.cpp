#include "CompanyDatabase.h"
#include "foundation/UnitsWithoutRow.h"

namespace {

// The list of units every screen offers (the launcher, the return screens,
// the variance and export screens, the payment listing's print): the units
// with a row, and those payslips carry without one. A Null and a blank unit
// are one row of the blank code, named "(no code)", even beside a Category
// row of the blank code; a unit without a row has no description.
class UnitsWithoutRowTest : public CompanyDatabaseTest {};

TEST_F(UnitsWithoutRowTest, TheBlankUnitIsOneRowNamedNoCode) {
  Exec("CREATE TABLE Category (Category_Code TEXT, Description TEXT);"
       "CREATE TABLE Payslip (PaySlip_No TEXT, BU_Code TEXT, Project TEXT);"
       "INSERT INTO Category VALUES ('KCH', 'Kuching'), ('', 'BLANK ROW');"
       "INSERT INTO Payslip VALUES ('P1', 'KCH', 'PX'), ('P2', '', ''), ('P3', NULL, NULL), ('P4', 'ZZ', NULL);");
  const db::Recordset units = DBConnection::CompanyConnection().OpenRecordset(
      "SELECT Category_Code, Description FROM Category WHERE Category_Code <> ''" +
      SystemFunction::PaidUnitsWithoutRow(QString()) + " ORDER BY 1");
  QStringList rows;
  for (const db::Recordset::Row& row : units.Rows())
    rows << row[0].toString() + "=" + (row[1].isNull() ? QStringLiteral("Null") : row[1].toString());
  EXPECT_EQ(rows.join(" | ").toStdString(), "=(no code) | KCH=Kuching | ZZ=Null");
}

}  // namespace
