/*
 * Builds a throwaway company database for the engine's tests: a SQLite file in a temporary folder,
 * filled with payslips and their advance vouchers. An odbc.ini names that file as data source CO1,
 * and ODBCINI points at the odbc.ini for as long as the fixture lives. Reports are written into
 * the same folder and opened with their first table logged on to CO1.
 */
#include "EngineFixture.h"

#include <QFile>

namespace {

// Text columns compare without regard to case, so P4's pay mode 'd' matches 'D'. P2 has no voucher
// row.
constexpr const char* kFixture = R"(
  CREATE TABLE Payslip (PaySlip_No TEXT COLLATE NOCASE, Employee_No TEXT COLLATE NOCASE, Pay_Date DATETIME,
                        Advance REAL, Pay_Mode TEXT COLLATE NOCASE, BU_Code TEXT COLLATE NOCASE);
  INSERT INTO Payslip VALUES ('P1', 'E1', '2025-03-05 00:00:00', 1250, 'D', 'HQ');
  INSERT INTO Payslip VALUES ('P2', 'E2', '2025-03-28 00:00:00', 20, 'M', 'KL');
  INSERT INTO Payslip VALUES ('P3', 'E3', '2025-03-10 00:00:00', 0, 'D', 'KL');
  INSERT INTO Payslip VALUES ('P4', 'E4', '2025-04-02 00:00:00', 30.5, 'd', 'HQ');
  INSERT INTO Payslip VALUES ('P5', 'E5', '2025-03-11 00:00:00', 15, 'X', 'PG');
  CREATE TABLE Payslip_Detail_Advance (PaySlip_No TEXT COLLATE NOCASE, Voucher TEXT COLLATE NOCASE);
  INSERT INTO Payslip_Detail_Advance VALUES ('P1', 'V1');
  INSERT INTO Payslip_Detail_Advance VALUES ('P3', 'V2');
  INSERT INTO Payslip_Detail_Advance VALUES ('P4', 'V3');
  INSERT INTO Payslip_Detail_Advance VALUES ('P5', 'V4');
)";

QString ReadAll(const QString& path) {
  QFile file(path);
  file.open(QIODevice::ReadOnly);
  return QString::fromUtf8(file.readAll());
}

}  // namespace

// The database is filled before odbc.ini names it, so any report opened through CO1 sees these
// rows.
EngineFixture::EngineFixture() {
  connection_.OpenFile(folder_.File("co1.db"), true);
  connection_.ExecuteNative(QString::fromLatin1(kFixture));
  QFile ini(folder_.File("odbc.ini"));
  ini.open(QIODevice::WriteOnly);
  ini.write(QStringLiteral("[CO1]\nDriver=SQLite3\nDatabase=%1\n").arg(folder_.File("co1.db")).toUtf8());
  ini.close();
  // This sets the variable for the whole process. The destructor unsets it rather than restoring
  // any value set before.
  qputenv("ODBCINI", folder_.File("odbc.ini").toUtf8());
}

EngineFixture::~EngineFixture() { qunsetenv("ODBCINI"); }

QString EngineFixture::FixtureFile(const QString& name) {
  return QStringLiteral(ENGINE_TEST_DIR "/fixtures/") + name;
}

QString EngineFixture::ExpectedText(const QString& name) { return ReadAll(QStringLiteral(ENGINE_TEST_DIR "/expected/") + name); }

// Overwrites any file of that name in the fixture's folder and returns its full path for
// ReportDocument::Open.
QString EngineFixture::WriteReport(const QString& name, const QString& text) const {
  QFile file(folder_.File(name));
  file.open(QIODevice::WriteOnly);
  file.write(text.toUtf8());
  return folder_.File(name);
}

report::ReportDocument EngineFixture::OpenOnCompany(const QString& name, const QString& text) const {
  report::ReportDocument document = report::ReportDocument::Open(WriteReport(name, text));
  // Only the first table is given the DSN.
  document.Tables()[0].AddConnectionProperty(QStringLiteral("DSN"), QStringLiteral("CO1"));
  return document;
}
