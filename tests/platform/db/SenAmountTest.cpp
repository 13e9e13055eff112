// sen_amount(x) is CDbl(Format(x, '0.00')) to the bit, without the text
// between them; a nought is nought, whatever sign the format's text wrote
// before it, as nothing that reads or prints a figure tells the two apart.
#include <QVariant>
#include <bit>
#include <cstdint>

#include "JetFunctionsFixture.h"

namespace {

using SenAmountTest = JetFunctionsFixture;

// The two readings of each value the query yields, as "value: sen_amount
// / CDbl(Format)" where their bits differ but for nought's sign.
QStringList Differing(db::Connection& connection, const QString& values) {
  const db::Recordset rows = connection.OpenNative(
      "SELECT v, sen_amount(v), CDbl(Format(v, '0.00')) FROM (" + values + ")");
  QStringList differing;
  for (const db::Recordset::Row& row : rows.Rows()) {
    const bool bothNull = db::Recordset::IsNull(row[1]) && db::Recordset::IsNull(row[2]);
    if (bothNull) continue;
    if (db::Recordset::IsNull(row[1]) != db::Recordset::IsNull(row[2]) ||
        (std::bit_cast<uint64_t>(row[1].toDouble()) != std::bit_cast<uint64_t>(row[2].toDouble()) &&
         !(row[1].toDouble() == 0 && row[2].toDouble() == 0)))
      differing << QString("%1: %2 / %3").arg(row[0].toString(), row[1].toString(), row[2].toString());
  }
  return differing;
}

TEST_F(SenAmountTest, IsTheNumberTheFormatPrintsReadBack) {
  const QStringList differing = Differing(
      connection,
      "SELECT 1.005 AS v UNION ALL SELECT 2.675 UNION ALL SELECT -2.675 UNION ALL SELECT 0.125 UNION ALL "
      "SELECT -0.004 UNION ALL SELECT -0.005 UNION ALL SELECT 0.0049999999 UNION ALL SELECT 0 UNION ALL "
      "SELECT 0.0 UNION ALL SELECT -0.0 UNION ALL SELECT 7 UNION ALL SELECT -123 UNION ALL "
      "SELECT 999999999.995 UNION ALL SELECT 1000000000.005 UNION ALL SELECT 123456789012.345 UNION ALL "
      "SELECT 9999999999999.99 UNION ALL SELECT 90071992547409.93 UNION ALL SELECT 1e17 UNION ALL "
      "SELECT -3.4e20 UNION ALL SELECT 4.9e-324 UNION ALL "
      "SELECT '1,234.565' UNION ALL SELECT ' 12.5 ' UNION ALL SELECT NULL");
  EXPECT_TRUE(differing.isEmpty()) << differing.join("\n").toStdString();
}

// Every thousandth of a sen between -20 and 20, and sums of payroll amounts
// as a double adds them, the half sens and their neighbours among them.
TEST_F(SenAmountTest, AgreesOverASweepOfFigures) {
  const QStringList differing = Differing(
      connection,
      "WITH RECURSIVE n(i) AS (SELECT -20000 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
      "SELECT i / 1000.0 AS v FROM n UNION ALL SELECT i * 0.105 + i * 1.33 FROM n UNION ALL "
      "SELECT i * 12345.675 FROM n");
  EXPECT_TRUE(differing.isEmpty()) << differing.mid(0, 20).join("\n").toStdString();
}

// Less than half a sen below nought is nought, and prints so.
TEST_F(SenAmountTest, LessThanHalfASenBelowNoughtIsNought) {
  ExpectAll({
      {"sen_amount(-0.004) = 0", "1"},
      {"Format(sen_amount(-0.004), '#,##0.00')", "0.00"},
      {"CStr(sen_amount(-0.004))", "0"},
  });
}

// What CDbl cannot read of the format's text fails as it fails there.
TEST_F(SenAmountTest, WhatCDblCannotReadIsATypeMismatch) {
  ExpectAll({
      {"sen_amount('abc')", "[Type mismatch]"},
      {"CDbl(Format(1.7976931348623157e308, '0.00'))", "[Type mismatch]"},
      {"sen_amount(1.7976931348623157e308)", "[Type mismatch]"},
      {"typeof(sen_amount(5))", "real"},
      {"sen_amount(NULL)", "Null"},
  });
}

}  // namespace
