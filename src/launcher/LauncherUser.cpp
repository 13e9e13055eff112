/*
 * Before a route that reads it, checks that the command line's user has a row in SA_Users under
 * the company key. When there is no such row, it tells the user and ends the program.
 */
#include "launcher/LauncherUser.h"
#include "platform/db/SqlText.h"

#include "diskfiles/ShownValue.h"
#include "foundation/Lookup.h"
#include "foundation/ProgramEnd.h"
#include "foundation/SystemGlobals.h"
#include "platform/forms/Ui.h"

namespace Launcher {
namespace {

// A text literal of the command line's text, which may hold an apostrophe.

}  // namespace

void RequireUserOfCompany() {
  using namespace SystemFunction;
  // The admin's row is kept under "*" instead of a company code, the same key ReadUserPayMode
  // uses.
  const QString companyKey = UserId == "admin" ? QStringLiteral("*") : CompanyId;
  const QString found =
      LookupValue("User_Id", "SA_Users", "cid = " + db::SqlLiteral(companyKey) + " AND User_Id = " + db::SqlLiteral(UserId));
  if (!found.isEmpty()) return;
  const QString message =
      QStringLiteral(
          "The user %1 is not a user of the company %2, so no report can be opened. Ask the "
          "administrator to add the user to the company.")
          .arg(diskfiles::QuotedValue(UserId), diskfiles::QuotedValue(CompanyId));
  forms::Ui::Current().MsgBox(message, forms::vbOKOnly + forms::vbCritical);
  // The message box is shown first; ProgramEnd then carries the same text to whatever catches it.
  throw ProgramEnd(message);
}

}  // namespace Launcher
