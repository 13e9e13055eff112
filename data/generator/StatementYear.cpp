/*
 * Builds the EA statements of one year in a company database that already holds that year's
 * payslips. Before the payslips are made, AddStatementYearTaxOrders gives CP38 orders to employees
 * so that those payslips carry CP38 amounts. WriteStatementYear runs four steps in order. It
 * inserts one statement per employee with a single INSERT … SELECT over the payslips, records
 * every employee's position for the year, and fills the clerk's screen columns on some statements.
 * Last, it zeroes the amounts left empty, tax area by tax area. Both random steps seed their
 * Random by XOR with a constant of their own, leaving the caller's sequence untouched.
 */
#include "StatementYear.h"

#include <QString>
#include <QStringList>
#include <QMap>
#include <algorithm>

#include "Money.h"
#include "Random.h"
#include "TextDates.h"
#include "annual/EaRegeneration.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace demo {
namespace {

constexpr std::uint64_t kOwnSequence = 0x45414E45;        // "EANE"
constexpr std::uint64_t kOrderSequence = 0x45414350333838;  // "EACP388"
constexpr double kShareWithOrder = 0.15;
constexpr double kShareWithCar = 0.3;  // of those earning over RM30,000 a year
constexpr double kCarEarnings = 30000;
constexpr double kShareWithHouse = 0.05;
constexpr double kShareWithDonation = 0.10;

const QStringList kCars = {"Car (Proton Persona)", "Car (Toyota Vios)", "Car and driver", "Motorcycle"};
const QStringList kHouses = {"Estate Quarters, Lot 12", "Staff House, Jalan Bako", "Kongsi Block B, Room 4"};

// The statements computed as Generate EA computes them, from the year's
// payslips and their lines of pay codes that are not taxable.
QString StatementsSql(int year) {
  // Pay dates count from 1 January of the year up to, but not including, 1 January of the next
  // year. The year itself goes into EA_Year as quoted text.
  const QString from = QString("'%1-01-01'").arg(year);
  const QString to = QString("'%1-01-01'").arg(year + 1);
  const QString text = QString("'%1'").arg(year);
  // Only employees with payslips in the year appear, because the join on the totals is an inner
  // one. The amounts of non-taxable pay codes, other than bonus pay, are taken off gross and kept
  // as Tax_Exempt_Amt; max(…, 0) stops a negative sum from raising gross. Category: single without
  // children '1', married with a non-working wife '2', all others '3'. Termination years are taken
  // from characters 7–10 of the dd-mm-yyyy text.
  return "INSERT INTO EA_Form_New (Employee_No, EA_Year, TAX_Area, Employee_Name, IC_No, Job_Designation, EPF_No, "
         "SOCSO_No, Payroll_No, Passport_No, EA_Date, Department, Gross_Salary_Amt, Bonus_Amt, Monthly_Tax_Amt, "
         "CP_38_Amt, Zakat_Amt, Number_Of_Children, Qualifying_Child_Relief_Amt, Amount_Compulsory_EPF, SOCSO_Amt, "
         "Name_Provident_Fund, Tax_Borne_By_Employee, Category_Of_Employee, Tax_Exempt_Amt) "
         "SELECT e.Employee_No, " +
         text +
         ", e.Tax_Area, e.Employee_Name, CASE WHEN ifnull(e.New_IC_No, '') = '' THEN e.Old_IC_No ELSE e.New_IC_No END, "
         "pos.Position_Description, e.EPF_Code, CASE WHEN ifnull(e.SOCSO_Code, '') = '' THEN e.New_IC_No "
         "ELSE e.SOCSO_Code END, e.Employee_No, e.Passport_No, '28-02-" +
         QString::number(year + 1) +
         "', pr.Description, a.Gross - ifnull(x.Exempt, 0), a.Bonus, a.Tax, a.CP38, a.Zakat, ifnull(e.No_Children, 0), "
         "ifnull(e.No_Children, 0) * 2000, a.EPF, a.SOCSO, 'KWSP', '2', "
         "CASE e.M_Status WHEN 'S' THEN CASE WHEN e.No_Children > 0 THEN '3' ELSE '1' END "
         "WHEN 'M' THEN CASE WHEN e.Wife_Work THEN '3' ELSE '2' END ELSE '3' END, ifnull(x.Exempt, 0) "
         "FROM Employee e JOIN (SELECT Employee_No, total(Basic) + total(Overtime) + total(\"Allowance\") + "
         "total(AdjPay) + total(LeavePay) + total(Others) AS Gross, total(Bonus) AS Bonus, total(TaxAfterZakat) AS Tax, "
         "total(CP38) AS CP38, total(ThisZakat) AS Zakat, total(EESEPF) AS EPF, total(EESSOCSO) AS SOCSO "
         "FROM Payslip WHERE Pay_Date >= " +
         from + " AND Pay_Date < " + to +
         " GROUP BY Employee_No) a ON a.Employee_No = e.Employee_No "
         "LEFT JOIN (SELECT p.Employee_No, max(total(d.Amount), 0) AS Exempt FROM Payslip_Details d "
         "JOIN Payslip p ON p.Employee_No = d.Employee_No AND p.PaySlip_No = d.PaySlip_No "
         "JOIN tblStatutory s ON s.Pay_Code = d.Details_Type AND s.Pay_Type = d.Pay_Type "
         "WHERE p.Pay_Date >= " +
         from + " AND p.Pay_Date < " + to +
         " AND d.Pay_Type <> 'Bonus Pay' AND s.TAX = 'NO' GROUP BY p.Employee_No) x ON x.Employee_No = e.Employee_No "
         "LEFT JOIN \"Position\" pos ON pos.Position_Code = e.\"Position\" "
         "LEFT JOIN Project pr ON pr.Project_Code = e.Project "
         "WHERE ifnull(e.Terminate_Date, '') = '' OR substr(e.Terminate_Date, 7, 4) >= " +
         text;
}

QDate DateOf(const QString& text) { return QDate::fromString(text, "dd-MM-yyyy"); }

// What the clerk enters on some statements.
void EnterScreenColumns(db::Connection& connection, std::uint64_t seed, int year) {
  Random random(seed ^ kOwnSequence);
  db::Recordset statements = connection.OpenNative(
      "SELECT s.Employee_No, s.TAX_Area, e.Commencing_Date, e.Terminate_Date, s.Tax_Exempt_Amt, s.Gross_Salary_Amt "
      "FROM EA_Form_New s JOIN Employee e ON e.Employee_No = s.Employee_No WHERE s.EA_Year = '" +
      QString::number(year) + "' ORDER BY s.Employee_No");
  // The employee number is parameter 1 although it is used only in the WHERE clause, so it is
  // bound first, next to the dates.
  const auto update = connection.Prepare(
      "UPDATE EA_Form_New SET Date_Of_Commencement = ?2, Date_Of_Cessation = ?3, Benefits = ?4, Benefits_Amt = ?5, "
      "Living_Address = ?6, Values_Of_Living_Amt = ?7, Tax_Exempted_Type_1 = ?8, Tax_Exempted_Amout_1 = ?9, "
      "Approved_Donations = ?10 WHERE EA_Year = ?11 AND TAX_Area = ?12 AND Employee_No = ?1");
  // The statements come in employee-number order, so each statement takes the same random draws
  // whenever the seed is the same.
  for (; !statements.Eof(); statements.MoveNext()) {
    const QDate joined = DateOf(statements.Fields("Commencing_Date").toString());
    const QDate left = DateOf(statements.Fields("Terminate_Date").toString());
    const double exempt = statements.Fields("Tax_Exempt_Amt").toDouble();
    const double gross = statements.Fields("Gross_Salary_Amt").toDouble();
    // The car draw is made only above RM30,000 because && short-circuits. Lower earners therefore
    // use one draw fewer, while the house and donation draws happen for every statement.
    const bool car = gross > kCarEarnings && random.Chance(kShareWithCar);
    const bool house = random.Chance(kShareWithHouse);
    const bool donation = random.Chance(kShareWithDonation);
    update->Bind(1, statements.Fields("Employee_No"));
    // An empty or unreadable date gives an invalid QDate, whose year() is 0, so the column stays
    // blank. A date in another year also leaves it blank.
    update->Bind(2, joined.year() == year ? TextDate(joined) : QString(""));
    update->Bind(3, left.year() == year ? TextDate(left) : QString(""));
    update->Bind(4, car ? random.Pick(kCars) : QString(""));
    // The value is a whole hundred ringgit: a draw of 37 gives 3,700.0.
    update->Bind(5, car ? random.Between(12, 60) * 100.0 : 0.0);
    update->Bind(6, house ? random.Pick(kHouses) : QString(""));
    update->Bind(7, house ? random.Between(20, 72) * 100.0 : 0.0);
    update->Bind(8, exempt > 0 ? QString("Meal, transport and uniform allowances") : QString(""));
    // This copies the exempt total that the statement insert already computed; the label is
    // written only when that total is positive.
    update->Bind(9, exempt);
    // Donations come in multiples of RM50, from RM50 to RM1,000 at most.
    update->Bind(10, donation ? random.Between(1, 20) * 50.0 : 0.0);
    update->Bind(11, QString::number(year));
    update->Bind(12, statements.Fields("TAX_Area"));
    update->Run();
  }
}

// The boxes no one filled print 0.00, as on the statements the program
// makes.
void ZeroEmptyAmounts(db::Connection& connection, int year) {
  const QString yearText = QString::number(year);
  // annual::ZeroEmptyAmounts works on one tax area and its employees at a time, so the statements
  // are grouped by area first.
  QMap<QString, QStringList> employeesOfArea;
  for (db::Recordset statements = connection.OpenNative(
           "SELECT TAX_Area, Employee_No FROM EA_Form_New WHERE EA_Year = '" + yearText + "'");
       !statements.Eof(); statements.MoveNext())
    employeesOfArea[statements.Fields(0).toString()] << statements.Fields(1).toString();
  for (auto area = employeesOfArea.cbegin(); area != employeesOfArea.cend(); ++area)
    annual::ZeroEmptyAmounts(connection, yearText, area.key(), area.value());
}

}  // namespace

