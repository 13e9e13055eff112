#include <functional>

#include "StatementFixture.h"
#include "annual/StatementCarryOver.h"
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
// employees, as "employee box description amount" (an allowance as
// "Allowance type amount", in whichever of its four boxes), each with the
// most times it stands on one of his statements, and those of the older
// statement table: the amounts on one statement count one by one, and one
// on another statement of the employee counts once.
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
    "printf('%.2f', Tax_Exempted_Amout_2) FROM EA_Form_New WHERE EA_Year = '2023' AND Tax_Exempted_Amout_2 <> 0), "
    "Counted(e, t, n) AS (SELECT e, t, max(n) FROM (SELECT e, a, t, count(*) AS n FROM Typed "
    "WHERE e LIKE 'E12%' GROUP BY e, a, t) GROUP BY e, t) "
    "SELECT group_concat(t, '; ') FROM (SELECT e || ' ' || t || CASE WHEN n > 1 THEN ' x' || n ELSE '' END AS t "
    "FROM Counted UNION SELECT Employee_No || ' old form ' || printf('%.2f|%.2f', B2_A_I_Amt, B3_Amt) FROM EA_Form "
    "WHERE EA_Year = '2023' ORDER BY t)";

const char* const kTypedAtStart =
    "E121 Allowance PETROL 430.00; E121 Benefits CAR 1200.00; E121 Living 450.00; E121 old form 1200.00|450.00; "
    "E122 Gratuity 800.00; E123 Benefits CAR 1400.00; E124 Gratuity 300.00; E126 Allowance PETROL 430.00 x2; "
    "E126 Benefits CAR 1200.00; E126 Benefits MOBILE PHONE 1200.00; E127 Benefits CAR 1200.00; "
    "E127 Gratuity 800.00; E127 Gratuity 800.01; E128 Benefits SHARES 100000000000000000.00; "
    "E128 Benefits SHARES 100000000000000016.00; E128 Benefits SHARES 200000000000000000.00; E129 Gratuity 600.00";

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
    "Kept, as amounts typed on them stand on no other statement of the employee's year (the statements stay in the "
    "list, ticked):";
const char* const kDeletedHead = "Deleted, the employees leaving the list:";

const char* const kE121KeptInKuc =
    "E121 TAN AH KOW (now in XKL): his statement of XKUC holds Benefits-in-kind \"CAR\" 1,200.00; Tax-exempt allowance "
    "\"PETROL\" 430.00: on the statement screen, type on his statement of XKL, which declares his year, each that "
    "belongs to it (Benefits-in-kind with \"CAR\" within its Specify text and a figure of at least 1,200.00; one "
    "of its four tax-exempt allowances with the type \"PETROL\" and the figure 430.00, each there for one only); "
    "Generate EA for 2023 in XKUC then removes this one.";
const char* const kE121KeptInMiri =
    "E121 TAN AH KOW (now in XKL): his statement of XMIRI holds Value of living accommodation 450.00: on the "
    "statement screen, type on his statement of XKL, which declares his year, each that belongs to it (Value of "
    "living accommodation with a figure of at least 450.00); Generate EA for 2023 in XMIRI then removes this one.";
const char* const kE123Kept =
    "E123 RAJU (left on 31-12-2022, before 2023): his statement of XKUC holds Benefits-in-kind \"CAR\" 1,400.00: "
    "it declares his year and is printed and filed with the statements of 2023; clear on it each amount not of "
    "2023, and Generate EA for 2023 in XKUC then removes it.";
const char* const kE126KeptInKuc =
    "E126 NOR AINI (now in XKL): his statement of XKUC holds Tax-exempt allowance \"Petrol\" 430.00: on the "
    "statement screen, type on his statement of XKL, which declares his year, each that belongs to it (one of its "
    "four tax-exempt allowances with the type \"Petrol\" and the figure 430.00, each there for one only); "
    "Generate EA for 2023 in XKUC then removes this one.";
const char* const kE126KeptInMiri =
    "E126 NOR AINI (now in XKL): his statement of XMIRI holds Benefits-in-kind \"MOBILE PHONE\" 1,200.00: on the "
    "statement screen, type on his statement of XKL, which declares his year, each that belongs to it "
    "(Benefits-in-kind with \"MOBILE PHONE\" within its Specify text and a figure of at least 1,200.00); "
    "Generate EA for 2023 in XMIRI then removes this one.";
