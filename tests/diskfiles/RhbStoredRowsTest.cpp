#include <gtest/gtest.h>

#include "RhbCompany.h"

namespace {

QByteArray Expected(const char* name) { return ReadFile(QStringLiteral(BRELTPAY_DISKFILES_EXPECTED "/") + name); }

const QString kDisplayAgain = QStringLiteral(": press Display to list the month anew");

// The RHB outputs write each ticked row as the payroll stores it when they
// write, not as the list showed it: a row changed since its Display (an
// amount, a payslip gone from the month, an employee record gone) is left
// out and named with why.
class RhbStoredRowsTest : public RhbCompanyTest {
 protected:
  // What the clerk is told last, for the file written to `target`.
  QString Run(const char* description, const char* idd, const QString& target) {
    Ui().Clear();
    Ui().AnswerSave(target);
    Choose(description == QLatin1String("RHB EPF Excel Listing") ? "EPF" : "SOCSO", description, idd);
    return Ui().Prompts().empty() ? QString() : Ui().Prompts().back().text;
  }
};

// After the Display of the SOCSO list, another screen of the payroll zeroes
// E001's SOCSO, re-dates E002's payslip into February, changes e007's SOCSO
// and deletes E005's record. Each output writes the rows still stored as
// listed, and names the others.
TEST_F(RhbStoredRowsTest, EachSocsoOutputLeavesOutTheRowsChangedSinceDisplay) {
  Exec("UPDATE Payslip SET EESSOCSO = 0, EERSOCSO = 0 WHERE Employee_No = 'E001'");
  Exec("UPDATE Payslip SET Pay_Date = '2024-02-25 00:00:00' WHERE Employee_No = 'E002'");
  Exec("UPDATE Payslip SET EERSOCSO = 70 WHERE Employee_No = 'E007'");
  Exec("DELETE FROM Employee WHERE Employee_No = 'E005'");
  const QString noSocsoNow =
      "none of the employee's payslips of 03-2024 in the units listed holds a SOCSO contribution now" + kDisplayAgain;
  const QString ahmad = QStringLiteral("employee E001 (Ahmad bin Abu)");
  const QString siti = QStringLiteral("employee E002 (Siti Nurhaliza binti Abdul Rahman Al-Haj Omarr)");
  const QString obrien = QStringLiteral("employee E004 (O'Brien, J.)");
  const QString mei = QStringLiteral("employee E005 (Mei Ling)");
  const QString tan = QStringLiteral("employee e007 (Tan\u21b5Ah Kow)");
  const QString gone = QStringLiteral("the employee is not in the payroll's employee records");
  const QString localToo = QStringLiteral(
      "the employee is no foreign worker (Malaysian \"Y\" in the list), and this file carries foreign workers alone; "
      "the local file leaves the employee out too: ");
  struct Case {
    const char* description;
    const char* idd;
    const char* expected;  // the file worked out by hand; nullptr for a workbook
    QStringList named;     // each reason told, with the employees it names
  };
  const Case cases[] = {
      {"RHB Socso Text Format",
       "6",
       "RHB_SOCSO_StoredNow_March2024.txt",
       {noSocsoNow + ":\n" + ahmad + ";\n" + siti, gone + ":\n" + mei,
        "is RM 90.00 in the payroll now, not RM 99.99 as when the list was displayed" + kDisplayAgain + ":\n" + tan}},
      {"RHB EIS Text Format",
       "10",
       "RHB_EIS_StoredNow_March2024.txt",
       {noSocsoNow + ":\n" + ahmad + ";\n" + siti, gone + ":\n" + mei,
        "is RM 0.00 in the payroll now, not \"abc\" as when the list was displayed" + kDisplayAgain + ":\n" + obrien}},
      {"RHB Socso Excel Listing",
       "4",
       nullptr,
       {noSocsoNow + ":\n" + ahmad + ";\n" + siti, gone + ":\n" + mei,
        "is RM 90.00 in the payroll now, not RM 99.99 as when the list was displayed" + kDisplayAgain + ":\n" + tan}},
      {"RHB EIS Excel Listing", "9", nullptr, {noSocsoNow + ":\n" + ahmad + ";\n" + siti, gone + ":\n" + mei}},
      // The foreign workers' file sends the clerk to the local file only for
      // the rows that file writes.
      {"RHB Socso Text Format (Foreign Worker)",
       "7",
       nullptr,
       {localToo + noSocsoNow + ":\n" + ahmad + ";\n" + siti, localToo + gone + ":\n" + mei,
        localToo +
            "the employee's SOCSO contribution of 03-2024 is RM 90.00 in the payroll now, not RM 99.99 as when the "
            "list was displayed" +
            kDisplayAgain + ":\n" + tan}},
  };
  int number = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.description);
    const QString target = Out(QStringLiteral("output%1").arg(++number));
    const QString told = Run(c.description, c.idd, target);
    EXPECT_TRUE(told.startsWith("Process completed.\n\n")) << told.toStdString();
    for (const QString& named : c.named)
      EXPECT_TRUE(told.contains(named, Qt::CaseInsensitive)) << named.toStdString() << "\n---\n" << told.toStdString();
    if (c.expected) { EXPECT_EQ(ReadFile(target), Expected(c.expected)); }
  }
}

