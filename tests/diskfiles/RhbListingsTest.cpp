#include <gtest/gtest.h>

#include <map>

#include "RhbCompany.h"
#include "WorkbookReader.h"
#include "platform/forms/ListRows.h"
#include "returns/frmMonthly_EPF_Return.h"

namespace {

// A cell as the listing should hold it: its type, its value (numbers
// compared as numbers) and its number format.
struct Expected {
  const char* type;
  const char* value;
  const char* format;
};

const Expected kHeading{"Text", nullptr, "General"};

class RhbListingsTest : public RhbCompanyTest {
 protected:
  void SetUp() override {
    RhbCompanyTest::SetUp();
    if (!WorkbookReaderAvailable()) GTEST_SKIP() << "perl with Spreadsheet::ParseExcel is not installed";
  }

  std::optional<ReadWorkbook> Make(const char* epfOrSocso, const char* description, const char* idd,
                                   const QString& name) {
    const QString target = Out(name);
    Ui().Clear();
    Ui().AnswerSave(target);
    Choose(epfOrSocso, description, idd);
    const auto& prompts = Ui().Prompts();
    EXPECT_EQ(prompts.size(), 2u);
    if (prompts.size() == 2) {
      EXPECT_EQ(prompts[0].text, Desktop() + "/" + name);
      EXPECT_EQ(prompts[0].details, QStringList{"Excel Files (*.xls)|*.xls"});
      // The ticked rows a listing leaves out are named before the path (RhbTextFilesTest).
      EXPECT_TRUE(prompts[1].text.startsWith("Process completed.\n\n"));
      EXPECT_TRUE(prompts[1].text.contains("\n\nThe file was written to:\n/"));
      EXPECT_EQ(prompts[1].title, "Completed");
    }
    QString error;
    std::optional<ReadWorkbook> book = ReadWithIndependentReader(target, &error);
    EXPECT_TRUE(book) << error.toStdString();
    return book;
  }