const char* const kE127Deleted =
    "E127 KUMAR (now in XKL): his statement of XKUC, whose typed amounts stand on his statement of XKL: "
    "Benefits-in-kind \"CAR\" 1,200.00";
const char* const kE127KeptInMiri =
    "E127 KUMAR (now in XKL): his statement of XMIRI holds Gratuity 800.01: on the statement screen, type on his "
    "statement of XKL, which declares his year, each that belongs to it (Gratuity with a figure of at least "
    "800.01); Generate EA for 2023 in XMIRI then removes this one.";
const char* const kE128KeptInKuc =
    "E128 LIM (now in XKL): his statement of XKUC holds Benefits-in-kind \"SHARES\" 200,000,000,000,000,000.00: on "
    "the statement screen, type on his statement of XKL, which declares his year, each that belongs to it "
    "(Benefits-in-kind with \"SHARES\" within its Specify text and a figure of at least "
    "300,000,000,000,000,016.00); Generate EA for 2023 in XKUC then removes this one.";
const char* const kE128KeptInMiri =
    "E128 LIM (now in XKL): his statement of XMIRI holds Benefits-in-kind \"SHARES\" 100,000,000,000,000,016.00: "
    "on the statement screen, type on his statement of XKL, which declares his year, each that belongs to it "
    "(Benefits-in-kind with \"SHARES\" within its Specify text and a figure of at least "
    "300,000,000,000,000,016.00); Generate EA for 2023 in XMIRI then removes this one.";
const char* const kLeftInKl =
    "E126 NOR AINI (now in XKL): Tax-exempt allowance \"Petrol\" 430.00 on the statement of XKUC (there: one of its "
    "four tax-exempt allowances with the type \"Petrol\" and the figure 430.00, each there for one only); "
    "Benefits-in-kind \"MOBILE PHONE\" 1,200.00 on the statement of XMIRI (there: Benefits-in-kind with \"MOBILE "
    "PHONE\" within its Specify text and a figure of at least 1,200.00)";
const char* const kE122Deleted =
    "E122 SITI AMINAH (now in XKL): his statement of XKUC, whose typed amounts stand on his statement of XKL: "
    "Gratuity 800.00";
const char* const kE125Deleted = "E125 LEE (now in XKL): his statement of XKUC, which held no typed amount";

void GenerateInKl(TypedAmountsKeptTest& t) { t.Generate("XKL"); }

const char* const kE121LeftInKl =
    "E121 TAN AH KOW (now in XKL): Benefits-in-kind \"CAR\" 1,200.00 on the statement of XKUC (there: "
    "Benefits-in-kind with \"CAR\" within its Specify text and a figure of at least 1,200.00); Tax-exempt "
    "allowance \"PETROL\" 430.00 on the statement of XKUC (there: one of its four tax-exempt allowances with the "
    "type \"PETROL\" and the figure 430.00, each there for one only); Value of living accommodation 450.00 on the "
    "statement of XMIRI (there: Value of living accommodation with a figure of at least 450.00)";

