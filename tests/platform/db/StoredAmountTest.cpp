// The one reading of a stored amount in SQL: a number is itself, a text
// the amount a clerk's typing of it means, and a text that is no amount
// fails the statement as such, never taken for nothing or for its leading
// digits.
#include "JetFunctionsFixture.h"

namespace {

using StoredAmountTest = JetFunctionsFixture;

TEST_F(StoredAmountTest, AStoredAmountIsReadAsATypedOneIs) {
  ExpectAll({
      {"stored_amount(NULL)", "Null"},
      {"stored_amount(1200.5)", "1200.5"},
      {"stored_amount(7)", "7"},
      {"typeof(stored_amount(7))", "integer"},
      {"stored_amount('1,200.00')", "1200"},
      {"typeof(stored_amount('1,200.00'))", "real"},
      {"stored_amount(' -1,234,567.89 ')", "-1234567.89"},
      {"stored_amount('.25')", "0.25"},
      {"stored_amount('+5')", "5"},
      {"stored_amount('0.005')", "0.005"},
      {"stored_amount('abc')", "[Type mismatch: the stored amount \"abc\" is no amount.]"},
      {"stored_amount('1,2,3')", "[Type mismatch: the stored amount \"1,2,3\" is no amount.]"},
      {"stored_amount('0,123')", "[Type mismatch: the stored amount \"0,123\" is no amount.]"},
      {"stored_amount('1e3')", "[Type mismatch: the stored amount \"1e3\" is no amount.]"},
      {"stored_amount('')", "Null"},
      {"stored_amount(x'00')", "[Type mismatch: the stored amount a value of no text or number is no amount.]"},
  });
}

// The sum adds as the engine's own Sum does, each text read as above: whole
// numbers stay whole, nothing at all is Null, and a text that is no amount
// fails the sum rather than adding nothing or its leading digits.
TEST_F(StoredAmountTest, AStoredSumAddsEveryAmountAsReadAndRefusesOneThatIsNone) {
  connection.ExecuteNative(
      "CREATE TABLE Slip (Who TEXT, Amount REAL); INSERT INTO Slip VALUES ('A', 0.1), ('A', 0.2), ('A', '1,200.00'), "
      "('B', 3), ('B', 4), ('C', NULL), ('D', 'abc'), ('D', 5), ('E', 9223372036854775807), ('E', 1)");
  ExpectAll({
      {"(SELECT stored_sum(Amount) FROM Slip WHERE Who = 'A') = (SELECT Sum(CASE WHEN typeof(Amount) = 'text' "
       "THEN 1200.0 ELSE Amount END) FROM Slip WHERE Who = 'A')",
       "1"},
      {"(SELECT stored_sum(Amount) FROM Slip WHERE Who = 'A')", "1200.3"},
      {"(SELECT stored_sum(Amount) FROM Slip WHERE Who = 'B')", "7"},
      {"(SELECT typeof(stored_sum(Amount)) FROM Slip WHERE Who = 'B')", "real"},
      {"(SELECT stored_sum(Amount) FROM Slip WHERE Who = 'C')", "Null"},
      {"(SELECT stored_sum(Amount) FROM Slip WHERE Who = 'Z')", "Null"},
      {"(SELECT stored_sum(Amount) FROM Slip WHERE Who = 'D')",
       "[Type mismatch: the stored amount \"abc\" is no amount.]"},
      {"(SELECT stored_sum(x) FROM (SELECT 3 AS x UNION ALL SELECT 4))", "7"},
      {"(SELECT typeof(stored_sum(x)) FROM (SELECT 3 AS x UNION ALL SELECT 4))", "integer"},
      {"(SELECT stored_sum(x) FROM (SELECT 9223372036854775807 AS x UNION ALL SELECT 1))", "[integer overflow]"},
  });
}

// A statement that meets a text that is no amount fails as such, so that
// its reader can find and name where the text is stored.
TEST_F(StoredAmountTest, AStatementThatMeetsNoAmountFailsAsSuch) {
  connection.ExecuteNative("CREATE TABLE Slip (Amount REAL); INSERT INTO Slip VALUES (1), ('x')");
  for (const char* sql : {"SELECT stored_sum(Amount) FROM Slip", "SELECT stored_amount(Amount) FROM Slip"}) {
    try {
      connection.OpenRecordset(sql);
      ADD_FAILURE() << sql;
    } catch (const db::DbError& error) {
      EXPECT_TRUE(error.NotAnAmount()) << sql << ": " << error.Text().toStdString();
    }
  }
  try {
    connection.OpenRecordset("SELECT no_such_function(Amount) FROM Slip");
  } catch (const db::DbError& error) {
    EXPECT_FALSE(error.NotAnAmount());
  }
}

}  // namespace
