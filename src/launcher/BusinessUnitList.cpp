// The launcher's business-unit list: every unit listed starts ticked, the
// units that payslips carry without a row of their own among them.
#include "foundation/AccessFilter.h"
#include "foundation/DBConnection.h"
#include "foundation/ListViewProcedures.h"
#include "foundation/SystemGlobals.h"
#include "foundation/UnitsWithoutRow.h"
#include "launcher/LaunchSteps.h"
#include "launcher/frmReport.h"

namespace Launcher {
namespace {

constexpr double kListTop = 300;

void FillBusinessUnits(frmReport& launcher, const QString& sql) {
  forms::ListView& list = launcher.ListViewBusinessUnit;
  list.SetVisible(true);
  list.SetTop(kListTop);
  // A load step run again (the hidden refresh button) lists each unit once.
  list.ListItems().Clear();
  db::Recordset units = DBConnection::CompanyConnection().OpenRecordset(sql);
  for (; !units.Eof(); units.MoveNext()) {
    const int before = list.ListItems().Count();
    SystemFunction::AddListViewRow(list, units.Fields("Category_Code").toString(),
                                   {units.Fields("Description").toString()});
    if (list.ListItems().Count() > before) list.ListItems()(list.ListItems().Count()).SetChecked(true);
  }
  // The units' names are read whole, not cut at the column's design width.
  list.ColumnHeaders()(2).FitToContents();
}

}  // namespace

void FillBusinessUnitsOfUser(frmReport& launcher) {
  const QString filter = SystemFunction::GetAccessFilter("Payroll_Station", SystemFunction::UserId);
  QString sql = "SELECT Category_Code, Description FROM Category WHERE Category_Code <> '' ";
  if (!filter.isEmpty()) sql += "AND Category_code" + filter;
  FillBusinessUnits(launcher, sql + SystemFunction::PaidUnitsWithoutRow(filter) + " ORDER BY Category_Code");
}

void FillAllBusinessUnits(frmReport& launcher) {
  FillBusinessUnits(launcher, "SELECT Category_Code, Description FROM Category WHERE Category_Code <> ''" +
                                  SystemFunction::PaidUnitsWithoutRow(QString()) + " ORDER BY Category_Code");
}

}  // namespace Launcher
