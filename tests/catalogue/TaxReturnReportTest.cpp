#include <gtest/gtest.h>

#include <QStringList>
#include <string>
#include <vector>

#include "LayoutTexts.h"
#include "PassedParameters.h"
#include "ReturnReportFixture.h"
#include "catalogue/ReportDeclare.h"
#include "catalogue/frmCrystal_Report.h"
#include "returns/frmMonthly_Tax_Return.h"

namespace {

using forms::PromptKind;

const std::string kCompany = "DEMO PLANTATION & ENGINEERING SDN BHD";
const std::string kAddress = "LOT 1234, JALAN DATUK ABANG ABDUL RAHIM";
const std::string kKuchingOffice =
    "LEMBAGA HASIL DALAM NEGERI, BANGUNAN SULTAN ISKANDAR, JALAN SIMPANG TIGA, 93300 KUCHING, SARAWAK";
const std::string kKlOffice = "LEMBAGA HASIL DALAM NEGERI, KOMPLEKS KERAJAAN JALAN DUTA, 50600 KUALA LUMPUR";
const std::string kKkOffice = "LEMBAGA HASIL DALAM NEGERI, JALAN TUNKU ABDUL RAHMAN, 88600 KOTA KINABALU, SABAH";

// March 2024, which the demo company does not pay: TX1 has tax and CP38 on
// two payslips, TX2 CP38 only, TX3 tax only but all its CP38 Null, TX4
// nothing deducted, TX5 another tax area, TX6 a payslip in April only.
constexpr const char* kPayslips =
    "INSERT INTO Employee (Employee_No, Employee_Name, Pay_Mode, Tax_Area) VALUES "
    "('TX1', 'TAX ONE', 'M', 'KUC'), ('TX2', 'TAX TWO', 'M', 'KUC'), ('TX3', 'TAX THREE', 'M', 'KUC'), "
    "('TX4', 'TAX FOUR', 'M', 'KUC'), ('TX5', 'TAX FIVE', 'M', 'KL'), ('TX6', 'TAX SIX', 'M', 'KUC');"
    "INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Date, BU_Code, TaxAfterZakat, CP38) VALUES "
    "('TXP1', 'TX1', '2024-03-15 00:00:00', 'KCH', 100, 0), ('TXP2', 'TX1', '2024-03-31 00:00:00', 'KCH', 50, 30), "
    "('TXP3', 'TX2', '2024-03-31 00:00:00', 'KCH', 0, 200), ('TXP4', 'TX3', '2024-03-31 00:00:00', 'KCH', 80, NULL), "
    "('TXP5', 'TX4', '2024-03-31 00:00:00', 'KCH', 0, 0), ('TXP6', 'TX5', '2024-03-31 00:00:00', 'KCH', 90, 10), "
    "('TXP7', 'TX6', '2024-04-01 00:00:00', 'KCH', 70, 70)";

// The tax return screen of a demo company, its payment fields filled and
// its list holding the test's employees.
class TaxReturnReportTest : public ReturnReportTest<frmMonthly_Tax_Return> {
 protected:
  void SetUp() override {
    ReturnReportTest::SetUp();
    OpenScreen("Monthly TAX Return", "3-2024");
    DBConnection::CompanyConnection().ExecuteNative(kPayslips);
    screen->cboTax_Area.SetText("KUC");
    screen->txtNo_Cek.SetText("CHQ 778899");
    screen->txtCawangan.SetText("MAYBANK KUCHING");
    screen->txtTarikh.SetText("12-04-2024");
    Fill({"TX1", "TX2", "TX3", "TX4", "TX5", "TX6"}, {"NOT-TICKED"});
  }

