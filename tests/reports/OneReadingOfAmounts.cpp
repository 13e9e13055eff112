// The tests of every row of the tables of launcher outputs (OneReadingOfAmounts.h).
#include "OneReadingOfAmounts.h"

#include <optional>
#include <vector>

namespace {

using forms::Forms;

// March 2025's payroll of two employees of two business units, P1 the
// payslip whose amount each test stores in another form.
//   payslip  basic  overtime  advance  EPF  SOCSO  EIS  tax   nett
//   P1 T01   1,000  100       -50      110  5      2    20    913
//   P2 T02     800   80         0       88  4      1     0    787
constexpr const char* kPayroll = R"(
  DELETE FROM Payslip; DELETE FROM Payslip_Detail_Basic; DELETE FROM Payslip_Detail_Overtime;
  DELETE FROM Payslip_Detail_Allowance; DELETE FROM Payslip_Detail_Bonus_Pay; DELETE FROM Payslip_Detail_Leave_Pay;
  DELETE FROM Payslip_Detail_Adjust_Pay; DELETE FROM Payslip_Detail_Advance;
  INSERT OR IGNORE INTO Category (Category_Code, Description, IDD) VALUES ('TA', 'Tawau Estate', 91), ('TB', 'Bintulu Yard', 92);
  INSERT OR IGNORE INTO Project (Project_Code, Description) VALUES ('PX1', 'Palm Oil Mill');
  INSERT OR IGNORE INTO Employee (Employee_No, Employee_Name) VALUES ('T01', 'ALI BIN ABU'), ('T02', 'CHONG WEI');
  INSERT OR IGNORE INTO OT_Type (OT_Code, Description) VALUES ('TOT', 'Test Overtime');
  INSERT OR IGNORE INTO Advance_Type (Advance_Code, Description) VALUES ('TAD', 'Salary Advance');
  INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Mode, Pay_Date, Pay_Period, Project, BU_Code, Basic, Overtime,
                       "Allowance", Bonus, LeavePay, AdjPay, Others, Advance, EESEPF, EEREPF, EESSOCSO, EERSOCSO,
                       EESSIP, EERSIP, TaxAfterZakat, CP38, ThisZakat, BF, Deduction) VALUES
    ('P1', 'T01', 'M', '2025-03-28 00:00:00', '2025-03-01 00:00:00', 'PX1', 'TA', 1000, 100, 0, 0, 0, 0, 0, -50,
     110, 130, 5, 18, 2, 2, 20, 0, 0, 0, 0),
    ('P2', 'T02', 'M', '2025-03-28 00:00:00', '2025-03-01 00:00:00', 'PX1', 'TB', 800, 80, 0, 0, 0, 0, 0, 0,
     88, 104, 4, 14, 1, 1, 0, 0, 0, 0, 0);
  INSERT INTO Payslip_Detail_Basic (ID, PaySlip_No, Employee_No, Amount) VALUES (1, 'P1', 'T01', 1000),
    (2, 'P2', 'T02', 800);
  INSERT INTO Payslip_Detail_Overtime (ID, PaySlip_No, Employee_No, OT_Type, Amount) VALUES (3, 'P1', 'T01', 'TOT', 100),
    (4, 'P2', 'T02', 'TOT', 80);
  INSERT INTO Payslip_Detail_Advance (ID, PaySlip_No, Employee_No, Advance_Code, Amount, Voucher) VALUES
    (5, 'P1', 'T01', 'TAD', -50, 'V1');
)";

// The figures a summary of basic, overtime, allowance, bonus, other pay,
// gross, total deductions, nett, the employer's EPF, SOCSO and EIS and his
// cost prints on each line: gross is the pay added, nett gross less the
// deductions, the cost gross and the employer's shares.
const std::vector<printedsums::AddsAcross> kByCost{{5, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}},
                                                   {7, {{5, 1}, {6, -1}}},
                                                   {11, {{5, 1}, {8, 1}, {9, 1}, {10, 1}}}};

}  // namespace

QStringList PayrollSummaryFaults(const report::ReportContent& content) {
  return printedsums::Faults(content, 12, kByCost);
}

namespace {

// A payslip's figures: its earnings lines and their total, its deduction
// lines and their total, and the nett pay; the totals print bold, the
// employer's shares under the earnings' total.
struct SlipFigures {
  std::vector<qint64> earnings, deductions;
  std::optional<qint64> totalEarnings, totalDeductions, nett;
};

}  // namespace

