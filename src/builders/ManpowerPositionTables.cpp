#include "builders/ManpowerPositionTables.h"

#include <QDate>
#include <array>

#include "diskfiles/ShownValue.h"
#include "foundation/DBConnection.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlText.h"

namespace ManpowerPositionTables {
namespace {

const QString kEngineering = QStringLiteral("KWNC");
const QString kMarine = QStringLiteral("KQLC");

struct GroupRow {
  const char* companyId;
  const char* sister;
  const QString& code;
};

const GroupRow kGroup[] = {
    {"KDT_RN", "KDT_WQ", kEngineering},
    {"KDT_WQ", "KDT_RN", kMarine},
    {"KDT_RN_PZ", "KDT_WQ_PZ", kEngineering},
};
const GroupRow kAnyOther{nullptr, "KDT_RN_PZ", kMarine};

// The counts' columns of an employment group and status.
struct HeadCountColumn {
  const char* group;
  const char* status;
  int column;  // 0 to 3: executive permanent, executive contract, non-executive permanent and contract
};

const HeadCountColumn kHeadCounts[] = {
    {"Executive", "Permanent", 0},
    {"Executive", "Contract", 1},
    {"Non-Executive", "Permanent", 2},
    {"Non-Executive", "Contract", 3},
};
constexpr int kDailyPaidColumn = 3;

using Flags = std::array<int, 5>;  // Bumiputra, Chinese, Indian, Others, Foreigner

// A yes/no column reads as a truth value, or as -1 where a query leaves it a number.
bool IsYes(const QVariant& value) {
  if (db::Recordset::IsNull(value)) return false;
  return value.typeId() == QMetaType::Bool ? value.toBool() : value.toInt() == -1;
}

// A person whose race has no row, or whose race category is none of the
// four named, counts under "Others": every person paid is in the race table
// as he is in the table of employment groups.
Flags FlagsOf(const QVariant& raceCategory, const QVariant& foreignWorker) {
  if (IsYes(foreignWorker) || raceCategory.toString() == QLatin1String("FOREIGNER")) return Flags{0, 0, 0, 0, 1};
  const char* const categories[] = {"BUMIPURA", "CHINESE", "INDIAN"};
  Flags flags{0, 0, 0, 1, 0};
  for (int index = 0; index < 3; ++index) {
    if (raceCategory.toString() != QLatin1String(categories[index])) continue;
    flags = Flags{0, 0, 0, 0, 0};
    flags[static_cast<size_t>(index)] = 1;
  }
  return flags;
}

QString PeriodCondition(const QString& column, const QString& from, const QString& to) {
  return "Format(" + column + ",\"yyyy-MM-dd\") BETWEEN " + db::SqlLiteral(from) + " AND " + db::SqlLiteral(to);
}

QString SortableDate(const QString& text, const char* which) {
  const QDate date = QDate::fromString(text, QStringLiteral("dd-MM-yyyy"));
  if (!date.isValid())
    throw db::DbError(QStringLiteral("The %1 date %2 is not a date of the form dd-mm-yyyy.").arg(which, diskfiles::QuotedValue(text)));
  return date.toString(QStringLiteral("yyyy-MM-dd"));
}

class Writer {
 public:
  explicit Writer(db::Connection& temp)
      : counts_(temp.Prepare("INSERT INTO Manpower_Position_Report_Part_1 VALUES (?, ?, ?, ?, ?, ?)")),
        people_(temp.Prepare("INSERT INTO Manpower_Position_Report_Part_2 VALUES (?, ?, ?, ?, ?, ?, ?)")) {}

  void Counts(const QString& code, int column, qint64 count) {
    counts_->Bind(1, code);
    counts_->Bind(2, NameOf(code));
    for (int position = 0; position < 4; ++position) counts_->Bind(3 + position, position == column ? count : 0);
    counts_->Run();
  }

  void Person(const QString& group, const QString& code, const Flags& flags) {
    people_->Bind(1, group);
    people_->Bind(2, code);
    for (size_t position = 0; position < flags.size(); ++position)
      people_->Bind(3 + static_cast<int>(position), flags[position]);
    people_->Run();
  }

