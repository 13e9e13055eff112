/*
 * Generates payslips for a span of months and writes them, with their detail lines and Batch rows,
 * through one RowWriter per table. WritePayroll walks each month, calling
 * PayrollWriter::DailyBatch on every weekly pay day and then MonthlyBatch at the month's end; each
 * builds a Payslip for every eligible employee. Write then fills in statutory shares and tax,
 * carries the employee's year-to-date totals forward, and inserts the payslip, its
 * Payslip_Employee row and its lines. Payslip numbers, year-to-date sums and the random draws all
 * follow this call order.
 */
#include "Payroll.h"

#include <algorithm>
#include <QLocale>
#include <QSet>
#include <cmath>

#include "RowWriter.h"
#include "Statutory.h"
#include "TextDates.h"
#include "ZakatDeductions.h"
#include "platform/db/Recordset.h"

namespace demo {
namespace {

// A monthly salary divided by 26 gives the daily rate used for overtime and leave pay. A daily
// rate divided by 8 gives the hourly overtime base.
constexpr int kWorkingDaysPerMonth = 26;
constexpr int kHoursPerDay = 8;
constexpr int kHrdfBasisPoints = 100;

// One line of a payslip: a pay element's code and amount. Units and rate
// describe basic pay (days) and overtime (hours).
struct Line {
  QString code;
  Sen amount = 0;
  double units = 0;
  double rate = 0;
};

// Running totals for one employee within one calendar year. The year field says which year they
// belong to, so AccumulateYear can restart them at zero when a new year begins.
struct YearToDate {
  int year = 0;
  Sen gross = 0;
  Sen remuneration = 0;
  Sen tax = 0;
  Sen zakat = 0;
  Sen epf = 0;
};

// A payslip under construction. MonthlyPayslip or DailyPayslip fill its earning lines,
// ApplyStatutory its statutory and tax fields, and AccumulateYear its year-to-date fields. Write
// then turns it into rows.
struct Payslip {
  const Employee* employee = nullptr;
  QString number;
  QString batch;
  QDate payDate;
  Line basic;
  std::vector<Line> overtime;
  std::vector<Line> allowances;
  std::vector<Line> bonuses;
  std::vector<Line> leave;
  std::vector<Line> adjustments;
  std::vector<Line> advances;
  Sen deduction = 0;
  double paidLeave = 0;
  double unpaidLeave = 0;

  // Statutory shares and tax.
  Sen epfBase = 0, eesEpf = 0, eerEpf = 0;
  Sen socsoBase = 0, eesSocso = 0, eerSocso = 0, eesEis = 0, eerEis = 0;
  Sen baitulmal = 0, zakat = 0, cp38 = 0;
  Sen taxBase = 0, mtdBase = 0, mtd = 0;
  Sen normalRemuneration = 0, additionalRemuneration = 0, epfOnNormal = 0, epfOnAdditional = 0;
  Sen spouseDeduction = 0, childDeduction = 0;
  // Year-to-date totals as they stood before this payslip; they are written to the Previous_Accum
  // columns.
  YearToDate before;
  Sen ytdGross = 0, ytdTax = 0;

