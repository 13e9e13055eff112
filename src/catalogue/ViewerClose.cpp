/*
 * Closes the temporary-database connection only when its state reads Open.
 */
#include "catalogue/ViewerClose.h"

#include "foundation/DBConnection.h"

void CloseTempDatabaseOnViewerClose() {
  db::Connection& temp = DBConnection::TempDbConnection();
  if (temp.State() == db::Connection::Open) temp.Close();
}