 private:
  std::unique_ptr<db::Statement> counts_;
  std::unique_ptr<db::Statement> people_;
};

// One company's rows, read from its own database. Every count is of people
// paid in the period, never of their payslips: the other staff by their
// employment group and status, and by their race; the daily-paid as one
// count and as "Contract Workders" by their race. Whoever has a daily
// payslip in the period counts as daily-paid only, so that one who moved
// between pay modes within it is still counted once.
void Count(db::Connection& company, const QString& code, const QString& from, const QString& to, Writer& writer) {
  const QString dailyPaid = "Payslip.Pay_Mode = 'D' AND " + PeriodCondition("[Payslip].[Pay_Date]", from, to);
  const QString notDailyPaid =
      " NOT IN (SELECT Payslip.Employee_No FROM Payslip WHERE Payslip.Employee_No IS NOT NULL AND " + dailyPaid + ")";
  const db::Recordset groups = company.OpenRecordset(
      "SELECT Employment_Group, Employment_Status, Count(*) AS No_Of_Emp FROM (SELECT DISTINCT Employee_No, "
      "Employment_Group, Employment_Status FROM View_Manpower_Position_Report_C WHERE " +
      PeriodCondition("[Pay_Date]", from, to) + " AND Employee_No" + notDailyPaid +
      ") GROUP BY Employment_Group, Employment_Status");
  for (const db::Recordset::Row& row : groups.Rows()) {
    for (const HeadCountColumn& headCount : kHeadCounts) {
      if (db::Recordset::IsNull(row[0]) || db::Recordset::IsNull(row[1])) continue;
      if (row[0].toString() == QLatin1String(headCount.group) && row[1].toString() == QLatin1String(headCount.status))
        writer.Counts(code, headCount.column, row[2].toLongLong());
    }
  }

  const qint64 daily =
      company.OpenRecordset("SELECT Count(*) FROM (SELECT DISTINCT Payslip.Employee_No FROM Payslip WHERE " +
                            dailyPaid + ")")
          .Fields(0)
          .toLongLong();
  if (daily > 0) writer.Counts(code, kDailyPaidColumn, daily);

  const db::Recordset people = company.OpenRecordset(
      "SELECT Payslip.Employee_No, B.Employment_Group, B.Race_Category_Code, B.Foreign_Workers FROM Payslip "
      "INNER JOIN View_Manpower_Position_Report_B AS B ON Payslip.Employee_No = B.Employee_No WHERE " +
      PeriodCondition("[Payslip].[Pay_Date]", from, to) + " AND Payslip.Employee_No" + notDailyPaid +
      " GROUP BY Payslip.Employee_No, B.Employment_Group, B.Race_Category_Code, B.Foreign_Workers");
  for (const db::Recordset::Row& row : people.Rows())
    writer.Person(db::Recordset::IsNull(row[1]) ? QString() : row[1].toString(), code, FlagsOf(row[2], row[3]));

  const db::Recordset contractWorkers = company.OpenRecordset(
      "SELECT Payslip.Employee_No, Race.Category_Code, Employee.Foreign_Workers "
      "FROM (Payslip INNER JOIN Employee ON Payslip.Employee_No = Employee.Employee_No) LEFT JOIN Race ON "
      "Employee.Race = Race.Race_Code WHERE " + dailyPaid +
      " GROUP BY Payslip.Employee_No, Race.Category_Code, Employee.Foreign_Workers");
  for (const db::Recordset::Row& row : contractWorkers.Rows())
    writer.Person(QStringLiteral("Contract Workders"), code, FlagsOf(row[1], row[2]));
}

}  // namespace

GroupCompany GroupOf(const QString& companyId) {
  for (const GroupRow& row : kGroup)
    if (companyId == QLatin1String(row.companyId)) return {row.sister, row.code};
  return {kAnyOther.sister, kAnyOther.code};
}

QString NameOf(const QString& code) {
  return code == kEngineering ? QStringLiteral("Brelt Engineering Service Sdn Bhd")
                              : QStringLiteral("Brelt Marine Sdn Bhd");
}

QString SisterCodeOf(const QString& code) { return code == kEngineering ? kMarine : kEngineering; }

bool Rebuild(const QString& companyId, const QString& dateFrom, const QString& dateTo) {
  const QString from = SortableDate(dateFrom, "From");
  const QString to = SortableDate(dateTo, "To");
  const GroupCompany group = GroupOf(companyId);
  db::Connection& sister = DBConnection::OtherCompanyConnection();
  db::Connection& temp = DBConnection::TempDbConnection();
  db::Transaction transaction(temp);
  temp.ExecuteNative("DELETE FROM Manpower_Position_Report_Part_1");
  temp.ExecuteNative("DELETE FROM Manpower_Position_Report_Part_2");
  Writer writer(temp);
  Count(DBConnection::CompanyConnection(), group.code, from, to, writer);
  const bool sisterOpen = sister.IsOpen();
  if (sisterOpen) Count(sister, SisterCodeOf(group.code), from, to, writer);
  transaction.Commit();
  return sisterOpen;
}

}  // namespace ManpowerPositionTables
