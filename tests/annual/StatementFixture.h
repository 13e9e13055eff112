#pragma once

#include <QLocale>
#include <QStringList>
#include <vector>

#include "LauncherFixture.h"
#include "annual/frmEA_Form.h"
#include "foundation/ListViewProcedures.h"

// Worked out by hand from the fixture's 2023 payslips; the columns are
// employee, gross, bonus, monthly tax, CP38, zakat, children, child relief,
// EPF, SOCSO, fund, tax borne, category and tax exempt.
inline const QStringList kComputedStatements = {
    "T01|2000|0.3|20|0|0|0|0|220|10|KWSP|2|1|0",
    "T02|2810|0|0|0|0|2|4000|0|0|KWSP|2|3|0",
    "T03|3000|0|0|0|0|1|2000|0|0|KWSP|2|2|0",
    "T04|8000|0|300|100|100|0|0|0|0|KWSP|2|3|0",
    "T05|1500|0|0|0|0|0|0|0|0|KWSP|2|3|0",
    "T06|3600|0|0|0|0|0|0|396|17.5|KWSP|2|1|0",
    "T07|3080|560|0|0|0|0|0|0|0|KWSP|2|1|150",
    "T08|1000|0|0|0|0|0|0|0|0|KWSP|2|1|0",
    "T09|0|0|0|0|0|0|0|0|0|KWSP|2|1|0",
    // now of another tax area: no payslip counts for TST
    "T10|-|-|-|-|-|-|-|-|-|-|-|-|-",
    // listed but not ticked
    "T11|-|-|-|-|-|-|-|-|-|-|-|-|-",
    // no payslip in the year
    "T12|-|-|-|-|-|-|-|-|-|-|-|-|-",
    "T13|650|0|0|0|0|0|0|0|0|KWSP|2|1|0",
};

// The rows of kComputedStatements of these employees.
inline QStringList ComputedStatementsOf(const QStringList& employees) {
  QStringList rows;
  for (const QString& row : kComputedStatements)
    if (employees.contains(row.section('|', 0, 0))) rows << row;
  return rows;
}

// The launcher started on "EA/EC Form" for the year 2023 and a tax area of
// the test's own, "TST", whose employees are one per statement rule:
//   T01 single, no children; bonus 0.1 + 0.2; payslips also in 2022 and 2024
//   T02 single with two children; every kind of pay
//   T03 married, spouse not working, one child
//   T04 married, spouse working; zakat and CP38
//   T05 marital status and children empty
//   T06 joined in July (paid July and December)
//   T07 not taxable lines: a meal allowance (counted), a taxable allowance,
//       bonus lines, a pay code without a statutory row (none counted)
//   T08 not taxable lines summing to less than nothing
//   T09 a payslip without any amount
//   T10 now of another tax area ("OTH")
//   T11 paid in 2023, left in 2022
//   T12 no payslip in 2023, left in 2024
//   T13 left in 2023, paid in March
// T01-T09, T11 and T13 hold the position PX; T12 has a position without a
// row.
class StatementTest : public LauncherTest {
 public:
  void SetUp() override {
    LauncherTest::SetUp();
    launcher = &Launch("EA/EC Form");
    for (const char* sql : kCompanySetUp) Company().ExecuteNative(sql);
    if (!launcher->TextField.Exists(1)) launcher->TextField.Load(1);
    if (!launcher->ComboBoxField.Exists(1)) launcher->ComboBoxField.Load(1);
    launcher->TextField(1).SetText("2023");
    launcher->ComboBoxField(1).SetText("TST");
    screen = &forms::Forms::get<frmEA_Form>();
    screen->txtYear.SetText("2023");
    screen->txtTax_Area.SetText("TST");
    screen->txtRemark.SetText("31-12-2023");
    SystemFunction::EAPeriodFrom.clear();
    SystemFunction::EAPeriodTo.clear();
    ui->Clear();
  }

  static db::Connection& Company() { return DBConnection::CompanyConnection(); }
  static QVariant Value(const QString& sql) { return demotest::Scalar(Company(), sql); }

  struct Row {
    QString employeeNo;
    bool ticked;
  };

  // Rows of the statement list as the launcher writes them.
  void List(const std::vector<Row>& rows) {
    forms::ListView& list = screen->ListViewEAForm;
    list.ListItems().Clear();
    for (const Row& row : rows) {
      SystemFunction::AddListViewRow(list, QString::number(list.ListItems().Count() + 1),
                                     {row.employeeNo, "Name of " + row.employeeNo, "", "", "IC-" + row.employeeNo});
      list.ListItems()(list.ListItems().Count()).SetChecked(row.ticked);
    }
  }

