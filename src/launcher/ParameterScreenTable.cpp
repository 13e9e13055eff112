// The parameter screens of the reports that the launcher serves. Defaults
// and list queries name computed values by their placeholders (see
// ParameterScreenTable.h).
#include "launcher/ParameterScreenTable.h"

#include <algorithm>

namespace GenericReport {

// Returns a copy with maxLength replaced and leaves the definition it is called on untouched. Each
// of these helpers is const and returns by value, so a table row can chain them after Text or
// Combo, and each step copies the whole definition, QStrings included. In the table only Text
// fields use this one: 4 for the EA year boxes, 7 for the Yearly Payroll Summary periods and 2 for
// the Active And Inactive month box. Every other field keeps the default 0.
FieldDefinition FieldDefinition::WithMaxLength(int value) const {
  // The copy carries every member, including any placeholder still in text or sql, so the chained
  // result keeps everything the factory set.
  FieldDefinition copy = *this;
  // The value is stored as given, with no range check, so zero or a negative number passes through
  // unchanged.
  copy.maxLength = value;
  return copy;
}

// Follows the same copy-and-set pattern for labelHeight, which defaults to 285. Only the
// cheque-number and bank-branch boxes of Monthly TAX Return raise it, to 450, and every other
// field keeps 285.
FieldDefinition FieldDefinition::WithLabelHeight(int value) const {
  FieldDefinition copy = *this;
  copy.labelHeight = value;
  return copy;
}

// Clears enabled, which every definition starts with set to true. Two Pay Mode combos use it: in
// Print Incentive Pay it sits between LimitedToList and OnSystemDB, and in Active And Inactive
// Employees Report it comes before OnSystemDB. The order of chained helpers does not matter,
// because each one sets a different member.
FieldDefinition FieldDefinition::Disabled() const {
  FieldDefinition copy = *this;
  copy.enabled = false;
  return copy;
}

// Sets limitToList on the copy. The flag is false by default and nothing here clears it, so
// applying it twice changes nothing. The table uses it only on Combo fields, for example the Pay
// Mode lists fed by kPayModes and the Pay Type lists of both Bank Listing screens.
FieldDefinition FieldDefinition::LimitedToList() const {
  FieldDefinition copy = *this;
  copy.limitToList = true;
  return copy;
}

// Sets systemDB on the copy. The table applies it to lists such as those on PAY_MODE, OT_INC,
// Tax_Area, Monthly_EPF_Return and Report_Monthly_Manpower_Cost. The employee, bank, batch and
// grade lists keep the default false.
FieldDefinition FieldDefinition::OnSystemDB() const {
  FieldDefinition copy = *this;
  copy.systemDB = true;
  return copy;
}

namespace {

// List queries that many screens share:
// The employees by number.
const QString kEmployeeNumbers =
    QStringLiteral("SELECT EMPLOYEE_NO, EMPLOYEE_NAME FROM EMPLOYEE ORDER BY EMPLOYEE_NO");
// The pay modes the user may see, by code.
const QString kPayModes =
    QStringLiteral("SELECT PAY_MODE FROM PAY_MODE WHERE PAY_MODE Like '{PayModeCode}'");
// "Yes" and "No" under the name Merge_Report.
const QString kMergeReport =
    QStringLiteral("SELECT Description As Merge_Report FROM SSP_Yes_No ORDER BY Description");
// The employees by name.
const QString kEmployeeNames = QStringLiteral("SELECT EMPLOYEE_NAME FROM EMPLOYEE ORDER BY EMPLOYEE_Name");

// Builds a Text definition from positional arguments in the order index, label, default text,
// format, mandatory, top, width. Every other member keeps its struct default, so left is 300,
// labelHeight is 285, enabled is true and the list members stay empty or zero. Mandatory is a
// string, not a flag. Most rows pass the label again, but Monthly TAX Return's last three boxes
// pass an empty string, and Yearly Payroll Summary passes "Year" under the label "Period From:". A
// default such as kToday is stored as the literal "{Today}".
FieldDefinition Text(int index, const QString& label, const QString& text, int format, const QString& mandatory,
                     int top, int width) {
  // Starting from a default-constructed definition gives every member this call does not name its
  // value from the struct's initialisers.
  FieldDefinition field;
  // The index is copied as given; this file does not detect a duplicate or missing index within a
  // screen.
  field.index = index;
  // The type is spelled exactly "Text". In this file only the three factories set a type, and each
  // uses its own fixed spelling.
  field.type = QStringLiteral("Text");
  field.labelName = label;
  field.text = text;
  // Only this factory sets format; Combo and Button leave it at 0.
  field.format = format;
  field.mandatory = mandatory;
  field.top = top;
  field.width = width;
  return field;
}

// The argument order differs from Text: there is no format, and mandatory follows the default
// text. Then come top, width, the list query, the column count, the semicolon-terminated column
// widths and the list width. For example, the shared employee lists pair columnCount 2 with two
// widths such as "1500;4200;" and a list width of 5300, while single-column lists like kPayModes
// pass one width such as "1750;".
FieldDefinition Combo(int index, const QString& label, const QString& text, const QString& mandatory, int top,
                      int width, const QString& sql, int columnCount, const QString& columnWidths, int listWidth) {
  FieldDefinition field;
  field.index = index;
  field.type = QStringLiteral("Combo");
  field.labelName = label;
  field.text = text;
  field.mandatory = mandatory;
  field.top = top;
  field.width = width;
  // The query is stored with its placeholders, such as {PayModeCode} or {EmployeeCondition}, still
  // unexpanded.
  field.sql = sql;
  // Nothing here checks columnCount against the number of widths in columnWidths; each table row
  // keeps the two in step itself.
  field.columnCount = columnCount;
  field.columnWidths = columnWidths;
  field.listWidth = listWidth;
  return field;
}

// The position of the frame that holds View Report, Exit and the other button.
FieldDefinition Button(int index, int top, int left) {
  // Only index, type, top and left are set below. Width stays 0 and the label, text, mandatory and
  // sql stay empty, while left replaces the default 300. The button's index is often the screen's
  // fieldCount but not always: Daily PaySlip has fieldCount 5 and Button(5), while Manpower
  // Position Report has fieldCount 10 and Button(4).
  FieldDefinition field;
  field.index = index;
  field.type = QStringLiteral("Button");
  field.top = top;
  field.left = left;
  // No list or label members are set, so a chained helper would still compile on a Button result;
  // the table applies none.
  return field;
}

}  // namespace

// Each entry is written as {reportName, fieldCount, height, width, labelWidth, {definitions}}, in
// the order of the ScreenEntry members.
const std::vector<ScreenEntry>& ScreenEntries() {
  // As a function-local static, the vector and every factory and helper call inside it are built
  // once, on the first call, and C++ makes that first initialisation thread-safe. Later calls
  // return the same object. For example, {"Daily PaySlip", 5, 5200, 8240, 2000, ...} gives
  // fieldCount 5, height 5200, width 8240 and labelWidth 2000. fieldCount is not the number of
  // definitions: PTPTN declares 5 but defines only indexes 1 and 2, and Daily PaySlip Summary By
  // Project declares 10 but leaves 8 and 10 undefined.
  static const std::vector<ScreenEntry> entries = {
      {"Daily PaySlip", 5, 5200, 8240, 2000,
       {Text(1, "Pay Date From", kToday, 301, "Pay Date From", 300, 4000),
        Text(2, "Pay Date To", kToday, 301, "Pay Date To", 900, 4000),
        Combo(3, "Employee No From", "00000000", "Employee No From", 1500, 5500,
            kEmployeeNumbers, 2, "1500;4200;", 5300),
        Combo(4, "Employee No To", "ZZZZZZZZ", "Employee No To", 2100, 5500,
            kEmployeeNumbers, 2, "1500;4200;", 5300),
        Button(5, 280, 6500)}},
      {"Monthly PaySlip", 5, 5200, 8240, 2000,
       {Text(1, "Pay Date From", kToday, 301, "Pay Date From", 300, 4000),
        Text(2, "Pay Date To", kToday, 301, "Pay Date To", 900, 4000),
        Combo(3, "Employee No From", "00000000", "Employee No From", 1500, 5500,
            "SELECT EMPLOYEE_NO, EMPLOYEE_NAME FROM EMPLOYEE  ORDER BY EMPLOYEE_NO", 2, "1500;4200;", 5300),
        Combo(4, "Employee No To", "ZZZZZZZZ", "Employee No To", 2100, 5500,
            "SELECT EMPLOYEE_NO, EMPLOYEE_NAME FROM EMPLOYEE  ORDER BY EMPLOYEE_NO", 2, "1500;4200;", 5300),
        Button(5, 280, 6500)}},
      {"Daily PaySlip Batch", 5, 4105, 7240, 1900,
       {Text(1, "Pay Date From", kToday, 301, "Pay Date From", 300, 5000),
        Text(2, "Pay Date To", kToday, 301, "Pay Date To", 700, 5000),
        Combo(3, "Batch", "", "Batch", 1100, 4000,
            "SELECT Batch FROM BATCH WHERE Add_Date BETWEEN #{TodayMonthFirst}# AND "
            "#{TodayMonthFirst}# ORDER BY Batch",
            1, "2500;", 2400),
        Button(4, 300, 5500)}},
      {"Daily PaySlip Summary", 7, 6305, 8000, 2000,
       {Text(1, "Pay Date From", kFirstOfMonth, 301, "Pay Date From", 300, 4000),
        Text(2, "Pay Date To", kEndOfMonth, 301, "Pay Date To", 900, 4000),
        Combo(3, "Employee No From", "00000000", "Employee No From", 1500, 5500,
            kEmployeeNumbers, 2, "1500;3800;", 5300),
        Combo(4, "Employee No To", "ZZZZZZZZ", "Employee No To", 2100, 5500,
            kEmployeeNumbers, 2, "1500;3800;", 5300),
        Combo(5, "Grade From", "", "", 2700, 5300,
            "SELECT Grade_Code, Description FROM Grade ORDER BY Grade_Code", 2, "1500;3800;", 5300),
        Combo(6, "Grade To", "", "", 3300, 5300,
            "SELECT Grade_Code, Description FROM Grade ORDER BY Grade_Code", 2, "1500;3800;", 5300),
        Button(7, 280, 6300)}},
      {"Daily PaySlip Summary By Project", 10, 9805, 8000, 2000,
       {Text(1, "Pay Date From", kFirstOfMonth, 301, "Pay Date From", 3300, 4000),
        Text(2, "Pay Date To", kEndOfMonth, 301, "Pay Date To", 3900, 4000),
        Combo(3, "Employee No From", "00000000", "Employee No From", 4500, 5500,
            kEmployeeNumbers, 2, "1500;3800;", 5300),
        Combo(4, "Employee No To", "ZZZZZZZZ", "Employee No To", 5100, 5500,
            kEmployeeNumbers, 2, "1500;3800;", 5300),
        Combo(5, "Merge Report", "Yes", "", 5700, 5300,
            kMergeReport, 1, "3800;", 3600),
        Combo(6, "Each BU New Page", "Yes", "", 6300, 5300,
            kMergeReport, 1, "3800;", 3600),
        Combo(7, "Export to Excel", "No", "", 6800, 5300,
            kMergeReport, 1, "3800;", 3600),
        Button(9, 280, 6300)}},
      {"Monthly PaySlip Summary", 10, 9805, 8000, 2000,
       {Text(1, "Pay Date From", kFirstOfMonth, 301, "Pay Date From", 3300, 4000),
        Text(2, "Pay Date To", kEndOfMonth, 301, "Pay Date To", 3900, 4000),
        Combo(3, "Employee No From", "00000000", "Employee No From", 4500, 5500,
            kEmployeeNumbers, 2, "1500;3800;", 5300),
        Combo(4, "Employee No To", "ZZZZZZZZ", "Employee No To", 5100, 5500,
            kEmployeeNumbers, 2, "1500;3800;", 5300),
        Combo(5, "Merge Report", "Yes", "", 5700, 5300,
            kMergeReport, 1, "3800;", 3600),
        Combo(6, "Each BU New Page", "Yes", "", 6300, 5300,
            kMergeReport, 1, "3800;", 3600),
        Combo(7, "Export to Excel", "No", "", 6800, 5300,
            kMergeReport, 1, "3800;", 3600),
        Button(9, 280, 6300)}},
      {"Daily PaySlip Expense Summary", 3, 3000, 6240, 2000,
       {Text(1, "Pay Date From", kFirstOfMonth, 301, "Pay Date From", 300, 4000),
        Text(2, "Pay Date To", kEndOfMonth, 301, "Pay Date To", 900, 4000),
        Button(3, 280, 4600)}},
      {"Monthly Payroll Summary", 5, 7705, 8300, 2000,
       {Text(1, "Pay Date From", kFirstOfMonth, 301, "Pay Date From", 3300, 4000),
        Text(2, "Pay Date To", kEndOfMonth, 301, "Pay Date To", 3900, 4000),
        Combo(3, "Pay Mode", kPayModeDefault, "Pay Mode", 4500, 4000,
            kPayModes,
            1, "1750;", 1750).LimitedToList().OnSystemDB(),
        Button(4, 280, 6500)}},
      {"Yearly Payroll Summary", 4, 3905, 6150, 1600,
       {Text(1, "Period From:", kThisMonth, 303, "Year", 300, 4000).WithMaxLength(7),
        Text(2, "Period To:", kThisMonth, 303, "Year", 900, 4000).WithMaxLength(7),
        Combo(3, "Pay Mode", kPayModeDefault, "Pay Mode", 1500, 4000,
            kPayModes,
            1, "2250;", 2250).LimitedToList().OnSystemDB(),
        Button(4, 280, 4500)}},
      {"Monthly Advance Summary", 4, 4305, 7000, 2100,
       {Text(1, "Pay Period", kThisMonth, 303, "Pay Period", 300, 4000),
        Text(2, "Voucher", "", 0, "Voucher", 700, 4000),
        Combo(3, "Pay Mode", kPayModeDefault, "Pay Mode", 1100, 4000,
            kPayModes,
            1, "2250;", 2250).LimitedToList().OnSystemDB(),
        Button(4, 280, 4500)}},
      {"Print Incentive Pay", 7, 6000, 8240, 2000,
       {Text(1, "Pay Date From", kToday, 301, "Pay Date From", 300, 4000),
        Text(2, "Pay Date To", kToday, 301, "Pay Date To", 900, 4000),
        Combo(3, "Employee No From", "00000000", "Employee No From", 1500, 5500,
            kEmployeeNumbers, 2, "1500;4200;", 5300),
        Combo(4, "Employee No To", "ZZZZZZZZ", "Employee No To", 2100, 5500,
            kEmployeeNumbers, 2, "1500;4200;", 5300),
        Combo(5, "OT/INC", "ALL", "OT/INC", 2700, 4000,
            "SELECT OT_INC FROM OT_INC", 1, "1700;", 1600).OnSystemDB(),
        Combo(6, "Pay Mode", kPayModeDefault, "Pay Mode", 3300, 4000,
            kPayModes,
            1, "1750;", 1750).LimitedToList().Disabled().OnSystemDB(),
        Button(7, 280, 6500)}},
      {"Bank Listing (Daily)", 12, 9805, 8000, 2100,
       {Combo(1, "Pay Type", "Bank", "Pay Type", 3300, 4000,
            "SELECT Description as Pay_Type FROM Pay_Type ORDER BY Description;", 1, "1750;", 1750).LimitedToList(),
        Text(2, "Pay Date From", kToday, 301, "Pay Date From", 3700, 5000),
        Text(3, "Pay Date To", kToday, 301, "Pay Date To", 4100, 5000),
        Combo(4, "Batch", "", "Batch", 4500, 5000,
            "SELECT Batch FROM Batch;", 1, "2750;", 2750),
        Combo(5, "Bank", "", "Bank", 4900, 5000,
            "SELECT Bank_Code as Bank, Description FROM Bank;", 2, "900;4000;", 4900),
        Combo(6, "Employee Name From", "00000000", "Employee Name From", 5300, 5500,
            kEmployeeNames, 1, "5500;", 5300),
        Combo(7, "Employee Name To", "ZZZZZZZZ", "Employee Name To", 5700, 5500,
            kEmployeeNames, 1, "5300;", 5300),
        Combo(8, "Person In Charge", "", "", 6100, 5300,
            "SELECT NAME FROM tblPerson_In_Charge ORDER BY Name", 1, "5500;", 5300),
        Button(9, 280, 5500)}},
      {"Bank Listing (Monthly)", 12, 9305, 8000, 2000,
       {Combo(1, "Pay Type", "Bank", "Pay Type", 3300, 4000,
            "SELECT Description as Pay_Type FROM Pay_Type ORDER BY Description;", 1, "1750;", 1750).LimitedToList(),
        Text(2, "Pay Date From", kFirstOfMonth, 301, "Pay Date From", 3700, 4000),
        Text(3, "Pay Date To", kEndOfMonth, 301, "Pay Date To", 4100, 4000),
        Combo(4, "Bank", "", "Bank", 4500, 5000,
            "SELECT Bank_Code as Bank, Description FROM Bank;", 2, "900;4000;", 4900),
        Combo(5, "Employee Name From", "00000000", "Employee Name From", 4900, 5500,
            kEmployeeNames, 1, "5500;", 5300),
        Combo(6, "Employee Name To", "ZZZZZZZZ", "Employee Name To", 5300, 5500,
            kEmployeeNames, 1, "5500;", 5300),
        Combo(7, "Person In Charge", "", "", 5700, 5300,
            "SELECT NAME FROM tblPerson_In_Charge ORDER BY Name", 1, "5500;", 5300),
        Combo(8, "Maybank Only", "No", "", 6100, 5300,
            "SELECT Description As IsMaybank FROM SSP_Yes_No ORDER BY Description", 1, "3800;", 3600),
        Button(9, 280, 5800)}},
      {"Monthly EPF Return", 5, 4505, 7900, 2100,
       {Text(1, "Pay Period", kThisMonth, 303, "Pay Period", 300, 4000),
        Combo(2, "Employee No From", "00000000", "Employee No From", 950, 5500,
            kEmployeeNumbers, 2, "1500;3800;", 5300),
        Combo(3, "Employee No To", "ZZZZZZZZ", "Employee No To", 1600, 5500,
            kEmployeeNumbers, 2, "1500;3800;", 5300),
        Combo(4, "Type", "EPF RETURN", "Type", 2250, 4000,
            "SELECT TYPE FROM Monthly_EPF_Return", 1, "2200;", 2200).OnSystemDB(),
        Button(5, 230, 6200)}},
      {"Monthly SOCSO Return", 5, 4505, 7900, 2100,
       {Text(1, "Pay Period", kThisMonth, 303, "Pay Period", 300, 4000),
        Combo(2, "Employee No From", "00000000", "Employee No From", 900, 5500,
            kEmployeeNumbers, 2, "1500;3800;", 5300),
        Combo(3, "Employee No To", "ZZZZZZZZ", "Employee No To", 1500, 5500,
            kEmployeeNumbers, 2, "1500;3800;", 5300),
        Button(4, 200, 6200)}},
      {"Monthly TAX Return", 9, 5505, 7900, 2100,
       {Text(1, "Pay Period", kThisMonth, 303, "Pay Period", 300, 4000),
        Combo(2, "Employee No From", "00000000", "Employee No From", 900, 5500,
            kEmployeeNumbers, 2, "1500;3800;", 5300),
        Combo(3, "Employee No To", "ZZZZZZZZ", "Employee No To", 1500, 5500,
            kEmployeeNumbers, 2, "1500;3800;", 5300),
        Combo(4, "Tax Area", "KUC", "Tax Area", 2100, 4000,
            "SELECT Tax_Area_Code as Tax_Area FROM Tax_Area", 1, "2200;", 2200).OnSystemDB(),
        Text(5, "No. Cek/Bank Deraf/Kiriman Wang:", "", 0, "", 2700, 5500).WithLabelHeight(450),
        Text(6, "Cawangan Bank/Pejabat Post:", "", 0, "", 3300, 5500).WithLabelHeight(450),
        Text(7, "Tarikh:", kToday, 0, "", 3900, 4000),
        Button(8, 200, 6200)}},
      {"Monthly BF Return", 4, 4500, 8240, 2400,
       {Text(1, "Pay Period", kThisMonth, 303, "Pay Period", 300, 4000),
        Combo(2, "Employee No From", "00000000", "Employee No From", 900, 5500,
            kEmployeeNumbers, 2, "1400;3800;", 5300),
        Combo(3, "Employee No To", "ZZZZZZZZ", "Employee No To", 1500, 5500,
            kEmployeeNumbers, 2, "1400;3800;", 5300),
        Button(4, 280, 6500)}},
      {"Monthly Zakat Return", 4, 4500, 7940, 2100,
       {Text(1, "Pay Period", kThisMonth, 303, "Pay Period", 300, 5000),
        Combo(2, "Employee No From", "00000000", "Employee No From", 900, 5500,
            kEmployeeNumbers, 2, "1400;3800;", 5300),
        Combo(3, "Employee No To", "ZZZZZZZZ", "Employee No To", 1500, 5500,
            kEmployeeNumbers, 2, "1400;3800;", 5300),
        Button(4, 280, 6100)}},
      {"PTPTN", 5, 4505, 7900, 2100,
       {Text(1, "Pay Period", kThisMonth, 303, "Pay Period", 300, 4000),
        Button(2, 200, 6200)}},
      {"Tabung Haji", 5, 4505, 7900, 2100,
       {Text(1, "Pay Period", kThisMonth, 303, "Pay Period", 300, 4000),
        Button(2, 200, 6200)}},
      {"Pembangunan Sumber Manusia - Contribution", 3, 3005, 7500, 2800,
       {Text(1, "Pay Period", kThisMonth, 303, "Pay Period", 300, 4500),
        Button(2, 280, 5500)}},
      {"EA/EC Form", 4, 4005, 7500, 1200,
       {Text(1, "Year", kThisYear, 200, "Year", 300, 2500).WithMaxLength(4),
        Combo(2, "Branch", "KUC", "Branch", 900, 4000,
            "SELECT Tax_Area_Code AS TAX_AREA FROM TAX_AREA;", 1, "3050;", 3020).LimitedToList().OnSystemDB(),
        Button(3, 280, 5500)}},
      {"EA Summary Return", 4, 4005, 7500, 1200,
       {Text(1, "Year", kThisYear, 200, "Year", 300, 3000).WithMaxLength(4),
        Combo(2, "Branch", "KUC", "Branch", 900, 3000,
            "SELECT Tax_Area_Code AS TAX_AREA FROM TAX_AREA;", 1, "3050;", 3020).LimitedToList().OnSystemDB(),
        Button(3, 280, 5500)}},
      {"Employee Detail Listing", 4, 6905, 8500, 1300,
       {Combo(1, "Pay Mode", "", "", 3300, 3500,
            "SELECT PAY_MODE FROM PAY_MODE WHERE PAY_MODE Like '{PayModeCode}' ORDER BY "
            "PAY_MODE",
            1, "4500;", 4500).OnSystemDB(),
        Combo(2, "Report", "Employee Listing", "Report", 3700, 4500,
            "SELECT Employee_Listing FROM Employee_Listing_Type ", 1, "4500;", 4500).LimitedToList(),
        Text(3, "Month", kThisMonth, 303, "Month", 4100, 3000),
        Button(4, 280, 6300)}},
      {"Employment Structure and Payroll Cost", 5, 5200, 8240, 2000,
       {Text(1, "Pay Date From", kToday, 301, "Pay Date From", 300, 4000),
        Text(2, "Pay Date To", kToday, 301, "Pay Date To", 900, 4000),
        Combo(3, "Pay Mode", kPayModeDefault, "Pay Mode", 1500, 4000,
            kPayModes,
            1, "1750;", 1750).LimitedToList().OnSystemDB(),
        Button(5, 280, 6500)}},
      {"Average-Pay By Position Report", 5, 4505, 7900, 2100,
       {Text(1, "Month", kThisMonth, 303, "Month", 300, 4000),
        Combo(2, "Position From", "00000000", "Position From", 900, 5500,
            "SELECT Position_Code, Position_Description FROM [Position] ORDER BY Position_Code", 2, "1400;3800;", 5300),
        Combo(3, "Position To", "ZZZZZZZZ", "Position To", 1500, 5500,
            "SELECT Position_Code, Position_Description FROM [Position] ORDER BY Position_Code", 2, "1400;3800;", 5300),
        Button(4, 280, 6200)}},
      {"Return Of Persons Employed", 6, 5100, 8240, 2000,
       {Text(1, "Pay Date", kThisMonth, 303, "Pay Date", 300, 4000),
        Combo(2, "Employee No From", "00000000", "Employee No From", 900, 5500,
            "SELECT EMPLOYEE_NO, EMPLOYEE_NAME FROM EMPLOYEE WHERE Employee_No <> '' "
            "{EmployeeCondition} ORDER BY EMPLOYEE_NO",
            2, "1500;4200;", 5300),
        Combo(3, "Employee No To", "ZZZZZZZZ", "Employee No To", 1500, 5500,
            "SELECT EMPLOYEE_NO, EMPLOYEE_NAME FROM EMPLOYEE  WHERE Employee_No <> '' "
            "{EmployeeCondition} ORDER BY EMPLOYEE_NO",
            2, "1500;4200;", 5300),
        Combo(4, "Pay Mode", "", "", 2100, 4000,
            "SELECT PAY_MODE FROM PAY_MODE WHERE PAY_MODE Like '{PayModeCode}' "
            "{PayModeCondition}",
            1, "1750;", 1750).LimitedToList().OnSystemDB(),
        Button(5, 280, 6500)}},
      // The layouts' list and entry show "... Business Unit Codes - Merge" whole.
      {"Monthly Manpower Cost Report", 7, 6305, 8600, 2000,
       {Text(1, "Pay Date From", kFirstOfMonth, 301, "Pay Date From", 300, 4000),
        Text(2, "Pay Date To", kEndOfMonth, 301, "Pay Date To", 900, 4000),
        Combo(3, "Category From", "00000000", "Category From", 1500, 5500,
            "SELECT Category_Code, Description FROM Category ORDER BY Category_Code", 2, "1500;3800;", 5300),
        Combo(4, "Category To", "ZZZZZZZZ", "Category To", 2100, 5500,
            "SELECT Category_Code, Description FROM Category ORDER BY Category_Code", 2, "1500;3800;", 5300),
        Combo(5, "Report", "Monthly Manpower Cost Summary By Business Unit Codes", "", 2700, 8000,
            "SELECT Report_Name FROM Report_Monthly_Manpower_Cost ORDER BY IDD", 1, "5900;", 5900).OnSystemDB(),
        Button(7, 280, 6900)}},
      {"Months Worked Report", 7, 5005, 7800, 2100,
       {Text(1, "Pay Date From", kFirstOfMonth, 301, "Pay Date From", 300, 5000),
        Text(2, "Pay Date To", kEndOfMonth, 301, "Pay Date To", 700, 5000),
        Combo(3, "Employee No From", "00000000", "Employee No From", 1100, 5500,
            kEmployeeNumbers, 2, "1400;3800;", 4800),
        Combo(4, "Employee No To", "ZZZZZZZZ", "Employee No To", 1500, 5500,
            kEmployeeNumbers, 2, "1400;3800;", 4800),
        Combo(5, "Pay Mode", "", "", 1900, 3500,
            "SELECT PAY_MODE FROM PAY_MODE ORDER BY PAY_MODE ", 1, "1750;", 1750).LimitedToList().OnSystemDB(),
        Button(6, 280, 6000)}},
      {"Manpower Position Report", 10, 2805, 6600, 2000,
       {Text(1, "Pay Date From", kFirstOfMonth, 301, "Pay Date From", 300, 4000),
        Text(2, "Pay Date To", kEndOfMonth, 301, "Pay Date To", 900, 4000),
        Button(4, 280, 4600)}},
      {"Position And Sex Statistics", 7, 5500, 7640, 2000,
       {Text(1, "Pay Date From", kToday, 301, "Pay Date From", 300, 4000),
        Text(2, "Pay Date To", kToday, 301, "Pay Date To", 900, 4000),
        Combo(3, "Pay Mode", kPayModeDefault, "Pay Mode", 1500, 4000,
            kPayModes,
            1, "1750;", 1750).LimitedToList().OnSystemDB(),
        Combo(4, "Report", "Position And Sex Statistics", "Pay Mode", 2000, 5000,
            "SELECT Report_Name FROM tblStatistic_Report", 1, "2750;", 2750).LimitedToList(),
        Button(5, 280, 5700)}},
      {"Active And Inactive Employees Report", 7, 5700, 6800, 1200,
       {Text(1, "Pay Period", kThisMonth, 303, "Pay Period", 300, 2850),
        Combo(2, "Pay Mode", "", "", 900, 3000,
            "SELECT PAY_MODE FROM PAY_MODE ORDER BY PAY_MODE", 1, "1750;", 1750).Disabled().OnSystemDB(),
        Combo(3, "Status", "Active", "Status", 1500, 3200,
            "SELECT Status FROM Active_Inactive_Status ORDER BY Status", 1, "1750;", 1750).OnSystemDB(),
        Text(4, "Month", "3", 200, "Month", 2100, 2000).WithMaxLength(2),
        Combo(5, "Report", "Active Employees Report 1", "Report", 2700, 4600,
            "SELECT [Report] FROM Active_Inactive_Type WHERE Active_Inactive = 'Active' ORDER BY "
            "[Report]",
            1, "3250;", 3250),
        Button(6, 280, 4800)}},
      {"Monthly Variance Report", 10, 9805, 8000, 2000,
       {Text(1, "Present Month", kThisMonth, 303, "Present Month", 3300, 4000),
        Combo(2, "Employee No From", "00000000", "Employee No From", 3900, 5500,
            kEmployeeNumbers, 2, "1500;3800;", 5300),
        Combo(3, "Employee No To", "ZZZZZZZZ", "Employee No To", 4500, 5500,
            kEmployeeNumbers, 2, "1500;3800;", 5300),
        Button(4, 280, 6300)}},
  };
  // Returns a const reference to that one vector, so callers cannot change it. Each entry lists
  // its definitions in rising index order, with gaps. A definition's index is its stored number,
  // not its position in the vector: in Manpower Position Report the button is the third definition
  // but carries index 4.
  return entries;
}

// Searches every entry in table order and compares the whole name with QString equality, so case,
// spaces and punctuation must match exactly. "Bank Listing (Daily)" is found, but "bank listing
// (daily)" and "Bank Listing" are not.
const ScreenEntry* FindScreenEntry(const QString& reportName) {
  // Taking this reference also builds the table if this is its first use.
  const auto& entries = ScreenEntries();
  // If two entries ever shared a name, find_if would stop at the first, and the later one could
  // never be found.
  const auto found = std::find_if(entries.begin(), entries.end(),
                                  [&](const ScreenEntry& entry) { return entry.reportName == reportName; });
  // Returns nullptr for an unknown or empty name. Otherwise it returns the address of the element
  // inside the static vector, which is never resized or freed before program exit, so callers may
  // keep the pointer.
  return found == entries.end() ? nullptr : &*found;
}

}  // namespace GenericReport
