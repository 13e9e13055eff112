#include <fcntl.h>
#include <algorithm>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "RhbCompany.h"

namespace {

using forms::PromptKind;

QByteArray Expected(const char* name) { return ReadFile(QStringLiteral(BRELTPAY_DISKFILES_EXPECTED "/") + name); }

// The prompts' texts, one a line, for a failure to show.
std::string Texts(const std::vector<forms::ScriptedUi::Prompt>& prompts) {
  QStringList texts;
  for (const auto& prompt : prompts) texts << prompt.text;
  return texts.join("\n---\n").toStdString();
}

// The names in the folder, whatever stands there (a pipe too).
QStringList Names(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
}

class RhbTextFilesTest : public RhbCompanyTest {};

// The local SOCSO file takes every ticked row, the foreign worker and the
// employee marked foreign after Display included; the foreign file only the
// "N" rows. The EIS file leaves out rows without an EIS amount above zero.
// Both take line breaks out of the name: one would split the record.
TEST_F(RhbTextFilesTest, WritesTheTickedRowsOfEachFile) {
  struct Case {
    const char* description;
    const char* idd;
    const char* proposed;
    const char* expected;
  };
  const Case cases[] = {
      {"RHB Socso Text Format", "6", "SOCSO_March_2024_1.txt", "RHB_SOCSO_March2024.txt"},
      {"RHB Socso Text Format (Foreign Worker)", "7", "SOCSO_March_2024_1(Foreign_Workers).txt",
       "RHB_SOCSO_ForeignWorkers_March2024.txt"},
      {"RHB EIS Text Format", "10", "SIP_March_2024_1.txt", "RHB_EIS_March2024.txt"},
  };
  for (const Case& c : cases) {
    Ui().Clear();
    const QString target = Out(c.proposed);
    Ui().AnswerSave(target);

    Choose("SOCSO", c.description, c.idd);

    EXPECT_EQ(ReadFile(target), Expected(c.expected)) << c.description;
    const auto& prompts = Ui().Prompts();
    ASSERT_EQ(prompts.size(), 2u) << c.description;
    EXPECT_EQ(prompts[0].kind, PromptKind::SaveDialog);
    EXPECT_EQ(prompts[0].text, Desktop() + "/" + c.proposed);
    EXPECT_EQ(prompts[0].folder, Desktop());
    EXPECT_EQ(prompts[0].details, QStringList{"Text Files (*.txt)|*.txt"});
    EXPECT_EQ(prompts[1].kind, PromptKind::MsgBox);
    // The ticked rows each file leaves out are named before the path
    // (EachOutputNamesTheTickedEmployeesItLeavesOut).
    EXPECT_TRUE(prompts[1].text.startsWith("Process completed.\n\n"));
    EXPECT_TRUE(prompts[1].text.contains("\n\nThe file was written to:\n/"));
    EXPECT_EQ(prompts[1].style, forms::vbInformation);
    EXPECT_EQ(prompts[1].title, "Completed");
  }
  EXPECT_EQ(RunningNumbers(), "6:20240410:1 7:20240410:1 10:20240410:1");
}

// Every RHB output names each ticked employee it holds no line for, with
// why, as the bank files name the lines they leave out: in its completion,
// and where it holds none, in its refusal.
TEST_F(RhbTextFilesTest, EachOutputNamesTheTickedEmployeesItLeavesOut) {
  const QString ahmad = QStringLiteral("employee E001 (Ahmad bin Abu)");
  const QString siti = QStringLiteral("employee E002 (Siti Nurhaliza binti Abdul Rahman Al-Haj Omarr)");
  const QString raj = QStringLiteral("employee E003 (Raj a/l Muthu)");
  const QString obrien = QStringLiteral("employee E004 (O'Brien, J.)");
  const QString mei = QStringLiteral("employee E005 (Mei Ling)");
  const QString tan = QStringLiteral("employee e007 (Tan\u21b5Ah Kow)");
  const QString noEis = QStringLiteral("%2 EIS amount \"%1\" is no amount above 0.00, and this file carries EIS "
                                       "amounts above 0.00 alone");
  const QString localWorker = QStringLiteral(
      "The employee is no foreign worker, and this listing carries foreign workers alone: the local workers' listing "
      "carries the employee");
  // The local workers' listing leaves out E005, marked foreign worker since
  // the list was shown: the foreign one does not send the clerk to it.
  const QString notInEither = QStringLiteral(
      "The employee is no foreign worker, and this listing carries foreign workers alone; the local workers' listing "
      "leaves the employee out too: the employee's record marks the employee as a foreign worker since the list was "
      "displayed: press Display to list "
      "the month anew");
  // The list shows an EIS amount of "abc" where the payroll holds none.
  const QString eisChanged = QStringLiteral(
      "The employee's EIS contribution of 03-2024 is RM 0.00 in the payroll now, not \"abc\" as when the list was "
      "displayed: press Display to list the month anew");
  struct Case {
    const char* description;
    const char* idd;
    std::vector<int> ticked;  // rows of the list, from 1; empty: as the fixture ticks them
    QString leftOut;          // "" when the output holds every ticked row
  };
  const Case cases[] = {
      {"RHB Socso Text Format", "6", {}, ""},
      {"RHB Socso Text Format (Foreign Worker)",
       "7",
       {},
       "5 of the 6 ticked employees are not in the file:\nThe employee is no foreign worker (Malaysian \"Y\" in the "
       "list), and this file carries foreign workers alone: the local file carries the employee:\n" +
           QStringList{ahmad, siti, obrien, mei, tan}.join(";\n") + "."},
      {"RHB EIS Text Format",
       "10",
       {},
       "2 of the 6 ticked employees are not in the file:\n" + noEis.arg("0.00", "The employee's") + ":\n" + siti +
           ".\n" + eisChanged + ":\n" + obrien + "."},
      {"RHB Socso Excel Listing",
       "4",
       {},
       "2 of the 6 ticked employees are not in the file:\nThe employee is a foreign worker, and this listing carries "
       "local workers alone: the foreign workers' listing carries the employee:\n" +
           raj +
           ".\nThe employee's record marks the employee as a foreign worker since the list was displayed: press "
           "Display to list the month anew:\n" +
           mei + "."},
      {"RHB Socso Excel Listing (Foreign Worker)",
       "5",
       {},
       "5 of the 6 ticked employees are not in the file:\n" + localWorker + ":\n" +
           QStringList{ahmad, siti, obrien, tan}.join(";\n") + ".\n" + notInEither + ":\n" + mei + "."},
      {"RHB EIS Excel Listing",
       "9",
       {},
       "4 of the 6 ticked employees are not in the file:\n" + noEis.arg("0.00", "The employee's") + ":\n" + siti +
           ".\nThe employee is a foreign worker, and this listing carries local workers alone: the foreign workers' "
           "listing carries the employee:\n" +
           raj + ".\n" + eisChanged + ":\n" + obrien +
           ".\nThe employee's record marks the employee as a foreign worker since the list was displayed: press "
           "Display to list the month anew:\n" +
           mei + "."},
      // None goes into it: the refusal names each.
      {"RHB EIS Text Format",
       "10",
       {2, 4},
       "None of the 2 ticked employees is in the file:\n" + noEis.arg("0.00", "The employee's") + ":\n" + siti + ".\n" +
           eisChanged + ":\n" + obrien + "."},
  };
  forms::ListItemCollection& rows = screen->ListViewAdvance.ListItems();
  const std::vector<int> fixture{1, 2, 3, 4, 5, 7};
  int number = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.description);
    const std::vector<int>& ticked = c.ticked.empty() ? fixture : c.ticked;
    for (int i = 1; i <= rows.Count(); ++i)
      rows(i).SetChecked(std::find(ticked.begin(), ticked.end(), i) != ticked.end());
    Ui().Clear();
    Ui().AnswerSave(Out(QStringLiteral("output%1").arg(++number)));