// Every run that deletes or rewrites statements, on each kind of statement:
// no typed amount is lost, each statement kept or deleted is named, and
// what the completion says of a statement is true of the next print: it
// prints the statements "EA/EC Form" pressed again would, the kept
// leaver's among them, and the leaver's statement keeps its codes.
TEST_F(TypedAmountsKeptTest, NoRunLosesATypedAmountAndEachStatementKeptOrDeletedIsNamed) {
  const std::vector<RunCase> runs = {
      {"Generate EA in the present area, unticked: the one area's amounts go with E122", {}, GenerateInKl,
       {kE121LeftInKl, kLeftInKl}, "XKL"},
      {"Generate EA in the present area, ticked", {}, [](auto& t) { t.Generate("XKL", "01-2023", "12-2023"); },
       {kE121LeftInKl, kLeftInKl}, "XKL"},
      {"Generate EA in an area left, unticked, before the present area's", {},
       [](auto& t) { t.Generate("XKUC"); },
       {kKeptHead, kE123Kept, kE126KeptInKuc, kE128KeptInKuc, kDeletedHead, kE125Deleted, kE127Deleted}, "XKUC"},
      {"Generate EA in an area left, unticked", GenerateInKl, [](auto& t) { t.Generate("XKUC"); },
       {kKeptHead, kE121KeptInKuc, kE123Kept, kE126KeptInKuc, kE128KeptInKuc, kDeletedHead, kE122Deleted,
        kE125Deleted, kE127Deleted},
       "XKUC"},
      {"Generate EA in an area left, ticked", GenerateInKl,
       [](auto& t) { t.Generate("XKUC", "06-2023", "12-2023"); },
       {kKeptHead, kE121KeptInKuc,
        "E123 RAJU (not paid from 06-2023 to 12-2023): his statement of XKUC holds Benefits-in-kind \"CAR\" "
        "1,400.00: it declares his year and is printed and filed with the statements of 2023; clear on it each "
        "amount not of 2023, and Generate EA for 2023 in XKUC then removes it.",
        "E124 WONG (not paid from 06-2023 to 12-2023): his statement of XKUC holds Gratuity 300.00: it declares "
        "his year and is printed and filed with the statements of 2023; clear on it each amount not of 2023, and "
        "Generate EA for 2023 in XKUC then removes it.",
        kE126KeptInKuc, kE128KeptInKuc, kDeletedHead, kE122Deleted, kE125Deleted, kE127Deleted},
       "XKUC"},
      {"Generate EA in the second area left, unticked", GenerateInKl, [](auto& t) { t.Generate("XMIRI"); },
       {kKeptHead, kE121KeptInMiri, kE126KeptInMiri, kE127KeptInMiri, kE128KeptInMiri}, "XMIRI"},
      {"Generate EA in the second area left, ticked", GenerateInKl,
       [](auto& t) { t.Generate("XMIRI", "01-2023", "12-2023"); },
       {kKeptHead, kE121KeptInMiri, kE126KeptInMiri, kE127KeptInMiri, kE128KeptInMiri}, "XMIRI"},
      {"Generate EA rewriting ticked statements that hold typed amounts",
       [](auto& t) {
         t.Generate("XKL");
         t.TypeOnThePresentStatement();
       },
       [](auto& t) { t.Generate("XKL", "01-2023", "12-2023"); },
       {"E121 TAN AH KOW (now in XKL): Value of living accommodation 450.00 on the statement of XMIRI (there: Value of "
        "living accommodation with a figure of at least 450.00)",
        kLeftInKl},
       "XKL"},
      {"Generate EA in an area left once the amounts stand on the present statement",
       [](auto& t) {
         t.Generate("XKL");
         t.TypeOnThePresentStatement();
       },
       [](auto& t) { t.Generate("XKUC"); },
       {kKeptHead, kE123Kept, kDeletedHead,
        "E121 TAN AH KOW (now in XKL): his statement of XKUC, whose typed amounts stand on his statement of XKL: "
        "Benefits-in-kind \"CAR\" 1,200.00; Tax-exempt allowance \"PETROL\" 430.00",
        kE122Deleted, kE125Deleted, kE127Deleted},
       "XKUC"},
      {"Generate EA in an area left twice: what it kept the first time stays", [](auto& t) { t.Generate("XKUC"); },
       [](auto& t) {
         t.ui->Clear();
         t.screen->cmdProcess.Click();
       },
       {kKeptHead, kE123Kept, kE126KeptInKuc, kE128KeptInKuc}, "XKUC"},
      {"The launcher's first seed of the present area",
       [](auto&) {
         Company().ExecuteNative("DELETE FROM EA_Form_New WHERE TAX_Area = 'XKL' OR Employee_No >= 'E126'");
       },
       [](auto& t) { t.Press("XKL"); }, {}, "XKL"},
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
    // Each statement gone is named as deleted, and nothing else is.
    const QStringList after = Statements();
    const qsizetype deletedAt = lines.indexOf(kDeletedHead);
    for (const QString& statement : before) {
      const QString employee = statement.section(' ', 0, 0);
      const QString named = "): his statement of " + statement.section(' ', 1) + ",";
      const bool namedDeleted = deletedAt >= 0 && std::any_of(lines.begin() + deletedAt, lines.end(), [&](const QString& l) {
                                  return l.startsWith(employee + " ") && l.contains(named);
                                });
      EXPECT_EQ(namedDeleted, !after.contains(statement)) << statement.toStdString();
    }
    // What no payslip of the year states stays on the statement: the
    // leaver's codes, and those carried to the statement made in his
    // present area for E129.
    if (after.contains("E123 XKUC")) EXPECT_EQ(Codes("E123", "XKUC"), "2 2");
    if (after.contains("E129 XKL")) EXPECT_EQ(Codes("E129", "XKL"), "2 1");
    if (r.area) {
      const QStringList printed = Printed();
      Press(r.area);
      EXPECT_EQ(printed, Printed());
      if (QLatin1String(r.area) == QLatin1String("XKUC") && after.contains("E123 XKUC"))
        EXPECT_TRUE(printed.contains("E123")) << printed.join(' ').toStdString();
    }
  }
}