// Nothing left to write: no file, no number, and each employee named.
TEST_F(RhbStoredRowsTest, AnOutputWithNoRowStillStoredAsListedWritesNothing) {
  Exec("DELETE FROM Payslip");
  const QString numbers = RunningNumbers();
  for (const auto& [description, idd] : {std::pair{"RHB Socso Text Format", "6"}, {"RHB EIS Text Format", "10"},
                                        {"RHB Socso Excel Listing", "4"}}) {
    SCOPED_TRACE(description);
    const QString told = Run(description, idd, Out("nothing"));
    EXPECT_TRUE(told.startsWith("No record to proceed with.  Operation cancelled.")) << told.toStdString();
    EXPECT_TRUE(told.contains("employee E001 (Ahmad bin Abu)")) << told.toStdString();
    EXPECT_TRUE(told.contains("holds a SOCSO contribution now")) << told.toStdString();
  }
  EXPECT_TRUE(OutFiles().isEmpty());
  EXPECT_EQ(RunningNumbers(), numbers);
}

// With every row ticked the outputs read the month's payslips whole, with
// some unticked those of the ticked employees alone: either way they write
// the ticked rows the payroll still holds as listed and nobody the list does
// not show. E008, paid in March since the Display, is in neither file; E002
// (his payslip moved to February) and E005 (his record deleted) are named.
TEST_F(RhbStoredRowsTest, TheTickedRowsAloneAreWrittenHoweverManyAreTicked) {
  Exec("INSERT INTO Employee (Employee_No, Employee_Name, IC_No, New_IC_No, Socso_Code, Foreign_Workers) VALUES "
       "('E008', 'Paid Since Display', '121212121212', '121212121212', '121212121', 0)");
  Exec("INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Date, BU_Code, EESSOCSO, EERSOCSO, EESSIP, EERSIP, "
       "SOCSO_Base) VALUES ('S8', 'E008', '2024-03-25 00:00:00', 'HQ', 3.00, 4.00, 0.10, 0.10, 100)");
  Exec("UPDATE Payslip SET Pay_Date = '2024-02-25 00:00:00' WHERE Employee_No = 'E002'");
  Exec("DELETE FROM Employee WHERE Employee_No = 'E005'");
  const QByteArray everyRow = Expected("RHB_SOCSO_EveryRowTicked_March2024.txt");
  QByteArray withoutE006 = everyRow;
  withoutE006.replace("         800808088888000000001    Not Ticked                                    100\r\n", "");
  const QString named =
      "none of the employee's payslips of 03-2024 in the units listed holds a SOCSO contribution now" + kDisplayAgain +
      ":\nemployee E002 (Siti Nurhaliza binti Abdul Rahman Al-Haj Omarr).\nThe employee is not in the payroll's "
      "employee records:\nemployee E005 (Mei Ling).";
  struct Case {
    bool e006Ticked;
    const char* count;
    const QByteArray& expected;
  };
  const Case cases[] = {{true, "2 of the 7 ticked employees", everyRow}, {false, "2 of the 6 ticked employees", withoutE006}};
  int number = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    screen->ListViewAdvance.ListItems()(6).SetChecked(c.e006Ticked);
    const QString target = Out(QStringLiteral("every%1.txt").arg(++number));
    const QString told = Run("RHB Socso Text Format", "6", target);
    EXPECT_EQ(ReadFile(target), c.expected);
    EXPECT_TRUE(told.contains(QString(c.count) + " are not in the file:\n")) << told.toStdString();
    EXPECT_TRUE(told.contains(named, Qt::CaseInsensitive)) << told.toStdString();
    EXPECT_FALSE(told.contains("E008")) << told.toStdString();
  }
}