QStringList PayslipFaults(const report::ReportContent& content) {
  QStringList faults;
  if (!content.layout) return {QStringLiteral("no slip")};
  std::vector<SlipFigures> slips;
  int instance = -1;
  for (const report::LayoutPage& page : content.layout->pages)
    for (const report::LayoutItem& item : page.items) {
      const std::optional<qint64> sen = printedsums::Sen(item.text);
      if (item.band != report::BandKind::Detail || item.kind != report::ElementKind::Field || !sen) continue;
      if (item.instance != instance) slips.emplace_back();
      instance = item.instance;
      SlipFigures& slip = slips.back();
      const bool earningsSide = item.rect.right() < 150;
      if (item.style->font.bold) {
        std::optional<qint64>& total =
            earningsSide ? slip.totalEarnings : (slip.totalDeductions ? slip.nett : slip.totalDeductions);
        total = sen;
      } else if (!earningsSide) {
        slip.deductions.push_back(*sen);
      } else if (!slip.totalEarnings) {
        slip.earnings.push_back(*sen);
      }
    }
  if (slips.empty()) faults << QStringLiteral("no slip");
  for (const SlipFigures& slip : slips) {
    qint64 earned = 0, taken = 0;
    for (const qint64 sen : slip.earnings) earned += sen;
    for (const qint64 sen : slip.deductions) taken += sen;
    if (slip.totalEarnings != earned) faults << QStringLiteral("total earnings are not %1 sen").arg(earned);
    if (slip.totalDeductions != taken) faults << QStringLiteral("total deductions are not %1 sen").arg(taken);
    if (slip.nett != earned - taken) faults << QStringLiteral("nett pay is not %1 sen").arg(earned - taken);
  }
  return faults;
}


std::string RowName(const testing::TestParamInfo<AmountOutput>& info) {
  QString name = QString::fromLatin1(info.param.file).remove(".rpt") + "_" + QString::fromLatin1(info.param.stored);
  name.remove(' ').replace('.', '_').replace('-', '_');
  return name.toStdString();
}

void OneReadingOfAmountsTest::WritePayroll(const QString& literal) {
  db::Connection connection;
  connection.OpenFile(company.companyDatabase);
  connection.ExecuteNative(QString::fromLatin1(kPayroll));
  const QStringList stored = QString::fromLatin1(GetParam().stored).split('.');
  if (*GetParam().setUp) connection.ExecuteNative(QString::fromLatin1(GetParam().setUp));
  connection.ExecuteNative(
      QStringLiteral("UPDATE %1 SET \"%2\" = %3 WHERE PaySlip_No = 'P1'").arg(stored[0], stored[1], literal));
  if (GetParam().keptNegative)
    connection.ExecuteNative(QStringLiteral("UPDATE %1 SET \"%2\" = CASE WHEN typeof(\"%2\") IN ('integer', 'real') "
                                            "AND abs(\"%2\") < 9e999 THEN -\"%2\" WHEN typeof(\"%2\") = 'text' AND "
                                            "\"%2\" GLOB '[0-9]*' THEN '-' || \"%2\" ELSE \"%2\" END "
                                            "WHERE PaySlip_No = 'P1'")
                                 .arg(stored[0], stored[1]));
}

const frmCrystal_Report& OneReadingOfAmountsTest::Request(const QString& tag, const std::vector<LauncherField>& fields) {
  Restart();
  frmReport& launcher = Launch(QString::fromLatin1(GetParam().reportName));
  // A screen of one period (mm-yyyy) has its field set by the row.
  for (const auto& [index, date] : {std::pair(1, "01-03-2025"), std::pair(2, "31-03-2025")})
    if (launcher.TextField.Exists(index)) launcher.TextField(index).SetText(QString::fromLatin1(date));
  for (const LauncherField& field : fields) {
    if (field.combo)
      launcher.ComboBoxField(field.index).SetText(QString::fromLatin1(field.value));
    else
      launcher.TextField(field.index).SetText(QString::fromLatin1(field.value));
  }
  launcher.SetTag(tag);
  SystemFunction::ReportName = QString::fromLatin1(*GetParam().askedAs ? GetParam().askedAs : GetParam().reportName);
  // The older layouts' menus set the flag for their one request.
  if (GetParam().olderLayout) SystemFunction::OldLayoutFlag = QStringLiteral("OLD");
  if (GetParam().askedBy) {
    GetParam().askedBy();
  } else {
    Forms::get<frmCrystal_Report>().Show();
    launcher.OpenReport();
  }
  SystemFunction::OldLayoutFlag.clear();
  return Forms::get<frmCrystal_Report>();
}

