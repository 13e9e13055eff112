/*
 * Holds the demo company's fixed reference tables, each built once as a function-local static on
 * first call and handed out by const reference, so every caller shares the same rows in the same
 * order. The tables refer to one another by code: units name projects and tax areas, grades name
 * employment levels, positions name grades, groups and projects, races name race categories, and
 * allowance rules name grades, projects and allowance types. A code changed in one table must
 * change wherever another table or a header constant uses it.
 */
#include "Reference.h"

#include <QHash>

namespace demo::reference {

// Community weights in the order Malay, Chinese, Indian, Iban, Bidayuh,
// Melanau, Kadazan, Bajau, Eurasian.
const std::vector<BusinessUnit>& BusinessUnits() {
  // Each unit's community weights add up to 100, as do the four unit weights (32 + 22 + 18 + 28),
  // so both read as percentages. KCH, for one, has a daily share of 0.15, a foreign share of those
  // daily workers of 0.3, and Indonesia as its only foreign country.
  static const std::vector<BusinessUnit> units{
      {"KCH", "Kuching Head Office", 1, "KUC", "13", "93450 KUCHING, SARAWAK", {"ADM", "FIN", "HRM", "ENG", "WSK"},
       32, 0.15, 0.3, {Country::Indonesia}, {25, 35, 4, 18, 12, 6, 0, 0, 0}},
      {"MRI", "Miri Operations", 2, "MIRI", "13", "98000 MIRI, SARAWAK", {"OPM", "RIG", "ENG"},
       22, 0.35, 0.5, {Country::Nepal, Country::Bangladesh}, {18, 30, 3, 34, 4, 11, 0, 0, 0}},
      {"KUL", "Kuala Lumpur Branch", 3, "KL", "14", "50450 KUALA LUMPUR", {"KLS", "FIN", "ADM"},
       18, 0.05, 0.5, {Country::Bangladesh}, {50, 30, 17, 0, 0, 0, 0, 0, 3}},
      {"BKI", "Kota Kinabalu Estate", 4, "KK", "12", "88000 KOTA KINABALU, SABAH", {"EST", "MIL", "ADM"},
       28, 0.55, 0.7, {Country::Indonesia, Country::Philippines}, {10, 22, 2, 0, 0, 0, 48, 18, 0}},
  };
  return units;
}

const std::vector<CodeName>& Projects() {
  // Each code here is unique, and every project that a business unit, position or allowance rule
  // lists comes from this table.
  static const std::vector<CodeName> projects{
      {"ADM", "Administration"},        {"FIN", "Finance & Accounts"}, {"HRM", "Human Resource"},
      {"ENG", "Engineering"},           {"WSK", "Workshop Pending"},   {"OPM", "Miri Field Operations"},
      {"RIG", "Offshore Rig Support"},  {"KLS", "KL Sales Office"},    {"EST", "Sapi Estate"},
      {"MIL", "Sapi Palm Oil Mill"},
  };
  return projects;
}

const std::vector<CodeName>& Groups() {
  static const std::vector<CodeName> groups{
      {"S01", "General Office"}, {"S02", "Technical"}, {"S03", "Field"},
      {"S04", "Management"},     {"S05", "Security"},  {"S06", "Maintenance"},
  };
  return groups;
}

const std::vector<EmploymentLevel>& EmploymentLevels() {
  // Ranking runs from 1 for Management to 5 for General Worker; each Grade below names one of
  // these codes.
  static const std::vector<EmploymentLevel> levels{
      {"MGT", "Management", 1}, {"PRO", "Professional", 2}, {"SUP", "Supervisory", 3},
      {"CLR", "Clerical", 4},   {"GEN", "General Worker", 5},
  };
  return levels;
}

const std::vector<Grade>& Grades() {
  // Every grade from G1 to G7 is used by some position; G6 and G7 share the GEN level, and G7
  // holds only the daily-rated positions.
  static const std::vector<Grade> grades{
      {"G1", "Senior Management", "MGT"}, {"G2", "Management", "MGT"},     {"G3", "Executive", "PRO"},
      {"G4", "Senior Staff", "SUP"},      {"G5", "Staff", "CLR"},          {"G6", "General Worker", "GEN"},
      {"G7", "Daily Rated Worker", "GEN"},
  };
  return grades;
}

const std::vector<Position>& Positions() {
  // Rates follow pay mode: monthly rows give a salary range in ringgit (Clerk 1800 to 2700), daily
  // rows a daily rate (Harvester 60 to 95). In every row overtime is the reverse of executive, and
  // each daily row is grade G7.
  static const std::vector<Position> positions{
      {"P01", "General Manager", "G1", "S04", 'M', 18000, 26000, 1, false, true, {"ADM"}},
      {"P02", "Finance Manager", "G2", "S04", 'M', 9000, 14000, 1, false, true, {"FIN"}},
      {"P03", "Human Resource Manager", "G2", "S04", 'M', 8000, 12000, 1, false, true, {"HRM", "ADM"}},
      {"P04", "Engineer", "G3", "S02", 'M', 4200, 7800, 6, false, true, {"ENG", "RIG", "OPM", "MIL"}},
      {"P05", "Accountant", "G3", "S01", 'M', 4000, 6500, 3, false, true, {"FIN"}},
      {"P06", "Human Resource Executive", "G3", "S01", 'M', 3200, 5200, 3, false, true, {"HRM", "ADM"}},
      {"P07", "Supervisor", "G4", "S03", 'M', 2800, 4300, 7, true, false, {}},
      {"P08", "Technician", "G4", "S06", 'M', 2400, 3700, 9, true, false, {"ENG", "WSK", "RIG", "OPM", "MIL"}},
      {"P09", "Clerk", "G5", "S01", 'M', 1800, 2700, 11, true, false, {}},
      {"P10", "Driver", "G6", "S01", 'M', 1700, 2300, 5, true, false, {}},
      {"P11", "Security Guard", "G6", "S05", 'M', 1600, 2100, 4, true, false, {}},
      {"P12", "Estate Assistant", "G5", "S03", 'M', 2000, 2900, 5, true, false, {"EST"}},
      {"P13", "Mill Operator", "G6", "S06", 'M', 1800, 2600, 5, true, false, {"MIL"}},
      {"P14", "Sales Executive", "G3", "S01", 'M', 3000, 5200, 4, false, true, {"KLS"}},
      {"P15", "Rigger", "G6", "S02", 'M', 2000, 3100, 4, true, false, {"RIG", "OPM"}},
      {"P20", "General Worker", "G7", "S03", 'D', 55, 70, 6, true, false, {}},
      {"P21", "Harvester", "G7", "S03", 'D', 60, 95, 8, true, false, {"EST"}},
      {"P22", "Field Worker", "G7", "S03", 'D', 55, 72, 6, true, false, {"EST", "OPM", "RIG"}},
      {"P23", "Mill Hand", "G7", "S06", 'D', 60, 85, 4, true, false, {"MIL"}},
      {"P24", "Welder", "G7", "S02", 'D', 90, 140, 3, true, false, {"WSK", "RIG", "ENG", "OPM"}},
  };
  return positions;
}

const std::vector<Bank>& Banks() {
  // The values are code, description, SWIFT code, ACH code, routing id, company account, account
  // digits and weight. In each row the routing id repeats the ACH code, only MBB and RHB are
  // marked as company accounts, and the weights add up to 100.
  static const std::vector<Bank> banks{
      {"MBB", "MALAYAN BANKING BERHAD", "MBBEMYKL", "27", "27", true, 12, 34},
      {"PBB", "PUBLIC BANK BERHAD", "PBBEMYKL", "33", "33", false, 10, 16},
      {"CIMB", "CIMB BANK BERHAD", "CIBBMYKL", "35", "35", false, 14, 18},
      {"RHB", "RHB BANK BERHAD", "RHBBMYKL", "18", "18", true, 14, 12},
      {"HSBC", "HSBC BANK MALAYSIA BERHAD", "HBMBMYKL", "22", "22", false, 12, 5},
      {"BIMB", "BANK ISLAM MALAYSIA BERHAD", "BIMBMYKL", "45", "45", false, 14, 15},
  };
  return banks;
}

const std::vector<CodeName>& Nationalities() {
  static const std::vector<CodeName> nationalities{
      {"MAL", "MALAYSIAN"}, {"IDN", "INDONESIAN"}, {"NPL", "NEPALESE"}, {"BGD", "BANGLADESHI"}, {"PHL", "FILIPINO"},
  };
  return nationalities;
}

// Maps a nationality code to a two-letter country code; a code that is not in the hash gives an
// empty string from QHash::value.
QString NationalityCountryCode(const QString& nationalityCode) {
  static const QHash<QString, QString> countries{
      {"MAL", "MY"}, {"IDN", "ID"}, {"NPL", "NP"}, {"BGD", "BD"}, {"PHL", "PH"}};
  return countries.value(nationalityCode);
}

const std::vector<CodeName>& TaxAreas() {
  // Holds each tax area a business unit names: KUC, MIRI, KL and KK.
  static const std::vector<CodeName> areas{
      {"KUC", "Kuching"}, {"KK", "Kota Kinabalu"}, {"KL", "Kuala Lumpur"}, {"MIRI", "Miri"}};
  return areas;
}

const std::vector<CodeName>& RaceCategories() {
  static const std::vector<CodeName> categories{
      {"BUMIPURA", "Bumiputra"}, {"CHINESE", "Chinese"}, {"INDIAN", "Indian"},
      {"OTHERS", "Others"},      {"FOREIGNER", "Foreigner"},
  };
  return categories;
}

const std::vector<Race>& Races() {
  // Race codes follow the Community names plus FOREIGN. Every category is a code of
  // RaceCategories, and Eurasian falls under OTHERS rather than BUMIPURA.
  static const std::vector<Race> races{
      {"MALAY", "Malay", "BUMIPURA"},      {"CHINESE", "Chinese", "CHINESE"}, {"INDIAN", "Indian", "INDIAN"},
      {"IBAN", "Iban", "BUMIPURA"},        {"BIDAYUH", "Bidayuh", "BUMIPURA"}, {"MELANAU", "Melanau", "BUMIPURA"},
      {"KADAZAN", "Kadazan Dusun", "BUMIPURA"}, {"BAJAU", "Bajau", "BUMIPURA"}, {"EURASIAN", "Eurasian", "OTHERS"},
      {"FOREIGN", "Foreign Worker", "FOREIGNER"},
  };
  return races;
}

const std::vector<CodeName>& AdvanceTypes() {
  // The header gives constants for ADV01 to ADV04; ADV05 has no constant there.
  static const std::vector<CodeName> types{
      {"ADV01", "Salary Advance"}, {"ADV02", "PTPTN"},        {"ADV03", "Tabung Haji"},
      {"ADV04", "Bank Rakyat Loan"}, {"ADV05", "Company Loan"},
  };
  return types;
}

const std::vector<CodeName>& AllowanceTypes() {
  static const std::vector<CodeName> types{
      {"A01", "Accommodation Allowance"},
      {"A02", "Allowance"},
      {"A03", "Car Allowance"},
      {"A04", "Cost Of Living Allowance"},
      {"A05", "DMT Allowance"},
      {"A06", "Hardship Allowance"},
      {"A07", "Housing Allowance"},
      {"A08", "Meal Allowance"},
      {"A09", "Motorcycle Allowance"},
      {"A10", "OffShore Allowance"},
      {"A11", "Outstation Allowance"},
      {"A12", "Oversea Allowance"},
      {"A13", "Regional Allowance"},
      {"A14", "Relocation Allowance"},
      {"A15", "Rigging Allowance"},
      {"A16", "Saturation Bonus"},
      {"A17", "Transportation Allowance"},
      {"A18", "Travelling Allowance - Home Office"},
      {"A19", "Travelling Allowance - Officer"},
      {"A20", "Dynamic Positioning (DP) Allowance"},
  };
  return types;
}

const std::vector<CodeName>& BonusTypes() {
  // B04 is the one bonus code here without a constant in the header.
  static const std::vector<CodeName> types{
      {"B01", "13th Month Bonus"},        {"B02", "Annual Performance Bonus"}, {"B03", "CROP Incentive"},
      {"B04", "Merit Performance Bonus"}, {"B05", "Project Bonus"},            {"B06", "Gawai Incentive"},
  };
  return types;
}

const std::vector<OvertimeType>& OvertimeTypes() {
  // The rate is the pay multiplier each description quotes; OT2, for example, is 2.0.
  static const std::vector<OvertimeType> types{
      {"OT1", "Overtime Normal Day (1.5)", 1.5},
      {"OT2", "Overtime Rest Day (2.0)", 2.0},
      {"OT3", "Overtime Public Holiday (3.0)", 3.0},
  };
  return types;
}

const std::vector<CodeName>& LeavePayTypes() {
  static const std::vector<CodeName> types{{"LP01", "Annual Leave Encashment"}, {"LP02", "Unpaid Leave"}};
  return types;
}

const std::vector<CodeName>& AdjustPayTypes() {
  static const std::vector<CodeName> types{{"AP01", "Salary Arrears"}, {"AP02", "Back Pay Adjustment"}};
  return types;
}

const std::vector<AllowanceRule>& AllowanceRules() {
  // Each rule pairs its grades and projects with an amount range and the share of eligible
  // employees who receive it. A08 goes to G5 and G6 staff on EST, MIL, OPM or RIG, at 100 to 200,
  // for 0.6 of them. A03, with share 1.0, covers every G1 and G2 employee, and A02, with both
  // lists empty, covers anyone at 0.1.
  static const std::vector<AllowanceRule> rules{
      {"A03", {"G1", "G2"}, {}, 900, 1800, 1.0},
      {"A07", {"G1", "G2", "G3"}, {}, 300, 1500, 0.8},
      {"A17", {"G4", "G5", "G6"}, {}, 100, 250, 0.7},
      {"A08", {"G5", "G6"}, {"EST", "MIL", "OPM", "RIG"}, 100, 200, 0.6},
      {"A06", {}, {"RIG", "OPM"}, 200, 450, 0.7},
      {"A10", {}, {"RIG"}, 400, 900, 0.8},
      {"A15", {"G6"}, {"RIG"}, 150, 300, 0.8},
      {"A04", {"G5", "G6"}, {"KLS", "FIN", "ADM"}, 100, 200, 0.5},
      {"A11", {"G3", "G4"}, {"ENG"}, 150, 400, 0.3},
      {"A13", {}, {"EST"}, 100, 250, 0.4},
      {"A09", {"G5", "G6"}, {}, 50, 100, 0.1},
      {"A02", {}, {}, 50, 200, 0.1},
  };
  return rules;
}

const QStringList& TaxFreeAllowances() {
  static const QStringList codes{"A08", "A17", "A18", "A19"};
  return codes;
}

}  // namespace demo::reference