// The EPF listing: an amount changed, a payslip moved out of the month and
// an employee record deleted since Display each leave the row out, named.
TEST_F(RhbStoredRowsTest, TheEpfListingLeavesOutTheRowsChangedSinceDisplay) {
  forms::ListView& list = EpfList("12-2024");
  const char* const names[] = {"Ahmad bin Abu", "Chong Wei", "Lim Ah Kow", "Mary Tan"};
  for (int i = 0; i < 4; ++i) {
    const QString employeeNo = QStringLiteral("P%1").arg(i + 1);
    AddEpfEmployee(employeeNo, names[i], "850101145678", "1234", "2024-12-20 00:00:00", "110", "143", "1000");
    forms::ListItem& item = list.ListItems().Add(names[i]);
    item.SetSubItems(1, employeeNo);
    item.SetSubItems(7, "850101145678");
    item.SetSubItems(9, "110.00");
    item.SetSubItems(10, "143.00");
    item.SetSubItems(14, "1000.00");
    item.SetSubItems(15, "1234");
    item.SetChecked(true);
  }
  Exec("UPDATE Payslip SET EEREPF = 140 WHERE Employee_No = 'P2'");
  Exec("UPDATE Payslip SET Pay_Date = '2024-11-20 00:00:00' WHERE Employee_No = 'P3'");
  Exec("DELETE FROM Employee WHERE Employee_No = 'P4'");

  const QString told = Run("RHB EPF Excel Listing", "2", Out("EPF_January_2025_1.xls"));

  EXPECT_EQ(told.left(told.indexOf("\n\nThe file was written to:")),
            "Process completed.\n\n3 of the 4 ticked employees are not in the file:\n"
            "The employer's EPF share of 12-2024 is RM 140.00 in the payroll now, not RM 143.00 as when the list "
            "was displayed" +
                kDisplayAgain +
                ":\nemployee P2 (Chong Wei).\n"
                "None of the employee's payslips of 12-2024 in the units listed holds an EPF contribution now" +
                kDisplayAgain +
                ":\nemployee P3 (Lim Ah Kow).\nThe employee is not in the payroll's employee records:\n"
                "employee P4 (Mary Tan).")
      << told.toStdString();
  EXPECT_EQ(OutFiles(), QStringList{"EPF_January_2025_1.xls"});
}

// An amount counts when it is at least half a sen: one under it is left out
// and named, as every statutory file leaves it out, and the half sen
// itself rounds up to one sen.
TEST_F(RhbStoredRowsTest, AnAmountUnderHalfASenIsLeftOutAndNamed) {
  struct Case {
    const char* stored;  // E004's SOCSO, and E001's EIS
    const char* shown;   // as the list shows it
    bool counts;
    qint64 sen;  // the share to the sen, as the list keeps E001's EIS
  };
  const Case cases[] = {
      {"0.004", "0.00", false, 0},
      {"0.001", "0.00", false, 0},
      {"0.0049999", "0.00", false, 0},
      {"0.005", "0.01", true, 1},
  };
  forms::ListItemCollection& rows = screen->ListViewAdvance.ListItems();
  for (int i = 1; i <= rows.Count(); ++i) rows(i).SetChecked(i == 1 || i == 4);
  int number = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    Exec(QStringLiteral("UPDATE Payslip SET EESSOCSO = %1, EERSOCSO = 0 WHERE Employee_No = 'E004'").arg(c.stored));
    Exec(QStringLiteral("UPDATE Payslip SET EESSIP = %1, EERSIP = 0 WHERE Employee_No = 'E001'").arg(c.stored));
    rows(4).SetSubItems(4, c.shown);
    ShowShares(rows(4), c.stored, "0", 0, 0);
    rows(1).SetSubItems(15, c.shown);
    ShowShares(rows(1), "2.5", "10", c.sen, 0);
    struct Output {
      const char* description;
      const char* idd;
      const char* line;  // the line written when the amount counts
      QString named;     // who is left out when it does not
    };
    const Output outputs[] = {
        {"RHB Socso Text Format", "6",
         "         700707070707             O'Brien, J.                                   001\r\n",
         "The employee's SOCSO contribution of 03-2024 comes to 0.00 to the sen, and the file carries no contribution "
         "of nothing:\nemployee E004 (O'Brien, J.)."},
        {"RHB EIS Text Format", "10",
         "         850101145678123456789    Ahmad bin Abu                                 001\r\n",
         "The employee's EIS contribution of 03-2024 comes to 0.00 to the sen, and the file carries no contribution of "
         "nothing:\nemployee E001 (Ahmad bin Abu)."},
    };
    for (const Output& output : outputs) {
      SCOPED_TRACE(output.description);
      const QString target = Out(QStringLiteral("out%1.txt").arg(++number));
      const QString told = Run(output.description, output.idd, target);
      if (c.counts) {
        EXPECT_TRUE(ReadFile(target).contains(output.line)) << ReadFile(target).toStdString();
        EXPECT_FALSE(told.contains("to the sen")) << told.toStdString();
      } else {
        EXPECT_FALSE(ReadFile(target).contains("O'Brien") && QString(output.idd) == "6");
        EXPECT_TRUE(told.contains(output.named)) << told.toStdString();
      }
    }
  }
}

}  // namespace

