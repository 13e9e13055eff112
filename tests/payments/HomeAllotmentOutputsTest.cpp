#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <optional>

#include "LauncherFixture.h"
#include "LayoutTexts.h"
#include "catalogue/frmCrystal_Report.h"
#include "payments/HomeAllotmentReportRequest.h"
#include "payments/frmHomeAllotment.h"

namespace {

using forms::Forms;

// A batch of the test's own on the demo company: ADAM has two equal lines,
// BADRUL two unequal ones, CHANDRA one below zero and ELLA one of a fifth of
// a sen, all banking with Maybank; DAVID banks with Public Bank and has a
// line below zero that takes back part of his other.
constexpr const char* kPeople = R"(
  INSERT INTO Bank (Bank_Code, Description, Online_Bank_Code) VALUES
    ('HAM', 'MALAYAN BANKING BERHAD', 'MBBEMYKL'), ('HAP', 'PUBLIC BANK BERHAD', 'PBBEMYKL');
  INSERT INTO "Position" (Position_Code, Position_Description) VALUES ('HAO', 'ALLOTMENT CLERK');
  INSERT INTO Employee (Employee_No, Employee_Name, Bank, "Position", Pay_Mode, Terminate_Date) VALUES
    ('HA1', 'ADAM BIN YUSOF', 'HAM', 'HAO', 'M', ''), ('HA2', 'BADRUL BIN HASHIM', 'HAM', 'HAO', 'M', ''),
    ('HA3', 'CHANDRA A/L RAJU', 'HAM', 'HAO', 'M', ''), ('HA4', 'DAVID WONG', 'HAP', 'HAO', 'M', ''),
    ('HA5', 'ELLA ANAK JOHN', 'HAM', 'HAO', 'M', '');
)";
// The batch, and every employee at the bank he starts the test with.
constexpr const char* kBatch = R"(
  UPDATE Employee SET Bank = CASE Employee_No WHEN 'HA4' THEN 'HAP' ELSE 'HAM' END
    WHERE Employee_No IN ('HA1', 'HA2', 'HA3', 'HA4', 'HA5');
  DELETE FROM Home_Allotment WHERE Reference_No = 'HA/OUT/1';
  INSERT INTO Home_Allotment (ID, Reference_No, Payment_Date, Employee_No, Amount, Ac_Holder, Ac_No) VALUES
    (1, 'HA/OUT/1', '10-03-2025', 'HA1', 200, 'SITI BINTI ADAM', '514012345671'),
    (2, 'HA/OUT/1', '10-03-2025', 'HA1', 200, 'SITI BINTI ADAM', '514012345671'),
    (3, 'HA/OUT/1', '10-03-2025', 'HA2', 100, 'BADRUL BIN HASHIM', '514012345672'),
    (4, 'HA/OUT/1', '10-03-2025', 'HA2', 250, 'NORA BINTI BADRUL', '514012345673'),
    (5, 'HA/OUT/1', '10-03-2025', 'HA3', -50, 'CHANDRA A/L RAJU', '514012345674'),
    (6, 'HA/OUT/1', '10-03-2025', 'HA4', 300, 'DAVID WONG', '3012345678'),
    (7, 'HA/OUT/1', '10-03-2025', 'HA4', -150, 'DAVID WONG', '3012345678'),
    (8, 'HA/OUT/1', '10-03-2025', 'HA5', 0.002, 'ELLA ANAK JOHN', '514012345675');
)";

// What one output of the screen took: the amounts it printed or paid, each
// as the list shows it, and its total; or the message that refused it.
struct Taken {
  QStringList amounts;
  QString total;
  QString refusal;
};

// The home allotment screen's list, its three reports and its diskette
// file, for the same ticked lines of one batch: every output holds one set
// of lines, each with the figure the list shows, or refuses the lines it
// cannot take as the list shows them, naming each.
class HomeAllotmentOutputsTest : public LauncherTest {
 protected:
  void SetUp() override {
    LauncherTest::SetUp();
    QDir().mkpath(folder.File("drives/a"));
    Launch("Home Allotment");
    DBConnection::CompanyConnection().ExecuteNative(QString::fromLatin1(kPeople));
  }
  void TearDown() override {
    HomeAllotmentReportRequest::Install(nullptr);
    LauncherTest::TearDown();
  }