  static Sen Sum(const std::vector<Line>& lines) {
    Sen total = 0;
    for (const Line& line : lines) total += line.amount;
    return total;
  }
  Sen Overtime() const { return Sum(overtime); }
  Sen Allowance() const { return Sum(allowances); }
  Sen Bonus() const { return Sum(bonuses); }
  Sen LeavePay() const { return Sum(leave); }
  Sen AdjPay() const { return Sum(adjustments); }
  Sen Advance() const { return Sum(advances); }
  // Advances and the fixed deduction are left out of gross and enter only NetPay. There advances
  // are added, so a negative salary-advance line lowers the pay.
  Sen Gross() const { return basic.amount + Overtime() + Allowance() + Bonus() + LeavePay() + AdjPay(); }
  // Zakat paid this month offsets the monthly tax, floored at zero when zakat exceeds it.
  Sen TaxAfterZakat() const { return std::max<Sen>(0, mtd - zakat); }
  Sen NetPay() const {
    return Gross() - eesEpf - eesSocso - eesEis - TaxAfterZakat() - cp38 - zakat - baitulmal - deduction + Advance();
  }
  double OvertimeHours() const {
    double hours = 0;
    for (const Line& line : overtime) hours += line.units;
    return hours;
  }
};

// Whole days of a span that fall within employment.
int EmployedDays(const Employee& e, const QDate& from, const QDate& to) {
  // Both ends are counted. In a span of days 1 to 30, commencing on day 21 gives 10 days.
  // Commencing after the span, or terminating before it, gives 0. An invalid termination date
  // counts as still employed.
  const QDate first = std::max(from, e.commenced);
  const QDate last = e.terminated.isValid() ? std::min(to, e.terminated) : to;
  return first > last ? 0 : static_cast<int>(first.daysTo(last)) + 1;
}

// Pro-rates amount by part over whole, adding half the divisor so integer division rounds to
// nearest. For example, 300000 with 15 of 31 gives (4500000 + 15) / 31 = 145161. A zero whole
// returns 0 instead of dividing.
Sen Share(Sen amount, int part, int whole) { return whole == 0 ? 0 : (amount * part + whole / 2) / whole; }

// Multiplies by a real factor and rounds to the nearest whole sen.
Sen Times(Sen amount, double factor) { return static_cast<Sen>(std::llround(static_cast<double>(amount) * factor)); }

// Draws whole ringgit in multiples of step. With low 50, high 500 and step 10, this is Between(5,
// 50) * 10, giving 50, 60 and so on up to 500.
Sen RinggitBetween(Random& random, int low, int high, int step) {
  return Ringgit(random.Between(low / step, high / step) * step);
}

// Compares the unit's state code with "13"; the Gawai bonuses and the daily Gawai bonus depend on
// it.
bool IsSarawak(const Employee& e) { return e.unit->stateCode == "13"; }

// One instance writes a whole run. Numbering and each employee's year-to-date totals therefore
// carry on from batch to batch.
class PayrollWriter {
 public:
  PayrollWriter(db::Connection& connection, const std::vector<Employee>& employees, Random& random, int lastYear,
                qint64 numberedAfter)
      : employees_(employees),
        random_(random),
        yearToDate_(employees.size()),
        lastYear_(lastYear),
        numberedAfter_(numberedAfter),
        batchesWritten_(WrittenBatches(connection)),
        batches_(connection, "Batch", {"Batch", "Description", "Add_Date"}),
        payslips_(connection, "Payslip", PayslipColumns()),
        payslipEmployees_(connection, "Payslip_Employee", {"Payslip_No", "Employee_No", "Tax_Area", "Company_Pay_Tax"}),
        details_(connection, "Payslip_Details", {"PaySlip_No", "Employee_No", "Details_Type", "Pay_Type", "Amount"}),
        basicLines_(connection, "Payslip_Detail_Basic",
                    {"ID", "PaySlip_No", "Employee_No", "Total_Unit", "Rate", "Amount"}),
        overtimeLines_(connection, "Payslip_Detail_Overtime",
                       {"ID", "PaySlip_No", "Employee_No", "OT_Type", "OT_Hrs", "OT_Rate", "Amount"}),
        allowanceLines_(connection, "Payslip_Detail_Allowance",
                        {"ID", "PaySlip_No", "Employee_No", "Allowance_Code", "Amount"}),
        bonusLines_(connection, "Payslip_Detail_Bonus_Pay", {"ID", "PaySlip_No", "Employee_No", "Bonus_Code", "Amount"}),
        leaveLines_(connection, "Payslip_Detail_Leave_Pay",
                    {"ID", "PaySlip_No", "Employee_No", "Leave_Pay_Code", "Amount"}),
        adjustLines_(connection, "Payslip_Detail_Adjust_Pay",
                     {"ID", "PaySlip_No", "Employee_No", "Adjust_Pay_Code", "Amount"}),
        advanceLines_(connection, "Payslip_Detail_Advance",
                      {"ID", "PaySlip_No", "Employee_No", "Advance_Code", "Amount", "Voucher"}) {}