  // The tax list has no fourth column.
  void Fill(const QStringList& ticked, const QStringList& unticked = {}) {
    forms::ListItemCollection& rows = screen->ListViewAdvance.ListItems();
    rows.Clear();
    for (const QString& number : ticked + unticked) {
      forms::ListItem& item = rows.Add("Name of " + number);
      item.SetSubItems(1, number);
      item.SetSubItems(2, "No");
      item.SetSubItems(3, "No");
      item.SetChecked(ticked.contains(number));
    }
  }

};

// The head counts: TX1 has both, TX2 CP38 only, TX3 tax only (its Null CP38
// adds nothing); TX4, TX5 (KL) and TX6 (April) count in neither. The
// return prints the three with deductions, their totals and the counts, and
// carries the four units the screen lists (every one ticked).
TEST_F(TaxReturnReportTest, TheReturnGetsItsTwentyOneParametersAndShowsTheTickedEmployeesOfTheArea) {
  Request();

  EXPECT_EQ(PassedParameters(),
            (Parameters{"03-2024", "TX1|TX2|TX3|TX4|TX5|TX6", "Null", "KUC", kCompany, kAddress, "E 9123456708",
                        kKuchingOffice, "200801012345", "CHQ 778899", "MAYBANK KUCHING", "12-04-2024", "2",
                        "2", "LIM SOON HOCK", "700415-13-5021", "FINANCE MANAGER", "082-333802", "082-333899",
                        "Employee No.", "BKI|KCH|KUL|MRI"}));
  ASSERT_TRUE(Viewer().Content().has_value()) << Viewer().lblNoReport.Caption().toStdString();
  EXPECT_EQ(Viewer().Content()->title, "Monthly TAX Return");
  EXPECT_EQ(BandTexts(*Viewer().Content(), report::BandKind::Detail),
            (std::vector<QStringList>{{"1", "TX1", "TAX ONE", "", "", "150.00", "30.00", "180.00"},
                                      {"2", "TX2", "TAX TWO", "", "", "0.00", "200.00", "200.00"},
                                      {"3", "TX3", "TAX THREE", "", "", "80.00", "0.00", "80.00"}}));
  const std::vector<QStringList> footer = BandTexts(*Viewer().Content(), report::BandKind::ReportFooter);
  ASSERT_EQ(footer.size(), 1u);
  EXPECT_EQ(footer[0].mid(0, 8), (QStringList{"Total", "230.00", "230.00", "460.00",
                                              "Employees with tax deducted (PCB)", ": 2",
                                              "Employees with CP38 deducted", ": 2"}));
  EXPECT_TRUE(ui->Prompts(PromptKind::InputBox).empty());
}

// "KK" and "KL" have their own branch, compared exactly; any other area is
// Kuching's.
TEST_F(TaxReturnReportTest, TheEmployerNumberAndOfficeAreTheTaxAreasBranchs) {
  const struct {
    const char* taxArea;
    std::string number;
    std::string office;
  } cases[] = {
      {"KK", "E 9123456724", kKkOffice},   {"KL", "E 9123456716", kKlOffice},
      {"MIRI", "E 9123456708", kKuchingOffice}, {"kl", "E 9123456708", kKuchingOffice},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.taxArea);
    screen->cboTax_Area.SetText(c.taxArea);
    Request();
    const Parameters passed = PassedParameters();
    ASSERT_EQ(passed.size(), 21u);
    EXPECT_EQ(passed[3], c.taxArea);
    EXPECT_EQ(passed[6], c.number);
    EXPECT_EQ(passed[7], c.office);
  }
}

// A signatory who is not on file gives "" for each of the person's values;
// an apostrophe in the name is a value, never SQL.
TEST_F(TaxReturnReportTest, AnUnknownSignatoryGivesEmptyValues) {
  for (const char* name : {"NOBODY", "O'BRIEN", ""}) {
    SCOPED_TRACE(name);
    screen->cboPerson_In_Charge.SetText(name);
    Request();
    const Parameters passed = PassedParameters();
    ASSERT_EQ(passed.size(), 21u);
    EXPECT_EQ(Parameters(passed.begin() + 14, passed.begin() + 19), Parameters(5, ""));
  }
}

// TX1 is also paid in MRI in March (500.00 of tax), and TX2's only CP38 is
// MRI's. With MRI unticked the screen lists the KCH payslips alone, and the
// return prints and counts them alone: TX1's 150.00 of tax, not 650.00, and
// one employee with CP38, not two; with every unit ticked it prints both.
TEST_F(TaxReturnReportTest, TheReturnPrintsAndCountsThePayslipsOfTheUnitsTheScreenListed) {
  DBConnection::CompanyConnection().ExecuteNative(
      "INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Date, BU_Code, TaxAfterZakat, CP38) VALUES "
      "('TXP8', 'TX1', '2024-03-20 00:00:00', 'MRI', 500, 0);"
      "UPDATE Payslip SET BU_Code = 'MRI' WHERE PaySlip_No = 'TXP3'");
  const struct {
    bool mriTicked;
    std::vector<QStringList> rows;
    QStringList totalsAndCounts;
  } cases[] = {
      {false,
       {{"1", "TX1", "TAX ONE", "", "", "150.00", "30.00", "180.00"}},
       {"Total", "150.00", "30.00", "180.00", "Employees with tax deducted (PCB)", ": 1",
        "Employees with CP38 deducted", ": 1"}},
      {true,
       {{"1", "TX1", "TAX ONE", "", "", "650.00", "30.00", "680.00"},
        {"2", "TX2", "TAX TWO", "", "", "0.00", "200.00", "200.00"}},
       {"Total", "650.00", "230.00", "880.00", "Employees with tax deducted (PCB)", ": 1",
        "Employees with CP38 deducted", ": 2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mriTicked ? "every unit" : "MRI unticked");
    forms::ListItemCollection& units = screen->ListViewBusiness_Unit.ListItems();
    for (int i = 1; i <= units.Count(); ++i) units(i).SetChecked(c.mriTicked || units(i).Text() != "MRI");
    Fill({"TX1", "TX2"});
    Request();
    ASSERT_TRUE(Viewer().Content().has_value()) << Viewer().lblNoReport.Caption().toStdString();
    EXPECT_EQ(BandTexts(*Viewer().Content(), report::BandKind::Detail), c.rows);
    const std::vector<QStringList> footer = BandTexts(*Viewer().Content(), report::BandKind::ReportFooter);
    ASSERT_EQ(footer.size(), 1u);
    EXPECT_EQ(footer[0].mid(0, 8), c.totalsAndCounts);
  }
}

TEST_F(TaxReturnReportTest, NoTickedRowEndsTheRequestBeforeAnyParameterOrReport) {
  Fill({}, {"TX1", "TX2"});
  Request();
  ASSERT_TRUE(ReportDeclare::CurrentReport().has_value());
  EXPECT_EQ(PassedParameters(), Parameters(21, kNoValue));
  EXPECT_FALSE(Viewer().Content().has_value());
}

}  // namespace
