#include "exports/ExportDetailLists.h"

#include <QStringList>
#include <memory>

#include "exports/ExportSql.h"
#include "exports/ExportStaging.h"
#include "platform/db/Connection.h"
#include "platform/db/RowView.h"
#include "platform/db/SqlText.h"

namespace ExportDetailLists {
namespace {

struct ListColumn {
  const char* column;  // in the work table
  const char* field;   // in the detail table
};

struct DetailList {
  const char* table;
  std::vector<ListColumn> columns;
};

const std::vector<DetailList>& Lists() {
  static const std::vector<DetailList> lists = {
      {"Employee_Emergency_Contact",
       {{"EM Contact Name", "Contact_Name"}, {"EM Address", "Address"}, {"EM Telephone No", "Telephone_No"}}},
      {"Employee_Family_Members",
       {{"FM Contact Name", "Contact_Name"},
        {"FM Date Of Birth", "Date_Of_Birth"},
        {"FM Sex", "Sex"},
        {"FM Relationship", "Relationship"},
        {"FM Occupation", "Occupation"},
        {"FM Child", "Child"},
        {"FM No Of Child Relief", "No_Of_Child_Relief"}}},
      {"Employee_Education",
       {{"EDU School", "School"},
        {"EDU Year From", "Year_From"},
        {"EDU Year To", "Year_To"},
        {"EDU Major", "Major"},
        {"EDU Minor", "Minor"},
        {"EDU Grades", "Grades"}}},
      {"Employee_Course",
       {{"CT Course Title", "Course_Title"},
        {"CT Validity From", "Validity_From"},
        {"CT Validity To", "Validity_To"},
        {"CT Training Institution", "Training_Institution"}}},
  };
  return lists;
}

QString Company(const QString& table) { return QString::fromUtf8(ExportSql::kCompany) + '.' + table; }

// A detail value as text without blanks at either end, Null as "": numbers
// in the program's text form (a relief of 1.0 reads "1").
QString TrimmedText(const QString& field) {
  return "TRIM(CASE WHEN typeof(" + field + ") = 'real' THEN CStr(" + field + ") ELSE IFNULL(" + field +
         ", '') END, ' ')";
}

// One item of an employee's list: a lone item as it is, each of several
// numbered in ID order and followed by two blanks ("1) A  2) B  ").
QString JoinedItems(const QStringList& items) {
  if (items.size() == 1) return items.front();
  QString joined;
  for (qsizetype i = 0; i < items.size(); ++i) joined += QString::number(i + 1) + ") " + items[i] + "  ";
  return joined;
}

// Per list table: each employee's detail rows read once, in ID order, and
// each column's items joined in that order as the rows stream past. (The
// engine's window aggregates cost eight times the read for the same texts,
// and its plain aggregates join in an order it does not promise.)
ExportStaging::Part StageList(db::Connection& temp, const DetailList& list, const QString& name) {
  QStringList values;
  QStringList names;
  ExportStaging::Part part{name, {}, {}};
  for (std::size_t i = 0; i < list.columns.size(); ++i) {
    const QString v = "v" + QString::number(i);
    values << TrimmedText("d." + ExportSql::Name(QString::fromUtf8(list.columns[i].field)));
    names << v;
    part.columns << QString::fromUtf8(list.columns[i].column);
    part.values << name + "." + v;
  }
  ExportStaging::Create(temp, name, names);
  const std::unique_ptr<db::Statement> insert =
      temp.Prepare("INSERT INTO temp." + name + " VALUES (?" + QString(", ?").repeated(names.size()) + ")");
  QString employee;
  QString employeeKey;
  std::vector<QStringList> items(names.size());
  auto store = [&] {
    if (items.front().isEmpty()) return;
    insert->Bind(1, employee);
    for (std::size_t c = 0; c < items.size(); ++c) {
      insert->Bind(int(c) + 2, JoinedItems(items[c]));
      items[c].clear();
    }
    insert->Run();
  };
  // lower() folds ASCII letters only, as the detail tables' NOCASE column
  // compares: rows of one employee share the key whatever their case.
  temp.ReadNative("SELECT d.Employee_No, lower(d.Employee_No), " + values.join(", ") + " FROM " +
                      Company(QString::fromUtf8(list.table)) +
                      " AS d WHERE d.Employee_No IN (SELECT \"Employee No\" FROM " +
                      QString::fromUtf8(ExportSql::kStagedRows) + ") "
                      "ORDER BY d.Employee_No, d.ID, d.rowid",
                  [&](const db::RowView& row) {
                    const QString key = row.Text(1);
                    if (key != employeeKey) {
                      store();
                      employee = row.Text(0);
                      employeeKey = key;
                    }
                    for (std::size_t c = 0; c < items.size(); ++c) items[c] << row.Text(int(c) + 2);
                  });
  store();
  return part;
}

}  // namespace

std::vector<ExportStaging::Part> StageLists(db::Connection& temp) {
  std::vector<ExportStaging::Part> parts;
  for (const DetailList& list : Lists())
    parts.push_back(StageList(temp, list, "export_list" + QString::number(parts.size())));
  return parts;
}

ExportStaging::Part StageAllowances(db::Connection& temp, const std::vector<AllowanceType>& types) {
  const QString name = QStringLiteral("export_allowances");
  QStringList pivots;
  ExportStaging::Part part{name, {}, {}};
  for (std::size_t i = 0; i < types.size(); ++i) {
    const QString c = "c" + QString::number(i);
    pivots << "MAX(CASE WHEN code = " + db::SqlLiteral(types[i].code) + " THEN amount END) AS " + c;
    part.columns << ExportSql::AllowanceColumn(types[i].description, types[i].code);
    part.values << name + "." + c;
  }
  QStringList names;
  for (std::size_t i = 0; i < types.size(); ++i) names << "c" + QString::number(i);
  ExportStaging::Stage(
      temp, name, names,
      "WITH latest AS (SELECT a.Employee_No AS emp, t.Allowance_Code AS code, "
      "CASE WHEN typeof(a.Amount) = 'real' THEN CStr(a.Amount) ELSE a.Amount END AS amount, "
      "ROW_NUMBER() OVER (PARTITION BY a.Employee_No, t.Allowance_Code ORDER BY a.ID DESC, a.rowid DESC) AS r "
      "FROM " + Company("\"Allowance\"") + " AS a INNER JOIN " + Company("Allowance_Type") +
          " AS t ON a.Allowance_Code = t.Allowance_Code "
          "WHERE a.Employee_No IN (SELECT \"Employee No\" FROM " + QString::fromUtf8(ExportSql::kStagedRows) + ")) "
          "SELECT emp, " + pivots.join(", ") + " FROM latest WHERE r = 1 GROUP BY emp");
  return part;
}

}  // namespace ExportDetailLists