  // Writes a payslip for every daily-paid employee employed on at least one of the six days from
  // payDay - 5 to payDay. It then adds a Batch row coded "D" plus the date, but only if a payslip
  // was written and the code did not already exist.
  void DailyBatch(const QDate& payDay) {
    const QString batch = "D" + payDay.toString("yyyyMMdd");
    int count = 0;
    for (const Employee& e : employees_) {
      if (e.Monthly()) continue;
      const int available = EmployedDays(e, payDay.addDays(-5), payDay);
      if (available == 0) continue;
      Write(DailyPayslip(e, batch, payDay, available));
      ++count;
    }
    if (count > 0 && !batchesWritten_.contains(batch))
      batches_.Insert({batch, "Daily Paid Week Ending " + TextDate(payDay), payDay});
  }

  // monthEnd must be the month's last day, because MonthlyPayslip takes its day number as the
  // length of the month.
  void MonthlyBatch(const QDate& monthEnd) {
    const QString batch = "M" + monthEnd.toString("yyyyMM");
    const QDate monthStart(monthEnd.year(), monthEnd.month(), 1);
    int count = 0;
    for (const Employee& e : employees_) {
      if (!e.Monthly()) continue;
      const int employedDays = EmployedDays(e, monthStart, monthEnd);
      if (employedDays == 0) continue;
      Write(MonthlyPayslip(e, batch, monthEnd, employedDays));
      ++count;
    }
    if (count > 0 && !batchesWritten_.contains(batch))
      batches_.Insert({batch, "Monthly Payroll " + QLocale::c().toString(monthEnd, "MMMM yyyy"), monthEnd});
  }

  PayrollTotals Totals() const { return {payslips_.Count(), static_cast<int>(batches_.Count())}; }

 private:
  static QStringList PayslipColumns();

  static QSet<QString> WrittenBatches(db::Connection& connection) {
    QSet<QString> batches;
    for (db::Recordset rows = connection.OpenNative("SELECT Batch FROM Batch"); !rows.Eof(); rows.MoveNext())
      batches.insert(rows.Fields(0).toString());
    return batches;
  }

  // Deflates the employee's current rate back to the given year by (1 + yearlyIncrease) raised to
  // minus the years before lastYear_. A rate of 300000 with increase 0.05, two years earlier,
  // gives about 272109 before RoundTo to the step. Years at or after lastYear_ keep the full rate.
  // The result is never below one step.
  Sen RateInYear(const Employee& e, int year, Sen step) const {
    const int yearsBefore = std::max(0, lastYear_ - year);
    const double factor = std::pow(1.0 + e.yearlyIncrease, -yearsBefore);
    return std::max(step, RoundTo(Times(e.rate, factor), step));
  }

  // The number is numberedAfter_ plus the payslip rows counted so far plus one, zero-padded to
  // seven digits. After 120 earlier payslips and none in this run, it is PS0000121. Each payslip
  // must be inserted before the next Start, or two payslips would share a number.
  Payslip Start(const Employee& e, const QString& batch, const QDate& payDate) {
    Payslip slip;
    slip.employee = &e;
    slip.number = QString("PS%1").arg(numberedAfter_ + payslips_.Count() + 1, 7, 10, QChar('0'));
    slip.batch = batch;
    slip.payDate = payDate;
    return slip;
  }

  // Adds a line for each overtime type whose code matches, and none if the code is unknown. An
  // hour is priced at hourly times the type's rate; the line keeps the hours and the per-hour rate
  // in ringgit.
  static void AddOvertime(Payslip& slip, const QString& code, double hours, Sen hourly) {
    for (const auto& type : reference::OvertimeTypes()) {
      if (type.code != code) continue;
      const Sen rate = Times(hourly, type.rate);
      slip.overtime.push_back({code, Times(rate, hours), hours, ToRinggit(rate)});
    }
  }

