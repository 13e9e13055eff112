#include "annual/BorangEFile.h"

#include <QDir>
#include <QStringList>
#include <vector>

#include "annual/BorangERecords.h"
#include "annual/DeclaredYear.h"
#include "annual/TypedAmounts.h"
#include "diskfiles/ControlCharacters.h"
#include "diskfiles/DiskFileError.h"
#include "diskfiles/FailureText.h"
#include "diskfiles/FileProcedures.h"
#include "diskfiles/FixedWidthRecord.h"
#include "diskfiles/NamelessEmployees.h"
#include "diskfiles/RowsWhenWritten.h"
#include "diskfiles/ShownValue.h"
#include "diskfiles/StatutoryFileOutput.h"
#include "diskfiles/WrittenFile.h"
#include "foundation/DBConnection.h"
#include "foundation/SystemGlobals.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlText.h"
#include "platform/forms/Ui.h"

namespace BorangE {
namespace {

using diskfiles::DiskFileError;

const QString kTitle = QStringLiteral("Borang E Return");

// The tax areas with an employer tax number of their own, and its column.
struct AreaColumn {
  const char* area;
  const char* column;
};
constexpr AreaColumn kAreaColumns[] = {
    {"KK", "Kota_Kinabalu_Tax_Code"},
    {"KUC", "Kuching_Tax_Code"},
    {"MIRI", "Kuching_Tax_Code"},
    {"KL", "Kuala_Lumpur_Tax_Code"},
};

db::Recordset CompanyRow() {
  db::Recordset company = DBConnection::CompanyConnection().OpenRecordset(
      "SELECT Kuching_Tax_Code, Kuala_Lumpur_Tax_Code, Kota_Kinabalu_Tax_Code FROM SA_Company_Profile "
      "WHERE Company_Id = " +
      db::SqlLiteral(SystemFunction::CompanyId));
  if (company.Eof())
    throw DiskFileError(QStringLiteral("The company %1 has no company profile.").arg(SystemFunction::CompanyId));
  return company;
}

QString EmployerNumberOf(const db::Recordset& company, const QString& area) {
  for (const AreaColumn& entry : kAreaColumns)
    if (area == QLatin1String(entry.area)) return EmployerNumber(company.Fields(entry.column).toString());
  return {};
}

// The areas (compared exactly) whose statements go into the file of this
// employer number.
QStringList AreasSharing(const db::Recordset& company, const QString& employerNumber) {
  QStringList areas;
  for (const AreaColumn& entry : kAreaColumns)
    if (EmployerNumberOf(company, QLatin1String(entry.area)) == employerNumber) areas << QLatin1String(entry.area);
  return areas;
}

// A statement with the tax area it was made for. Only a statement that
// holds an amount and declares its employee's year is written, as every
// print of the statements holds it, so that his year is declared once.
struct AreaStatement {
  QString area;
  Statement statement;
};

std::vector<AreaStatement> Statements(const QString& year, const QStringList& areas) {
  QStringList quotedAreas;
  for (const QString& area : areas) quotedAreas << db::SqlLiteral(area);
  const db::Recordset rows = DBConnection::CompanyConnection().OpenRecordset(
      "SELECT EA_FORM_NEW.Employee_No, EA_FORM_NEW.Employee_Name, Employee.Tax_Code, EA_FORM_NEW.IC_No, "
      "EA_FORM_NEW.Passport_No, Employee.Old_IC_No, EA_FORM_NEW.Category_Of_Employee, "
      "EA_FORM_NEW.Tax_Borne_By_Employee, EA_FORM_NEW.Number_Of_Children, "
      "EA_FORM_NEW.Qualifying_Child_Relief_Amt, EA_FORM_NEW.Gross_Salary_Amt, EA_FORM_NEW.Bonus_Amt, "
      "EA_FORM_NEW.Benefits_Amt, EA_FORM_NEW.Values_Of_Living_Amt, EA_FORM_NEW.Employee_Share_Amt, "
      "EA_FORM_NEW.Tax_Exempt_Amt, EA_FORM_NEW.Relief_Amt, EA_FORM_NEW.Zakat_Other_Amt, "
      "EA_FORM_NEW.Amount_Compulsory_EPF, EA_FORM_NEW.Zakat_Amt, EA_FORM_NEW.Monthly_Tax_Amt, "
      "EA_FORM_NEW.CP_38_Amt, EA_FORM_NEW.TAX_Area FROM EA_FORM_NEW INNER JOIN Employee ON EA_FORM_NEW.Employee_No = "
      "Employee.Employee_No WHERE EA_FORM_NEW.TAX_Area IN (" +
      quotedAreas.join(", ") + ") AND " + annual::DeclaresTheYear() + " AND EA_FORM_NEW.EA_Year = " +
      db::SqlLiteral(year) +
      " ORDER BY Employee.Employee_No, EA_FORM_NEW.TAX_Area");
  std::vector<AreaStatement> statements;
  for (const db::Recordset::Row& r : rows.Rows()) {
    statements.push_back({r[22].toString(),
                          Statement{r[0].toString(), r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9], r[10],
                                    r[11], r[12], r[13], r[14], r[15], r[16], r[17], r[18], r[19], r[20], r[21]}});
  }
  return statements;
}

// What a run wrote: the file's path, "" when the clerk chose to keep the file
// of that name (a year's file is named after the year) or there was no line
// to write, the note of the statements it left out, and why nothing was
// written when no statement was to be written.
struct Written {
  QString path;
  QString leftOut;
  QString refused;
};

QString AreasText(const QStringList& areas) {
  return areas.size() < 2 ? areas.join(QString()) : areas.mid(0, areas.size() - 1).join(", ") + " or " + areas.last();
}

// A run with no line to write writes no file: an empty return would tell
// the tax office the employer paid no one.
QString NothingToWrite(const QString& year, const QStringList& areas) {
  return QStringLiteral(
             "No record to proceed with.  Operation cancelled.\n\nNo statement of %1 of %2 holds an amount, so no "
             "file was written. Check the Year on the screen of the EA/EC Form button, or make the year's statements "
             "with Generate EA.")
      .arg(year, AreasText(areas));
}

// The file declares the name each statement holds, which Generate EA copies
// from the employee's record: a statement without one refuses the run, every
// such statement named at once with where the name is entered.
void RefuseNameless(const std::vector<AreaStatement>& statements, const QString& year) {
  std::vector<const AreaStatement*> nameless;
  for (const AreaStatement& entry : statements)
    if (diskfiles::HasNoName(diskfiles::FreeText(entry.statement.employeeName.toString()))) nameless.push_back(&entry);
  if (nameless.empty()) return;
  const QString declares = QStringLiteral("the Borang E file declares the name of each employee it carries");
  if (nameless.size() == 1) {
    const AreaStatement& only = *nameless.front();
    throw DiskFileError(
        QStringLiteral("The %1 statement of %2 of employee %3 holds no name, and %4: enter the employee's name in the "
                       "employee's record in the payroll, then press Generate EA for %2 in %1, which writes it on the "
                       "statement, and ask for the file again.")
            .arg(diskfiles::ShownValue(only.area), year, diskfiles::ShownValue(only.statement.employeeNo), declares));
  }
  QStringList named;
  for (const AreaStatement* entry : nameless)
    named << QStringLiteral("employee %1, of %2")
                 .arg(diskfiles::ShownValue(entry->statement.employeeNo), diskfiles::ShownValue(entry->area));
  throw DiskFileError(QStringLiteral("These %1 statements of %2 hold no name, and %3:\n%4.\nEnter each employee's "
                                     "name in the employee's record in the payroll, then press Generate EA for %2 in "
                                     "each statement's tax area, which writes it there, and ask for the file again.")
                          .arg(QString::number(nameless.size()), year, declares, named.join(QStringLiteral(";\n"))));
}

// The file's lines as read: of the statements of the areas filing under the
// chosen area's employer tax number, and the note of those it leaves out.
struct Lines {
  QString employerNumber;
  QStringList areas;
  std::vector<diskfiles::FixedWidthRecord> lines;
  QString leftOut;
};

Lines ReadLines(const QString& year, const QString& taxArea) {
  Lines file;
  const db::Recordset company = CompanyRow();
  file.employerNumber = EmployerNumberOf(company, taxArea);
  if (file.employerNumber.isEmpty())
    throw DiskFileError(
        QStringLiteral("The employer's income-tax number for the tax area %1 holds no digit.").arg(taxArea));
  file.areas = AreasSharing(company, file.employerNumber);
  const std::vector<AreaStatement> written = Statements(year, file.areas);
  RefuseNameless(written, year);
  for (const AreaStatement& entry : written) {
    diskfiles::FixedWidthRecord line;
    try {
      line.Literal(Line(entry.statement));
    } catch (const DiskFileError& error) {
      // The clerk chose one area; a statement of another area that files
      // under the same number would otherwise be looked for in vain.
      if (entry.area.compare(taxArea, Qt::CaseInsensitive) == 0) throw;
      throw DiskFileError(
          diskfiles::Sentence(error.Text()) +
          QStringLiteral(" That statement is of the tax area %1, which files under the same employer tax number as %2.")
              .arg(entry.area, taxArea));
    }
    file.lines.push_back(std::move(line));
  }
  db::Connection& statements = DBConnection::CompanyConnection();
  QStringList notes{
      annual::LeftOutNote(annual::LeftOutYears(statements, year, file.areas), year, QStringLiteral("the file")),
      annual::TypedAmountsLeftNote(annual::TypedAmountsLeft(statements, year, file.areas), year)};
  notes.removeAll(QString());
  file.leftOut = notes.join("\n\n");
  return file;
}

// The file holds the statements as they stand when it is written: a
// statement changed while the clerk was asked whether to replace the year's
// file is written as it stands then.
Written Write(const QString& year, const QString& taxArea) {
  diskfiles::RowsWhenWritten<Lines> file(DBConnection::CompanyConnection(),
                                         [&] { return ReadLines(year, taxArea); });
  if (file->lines.empty()) return {{}, file->leftOut, NothingToWrite(year, file->areas)};
  const QString path =
      QDir(OutputEPFSOCSOTAXToDisk::GetDesktopPath()).filePath("P" + file->employerNumber + "_" + year + ".TXT");
  if (!diskfiles::MayReplace(path, kTitle)) return {};
  const Lines& now = file.Now();
  if (now.lines.empty()) return {{}, now.leftOut, NothingToWrite(year, now.areas)};
  diskfiles::StatutoryFileOutput output(path);
  for (const diskfiles::FixedWidthRecord& line : now.lines) output.Write(line);
  output.Commit();
  return {path, now.leftOut, {}};
}

}  // namespace

