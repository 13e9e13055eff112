#include <functional>

#include "StatementFixture.h"
#include "annual/TypedAmounts.h"
#include "annual/frmEA_Form_OLD.h"
#include "annual/frmEA_Period.h"
#include "catalogue/ReportDeclare.h"
#include "foundation/SystemGlobals.h"

namespace {

using forms::PromptKind;

// Areas of the test's own: XKL where the moved employees are now, XKUC and
// XMIRI which they left.
//   E121 now in XKL, statements of 2023 in XKUC (benefits 1,200.00 and the
//        allowance PETROL 430.00, typed) and XMIRI (living accommodation
//        450.00, typed): moved from two areas
//   E122 now in XKL, statement in XKUC with a gratuity of 800.00 typed:
//        moved from one area
//   E123 of XKUC, left at the end of 2022, his statement of 2023 holding a
//        car of 1,400.00 typed (kept after leaving) and the codes 2 and 2
//   E124 of XKUC, working, paid in February only, a gratuity of 300.00 typed
//   E125 now in XKL with a statement there; his XKUC statement holds his
//        gross only
// and, now in XKL, each with a statement there holding typed amounts:
//   E126 a car of 1,200.00 and PETROL 430.00 once in XKL; a mobile phone of
//        1,200.00 in XMIRI; PETROL 430.00 twice in XKUC
//   E127 " car " 1,200.00 and a gratuity of 800.00 in XKL; "CAR" 1,200.00 in
//        XKUC; a gratuity of 800.01 in XMIRI
//   E128 shares of 10^17 in XKL, of 2 x 10^17 in XKUC, and of the next
//        figure past 10^17 a stored amount holds in XMIRI
// and E129, now in XKL without a statement there nor a payslip, whose XKUC
// statement holds a gratuity of 600.00 typed and the codes 2 and 1.
const char* const kSetUp[] = {
    "INSERT INTO Tax_Area (Tax_Area_Code, Description) VALUES ('XKL', 'KL'), ('XKUC', 'Kuching'), "
    "('XMIRI', 'Miri')",
    "INSERT INTO Employee (Employee_No, Employee_Name, New_IC_No, Position, Tax_Area, Terminate_Date, M_Status, "
    "Wife_Work, No_Children) VALUES "
    "('E121', 'TAN AH KOW', 'N121', 'PX', 'XKL', '', 'S', 0, 0), "
    "('E122', 'SITI AMINAH', 'N122', 'PX', 'XKL', '', 'S', 0, 0), "
    "('E123', 'RAJU', 'N123', 'PX', 'XKUC', '31-12-2022', 'S', 0, 0), "
    "('E124', 'WONG', 'N124', 'PX', 'XKUC', '', 'S', 0, 0), "
    "('E125', 'LEE', 'N125', 'PX', 'XKL', '', 'S', 0, 0), "
    "('E126', 'NOR AINI', 'N126', 'PX', 'XKL', '', 'S', 0, 0), "
    "('E127', 'KUMAR', 'N127', 'PX', 'XKL', '', 'S', 0, 0), "
    "('E128', 'LIM', 'N128', 'PX', 'XKL', '', 'S', 0, 0), "
    "('E129', 'OSMAN', 'N129', 'PX', 'XKL', '', 'S', 0, 0)",
    "INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Date, Basic) VALUES "
    "('Z121', 'E121', '2023-03-31 00:00:00', 3000), ('Z122', 'E122', '2023-03-31 00:00:00', 2000), "
    "('Z124', 'E124', '2023-02-28 00:00:00', 1500), ('Z125', 'E125', '2023-03-31 00:00:00', 1000)",
};

// Their statements as each run finds them.
const char* const kStatements[] = {
    "DELETE FROM EA_Form_New WHERE Employee_No LIKE 'E12%'",
    "DELETE FROM EA_Form",
    "INSERT INTO EA_Form_New (Employee_No, EA_Year, TAX_Area, Employee_Name, Gross_Salary_Amt, Benefits, "
    "Benefits_Amt, Tax_Exempted_Type_1, Tax_Exempted_Amout_1, Values_Of_Living_Amt, Gratuity_Amt) VALUES "
    "('E121', '2023', 'XKUC', 'TAN AH KOW', 2500, 'CAR', 1200, 'PETROL', 430, 0, 0), "
    "('E121', '2023', 'XMIRI', 'TAN AH KOW', 0, '', 0, '', 0, 450, 0), "
    "('E122', '2023', 'XKUC', 'SITI AMINAH', 0, '', 0, '', 0, 0, 800), "
    "('E123', '2023', 'XKUC', 'RAJU', 0, 'CAR', 1400, '', 0, 0, 0), "
    "('E124', '2023', 'XKUC', 'WONG', 1500, '', 0, '', 0, 0, 300), "
    "('E125', '2023', 'XKUC', 'LEE', 900, '', 0, '', 0, 0, 0), "
    "('E125', '2023', 'XKL', 'LEE', 1000, '', 0, '', 0, 0, 0), "
    "('E126', '2023', 'XKL', 'NOR AINI', 0, 'CAR', 1200, 'PETROL', 430, 0, 0), "
    "('E126', '2023', 'XMIRI', 'NOR AINI', 0, 'MOBILE PHONE', 1200, '', 0, 0, 0), "
    "('E126', '2023', 'XKUC', 'NOR AINI', 0, '', 0, 'PETROL', 430, 0, 0), "
    "('E127', '2023', 'XKL', 'KUMAR', 0, ' car ', 1200, '', 0, 0, 800), "
    "('E127', '2023', 'XKUC', 'KUMAR', 0, 'CAR', 1200, '', 0, 0, 0), "
    "('E127', '2023', 'XMIRI', 'KUMAR', 0, '', 0, '', 0, 0, 800.01), "
    "('E128', '2023', 'XKL', 'LIM', 0, 'SHARES', 1e17, '', 0, 0, 0), "
    "('E128', '2023', 'XKUC', 'LIM', 0, 'SHARES', 2e17, '', 0, 0, 0), "
    "('E128', '2023', 'XMIRI', 'LIM', 0, 'SHARES', 100000000000000016, '', 0, 0, 0), "
    "('E129', '2023', 'XKUC', 'OSMAN', 0, '', 0, '', 0, 0, 600)",
    "UPDATE EA_Form_New SET Tax_Exempted_Type_2 = 'Petrol ', Tax_Exempted_Amout_2 = 430 WHERE Employee_No = 'E126' "
    "AND TAX_Area = 'XKUC'",
    "UPDATE EA_Form_New SET Category_Of_Employee = '2', Tax_Borne_By_Employee = '2' WHERE Employee_No = 'E123'",
    "UPDATE EA_Form_New SET Category_Of_Employee = '2', Tax_Borne_By_Employee = '1' WHERE Employee_No = 'E129'",
    "INSERT INTO EA_Form (Employee_No, EA_Year, Remark, B2_A_I_Amt, B3_Amt) VALUES "
    "('E121', '2023', '31-12-2023', 1200, 450)",
};

// Every amount the clerk typed on a statement of 2023 of the test's
// employees, as "employee area box description amount" (an allowance as
// "Allowance type amount", in whichever of its four boxes), one for each
// box, and those of the older statement table.
const char* const kTypedAmounts =
    "WITH Typed(e, a, t) AS ("
    "SELECT Employee_No, TAX_Area, 'Benefits ' || upper(trim(ifnull(Benefits, ''))) || ' ' || "
    "CASE WHEN abs(Benefits_Amt) >= 1e15 THEN CAST(CAST(Benefits_Amt AS INTEGER) AS TEXT) || '.00' "
    "ELSE printf('%.2f', Benefits_Amt) END FROM EA_Form_New WHERE EA_Year = '2023' AND Benefits_Amt <> 0 "
    "UNION ALL SELECT Employee_No, TAX_Area, 'Gratuity ' || printf('%.2f', Gratuity_Amt) FROM EA_Form_New "
    "WHERE EA_Year = '2023' AND Gratuity_Amt <> 0 "
    "UNION ALL SELECT Employee_No, TAX_Area, 'Living ' || printf('%.2f', Values_Of_Living_Amt) FROM EA_Form_New "
    "WHERE EA_Year = '2023' AND Values_Of_Living_Amt <> 0 "
    "UNION ALL SELECT Employee_No, TAX_Area, 'Allowance ' || upper(trim(Tax_Exempted_Type_1)) || ' ' || "
    "printf('%.2f', Tax_Exempted_Amout_1) FROM EA_Form_New WHERE EA_Year = '2023' AND Tax_Exempted_Amout_1 <> 0 "
    "UNION ALL SELECT Employee_No, TAX_Area, 'Allowance ' || upper(trim(Tax_Exempted_Type_2)) || ' ' || "
    "printf('%.2f', Tax_Exempted_Amout_2) FROM EA_Form_New WHERE EA_Year = '2023' AND Tax_Exempted_Amout_2 <> 0) "
    "SELECT group_concat(t, '; ') FROM (SELECT e || ' ' || a || ' ' || t AS t FROM Typed WHERE e LIKE 'E12%' "
    "UNION ALL SELECT Employee_No || ' old form ' || printf('%.2f|%.2f', B2_A_I_Amt, B3_Amt) FROM EA_Form "
    "WHERE EA_Year = '2023' ORDER BY t)";

const char* const kTypedAtStart =
    "E121 XKUC Allowance PETROL 430.00; E121 XKUC Benefits CAR 1200.00; E121 XMIRI Living 450.00; "
    "E121 old form 1200.00|450.00; E122 XKUC Gratuity 800.00; E123 XKUC Benefits CAR 1400.00; "
    "E124 XKUC Gratuity 300.00; E126 XKL Allowance PETROL 430.00; E126 XKL Benefits CAR 1200.00; "
    "E126 XKUC Allowance PETROL 430.00; E126 XKUC Allowance PETROL 430.00; E126 XMIRI Benefits MOBILE PHONE "
    "1200.00; E127 XKL Benefits CAR 1200.00; E127 XKL Gratuity 800.00; E127 XKUC Benefits CAR 1200.00; "
    "E127 XMIRI Gratuity 800.01; E128 XKL Benefits SHARES 100000000000000000.00; E128 XKUC Benefits SHARES "
    "200000000000000000.00; E128 XMIRI Benefits SHARES 100000000000000016.00; E129 XKUC Gratuity 600.00";

class TypedAmountsKeptTest : public StatementTest {
 public:
  void SetUp() override {
    StatementTest::SetUp();
    for (const char* sql : kSetUp) Company().ExecuteNative(sql);
  }
  void Reset() {
    for (const char* sql : kStatements) Company().ExecuteNative(sql);
    forms::Forms::get<frmEA_Form_OLD>().ListViewEAForm.ListItems().Clear();
    ui->Clear();
  }