  // Basic pay and standing allowances are pro-rated by calendar days employed over days in the
  // month. The day count shown is scaled to 26 working days instead: 15 of 30 calendar days shows
  // 13 days and pays half the salary.
  Payslip MonthlyPayslip(const Employee& e, const QString& batch, const QDate& monthEnd, int employedDays) {
    Payslip slip = Start(e, batch, monthEnd);
    const int daysInMonth = monthEnd.day();
    const Sen salary = RateInYear(e, monthEnd.year(), Ringgit(10));
    const int workedDays = static_cast<int>(std::lround(kWorkingDaysPerMonth * employedDays / double(daysInMonth)));
    slip.basic = {"BASIC", Share(salary, employedDays, daysInMonth), static_cast<double>(workedDays), ToRinggit(salary)};
    for (const StandingAmount& allowance : e.allowances)
      slip.allowances.push_back({allowance.code, Share(allowance.amount, employedDays, daysInMonth)});

    const Sen daily = salary / kWorkingDaysPerMonth;
    // Overtime is drawn only for positions that allow it, 55% of the time. OT2 and OT3 are drawn
    // only within that branch.
    if (e.position->overtime && random_.Chance(0.55)) {
      const Sen hourly = daily / kHoursPerDay;
      AddOvertime(slip, "OT1", random_.Between(2, 24), hourly);
      if (random_.Chance(0.2)) AddOvertime(slip, "OT2", random_.Between(4, 16), hourly);
      if (random_.Chance(0.05)) AddOvertime(slip, "OT3", 8, hourly);
    }
    AddMonthlyBonuses(slip, e, salary, monthEnd);

    // The three leave branches are exclusive. Leaving by this month end pays 2 to 12 encashed
    // days. Otherwise, rarely, unpaid leave is deducted as a negative line. Otherwise, sometimes,
    // paid leave days are recorded with no pay line.
    if (e.terminated.isValid() && e.terminated <= monthEnd) {
      const int days = random_.Between(2, 12);
      slip.leave.push_back({reference::kLeaveEncashment, daily * days, static_cast<double>(days)});
      slip.paidLeave = days;
    } else if (random_.Chance(0.03)) {
      const int days = random_.Between(1, 3);
      slip.leave.push_back({reference::kLeaveUnpaid, -daily * days, static_cast<double>(days)});
      slip.unpaidLeave = days;
    } else if (random_.Chance(0.3)) {
      slip.paidLeave = random_.Between(1, 3);
    }
    if (random_.Chance(0.02)) slip.adjustments.push_back({reference::kAdjustArrears, RinggitBetween(random_, 50, 500, 10)});

    for (const StandingAmount& advance : e.advances) slip.advances.push_back({advance.code, advance.amount});
    // A salary advance is stored negative, so adding advances in NetPay recovers it from pay.
    if (random_.Chance(0.01))
      slip.advances.push_back({reference::kAdvanceSalary, -RinggitBetween(random_, 200, 1000, 50)});
    if (random_.Chance(0.04)) slip.deduction = RinggitBetween(random_, 10, 120, 5);

    slip.zakat = zakat::OfMonth(e, monthEnd);
    slip.baitulmal = e.baitulmal;
    // A tax order applies only while monthEnd lies within its from-to range; an id of 0 means
    // there is none.
    if (e.taxOrder.id != 0 && monthEnd >= e.taxOrder.from && monthEnd <= e.taxOrder.to) slip.cp38 = e.taxOrder.amount;
    return slip;
  }