void WriteFile(const QString& year, const QString& taxArea) {
  forms::Ui& ui = forms::Ui::Current();
  if (ui.MsgBox(QStringLiteral("Ready to save Borang E text file to your desktop.    Proceed?"),
                forms::vbYesNo + forms::vbExclamation, kTitle) != forms::vbYes)
    return;
  Written written;
  try {
    written = Write(year, taxArea);
  } catch (const DiskFileError& error) {
    ui.MsgBox(diskfiles::Sentence(error.Text()) + QStringLiteral(" No file was written."), forms::vbOKOnly);
    return;
  } catch (const db::DbError& error) {
    ui.MsgBox(diskfiles::Sentence(error.Text()) + QStringLiteral(" No file was written."), forms::vbOKOnly);
    return;
  }
  if (!written.refused.isEmpty()) {
    ui.MsgBox(written.leftOut.isEmpty() ? written.refused : written.refused + "\n\n" + written.leftOut,
              forms::vbOKOnly + forms::vbInformation, kTitle);
    return;
  }
  if (written.path.isEmpty()) return;
  const QString done = diskfiles::WrittenTo(
      QStringLiteral("Process Complete.  Report has been successfully export to desktop."), written.path);
  ui.MsgBox(written.leftOut.isEmpty() ? done : done + "\n\n" + written.leftOut, forms::vbOKOnly + forms::vbInformation,
            kTitle);
}

}  // namespace BorangE
