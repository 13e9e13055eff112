-- The temporary database template ("TempDB.mdb"): the work tables and
-- queries that the reports and the export use. The program copies the
-- template over "Temp.mdb" and creates none of them itself. Kinds as in the
-- company schema: text NOCASE, numbers REAL, dates DATETIME as ISO text.
--
-- This file holds the template's own tables and queries. The generator adds
-- the rest from one definition each (see Schemas.cpp): the copies of company
-- tables, from the company schema with their indexes, and the staging tables
-- that share a layout with a table of this file.

-- ---------------------------------------------------------------- Employment structure report

CREATE TABLE Employment_Structure_Payroll_Cost (
  Employee_No                  TEXT COLLATE NOCASE,
  Employment_Level             TEXT COLLATE NOCASE,
  Employment_Level_Description TEXT COLLATE NOCASE,
  Bumiputra                    REAL,
  Chinese                      REAL,
  Indian                       REAL,
  Others                       REAL,
  Foreigner                    REAL,
  Basic_Salary                 REAL,
  EPF_Employer                 REAL,
  Socso_Employer               REAL
);

-- Head counts and costs per employment level: the work table holds a row per
-- payslip, so each race group and the total count the people paid (an
-- employee's group and level are his own, the same on all his payslips),
-- while the money columns add up every payslip.
CREATE VIEW View_Employment_Structure_Payroll_Cost AS
SELECT Employment_Level, Employment_Level_Description, Bumiputra, Chinese, Indian, Others, Foreigner,
       Bumiputra + Chinese + Indian + Others + Foreigner AS Total,
       Basic_Salary, EPF_Employer, Socso_Employer
FROM (SELECT Employment_Level AS Employment_Level,
             Employment_Level_Description AS Employment_Level_Description,
             COUNT(DISTINCT CASE WHEN Bumiputra = 1 THEN Employee_No END) AS Bumiputra,
             COUNT(DISTINCT CASE WHEN Chinese = 1 THEN Employee_No END) AS Chinese,
             COUNT(DISTINCT CASE WHEN Indian = 1 THEN Employee_No END) AS Indian,
             COUNT(DISTINCT CASE WHEN Others = 1 THEN Employee_No END) AS Others,
             COUNT(DISTINCT CASE WHEN Foreigner = 1 THEN Employee_No END) AS Foreigner,
             SUM(Basic_Salary) AS Basic_Salary,
             SUM(EPF_Employer) AS EPF_Employer,
             SUM(Socso_Employer) AS Socso_Employer
      FROM Employment_Structure_Payroll_Cost
      GROUP BY Employment_Level, Employment_Level_Description);

-- ---------------------------------------------------------------- Business-unit summary export

-- The export's work table: 105 fixed columns, the detail lists and the
-- employment history. The export screen adds one column per allowance type.
CREATE TABLE Employee_Details_Export (
  "PaySlip No"                        TEXT COLLATE NOCASE,
  "Pay Date"                          TEXT COLLATE NOCASE,
  "Pay Mode"                          TEXT COLLATE NOCASE,
  "Business Unit"                     TEXT COLLATE NOCASE,
  "Business Unit Description"         TEXT COLLATE NOCASE,
  "Employee No"                       TEXT COLLATE NOCASE,
  "Employee Name"                     TEXT COLLATE NOCASE,
  "Project Code"                      TEXT COLLATE NOCASE,
  "Project Description"               TEXT COLLATE NOCASE,
  "Position Description"              TEXT COLLATE NOCASE,
  Basic                               REAL,
  Overtime                            REAL,
  "Allowance"                         REAL,
  Bonus                               REAL,
  LeavePay                            REAL,
  AdjPay                              REAL,
  Others                              REAL,
  Gross                               REAL,
  Advance                             REAL,
  TaxAfterZakat                       REAL,
  CP38                                REAL,
  EESEPF                              REAL,
  EEREPF                              REAL,
  TotalEPF                            REAL,
  EESSOCSO                            REAL,
  EERSOCSO                            REAL,
  TotalSOCSO                          REAL,
  BF                                  REAL,
  ThisZakat                           REAL,
  Deduction                           REAL,
  TotalDeduction                      REAL,
  NettPay                             REAL,
  DefaultICNo                         TEXT COLLATE NOCASE,
  "New IC No"                         TEXT COLLATE NOCASE,
  "Old IC No"                         TEXT COLLATE NOCASE,
  "Passport No"                       TEXT COLLATE NOCASE,
  "Passport Date Of Issue"            TEXT COLLATE NOCASE,
  "Passport Date Of Expire"           TEXT COLLATE NOCASE,
  Sex                                 TEXT COLLATE NOCASE,
  DOB                                 TEXT COLLATE NOCASE,
  "Place Of Birth"                    TEXT COLLATE NOCASE,
  Nationality                         TEXT COLLATE NOCASE,
  Race                                TEXT COLLATE NOCASE,
  "Race Category"                     TEXT COLLATE NOCASE,
  "Category Code"                     TEXT COLLATE NOCASE,
  Religion                            TEXT COLLATE NOCASE,
  Address                             TEXT COLLATE NOCASE,
  "Mailing Address"                   TEXT COLLATE NOCASE,
  "Tel No"                            TEXT COLLATE NOCASE,
  "Employee Tel Office"               TEXT COLLATE NOCASE,
  "Employee HP"                       TEXT COLLATE NOCASE,
  "Employee EMail Address"            TEXT COLLATE NOCASE,
  Remark                              TEXT COLLATE NOCASE,
  "Marital Status"                    TEXT COLLATE NOCASE,
  "No Children"                       REAL,
  "Commencing Date"                   TEXT COLLATE NOCASE,
  "Terminate Date"                    TEXT COLLATE NOCASE,
  "Transfer Date"                     TEXT COLLATE NOCASE,
  "Transfer Remark"                   TEXT COLLATE NOCASE,
  Medical                             TEXT COLLATE NOCASE,
  Dental                              TEXT COLLATE NOCASE,
  "Leave"                             TEXT COLLATE NOCASE,
  "13th Month Bonus"                  TEXT COLLATE NOCASE,
  "13th Month Bonus Date"             TEXT COLLATE NOCASE,
  "Term Of Contract"                  TEXT COLLATE NOCASE,
  "Spouse Work"                       TEXT COLLATE NOCASE,
  Probation                           TEXT COLLATE NOCASE,
  "Point Of Hire"                     TEXT COLLATE NOCASE,
  "Point Of Origin"                   TEXT COLLATE NOCASE,
  "Pay Type"                          TEXT COLLATE NOCASE,
  "Group"                             TEXT COLLATE NOCASE,
  Grade                               TEXT COLLATE NOCASE,
  Bank                                TEXT COLLATE NOCASE,
  "Bank Account No"                   TEXT COLLATE NOCASE,
  "Bank Account Name Holder"          TEXT COLLATE NOCASE,
  "Account Holder Old IC"             TEXT COLLATE NOCASE,
  "Account Holder New IC"             TEXT COLLATE NOCASE,
  "Foreign Workers"                   TEXT COLLATE NOCASE,
  "Overtime Pay"                      TEXT COLLATE NOCASE,
  "Pay EPF"                           TEXT COLLATE NOCASE,
  "EPF Code"                          TEXT COLLATE NOCASE,
  "Pay SOCSO"                         TEXT COLLATE NOCASE,
  "SOCSO Code"                        TEXT COLLATE NOCASE,
  "Pay BF"                            TEXT COLLATE NOCASE,
  "BF Code"                           TEXT COLLATE NOCASE,
  "Pay Tax"                           TEXT COLLATE NOCASE,
  "Tax Code"                          TEXT COLLATE NOCASE,
  "Tax Area"                          TEXT COLLATE NOCASE,
  "Pay Zakat"                         TEXT COLLATE NOCASE,
  "Monthly Zakat"                     REAL,
  "Zakat Commence Date"               TEXT COLLATE NOCASE,
  "Zakat Account"                     TEXT COLLATE NOCASE,
  "Spouse Name"                       TEXT COLLATE NOCASE,
  "Spouse New NRIC No"                TEXT COLLATE NOCASE,
  "Spouse Old NRIC No"                TEXT COLLATE NOCASE,
  "Spouse Address"                    TEXT COLLATE NOCASE,
  "Spouse Name Of Employer"           TEXT COLLATE NOCASE,
  "Spouse Occupation"                 TEXT COLLATE NOCASE,
  "Spouse Tel No"                     TEXT COLLATE NOCASE,
  "Spouse Passport No"                TEXT COLLATE NOCASE,
  "Spouse Tax Area"                   TEXT COLLATE NOCASE,
  "Spouse Tax Code"                   TEXT COLLATE NOCASE,
  "Spouse Qualification and Training" TEXT COLLATE NOCASE,
  OnshoreUnit                         REAL,
  OffshoreUnit                        REAL,
  "EM Contact Name"                   TEXT COLLATE NOCASE,
  "EM Address"                        TEXT COLLATE NOCASE,
  "EM Telephone No"                   TEXT COLLATE NOCASE,
  "FM Contact Name"                   TEXT COLLATE NOCASE,
  "FM Date Of Birth"                  TEXT COLLATE NOCASE,
  "FM Sex"                            TEXT COLLATE NOCASE,
  "FM Relationship"                   TEXT COLLATE NOCASE,
  "FM Occupation"                     TEXT COLLATE NOCASE,
  "FM Child"                          TEXT COLLATE NOCASE,
  "FM No Of Child Relief"             TEXT COLLATE NOCASE,
  "EDU School"                        TEXT COLLATE NOCASE,
  "EDU Year From"                     TEXT COLLATE NOCASE,
  "EDU Year To"                       TEXT COLLATE NOCASE,
  "EDU Major"                         TEXT COLLATE NOCASE,
  "EDU Minor"                         TEXT COLLATE NOCASE,
  "EDU Grades"                        TEXT COLLATE NOCASE,
  "CT Course Title"                   TEXT COLLATE NOCASE,
  "CT Validity From"                  TEXT COLLATE NOCASE,
  "CT Validity To"                    TEXT COLLATE NOCASE,
  "CT Training Institution"           TEXT COLLATE NOCASE,
  "Contract Start Date"               TEXT COLLATE NOCASE,
  "Contract Expiry Date"              TEXT COLLATE NOCASE,
  "Date Joined"                       TEXT COLLATE NOCASE,
  "Date Due Confirmation"             TEXT COLLATE NOCASE,
  "Date Confirmation"                 TEXT COLLATE NOCASE,
  Currency                            TEXT COLLATE NOCASE,
  "Onshore Rate"                      REAL,
  "Date Permanent to Contract"        TEXT COLLATE NOCASE,
  "Date Contract to Permanent"        TEXT COLLATE NOCASE,
  "Employment Status"                 TEXT COLLATE NOCASE,
  "Employment Group"                  TEXT COLLATE NOCASE,
  "Date Last Promotion"               TEXT COLLATE NOCASE,
  "Date Last Adjustment"              TEXT COLLATE NOCASE,
  "Date Last Renew Contract"          TEXT COLLATE NOCASE,
  "Date Left Service"                 TEXT COLLATE NOCASE,
  "Reports To"                        TEXT COLLATE NOCASE,
  "Date Contract Expiry (1)"          TEXT COLLATE NOCASE,
  "Date Contract Expiry (2)"          TEXT COLLATE NOCASE,
  Project                             TEXT COLLATE NOCASE,
  "Position"                          TEXT COLLATE NOCASE,
  Term                                TEXT COLLATE NOCASE,
  "History Remark"                    TEXT COLLATE NOCASE,
  "History Daily Commencing Date"     TEXT COLLATE NOCASE,
  "History Daily Terminate Date"      TEXT COLLATE NOCASE,
  "History Daily Currency"            TEXT COLLATE NOCASE,
  "History Daily Onshore Rate"        REAL,
  "History Daily Offshore Rate"       REAL,
  "History Daily Allowance"           REAL,
  "History Daily Project"             TEXT COLLATE NOCASE,
  "History Daily Position"            TEXT COLLATE NOCASE,
  "History Daily Insurance"           TEXT COLLATE NOCASE,
  "History Daily Remark"              TEXT COLLATE NOCASE
);

-- The export's result table, dropped and re-created by every export run.
CREATE TABLE BreltPayrollExport (
  "Employee No" TEXT COLLATE NOCASE
);

-- ---------------------------------------------------------------- Variance report

-- Variance_Side names the run that wrote a row ("Present", "Previous" or
-- "Bonus"), so that a run replaces its own rows and no other's.
CREATE TABLE Variance_Report (
  BU_Code            TEXT COLLATE NOCASE,
  BU_Description     TEXT COLLATE NOCASE,
  Company_Code       TEXT COLLATE NOCASE,
  Employee_No        TEXT COLLATE NOCASE,
  Employee_Name      TEXT COLLATE NOCASE,
  Element_Sort       TEXT COLLATE NOCASE,
  Element_Decription TEXT COLLATE NOCASE,
  Type               TEXT COLLATE NOCASE,
  Present_Month      REAL,
  Previous_Month     REAL,
  Variance           REAL,
  Variance_Side      TEXT COLLATE NOCASE
);

-- ---------------------------------------------------------------- Payroll summaries

CREATE TABLE Bonus_Summary (
  PaySlip_No                 TEXT COLLATE NOCASE,
  Bonus_Date                 DATETIME,
  Employee_No                TEXT COLLATE NOCASE,
  "13th_Month_Bonus"         REAL,
  Annual_Performance_Bonus   REAL,
  CROP_Incentive             REAL,
  Merit_Performance_Bonus    REAL,
  Project_Bonus              REAL,
  Gawai_Incentive            REAL
);

CREATE TABLE Allowance_Summary (
  PaySlip_No                           TEXT COLLATE NOCASE,
  AllowanceDate                        DATETIME,
  Employee_No                          TEXT COLLATE NOCASE,
  Accommodation_Allowance              REAL,
  "Allowance"                          REAL,
  Car_Allowance                        REAL,
  Cost_Of_Living_Allowance             REAL,
  DMT_Allowance                        REAL,
  Hardship_Allowance                   REAL,
  Housing_Allowance                    REAL,
  Meal_Allowance                       REAL,
  Motorcycle_Allowance                 REAL,
  OffShore_Allowance                   REAL,
  Outstation_Allowance                 REAL,
  Oversea_Allowance                    REAL,
  Regional_Allowance                   REAL,
  Relocation_Allowance                 REAL,
  Rigging_Allowance                    REAL,
  Saturation_Bonus                     REAL,
  Transportation_Allowance             REAL,
  Travelling_Allowance_Home_Office     REAL,
  Travelling_Allowance_Officer         REAL,
  "Dynamic Positioning (DP) Allowance" REAL
);

CREATE TABLE Advance_Summary (
  PaySlip_No    TEXT COLLATE NOCASE,
  AdvanceDate   DATETIME,
  Employee_No   TEXT COLLATE NOCASE,
  PTPTN         REAL,
  Tabung_Haji   REAL,
  Bank_Rakyat   REAL
);

-- The payroll summary table. Its staging tables Report_Payslip_Summary_TempA
-- and Report_Payslip_Summary_TempB share its layout.
CREATE TABLE Report_Payslip_Summary_Temp (
  PaySlip_No                         TEXT COLLATE NOCASE,
  Pay_Date                           DATETIME,
  Pay_Mode                           TEXT COLLATE NOCASE,
  Employee_No                        TEXT COLLATE NOCASE,
  Employee_Name                      TEXT COLLATE NOCASE,
  BU_Code                            TEXT COLLATE NOCASE,
  BU_Description                     TEXT COLLATE NOCASE,
  Project                            TEXT COLLATE NOCASE,
  Project_Description                TEXT COLLATE NOCASE,
  Position_Description               TEXT COLLATE NOCASE,
  Basic                              REAL,
  Overtime                           REAL,
  "Allowance"                        REAL,
  Bonus                              REAL,
  LeavePay                           REAL,
  AdjPay                             REAL,
  Others                             REAL,
  Gross                              REAL,
  Advance                            REAL,
  EESEPF                             REAL,
  EEREPF                             REAL,
  EESSOCSO                           REAL,
  EERSOCSO                           REAL,
  EESSIP                             REAL,
  EERSIP                             REAL,
  BF                                 REAL,
  ThisZakat                          REAL,
  TaxAfterZakat                      REAL,
  CP38                               REAL,
  Deduction                          REAL,
  TotalDeduction                     REAL,
  NettPay                            REAL,
  "13th_Month_Bonus"                 REAL,
  Annual_Performance_Bonus           REAL,
  Merit_Performance_Bonus            REAL,
  CROP_Incentive                     REAL,
  Project_Bonus                      REAL,
  Allowance_A                        REAL,
  OffShore_Allowance                 REAL,
  DMT_Allowance                      REAL,
  Hardship_Allowance                 REAL,
  Saturation_Bonus                   REAL,
  Rigging_Allowance                  REAL,
  Housing_Allowance                  REAL,
  Cost_Of_Living_Allowance           REAL,
  Car_Allowance                      REAL,
  Outstation_Allowance               REAL,
  Transportation_Allowance           REAL,
  Oversea_Allowance                  REAL,
  Motorcycle_Allowance               REAL,
  Regional_Allowance                 REAL,
  Relocation_Allowance               REAL,
  Meal_Allowance                     REAL,
  Travelling_Allowance_Home_Office   REAL,
  Travelling_Allowance_Officer       REAL,
  Accommodation_Allowance            REAL,
  Dynamic_Positioning_Allowance      REAL,
  PTPTN                              REAL,
  Tabung_Haji                        REAL,
  Bank_Rakyat                        REAL
);

-- One column per kind, named as the kind's description, summed per payslip.
CREATE VIEW View_Bonus_Summary AS
SELECT d.PaySlip_No AS PaySlip_No,
       p.Pay_Date AS Bonus_Date,
       d.Employee_No AS Employee_No,
       SUM(CASE WHEN t.Description = '13th Month Bonus' THEN d.Amount ELSE 0 END) AS "13th Month Bonus",
       SUM(CASE WHEN t.Description = 'Annual Performance Bonus' THEN d.Amount ELSE 0 END) AS "Annual Performance Bonus",
       SUM(CASE WHEN t.Description = 'CROP Incentive' THEN d.Amount ELSE 0 END) AS "CROP Incentive",
       SUM(CASE WHEN t.Description = 'Merit Performance Bonus' THEN d.Amount ELSE 0 END) AS "Merit Performance Bonus",
       SUM(CASE WHEN t.Description = 'Project Bonus' THEN d.Amount ELSE 0 END) AS "Project Bonus",
       SUM(CASE WHEN t.Description = 'Gawai Incentive' THEN d.Amount ELSE 0 END) AS "Gawai Incentive"
FROM Payslip_Detail_Bonus_Pay d
INNER JOIN Payslip p ON p.PaySlip_No = d.PaySlip_No
INNER JOIN Bonus_Type t ON t.Bonus_Code = d.Bonus_Code
GROUP BY d.PaySlip_No, p.Pay_Date, d.Employee_No;

CREATE VIEW View_Allowance_Summary AS
SELECT d.PaySlip_No AS PaySlip_No,
       p.Pay_Date AS AllowanceDate,
       d.Employee_No AS Employee_No,
       SUM(CASE WHEN t.Description = 'Accommodation Allowance' THEN d.Amount ELSE 0 END) AS "Accommodation Allowance",
       SUM(CASE WHEN t.Description = 'Allowance' THEN d.Amount ELSE 0 END) AS "Allowance",
       SUM(CASE WHEN t.Description = 'Car Allowance' THEN d.Amount ELSE 0 END) AS "Car Allowance",
       SUM(CASE WHEN t.Description = 'Cost Of Living Allowance' THEN d.Amount ELSE 0 END) AS "Cost Of Living Allowance",
       SUM(CASE WHEN t.Description = 'DMT Allowance' THEN d.Amount ELSE 0 END) AS "DMT Allowance",
       SUM(CASE WHEN t.Description = 'Hardship Allowance' THEN d.Amount ELSE 0 END) AS "Hardship Allowance",
       SUM(CASE WHEN t.Description = 'Housing Allowance' THEN d.Amount ELSE 0 END) AS "Housing Allowance",
       SUM(CASE WHEN t.Description = 'Meal Allowance' THEN d.Amount ELSE 0 END) AS "Meal Allowance",
       SUM(CASE WHEN t.Description = 'Motorcycle Allowance' THEN d.Amount ELSE 0 END) AS "Motorcycle Allowance",
       SUM(CASE WHEN t.Description = 'OffShore Allowance' THEN d.Amount ELSE 0 END) AS "OffShore Allowance",
       SUM(CASE WHEN t.Description = 'Outstation Allowance' THEN d.Amount ELSE 0 END) AS "Outstation Allowance",
       SUM(CASE WHEN t.Description = 'Oversea Allowance' THEN d.Amount ELSE 0 END) AS "Oversea Allowance",
       SUM(CASE WHEN t.Description = 'Regional Allowance' THEN d.Amount ELSE 0 END) AS "Regional Allowance",
       SUM(CASE WHEN t.Description = 'Relocation Allowance' THEN d.Amount ELSE 0 END) AS "Relocation Allowance",
       SUM(CASE WHEN t.Description = 'Rigging Allowance' THEN d.Amount ELSE 0 END) AS "Rigging Allowance",
       SUM(CASE WHEN t.Description = 'Saturation Bonus' THEN d.Amount ELSE 0 END) AS "Saturation Bonus",
       SUM(CASE WHEN t.Description = 'Transportation Allowance' THEN d.Amount ELSE 0 END) AS "Transportation Allowance",
       SUM(CASE WHEN t.Description = 'Travelling Allowance - Home Office' THEN d.Amount ELSE 0 END) AS "Travelling Allowance - Home Office",
       SUM(CASE WHEN t.Description = 'Travelling Allowance - Officer' THEN d.Amount ELSE 0 END) AS "Travelling Allowance - Officer",
       SUM(CASE WHEN t.Description = 'Dynamic Positioning (DP) Allowance' THEN d.Amount ELSE 0 END) AS "Dynamic Positioning (DP) Allowance"
FROM Payslip_Detail_Allowance d
INNER JOIN Payslip p ON p.PaySlip_No = d.PaySlip_No
INNER JOIN Allowance_Type t ON t.Allowance_Code = d.Allowance_Code
GROUP BY d.PaySlip_No, p.Pay_Date, d.Employee_No;

CREATE VIEW View_Advance_Summary AS
SELECT d.PaySlip_No AS PaySlip_No,
       p.Pay_Date AS AdvanceDate,
       d.Employee_No AS Employee_No,
       SUM(CASE WHEN t.Description = 'PTPTN' THEN d.Amount ELSE 0 END) AS "PTPTN",
       SUM(CASE WHEN t.Description = 'Tabung Haji' THEN d.Amount ELSE 0 END) AS "Tabung Haji",
       SUM(CASE WHEN t.Description = 'Bank Rakyat Loan' THEN d.Amount ELSE 0 END) AS "Bank Rakyat Loan"
FROM Payslip_Detail_Advance d
INNER JOIN Payslip p ON p.PaySlip_No = d.PaySlip_No
INNER JOIN Advance_Type t ON t.Advance_Code = d.Advance_Code
GROUP BY d.PaySlip_No, p.Pay_Date, d.Employee_No;

-- ---------------------------------------------------------------- Manpower position report

-- Written by position: the column order binds.
CREATE TABLE Manpower_Position_Report_Part_1 (
  Company_Code            TEXT COLLATE NOCASE,
  Company_Name            TEXT COLLATE NOCASE,
  Executive_Permanent     REAL,
  Executive_Contract      REAL,
  Non_Executive_Permanent REAL,
  Non_Executive_Contract  REAL
);

CREATE TABLE Manpower_Position_Report_Part_2 (
  Employment_Group TEXT COLLATE NOCASE,
  Company_Code     TEXT COLLATE NOCASE,
  Bumiputra        REAL,
  Chinese          REAL,
  Indian           REAL,
  Others           REAL,
  Foreigner        REAL
);