    Choose("SOCSO", c.description, c.idd);

    ASSERT_FALSE(Ui().Prompts().empty());
    const QString told = Ui().Prompts().back().text;
    if (!c.ticked.empty()) {
      EXPECT_TRUE(told.endsWith("No file was written and no number was used.\n\n" + c.leftOut)) << told.toStdString();
    } else if (c.leftOut.isEmpty()) {
      EXPECT_TRUE(told.startsWith("Process completed.\n\nThe file was written to:\n/")) << told.toStdString();
    } else {
      EXPECT_TRUE(told.startsWith("Process completed.\n\n" + c.leftOut + "\n\nThe file was written to:\n/"))
          << told.toStdString();
    }
  }
}

// A file chosen that exists is replaced whole, and nothing else is left in
// the folder.
TEST_F(RhbTextFilesTest, AnExistingFileIsReplaced) {
  const QString target = Out("SIP_March_2024_1.txt");
  QFile existing(target);
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  existing.write("an older file, longer than the new one would be if it were appended to or overwritten in place\r\n"
                 "second line\r\nthird line\r\nfourth line\r\nfifth line\r\nsixth line\r\nseventh line\r\n");
  existing.close();
  Ui().AnswerSave(target);

  Choose("SOCSO", "RHB EIS Text Format", "10");

  EXPECT_EQ(ReadFile(target), Expected("RHB_EIS_March2024.txt"));
  EXPECT_EQ(OutFiles(), QStringList{"SIP_March_2024_1.txt"});
}