// A box of which a statement has one: E130, now in XKL, whose statement of
// XMIRI, an area he left, holds an amount of the box and whose statement of
// XKL holds one of its own there. Generate EA in XMIRI keeps the XMIRI
// statement and tells what his XKL statement must hold; the clerk types
// that on the statement screen, combining the two in the one box. Then no
// print or Borang E file of either area names the amount, and Generate EA
// in XMIRI deletes that statement, naming its amount, which the XKL
// statement holds.
struct OneBoxCase {
  const char* kind;
  const char* miri;     // the XMIRI statement's box
  const char* kl;       // the XKL statement's box
  const char* kept;     // the completion's line of the kept XMIRI statement
  std::function<void(frmEA_Form&)> typeAsTold;
  const char* box;      // a query of the box's texts and figure
  const char* typed;    // the XKL statement's box as stored then
  const char* deleted;  // the completion's line of the XMIRI statement deleted, after its area
};

const QString kE130 = QStringLiteral("E130 ZAINAL (now in XKL): his statement of XMIRI");
const QString kOfE130 = QStringLiteral(" AND Employee.Employee_No = 'E130'");

TEST_F(TypedAmountsKeptTest, DoingWhatTheCompletionSaysOfABoxOfOneEndsTheKeepingAndLosesNothing) {
  const std::vector<OneBoxCase> cases = {
      {"benefits in kind", "Benefits = 'MOBILE PHONE', Benefits_Amt = 1200", "Benefits = 'CAR', Benefits_Amt = 1200",
       "holds Benefits-in-kind \"MOBILE PHONE\" 1,200.00: on the statement screen, type on his statement of XKL, "
       "which declares his year, each that belongs to it (Benefits-in-kind with \"MOBILE PHONE\" within its Specify "
       "text and a figure of at least 1,200.00); Generate EA for 2023 in XMIRI then removes this one.",
       [](frmEA_Form& s) {
         s.txtBenefits.SetText("CAR AND MOBILE PHONE");
         s.txtBenefits_Amt.SetText("2400.00");
       },
       "SELECT Benefits || ' ' || printf('%.2f', Benefits_Amt)", "CAR AND MOBILE PHONE 2400.00",
       ", whose typed amounts stand on his statement of XKL: Benefits-in-kind \"MOBILE PHONE\" 1,200.00"},
      {"tips with their details", "Details_Of_Payment = 'TIPS', Gross_Tip_Amt = 300",
       "Details_Of_Payment = 'SERVICE AWARD', Gross_Tip_Amt = 500",
       "holds Gross tips, perquisites, awards or other allowances \"TIPS\" 300.00: on the statement screen, type on "
       "his statement of XKL, which declares his year, each that belongs to it (Gross tips, perquisites, awards or "
       "other allowances with \"TIPS\" within its details of payment and a figure of at least 300.00); Generate EA "
       "for 2023 in XMIRI then removes this one.",
       [](frmEA_Form& s) {
         s.txtDetails_Of_Payment.SetText("SERVICE AWARD, TIPS");
         s.txtGross_Tip_Amt.SetText("800.00");
       },
       "SELECT Details_Of_Payment || ' ' || printf('%.2f', Gross_Tip_Amt)", "SERVICE AWARD, TIPS 800.00",
       ", whose typed amounts stand on his statement of XKL: Gross tips, perquisites, awards or other allowances "
       "\"TIPS\" 300.00"},
      {"arrears with their income types",
       "Type_Of_Income_A = 'ARREARS 2022', Type_Of_Income_B = 'OVERTIME', Type_Of_Income_Amt = 1000",
       "Type_Of_Income_A = 'BONUS 2021', Type_Of_Income_Amt = 700",
       "holds Arrears for preceding years \"ARREARS 2022\" and \"OVERTIME\" 1,000.00: on the statement screen, type "
       "on his statement of XKL, which declares his year, each that belongs to it (Arrears for preceding years with "
       "\"ARREARS 2022\" within its type of income (a) and \"OVERTIME\" within its type of income (b) and a figure "
       "of at least 1,000.00); Generate EA for 2023 in XMIRI then removes this one.",
       [](frmEA_Form& s) {
         s.txtType_Of_Income_A.SetText("BONUS 2021, ARREARS 2022");
         s.txtType_Of_Income_B.SetText("OVERTIME");
         s.txtType_Of_Income_Amt.SetText("1700.00");
       },
       "SELECT Type_Of_Income_A || '|' || Type_Of_Income_B || ' ' || printf('%.2f', Type_Of_Income_Amt)",
       "BONUS 2021, ARREARS 2022|OVERTIME 1700.00",
       ", whose typed amounts stand on his statement of XKL: Arrears for preceding years \"ARREARS 2022\" and "
       "\"OVERTIME\" 1,000.00"},
      {"living accommodation with its address", "Living_Address = 'LOT 5 JALAN APAS', Values_Of_Living_Amt = 450",
       "Living_Address = 'NO 3 JALAN AMPANG', Values_Of_Living_Amt = 900",
       "holds Value of living accommodation \"LOT 5 JALAN APAS\" 450.00: on the statement screen, type on his "
       "statement of XKL, which declares his year, each that belongs to it (Value of living accommodation with "
       "\"LOT 5 JALAN APAS\" within its address and a figure of at least 450.00); Generate EA for 2023 in XMIRI "
       "then removes this one.",
       [](frmEA_Form& s) {
         s.txtLiving_Address.SetText("NO 3 JALAN AMPANG AND LOT 5 JALAN APAS");
         s.txtValue_Of_Living_Amt.SetText("1350.00");
       },
       "SELECT Living_Address || ' ' || printf('%.2f', Values_Of_Living_Amt)",
       "NO 3 JALAN AMPANG AND LOT 5 JALAN APAS 1350.00",
       ", whose typed amounts stand on his statement of XKL: Value of living accommodation \"LOT 5 JALAN APAS\" "
       "450.00"},
      {"gratuity with its period, the period typed over both",
       "Gratuity_Period_From = '01-01-2023', Gratuity_Period_To = '30-06-2023', Gratuity_Amt = 5000",
       "Gratuity_Period_From = '01-07-2023', Gratuity_Period_To = '31-12-2023', Gratuity_Amt = 3000",
       "holds Gratuity \"01-01-2023\" to \"30-06-2023\" 5,000.00: on the statement screen, type on his statement of "
       "XKL, which declares his year, each that belongs to it (Gratuity with \"01-01-2023\" within its period from "
       "and \"30-06-2023\" within its period to (or a period from and to within which 01-01-2023 to 30-06-2023 "
       "lies) and a figure of at least 5,000.00); Generate EA for 2023 in XMIRI then removes this one.",
       [](frmEA_Form& s) {
         s.txtGratuity_Period_From.SetText("01-01-2023");
         s.txtGratuity_Period_To.SetText("31-12-2023");
         s.txtGratuity_Amt.SetText("8000.00");
       },
       "SELECT Gratuity_Period_From || ' to ' || Gratuity_Period_To || ' ' || printf('%.2f', Gratuity_Amt)",
       "01-01-2023 to 31-12-2023 8000.00",
       ", whose typed amounts stand on his statement of XKL: Gratuity \"01-01-2023\" to \"30-06-2023\" 5,000.00"},
      {"gratuity with its period, the texts typed within the period's",
       "Gratuity_Period_From = '01-2023', Gratuity_Period_To = '06-2023', Gratuity_Amt = 5000",
       "Gratuity_Period_From = 'JULY', Gratuity_Period_To = 'DECEMBER', Gratuity_Amt = 3000",
       "holds Gratuity \"01-2023\" to \"06-2023\" 5,000.00: on the statement screen, type on his statement of XKL, "
       "which declares his year, each that belongs to it (Gratuity with \"01-2023\" within its period from and "
       "\"06-2023\" within its period to (or a period from and to within which 01-2023 to 06-2023 lies) and a "
       "figure of at least 5,000.00); Generate EA for 2023 in XMIRI then removes this one.",
       [](frmEA_Form& s) {
         s.txtGratuity_Period_From.SetText("01-2023 AND JULY");
         s.txtGratuity_Period_To.SetText("06-2023 AND DECEMBER");
         s.txtGratuity_Amt.SetText("8000.00");
       },
       "SELECT Gratuity_Period_From || ' to ' || Gratuity_Period_To || ' ' || printf('%.2f', Gratuity_Amt)",
       "01-2023 AND JULY to 06-2023 AND DECEMBER 8000.00",
       ", whose typed amounts stand on his statement of XKL: Gratuity \"01-2023\" to \"06-2023\" 5,000.00"},
      {"a box without a description", "Compensation_Amt = 5000", "Compensation_Amt = 3000",
       "holds Compensation for loss of employment 5,000.00: on the statement screen, type on his statement of XKL, "
       "which declares his year, each that belongs to it (Compensation for loss of employment with a figure of at "
       "least 5,000.00); Generate EA for 2023 in XMIRI then removes this one.",
       [](frmEA_Form& s) { s.txtCompensation_Amt.SetText("8000.00"); },
       "SELECT printf('%.2f', Compensation_Amt)", "8000.00",
       ", whose typed amounts stand on his statement of XKL: Compensation for loss of employment 5,000.00"},
  };
  Company().ExecuteNative(
      "INSERT INTO Employee (Employee_No, Employee_Name, New_IC_No, Position, Tax_Area, Terminate_Date, M_Status, "
      "Wife_Work, No_Children) VALUES ('E130', 'ZAINAL', 'N130', 'PX', 'XKL', '', 'S', 0, 0)");
  const auto statementOf = [](const char* area) {
    return QStringLiteral(" FROM EA_Form_New WHERE Employee_No = 'E130' AND EA_Year = '2023' AND TAX_Area = '%1'")
        .arg(QLatin1String(area));
  };
  for (const OneBoxCase& c : cases) {
    SCOPED_TRACE(c.kind);
    Reset();
    Company().ExecuteNative("DELETE FROM EA_Form_New WHERE Employee_No = 'E130'");
    Company().ExecuteNative(
        "INSERT INTO EA_Form_New (Employee_No, EA_Year, TAX_Area, Employee_Name) VALUES ('E130', '2023', 'XMIRI', "
        "'ZAINAL'), ('E130', '2023', 'XKL', 'ZAINAL')");
    Company().ExecuteNative(QStringLiteral("UPDATE EA_Form_New SET %1 WHERE Employee_No = 'E130' AND TAX_Area = 'XMIRI'")
                                .arg(QLatin1String(c.miri)));
    Company().ExecuteNative(QStringLiteral("UPDATE EA_Form_New SET %1 WHERE Employee_No = 'E130' AND TAX_Area = 'XKL'")
                                .arg(QLatin1String(c.kl)));
    const QString miriBefore = Value("SELECT " + annual::TypedColumns().join(" || '|' || ") + statementOf("XMIRI")).toString();

    Generate("XMIRI");
    const auto completion = [&] {
      const auto& boxes = ui->Prompts(PromptKind::MsgBox);
      return boxes.empty() ? QStringList() : boxes.back().text.split('\n');
    };
    ASSERT_TRUE(completion().contains(kE130 + " " + QString::fromUtf8(c.kept))) << completion().join('\n').toStdString();
    ASSERT_EQ(annual::TypedAmountsLeft(Company(), "2023", {"XMIRI", "XKL"}, kOfE130).size(), 1u);

    // The clerk does as told on the statement screen of XKL.
    Press("XKL");
    forms::ListItemCollection& rows = screen->ListViewEAForm.ListItems();
    forms::ListItem* row = nullptr;
    for (int i = 1; i <= rows.Count(); ++i)
      if (rows(i).SubItems(1) == QLatin1String("E130")) row = &rows(i);
    ASSERT_NE(row, nullptr);
    screen->ListViewEAForm.SetSelectedItem(row);
    screen->ListViewEAForm.ItemClick(*row);
    c.typeAsTold(*screen);
    ui->Clear();
    ui->Answer(forms::vbOK);
    screen->cmdSave.Click();
    EXPECT_EQ(Value(QLatin1String(c.box) + statementOf("XKL")).toString().toStdString(), c.typed);

    // No print or Borang E file of either area names it any more.
    EXPECT_TRUE(annual::TypedAmountsLeft(Company(), "2023", {"XMIRI", "XKL"}, kOfE130).empty());
    // The statement of XMIRI stands as it was until Generate EA there.
    EXPECT_EQ(Value("SELECT " + annual::TypedColumns().join(" || '|' || ") + statementOf("XMIRI")).toString(), miriBefore);

    ui->Clear();
    Generate("XMIRI");
    EXPECT_TRUE(completion().contains(kE130 + QString::fromUtf8(c.deleted)))
        << completion().join('\n').toStdString();
    EXPECT_EQ(Value("SELECT count(*)" + statementOf("XMIRI")).toInt(), 0);
    EXPECT_EQ(Value(QLatin1String(c.box) + statementOf("XKL")).toString().toStdString(), c.typed);
  }
}

}  // namespace