  // Row 0 holds the headings; every other cell given must be as expected and
  // no cell outside them may be written.
  static void ExpectSheet(const ReadWorkbook& book, const QStringList& headings,
                          const std::vector<std::vector<Expected>>& rows) {
    ASSERT_EQ(book.sheets, QStringList{"Sheet1"});
    size_t written = 0;
    for (int c = 0; c < headings.size(); ++c) {
      const ReadCell* cell = book.Cell("Sheet1", 0, c);
      ASSERT_TRUE(cell) << "heading " << c;
      EXPECT_EQ(cell->type, "Text");
      EXPECT_EQ(cell->value, headings[c]);
      ++written;
    }
    for (size_t r = 0; r < rows.size(); ++r) {
      for (size_t c = 0; c < rows[r].size(); ++c) {
        const Expected& want = rows[r][c];
        const ReadCell* cell = book.Cell("Sheet1", static_cast<int>(r + 1), static_cast<int>(c));
        if (!want.value) {
          EXPECT_TRUE(!cell || cell->value.isEmpty()) << "row " << r + 1 << " column " << c;
          if (cell) ++written;
          continue;
        }
        ASSERT_TRUE(cell) << "row " << r + 1 << " column " << c;
        ++written;
        EXPECT_EQ(cell->type, want.type) << "row " << r + 1 << " column " << c;
        if (cell->type == "Numeric")
          EXPECT_DOUBLE_EQ(cell->value.toDouble(), QString(want.value).toDouble()) << "row " << r + 1;
        else
          EXPECT_EQ(cell->value, want.value) << "row " << r + 1 << " column " << c;
        EXPECT_EQ(cell->format, want.format) << "row " << r + 1 << " column " << c;
      }
    }
    EXPECT_EQ(book.cells.size(), written);
  }
};

const Expected kEmpty{nullptr, nullptr, nullptr};

Expected Name(const char* value) { return {"Text", value, "General"}; }
Expected Code(const char* value) { return {"Text", value, "@"}; }
Expected Amount(const char* value) { return {"Numeric", value, "###0.00"}; }

// The local listing takes the ticked "Y" rows whose employee is not marked
// foreign worker now (E005 was marked after Display); the foreign listing
// the ticked "N" rows marked foreign, with the passport number. Names and
// numbers keep letters, digits and blanks alone.
TEST_F(RhbListingsTest, SocsoListingsOfLocalAndForeignWorkers) {
  const QStringList headings{"EMPLOYEE", "ICNO", "SOCSO", "AMOUNT"};
  const auto local = Make("SOCSO", "RHB Socso Excel Listing", "4", "SOCSO_March_2024_1.xls");
  ASSERT_TRUE(local);
  ExpectSheet(*local, headings,
              {{Name("Ahmad bin Abu"), Code("850101145678"), Code("123456789"), Amount("12.50")},
               {Name("Siti Nurhaliza binti Abdul Rahman AlHaj Omarr"), Code("90020213123"), Code("1234567890"),
                Amount("5.25")},
               {Name("OBrien J"), Code("700707070707"), kEmpty, Amount("0.75")},
               {Name("TanAh Kow"), Code("880808088888"), Code("111222333"), Amount("99.99")}});

  const auto foreign =
      Make("SOCSO", "RHB Socso Excel Listing (Foreign Worker)", "5", "SOCSO_March_2024_1(Foreign_Workers).xls");
  ASSERT_TRUE(foreign);
  ExpectSheet(*foreign, headings, {{Name("Raj al Muthu"), Code("A1234567"), Code("987654321"), Amount("45.60")}});
}

// The EIS listing takes the ticked "Y" rows with an EIS amount above zero,
// as the payroll stores them: Mei Ling, marked foreign worker since the
// list was shown, goes to neither listing, as in the SOCSO ones.
TEST_F(RhbListingsTest, EisListingOfTheRowsWithAnAmount) {
  const auto book = Make("SOCSO", "RHB EIS Excel Listing", "9", "SIP_March_2024_1.xls");
  ASSERT_TRUE(book);
  ExpectSheet(*book, {"EMPLOYEE", "ICNO", "SIP", "AMOUNT"},
              {{Name("Ahmad bin Abu"), Code("850101145678"), Code("123456789"), Amount("2.40")},
               {Name("TanAh Kow"), Code("880808088888"), Code("111222333"), Amount("0.20")}});
}

// Every ticked row of the EPF screen, without gaps; the three columns the
// listing leaves empty stay empty, and an employee without a new card number
// gets no ICNO.
TEST_F(RhbListingsTest, EpfListingOfEveryTickedRow) {
  forms::ListView& list = EpfList("12-2024");
  struct EpfRow {
    const char* name;
    const char* newIc;
    const char* employee;
    const char* employer;
    const char* base;
    const char* epfNo;
    bool ticked;
  };
  const EpfRow rows[] = {
      {"Ahmad bin Abu", "850101145678", "110.00", "143.00", "1000.00", "12-345678", true},
      {"Not Ticked", "800808088888", "1.00", "1.00", "10.00", "1", false},
      {"Chong Wei", "", "99.99", "120.01", "909.00", "0012345", true},
  };
  int number = 0;
  for (const EpfRow& row : rows) {
    const QString employeeNo = QStringLiteral("P%1").arg(++number);
    AddEpfEmployee(employeeNo, row.name, row.newIc, row.epfNo, "2024-12-20 00:00:00", row.employee, row.employer,
                   row.base);
    forms::ListItem& item = list.ListItems().Add(row.name);
    item.SetSubItems(1, employeeNo);
    item.SetSubItems(7, row.newIc);
    item.SetSubItems(9, row.employee);
    item.SetSubItems(10, row.employer);
    item.SetSubItems(14, row.base);
    item.SetSubItems(15, row.epfNo);
    item.SetChecked(row.ticked);
  }

  const auto book = Make("EPF", "RHB EPF Excel Listing", "2", "EPF_January_2025_1.xls");
  ASSERT_TRUE(book);
  const Expected general110{"Numeric", "110", "General"};
  ExpectSheet(*book, {"EMPLOYEE", "INITIAL", "INDICATOR", "ICNO", "EPF", "EPFE", "EPFR", "EMPNo", "WAGES"},
              {{Name("Ahmad bin Abu"), kEmpty, kEmpty, Code("850101145678"), Code("12345678"), general110,
                {"Numeric", "143", "General"}, kEmpty, Amount("1000")},
               {Name("Chong Wei"), kEmpty, kEmpty, kEmpty, Code("0012345"), {"Numeric", "99.99", "General"},
                {"Numeric", "120.01", "General"}, kEmpty, Amount("909")}});
}

// An EPF listing the bank could not take is refused before the dialog,
// with the reason; no number is used, no file written: nothing ticked (no
// line to write), or 65,536 ticked employees under the headings, one row
// more than the first sheet, which the bank reads alone, holds.
TEST_F(RhbListingsTest, AnEpfListingTheBankCannotTakeIsRefusedBeforeAnythingIsWritten) {
  struct Case {
    const char* why;
    int ticked;
    int unticked;
    const char* message;
  };
  const Case cases[] = {
      {"nothing ticked", 0, 1,
       "No record to proceed with.  Operation cancelled.\n\nNone of the rows ticked on the return screen goes into "
       "this file, which takes the ticked rows. No file was written and no number was used."},
      {"past one sheet", 65536, 0,
       "The RHB EPF Excel Listing needs 65,537 rows, more than the 65,536 rows of an Excel 97-2003 worksheet, and "
       "it must stay on one worksheet. Nothing was written."},
  };
  for (const Case& c : cases) {
    forms::ListView& list = EpfList("12-2024");
    list.ListItems().Clear();
    // The payroll holds every employee listed, as the list shows him.
    Exec("DELETE FROM Payslip");
    Exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < %1) "
                        "INSERT OR IGNORE INTO Employee (Employee_No, Employee_Name, Foreign_Workers) "
                        "SELECT 'X' || i, 'Employee ' || i, 0 FROM n")
             .arg(c.ticked + c.unticked));
    Exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < %1) "
                        "INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Date, BU_Code, EESEPF, EEREPF, EPF_Base) "
                        "SELECT 'P', 'X' || i, '2024-12-20 00:00:00', 'HQ', 1, 1, 10 FROM n")
             .arg(c.ticked + c.unticked));
    forms::ListRows rows(list);
    rows.Reserve(c.ticked + c.unticked);
    for (int i = 0; i < c.ticked + c.unticked; ++i) {
      forms::ListItem& row = rows.Add(QStringLiteral("Employee %1").arg(i));
      row.SetSubItems(1, QStringLiteral("X%1").arg(i));
      row.SetSubItems(9, QStringLiteral("1.00"));
      row.SetSubItems(10, QStringLiteral("1.00"));
      row.SetSubItems(14, QStringLiteral("10.00"));
      row.SetChecked(i < c.ticked);
    }
    rows.AppendToList();
    const QString numbers = RunningNumbers();

    Ui().Clear();
    Ui().AnswerSave(Out("EPF_January_2025_1.xls"));
    Choose("EPF", "RHB EPF Excel Listing", "2");
    const auto& prompts = Ui().Prompts();
    ASSERT_EQ(prompts.size(), 1u) << c.why;
    EXPECT_EQ(prompts[0].text.toStdString(), c.message) << c.why;
    EXPECT_EQ(RunningNumbers(), numbers) << c.why;
    EXPECT_TRUE(OutFiles().isEmpty()) << c.why;
  }
}

}  // namespace