  static frmHomeAllotment& Screen() { return Forms::get<frmHomeAllotment>(); }

  static void LoadBatch() {
    frmHomeAllotment& screen = Screen();
    if (!screen.FrameSearch.Visible()) screen.cmdSearch.Click();
    screen.txtPaymentDateFrom.SetText("01-01-2025");
    screen.txtPaymentDateTo.SetText("31-12-2025");
    screen.cmdView.Click();
    forms::ListItemCollection& found = screen.ListViewSearch.ListItems();
    for (int i = 1; i <= found.Count(); ++i) {
      if (found(i).Text() != QLatin1String("HA/OUT/1")) continue;
      screen.ListViewSearch.SetSelectedItem(&found(i));
      screen.ListViewSearch_ItemClick(found(i));
      return;
    }
    ADD_FAILURE() << "the batch is not found";
  }

  // Ticks the lines of the IDs listed alone.
  static void TickOnly(const QList<int>& ids) {
    forms::ListItemCollection& lines = Screen().ListViewHomeAllotment.ListItems();
    for (int i = 1; i <= lines.Count(); ++i)
      lines(i).SetChecked(ids.contains(lines(i).SubItems(frmHomeAllotment::kId).toInt()));
  }

  // The line of that ID as every message names it.
  static QString Named(int id) {
    forms::ListItemCollection& lines = Screen().ListViewHomeAllotment.ListItems();
    for (int i = 1; i <= lines.Count(); ++i)
      if (lines(i).SubItems(frmHomeAllotment::kId).toInt() == id)
        return QStringLiteral("line No. %1 of employee %2 (%3)")
            .arg(lines(i).Text(), lines(i).SubItems(frmHomeAllotment::kEmployeeNo),
                 lines(i).SubItems(frmHomeAllotment::kEmployeeName));
    return QStringLiteral("(no line %1)").arg(id);
  }

  // The amounts of the ticked lines as the list shows them, and their sum.
  static Taken Listed() {
    Taken listed;
    for (const forms::ListItem* line : Screen().TickedLines()) listed.amounts << line->SubItems(frmHomeAllotment::kAmount);
    listed.total = Screen().txtTotalAmountSelected.Caption();
    return listed;
  }

  QStringList Messages() const {
    QStringList texts;
    for (const auto& prompt : ui->Prompts(forms::PromptKind::MsgBox)) texts << prompt.text;
    return texts;
  }

  // A report of the Print menu: its detail lines' amounts and its total.
  Taken Print(const char* item) {
    ui->Clear();
    ui->AnswerMenu(item);
    Screen().cmdPrint.Click();
    Taken taken;
    if (!Forms::IsLoaded<frmCrystal_Report>() || !Forms::get<frmCrystal_Report>().Content()) {
      taken.refusal = Messages().join('\n');
      return taken;
    }
    const report::ReportContent& content = *Forms::get<frmCrystal_Report>().Content();
    for (const QStringList& line : BandTexts(content, report::BandKind::Detail)) taken.amounts << line.last();
    for (const QStringList& footer : BandTexts(content, report::BandKind::ReportFooter)) {
      const qsizetype label = footer.indexOf(QRegularExpression(QStringLiteral("^(Batch total|Total)$")));
      if (label >= 0) taken.total = footer.value(label + 1);
    }
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('\n').toStdString();
    Forms::Unload<frmCrystal_Report>();
    return taken;
  }