Shown OneReadingOfAmountsTest::Show(const QString& literal) {
  WritePayroll(literal);
  const frmCrystal_Report& viewer = Request(QString::fromLatin1(GetParam().tag), GetParam().fields);
  Shown shown;
  if (!viewer.Content()) {
    shown.reason = viewer.lblNoReport.Caption();
    const std::vector<forms::ScriptedUi::Prompt> told = ui->Prompts(forms::PromptKind::MsgBox);
    if (GetParam().askedBy && !told.empty()) shown.reason = told.back().text;
    return shown;
  }
  EXPECT_EQ(ReportDeclare::OpenedReport().Definition().fileName, QString::fromLatin1(GetParam().file));
  for (const report::LayoutPage& page : viewer.Content()->layout->pages)
    for (const report::LayoutItem& item : page.items) shown.texts << item.text;
  return shown;
}

namespace {

// Whether the pages print the figure, one too wide for its box wrapped at
// its group separators onto lines of its own.
bool Prints(const QStringList& texts, const QString& figure) {
  for (const QString& text : texts)
    if (QString(text).remove(QLatin1Char('\n')) == figure) return true;
  return false;
}

}  // namespace

const report::ReportContent& OneReadingOfAmountsTest::Content() { return *Forms::get<frmCrystal_Report>().Content(); }

// The figure stored as text prints as the number does, and every total is
// its lines added; nothing, Null or an empty text, prints as nought.
TEST_P(OneReadingOfAmountsTest, AnAmountStoredAsTextPrintsAsTheNumberDoes) {
  const Shown number = Show(QStringLiteral("1234.5"));
  ASSERT_TRUE(number.reason.isEmpty()) << number.reason.toStdString();
  EXPECT_TRUE(Prints(number.texts, QStringLiteral("1,234.50"))) << number.texts.join(" | ").toStdString();
  QStringList faults = GetParam().faults(Content());
  EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();

  const Shown text = Show(QStringLiteral("'1,234.50'"));
  EXPECT_EQ(text.texts, number.texts);
  EXPECT_EQ(text.reason, number.reason);

  const Shown null = Show(QStringLiteral("NULL"));
  ASSERT_TRUE(null.reason.isEmpty()) << null.reason.toStdString();
  faults = GetParam().faults(Content());
  EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
  const Shown empty = Show(QStringLiteral("''"));
  EXPECT_EQ(empty.texts, null.texts);
  EXPECT_EQ(empty.reason, null.reason);
}

// A value that is no amount shows no report: the clerk is told the
// employee, the payslip and the amount, with what it holds.
TEST_P(OneReadingOfAmountsTest, AValueThatIsNoAmountIsNamedWhereItIsStored) {
  const std::pair<const char*, const char*> forms[] = {
      {"'abc'", "\"abc\""}, {"9e999", "\"Inf\""}, {"x'01'", "\"a blob of 1 bytes\""}};
  for (const auto& [literal, holds] : forms) {
    SCOPED_TRACE(literal);
    const Shown shown = Show(QString::fromLatin1(literal));
    ASSERT_FALSE(shown.reason.isEmpty()) << shown.texts.join(" | ").toStdString();
    for (const QString& part : {"The report \"" + QString::fromLatin1(GetParam().file) + "\" is not shown",
                                QStringLiteral("T01"), QStringLiteral("ALI BIN ABU"), QStringLiteral("payslip P1"),
                                QString::fromLatin1(GetParam().named), QStringLiteral("holds ") + holds,
                                QStringLiteral("then ask for the report again.")})
      EXPECT_TRUE(shown.reason.contains(part)) << part.toStdString() << "\n" << shown.reason.toStdString();
    EXPECT_FALSE(shown.reason.contains(QStringLiteral("P2")));
  }
}

// An amount of ten million million ringgit: every line still adds across to
// the sen, every total is its lines added, and the twin's totals agree.
TEST_P(OneReadingOfAmountsTest, AmountsAsLargeAsThePayrollHoldsAddUpToTheSen) {
  const Shown shown = Show(QStringLiteral("9999999999999.99"));
  ASSERT_TRUE(shown.reason.isEmpty()) << shown.reason.toStdString();
  EXPECT_TRUE(Prints(shown.texts, QStringLiteral("9,999,999,999,999.99"))) << shown.texts.join(" | ").toStdString();
  const QStringList faults = GetParam().faults(Content());
  EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
  if (QString::fromLatin1(GetParam().twinTag).isEmpty() && GetParam().twinFields.empty()) return;
  const std::vector<QStringList> totals = BandTexts(Content(), report::BandKind::ReportFooter);
  Request(QString::fromLatin1(GetParam().twinTag), GetParam().twinFields);
  ASSERT_TRUE(Forms::get<frmCrystal_Report>().Content().has_value());
  const std::vector<QStringList> twin = BandTexts(Content(), report::BandKind::ReportFooter);
  ASSERT_FALSE(totals.empty());
  ASSERT_FALSE(twin.empty());
  EXPECT_EQ(printedsums::LastAmounts(totals.back(), 12), printedsums::LastAmounts(twin.back(), 12));
}

