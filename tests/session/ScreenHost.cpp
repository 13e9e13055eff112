// The program as the suite starts it, for the window-session tests of a
// screen that no visible window of the program opens: once the start-up has
// run, the screen is opened as its opener would open it.
//
//   breltpay-screen-host "user;COMPANY;Report Name" to-disk
//     the launcher's "To Disk" item, as its hidden button's pop-up menu
//     would choose it;
//   breltpay-screen-host "user;COMPANY;EA/EC Form" old-ea
//     the older EA statement screen, which nothing in the program opens:
//     the launcher's EA/EC Form button lists the year's statements on the
//     current screen, and the older screen is opened on that year, date and
//     list, the current screen hidden behind it.
#include <QTextStream>
#include <QTimer>

#include "annual/frmEA_Form.h"
#include "annual/frmEA_Form_OLD.h"
#include "app/ProgramRun.h"
#include "foundation/ListViewProcedures.h"
#include "launcher/frmReport.h"
#include "platform/forms/Forms.h"

namespace {

using forms::Forms;

void OpenOldStatementScreen() {
  Forms::get<frmReport>().cmdOther.Click();
  frmEA_Form& current = Forms::get<frmEA_Form>();
  current.Hide();
  frmEA_Form_OLD& old = Forms::get<frmEA_Form_OLD>();
  old.txtYear.SetText(current.txtYear.Text());
  old.txtRemark.SetText(current.txtRemark.Text());
  const forms::ListItemCollection& rows = current.ListViewEAForm.ListItems();
  for (int i = 1; i <= rows.Count(); ++i)
    SystemFunction::AddListViewRow(old.ListViewEAForm, rows(i).Text(),
                                   {rows(i).SubItems(1), rows(i).SubItems(2), "", rows(i).SubItems(5),
                                    rows(i).SubItems(4), rows(i).SubItems(6)});
  old.Show();
}

}  // namespace

int main(int argc, char** argv) {
  const QString screen = argc == 3 ? QString::fromLocal8Bit(argv[2]) : QString();
  if (screen != QLatin1String("to-disk") && screen != QLatin1String("old-ea")) {
    QTextStream(stderr) << "usage: breltpay-screen-host \"user;COMPANY;Report Name\" to-disk|old-ea\n";
    return 2;
  }
  // The program's own run on its command line alone; the screen is opened
  // from the event loop, as its opener's click would open it.
  ProgramHooks hooks;
  hooks.started = [screen] {
    if (screen == QLatin1String("to-disk"))
      QTimer::singleShot(0, [] { Forms::get<frmReport>().mnMaybankOld.Click(); });
    else
      QTimer::singleShot(0, OpenOldStatementScreen);
  };
  return RunProgram(2, argv, hooks);
}