  // December pays a 13th-month bonus of one full salary to those who commenced by the end of June.
  // March gives executives and grade G4 a 40% chance of 50 to 200% of salary, rounded to steps of
  // RM10. May pays Gawai to Sarawak units. September gives RIG staff a half chance of a project
  // bonus.
  void AddMonthlyBonuses(Payslip& slip, const Employee& e, Sen salary, const QDate& monthEnd) {
    const int month = monthEnd.month();
    if (month == 12 && e.commenced <= QDate(monthEnd.year(), 6, 30))
      slip.bonuses.push_back({reference::kBonus13thMonth, salary});
    if (month == 3 && (e.position->executive || e.position->grade == "G4") && random_.Chance(0.4))
      slip.bonuses.push_back({reference::kBonusPerformance, RoundTo(Share(salary, random_.Between(50, 200), 100), Ringgit(10))});
    if (month == 5 && IsSarawak(e)) slip.bonuses.push_back({reference::kBonusGawai, RinggitBetween(random_, 200, 500, 50)});
    if (month == 9 && e.project == "RIG" && random_.Chance(0.5))
      slip.bonuses.push_back({reference::kBonusProject, RinggitBetween(random_, 500, 3000, 50)});
  }

  // The days worked are a draw of 3 to 6, capped by available, which DailyBatch limits to the
  // six-day window.
  Payslip DailyPayslip(const Employee& e, const QString& batch, const QDate& payDay, int available) {
    Payslip slip = Start(e, batch, payDay);
    const Sen rate = RateInYear(e, payDay.year(), Ringgit(1));
    const int days = std::min(available, random_.Between(3, 6));
    slip.basic = {"BASIC", rate * days, static_cast<double>(days), ToRinggit(rate)};
    if (random_.Chance(0.6)) AddOvertime(slip, "OT1", random_.Between(2, 14), rate / kHoursPerDay);
    static const QStringList fieldProjects{"EST", "MIL", "OPM", "RIG"};
    // Field projects pay a meal allowance of RM5 for each day worked.
    if (fieldProjects.contains(e.project)) slip.allowances.push_back({reference::kAllowanceMeal, Ringgit(5) * days});
    if (e.position->code == "P21" && random_.Chance(0.7))
      slip.bonuses.push_back({reference::kBonusCrop, RinggitBetween(random_, 10, 120, 5)});
    if (IsSarawak(e) && payDay.month() == 5 && payDay.day() >= 25)
      slip.bonuses.push_back({reference::kBonusGawai, RinggitBetween(random_, 100, 200, 10)});
    // True only on the month's last pay day, when a week later falls in the next month. Standing
    // advances are therefore taken once a month.
    const bool lastWeekOfMonth = payDay.addDays(7).month() != payDay.month();
    if (lastWeekOfMonth)
      for (const StandingAmount& advance : e.advances) slip.advances.push_back({advance.code, advance.amount});
    if (random_.Chance(0.03)) slip.advances.push_back({reference::kAdvanceSalary, -RinggitBetween(random_, 50, 200, 10)});
    if (e.hostelDeduction) slip.deduction = Ringgit(10);
    return slip;
  }