  // Header-only statements of 2023 in TST, as the launcher's seed leaves them.
  static void SeedStatements(const QStringList& employees) {
    for (const QString& employeeNo : employees)
      Company().ExecuteNative("INSERT INTO EA_Form_New (Employee_No, EA_Year, TAX_Area, Employee_Name, EA_Date) "
                              "VALUES ('" + employeeNo + "', '2023', 'TST', 'Name of " + employeeNo +
                              "', '31-12-2023')");
  }

  // The columns the computation writes, for each statement of 2023 in TST,
  // joined by "|": amounts as the shortest text of their value, Null as "-".
  static QStringList ComputedColumns() { return Columns(kComputedColumns); }

  // Every statement of 2023 in TST as the columns' texts joined by "|".
  static QStringList Columns(const QString& columns) {
    db::Recordset rows = Company().OpenNative("SELECT " + columns +
                                              " FROM EA_Form_New WHERE EA_Year = '2023' AND TAX_Area = 'TST' "
                                              "ORDER BY Employee_No");
    QStringList statements;
    for (; !rows.Eof(); rows.MoveNext()) {
      QStringList columns;
      for (int i = 0; i < rows.FieldCount(); ++i) {
        const QVariant value = rows.Fields(i);
        if (db::Recordset::IsNull(value))
          columns << "-";
        else if (value.typeId() == QMetaType::Double)
          columns << QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
        else
          columns << value.toString();
      }
      statements << columns.join("|");
    }
    return statements;
  }

  static constexpr const char* kComputedColumns =
      "Employee_No, Gross_Salary_Amt, Bonus_Amt, Monthly_Tax_Amt, CP_38_Amt, Zakat_Amt, Number_Of_Children, "
      "Qualifying_Child_Relief_Amt, Amount_Compulsory_EPF, SOCSO_Amt, Name_Provident_Fund, Tax_Borne_By_Employee, "
      "Category_Of_Employee, Tax_Exempt_Amt";

  frmReport* launcher = nullptr;
  frmEA_Form* screen = nullptr;