namespace {

// An employee number holding a NUL character is his alone: ticked beside
// the employee whose number is the part before the NUL, each RHB output
// writes each of them from his own record and payslips, leaving nobody out.
TEST_F(RhbStoredRowsTest, ANulInAnEmployeeNumberIsHisAlone) {
  const QString odd = QString("E0") + QChar(0) + "X";
  Exec("INSERT INTO Employee (Employee_No, Employee_Name, IC_No, New_IC_No, Socso_Code, Foreign_Workers) VALUES "
       "('E0' || char(0) || 'X', 'Odd Number', '111111111111', '111111111111', '111', 0), "
       "('E0', 'Part Before', '222222222222', '222222222222', '222', 0)");
  Exec("INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Date, BU_Code, EESSOCSO, EERSOCSO, EESSIP, EERSIP, "
       "SOCSO_Base) VALUES ('S8', 'E0' || char(0) || 'X', '2024-03-25 00:00:00', 'HQ', 1.00, 2.00, 0.50, 0.50, 100), "
       "('S9', 'E0', '2024-03-25 00:00:00', 'HQ', 3.00, 4.00, 1.50, 1.50, 200)");
  screen->ListViewAdvance.ListItems().Clear();
  FillList(screen->ListViewAdvance,
           {{"Odd Number", "E0 X", "3.00", "", "Y", "111111111111", "1.00", true, "1", "2", 50, 50},
            {"Part Before", "E0", "7.00", "", "Y", "222222222222", "3.00", true, "3", "4", 150, 150}});
  screen->ListViewAdvance.ListItems()(1).SetSubItems(1, odd);
  const auto line = [](const char* ic, const char* name, const char* amount) {
    return QByteArray("         ") + ic + QByteArray(13, ' ') + QByteArray(name).leftJustified(46) + amount + "\r\n";
  };
  struct Output {
    const char* description;
    const char* idd;
    QByteArray file;  // empty for a workbook
  };
  const Output outputs[] = {
      {"RHB Socso Text Format", "6",
       line("111111111111", "Odd Number", "300") + line("222222222222", "Part Before", "700")},
      {"RHB EIS Text Format", "10",
       line("111111111111", "Odd Number", "100") + line("222222222222", "Part Before", "300")},
      {"RHB Socso Excel Listing", "4", {}},
      {"RHB EIS Excel Listing", "9", {}},
  };
  int number = 0;
  for (const Output& output : outputs) {
    SCOPED_TRACE(output.description);
    const QString target = Out(QStringLiteral("nul%1").arg(++number));
    const QString told = Run(output.description, output.idd, target);
    EXPECT_EQ(told, "Process completed.\n\nThe file was written to:\n" + target);
    if (!output.file.isEmpty()) { EXPECT_EQ(ReadFile(target), output.file); }
  }
}

}  // namespace