  // The EPF base leaves out overtime, and the SOCSO/EIS base leaves out bonuses. Both bases are
  // floored at zero because unpaid leave lines are negative.
  void ApplyStatutory(Payslip& slip) {
    const Employee& e = *slip.employee;
    const QDate& payDate = slip.payDate;
    const Sen bonus = slip.Bonus();
    slip.epfBase = std::max<Sen>(0, slip.basic.amount + slip.Allowance() + bonus + slip.LeavePay() + slip.AdjPay());
    // Foreign employees get no EPF. The employee share is split between EPF on pay without the
    // bonus and the remainder, which is attributed to the bonus.
    if (!e.Foreign()) {
      const statutory::Shares epf = statutory::Epf(slip.epfBase);
      slip.eesEpf = epf.employee;
      slip.eerEpf = epf.employer;
      slip.epfOnNormal = statutory::Epf(slip.epfBase - bonus).employee;
      slip.epfOnAdditional = std::max<Sen>(0, slip.eesEpf - slip.epfOnNormal);
    }
    slip.socsoBase =
        std::max<Sen>(0, slip.basic.amount + slip.Allowance() + slip.Overtime() + slip.LeavePay() + slip.AdjPay());
    const statutory::Shares socso = statutory::Socso(slip.socsoBase, payDate, e.Foreign());
    const statutory::Shares eis = statutory::Eis(slip.socsoBase, payDate, e.Foreign());
    slip.eesSocso = socso.employee;
    slip.eerSocso = socso.employer;
    slip.eesEis = eis.employee;
    slip.eerEis = eis.employer;

    // Allowances on the tax-free list count toward gross but not toward normal remuneration or the
    // tax base.
    Sen taxFree = 0;
    for (const Line& line : slip.allowances)
      if (reference::TaxFreeAllowances().contains(line.code)) taxFree += line.amount;
    slip.normalRemuneration = slip.Gross() - bonus - taxFree;
    slip.additionalRemuneration = bonus;
    slip.taxBase = slip.normalRemuneration + bonus;
    slip.mtdBase = std::max<Sen>(0, slip.normalRemuneration - slip.epfOnNormal);
    const bool spouseRelief = e.maritalStatus == "M" && !e.spouseWorks;
    slip.spouseDeduction = spouseRelief ? statutory::SpouseRelief() : 0;
    slip.childDeduction = e.children * statutory::ChildRelief();
    // Monthly tax is computed only for monthly-paid employees; for daily-paid employees mtd stays
    // 0.
    if (e.Monthly()) {
      statutory::MonthlyTaxInput input;
      input.normalRemuneration = slip.normalRemuneration;
      input.additionalRemuneration = bonus;
      input.epfOnNormal = slip.epfOnNormal;
      input.epfOnAdditional = slip.epfOnAdditional;
      input.spouseRelief = spouseRelief;
      input.children = e.children;
      slip.mtd = statutory::MonthlyTax(input);
    }
    // A payslip never pays out less than nothing: voluntary deductions give way first.
    if (slip.NetPay() < 0) {
      slip.advances.clear();
      slip.deduction = 0;
    }
    // Checked again after the voluntary items are dropped; only then is the tax order deduction
    // waived. Cleared advances also lose their detail lines, because WriteLines runs later.
    if (slip.NetPay() < 0) slip.cp38 = 0;
  }

  // Restarts the totals when the pay date enters a new year, copies them into before, then adds
  // this slip. It must run after ApplyStatutory, because it reads taxBase, mtd and eesEpf.
  void AccumulateYear(Payslip& slip, size_t index) {
    YearToDate& year = yearToDate_[index];
    if (year.year != slip.payDate.year()) year = YearToDate{slip.payDate.year()};
    slip.before = year;
    year.gross += slip.Gross();
    year.remuneration += slip.taxBase;
    year.tax += slip.mtd;
    year.zakat += slip.zakat;
    year.epf += slip.eesEpf;
    slip.ytdGross = year.gross;
    slip.ytdTax = year.tax;
  }

