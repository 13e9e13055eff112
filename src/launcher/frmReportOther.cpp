// The launcher's other button, and the two procedures of the EA/EC
// statements: the branch details passed to an open statement report, and
// the positions printed on a year's statements.
#include <utility>

#include "annual/frmEA_Form.h"
#include "catalogue/ReportDeclare.h"
#include "exports/frmBusinessUnitSummaryReport.h"
#include "foundation/DBConnection.h"
#include "foundation/SystemGlobals.h"
#include "launcher/LauncherHandlers.h"
#include "launcher/ReportStep.h"
#include "launcher/StatementHandOver.h"
#include "launcher/frmReport.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlText.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Ui.h"
#include "returns/ReturnDiskFiles.h"

namespace {

using SystemFunction::ReportName;

void BatchSummary(frmReport& launcher) {
  ReportName = QStringLiteral("Daily PaySlip Summary By Batch");
  Launcher::RunReportStep(launcher);
}

// The first three fields of a monthly return's parameter screen: the pay
// period and the employee numbers from and to.
struct ReturnFieldTexts {
  QString payPeriod;
  QString employeeFrom;
  QString employeeTo;
};

ReturnFieldTexts ReturnFieldsOf(const frmReport& launcher) {
  return {launcher.TextField(1).Text(), launcher.ComboBoxField(1).Text(), launcher.ComboBoxField(2).Text()};
}

void EPFFormADisk(frmReport& launcher) {
  ReturnFieldTexts fields = ReturnFieldsOf(launcher);
  GenericReport::CreateEPFFormADisk(fields.payPeriod, fields.employeeFrom, fields.employeeTo);
}

void SocsoDiskFile(frmReport& launcher) {
  ReturnFieldTexts fields = ReturnFieldsOf(launcher);
  QString socsoOnly;
  OutputEPFSOCSOTAXToDisk::WriteSocsoDiskFile(fields.payPeriod, fields.employeeFrom, fields.employeeTo, socsoOnly);
}

void CP39DiskFile(frmReport& launcher) {
  ReturnFieldTexts fields = ReturnFieldsOf(launcher);
  QString taxArea = launcher.ComboBoxField(3).Text();
  qint16 recordCount = 1;
  OutputEPFSOCSOTAXToDisk::WriteCP39DiskFile(fields.payPeriod, fields.employeeFrom, fields.employeeTo, taxArea,
                                             recordCount);
}

void ChooseToDisk(frmReport& launcher) { launcher.PopupMenu(launcher.mnPopUp5); }

void ShowBusinessUnitSummary(frmReport&) { forms::Forms::get<frmBusinessUnitSummaryReport>().Show(); }

void ExportListing(frmReport& launcher) { Launcher::RunReportWithTag(launcher, QStringLiteral("Export")); }

// Names compared exactly; any other name does nothing.
const std::pair<const char*, void (*)(frmReport&)> kOtherButtonActions[] = {
    {"Daily PaySlip Summary By Batch", BatchSummary},
    {"Daily PaySlip Batch", BatchSummary},
    {"Monthly EPF Return", EPFFormADisk},
    {"Monthly SOCSO Return", SocsoDiskFile},
    {"Monthly TAX Return", CP39DiskFile},
    {"Bank Listing (Monthly)", ChooseToDisk},
    {"Bank Listing (Daily)", ChooseToDisk},
    {"Monthly Manpower Cost Report", ShowBusinessUnitSummary},
    {"Employee Detail Listing", ExportListing},
    {"EA/EC Form", Launcher::HandOverToStatements},
};

// The company's tax file number column for each tax branch.
const std::pair<const char*, const char*> kBranchTaxFileColumns[] = {
    {"KK", "Kota_Kinabalu_Tax_Code"},
    {"MIRI", "Kuching_Tax_Code"},
    {"KUC", "Kuching_Tax_Code"},
    {"KL", "Kuala_Lumpur_Tax_Code"},
};

constexpr int kCompanyNameParameter = 3;
constexpr int kTaxFileParameter = 4;
constexpr int kBranchParameter = 5;

}  // namespace

void frmReport::cmdOther_Click() {
  for (const auto& [name, action] : kOtherButtonActions) {
    if (ReportName == QLatin1String(name)) {
      action(*this);
      return;
    }
  }
}

void frmReport::PrintBrangEAOrEAPayslipDetail() { PrintBrangEAOrEAPayslipDetail(ComboBoxField(1).Text()); }

void frmReport::PrintBrangEAOrEAPayslipDetail(const QString& branch) {
  db::Recordset profile = DBConnection::CompanyConnection().OpenRecordset(
      "SELECT Kuching_Tax_Code, Kuala_Lumpur_Tax_Code, Kota_Kinabalu_Tax_Code, Company_Id, Company_Name, "
      "Company_Address_Line_1, Person_In_Charge, IC_No, [Position], SOCSO_Code FROM SA_Company_Profile "
      "WHERE Company_Id = " +
      db::SqlLiteral(SystemFunction::CompanyId));
  if (profile.Eof()) throw db::DbError(QStringLiteral("No current record."));
  report::ReportDocument& report = ReportDeclare::OpenedReport();
  for (const auto& [code, column] : kBranchTaxFileColumns)
    if (branch == QLatin1String(code)) report.ParameterFields(kTaxFileParameter).SetValue(profile.Fields(column).toString());
  report.ParameterFields(kCompanyNameParameter).SetValue(profile.Fields("Company_Name").toString());
  report.ParameterFields(kBranchParameter).SetValue(branch);
}

// The year's rows are replaced together or not at all; a failure is shown
// once and leaves the year's positions as they were. An employee whose
// position has no row keeps the row he has: the designation typed for him
// on the statement screen, or that of a position since removed, is kept
// rather than blanked.
void frmReport::InsertEmployeePosition() {
  const QString quotedYear = db::SqlText(forms::Forms::get<frmEA_Form>().txtYear.Text());
  db::Connection& company = DBConnection::CompanyConnection();
  try {
    db::Transaction positions(company);
    company.Execute("DELETE FROM tblEA_Position WHERE EA_Year = '" + quotedYear +
                    "' AND Employee_No NOT IN (SELECT Employee.Employee_No FROM Employee LEFT JOIN [Position] ON "
                    "Employee.Position = Position.Position_Code WHERE Position.Position_Code Is Null)");
    company.Execute("INSERT INTO tblEA_Position ( Employee_No, Position_Description, EA_Year ) "
                    "SELECT Employee.Employee_No, Position.Position_Description, '" +
                    quotedYear + "' FROM Employee INNER JOIN [Position] ON Employee.Position = Position.Position_Code;");
    positions.Commit();
  } catch (const db::DbError& error) {
    forms::Ui::Current().MsgBox(error.Text(), forms::vbOKOnly);
  }
}

namespace Launcher {

void ConnectOtherButton(frmReport& launcher) {
  launcher.cmdOther.Click = [&launcher] { launcher.cmdOther_Click(); };
}

}  // namespace Launcher