void AddStatementYearTaxOrders(std::vector<Employee>& employees, std::uint64_t seed, int year,
                               const QDate& firstMonth) {
  // The orders start at the later of January and the payroll's first month. If the payroll begins
  // after this year, start falls in a later year and no orders are added.
  const QDate start = std::max(QDate(year, 1, 1), firstMonth);
  if (start.year() != year) return;
  Random random(seed ^ kOrderSequence);
  int lastId = 0;
  // New order ids continue after the highest id already given, so they never repeat one.
  for (const Employee& e : employees) lastId = std::max(lastId, e.taxOrder.id);
  for (Employee& e : employees) {
    // The Chance draw is the last test, so employees who fail an earlier test use no draw.
    if (!e.Monthly() || e.taxCode.isEmpty() || e.taxOrder.id != 0 || !random.Chance(kShareWithOrder)) continue;
    // The offset runs from 0 to 11 minus the start month. Starting in January, the latest first
    // month is November; from November or December the offset is always 0.
    const QDate first = start.addMonths(random.Between(0, std::max(0, 12 - start.month() - 1)));
    // The amount is RM50 to RM400 in steps of RM10, and the order runs to 31 December of the year.
    e.taxOrder = {++lastId, Ringgit(random.Between(5, 40) * 10), first, QDate(year, 12, 31)};
  }
}

void WriteStatementYear(db::Connection& connection, std::uint64_t seed, int year) {
  // The statements must exist first: the screen columns update them, and the zeroing runs last so
  // that it fills only what the clerk left empty.
  connection.ExecuteNative(StatementsSql(year));
  // Every employee with a known position gets a row, whether or not a statement was made for them.
  connection.ExecuteNative(
      "INSERT INTO tblEA_Position (Employee_No, Position_Description, EA_Year) SELECT e.Employee_No, "
      "pos.Position_Description, '" +
      QString::number(year) + "' FROM Employee e JOIN \"Position\" pos ON pos.Position_Code = e.\"Position\"");
  EnterScreenColumns(connection, seed, year);
  ZeroEmptyAmounts(connection, year);
}

}  // namespace demo