  void Write(Payslip slip) {
    ApplyStatutory(slip);
    // slip.employee points into employees_, so the pointer difference is the employee's index into
    // yearToDate_.
    AccumulateYear(slip, static_cast<size_t>(slip.employee - employees_.data()));
    const Employee& e = *slip.employee;
    const QString& no = slip.number;
    const QDate periodStart(slip.payDate.year(), slip.payDate.month(), 1);
    // The audit date is set two days before the pay date.
    const QString stamp = TextDate(slip.payDate.addDays(-2));
    const Sen hrdfBase = slip.basic.amount + slip.Allowance();
    // The values follow the order of PayslipColumns one for one.
    payslips_.Insert({
        no, e.number, slip.batch, QString(e.payMode), slip.payDate, periodStart, e.project, e.position->code,
        e.unit->code,
        // Earnings and deductions
        ToRinggit(slip.basic.amount), ToRinggit(slip.Overtime()), ToRinggit(slip.Bonus()), ToRinggit(slip.Allowance()),
        ToRinggit(slip.AdjPay()), ToRinggit(slip.LeavePay()), 0.0, ToRinggit(slip.Advance()), ToRinggit(slip.deduction),
        // Statutory shares and bases
        ToRinggit(slip.eesEpf), ToRinggit(slip.eerEpf), ToRinggit(slip.eesSocso), ToRinggit(slip.eerSocso),
        ToRinggit(slip.eesEis), ToRinggit(slip.eerEis), ToRinggit(slip.baitulmal), ToRinggit(slip.epfBase),
        ToRinggit(slip.socsoBase), ToRinggit(slip.taxBase),
        // Tax and zakat
        ToRinggit(slip.mtd), ToRinggit(slip.cp38), ToRinggit(slip.TaxAfterZakat()), ToRinggit(slip.zakat),
        ToRinggit(slip.mtdBase), ToRinggit(slip.mtd), ToRinggit(slip.ytdGross), ToRinggit(slip.ytdTax),
        slip.cp38 > 0 ? QVariant(e.taxOrder.id) : QVariant(0),
        // Monthly tax deduction working columns
        ToRinggit(slip.normalRemuneration), ToRinggit(slip.additionalRemuneration), ToRinggit(slip.zakat),
        ToRinggit(slip.epfOnNormal), ToRinggit(slip.epfOnAdditional), 0.0, ToRinggit(slip.before.remuneration),
        ToRinggit(slip.before.tax), ToRinggit(slip.before.zakat), ToRinggit(slip.before.epf), 0.0,
        ToRinggit(slip.spouseDeduction), ToRinggit(slip.childDeduction),
        // Levy, days and hours
        ToRinggit(Percent(hrdfBase, kHrdfBasisPoints)), ToRinggit(hrdfBase), 0.0, slip.basic.units,
        slip.OvertimeHours(), slip.paidLeave, slip.unpaidLeave,
        // Audit
        "N", "admin", stamp, "16:30:00", "admin", stamp, "16:30:00",
    });
    payslipEmployees_.Insert({no, e.number, e.unit->taxArea, QVariant()});
    WriteLines(slip);
  }

  // Each line goes to its kind's table with an ID counting from 1 within this payslip and kind. It
  // is also written as a Payslip_Details row tagged with its pay type.
  void WriteLines(const Payslip& slip) {
    const QString& no = slip.number;
    const QString& employee = slip.employee->number;
    auto detail = [&](const Line& line, const char* payType) {
      details_.Insert({no, employee, line.code, payType, ToRinggit(line.amount)});
    };
    basicLines_.Insert({1, no, employee, slip.basic.units, slip.basic.rate, ToRinggit(slip.basic.amount)});
    detail(slip.basic, "Basic Pay");
    int overtimeId = 0;
    for (const Line& line : slip.overtime) {
      overtimeLines_.Insert({++overtimeId, no, employee, line.code, line.units, line.rate, ToRinggit(line.amount)});
      detail(line, "Overtime");
    }
    // The kinds whose lines are a code and an amount.
    const struct {
      const std::vector<Line>& lines;
      RowWriter& writer;
      const char* payType;
    } codedKinds[] = {{slip.allowances, allowanceLines_, "Allowance"},
                      {slip.bonuses, bonusLines_, "Bonus Pay"},
                      {slip.leave, leaveLines_, "Leave Pay"},
                      {slip.adjustments, adjustLines_, "Adjust Pay"}};
    for (const auto& kind : codedKinds) {
      int kindId = 0;
      for (const Line& line : kind.lines) {
        kind.writer.Insert({++kindId, no, employee, line.code, ToRinggit(line.amount)});
        detail(line, kind.payType);
      }
    }
    int advanceId = 0;
    for (const Line& line : slip.advances) {
      // A salary advance gets a voucher made by replacing the number's first two characters with
      // "PV", so PS0000121 becomes PV0000121. Other advances get an empty voucher.
      const QString voucher = line.code == reference::kAdvanceSalary ? "PV" + no.mid(2) : QString("");
      advanceLines_.Insert({++advanceId, no, employee, line.code, ToRinggit(line.amount), voucher});
      detail(line, "Advance");
    }
  }