// A file or listing that would hold no line is refused before the dialog,
// saying which ticked rows it takes: no file is written and no number is
// used. Nothing ticked, or only rows the format does not take (no foreign
// worker for the foreign files, no EIS amount above 0 for the EIS ones).
TEST_F(RhbTextFilesTest, AFormatWithNoLineToWriteIsRefused) {
  struct Case {
    const char* description;
    const char* idd;
    std::vector<int> ticked;  // rows of the list, from 1
    const char* takes;
  };
  const Case cases[] = {
      {"RHB Socso Text Format", "6", {}, "the ticked rows"},
      {"RHB Socso Text Format (Foreign Worker)", "7", {1, 2, 4}, "the ticked rows of foreign workers"},
      {"RHB EIS Text Format", "10", {2, 4}, "the ticked rows with an EIS amount above 0"},
      {"RHB Socso Excel Listing", "4", {3}, "the ticked rows of local workers"},
      {"RHB Socso Excel Listing (Foreign Worker)", "5", {1, 7}, "the ticked rows of foreign workers"},
      {"RHB EIS Excel Listing", "9", {2, 3}, "the ticked rows of local workers with an EIS amount above 0"},
  };
  forms::ListItemCollection& rows = screen->ListViewAdvance.ListItems();
  for (const Case& c : cases) {
    for (int i = 1; i <= rows.Count(); ++i)
      rows(i).SetChecked(std::find(c.ticked.begin(), c.ticked.end(), i) != c.ticked.end());
    Ui().Clear();
    Ui().AnswerSave(Out("any.txt"));

    Choose("SOCSO", c.description, c.idd);

    const auto& prompts = Ui().Prompts();
    ASSERT_EQ(prompts.size(), 1u) << c.description << ": " << Texts(prompts);
    // Followed by each ticked employee named, with why
    // (EachOutputNamesTheTickedEmployeesItLeavesOut).
    EXPECT_TRUE(prompts[0].text.startsWith(QStringLiteral("No record to proceed with.  Operation cancelled.\n\nNone of "
                                                          "the rows ticked on the return screen goes into this file, "
                                                          "which takes %1. No file was written and no number was used.")
                                               .arg(c.takes)))
        << c.description;
    EXPECT_EQ(prompts[0].title, c.description);
  }
  EXPECT_TRUE(OutFiles().isEmpty());
  EXPECT_EQ(RunningNumbers(), "");
}

