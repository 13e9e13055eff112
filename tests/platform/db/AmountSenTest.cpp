// amount_sen: the one reading of a stored amount, in whole sen, and the
// naming of each stored value that is no amount where it is stored.
#include "JetFunctionsFixture.h"

namespace {

using AmountSenTest = JetFunctionsFixture;

// amount_sen with keys that play no part in a reading of an amount.
QString Read(const char* value) { return QStringLiteral("amount_sen(%1, 'E', 'P', 'Basic')").arg(value); }

struct Reading {
  const char* value;
  const char* sen;
};

// A text reads as the number it stands for, to the sen as a format of two
// places prints that number; nothing is Null, however it is held.
TEST_F(AmountSenTest, ReadsEveryFormOfAnAmountInWholeSen) {
  const Reading readings[] = {
      {"NULL", "Null"},
      {"''", "Null"},
      {"'   '", "Null"},
      {"1234.5", "123450"},
      {"'1,234.50'", "123450"},
      {"' -1,234,567.89 '", "-123456789"},
      {"'+5'", "500"},
      {"7", "700"},
      {"-7", "-700"},
      {"0.004", "0"},
      {"-0.004", "0"},
      {"0.005", "1"},
      {"-0.005", "-1"},
      {"'0.005'", "1"},
      {"1.005", "101"},
      {"2.675", "268"},
      {"'2.675'", "268"},
      {"9999999999999.99", "999999999999999"},
      {"'9,999,999,999,999.99'", "999999999999999"},
      {"92233720368547758", "9223372036854775800"},
  };
  for (const Reading& reading : readings)
    EXPECT_EQ(Evaluate(Read(reading.value)).toStdString(), reading.sen) << reading.value;
  EXPECT_EQ(Evaluate("typeof(" + Read("'1,234.50'") + ")"), "integer");
}

// Lines of the size a payroll of a few employees paid ten thousand million
// times their pay holds add to the sen as integers, where doubles would
// lose the last sen.
TEST_F(AmountSenTest, AmountsAddToTheSenHoweverLarge) {
  connection.ExecuteNative(
      "CREATE TABLE Slip (Amount REAL); INSERT INTO Slip VALUES (9999999999999.99), (3980.61), ('1,234.03'), "
      "(0.01), (NULL), ('')");
  EXPECT_EQ(Evaluate("(SELECT Sum(amount_sen(Amount, 'E', 'P', 'Basic')) FROM Slip)"), "1000000000521464");
}

// The stored numbers whose sen differ from what a format of two places
// prints of them, as "value: sen / printed".
QStringList UnlikeTheFormat(db::Connection& connection, const QString& values) {
  const db::Recordset rows =
      connection.OpenNative("SELECT v, " + Read("v") + ", Format(v, '0.00') FROM (" + values + ")");
  QStringList unlike;
  for (const db::Recordset::Row& row : rows.Rows()) {
    const QString printed = row[2].toString();
    if (db::Recordset::IsNull(row[1]) || row[1].toLongLong() != QString(printed).remove('.').toLongLong())
      unlike << QStringLiteral("%1: %2 / %3").arg(row[0].toString(), row[1].toString(), printed);
  }
  return unlike;
}

// The sen are those a format of two places prints, half a sen away from
// nought on the digits it shows: every thousandth of a sen between -20 and
// 20, sums of payroll amounts as a double adds them (the half sens and their
// neighbours among them), and figures up to ten million million ringgit.
TEST_F(AmountSenTest, TheSenAreThoseTheFormatPrints) {
  const QStringList unlike = UnlikeTheFormat(
      connection,
      "WITH RECURSIVE n(i) AS (SELECT -20000 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
      "SELECT i / 1000.0 AS v FROM n UNION ALL SELECT i * 0.105 + i * 1.33 FROM n UNION ALL "
      "SELECT i * 12345.675 FROM n UNION ALL SELECT 999999999.995 UNION ALL SELECT 1000000000.005 UNION ALL "
      "SELECT 123456789012.345 UNION ALL SELECT 9999999999999.99 UNION ALL SELECT 90071992547409.93 UNION ALL "
      "SELECT 4.9e-324 UNION ALL SELECT -0.0");
  EXPECT_TRUE(unlike.isEmpty()) << unlike.mid(0, 20).join("\n").toStdString();
}

struct NoAmountCase {
  const char* value;
  const char* shown;
};

// Each value that is no amount is named where it is stored, once, after the
// statement has read every row: the employee, the payslip, the column and
// what it holds.
TEST_F(AmountSenTest, AStatementNamesEveryValueThatIsNoAmountWithItsKeys) {
  const NoAmountCase cases[] = {
      {"'abc'", "abc"},
      {"'1,2,3'", "1,2,3"},
      {"9e999", "Inf"},
      {"-9e999", "-Inf"},
      {"x'0102'", "a blob of 2 bytes"},
      {"92233720368547758.08", "9.22337203685478e+16"},
      {"'92,233,720,368,547,759'", "92,233,720,368,547,759"},
  };
  for (const NoAmountCase& c : cases) {
    connection.ExecuteNative(
        "DROP TABLE IF EXISTS Slip; CREATE TABLE Slip (Emp TEXT, Slip TEXT, Basic REAL, Overtime REAL);"
        "INSERT INTO Slip VALUES ('E1', 'P1', 10, 1), ('E2', 'P2', " + QString(c.value) + ", 2), ('E3', 'P3', 30, "
        "'x y');");
    try {
      connection.OpenRecordset(
          "SELECT Sum(amount_sen(Basic, Emp, Slip, 'Basic')), Sum(amount_sen(Overtime, Emp, Slip, 'Overtime')) "
          "FROM Slip");
      ADD_FAILURE() << c.value;
    } catch (const db::DbError& error) {
      ASSERT_TRUE(error.NotAnAmount()) << c.value;
      ASSERT_EQ(error.NoAmounts().size(), 2u) << c.value << ": " << error.Text().toStdString();
      const db::StoredNoAmount& first = error.NoAmounts()[0];
      EXPECT_EQ((QStringList{first.employeeNo, first.payslipNo, first.column, first.shown}),
                (QStringList{"E2", "P2", "Basic", c.shown}));
      const db::StoredNoAmount& second = error.NoAmounts()[1];
      EXPECT_EQ((QStringList{second.employeeNo, second.payslipNo, second.column, second.shown}),
                (QStringList{"E3", "P3", "Overtime", "x y"}));
      EXPECT_TRUE(error.Text().contains("Basic of payslip P2 of employee E2 holds \"" + QString(c.shown) + "\""))
          << error.Text().toStdString();
    }
  }
}

// A statement is failed by what it met itself: the statements after it,
// and one that runs while another reads its rows, are not.
TEST_F(AmountSenTest, EachStatementAnswersForItsOwnValues) {
  connection.ExecuteNative(
      "CREATE TABLE Slip (Emp TEXT, Amount REAL); INSERT INTO Slip VALUES ('E1', 'abc'), ('E2', 5);"
      "CREATE TABLE Copy (Sen INTEGER);");
  EXPECT_THROW(connection.ExecuteNative("INSERT INTO Copy SELECT amount_sen(Amount, Emp, NULL, 'Amount') FROM Slip"),
               db::DbError);
  EXPECT_EQ(Evaluate("(SELECT amount_sen(Amount, Emp, NULL, 'Amount') FROM Slip WHERE Emp = 'E2')"), "500");
  int read = 0;
  try {
    connection.ReadNative("SELECT amount_sen(Amount, Emp, NULL, 'Amount') FROM Slip ORDER BY Emp", [&](const db::RowView&) {
      ++read;
      connection.ExecuteNative("INSERT INTO Copy SELECT amount_sen(Amount, Emp, NULL, 'Amount') FROM Slip WHERE Emp = 'E2'");
    });
    ADD_FAILURE();
  } catch (const db::DbError& error) {
    ASSERT_EQ(error.NoAmounts().size(), 1u);
    EXPECT_EQ(error.NoAmounts()[0].employeeNo, "E1");
  }
  EXPECT_EQ(read, 2);
  // The one whose payslip is not at hand is named by its employee.
  try {
    connection.OpenNative("SELECT amount_sen(Amount, Emp, NULL, 'EA_Form_New.Gross_Salary_Amt') FROM Slip");
    ADD_FAILURE();
  } catch (const db::DbError& error) {
    EXPECT_TRUE(error.Text().contains("EA_Form_New.Gross_Salary_Amt of employee E1 holds \"abc\""))
        << error.Text().toStdString();
  }
}

// The returns and Generate EA read amounts as amount_sen does: nothing is
// Null, and infinity is no amount, refused at once.
TEST_F(AmountSenTest, TheReturnsReadingTakesTheSameValuesAsAmounts) {
  ExpectAll({
      {"stored_amount('')", "Null"},
      {"stored_amount('  ')", "Null"},
      {"stored_amount(9e999)", "[Type mismatch: the stored amount \"Inf\" is no amount.]"},
      {"(SELECT stored_sum(x) FROM (SELECT -9e999 AS x UNION ALL SELECT 4))",
       "[Type mismatch: the stored amount \"-Inf\" is no amount.]"},
      {"(SELECT stored_sum(x) FROM (SELECT '' AS x UNION ALL SELECT 4))", "4"},
  });
}

}  // namespace