  // The clerk presses "EA/EC Form" for 2023 and the area, then Generate EA:
  // unticked, or ticked with the months from and to.
  void Press(const QString& area) {
    launcher->TextField(1).SetText("2023");
    launcher->ComboBoxField(1).SetText(area);
    launcher->cmdOther.Click();
  }
  void Generate(const QString& area, const char* from = nullptr, const char* to = nullptr) {
    Press(area);
    screen->chkOnly_Generate_EAForm_For_Employee_Work_This_Year.SetValue(from ? forms::vbChecked
                                                                              : forms::vbUnchecked);
    if (from)
      ui->AnswerModal([from, to](forms::Form& form) {
        auto& chooser = dynamic_cast<frmEA_Period&>(form);
        chooser.cboPeriod_From.SetText(from);
        chooser.cboPeriod_To.SetText(to);
        chooser.cmdOK_Click();
      });
    screen->cmdProcess.Click();
  }
  // The older screen listing E121 of 2023; his statement saved as loaded.
  void SaveOnTheOlderScreen() {
    frmEA_Form_OLD& old = forms::Forms::get<frmEA_Form_OLD>();
    old.txtYear.SetText("2023");
    old.txtRemark.SetText("31-12-2023");
    SystemFunction::AddListViewRow(old.ListViewEAForm, "1", {"E121", "TAN AH KOW", "", "N121", "", ""});
    old.Show();
    forms::ListItem& row = old.ListViewEAForm.ListItems()(1);
    old.ListViewEAForm.SetSelectedItem(&row);
    old.ListViewEAForm.ItemClick(row);
    ui->Answer(forms::vbOK);
    old.cmdSave.Click();
  }
  // The clerk's remedy: the amounts of his year typed on E121's statement
  // of XKL, the allowance in another box and case.
  static void TypeOnThePresentStatement() {
    Company().ExecuteNative(
        "UPDATE EA_Form_New SET Benefits = 'CAR', Benefits_Amt = 1200, Tax_Exempted_Type_2 = 'petrol', "
        "Tax_Exempted_Amout_2 = 430 WHERE Employee_No = 'E121' AND EA_Year = '2023' AND TAX_Area = 'XKL'");
  }

