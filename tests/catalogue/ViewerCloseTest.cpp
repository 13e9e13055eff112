/*
 * Tests that closing the viewer closes the temporary database connection.
 */
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "catalogue/ViewerClose.h"
#include "foundation/DBConnection.h"

namespace {

TEST(ViewerClose, ClosesAnOpenTemporaryDatabaseAndLaterFindsNothingToClose) {
  TempFolder folder;
  DBConnection::TempDbConnection().OpenFile(folder.File("Temp.mdb"), true);

  CloseTempDatabaseOnViewerClose();
  EXPECT_EQ(DBConnection::TempDbConnection().State(), db::Connection::Closed);

  // A second call finds the database already closed and must leave it closed.
  CloseTempDatabaseOnViewerClose();
  EXPECT_EQ(DBConnection::TempDbConnection().State(), db::Connection::Closed);
}

}  // namespace