  // Payslips keep pointers into this vector, so it must outlive the writer and must not reallocate
  // while the writer is in use.
  const std::vector<Employee>& employees_;
  Random& random_;
  // Holds one entry per employee, indexed in the same way as employees_.
  std::vector<YearToDate> yearToDate_;
  int lastYear_;
  qint64 numberedAfter_;            // payslips written before, numbered from 1
  QSet<QString> batchesWritten_;    // batches written before, which the payslips join
  RowWriter batches_;
  RowWriter payslips_;
  RowWriter payslipEmployees_;
  RowWriter details_;
  RowWriter basicLines_;
  RowWriter overtimeLines_;
  RowWriter allowanceLines_;
  RowWriter bonusLines_;
  RowWriter leaveLines_;
  RowWriter adjustLines_;
  RowWriter advanceLines_;
};

// In the order PayrollWriter::Write gives the values.
QStringList PayrollWriter::PayslipColumns() {
  // A column added here needs its value at the same place in Write's Insert.
  return {"PaySlip_No", "Employee_No", "Batch", "Pay_Mode", "Pay_Date", "Pay_Period", "Project", "Position_Code",
          "BU_Code",
          "Basic", "Overtime", "Bonus", "Allowance", "AdjPay", "LeavePay", "Others", "Advance", "Deduction",
          "EESEPF", "EEREPF", "EESSOCSO", "EERSOCSO", "EESSIP", "EERSIP", "BF", "EPF_Base", "SOCSO_Base", "Tax_Base",
          "ThisTax", "CP38", "TaxAfterZakat", "ThisZakat", "MTDTaxBase", "MTDTax", "YTDGross", "YTDTax",
          "CP38MontlyDeductionIDD",
          "Current_Normal_Remuneration", "Current_Additional_Remuneration", "Current_Zakat",
          "Current_EPF_Normal_Remuneration", "Current_EPF_Additional_Remuneration", "Current_Optional_Deduction",
          "Previous_Accum_Normal_Additional_Remuneration", "Previous_Accum_Tax_Pay", "Previous_Accum_Zakat",
          "Previous_Accum_EPF_Normal_Additional_Remuneration", "Previous_Accum_Opt_Deduction", "Spouse_Deduction",
          "Child_Deduction",
          "HRDF", "HRDF_Base", "ASB_Employee", "No_Days", "OT_Hours", "Paid_Leave", "Unpaid_Leave",
          "Payment_To_Disk", "Add_User", "Add_Date", "Add_Time", "Update_User", "Update_Date", "Update_Time"};
}

}  // namespace

// month steps through the first days of months, so a lastMonth on any day still includes its own
// month. Within a month, daily batches run in date order before the monthly batch. This order
// fixes payslip numbering and the order in which year-to-date totals build up.
PayrollTotals WritePayroll(db::Connection& connection, const std::vector<Employee>& employees, Random& random,
                           const QDate& firstMonth, const QDate& lastMonth, int weeklyPayDay, qint64 payslipsBefore) {
  PayrollWriter writer(connection, employees, random, lastMonth.year(), payslipsBefore);
  for (QDate month(firstMonth.year(), firstMonth.month(), 1); month <= lastMonth; month = month.addMonths(1)) {
    const QDate monthEnd = EndOfMonth(month);
    for (QDate day = month; day <= monthEnd; day = day.addDays(1))
      if (day.dayOfWeek() == weeklyPayDay) writer.DailyBatch(day);
    writer.MonthlyBatch(monthEnd);
  }
  return writer.Totals();
}

}  // namespace demo
