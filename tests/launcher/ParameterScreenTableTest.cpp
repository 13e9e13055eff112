// Every report's parameter screen as the launcher builds it, field by field,
// against the screens the reports are known to have: started as "admin" (who
// may see both pay modes and every employee) on 14 March 2025.
#include <vector>

#include "LauncherFixture.h"
#include "launcher/GenericReport.h"
#include "launcher/ParameterScreenRequest.h"

namespace {

// kind: 'T' a text field, 'C' a drop-down, 'B' the button frame (top and left
// in top and widthOrLeft). list: the drop-down's query as the control keeps
// it, in capitals.
struct ExpectedField {
  // Only 'T' and 'C' rows are counted against the launcher's field totals; a 'B' row is checked
  // against FrameButton alone and skips every other member.
  char kind;
  // Index into TextField or ComboBoxField, numbered separately for each kind and from 1, because
  // element 0 of each array is the hidden template; 'B' rows carry 0 and it is not read.
  int element;
  // Compared with the control's LabelName(); it also names the field in failure traces, so 'B'
  // rows show an empty trace label.
  const char* label;
  // Expected default text. The dates follow the fixture's start date, so "14-03-2025" is that day,
  // "01-03-2025" and "31-03-2025" are its month's bounds, and "03-2025" is its period.
  const char* text;
  // Compared with Format(); every drop-down and button row in the table carries 0.
  int format;
  // Compared with Mandatory() as text. It is usually the label repeated, but not always: Yearly
  // Payroll Summary's period fields expect "Year", and Position And Sex Statistics' Report expects
  // "Pay Mode".
  const char* mandatory;
  // The field's Top(), or the button frame's Top() on a 'B' row, in the same units as the screen's
  // height and width.
  int top;
  // Width() for a field and Left() for the button frame; a field's own Left() is always 300, so
  // the table does not carry it.
  int widthOrLeft;
  // Read only on 'C' rows and compared exactly, so doubled blanks, trailing blanks and trailing
  // semicolons (Monthly PaySlip's "EMPLOYEE  ORDER", Bank Listing's "FROM BATCH;") must match too.
  const char* list;
};

// One report's screen: its window size, one label width shared by all its fields, and its fields.
struct ExpectedScreen {
  // Used both as the name passed to Launch and as the start of the expected caption.
  const char* reportName;
  // Compared with the launcher's Height() once every field has been checked.
  int height;
  int width;
  // Every text and drop-down field on this screen must report exactly this LabelWidth(); it is
  // passed down to ExpectField.
  int labelWidth;
  // Checked one row at a time in this order; the 'T' and 'C' rows are also counted, so a screen
  // that builds extra fields fails the count check.
  std::vector<ExpectedField> fields;
};

// A function-local static, so the table is built once on first use and shared by every test in the
// run.
const std::vector<ExpectedScreen>& ExpectedScreens() {
  // Single-day screens expect both date ends on the start date, month-range screens the first and
  // last day of its month, and period fields its month and year.
  static const std::vector<ExpectedScreen> screens = {
    {"Daily PaySlip", 5200, 8240, 2000,
     {{'T', 1, "Pay Date From", "14-03-2025", 301, "Pay Date From", 300, 4000, ""},
      {'T', 2, "Pay Date To", "14-03-2025", 301, "Pay Date To", 900, 4000, ""},
      {'C', 1, "Employee No From", "00000000", 0, "Employee No From", 1500, 5500,
       "SELECT EMPLOYEE_NO, EMPLOYEE_NAME FROM EMPLOYEE ORDER BY EMPLOYEE_NO"},
      {'C', 2, "Employee No To", "ZZZZZZZZ", 0, "Employee No To", 2100, 5500,
       "SELECT EMPLOYEE_NO, EMPLOYEE_NAME FROM EMPLOYEE ORDER BY EMPLOYEE_NO"},
      {'B', 0, "", "", 0, "", 280, 6500, ""}}},
    {"Monthly PaySlip", 5200, 8240, 2000,
     {{'T', 1, "Pay Date From", "14-03-2025", 301, "Pay Date From", 300, 4000, ""},
      {'T', 2, "Pay Date To", "14-03-2025", 301, "Pay Date To", 900, 4000, ""},
      {'C', 1, "Employee No From", "00000000", 0, "Employee No From", 1500, 5500,
       "SELECT EMPLOYEE_NO, EMPLOYEE_NAME FROM EMPLOYEE  ORDER BY EMPLOYEE_NO"},
      {'C', 2, "Employee No To", "ZZZZZZZZ", 0, "Employee No To", 2100, 5500,
       "SELECT EMPLOYEE_NO, EMPLOYEE_NAME FROM EMPLOYEE  ORDER BY EMPLOYEE_NO"},
      {'B', 0, "", "", 0, "", 280, 6500, ""}}},
    {"Daily PaySlip Batch", 4105, 7240, 1900,
     {{'T', 1, "Pay Date From", "14-03-2025", 301, "Pay Date From", 300, 5000, ""},
      {'T', 2, "Pay Date To", "14-03-2025", 301, "Pay Date To", 700, 5000, ""},
      {'C', 1, "Batch", "", 0, "Batch", 1100, 4000,
       "SELECT BATCH FROM BATCH WHERE ADD_DATE BETWEEN #03-14-2025# AND #03-14-2025# ORDER BY BATCH"},
      {'B', 0, "", "", 0, "", 300, 5500, ""}}},
    {"Daily PaySlip Summary", 6305, 8000, 2000,
     {{'T', 1, "Pay Date From", "01-03-2025", 301, "Pay Date From", 300, 4000, ""},
      {'T', 2, "Pay Date To", "31-03-2025", 301, "Pay Date To", 900, 4000, ""},
      {'C', 1, "Employee No From", "00000000", 0, "Employee No From", 1500, 5500,
       "SELECT EMPLOYEE_NO, EMPLOYEE_NAME FROM EMPLOYEE ORDER BY EMPLOYEE_NO"},
      {'C', 2, "Employee No To", "ZZZZZZZZ", 0, "Employee No To", 2100, 5500,
       "SELECT EMPLOYEE_NO, EMPLOYEE_NAME FROM EMPLOYEE ORDER BY EMPLOYEE_NO"},
      {'C', 3, "Grade From", "", 0, "", 2700, 5300,
       "SELECT GRADE_CODE, DESCRIPTION FROM GRADE ORDER BY GRADE_CODE"},
      {'C', 4, "Grade To", "", 0, "", 3300, 5300,
       "SELECT GRADE_CODE, DESCRIPTION FROM GRADE ORDER BY GRADE_CODE"},
      {'B', 0, "", "", 0, "", 280, 6300, ""}}},
    {"Daily PaySlip Summary By Project", 9805, 8000, 2000,
     {{'T', 1, "Pay Date From", "01-03-2025", 301, "Pay Date From", 3300, 4000, ""},
      {'T', 2, "Pay Date To", "31-03-2025", 301, "Pay Date To", 3900, 4000, ""},
      {'C', 1, "Employee No From", "00000000", 0, "Employee No From", 4500, 5500,
       "SELECT EMPLOYEE_NO, EMPLOYEE_NAME FROM EMPLOYEE ORDER BY EMPLOYEE_NO"},
      {'C', 2, "Employee No To", "ZZZZZZZZ", 0, "Employee No To", 5100, 5500,
       "SELECT EMPLOYEE_NO, EMPLOYEE_NAME FROM EMPLOYEE ORDER BY EMPLOYEE_NO"},
      {'C', 3, "Merge Report", "Yes", 0, "", 5700, 5300,
       "SELECT DESCRIPTION AS MERGE_REPORT FROM SSP_YES_NO ORDER BY DESCRIPTION"},
      {'C', 4, "Each BU New Page", "Yes", 0, "", 6300, 5300,
       "SELECT DESCRIPTION AS MERGE_REPORT FROM SSP_YES_NO ORDER BY DESCRIPTION"},
      {'C', 5, "Export to Excel", "No", 0, "", 6800, 5300,
       "SELECT DESCRIPTION AS MERGE_REPORT FROM SSP_YES_NO ORDER BY DESCRIPTION"},
      {'B', 0, "", "", 0, "", 280, 6300, ""}}},
    {"Monthly PaySlip Summary", 9805, 8000, 2000,
     {{'T', 1, "Pay Date From", "01-03-2025", 301, "Pay Date From", 3300, 4000, ""},
      {'T', 2, "Pay Date To", "31-03-2025", 301, "Pay Date To", 3900, 4000, ""},
      {'C', 1, "Employee No From", "00000000", 0, "Employee No From", 4500, 5500,
       "SELECT EMPLOYEE_NO, EMPLOYEE_NAME FROM EMPLOYEE ORDER BY EMPLOYEE_NO"},
      {'C', 2, "Employee No To", "ZZZZZZZZ", 0, "Employee No To", 5100, 5500,
       "SELECT EMPLOYEE_NO, EMPLOYEE_NAME FROM EMPLOYEE ORDER BY EMPLOYEE_NO"},
      {'C', 3, "Merge Report", "Yes", 0, "", 5700, 5300,
       "SELECT DESCRIPTION AS MERGE_REPORT FROM SSP_YES_NO ORDER BY DESCRIPTION"},
      {'C', 4, "Each BU New Page", "Yes", 0, "", 6300, 5300,
       "SELECT DESCRIPTION AS MERGE_REPORT FROM SSP_YES_NO ORDER BY DESCRIPTION"},
      {'C', 5, "Export to Excel", "No", 0, "", 6800, 5300,
       "SELECT DESCRIPTION AS MERGE_REPORT FROM SSP_YES_NO ORDER BY DESCRIPTION"},
      {'B', 0, "", "", 0, "", 280, 6300, ""}}},
    {"Daily PaySlip Expense Summary", 3000, 6240, 2000,
     {{'T', 1, "Pay Date From", "01-03-2025", 301, "Pay Date From", 300, 4000, ""},
      {'T', 2, "Pay Date To", "31-03-2025", 301, "Pay Date To", 900, 4000, ""},
      {'B', 0, "", "", 0, "", 280, 4600, ""}}},
    {"Monthly Payroll Summary", 7705, 8300, 2000,
     {{'T', 1, "Pay Date From", "01-03-2025", 301, "Pay Date From", 3300, 4000, ""},
      {'T', 2, "Pay Date To", "31-03-2025", 301, "Pay Date To", 3900, 4000, ""},
      {'C', 1, "Pay Mode", "ALL", 0, "Pay Mode", 4500, 4000,
       "SELECT PAY_MODE FROM PAY_MODE WHERE PAY_MODE LIKE '%'"},
      {'B', 0, "", "", 0, "", 280, 6500, ""}}},
    {"Yearly Payroll Summary", 3905, 6150, 1600,
     {{'T', 1, "Period From:", "03-2025", 303, "Year", 300, 4000, ""},
      {'T', 2, "Period To:", "03-2025", 303, "Year", 900, 4000, ""},
      {'C', 1, "Pay Mode", "ALL", 0, "Pay Mode", 1500, 4000,
       "SELECT PAY_MODE FROM PAY_MODE WHERE PAY_MODE LIKE '%'"},
      {'B', 0, "", "", 0, "", 280, 4500, ""}}},
    {"Monthly Advance Summary", 4305, 7000, 2100,
     {{'T', 1, "Pay Period", "03-2025", 303, "Pay Period", 300, 4000, ""},
      {'T', 2, "Voucher", "", 0, "Voucher", 700, 4000, ""},
      {'C', 1, "Pay Mode", "ALL", 0, "Pay Mode", 1100, 4000,
       "SELECT PAY_MODE FROM PAY_MODE WHERE PAY_MODE LIKE '%'"},
      {'B', 0, "", "", 0, "", 280, 4500, ""}}},
    {"Print Incentive Pay", 6000, 8240, 2000,
     {{'T', 1, "Pay Date From", "14-03-2025", 301, "Pay Date From", 300, 4000, ""},
      {'T', 2, "Pay Date To", "14-03-2025", 301, "Pay Date To", 900, 4000, ""},
      {'C', 1, "Employee No From", "00000000", 0, "Employee No From", 1500, 5500,
       "SELECT EMPLOYEE_NO, EMPLOYEE_NAME FROM EMPLOYEE ORDER BY EMPLOYEE_NO"},
      {'C', 2, "Employee No To", "ZZZZZZZZ", 0, "Employee No To", 2100, 5500,
       "SELECT EMPLOYEE_NO, EMPLOYEE_NAME FROM EMPLOYEE ORDER BY EMPLOYEE_NO"},
      {'C', 3, "OT/INC", "ALL", 0, "OT/INC", 2700, 4000,
       "SELECT OT_INC FROM OT_INC"},
      {'C', 4, "Pay Mode", "ALL", 0, "Pay Mode", 3300, 4000,
       "SELECT PAY_MODE FROM PAY_MODE WHERE PAY_MODE LIKE '%'"},
      {'B', 0, "", "", 0, "", 280, 6500, ""}}},
    {"Bank Listing (Daily)", 9805, 8000, 2100,
     {{'C', 1, "Pay Type", "Bank", 0, "Pay Type", 3300, 4000,
       "SELECT DESCRIPTION AS PAY_TYPE FROM PAY_TYPE ORDER BY DESCRIPTION;"},
      {'T', 1, "Pay Date From", "14-03-2025", 301, "Pay Date From", 3700, 5000, ""},
      {'T', 2, "Pay Date To", "14-03-2025", 301, "Pay Date To", 4100, 5000, ""},
      {'C', 2, "Batch", "", 0, "Batch", 4500, 5000,
       "SELECT BATCH FROM BATCH;"},
      {'C', 3, "Bank", "", 0, "Bank", 4900, 5000,
       "SELECT BANK_CODE AS BANK, DESCRIPTION FROM BANK;"},
      {'C', 4, "Employee Name From", "00000000", 0, "Employee Name From", 5300, 5500,
       "SELECT EMPLOYEE_NAME FROM EMPLOYEE ORDER BY EMPLOYEE_NAME"},
      {'C', 5, "Employee Name To", "ZZZZZZZZ", 0, "Employee Name To", 5700, 5500,
       "SELECT EMPLOYEE_NAME FROM EMPLOYEE ORDER BY EMPLOYEE_NAME"},
      {'C', 6, "Person In Charge", "", 0, "", 6100, 5300,
       "SELECT NAME FROM TBLPERSON_IN_CHARGE ORDER BY NAME"},
      {'B', 0, "", "", 0, "", 280, 5500, ""}}},
    {"Bank Listing (Monthly)", 9305, 8000, 2000,
     {{'C', 1, "Pay Type", "Bank", 0, "Pay Type", 3300, 4000,
       "SELECT DESCRIPTION AS PAY_TYPE FROM PAY_TYPE ORDER BY DESCRIPTION;"},
      {'T', 1, "Pay Date From", "01-03-2025", 301, "Pay Date From", 3700, 4000, ""},
      {'T', 2, "Pay Date To", "31-03-2025", 301, "Pay Date To", 4100, 4000, ""},
      {'C', 2, "Bank", "", 0, "Bank", 4500, 5000,
       "SELECT BANK_CODE AS BANK, DESCRIPTION FROM BANK;"},
      {'C', 3, "Employee Name From", "00000000", 0, "Employee Name From", 4900, 5500,
       "SELECT EMPLOYEE_NAME FROM EMPLOYEE ORDER BY EMPLOYEE_NAME"},
      {'C', 4, "Employee Name To", "ZZZZZZZZ", 0, "Employee Name To", 5300, 5500,
       "SELECT EMPLOYEE_NAME FROM EMPLOYEE ORDER BY EMPLOYEE_NAME"},
      {'C', 5, "Person In Charge", "", 0, "", 5700, 5300,
       "SELECT NAME FROM TBLPERSON_IN_CHARGE ORDER BY NAME"},
      {'C', 6, "Maybank Only", "No", 0, "", 6100, 5300,
       "SELECT DESCRIPTION AS ISMAYBANK FROM SSP_YES_NO ORDER BY DESCRIPTION"},
      {'B', 0, "", "", 0, "", 280, 5800, ""}}},
    {"Monthly EPF Return", 4505, 7900, 2100,
     {{'T', 1, "Pay Period", "03-2025", 303, "Pay Period", 300, 4000, ""},
      {'C', 1, "Employee No From", "00000000", 0, "Employee No From", 950, 5500,
       "SELECT EMPLOYEE_NO, EMPLOYEE_NAME FROM EMPLOYEE ORDER BY EMPLOYEE_NO"},
      {'C', 2, "Employee No To", "ZZZZZZZZ", 0, "Employee No To", 1600, 5500,
       "SELECT EMPLOYEE_NO, EMPLOYEE_NAME FROM EMPLOYEE ORDER BY EMPLOYEE_NO"},
      {'C', 3, "Type", "EPF RETURN", 0, "Type", 2250, 4000,
       "SELECT TYPE FROM MONTHLY_EPF_RETURN"},
      {'B', 0, "", "", 0, "", 230, 6200, ""}}},
    {"Monthly SOCSO Return", 4505, 7900, 2100,
     {{'T', 1, "Pay Period", "03-2025", 303, "Pay Period", 300, 4000, ""},
      {'C', 1, "Employee No From", "00000000", 0, "Employee No From", 900, 5500,
       "SELECT EMPLOYEE_NO, EMPLOYEE_NAME FROM EMPLOYEE ORDER BY EMPLOYEE_NO"},
      {'C', 2, "Employee No To", "ZZZZZZZZ", 0, "Employee No To", 1500, 5500,
       "SELECT EMPLOYEE_NO, EMPLOYEE_NAME FROM EMPLOYEE ORDER BY EMPLOYEE_NO"},
      {'B', 0, "", "", 0, "", 200, 6200, ""}}},
    {"Monthly TAX Return", 5505, 7900, 2100,
     {{'T', 1, "Pay Period", "03-2025", 303, "Pay Period", 300, 4000, ""},
      {'C', 1, "Employee No From", "00000000", 0, "Employee No From", 900, 5500,
       "SELECT EMPLOYEE_NO, EMPLOYEE_NAME FROM EMPLOYEE ORDER BY EMPLOYEE_NO"},
      {'C', 2, "Employee No To", "ZZZZZZZZ", 0, "Employee No To", 1500, 5500,
       "SELECT EMPLOYEE_NO, EMPLOYEE_NAME FROM EMPLOYEE ORDER BY EMPLOYEE_NO"},
      {'C', 3, "Tax Area", "KUC", 0, "Tax Area", 2100, 4000,
       "SELECT TAX_AREA_CODE AS TAX_AREA FROM TAX_AREA"},
      {'T', 2, "No. Cek/Bank Deraf/Kiriman Wang:", "", 0, "", 2700, 5500, ""},
      {'T', 3, "Cawangan Bank/Pejabat Post:", "", 0, "", 3300, 5500, ""},
      {'T', 4, "Tarikh:", "14-03-2025", 0, "", 3900, 4000, ""},
      {'B', 0, "", "", 0, "", 200, 6200, ""}}},
    {"Monthly BF Return", 4500, 8240, 2400,
     {{'T', 1, "Pay Period", "03-2025", 303, "Pay Period", 300, 4000, ""},
      {'C', 1, "Employee No From", "00000000", 0, "Employee No From", 900, 5500,
       "SELECT EMPLOYEE_NO, EMPLOYEE_NAME FROM EMPLOYEE ORDER BY EMPLOYEE_NO"},
      {'C', 2, "Employee No To", "ZZZZZZZZ", 0, "Employee No To", 1500, 5500,
       "SELECT EMPLOYEE_NO, EMPLOYEE_NAME FROM EMPLOYEE ORDER BY EMPLOYEE_NO"},
      {'B', 0, "", "", 0, "", 280, 6500, ""}}},
    {"Monthly Zakat Return", 4500, 7940, 2100,
     {{'T', 1, "Pay Period", "03-2025", 303, "Pay Period", 300, 5000, ""},
      {'C', 1, "Employee No From", "00000000", 0, "Employee No From", 900, 5500,
       "SELECT EMPLOYEE_NO, EMPLOYEE_NAME FROM EMPLOYEE ORDER BY EMPLOYEE_NO"},
      {'C', 2, "Employee No To", "ZZZZZZZZ", 0, "Employee No To", 1500, 5500,
       "SELECT EMPLOYEE_NO, EMPLOYEE_NAME FROM EMPLOYEE ORDER BY EMPLOYEE_NO"},
      {'B', 0, "", "", 0, "", 280, 6100, ""}}},
    {"PTPTN", 4505, 7900, 2100,
     {{'T', 1, "Pay Period", "03-2025", 303, "Pay Period", 300, 4000, ""},
      {'B', 0, "", "", 0, "", 200, 6200, ""}}},
    {"Tabung Haji", 4505, 7900, 2100,
     {{'T', 1, "Pay Period", "03-2025", 303, "Pay Period", 300, 4000, ""},
      {'B', 0, "", "", 0, "", 200, 6200, ""}}},
    {"Pembangunan Sumber Manusia - Contribution", 3005, 7500, 2800,
     {{'T', 1, "Pay Period", "03-2025", 303, "Pay Period", 300, 4500, ""},
      {'B', 0, "", "", 0, "", 280, 5500, ""}}},
    {"EA/EC Form", 4005, 7500, 1200,
     {{'T', 1, "Year", "2025", 200, "Year", 300, 2500, ""},
      {'C', 1, "Branch", "KUC", 0, "Branch", 900, 4000,
       "SELECT TAX_AREA_CODE AS TAX_AREA FROM TAX_AREA;"},
      {'B', 0, "", "", 0, "", 280, 5500, ""}}},
    {"EA Summary Return", 4005, 7500, 1200,
     {{'T', 1, "Year", "2025", 200, "Year", 300, 3000, ""},
      {'C', 1, "Branch", "KUC", 0, "Branch", 900, 3000,
       "SELECT TAX_AREA_CODE AS TAX_AREA FROM TAX_AREA;"},
      {'B', 0, "", "", 0, "", 280, 5500, ""}}},
    {"Employee Detail Listing", 6905, 8500, 1300,
     {{'C', 1, "Pay Mode", "", 0, "", 3300, 3500,
       "SELECT PAY_MODE FROM PAY_MODE WHERE PAY_MODE LIKE '%' ORDER BY PAY_MODE"},
      {'C', 2, "Report", "Employee Listing", 0, "Report", 3700, 4500,
       "SELECT EMPLOYEE_LISTING FROM EMPLOYEE_LISTING_TYPE "},
      {'T', 1, "Month", "03-2025", 303, "Month", 4100, 3000, ""},
      // The launcher moves the frame on to 6500 once the screen is built.
      {'B', 0, "", "", 0, "", 280, 6500, ""}}},
    {"Employment Structure and Payroll Cost", 5200, 8240, 2000,
     {{'T', 1, "Pay Date From", "14-03-2025", 301, "Pay Date From", 300, 4000, ""},
      {'T', 2, "Pay Date To", "14-03-2025", 301, "Pay Date To", 900, 4000, ""},
      {'C', 1, "Pay Mode", "ALL", 0, "Pay Mode", 1500, 4000,
       "SELECT PAY_MODE FROM PAY_MODE WHERE PAY_MODE LIKE '%'"},
      {'B', 0, "", "", 0, "", 280, 6500, ""}}},
    {"Average-Pay By Position Report", 4505, 7900, 2100,
     {{'T', 1, "Month", "03-2025", 303, "Month", 300, 4000, ""},
      {'C', 1, "Position From", "00000000", 0, "Position From", 900, 5500,
       "SELECT POSITION_CODE, POSITION_DESCRIPTION FROM [POSITION] ORDER BY POSITION_CODE"},
      {'C', 2, "Position To", "ZZZZZZZZ", 0, "Position To", 1500, 5500,
       "SELECT POSITION_CODE, POSITION_DESCRIPTION FROM [POSITION] ORDER BY POSITION_CODE"},
      {'B', 0, "", "", 0, "", 280, 6200, ""}}},
    {"Return Of Persons Employed", 5100, 8240, 2000,
     {{'T', 1, "Pay Date", "03-2025", 303, "Pay Date", 300, 4000, ""},
      {'C', 1, "Employee No From", "00000000", 0, "Employee No From", 900, 5500,
       "SELECT EMPLOYEE_NO, EMPLOYEE_NAME FROM EMPLOYEE WHERE EMPLOYEE_NO <> ''  ORDER BY EMPLOYEE_NO"},
      {'C', 2, "Employee No To", "ZZZZZZZZ", 0, "Employee No To", 1500, 5500,
       "SELECT EMPLOYEE_NO, EMPLOYEE_NAME FROM EMPLOYEE  WHERE EMPLOYEE_NO <> ''  ORDER BY EMPLOYEE_NO"},
      {'C', 3, "Pay Mode", "", 0, "", 2100, 4000,
       "SELECT PAY_MODE FROM PAY_MODE WHERE PAY_MODE LIKE '%' "},
      {'B', 0, "", "", 0, "", 280, 6500, ""}}},
    {"Monthly Manpower Cost Report", 6305, 8600, 2000,
     {{'T', 1, "Pay Date From", "01-03-2025", 301, "Pay Date From", 300, 4000, ""},
      {'T', 2, "Pay Date To", "31-03-2025", 301, "Pay Date To", 900, 4000, ""},
      {'C', 1, "Category From", "00000000", 0, "Category From", 1500, 5500,
       "SELECT CATEGORY_CODE, DESCRIPTION FROM CATEGORY ORDER BY CATEGORY_CODE"},
      {'C', 2, "Category To", "ZZZZZZZZ", 0, "Category To", 2100, 5500,
       "SELECT CATEGORY_CODE, DESCRIPTION FROM CATEGORY ORDER BY CATEGORY_CODE"},
      {'C', 3, "Report", "Monthly Manpower Cost Summary By Business Unit Codes", 0, "", 2700, 8000,
       "SELECT REPORT_NAME FROM REPORT_MONTHLY_MANPOWER_COST ORDER BY IDD"},
      {'B', 0, "", "", 0, "", 280, 6900, ""}}},
    {"Months Worked Report", 5005, 7800, 2100,
     {{'T', 1, "Pay Date From", "01-03-2025", 301, "Pay Date From", 300, 5000, ""},
      {'T', 2, "Pay Date To", "31-03-2025", 301, "Pay Date To", 700, 5000, ""},
      {'C', 1, "Employee No From", "00000000", 0, "Employee No From", 1100, 5500,
       "SELECT EMPLOYEE_NO, EMPLOYEE_NAME FROM EMPLOYEE ORDER BY EMPLOYEE_NO"},
      {'C', 2, "Employee No To", "ZZZZZZZZ", 0, "Employee No To", 1500, 5500,
       "SELECT EMPLOYEE_NO, EMPLOYEE_NAME FROM EMPLOYEE ORDER BY EMPLOYEE_NO"},
      {'C', 3, "Pay Mode", "", 0, "", 1900, 3500,
       "SELECT PAY_MODE FROM PAY_MODE ORDER BY PAY_MODE "},
      {'B', 0, "", "", 0, "", 280, 6000, ""}}},
    {"Manpower Position Report", 2805, 6600, 2000,
     {{'T', 1, "Pay Date From", "01-03-2025", 301, "Pay Date From", 300, 4000, ""},
      {'T', 2, "Pay Date To", "31-03-2025", 301, "Pay Date To", 900, 4000, ""},
      {'B', 0, "", "", 0, "", 280, 4600, ""}}},
    {"Position And Sex Statistics", 5500, 7640, 2000,
     {{'T', 1, "Pay Date From", "14-03-2025", 301, "Pay Date From", 300, 4000, ""},
      {'T', 2, "Pay Date To", "14-03-2025", 301, "Pay Date To", 900, 4000, ""},
      {'C', 1, "Pay Mode", "ALL", 0, "Pay Mode", 1500, 4000,
       "SELECT PAY_MODE FROM PAY_MODE WHERE PAY_MODE LIKE '%'"},
      {'C', 2, "Report", "Position And Sex Statistics", 0, "Pay Mode", 2000, 5000,
       "SELECT REPORT_NAME FROM TBLSTATISTIC_REPORT"},
      {'B', 0, "", "", 0, "", 280, 5700, ""}}},
    {"Active And Inactive Employees Report", 5700, 6800, 1200,
     {{'T', 1, "Pay Period", "03-2025", 303, "Pay Period", 300, 2850, ""},
      {'C', 1, "Pay Mode", "", 0, "", 900, 3000,
       "SELECT PAY_MODE FROM PAY_MODE ORDER BY PAY_MODE"},
      {'C', 2, "Status", "Active", 0, "Status", 1500, 3200,
       "SELECT STATUS FROM ACTIVE_INACTIVE_STATUS ORDER BY STATUS"},
      {'T', 2, "Month", "3", 200, "Month", 2100, 2000, ""},
      {'C', 3, "Report", "Active Employees Report 1", 0, "Report", 2700, 4600,
       "SELECT [REPORT] FROM ACTIVE_INACTIVE_TYPE WHERE ACTIVE_INACTIVE = 'ACTIVE' ORDER BY [REPORT]"},
      {'B', 0, "", "", 0, "", 280, 4800, ""}}},
    {"Monthly Variance Report", 9805, 8000, 2000,
     {{'T', 1, "Present Month", "03-2025", 303, "Present Month", 3300, 4000, ""},
      {'C', 1, "Employee No From", "00000000", 0, "Employee No From", 3900, 5500,
       "SELECT EMPLOYEE_NO, EMPLOYEE_NAME FROM EMPLOYEE ORDER BY EMPLOYEE_NO"},
      {'C', 2, "Employee No To", "ZZZZZZZZ", 0, "Employee No To", 4500, 5500,
       "SELECT EMPLOYEE_NO, EMPLOYEE_NAME FROM EMPLOYEE ORDER BY EMPLOYEE_NO"},
      {'B', 0, "", "", 0, "", 280, 6300, ""}}},
  };
  // The reference stays valid for the rest of the run because it points at the static.
  return screens;
}

// The launcher opens the variance screen in place of this report's screen;
// its entry is built here on the hidden launcher.
frmReport& BuildScreen(LauncherTest& test, const QString& reportName) {
  // The fixture's launcher form, already built for this report name.
  frmReport& launcher = test.Launch(reportName);
  // Exact comparison, so only this report gets the extra load; the render test applies the same
  // step, so the pictures and these field checks look at the same screen.
  if (reportName == "Monthly Variance Report")
    GenericReport::LoadReportScreen(reportName, "Header", true, launcher);
  // The caller checks this launcher and then calls Restart() before building the next report.
  return launcher;
}

// labelWidth comes from the screen rather than the row, because every field of one screen shares
// it.
void ExpectField(const frmReport& launcher, const ExpectedField& expected, int labelWidth) {
  // The trace pairs with the report-name trace of the calling loop, so a failure names both the
  // screen and the field.
  SCOPED_TRACE(expected.label);
  // A button-frame row checks only the frame's position.
  if (expected.kind == 'B') {
    EXPECT_EQ(launcher.FrameButton.Top(), expected.top);
    EXPECT_EQ(launcher.FrameButton.Left(), expected.widthOrLeft);
    // Returning here keeps 'B' rows away from the lookups below, where their element 0 would reach
    // the hidden template.
    return;
  }
  // A generic lambda, so the same checks run on both TextBox and ComboBox, each of which supplies
  // these getters.
  auto common = [&](const auto& field) {
    EXPECT_EQ(field.LabelName(), expected.label);
    EXPECT_EQ(field.Text(), expected.text);
    EXPECT_EQ(field.Format(), expected.format);
    EXPECT_EQ(field.Mandatory(), expected.mandatory);
    EXPECT_EQ(field.Top(), expected.top);
    EXPECT_EQ(field.Width(), expected.widthOrLeft);
    // Fixed at 300 for every field on every screen.
    EXPECT_EQ(field.Left(), 300);
    EXPECT_EQ(field.LabelWidth(), labelWidth);
  };
  // Any kind other than 'T' falls through to the drop-down branch, so a mistyped kind would be
  // checked as a combo.
  if (expected.kind == 'T') {
    common(launcher.TextField(expected.element));
  } else {
    // Held in a named reference so the combo-only members can be checked after the common ones.
    const Report::ComboBox& field = launcher.ComboBoxField(expected.element);
    common(field);
    // The exact stored query, case and spacing included.
    EXPECT_EQ(field.SQL(), expected.list);
    // Every drop-down on every screen expects the same list height of 2000.
    EXPECT_EQ(field.DropListHeight(), 2000);
  }
}

// For each expected screen, builds it, checks every listed field, then checks the control counts,
// the window size and the caption.
TEST_F(LauncherTest, EveryReportScreenHasItsFieldsDefaultsAndLists) {
  for (const ExpectedScreen& screen : ExpectedScreens()) {
    SCOPED_TRACE(screen.reportName);
    // BuildScreen adds the extra header load for Monthly Variance Report; the other reports are
    // taken as launched.
    frmReport& launcher = BuildScreen(*this, screen.reportName);
    int texts = 0;
    int combos = 0;
    for (const ExpectedField& field : screen.fields) {
      // The comparison yields a bool, which adds 0 or 1 to the count.
      texts += field.kind == 'T';
      combos += field.kind == 'C';
      ExpectField(launcher, field, screen.labelWidth);
    }
    // Element 0 of each array is the hidden template.
    EXPECT_EQ(launcher.TextField.Count(), texts + 1);
    EXPECT_EQ(launcher.ComboBoxField.Count(), combos + 1);
    // Height and Width are compared only after the fields, so a wrong field reports before a wrong
    // window size.
    EXPECT_EQ(launcher.Height(), screen.height);
    EXPECT_EQ(launcher.Width(), screen.width);
    // Expects "<report name> (<company name>)", with the company name read from SA_Company_Profile
    // through the fixture.
    EXPECT_EQ(launcher.Caption(), QString(screen.reportName) + " (" +
                                      CompanyValue("SELECT Company_Name FROM SA_Company_Profile").toString() + ")");
    // Every loop in this file calls Restart() after each report, before the next Launch.
    Restart();
  }
}

// The members that some fields set apart from the common values.
TEST_F(LauncherTest, FieldsApartFromTheCommonValues) {
  // Members that only some fields set apart from the common values; every combo row here expects a
  // MaxLength of 0.
  struct Case {
    const char* reportName;
    char kind;
    int element;
    int maxLength;
    int labelHeight;
    bool enabled;
    bool limitToList;
  };
  // Each text MaxLength fits its default: 7 for Yearly Payroll Summary's "03-2025", 4 for EA/EC
  // Form's "2025", and 2 for the month field whose default is "3". A labelHeight of 450 is
  // expected only on Monthly TAX Return's two long labels.
  const Case cases[] = {
      {"Yearly Payroll Summary", 'T', 1, 7, 285, true, false},
      {"Yearly Payroll Summary", 'C', 1, 0, 285, true, true},
      {"Print Incentive Pay", 'C', 4, 0, 285, false, true},
      {"Print Incentive Pay", 'C', 3, 0, 285, true, false},
      {"Monthly TAX Return", 'T', 2, 0, 450, true, false},
      {"Monthly TAX Return", 'T', 3, 0, 450, true, false},
      {"EA/EC Form", 'T', 1, 4, 285, true, false},
      {"EA/EC Form", 'C', 1, 0, 285, true, true},
      {"Active And Inactive Employees Report", 'T', 2, 2, 285, true, false},
      {"Active And Inactive Employees Report", 'C', 1, 0, 285, false, false},
      {"Employee Detail Listing", 'C', 1, 0, 285, true, false},
      {"Employee Detail Listing", 'C', 2, 0, 285, true, true},
  };
  // Each case launches its own report, so a report listed twice is built twice.
  for (const Case& c : cases) {
    // The trace reads, for example, "EA/EC Form T1"; the char kind is appended to the std::string
    // as one character.
    SCOPED_TRACE(std::string(c.reportName) + " " + c.kind + std::to_string(c.element));
    // Launch is used directly instead of BuildScreen, since Monthly Variance Report is not among
    // these cases.
    frmReport& launcher = Launch(c.reportName);
    // Text fields are checked for LabelHeight, and drop-downs for LimitToList instead; a 'C' row's
    // labelHeight is not read.
    if (c.kind == 'T') {
      const Report::TextBox& field = launcher.TextField(c.element);
      EXPECT_EQ(field.MaxLength(), c.maxLength);
      EXPECT_EQ(field.LabelHeight(), c.labelHeight);
      EXPECT_EQ(field.Enabled(), c.enabled);
    } else {
      // Print Incentive Pay's Pay Mode (element 4) and the Active And Inactive report's Pay Mode
      // (element 1) are the only cases expected to be disabled.
      const Report::ComboBox& field = launcher.ComboBoxField(c.element);
      EXPECT_EQ(field.MaxLength(), c.maxLength);
      EXPECT_EQ(field.Enabled(), c.enabled);
      EXPECT_EQ(field.LimitToList(), c.limitToList);
    }
    // Restart() runs after each case, before the next Launch.
    Restart();
  }
}

// The table answers one request at a time into the globals the builder
// reads: index 0 the header, an index the field it defines (today's date
// and the user's pay modes worked in), another section nothing but the
// user's pay modes, an index past the fields nothing.
TEST_F(LauncherTest, TheTableAnswersOneRequestAtATime) {
  // The calls below query the table directly, after Monthly PaySlip has been launched.
  Launch("Monthly PaySlip");
  using namespace GenericReport;
  // Index 0 fills the field count and the window size; the count of 5 matches the two text rows,
  // two drop-down rows and the button row of Monthly PaySlip's expected screen.
  GetReportScreenField("Header", 0);
  EXPECT_EQ(std::make_tuple(ScreenFieldCount, ScreenHeight, ScreenWidth), std::make_tuple(5, 5200, 8240));

  // Index 1 is the first text field, with its default set to the fixture's date.
  GetReportScreenField("Header", 1);
  EXPECT_EQ(ScreenFieldType, "Text");
  EXPECT_EQ(ScreenField.LabelName, "Pay Date From");
  EXPECT_EQ(ScreenField.Text, "14-03-2025");
  EXPECT_EQ(std::make_tuple(ScreenField.Top, ScreenField.Width, ScreenField.Format),
            std::make_tuple(300, 4000, 301));

  // Indexes run across both kinds in screen order (text 1, text 2, combo 1, combo 2), so index 4
  // is the second drop-down.
  GetReportScreenField("Header", 4);
  EXPECT_EQ(ScreenFieldType, "Combo");
  EXPECT_EQ(ScreenField.LabelName, "Employee No To");
  EXPECT_EQ(ScreenField.Text, "ZZZZZZZZ");
  // Upper-cased before comparing because the expected queries are written in capitals; the doubled
  // blank must still match.
  EXPECT_EQ(ScreenField.SQL.toUpper(), "SELECT EMPLOYEE_NO, EMPLOYEE_NAME FROM EMPLOYEE  ORDER BY EMPLOYEE_NO");

  // Clearing the user's pay modes lets the check below show that a request writes them again.
  SystemFunction::UserPayMode.clear();
  // A request for another section, or for an index past the fields, leaves the type and field
  // globals as the index-4 call set them, so a caller must not read them after such a request.
  for (const auto& [section, index] : {std::make_pair("Footer", 1), std::make_pair("Header", 9)}) {
    // The cast is needed because the pair holds an int while the index parameter is std::int16_t.
    GetReportScreenField(section, static_cast<std::int16_t>(index));
    EXPECT_EQ(ScreenFieldType, "Combo") << section << index;
    EXPECT_EQ(ScreenField.LabelName, "Employee No To") << section << index;
  }
  // "%" is the same pattern that appears as PAY_MODE LIKE '%' in the pay-mode queries of the
  // expected screens.
  EXPECT_EQ(SystemFunction::UserPayMode, "%");
}

// A name the table does not know, in other letter case or with a trailing
// blank, gets no fields and a window of no size.
TEST_F(LauncherTest, NameWithoutAnEntryGetsNoFields) {
  // A name in the wrong letter case, one with a trailing blank, and one with no entry at all; the
  // lookup matches names exactly.
  for (const char* name : {"daily payslip", "Daily PaySlip ", "Race Statistics"}) {
    SCOPED_TRACE(name);
    frmReport& launcher = Launch(name);
    // A count of 1 means only the hidden template, element 0, exists.
    EXPECT_EQ(launcher.TextField.Count(), 1);
    EXPECT_EQ(launcher.ComboBoxField.Count(), 1);
    // The caption is still built from the name as given; only its prefix is compared because the
    // company name follows it.
    EXPECT_TRUE(launcher.Caption().startsWith(QString(name) + " ("));
    // Restart() runs after each name, before the next Launch.
    Restart();
  }
}

}  // namespace
