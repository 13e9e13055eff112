// Whether a database may hold other rows than a read found: a commit by
// another connection since the read began, or a row this connection changed
// since it ended; what the read wrote into tables of its own is no change.
#include <gtest/gtest.h>

#include <functional>

#include "TempFolder.h"
#include "platform/db/Connection.h"
#include "platform/db/ReadWatch.h"

namespace {

class ReadWatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reader.OpenFile(folder.File("company.db"), true);
    reader.ExecuteNative("CREATE TABLE Payslip (PaySlip_No TEXT, EIS REAL); INSERT INTO Payslip VALUES ('P1', 3.69)");
    other.OpenFile(folder.File("company.db"));
  }

  TempFolder folder;
  db::Connection reader;  // the writer's own connection
  db::Connection other;   // another station's
};

TEST_F(ReadWatchTest, TellsAChangeSinceTheReadFromWhateverConnectionItComes) {
  using Step = std::function<void(db::Connection& reader, db::Connection& other)>;
  const Step ownTable = [](db::Connection& r, db::Connection&) {
    r.ExecuteNative("CREATE TEMP TABLE T (X); INSERT INTO T VALUES (1)");
  };
  const Step otherReads = [](db::Connection&, db::Connection& o) { o.OpenNative("SELECT * FROM Payslip"); };
  const Step otherCommits = [](db::Connection&, db::Connection& o) {
    o.ExecuteNative("UPDATE Payslip SET EIS = EIS + 0.01");
  };
  const Step readerChanges = [](db::Connection& r, db::Connection&) {
    r.ExecuteNative("UPDATE Payslip SET EIS = EIS + 0.01");
  };
  const struct {
    const char* what;
    Step during, after;
    bool changed;
  } cases[] = {
      {"nothing", {}, {}, false},
      {"the read's own table", ownTable, {}, false},
      {"a read of another connection", {}, otherReads, false},
      {"another station's commit during the read", otherCommits, {}, true},
      {"another station's commit after it", {}, otherCommits, true},
      {"this connection's change after it", {}, readerChanges, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    db::ReadWatch watch(reader);
    reader.OpenNative("SELECT * FROM Payslip");
    if (c.during) c.during(reader, other);
    watch.End();
    if (c.after) c.after(reader, other);
    EXPECT_EQ(watch.Changed(), c.changed);
    reader.ExecuteNative("DROP TABLE IF EXISTS temp.T");
  }
}

// Inside a transaction of its own, as a file is written, the watch sees
// every commit made before the transaction began.
TEST_F(ReadWatchTest, SeesInsideATransactionWhatWasCommittedBeforeIt) {
  db::ReadWatch watch(reader);
  reader.OpenNative("SELECT * FROM Payslip");
  watch.End();
  other.ExecuteNative("UPDATE Payslip SET EIS = EIS + 0.01");
  db::Transaction writing(reader);
  EXPECT_TRUE(watch.Changed());
}

}  // namespace
