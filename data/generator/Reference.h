#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "People.h"

// The shape of the demo company: its business units, departments, grades,
// positions, banks and pay elements. The masters are written from these
// tables and the workforce is drawn from them.
namespace demo::reference {

struct CodeName {
  QString code;
  QString description;
};

struct BusinessUnit {
  QString code;
  QString description;
  int idd;
  QString taxArea;     // the tax branch whose employer number applies
  QString stateCode;   // the state of the workplace
  QString address;     // town and state of the workplace
  QStringList projects;
  int weight;          // share of the workforce
  double dailyShare;   // share of daily-paid workers
  double foreignShareOfDaily;
  std::vector<Country> foreignCountries;
  // Weights of the local communities, by Community order.
  std::vector<int> communityWeights;
};

struct Grade {
  QString code;
  QString description;
  QString employmentLevel;
};

struct EmploymentLevel {
  QString code;
  QString description;
  int ranking;
};

struct Position {
  QString code;
  QString description;
  QString grade;
  QString group;
  QChar payMode;   // 'M' or 'D'
  int lowRate;     // monthly salary, or daily rate, in ringgit
  int highRate;
  int weight;
  bool overtime;   // paid overtime
  bool executive;
  QStringList projects;  // the departments and sites where it works; empty: any
};

struct Bank {
  QString code;
  QString description;
  QString onlineCode;  // SWIFT code
  QString achCode;
  QString routingId;   // two characters: the CIMB file writes it as it stands
  bool companyAccount;
  int accountDigits;
  int weight;
};

// A standing allowance and who gets it.
struct AllowanceRule {
  QString code;
  QStringList grades;     // empty: every grade
  QStringList projects;   // empty: every department
  int low;
  int high;
  double share;           // share of the eligible employees who get it
};

const std::vector<BusinessUnit>& BusinessUnits();
const std::vector<CodeName>& Projects();
const std::vector<CodeName>& Groups();
const std::vector<EmploymentLevel>& EmploymentLevels();
const std::vector<Grade>& Grades();
const std::vector<Position>& Positions();
const std::vector<Bank>& Banks();
const std::vector<CodeName>& Nationalities();  // code and description; see NationalityCountryCode
QString NationalityCountryCode(const QString& nationalityCode);
const std::vector<CodeName>& TaxAreas();
const std::vector<CodeName>& RaceCategories();
struct Race {
  QString code;
  QString description;
  QString category;
};
const std::vector<Race>& Races();
const std::vector<CodeName>& AdvanceTypes();
const std::vector<CodeName>& AllowanceTypes();
const std::vector<CodeName>& BonusTypes();
struct OvertimeType {
  QString code;
  QString description;
  double rate;
};
const std::vector<OvertimeType>& OvertimeTypes();
const std::vector<CodeName>& LeavePayTypes();
const std::vector<CodeName>& AdjustPayTypes();
const std::vector<AllowanceRule>& AllowanceRules();
// Allowance codes that are not taxable.
const QStringList& TaxFreeAllowances();

// The codes of the pay elements the payroll uses.
inline const QString kPayTypeCash = "1";
inline const QString kPayTypeBank = "2";
inline const QString kPayTypeCheque = "3";

inline const QString kAdvanceSalary = "ADV01";
inline const QString kAdvancePtptn = "ADV02";
inline const QString kAdvanceTabungHaji = "ADV03";
inline const QString kAdvanceBankRakyat = "ADV04";

inline const QString kBonus13thMonth = "B01";
inline const QString kBonusPerformance = "B02";
inline const QString kBonusCrop = "B03";
inline const QString kBonusProject = "B05";
inline const QString kBonusGawai = "B06";

inline const QString kAllowanceMeal = "A08";

inline const QString kLeaveEncashment = "LP01";
inline const QString kLeaveUnpaid = "LP02";
inline const QString kAdjustArrears = "AP01";

}  // namespace demo::reference