 private:
  static constexpr const char* kCompanySetUp[] = {
      "INSERT INTO Tax_Area (Tax_Area_Code, Description) VALUES ('TST', 'Test area'), ('OTH', 'Other area')",
      "INSERT INTO \"Position\" (Position_Code, Position_Description) VALUES ('PX', 'Estate Clerk')",
      "INSERT INTO Project (Project_Code, Description) VALUES ('PJX', 'Test Estate')",
      "INSERT INTO tblStatutory (Pay_Code, Pay_Type, Description, TAX) VALUES "
      "('XMEAL', 'Allowance', 'Meal', 'NO'), ('XTAXED', 'Allowance', 'Taxed', 'YES'), "
      "('XBON', 'Bonus Pay', 'Bonus', 'NO')",
      "INSERT INTO Employee (Employee_No, Employee_Name, Old_IC_No, New_IC_No, Position, Project, EPF_Code, "
      "SOCSO_Code, Passport_No, Tax_Code, Tax_Area, Terminate_Date, M_Status, Wife_Work, No_Children) VALUES "
      "('T01', 'Aida', 'O1', 'N1', 'PX', 'PJX', 'E1', 'S1', '', 'TX1', 'TST', '', 'S', 0, 0), "
      "('T02', 'Badrul', 'O2', 'N2', 'PX', '', 'E2', '', 'P2', 'TX2', 'TST', '', 'S', 0, 2), "
      "('T03', 'Chong', 'O3', '', 'PX', 'PJX', 'E3', 'S3', '', 'TX3', 'TST', '', 'M', 0, 1), "
      "('T04', 'Devi', 'O4', 'N4', 'PX', 'PJX', 'E4', 'S4', '', 'TX4', 'TST', '', 'M', -1, 0), "
      "('T05', 'Eddy', 'O5', 'N5', 'PX', 'PJX', 'E5', 'S5', '', 'TX5', 'TST', NULL, NULL, NULL, NULL), "
      "('T06', 'Farah', 'O6', 'N6', 'PX', 'PJX', 'E6', 'S6', '', 'TX6', 'TST', '', 'S', 0, 0), "
      "('T07', 'Gopal', 'O7', 'N7', 'PX', 'PJX', 'E7', 'S7', '', 'TX7', 'TST', '', 'S', 0, 0), "
      "('T08', 'Hui Min', 'O8', 'N8', 'PX', 'PJX', 'E8', 'S8', '', 'TX8', 'TST', '', 'S', 0, 0), "
      "('T09', 'Ismail', 'O9', 'N9', 'PX', 'PJX', 'E9', 'S9', '', 'TX9', 'TST', '', 'S', 0, 0), "
      "('T10', 'Jamal', 'O10', 'N10', 'PX', 'PJX', 'E10', 'S10', '', 'TX10', 'OTH', '', 'S', 0, 0), "
      "('T11', 'Kamala', 'O11', 'N11', 'PX', 'PJX', 'E11', 'S11', '', 'TX11', 'TST', '15-06-2022', 'S', 0, 0), "
      "('T12', 'Lim', 'O12', 'N12', 'NOPOS', 'PJX', 'E12', 'S12', '', 'TX12', 'TST', '31-01-2024', 'S', 0, 0), "
      "('T13', 'Musa', 'O13', 'N13', 'PX', 'PJX', 'E13', 'S13', '', 'TX13', 'TST', '30-04-2023', 'S', 0, 0)",
      "INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Date, Basic, Overtime, Bonus, \"Allowance\", AdjPay, "
      "LeavePay, Others, TaxAfterZakat, CP38, ThisZakat, EESEPF, EESSOCSO, EESSIP) VALUES "
      "('Y01A', 'T01', '2023-01-31 00:00:00', 1000, 0, 0.1, 0, 0, 0, 0, 10, NULL, 0, 110, 5, 2), "
      "('Y01B', 'T01', '2023-02-28 00:00:00', 1000, 0, 0.2, 0, 0, 0, 0, 10, NULL, 0, 110, 5, 2), "
      "('Y01C', 'T01', '2022-12-31 00:00:00', 9999, 0, 0, 0, 0, 0, 0, 99, 0, 0, 0, 0, 0), "
      "('Y01D', 'T01', '2024-01-01 00:00:00', 8888, 0, 0, 0, 0, 0, 0, 88, 0, 0, 0, 0, 0), "
      "('Y02A', 'T02', '2023-03-31 00:00:00', 2500, 120.5, 0, 0, -20.5, 200, 10, 0, 0, 0, 0, 0, 0), "
      "('Y03A', 'T03', '2023-04-30 00:00:00', 3000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), "
      "('Y04A', 'T04', '2023-05-31 00:00:00', 4000, 0, 0, 0, 0, 0, 0, 150, 100, 50, 0, 0, 0), "
      "('Y04B', 'T04', '2023-06-30 00:00:00', 4000, 0, 0, 0, 0, 0, 0, 150, 0, 50, 0, 0, 0), "
      "('Y05A', 'T05', '2023-01-31 00:00:00', 1500, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), "
      "('Y06A', 'T06', '2023-07-31 00:00:00', 1800, 0, 0, 0, 0, 0, 0, 0, 0, 0, 198, 8.75, 0), "
      "('Y06B', 'T06', '2023-12-31 00:00:00', 1800, 0, 0, 0, 0, 0, 0, 0, 0, 0, 198, 8.75, 0), "
      "('Y07A', 'T07', '2023-08-31 00:00:00', 3000, 0, 560, 230, 0, 0, 0, 0, 0, 0, 0, 0, 0), "
      "('Y07B', 'T07', '2022-08-31 00:00:00', 3000, 0, 0, 999, 0, 0, 0, 0, 0, 0, 0, 0, 0), "
      "('Y08A', 'T08', '2023-09-30 00:00:00', 1000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), "
      "('Y09A', 'T09', '2023-10-31 00:00:00', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
      "NULL, NULL), "
      "('Y10A', 'T10', '2023-03-31 00:00:00', 700, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), "
      "('Y11A', 'T11', '2023-03-31 00:00:00', 500, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), "
      "('Y12A', 'T12', '2022-03-31 00:00:00', 600, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), "
      "('Y13A', 'T13', '2023-03-31 00:00:00', 650, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)",
      "INSERT INTO Payslip_Details (PaySlip_No, Employee_No, Details_Type, Pay_Type, Amount) VALUES "
      "('Y07A', 'T07', 'XMEAL', 'Allowance', 150), ('Y07A', 'T07', 'XTAXED', 'Allowance', 80), "
      "('Y07A', 'T07', 'XBON', 'Bonus Pay', 500), ('Y07A', 'T07', 'XBON', 'bonus pay', 60), "
      "('Y07A', 'T07', 'NOROW', 'Allowance', 30), ('Y07B', 'T07', 'XMEAL', 'Allowance', 999), "
      "('Y08A', 'T08', 'XMEAL', 'Allowance', -40)",
      "INSERT INTO Payslip_Employee (Payslip_No, Employee_No, Tax_Area) VALUES "
      "('Y01A', 'T01', 'OLD'), ('Y01B', 'T01', 'OLD'), ('Y01C', 'T01', 'OLD'), ('Y01D', 'T01', 'OLD'), "
      "('Y11A', 'T11', 'OLD'), ('Y10A', 'T10', 'OLD')",
  };
};