// An amount of RM 100 or more has five or more digits in sen: it is written
// whole, with no blank before it, at the end of its record; the other
// records and the fields before it stay where they are.
TEST_F(RhbTextFilesTest, AnAmountOfFiveOrMoreDigitsIsWrittenWhole) {
  struct Case {
    const char* description;
    const char* idd;
    int row;
    int column;
    const char* amount;
    const char* stored;  // the payslip as the list's amount shows it
    const char* expected;
    // The row's shares as the list shows and keeps them then.
    const char* employeeSocso;
    const char* employerSocso;
    qint64 employeeEisSen;
    qint64 employerEisSen;
  };
  const Case cases[] = {
      {"RHB Socso Text Format", "6", 5, 4, "111.40",
       "UPDATE Payslip SET EESSOCSO = 11.40, EERSOCSO = 100 WHERE Employee_No = 'E005'",
       "RHB_SOCSO_LongerAmount_March2024.txt", "11.4", "100", 20, 20},
      {"RHB EIS Text Format", "10", 1, 15, "1234.56",
       "UPDATE Payslip SET EESSIP = 234.56, EERSIP = 1000 WHERE Employee_No = 'E001'",
       "RHB_EIS_LongerAmount_March2024.txt", "2.5", "10", 23456, 100000},
  };
  for (const Case& c : cases) {
    Ui().Clear();
    Exec(c.stored);
    forms::ListItem& row = screen->ListViewAdvance.ListItems()(c.row);
    const QString before = row.SubItems(c.column);
    row.SetSubItems(c.column, c.amount);
    ShowShares(row, c.employeeSocso, c.employerSocso, c.employeeEisSen, c.employerEisSen);
    const QString target = Out(QStringLiteral("%1.txt").arg(c.idd));
    Ui().AnswerSave(target);

    Choose("SOCSO", c.description, c.idd);

    EXPECT_EQ(ReadFile(target), Expected(c.expected)) << c.description;
    const auto& prompts = Ui().Prompts();
    ASSERT_EQ(prompts.size(), 2u) << c.description;
    EXPECT_TRUE(prompts[1].text.startsWith("Process completed.\n\n"));
    EXPECT_TRUE(prompts[1].text.contains("\n\nThe file was written to:\n/"));
    row.SetSubItems(c.column, before);
  }
  EXPECT_EQ(RunningNumbers(), "6:20240410:1 10:20240410:1");
}

// A pipe at the chosen name would hold the writer inside the company's
// write transaction: it is refused before anything is written, and the
// day's number is not used. (The test holds the other end open, so that a
// writer that opened the pipe would go on rather than wait.)
TEST_F(RhbTextFilesTest, APipeAtTheChosenNameIsRefusedBeforeAnythingIsWritten) {
  const QString target = Out("SIP_March_2024_1.txt");
  ASSERT_EQ(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
  const int otherEnd = ::open(QFile::encodeName(target).constData(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(otherEnd, 0);
  Ui().Clear();
  Ui().AnswerSave(target);

  Choose("SOCSO", "RHB EIS Text Format", "10");
  ::close(otherEnd);

  struct stat held {};
  ASSERT_EQ(::lstat(QFile::encodeName(target).constData(), &held), 0);
  EXPECT_TRUE(S_ISFIFO(held.st_mode));
  EXPECT_EQ(Names(Out("")), QStringList{"SIP_March_2024_1.txt"});
  EXPECT_EQ(RunningNumbers(), "");
  const auto messages = Ui().Prompts(PromptKind::MsgBox);
  ASSERT_EQ(messages.size(), 1u) << Texts(messages);
  EXPECT_EQ(messages[0].text, "Cannot create the file \"" + target +
                                  "\": something that is not a file (a pipe or a device) has that name.");
}

// A run stopped once it had kept the earlier file aside, after which the
// file's name was emptied: the earlier file is put back before the clerk is
// asked, and the clerk who chooses its name is asked about it; Yes
// replaces it, and the day's number goes with the new file.
TEST_F(RhbTextFilesTest, AnEarlierFileLeftAsideIsPutBackBeforeTheClerkIsAsked) {
  const QString target = Out("SIP_March_2024_1.txt");
  const QString aside = target + ".~breltpay-0a1b2c.replaced";
  QFile earlier(aside);
  ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
  earlier.write("EARLIER\r\n");
  earlier.close();
  Ui().Clear();
  Ui().AnswerSave(target);

  Choose("SOCSO", "RHB EIS Text Format", "10");

  const auto& prompts = Ui().Prompts();
  ASSERT_EQ(prompts.size(), 4u) << Texts(prompts);
  EXPECT_EQ(prompts[0].kind, PromptKind::SaveDialog);
  EXPECT_EQ(prompts[1].text, "A run that was stopped before it ended had left a file:\n\"" + aside +
                                 "\"\nthe earlier file of\n\"" + target + "\"\nput back in its place.");
  EXPECT_EQ(prompts[2].text, "The file " + target + " already exists. Replace it?");
  EXPECT_EQ(prompts[2].style, forms::vbYesNo + forms::vbQuestion + forms::vbDefaultButton2);
  EXPECT_TRUE(prompts[3].text.startsWith("Process completed.")) << prompts[3].text.toStdString();
  EXPECT_EQ(ReadFile(target), Expected("RHB_EIS_March2024.txt"));
  EXPECT_EQ(OutFiles(), QStringList{"SIP_March_2024_1.txt"});
  EXPECT_EQ(RunningNumbers(), "10:20240410:1");
}

}  // namespace