  // The diskette file: the amount of each credit record in ringgit as the
  // list shows them, the trailer's total; or the refusal.
  Taken Disk() {
    const QString path = folder.File("drives/a/ADV_14032025.TXT");
    QFile::remove(path);
    ui->Clear();
    Screen().cmdDisk.Click();
    Taken taken;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
      taken.refusal = Messages().join('\n');
      return taken;
    }
    const auto ringgit = [](const QByteArray& sen) {
      const qint64 value = sen.toLongLong();
      return QLocale(QLocale::English).toString(static_cast<double>(value) / 100, 'f', 2);
    };
    for (const QByteArray& record : file.readAll().split('\n')) {
      if (record.startsWith("D      C")) taken.amounts << ringgit(record.mid(36, 15));
      if (record.startsWith('T')) taken.total = ringgit(record.mid(31, 15));
    }
    taken.refusal = Messages().last();  // the completion, which names every line left out
    return taken;
  }
};

// ADAM's two equal lines and BADRUL's unequal ones are on the list, the
// Maybank report and the diskette alike, each with its figure, the totals
// the sums of the figures; DAVID's on the other banks' report, his line
// below zero with his other; every ticked line on the tracking report. A
// line the Maybank files do not pay (CHANDRA's below zero, ELLA's of nothing
// to the sen) refuses the Maybank report by name; the diskette refuses the
// one and leaves out the other, naming it. A line stored otherwise since the
// batch was shown refuses every output of its side, naming what changed; a
// line whose employee's bank moved is of both sides.
TEST_F(HomeAllotmentOutputsTest, EveryOutputHoldsTheListsLinesAndFiguresOrRefusesThemByName) {
  const QString below = QStringLiteral("its amount is below zero, and a bank pays no negative amount");
  const QString nothing =
      QStringLiteral("its amount comes to 0.00 to the sen, and a bank file pays no amount of nothing");
  const QString shownAgain = QStringLiteral("Click the batch in Search again to see it as stored");
  const QString movedToPublicBank =
      QStringLiteral("its Bank is \"PUBLIC BANK BERHAD\" in the payroll now, not \"MALAYAN BANKING BERHAD\" as when "
          "the list was loaded");
  const QString movedToMaybank =
      QStringLiteral("its Bank is \"MALAYAN BANKING BERHAD\" in the payroll now, not \"PUBLIC BANK BERHAD\" as when "
          "the list was loaded");
  struct Case {
    const char* what;
    QList<int> ticked;
    const char* meanwhile;  // another clerk's change once the batch is shown
    // Each output's figures and total, or what its refusal names (a line's
    // ID, then what it says of it).
    Taken maybank, others, tracking, disk;
  };
  const QStringList maybankLines{"200.00", "200.00", "100.00", "250.00"};
  const Case cases[] = {
      {"the lines every output pays", {1, 2, 3, 4, 6, 7}, "",
       {maybankLines, "750.00", {}}, {{"300.00", "-150.00"}, "150.00", {}},
       {{"200.00", "200.00", "100.00", "250.00", "300.00", "-150.00"}, "900.00", {}},
       {maybankLines, "750.00", "2 of the 6 ticked lines are not in the file"}},
      {"a Maybank line below zero", {1, 2, 3, 4, 5, 6, 7}, "",
       {{}, {}, "5|" + below}, {{"300.00", "-150.00"}, "150.00", {}},
       {{"200.00", "200.00", "100.00", "250.00", "-50.00", "300.00", "-150.00"}, "850.00", {}},
       {{}, {}, "5|" + below}},
      {"a Maybank line of nothing to the sen", {1, 2, 3, 4, 6, 7, 8}, "",
       {{}, {}, "8|" + nothing}, {{"300.00", "-150.00"}, "150.00", {}},
       {{"200.00", "200.00", "100.00", "250.00", "300.00", "-150.00", "0.00"}, "900.00", {}},
       {maybankLines, "750.00", "8|" + nothing}},
      {"a Maybank line changed after the batch was shown", {1, 2, 3, 4, 6, 7},
       "UPDATE Home_Allotment SET Amount = 110 WHERE Reference_No = 'HA/OUT/1' AND ID = 3",
       {{}, {}, "3|its amount is RM 110.00 in the payroll now, not RM 100.00 as when the list was "
           "loaded"}, {{"300.00", "-150.00"}, "150.00", {}},
       {{}, {}, "3|its amount is RM 110.00 in the payroll now, not RM 100.00 as when the list was loaded"},
       {{}, {}, "3|its amount is RM 110.00 in the payroll now, not RM 100.00 as when the list was loaded"}},
      {"another bank's line changed after the batch was shown", {1, 2, 3, 4, 6, 7},
       "UPDATE Home_Allotment SET Ac_Holder = 'MARY WONG' WHERE Reference_No = 'HA/OUT/1' AND ID = 6",
       {maybankLines, "750.00", {}}, {{}, {}, "6|its A/c Holder is \"MARY WONG\" in the payroll now, not \"DAVID "
           "WONG\" as when the list was loaded"},
       {{}, {}, "6|its A/c Holder is \"MARY WONG\" in the payroll now, not \"DAVID WONG\" as when the list was loaded"},
       {maybankLines, "750.00", "2 of the 6 ticked lines are not in the file"}},
      // An employee's bank moved behind the list refuses the report of the
      // bank the list shows and the report of the bank stored, naming both
      // banks: neither prints fewer lines than the clerk was shown.
      {"a Maybank employee moved to another bank after the batch was shown", {1, 2, 3, 4, 6, 7},
       "UPDATE Employee SET Bank = 'HAP' WHERE Employee_No = 'HA2'",
       {{}, {}, "3|" + movedToPublicBank}, {{}, {}, "3|" + movedToPublicBank}, {{}, {}, "3|" + movedToPublicBank},
       {{"200.00", "200.00"}, "400.00", "3|its employee's bank in the payroll's employee records is not Maybank"}},
      {"another bank's employee moved to Maybank after the batch was shown", {1, 2, 3, 4, 6, 7},
       "UPDATE Employee SET Bank = 'HAM' WHERE Employee_No = 'HA4'",
       {{}, {}, "6|" + movedToMaybank}, {{}, {}, "6|" + movedToMaybank}, {{}, {}, "6|" + movedToMaybank},
       {{}, {}, "6|" + movedToMaybank}},
      {"a Maybank line deleted after the batch was shown", {1, 2, 3, 4, 6, 7},
       "DELETE FROM Home_Allotment WHERE Reference_No = 'HA/OUT/1' AND ID = 4",
       {{}, {}, "4|it is no longer stored in the batch"}, {{"300.00", "-150.00"}, "150.00", {}},
       {{}, {}, "4|it is no longer stored in the batch"},
       {{"200.00", "200.00", "100.00"}, "500.00", "4|it is no longer stored in the batch"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DBConnection::CompanyConnection().ExecuteNative(QString::fromLatin1(kBatch));
    LoadBatch();
    TickOnly(c.ticked);
    Screen().TotalAmountSelected();
    // The list shows ELLA's fifth of a sen as the files read it.
    const Taken listed = Listed();
    EXPECT_TRUE(listed.amounts.contains("0.00") == c.ticked.contains(8));
    DBConnection::CompanyConnection().ExecuteNative(QString::fromLatin1(c.meanwhile));

    const std::pair<const char*, Taken> outputs[] = {{"Maybank report", Print("mnHomeAllotmentReport")},
                                                     {"others' report", Print("mnHomeAllotmentAll")},
                                                     {"tracking report", Print("mnHomeAllotmentActivitiesTrackingReport")},
                                                     {"diskette", Disk()}};
    const Taken* expected[] = {&c.maybank, &c.others, &c.tracking, &c.disk};
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(outputs[i].first);
      const Taken& taken = outputs[i].second;
      const Taken& want = *expected[i];
      QStringList printed = taken.amounts, wanted = want.amounts;
      printed.sort();
      wanted.sort();
      EXPECT_EQ(printed, wanted);
      EXPECT_EQ(taken.total, want.total);
      // Every figure is one the list shows for a ticked line.
      for (const QString& amount : taken.amounts) EXPECT_TRUE(listed.amounts.contains(amount)) << amount.toStdString();
      if (want.refusal.isEmpty()) {
        EXPECT_TRUE(taken.refusal.isEmpty() || i == 3) << taken.refusal.toStdString();
        continue;
      }
      const QString id = want.refusal.section('|', 0, 0);
      const QString named = id.toInt() > 0 ? Named(id.toInt()) : want.refusal;
      EXPECT_TRUE(taken.refusal.contains(named)) << named.toStdString() << "\nin\n" << taken.refusal.toStdString();
      EXPECT_TRUE(taken.refusal.contains(want.refusal.section('|', 1), Qt::CaseInsensitive))
          << taken.refusal.toStdString();
      if (want.refusal.contains("stored") && i < 3) { EXPECT_TRUE(taken.refusal.contains(shownAgain)); }
    }
  }
}

// Totals past ten trillion ringgit: the list and every report add the lines
// to the sen, each report's total (and the tracking report's bank totals)
// the figures it prints above it, as the list adds them; a total past what
// whole sen can count is said to be too large on the list and on every
// report alike, never printed as another figure.
TEST_F(HomeAllotmentOutputsTest, EveryTotalAddsTheLinesToTheSenHoweverLarge) {
  struct Case {
    const char* what;
    int maybankLines;  // of 9,999,999,999,999.99 each
    int otherLines;    // of 9,999,999,999,999.99 each, and one of 1,999,999,999,999.89
    const char* listed;
    const char* maybank;
    const char* others;
    std::vector<const char*> tracking;  // the bank totals, then the batch's
  };
  const char* const tooLarge = "Too large to total";
  const Case cases[] = {
      {"three Maybank lines and eleven of another bank", 3, 10, "131,999,999,999,999.76", "29,999,999,999,999.97",
       "101,999,999,999,999.79", {"29,999,999,999,999.97", "101,999,999,999,999.79", "131,999,999,999,999.76"}},
      {"9,300 Maybank lines", 9300, 0, tooLarge, tooLarge, "1,999,999,999,999.89",
       {tooLarge, "1,999,999,999,999.89", tooLarge}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DBConnection::CompanyConnection().ExecuteNative(
        QStringLiteral("DELETE FROM Home_Allotment WHERE Reference_No = 'HA/OUT/1'; "
                       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO Home_Allotment (ID, Reference_No, Payment_Date, Employee_No, Amount, Ac_Holder, Ac_No) "
                       "SELECT i, 'HA/OUT/1', '10-03-2025', CASE WHEN i <= %2 THEN 'HA1' ELSE 'HA4' END, "
                       "CASE WHEN i = %1 THEN 1999999999999.89 ELSE 9999999999999.99 END, 'SITI BINTI ADAM', "
                       "'514012345671' FROM n")
            .arg(c.maybankLines + c.otherLines + 1)
            .arg(c.maybankLines));
    LoadBatch();
    EXPECT_EQ(Screen().txtTotalAmountSelected.Caption(), QString::fromLatin1(c.listed));
    EXPECT_EQ(Print("mnHomeAllotmentReport").total, QString::fromLatin1(c.maybank));
    EXPECT_EQ(Print("mnHomeAllotmentAll").total, QString::fromLatin1(c.others));
    ui->Clear();
    ui->AnswerMenu("mnHomeAllotmentActivitiesTrackingReport");
    Screen().cmdPrint.Click();
    ASSERT_TRUE(Forms::IsLoaded<frmCrystal_Report>() && Forms::get<frmCrystal_Report>().Content());
    const report::ReportContent& content = *Forms::get<frmCrystal_Report>().Content();
    QStringList totals;
    for (const QStringList& footer : BandTexts(content, report::BandKind::GroupFooter))
      if (footer.size() >= 2 && footer.first().startsWith(QLatin1String("Total for "))) totals << footer.last();
    for (const QStringList& footer : BandTexts(content, report::BandKind::ReportFooter)) {
      const qsizetype label = footer.indexOf(QStringLiteral("Batch total"));
      if (label >= 0) totals << footer.value(label + 1);
    }
    QStringList wanted;
    for (const char* total : c.tracking) wanted << QString::fromLatin1(total);
    EXPECT_EQ(totals, wanted);
    Forms::Unload<frmCrystal_Report>();
  }
}

}  // namespace