  // The employees the next "Print EA Form" of the screen prints, in its
  // order.
  QStringList Printed() {
    ui->Clear();
    ReportDeclare::CurrentReport().reset();
    screen->cmdPrint.Click();
    const std::optional<report::ReportDocument>& report = ReportDeclare::CurrentReport();
    if (!report) return {"(no report)"};
    QStringList printed;
    for (db::Recordset rows = Company().OpenRecordset(report->SQLQueryString()); !rows.Eof(); rows.MoveNext())
      if (!printed.contains(rows.Fields(0).toString())) printed << rows.Fields(0).toString();
    return printed;
  }

  // The category and tax-borne codes of the employee's statement of the
  // area, "" without one.
  static std::string Codes(const char* employeeNo, const char* area) {
    return Value(QStringLiteral("SELECT ifnull(Category_Of_Employee, '-') || ' ' || ifnull(Tax_Borne_By_Employee, "
                                "'-') FROM EA_Form_New WHERE Employee_No = '%1' AND EA_Year = '2023' AND TAX_Area = "
                                "'%2'")
                     .arg(QLatin1String(employeeNo), QLatin1String(area)))
        .toString()
        .toStdString();
  }

  // The test's employees' statements of 2023 as "employee area".
  static QStringList Statements() {
    return Value("SELECT group_concat(s, ',') FROM (SELECT Employee_No || ' ' || TAX_Area AS s FROM EA_Form_New "
                 "WHERE EA_Year = '2023' AND Employee_No LIKE 'E12%' ORDER BY 1)")
        .toString()
        .split(',', Qt::SkipEmptyParts);
  }
};

struct RunCase {
  const char* name;
  std::function<void(TypedAmountsKeptTest&)> before;  // the runs and typing that lead to it
  std::function<void(TypedAmountsKeptTest&)> run;
  // The lines its completion holds about the test's statements, each in
  // full; a statement it kept or deleted is named in one of them.
  std::vector<const char*> named;
  // The area whose statement screen the run leaves open; its next print is
  // the one "EA/EC Form" pressed again gives. Null for none.
  const char* area = nullptr;
};

const char* const kKeptHead =
    "Kept, as amounts are typed on them, which only the clerk takes off a statement (the statements stay in the "
    "list, ticked):";
const char* const kDeletedHead = "Deleted, the employees leaving the list:";

const char* const kE121KeptInKuc =
    "E121 TAN AH KOW (now in XKL): the employee's statement of XKUC holds Benefits-in-kind \"CAR\" 1,200.00; "
    "Tax-exempt allowance \"PETROL\" 430.00: on the statement screen, add each to the box of its kind (a tax-exempt "
    "allowance to any one of the four, with its type) on the employee's statement of XKL, which declares the "
    "employee's year, then empty that box on this one; Generate EA for 2023 in XKUC then removes this one.";
const char* const kE121KeptInMiri =
    "E121 TAN AH KOW (now in XKL): the employee's statement of XMIRI holds Value of living accommodation 450.00: on "
    "the statement screen, add each to the box of its kind on the employee's statement of XKL, which declares the "
    "employee's year, then empty that box on this one; Generate EA for 2023 in XMIRI then removes this one.";
const char* const kE122KeptInKuc =
    "E122 SITI AMINAH (now in XKL): the employee's statement of XKUC holds Gratuity 800.00: on the statement screen, "
    "add each to the box of its kind on the employee's statement of XKL, which declares the employee's year, then "
    "empty that box on this one; Generate EA for 2023 in XKUC then removes this one.";
const char* const kE123Kept =
    "E123 RAJU (left on 31-12-2022, before 2023): the employee's statement of XKUC holds Benefits-in-kind \"CAR\" "
    "1,400.00: it declares the employee's year and is printed and filed with the statements of 2023; empty on it each "
    "amount not of 2023, and Generate EA for 2023 in XKUC then removes it, once it holds no typed amount.";
const char* const kE126KeptInKuc =
    "E126 NOR AINI (now in XKL): the employee's statement of XKUC holds Tax-exempt allowance \"PETROL\" 430.00; "
    "Tax-exempt allowance \"Petrol\" 430.00: on the statement screen, add each to the box of its kind (a tax-exempt "
    "allowance to any one of the four, with its type) on the employee's statement of XKL, which declares the "
    "employee's year, then empty that box on this one; Generate EA for 2023 in XKUC then removes this one.";
const char* const kE126KeptInMiri =
    "E126 NOR AINI (now in XKL): the employee's statement of XMIRI holds Benefits-in-kind \"MOBILE PHONE\" 1,200.00: "
    "on the statement screen, add each to the box of its kind on the employee's statement of XKL, which declares the "
    "employee's year, then empty that box on this one; Generate EA for 2023 in XMIRI then removes this one.";
// The same box and figure on his statement declaring the year decides
// nothing: the clerk alone knows whether it is the same car.
const char* const kE127KeptInKuc =
    "E127 KUMAR (now in XKL): the employee's statement of XKUC holds Benefits-in-kind \"CAR\" 1,200.00: on the "
    "statement screen, add each to the box of its kind on the employee's statement of XKL, which declares the "
    "employee's year, then empty that box on this one; Generate EA for 2023 in XKUC then removes this one.";
const char* const kE127KeptInMiri =
    "E127 KUMAR (now in XKL): the employee's statement of XMIRI holds Gratuity 800.01: on the statement screen, add "
    "each to the box of its kind on the employee's statement of XKL, which declares the employee's year, then empty "
    "that box on this one; Generate EA for 2023 in XMIRI then removes this one.";
const char* const kE128KeptInKuc =
    "E128 LIM (now in XKL): the employee's statement of XKUC holds Benefits-in-kind \"SHARES\" "
    "200,000,000,000,000,000.00: on the statement screen, add each to the box of its kind on the employee's statement "
    "of XKL, which declares the employee's year, then empty that box on this one; Generate EA for 2023 in XKUC then "
    "removes this one.";
// Its figure as the statement prints it: the fifteen significant digits a
// stored amount is known to.
const char* const kE128KeptInMiri =
    "E128 LIM (now in XKL): the employee's statement of XMIRI holds Benefits-in-kind \"SHARES\" "
    "100,000,000,000,000,000.00: on the statement screen, add each to the box of its kind on the employee's statement "
    "of XKL, which declares the employee's year, then empty that box on this one; Generate EA for 2023 in XMIRI then "
    "removes this one.";
// His statement of XKL, made by Generate EA there without a payslip of the
// year, holds nothing until the clerk moves the gratuity to it.
const char* const kE129KeptInKuc =
    "E129 OSMAN (now in XKL): the employee's statement of XKUC holds Gratuity 600.00: on the statement screen, add "
    "each to the box of its kind on the employee's statement of XKL, which then declares the employee's year, then "
    "empty that box on this one; Generate EA for 2023 in XKUC then removes this one.";
const char* const kE125Deleted = "E125 LEE (now in XKL): the employee's statement of XKUC, which held no typed amount";
const char* const kE121Deleted =
    "E121 TAN AH KOW (now in XKL): the employee's statement of XKUC, which held no typed amount";

// The notes of Generate EA in XKL, and of its prints, on the amounts typed
// on statements of the areas left.
const char* const kE121LeftInKuc =
    "E121 TAN AH KOW (now in XKL): the employee's statement of XKUC holds Benefits-in-kind \"CAR\" 1,200.00; "
    "Tax-exempt allowance \"PETROL\" 430.00: add each to the box of its kind (a tax-exempt allowance to any one of the "
    "four, with its type) on the employee's statement of XKL, which declares the employee's year, then empty that box "
    "on the employee's statement of XKUC.";
const char* const kE121LeftInMiri =
    "E121 TAN AH KOW (now in XKL): the employee's statement of XMIRI holds Value of living accommodation 450.00: add "
    "each to the box of its kind on the employee's statement of XKL, which declares the employee's year, then empty "
    "that box on the employee's statement of XMIRI.";
const char* const kE122LeftInKuc =
    "E122 SITI AMINAH (now in XKL): the employee's statement of XKUC holds Gratuity 800.00: add each to the box of its "
    "kind on the employee's statement of XKL, which declares the employee's year, then empty that box on the "
    "employee's statement of XKUC.";
const char* const kE126LeftInMiri =
    "E126 NOR AINI (now in XKL): the employee's statement of XMIRI holds Benefits-in-kind \"MOBILE PHONE\" 1,200.00: "
    "add each to the box of its kind on the employee's statement of XKL, which declares the employee's year, then "
    "empty that box on the employee's statement of XMIRI.";

void GenerateInKl(TypedAmountsKeptTest& t) { t.Generate("XKL"); }

// The clerk has typed E121's amounts of XKUC on his present statement, and
// then emptied their boxes on the statement of XKUC.
void MovedToThePresentStatement(TypedAmountsKeptTest& t) {
  t.Generate("XKL");
  t.TypeOnThePresentStatement();
  TypedAmountsKeptTest::Company().ExecuteNative(
      "UPDATE EA_Form_New SET Benefits = '', Benefits_Amt = 0, Tax_Exempted_Type_1 = '', Tax_Exempted_Amout_1 = 0 "
      "WHERE Employee_No = 'E121' AND EA_Year = '2023' AND TAX_Area = 'XKUC'");
}

// Every run that deletes or rewrites statements, on each kind of statement:
// no typed amount is lost or changed, a statement holding one is kept until
// the clerk empties it, each statement kept or deleted is named, and what
// the completion says of a statement is true of the next print: it prints
// the statements "EA/EC Form" pressed again would, the kept leaver's among
// them, and the leaver's statement keeps its codes.
TEST_F(TypedAmountsKeptTest, NoRunLosesATypedAmountAndEachStatementKeptOrDeletedIsNamed) {
  const std::vector<RunCase> runs = {
      {"Generate EA in the present area, unticked: nothing typed is carried",
       {},
       GenerateInKl,
       {kE121LeftInKuc, kE121LeftInMiri, kE122LeftInKuc, kE126LeftInMiri},
       "XKL"},
      {"Generate EA in the present area, ticked",
       {},
       [](auto& t) { t.Generate("XKL", "01-2023", "12-2023"); },
       {kE121LeftInKuc, kE121LeftInMiri, kE122LeftInKuc, kE126LeftInMiri, kKeptHead},
       "XKL"},
      {"Generate EA in an area left, unticked, before the present area's",
       {},
       [](auto& t) { t.Generate("XKUC"); },
       {kKeptHead, kE123Kept, kE126KeptInKuc, kE127KeptInKuc, kE128KeptInKuc, kDeletedHead, kE125Deleted},
       "XKUC"},
      {"Generate EA in an area left, unticked",
       GenerateInKl,
       [](auto& t) { t.Generate("XKUC"); },
       {kKeptHead, kE121KeptInKuc, kE122KeptInKuc, kE123Kept, kE126KeptInKuc, kE127KeptInKuc, kE128KeptInKuc,
        kE129KeptInKuc, kDeletedHead, kE125Deleted},
       "XKUC"},
      {"Generate EA in an area left, ticked",
       GenerateInKl,
       [](auto& t) { t.Generate("XKUC", "06-2023", "12-2023"); },
       {kKeptHead, kE121KeptInKuc, kE122KeptInKuc,
        "E123 RAJU (not paid from 06-2023 to 12-2023): the employee's statement of XKUC holds Benefits-in-kind \"CAR\" "
        "1,400.00: it declares the employee's year and is printed and filed with the statements of 2023; empty on it "
        "each amount not of 2023, and Generate EA for 2023 in XKUC then removes it, once it holds no typed amount.",
        "E124 WONG (not paid from 06-2023 to 12-2023): the employee's statement of XKUC holds Gratuity 300.00: it "
        "declares the employee's year and is printed and filed with the statements of 2023; empty on it each amount "
        "not of 2023, and Generate EA for 2023 in XKUC then removes it, once it holds no typed amount.",
        kE126KeptInKuc, kE127KeptInKuc, kE128KeptInKuc, kE129KeptInKuc, kDeletedHead, kE125Deleted},
       "XKUC"},
      {"Generate EA in the second area left, unticked",
       GenerateInKl,
       [](auto& t) { t.Generate("XMIRI"); },
       {kKeptHead, kE121KeptInMiri, kE126KeptInMiri, kE127KeptInMiri, kE128KeptInMiri},
       "XMIRI"},
      {"Generate EA in the second area left, ticked",
       GenerateInKl,
       [](auto& t) { t.Generate("XMIRI", "01-2023", "12-2023"); },
       {kKeptHead, kE121KeptInMiri, kE126KeptInMiri, kE127KeptInMiri, kE128KeptInMiri},
       "XMIRI"},
      {"Generate EA rewriting ticked statements that hold typed amounts",
       [](auto& t) {
         t.Generate("XKL");
         t.TypeOnThePresentStatement();
       },
       [](auto& t) { t.Generate("XKL", "01-2023", "12-2023"); },
       {kE121LeftInKuc, kE121LeftInMiri},
       "XKL"},
      {"Generate EA in an area left once the amounts are typed on the present statement too: kept until emptied",
       [](auto& t) {
         t.Generate("XKL");
         t.TypeOnThePresentStatement();
       },
       [](auto& t) { t.Generate("XKUC"); },
       {kKeptHead, kE121KeptInKuc, kE123Kept, kDeletedHead, kE125Deleted},
       "XKUC"},
      {"Generate EA in an area left once the clerk emptied them there",
       MovedToThePresentStatement,
       [](auto& t) { t.Generate("XKUC"); },
       {kKeptHead, kE122KeptInKuc, kE123Kept, kDeletedHead, kE121Deleted, kE125Deleted},
       "XKUC"},
      {"Generate EA in an area left twice: what it kept the first time stays",
       [](auto& t) { t.Generate("XKUC"); },
       [](auto& t) {
         t.ui->Clear();
         t.screen->cmdProcess.Click();
       },
       {kKeptHead, kE123Kept, kE126KeptInKuc, kE127KeptInKuc, kE128KeptInKuc},
       "XKUC"},
      {"The launcher's first seed of the present area",
       [](auto&) {
         Company().ExecuteNative("DELETE FROM EA_Form_New WHERE TAX_Area = 'XKL' OR Employee_No >= 'E126'");
       },
       [](auto& t) { t.Press("XKL"); },
       {},
       "XKL"},
      {"The older screen's Save", {}, [](auto& t) { t.SaveOnTheOlderScreen(); }, {}},
  };
  for (const RunCase& r : runs) {
    SCOPED_TRACE(r.name);
    Reset();
    ASSERT_EQ(Value(kTypedAmounts).toString().toStdString(), kTypedAtStart);
    if (r.before) r.before(*this);
    const QStringList before = Statements();
    const std::string typed = Value(kTypedAmounts).toString().toStdString();
    ui->Clear();
    r.run(*this);

    EXPECT_EQ(Value(kTypedAmounts).toString().toStdString(), typed);
    const auto& boxes = ui->Prompts(PromptKind::MsgBox);
    const QString completion = boxes.empty() ? QString() : boxes.back().text;
    const QStringList lines = completion.split('\n');
    for (const char* line : r.named) EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line << "\n---\n"
                                                                                            << completion.toStdString();
    // Each statement gone is named as deleted, and nothing else is; no
    // statement holding a typed amount is gone.
    const QStringList after = Statements();
    const qsizetype deletedAt = lines.indexOf(kDeletedHead);
    for (const QString& statement : before) {
      const QString employee = statement.section(' ', 0, 0);
      const QString named = "): the employee's statement of " + statement.section(' ', 1) + ",";
      const bool namedDeleted = deletedAt >= 0 && std::any_of(lines.begin() + deletedAt, lines.end(), [&](const QString& l) {
                                  return l.startsWith(employee + " ") && l.contains(named);
                                });
      EXPECT_EQ(namedDeleted, !after.contains(statement)) << statement.toStdString();
      if (QString::fromStdString(typed).contains(statement + " ")) {
        EXPECT_TRUE(after.contains(statement)) << statement.toStdString();
      }
    }
    // What no payslip of the year states stays on the statement: the
    // leaver's codes, and those carried to the statement made in his
    // present area for E129.
    if (after.contains("E123 XKUC")) { EXPECT_EQ(Codes("E123", "XKUC"), "2 2"); }
    if (after.contains("E129 XKL")) { EXPECT_EQ(Codes("E129", "XKL"), "2 1"); }
    if (r.area) {
      const QStringList printed = Printed();
      Press(r.area);
      EXPECT_EQ(printed, Printed());
      if (QLatin1String(r.area) == QLatin1String("XKUC") && after.contains("E123 XKUC")) {
        EXPECT_TRUE(printed.contains("E123")) << printed.join(' ').toStdString();
      }
    }
  }
}

// The remedy done as worded on the statement screen, for a box of which a
// statement has one and for the four tax-exempt allowances, each against an
// amount of its own on the statement declaring the year: E130, now in XKL,
// whose statement of XMIRI, an area he left, holds an amount that his
// statement of XKL holds one of its own beside. Generate EA in XMIRI keeps
// the XMIRI statement and says to add each amount to the box of its kind on
// the XKL statement, then empty it on the XMIRI one. The clerk adds it on
// the screen of XKL and saves: the statement of XMIRI is still kept and
// named, as its box is not yet empty. He empties the box on the screen of
// XMIRI and saves: no print or file names it, Generate EA in XMIRI deletes
// that statement and no other, and the XKL statement holds both amounts,
// which its print and the Borang E file of KL declare.
struct RemedyCase {
  const char* kind;
  const char* miri;     // the XMIRI statement's box
  const char* kl;       // the XKL statement's box
  const char* kept;     // what the completion says the XMIRI statement holds
  std::function<void(frmEA_Form&)> add;    // the box of XKL as the clerk types it
  std::function<void(frmEA_Form&)> empty;  // the box of XMIRI emptied
  const char* box;      // a query of the box's texts and figures
  const char* typed;    // the XKL statement's box as stored then
};

const QString kOfE130 = QStringLiteral(" AND Employee.Employee_No = 'E130'");

TEST_F(TypedAmountsKeptTest, TheRemedyDoneAsWordedOnTheScreenLosesNothingAndEndsTheKeeping) {
  const auto allowances = [](frmEA_Form& s, const QStringList& typesAndAmounts) {
    forms::TextBox* const types[] = {&s.txtType_Of_Allowance_Exempted_1, &s.txtType_Of_Allowance_Exempted_2,
                                     &s.txtType_Of_Allowance_Exempted_3, &s.txtType_Of_Allowance_Exempted_4};
    forms::TextBox* const amounts[] = {
        &s.txtType_Of_Allowance_Exempted_Amount_1, &s.txtType_Of_Allowance_Exempted_Amount_2,
        &s.txtType_Of_Allowance_Exempted_Amount_3, &s.txtType_Of_Allowance_Exempted_Amount_4};
    for (int i = 0; i < 4; ++i) {
      types[i]->SetText(typesAndAmounts.value(2 * i));
      amounts[i]->SetText(typesAndAmounts.value(2 * i + 1, "0.00"));
    }
  };
  const std::vector<RemedyCase> cases = {
      {"benefits in kind", "Benefits = 'MOBILE PHONE', Benefits_Amt = 1200", "Benefits = 'CAR', Benefits_Amt = 1200",
       "Benefits-in-kind \"MOBILE PHONE\" 1,200.00",
       [](frmEA_Form& s) {
         s.txtBenefits.SetText("CAR AND MOBILE PHONE");
         s.txtBenefits_Amt.SetText("2400.00");
       },
       [](frmEA_Form& s) {
         s.txtBenefits.SetText("");
         s.txtBenefits_Amt.SetText("0.00");
       },
       "SELECT Benefits || ' ' || printf('%.2f', Benefits_Amt)", "CAR AND MOBILE PHONE 2400.00"},
      {"tips below nothing against the declaring statement's own", "Details_Of_Payment = 'TIPS', Gross_Tip_Amt = -50",
       "Details_Of_Payment = 'SERVICE CHARGE', Gross_Tip_Amt = 100",
       "Gross tips, perquisites, awards or other allowances \"TIPS\" -50.00",
       [](frmEA_Form& s) {
         s.txtDetails_Of_Payment.SetText("SERVICE CHARGE LESS TIPS");
         s.txtGross_Tip_Amt.SetText("50.00");
       },
       [](frmEA_Form& s) {
         s.txtDetails_Of_Payment.SetText("");
         s.txtGross_Tip_Amt.SetText("0.00");
       },
       "SELECT Details_Of_Payment || ' ' || printf('%.2f', Gross_Tip_Amt)", "SERVICE CHARGE LESS TIPS 50.00"},
      {"arrears with their income types",
       "Type_Of_Income_A = 'ARREARS 2022', Type_Of_Income_B = 'OVERTIME', Type_Of_Income_Amt = 1000",
       "Type_Of_Income_A = 'BONUS 2021', Type_Of_Income_Amt = 700",
       "Arrears for preceding years \"ARREARS 2022\" and \"OVERTIME\" 1,000.00",
       [](frmEA_Form& s) {
         s.txtType_Of_Income_A.SetText("BONUS 2021, ARREARS 2022");
         s.txtType_Of_Income_B.SetText("OVERTIME");
         s.txtType_Of_Income_Amt.SetText("1700.00");
       },
       [](frmEA_Form& s) {
         s.txtType_Of_Income_A.SetText("");
         s.txtType_Of_Income_B.SetText("");
         s.txtType_Of_Income_Amt.SetText("0.00");
       },
       "SELECT Type_Of_Income_A || '|' || Type_Of_Income_B || ' ' || printf('%.2f', Type_Of_Income_Amt)",
       "BONUS 2021, ARREARS 2022|OVERTIME 1700.00"},
      {"living accommodation with its address", "Living_Address = 'LOT 5 JALAN APAS', Values_Of_Living_Amt = 450",
       "Living_Address = 'NO 3 JALAN AMPANG', Values_Of_Living_Amt = 900",
       "Value of living accommodation \"LOT 5 JALAN APAS\" 450.00",
       [](frmEA_Form& s) {
         s.txtLiving_Address.SetText("NO 3 JALAN AMPANG AND LOT 5 JALAN APAS");
         s.txtValue_Of_Living_Amt.SetText("1350.00");
       },
       [](frmEA_Form& s) {
         s.txtLiving_Address.SetText("");
         s.txtValue_Of_Living_Amt.SetText("0.00");
       },
       "SELECT Living_Address || ' ' || printf('%.2f', Values_Of_Living_Amt)",
       "NO 3 JALAN AMPANG AND LOT 5 JALAN APAS 1350.00"},
      {"gratuity with its period",
       "Gratuity_Period_From = '01-01-2023', Gratuity_Period_To = '30-06-2023', Gratuity_Amt = 5000",
       "Gratuity_Period_From = '01-07-2023', Gratuity_Period_To = '31-12-2023', Gratuity_Amt = 3000",
       "Gratuity \"01-01-2023\" to \"30-06-2023\" 5,000.00",
       [](frmEA_Form& s) {
         s.txtGratuity_Period_From.SetText("01-01-2023");
         s.txtGratuity_Period_To.SetText("31-12-2023");
         s.txtGratuity_Amt.SetText("8000.00");
       },
       [](frmEA_Form& s) {
         s.txtGratuity_Period_From.SetText("");
         s.txtGratuity_Period_To.SetText("");
         s.txtGratuity_Amt.SetText("0.00");
       },
       "SELECT Gratuity_Period_From || ' to ' || Gratuity_Period_To || ' ' || printf('%.2f', Gratuity_Amt)",
       "01-01-2023 to 31-12-2023 8000.00"},
      {"a box without a description", "Compensation_Amt = 5000", "Compensation_Amt = 3000",
       "Compensation for loss of employment 5,000.00",
       [](frmEA_Form& s) { s.txtCompensation_Amt.SetText("8000.00"); },
       [](frmEA_Form& s) { s.txtCompensation_Amt.SetText("0.00"); }, "SELECT printf('%.2f', Compensation_Amt)",
       "8000.00"},
      {"an allowance against four allowances there",
       "Tax_Exempted_Type_1 = 'PARKING', Tax_Exempted_Amout_1 = 120",
       "Tax_Exempted_Type_1 = 'PETROL', Tax_Exempted_Amout_1 = 430, Tax_Exempted_Type_2 = 'MEAL', "
       "Tax_Exempted_Amout_2 = 200, Tax_Exempted_Type_3 = 'TOLL', Tax_Exempted_Amout_3 = 100, "
       "Tax_Exempted_Type_4 = 'PHONE', Tax_Exempted_Amout_4 = 50",
       "Tax-exempt allowance \"PARKING\" 120.00",
       [allowances](frmEA_Form& s) {
         allowances(s, {"PETROL", "430.00", "MEAL", "200.00", "TOLL", "100.00", "PHONE AND PARKING", "170.00"});
       },
       [allowances](frmEA_Form& s) { allowances(s, {}); },
       "SELECT Tax_Exempted_Type_1 || ' ' || printf('%.2f', Tax_Exempted_Amout_1) || ', ' || Tax_Exempted_Type_2 || "
       "' ' || printf('%.2f', Tax_Exempted_Amout_2) || ', ' || Tax_Exempted_Type_3 || ' ' || "
       "printf('%.2f', Tax_Exempted_Amout_3) || ', ' || Tax_Exempted_Type_4 || ' ' || "
       "printf('%.2f', Tax_Exempted_Amout_4)",
       "PETROL 430.00, MEAL 200.00, TOLL 100.00, PHONE AND PARKING 170.00"},
  };
  Company().ExecuteNative(
      "INSERT INTO Employee (Employee_No, Employee_Name, New_IC_No, Tax_Code, Position, Tax_Area, Terminate_Date, "
      "M_Status, Wife_Work, No_Children) VALUES ('E130', 'ZAINAL', 'N130', 'SG 130', 'PX', 'XKL', '', 'S', 0, 0);"
      "INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Date, Basic) VALUES "
      "('Z130', 'E130', '2023-05-31 00:00:00', 2000)");
  const auto statementOf = [](const char* area) {
    return QStringLiteral(" FROM EA_Form_New WHERE Employee_No = 'E130' AND EA_Year = '2023' AND TAX_Area = '%1'")
        .arg(QLatin1String(area));
  };
  const auto completion = [&] {
    const auto& boxes = ui->Prompts(PromptKind::MsgBox);
    return boxes.empty() ? QStringList() : boxes.back().text.split('\n');
  };
  // The clerk opens the statement screen of the area and clicks E130's row.
  const auto showE130 = [&](const char* area) {
    Press(QString::fromLatin1(area));
    forms::ListItemCollection& rows = screen->ListViewEAForm.ListItems();
    forms::ListItem* row = nullptr;
    for (int i = 1; i <= rows.Count(); ++i)
      if (rows(i).SubItems(1) == QLatin1String("E130")) row = &rows(i);
    if (!row) return false;
    screen->ListViewEAForm.SetSelectedItem(row);
    screen->ListViewEAForm.ItemClick(*row);
    return true;
  };
  const auto save = [&] {
    ui->Clear();
    ui->Answer(forms::vbOK);
    screen->cmdSave.Click();
    return ui->Prompts(PromptKind::MsgBox).back().text;
  };
  const QString kept = QStringLiteral(
      "E130 ZAINAL (now in XKL): the employee's statement of XMIRI holds %1: on the statement screen, add each to the "
      "box of its kind%2 on the employee's statement of XKL, which declares the employee's year, then empty that box "
      "on this one; Generate EA for 2023 in XMIRI then removes this one.");
  const QString deleted =
      QStringLiteral("E130 ZAINAL (now in XKL): the employee's statement of XMIRI, which held no typed amount");
  for (const RemedyCase& c : cases) {
    SCOPED_TRACE(c.kind);
    Reset();
    Company().ExecuteNative("DELETE FROM EA_Form_New WHERE Employee_No = 'E130'");
    Generate("XKL");
    Company().ExecuteNative(
        "INSERT INTO EA_Form_New (Employee_No, EA_Year, TAX_Area, Employee_Name) VALUES ('E130', '2023', 'XMIRI', "
        "'ZAINAL')");
    Company().ExecuteNative(QStringLiteral("UPDATE EA_Form_New SET %1 WHERE Employee_No = 'E130' AND TAX_Area = 'XMIRI'")
                                .arg(QLatin1String(c.miri)));
    Company().ExecuteNative(QStringLiteral("UPDATE EA_Form_New SET %1 WHERE Employee_No = 'E130' AND TAX_Area = 'XKL'")
                                .arg(QLatin1String(c.kl)));
    const QString told = kept.arg(QString::fromUtf8(c.kept),
                                  QLatin1String(c.kind).startsWith(QLatin1String("an allowance"))
                                      ? QStringLiteral(" (a tax-exempt allowance to any one of the four, with its type)")
                                      : QString());

    Generate("XMIRI");
    ASSERT_TRUE(completion().contains(told)) << completion().join('\n').toStdString();
    ASSERT_EQ(annual::TypedAmountsLeft(Company(), "2023", {"XMIRI", "XKL"}, kOfE130).size(), 1u);

    // The clerk adds it to the box of its kind on his statement of XKL.
    ASSERT_TRUE(showE130("XKL"));
    c.add(*screen);
    EXPECT_EQ(save().toStdString(), "Record has been successfully save.");
    EXPECT_EQ(Value(QLatin1String(c.box) + statementOf("XKL")).toString().toStdString(), c.typed);
    // Not yet emptied where it was typed: still named, and kept.
    EXPECT_EQ(annual::TypedAmountsLeft(Company(), "2023", {"XMIRI", "XKL"}, kOfE130).size(), 1u);
    Generate("XMIRI");
    EXPECT_TRUE(completion().contains(told)) << completion().join('\n').toStdString();
    ASSERT_EQ(Value("SELECT count(*)" + statementOf("XMIRI")).toInt(), 1);

    // Then he empties it on his statement of XMIRI.
    ASSERT_TRUE(showE130("XMIRI"));
    c.empty(*screen);
    EXPECT_EQ(save().toStdString(), "Record has been successfully save.");
    EXPECT_TRUE(annual::TypedAmountsLeft(Company(), "2023", {"XMIRI", "XKL"}, kOfE130).empty());

    const QStringList before = Statements();
    Generate("XMIRI");
    EXPECT_TRUE(completion().contains(deleted)) << completion().join('\n').toStdString();
    QStringList left = before;
    left.removeAll("E130 XMIRI");
    EXPECT_EQ(Statements(), left) << "only the emptied statement goes";
    EXPECT_EQ(Value(QLatin1String(c.box) + statementOf("XKL")).toString().toStdString(), c.typed);
    // His year, with both amounts, is printed under XKL.
    ASSERT_TRUE(showE130("XKL"));
    EXPECT_TRUE(Printed().contains("E130"));
  }
}

}  // namespace
