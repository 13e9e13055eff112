#pragma once

#include <QString>

// The program globals, shared by every screen. All are text, empty at start,
// and changed only by their writers.
namespace SystemFunction {

inline QString UserId;             // first field of the command line
inline QString CompanyId;          // company code, also its data source name
inline QString ReportName;         // report or function to open
inline QString ReportDataSource;   // data source the report engine logs on to
inline QString ParsedCompanyId;    // company code as parsed from the command line
inline QString CommandLineGiven;   // "YES" after a non-empty command line
inline QString ServerDate;         // database clock, "dd-MM-yyyy"
inline QString ServerTime;         // database clock, "HH:mm:ss"
inline QString TodayDate;          // local clock, "dd-MM-yyyy"
inline QString NowTime;            // local clock, "HH:mm:ss"
inline QString AuditUserId;        // user id written into audit columns
inline QString TempDataPath;       // the launcher's temporary-data folder
inline QString UserPayMode;        // pattern of the pay modes the user may see
inline QString FocusValue;         // control name and value at focus entry
inline QString OldLayoutFlag;      // "OLD" while an older-layout summary runs
inline QString ReportSelectionFormula;  // selection formula of the bank listing
inline QString SOCSOReturnForm;    // SOCSO return chosen in its print menu
inline QString UserEmployeeFilter; // the user's employee access condition
inline QString EAPeriodFrom;       // month range for generating EA statements
inline QString EAPeriodTo;
inline QString MonthlyPayslipBUFilter;  // nothing writes these three
inline QString BankOriginatorId;
inline QString CompanyBankAccountNo;
inline QString AttendanceLinkEnabled;   // "YES" would switch on the attendance link
inline QString AttendanceDbStatus;      // "OK" or "Fail": last attendance open

}  // namespace SystemFunction
