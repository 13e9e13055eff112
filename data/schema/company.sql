-- The company database: every table, column and stored query the reporting
-- program reads, in SQLite's own dialect.
--
-- Kinds, so that Jet's SQL and the report engine see what they expect:
--   text ............ TEXT COLLATE NOCASE (Jet compares text without regard to case)
--   number .......... REAL, or INTEGER for counts and ids
--   date ............ DATETIME, stored as ISO text "yyyy-MM-dd HH:mm:ss"
--   yes/no .......... YESNO, holding -1 (true) and 0 (false)
--   text date ....... TEXT holding "dd-mm-yyyy"
-- Amounts of a deduction that the payslip carries as an advance (salary
-- advances, PTPTN, Tabung Haji, loans) are negative: the pay computations add
-- Payslip.Advance to the net pay.
-- Stored queries are plain SQLite views, so that any SQLite tool reads them.

PRAGMA foreign_keys = OFF;

-- ---------------------------------------------------------------- Masters

CREATE TABLE Category (
  Category_Code TEXT COLLATE NOCASE PRIMARY KEY,
  Description   TEXT COLLATE NOCASE,
  IDD           INTEGER
);

CREATE TABLE Project (
  Project_Code TEXT COLLATE NOCASE PRIMARY KEY,
  Description  TEXT COLLATE NOCASE
);

CREATE TABLE "Group" (
  Group_Code  TEXT COLLATE NOCASE PRIMARY KEY,
  Description TEXT COLLATE NOCASE
);

CREATE TABLE Employment_Level (
  Employment_Level_Code TEXT COLLATE NOCASE PRIMARY KEY,
  Description           TEXT COLLATE NOCASE,
  Ranking               INTEGER
);

CREATE TABLE Grade (
  Grade_Code            TEXT COLLATE NOCASE PRIMARY KEY,
  Description           TEXT COLLATE NOCASE,
  Employment_Level_Code TEXT COLLATE NOCASE
);

CREATE TABLE "Position" (
  Position_Code        TEXT COLLATE NOCASE PRIMARY KEY,
  Position_Description TEXT COLLATE NOCASE
);

CREATE TABLE Pay_Mode (
  Pay_Mode    TEXT COLLATE NOCASE PRIMARY KEY,
  Description TEXT COLLATE NOCASE
);

CREATE TABLE Pay_Type (
  Pay_Type    TEXT COLLATE NOCASE PRIMARY KEY,
  Description TEXT COLLATE NOCASE
);

CREATE TABLE Bank (
  Bank_Code               TEXT COLLATE NOCASE PRIMARY KEY,
  Description             TEXT COLLATE NOCASE,
  Online_Bank_Code        TEXT COLLATE NOCASE,
  ACH_Code                TEXT COLLATE NOCASE,
  Rounting_ID             TEXT COLLATE NOCASE,
  Is_Company_Bank_Account TEXT COLLATE NOCASE,
  File_Format             TEXT COLLATE NOCASE,
  Bank_Account_No         TEXT COLLATE NOCASE,
  Company_Bank_ID         TEXT COLLATE NOCASE,
  Account_Name            TEXT COLLATE NOCASE,
  Contact_Person          TEXT COLLATE NOCASE,
  Contact_No              TEXT COLLATE NOCASE,
  State_Code              TEXT COLLATE NOCASE
);

CREATE TABLE Nationality (
  Nationality_Code TEXT COLLATE NOCASE PRIMARY KEY,
  Country_Code     TEXT COLLATE NOCASE,
  Description      TEXT COLLATE NOCASE
);

CREATE TABLE Tax_Area (
  Tax_Area_Code TEXT COLLATE NOCASE PRIMARY KEY,
  Description   TEXT COLLATE NOCASE
);

CREATE TABLE Race_Category (
  Race_Category_Code TEXT COLLATE NOCASE PRIMARY KEY,
  Description        TEXT COLLATE NOCASE
);

CREATE TABLE Race (
  Race_Code     TEXT COLLATE NOCASE PRIMARY KEY,
  Description   TEXT COLLATE NOCASE,
  Category_Code TEXT COLLATE NOCASE
);

CREATE TABLE Advance_Type (
  Advance_Code TEXT COLLATE NOCASE PRIMARY KEY,
  Description  TEXT COLLATE NOCASE
);

CREATE TABLE Allowance_Type (
  Allowance_Code TEXT COLLATE NOCASE PRIMARY KEY,
  Description    TEXT COLLATE NOCASE
);

CREATE TABLE Bonus_Type (
  Bonus_Code  TEXT COLLATE NOCASE PRIMARY KEY,
  Description TEXT COLLATE NOCASE
);

CREATE TABLE OT_Type (
  OT_Code     TEXT COLLATE NOCASE PRIMARY KEY,
  Description TEXT COLLATE NOCASE,
  Rate        REAL
);

CREATE TABLE Leave_Pay_Type (
  LP_Code     TEXT COLLATE NOCASE PRIMARY KEY,
  Description TEXT COLLATE NOCASE
);

CREATE TABLE Adjust_Pay_Type (
  AP_Code     TEXT COLLATE NOCASE PRIMARY KEY,
  Description TEXT COLLATE NOCASE
);

-- Which payslip line kinds are taxable: "NO" in TAX marks a non-taxable kind.
CREATE TABLE tblStatutory (
  Pay_Code    TEXT COLLATE NOCASE,
  Pay_Type    TEXT COLLATE NOCASE,
  Description TEXT COLLATE NOCASE,
  TAX         TEXT COLLATE NOCASE,
  PRIMARY KEY (Pay_Code, Pay_Type)
);

-- Monthly tax schedules: one row per band of the tax base, one column per tax
-- category (Single, MWoman, MMWW<children>, MMNWW<children>).
CREATE TABLE TAX_Table (
  "From" REAL, "To" REAL, Single REAL, MWoman REAL,
  MMWW0 REAL, MMWW1 REAL, MMWW2 REAL, MMWW3 REAL, MMWW4 REAL, MMWW5 REAL,
  MMWW6 REAL, MMWW7 REAL, MMWW8 REAL, MMWW9 REAL, MMWW10 REAL,
  MMNWW0 REAL, MMNWW1 REAL, MMNWW2 REAL, MMNWW3 REAL, MMNWW4 REAL, MMNWW5 REAL,
  MMNWW6 REAL, MMNWW7 REAL, MMNWW8 REAL, MMNWW9 REAL, MMNWW10 REAL
);
CREATE INDEX TAX_Table_From ON TAX_Table ("From");

CREATE TABLE TAX_Table_New (
  "From" REAL, "To" REAL, Single REAL, MWoman REAL,
  MMWW0 REAL, MMWW1 REAL, MMWW2 REAL, MMWW3 REAL, MMWW4 REAL, MMWW5 REAL,
  MMWW6 REAL, MMWW7 REAL, MMWW8 REAL, MMWW9 REAL, MMWW10 REAL,
  MMNWW0 REAL, MMNWW1 REAL, MMNWW2 REAL, MMNWW3 REAL, MMNWW4 REAL, MMNWW5 REAL,
  MMNWW6 REAL, MMNWW7 REAL, MMNWW8 REAL, MMNWW9 REAL, MMNWW10 REAL
);
CREATE INDEX TAX_Table_New_From ON TAX_Table_New ("From");

-- ---------------------------------------------------------------- Lists for drop-downs

CREATE TABLE Monthly_EPF_Return (TYPE TEXT COLLATE NOCASE PRIMARY KEY);
CREATE TABLE SSP_Yes_No (Description TEXT COLLATE NOCASE PRIMARY KEY);
CREATE TABLE Active_Inactive_Status (Status TEXT COLLATE NOCASE PRIMARY KEY);
CREATE TABLE Active_Inactive_Type (
  Active_Inactive TEXT COLLATE NOCASE,
  "Report"        TEXT COLLATE NOCASE
);
CREATE TABLE Employee_Listing_Type (Employee_Listing TEXT COLLATE NOCASE PRIMARY KEY);
CREATE TABLE Report_Monthly_Manpower_Cost (
  IDD         INTEGER PRIMARY KEY,
  Report_Name TEXT COLLATE NOCASE
);
CREATE TABLE tblStatistic_Report (Report_Name TEXT COLLATE NOCASE PRIMARY KEY);
CREATE TABLE OT_INC (OT_INC TEXT COLLATE NOCASE PRIMARY KEY);

-- ---------------------------------------------------------------- Company, users and settings

CREATE TABLE SA_Company_Profile (
  Company_Id                  TEXT COLLATE NOCASE PRIMARY KEY,
  Company_Name                TEXT COLLATE NOCASE,
  Company_Address_Line_1      TEXT COLLATE NOCASE,
  Company_Address_Line_2      TEXT COLLATE NOCASE,
  Company_Address_Line_3      TEXT COLLATE NOCASE,
  Company_Address_Province    TEXT COLLATE NOCASE,
  Company_Registration_Number TEXT COLLATE NOCASE,
  Contact_Telephone_1         TEXT COLLATE NOCASE,
  Person_In_Charge            TEXT COLLATE NOCASE,
  IC_No                       TEXT COLLATE NOCASE,
  "Position"                  TEXT COLLATE NOCASE,
  EPF_Code                    TEXT COLLATE NOCASE,
  SOCSO_Code                  TEXT COLLATE NOCASE,
  BF_Code                     TEXT COLLATE NOCASE,
  Tax_Code                    TEXT COLLATE NOCASE,
  Kuching_Tax_Code            TEXT COLLATE NOCASE,
  Kuching_Address             TEXT COLLATE NOCASE,
  Kuala_Lumpur_Tax_Code       TEXT COLLATE NOCASE,
  Kuala_Lumpur_Address        TEXT COLLATE NOCASE,
  Kota_Kinabalu_Tax_Code      TEXT COLLATE NOCASE,
  Kota_Kinabalu_Address       TEXT COLLATE NOCASE,
  Over_Limit_Tax_Rate         REAL,
  QORSV_Path                  TEXT COLLATE NOCASE
);

-- The suite's users per company; "admin" is found under cid "*".
-- Pay_Mode: "B" both pay modes, "M" monthly only, "D" daily only.
CREATE TABLE SA_Users (
  cid       TEXT COLLATE NOCASE,
  User_Id   TEXT COLLATE NOCASE,
  User_Name TEXT COLLATE NOCASE,
  Pay_Mode  TEXT COLLATE NOCASE,
  PRIMARY KEY (cid, User_Id)
);

-- Gives "SELECT NOW() ... FROM SA_SYSTEM_DATETIME" its one row.
CREATE TABLE SA_SYSTEM_DATETIME (System_DateTime DATETIME);

-- Access rights: one row per user and permitted code of a category type.
CREATE TABLE tblBU_Control (
  User_ID       TEXT COLLATE NOCASE,
  Category_Type TEXT COLLATE NOCASE,
  Category_Code TEXT COLLATE NOCASE
);
CREATE INDEX tblBU_Control_User ON tblBU_Control (User_ID, Category_Type, Category_Code);

CREATE TABLE tblSystem_Parameter (
  Allow_Access_Control      TEXT COLLATE NOCASE,
  Att_Period_From           TEXT COLLATE NOCASE,
  Att_Period_To             TEXT COLLATE NOCASE,
  Annual_Gross_Remuneration REAL,
  ShowMTDMoreThan0          TEXT COLLATE NOCASE
);

CREATE TABLE tblPerson_In_Charge (
  Name       TEXT COLLATE NOCASE PRIMARY KEY,
  IC_No      TEXT COLLATE NOCASE,
  "Position" TEXT COLLATE NOCASE,
  Contact_No TEXT COLLATE NOCASE,
  Fax_No     TEXT COLLATE NOCASE,
  Email_No   TEXT COLLATE NOCASE,
  Tax_Code   TEXT COLLATE NOCASE,
  IDD        INTEGER
);

-- The person in charge last chosen per screen; the program only updates rows.
CREATE TABLE tblPerson_In_Charge_Screen (
  Screen_Type TEXT COLLATE NOCASE PRIMARY KEY,
  Name        TEXT COLLATE NOCASE
);

-- The user-defined scripts, one row per slot "User Define 1" to "User Define 5".
CREATE TABLE tblRun_Code_In_Text (
  Code_Desc TEXT COLLATE NOCASE PRIMARY KEY,
  Title     TEXT COLLATE NOCASE,
  TheCode   TEXT COLLATE NOCASE,
  Add_Date  TEXT COLLATE NOCASE
);

-- Only its existence matters to the program.
CREATE TABLE tblTimeSheet_Rate_Formula (
  ID           INTEGER PRIMARY KEY,
  Formula_Code TEXT COLLATE NOCASE,
  Description  TEXT COLLATE NOCASE,
  Formula      TEXT COLLATE NOCASE
);

-- The variance report's fields, in the order of the report's elements; a
-- field's tick is the default of the next run.
CREATE TABLE tblVariance_Report (
  "No"              INTEGER PRIMARY KEY,
  Field_Description TEXT COLLATE NOCASE,
  Selected          YESNO
);

CREATE TABLE Business_Unit_Summary_Field (
  ID               INTEGER PRIMARY KEY,
  Parameter        TEXT COLLATE NOCASE,
  Hidden_Parameter TEXT COLLATE NOCASE,
  OneManyField     TEXT COLLATE NOCASE
);

-- The export's saved field choices: one header per profile, listed by ID; the
-- program changes only a header's description.
CREATE TABLE Business_Unit_Summary_Profile_Header (
  ID                  INTEGER,
  Profile_No          TEXT COLLATE NOCASE PRIMARY KEY,
  Profile_Description TEXT COLLATE NOCASE
);

-- A profile's fields, ID being the field's place in the profile (1 up).
-- Rows are inserted without a column list: the column order is fixed.
CREATE TABLE Business_Unit_Summary_Profile_Details (
  ID               INTEGER,
  Profile_No       TEXT COLLATE NOCASE,
  Field_ID         REAL,
  Parameter        TEXT COLLATE NOCASE,
  Hidden_Parameter TEXT COLLATE NOCASE
);
CREATE INDEX Business_Unit_Summary_Profile_Details_Profile ON Business_Unit_Summary_Profile_Details (Profile_No, ID);

-- ---------------------------------------------------------------- Employees

CREATE TABLE Employee (
  Employee_No                       TEXT COLLATE NOCASE PRIMARY KEY,
  Employee_Name                     TEXT COLLATE NOCASE,
  IC_No                             TEXT COLLATE NOCASE,
  Old_IC_No                         TEXT COLLATE NOCASE,
  New_IC_No                         TEXT COLLATE NOCASE,
  Passport_No                       TEXT COLLATE NOCASE,
  Passport_Date_Of_Issue            TEXT COLLATE NOCASE,
  Passport_Date_Of_Expire           TEXT COLLATE NOCASE,
  Tel_No                            TEXT COLLATE NOCASE,
  Address                           TEXT COLLATE NOCASE,
  Mailing_Address                   TEXT COLLATE NOCASE,
  DOB                               TEXT COLLATE NOCASE,
  Place_Of_Birth                    TEXT COLLATE NOCASE,
  Academic                          TEXT COLLATE NOCASE,
  Sex                               TEXT COLLATE NOCASE,
  M_Status                          TEXT COLLATE NOCASE,
  Wife_Work                         YESNO,
  No_Children                       INTEGER,
  Race                              TEXT COLLATE NOCASE,
  Religion                          TEXT COLLATE NOCASE,
  Nationality                       TEXT COLLATE NOCASE,
  State                             TEXT COLLATE NOCASE,
  Pay_Mode                          TEXT COLLATE NOCASE,
  Pay_Type                          TEXT COLLATE NOCASE,
  "Position"                        TEXT COLLATE NOCASE,
  Project                           TEXT COLLATE NOCASE,
  Category                          TEXT COLLATE NOCASE,
  "Group"                           TEXT COLLATE NOCASE,
  Grade                             TEXT COLLATE NOCASE,
  Commencing_Date                   TEXT COLLATE NOCASE,
  Terminate_Date                    TEXT COLLATE NOCASE,
  Transfer_Date                     TEXT COLLATE NOCASE,
  Transfer_Remark                   TEXT COLLATE NOCASE,
  Remark                            TEXT COLLATE NOCASE,
  Basic_Rate                        REAL,
  OnShore_Rate                      REAL,
  OffShore_Rate                     REAL,
  OnshoreUnit                       REAL,
  OffshoreUnit                      REAL,
  Overtime_Pay                      TEXT COLLATE NOCASE,
  Medical                           TEXT COLLATE NOCASE,
  Dental                            TEXT COLLATE NOCASE,
  "Leave"                           TEXT COLLATE NOCASE,
  Probation                         TEXT COLLATE NOCASE,
  Term_Of_Contract                  TEXT COLLATE NOCASE,
  Point_Of_Hire                     TEXT COLLATE NOCASE,
  Point_Of_Origin                   TEXT COLLATE NOCASE,
  "13th_Month_Bonus"                TEXT COLLATE NOCASE,
  "13th_Month_Bonus_Date"           TEXT COLLATE NOCASE,
  EPF_Code                          TEXT COLLATE NOCASE,
  SOCSO_Code                        TEXT COLLATE NOCASE,
  Tax_Code                          TEXT COLLATE NOCASE,
  Tax_Area                          TEXT COLLATE NOCASE,
  EPF_Scheme                        TEXT COLLATE NOCASE,
  Foreign_Workers                   YESNO,
  Foreigner_New                     TEXT COLLATE NOCASE,
  Pay_EPF                           TEXT COLLATE NOCASE,
  Pay_SOCSO                         TEXT COLLATE NOCASE,
  Pay_BF                            TEXT COLLATE NOCASE,
  BF_Code                           TEXT COLLATE NOCASE,
  Pay_Tax                           TEXT COLLATE NOCASE,
  Pay_Zakat                         TEXT COLLATE NOCASE,
  Zakat_Account                     TEXT COLLATE NOCASE,
  Zakat_Commence_Date               TEXT COLLATE NOCASE,
  Monthly_Zakat                     REAL,
  Company_Pay_Tax                   TEXT COLLATE NOCASE,
  Bank                              TEXT COLLATE NOCASE,
  Bank_Account_No                   TEXT COLLATE NOCASE,
  Bank_Account_Name_Holder          TEXT COLLATE NOCASE,
  Account_Holder_Old_IC             TEXT COLLATE NOCASE,
  Account_Holder_New_IC             TEXT COLLATE NOCASE,
  Spouse_Name                       TEXT COLLATE NOCASE,
  Spouse_Address                    TEXT COLLATE NOCASE,
  Spouse_Tel_No                     TEXT COLLATE NOCASE,
  Spouse_Old_NRIC_No                TEXT COLLATE NOCASE,
  Spouse_New_NRIC_No                TEXT COLLATE NOCASE,
  Spouse_Passport_No                TEXT COLLATE NOCASE,
  Spouse_Occupation                 TEXT COLLATE NOCASE,
  Spouse_Name_Of_Employer           TEXT COLLATE NOCASE,
  Spouse_Qualification_and_Training TEXT COLLATE NOCASE,
  Spouse_Tax_Area                   TEXT COLLATE NOCASE,
  Spouse_Tax_Code                   TEXT COLLATE NOCASE
);
CREATE INDEX Employee_Name_Index ON Employee (Employee_Name);
CREATE INDEX Employee_Category ON Employee (Category);

CREATE TABLE Employee_B (
  Employee_No            TEXT COLLATE NOCASE PRIMARY KEY,
  Employee_EMail_Address TEXT COLLATE NOCASE,
  Employee_Tel_Office    TEXT COLLATE NOCASE,
  Employee_HP            TEXT COLLATE NOCASE
);

CREATE TABLE Employee_Family_Members (
  Employee_No        TEXT COLLATE NOCASE,
  ID                 INTEGER,
  Contact_Name       TEXT COLLATE NOCASE,
  Relationship       TEXT COLLATE NOCASE,
  Sex                TEXT COLLATE NOCASE,
  Date_Of_Birth      TEXT COLLATE NOCASE,
  Age                INTEGER,
  Occupation         TEXT COLLATE NOCASE,
  Child              TEXT COLLATE NOCASE,
  No_Of_Child_Relief REAL
);
CREATE INDEX Employee_Family_Members_Employee ON Employee_Family_Members (Employee_No, ID);

CREATE TABLE Employee_Education (
  Employee_No TEXT COLLATE NOCASE,
  ID          INTEGER,
  School      TEXT COLLATE NOCASE,
  Year_From   TEXT COLLATE NOCASE,
  Year_To     TEXT COLLATE NOCASE,
  Major       TEXT COLLATE NOCASE,
  Minor       TEXT COLLATE NOCASE,
  Grades      TEXT COLLATE NOCASE
);
CREATE INDEX Employee_Education_Employee ON Employee_Education (Employee_No, ID);

CREATE TABLE Employee_Course (
  Employee_No          TEXT COLLATE NOCASE,
  ID                   INTEGER,
  Course_Title         TEXT COLLATE NOCASE,
  Training_Institution TEXT COLLATE NOCASE,
  Validity_From        TEXT COLLATE NOCASE,
  Validity_To          TEXT COLLATE NOCASE
);
CREATE INDEX Employee_Course_Employee ON Employee_Course (Employee_No, ID);

CREATE TABLE Employee_Emergency_Contact (
  Employee_No  TEXT COLLATE NOCASE,
  ID           INTEGER,
  Contact_Name TEXT COLLATE NOCASE,
  Address      TEXT COLLATE NOCASE,
  Telephone_No TEXT COLLATE NOCASE
);
CREATE INDEX Employee_Emergency_Contact_Employee ON Employee_Emergency_Contact (Employee_No, ID);

CREATE TABLE Employment_History (
  Employee_No                TEXT COLLATE NOCASE,
  IDD                        INTEGER,
  SortID                     INTEGER,
  Commencing_Date            TEXT COLLATE NOCASE,
  Terminate_Date             TEXT COLLATE NOCASE,
  OnShore_Rate               REAL,
  OffShore_Rate              REAL,
  "Allowance"                REAL,
  "Position"                 TEXT COLLATE NOCASE,
  Project                    TEXT COLLATE NOCASE,
  Remark                     TEXT COLLATE NOCASE,
  Term                       TEXT COLLATE NOCASE,
  History_Currency           TEXT COLLATE NOCASE,
  Date_Joined                TEXT COLLATE NOCASE,
  Date_Permanent_To_Contract TEXT COLLATE NOCASE,
  Date_Contract_To_Permanent TEXT COLLATE NOCASE,
  Employment_Status          TEXT COLLATE NOCASE,
  Employment_Group           TEXT COLLATE NOCASE,
  Reports_To                 TEXT COLLATE NOCASE,
  Date_Promotion             TEXT COLLATE NOCASE,
  Date_Adjustment            TEXT COLLATE NOCASE,
  Date_Due_Confirmation      TEXT COLLATE NOCASE,
  Date_Confirmation          TEXT COLLATE NOCASE,
  Date_Renew_Contract        TEXT COLLATE NOCASE,
  Date_Left_Service          TEXT COLLATE NOCASE,
  No_Of_Work_Per_Month       REAL
);
CREATE INDEX Employment_History_Employee ON Employment_History (Employee_No, IDD, SortID);

CREATE TABLE Employee_Home_Allotment (
  Employee_No       TEXT COLLATE NOCASE,
  IDD               INTEGER,
  Relationship      TEXT COLLATE NOCASE,
  Payment_Type      TEXT COLLATE NOCASE,
  Bank              TEXT COLLATE NOCASE,
  Account_Number    TEXT COLLATE NOCASE,
  Account_Holder    TEXT COLLATE NOCASE,
  Account_Holder_IC TEXT COLLATE NOCASE,
  Allotment_Amount  REAL,
  Percentage        REAL
);
CREATE INDEX Employee_Home_Allotment_Employee ON Employee_Home_Allotment (Employee_No, IDD);

-- An employee's standing allowances.
CREATE TABLE "Allowance" (
  Employee_No        TEXT COLLATE NOCASE,
  ID                 INTEGER,
  Allowance_Code     TEXT COLLATE NOCASE,
  Valid_From         TEXT COLLATE NOCASE,
  Valid_To           TEXT COLLATE NOCASE,
  Amount             REAL,
  Vessel_Group_Code  TEXT COLLATE NOCASE,
  Day_Rate           REAL,
  Allowance_Currency TEXT COLLATE NOCASE
);
CREATE INDEX Allowance_Employee ON "Allowance" (Employee_No, ID);

-- ---------------------------------------------------------------- Payslips

CREATE TABLE Batch (
  Batch       TEXT COLLATE NOCASE PRIMARY KEY,
  Description TEXT COLLATE NOCASE,
  Add_Date    DATETIME
);
CREATE INDEX Batch_Add_Date ON Batch (Add_Date);

CREATE TABLE Payslip (
  PaySlip_No                                        TEXT COLLATE NOCASE PRIMARY KEY,
  Employee_No                                       TEXT COLLATE NOCASE,
  Batch                                             TEXT COLLATE NOCASE,
  Pay_Mode                                          TEXT COLLATE NOCASE,
  Pay_Date                                          DATETIME,
  Pay_Period                                        DATETIME,
  Project                                           TEXT COLLATE NOCASE,
  Position_Code                                     TEXT COLLATE NOCASE,
  BU_Code                                           TEXT COLLATE NOCASE,
  Basic                                             REAL,
  Overtime                                          REAL,
  Bonus                                             REAL,
  "Allowance"                                       REAL,
  AdjPay                                            REAL,
  LeavePay                                          REAL,
  Others                                            REAL,
  Advance                                           REAL,
  Deduction                                         REAL,
  EESEPF                                            REAL,
  EEREPF                                            REAL,
  EESSOCSO                                          REAL,
  EERSOCSO                                          REAL,
  EESSIP                                            REAL,
  EERSIP                                            REAL,
  BF                                                REAL,
  EPF_Base                                          REAL,
  SOCSO_Base                                        REAL,
  Tax_Base                                          REAL,
  ThisTax                                           REAL,
  CP38                                              REAL,
  TaxAfterZakat                                     REAL,
  ThisZakat                                         REAL,
  MTDTaxBase                                        REAL,
  MTDTax                                            REAL,
  YTDGross                                          REAL,
  YTDTax                                            REAL,
  CP38MontlyDeductionIDD                            INTEGER,
  Current_Normal_Remuneration                       REAL,
  Current_Additional_Remuneration                   REAL,
  Current_Zakat                                     REAL,
  Current_EPF_Normal_Remuneration                   REAL,
  Current_EPF_Additional_Remuneration               REAL,
  Current_Optional_Deduction                        REAL,
  Previous_Accum_Normal_Additional_Remuneration     REAL,
  Previous_Accum_Tax_Pay                            REAL,
  Previous_Accum_Zakat                              REAL,
  Previous_Accum_EPF_Normal_Additional_Remuneration REAL,
  Previous_Accum_Opt_Deduction                      REAL,
  Spouse_Deduction                                  REAL,
  Child_Deduction                                   REAL,
  HRDF                                              REAL,
  HRDF_Base                                         REAL,
  ASB_Employee                                      REAL,
  No_Days                                           REAL,
  OT_Hours                                          REAL,
  Paid_Leave                                        REAL,
  Unpaid_Leave                                      REAL,
  Payment_To_Disk                                   TEXT COLLATE NOCASE,
  Add_User                                          TEXT COLLATE NOCASE,
  Add_Date                                          TEXT COLLATE NOCASE,
  Add_Time                                          TEXT COLLATE NOCASE,
  Update_User                                       TEXT COLLATE NOCASE,
  Update_Date                                       TEXT COLLATE NOCASE,
  Update_Time                                       TEXT COLLATE NOCASE
);
CREATE INDEX Payslip_Pay_Date ON Payslip (Pay_Date);
CREATE INDEX Payslip_Employee_Pay_Date ON Payslip (Employee_No, Pay_Date);
CREATE INDEX Payslip_Batch ON Payslip (Batch);

CREATE TABLE Payslip_Employee (
  Payslip_No      TEXT COLLATE NOCASE,
  Employee_No     TEXT COLLATE NOCASE,
  Tax_Area        TEXT COLLATE NOCASE,
  Company_Pay_Tax TEXT COLLATE NOCASE,
  PRIMARY KEY (Payslip_No, Employee_No)
);
CREATE INDEX Payslip_Employee_Employee ON Payslip_Employee (Employee_No);

-- The lines of a payslip; Details_Type holds a tblStatutory.Pay_Code.
CREATE TABLE Payslip_Details (
  PaySlip_No   TEXT COLLATE NOCASE,
  Employee_No  TEXT COLLATE NOCASE,
  Details_Type TEXT COLLATE NOCASE,
  Pay_Type     TEXT COLLATE NOCASE,
  Amount       REAL
);
CREATE INDEX Payslip_Details_Payslip ON Payslip_Details (PaySlip_No);
CREATE INDEX Payslip_Details_Employee ON Payslip_Details (Employee_No);

CREATE TABLE Payslip_Detail_Basic (
  ID          INTEGER,
  PaySlip_No  TEXT COLLATE NOCASE,
  Employee_No TEXT COLLATE NOCASE,
  Total_Unit  REAL,
  Rate        REAL,
  Amount      REAL
);
CREATE INDEX Payslip_Detail_Basic_Payslip ON Payslip_Detail_Basic (PaySlip_No);

CREATE TABLE Payslip_Detail_Overtime (
  ID          INTEGER,
  PaySlip_No  TEXT COLLATE NOCASE,
  Employee_No TEXT COLLATE NOCASE,
  OT_Type     TEXT COLLATE NOCASE,
  OT_Hrs      REAL,
  OT_Rate     REAL,
  Amount      REAL
);
CREATE INDEX Payslip_Detail_Overtime_Payslip ON Payslip_Detail_Overtime (PaySlip_No);

CREATE TABLE Payslip_Detail_Allowance (
  ID             INTEGER,
  PaySlip_No     TEXT COLLATE NOCASE,
  Employee_No    TEXT COLLATE NOCASE,
  Allowance_Code TEXT COLLATE NOCASE,
  Amount         REAL
);
CREATE INDEX Payslip_Detail_Allowance_Payslip ON Payslip_Detail_Allowance (PaySlip_No);

CREATE TABLE Payslip_Detail_Bonus_Pay (
  ID          INTEGER,
  PaySlip_No  TEXT COLLATE NOCASE,
  Employee_No TEXT COLLATE NOCASE,
  Bonus_Code  TEXT COLLATE NOCASE,
  Amount      REAL
);
CREATE INDEX Payslip_Detail_Bonus_Pay_Payslip ON Payslip_Detail_Bonus_Pay (PaySlip_No);

CREATE TABLE Payslip_Detail_Leave_Pay (
  ID             INTEGER,
  PaySlip_No     TEXT COLLATE NOCASE,
  Employee_No    TEXT COLLATE NOCASE,
  Leave_Pay_Code TEXT COLLATE NOCASE,
  Amount         REAL
);
CREATE INDEX Payslip_Detail_Leave_Pay_Payslip ON Payslip_Detail_Leave_Pay (PaySlip_No);

CREATE TABLE Payslip_Detail_Adjust_Pay (
  ID              INTEGER,
  PaySlip_No      TEXT COLLATE NOCASE,
  Employee_No     TEXT COLLATE NOCASE,
  Adjust_Pay_Code TEXT COLLATE NOCASE,
  Amount          REAL
);
CREATE INDEX Payslip_Detail_Adjust_Pay_Payslip ON Payslip_Detail_Adjust_Pay (PaySlip_No);

CREATE TABLE Payslip_Detail_Advance (
  ID           INTEGER,
  PaySlip_No   TEXT COLLATE NOCASE,
  Employee_No  TEXT COLLATE NOCASE,
  Advance_Code TEXT COLLATE NOCASE,
  Amount       REAL,
  Voucher      TEXT COLLATE NOCASE
);
CREATE INDEX Payslip_Detail_Advance_Payslip ON Payslip_Detail_Advance (PaySlip_No);

-- ---------------------------------------------------------------- Tables the program writes

-- The payslip lines of the latest payslip request, which the payslip
-- reports read; emptied and refilled by every request.
CREATE TABLE Payslip_Detail_Temp (
  PaySlip_No      TEXT COLLATE NOCASE,
  Employee_No     TEXT COLLATE NOCASE,
  Adjust_Pay_Code TEXT COLLATE NOCASE,
  Description     TEXT COLLATE NOCASE,
  Amount          REAL,
  Voucher         TEXT COLLATE NOCASE,
  ID              INTEGER,
  Type            TEXT COLLATE NOCASE,
  SorID           INTEGER
);
CREATE INDEX Payslip_Detail_Temp_Payslip ON Payslip_Detail_Temp (PaySlip_No);

-- Bank payments of net pay, one row per payslip; the loader inserts the ten
-- values by position, so the column order is fixed.
CREATE TABLE Payment_To_Disk (
  Payslip_No  TEXT COLLATE NOCASE PRIMARY KEY,
  Status      TEXT COLLATE NOCASE,
  Amount      REAL,
  Remark      TEXT COLLATE NOCASE,
  Add_User    TEXT COLLATE NOCASE,
  Add_Date    TEXT COLLATE NOCASE,
  Add_Time    TEXT COLLATE NOCASE,
  Update_User TEXT COLLATE NOCASE,
  Update_Date TEXT COLLATE NOCASE,
  Update_Time TEXT COLLATE NOCASE
);

-- Home allotment lines; a batch is the lines of one Reference_No.
CREATE TABLE Home_Allotment (
  ID               INTEGER,
  Reference_No     TEXT COLLATE NOCASE,
  Payment_Date     TEXT COLLATE NOCASE,
  Advance_Remark   TEXT COLLATE NOCASE,
  Employee_No      TEXT COLLATE NOCASE,
  Amount           REAL,
  Remark           TEXT COLLATE NOCASE,
  Ac_Holder        TEXT COLLATE NOCASE,
  Ac_Holder_Old_IC TEXT COLLATE NOCASE,
  Ac_Holder_New_IC TEXT COLLATE NOCASE,
  Ac_No            TEXT COLLATE NOCASE,
  Add_User         TEXT COLLATE NOCASE,
  Add_Date         TEXT COLLATE NOCASE,
  Add_Time         TEXT COLLATE NOCASE,
  Update_User      TEXT COLLATE NOCASE,
  Update_Date      TEXT COLLATE NOCASE,
  Update_Time      TEXT COLLATE NOCASE
);
CREATE INDEX Home_Allotment_Reference ON Home_Allotment (Reference_No, ID);

-- Filled from MONTHLY_MANPOWER_COST_SUMMARY_BY_BUSINESS_UNIT_CODES_REPORT by
-- INSERT ... SELECT *: the column order is the query's.
CREATE TABLE Monthly_Manpower_Cost_Report (
  Category      TEXT COLLATE NOCASE,
  CatDes        TEXT COLLATE NOCASE,
  Code_1        TEXT COLLATE NOCASE,
  Code_2        TEXT COLLATE NOCASE,
  IDD           INTEGER,
  Pay_Date      TEXT COLLATE NOCASE,
  Pay_Mode      TEXT COLLATE NOCASE,
  Employee_No   TEXT COLLATE NOCASE,
  Employee_Name TEXT COLLATE NOCASE,
  PositionDes   TEXT COLLATE NOCASE,
  Gross         REAL,
  EEREPF        REAL,
  EERSOCSO      REAL,
  TotalCost     REAL
);

-- The monthly returns' print and disk marks: one row per employee and pay
-- period ("mm-yyyy" as typed; MonthlyBFReport "yyyy-MM"), the mark always
-- "Yes". The writers insert by position, so the column order is fixed. No
-- key: the writers insert a mark only for a row that shows none.
CREATE TABLE MonthlyTaxReport (
  Employee_No TEXT COLLATE NOCASE,
  Pay_Period  TEXT COLLATE NOCASE,
  Tax_Area    TEXT COLLATE NOCASE,
  Printed     TEXT COLLATE NOCASE
);
CREATE INDEX MonthlyTaxReport_Period ON MonthlyTaxReport (Pay_Period, Tax_Area);

CREATE TABLE MonthlyEPFReport (
  Employee_No TEXT COLLATE NOCASE,
  Pay_Period  TEXT COLLATE NOCASE,
  Printed     TEXT COLLATE NOCASE
);
CREATE INDEX MonthlyEPFReport_Period ON MonthlyEPFReport (Pay_Period);

CREATE TABLE MonthlySOCSOReport (
  Employee_No TEXT COLLATE NOCASE,
  Pay_Period  TEXT COLLATE NOCASE,
  Printed     TEXT COLLATE NOCASE
);
CREATE INDEX MonthlySOCSOReport_Period ON MonthlySOCSOReport (Pay_Period);

CREATE TABLE MonthlyBFReport (
  Employee_No TEXT COLLATE NOCASE,
  Pay_Period  TEXT COLLATE NOCASE,
  Printed     TEXT COLLATE NOCASE
);
CREATE INDEX MonthlyBFReport_Period ON MonthlyBFReport (Pay_Period);

CREATE TABLE MonthlyZakatReport (
  Employee_No TEXT COLLATE NOCASE,
  Pay_Period  TEXT COLLATE NOCASE,
  Printed     TEXT COLLATE NOCASE
);
CREATE INDEX MonthlyZakatReport_Period ON MonthlyZakatReport (Pay_Period);

CREATE TABLE MonthlyTaxDisk (
  Employee_No TEXT COLLATE NOCASE,
  Pay_Period  TEXT COLLATE NOCASE,
  Tax_Area    TEXT COLLATE NOCASE,
  Disk        TEXT COLLATE NOCASE
);
CREATE INDEX MonthlyTaxDisk_Period ON MonthlyTaxDisk (Pay_Period, Tax_Area);

CREATE TABLE MonthlyEPFDisk (
  Employee_No TEXT COLLATE NOCASE,
  Pay_Period  TEXT COLLATE NOCASE,
  Disk        TEXT COLLATE NOCASE
);
CREATE INDEX MonthlyEPFDisk_Period ON MonthlyEPFDisk (Pay_Period);
-- An employee's mark of a period, found without reading the period's others.
CREATE INDEX MonthlyEPFDisk_Employee_Period ON MonthlyEPFDisk (Employee_No, Pay_Period);

CREATE TABLE MonthlySOCSODisk (
  Employee_No TEXT COLLATE NOCASE,
  Pay_Period  TEXT COLLATE NOCASE,
  Disk        TEXT COLLATE NOCASE
);
CREATE INDEX MonthlySOCSODisk_Period ON MonthlySOCSODisk (Pay_Period);

CREATE TABLE MonthlyZakatDisk (
  Employee_No TEXT COLLATE NOCASE,
  Pay_Period  TEXT COLLATE NOCASE,
  Disk        TEXT COLLATE NOCASE
);
CREATE INDEX MonthlyZakatDisk_Period ON MonthlyZakatDisk (Pay_Period);

-- The zakat return reports' scratch table, rebuilt by each Display of the
-- zakat return screen: one row per payslip with zakat of the month shown
-- (This_Zakat) and of the month before (Previous_Zakat).
CREATE TABLE tblReport_Zakat (
  Employee_No    TEXT COLLATE NOCASE,
  Previous_Zakat REAL,
  This_Zakat     REAL
);

-- The yearly remuneration statements (EA, or EC for the public sector): one row
-- per employee, tax year and tax area, written by those three columns together.
-- "Amout" is the stored spelling of the exempted amounts.
CREATE TABLE EA_Form_New (
  Employee_No                         TEXT COLLATE NOCASE,
  EA_Year                             TEXT COLLATE NOCASE,
  TAX_Area                            TEXT COLLATE NOCASE,
  Employee_Name                       TEXT COLLATE NOCASE,
  IC_No                               TEXT COLLATE NOCASE,
  Job_Designation                     TEXT COLLATE NOCASE,
  EPF_No                              TEXT COLLATE NOCASE,
  SOCSO_No                            TEXT COLLATE NOCASE,
  Payroll_No                          TEXT COLLATE NOCASE,
  Passport_No                         TEXT COLLATE NOCASE,
  EA_Date                             TEXT COLLATE NOCASE,
  Department                          TEXT COLLATE NOCASE,
  Gross_Salary_Amt                    REAL,
  Bonus_Amt                           REAL,
  Monthly_Tax_Amt                     REAL,
  CP_38_Amt                           REAL,
  Zakat_Amt                           REAL,
  Number_Of_Children                  REAL,
  Qualifying_Child_Relief_Amt         REAL,
  Amount_Compulsory_EPF               REAL,
  SOCSO_Amt                           REAL,
  Name_Provident_Fund                 TEXT COLLATE NOCASE,
  Tax_Borne_By_Employee               TEXT COLLATE NOCASE,
  Category_Of_Employee                TEXT COLLATE NOCASE,
  Tax_Exempt_Amt                      REAL,
  Date_Of_Commencement                TEXT COLLATE NOCASE,
  Date_Of_Cessation                   TEXT COLLATE NOCASE,
  Details_Of_Payment                  TEXT COLLATE NOCASE,
  Gross_Tip_Amt                       REAL,
  Income_Tax_Amt                      REAL,
  Employee_Share_Amt                  REAL,
  Gratuity_Amt                        REAL,
  Gratuity_Period_From                TEXT COLLATE NOCASE,
  Gratuity_Period_To                  TEXT COLLATE NOCASE,
  Type_Of_Income_A                    TEXT COLLATE NOCASE,
  Type_Of_Income_B                    TEXT COLLATE NOCASE,
  Type_Of_Income_Amt                  REAL,
  Benefits                            TEXT COLLATE NOCASE,
  Benefits_Amt                        REAL,
  Living_Address                      TEXT COLLATE NOCASE,
  Values_Of_Living_Amt                REAL,
  Refund_From_Amt                     REAL,
  Compensation_Amt                    REAL,
  Pension_Amt                         REAL,
  Annuities_Amt                       REAL,
  Total_Pension                       REAL,
  Relief_Amt                          REAL,
  Zakat_Other_Amt                     REAL,
  Benefit_Of_Leave_Passage_For_Travel REAL,
  Tax_Exempted_Type_1                 TEXT COLLATE NOCASE,
  Tax_Exempted_Type_2                 TEXT COLLATE NOCASE,
  Tax_Exempted_Type_3                 TEXT COLLATE NOCASE,
  Tax_Exempted_Type_4                 TEXT COLLATE NOCASE,
  Tax_Exempted_Amout_1                REAL,
  Tax_Exempted_Amout_2                REAL,
  Tax_Exempted_Amout_3                REAL,
  Tax_Exempted_Amout_4                REAL,
  Approved_Donations                  REAL
);
CREATE UNIQUE INDEX EA_Form_New_Statement ON EA_Form_New (EA_Year, TAX_Area, Employee_No);

-- The older yearly statements: one row per employee and year, no tax area.
-- The column order is part of the format, as the older screen writes its
-- rows by position; that screen adds Gross_Adjustment, the last column,
-- when it first opens.
CREATE TABLE EA_Form (
  Employee_No                    TEXT COLLATE NOCASE,
  EA_Year                        TEXT COLLATE NOCASE,
  Remark                         TEXT COLLATE NOCASE,
  Details_Of_Payment             TEXT COLLATE NOCASE,
  B1_3_Amt                       REAL,
  B1_4_Amt                       REAL,
  Motorcars_Actual_Date_Provided TEXT COLLATE NOCASE,
  B2_A_I_Amt                     REAL,
  Motorcars_Type                 TEXT COLLATE NOCASE,
  Motorcars_Year                 TEXT COLLATE NOCASE,
  Motorcars_Model                TEXT COLLATE NOCASE,
  B2_A_II_Amt                    REAL,
  B2_B_Amt                       REAL,
  B2_C_I_Amt                     REAL,
  B2_C_II_Amt                    REAL,
  B2_C_III_1_Amt                 REAL,
  B2_C_III_2_Amt                 REAL,
  B2_C_III_3_Amt                 REAL,
  B2_C_III_4_Amt                 REAL,
  B2_D_Amt                       REAL,
  B2_E_Amt                       REAL,
  B2_F_Amt                       REAL,
  Accomodation_Address           TEXT COLLATE NOCASE,
  B3_Amt                         REAL,
  B4_Amt                         REAL,
  B5_Amt                         REAL,
  C1_Amt                         REAL,
  C2_Amt                         REAL,
  Name_Of_Provident_Fund         TEXT COLLATE NOCASE,
  Amount_Of_Contribution         REAL,
  Year_Of_Which_Paid_1           REAL,
  Year_Of_Which_Paid_2           REAL,
  Type_Of_Income_1               TEXT COLLATE NOCASE,
  Type_Of_Income_2               TEXT COLLATE NOCASE,
  Total_Payment_Amt_1            REAL,
  Total_Payment_Amt_2            REAL,
  EPF_Contribution_Amt_1         REAL,
  EPF_Contribution_Amt_2         REAL,
  Tax_Deduction_Amt_1            REAL,
  Tax_Deduction_Amt_2            REAL,
  Tax_Exemption                  REAL
);
CREATE UNIQUE INDEX EA_Form_Statement ON EA_Form (EA_Year, Employee_No);

-- The position printed on an employee's statements of a year.
CREATE TABLE tblEA_Position (
  Employee_No          TEXT COLLATE NOCASE,
  Position_Description TEXT COLLATE NOCASE,
  EA_Year              TEXT COLLATE NOCASE
);
CREATE INDEX tblEA_Position_Year ON tblEA_Position (EA_Year, Employee_No);

-- The employees who joined or ceased in a month, as the date joined/ceased
-- screen last prepared them: the month "MM-yyyy" and the employee's details
-- as text; each month's rows are replaced whole, the other months' kept.
CREATE TABLE tblTemp_Date_Joined_Ceased_Report (
  GetMonth        TEXT COLLATE NOCASE,
  Employee_No     TEXT COLLATE NOCASE,
  Employee_Name   TEXT COLLATE NOCASE,
  IC_No           TEXT COLLATE NOCASE,
  Passport_No     TEXT COLLATE NOCASE,
  Commencing_Date TEXT COLLATE NOCASE,
  Terminate_Date  TEXT COLLATE NOCASE
);
CREATE INDEX tblTemp_Date_Joined_Ceased_Report_Month ON tblTemp_Date_Joined_Ceased_Report (GetMonth, Employee_No);

-- Saved payment listings: a header per reference "yyyy/MM/NNN" and its lines,
-- numbered by IDD (eight digits, so that text order is list order).
CREATE TABLE tblPayment_Listing_Header (
  Payment_Ref_No   TEXT COLLATE NOCASE,
  Date_Create      TEXT COLLATE NOCASE,
  Description      TEXT COLLATE NOCASE,
  Pay_Date_From    TEXT COLLATE NOCASE,
  Pay_Date_To      TEXT COLLATE NOCASE,
  Batch            TEXT COLLATE NOCASE,
  Person_In_Charge TEXT COLLATE NOCASE,
  Add_User         TEXT COLLATE NOCASE,
  Add_Date         TEXT COLLATE NOCASE,
  Add_Time         TEXT COLLATE NOCASE,
  Update_User      TEXT COLLATE NOCASE,
  Update_Date      TEXT COLLATE NOCASE,
  Update_Time      TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX tblPayment_Listing_Header_Ref ON tblPayment_Listing_Header (Payment_Ref_No);

CREATE TABLE tblPayment_Listing_Details (
  Payment_Ref_No          TEXT COLLATE NOCASE,
  Payslip_No              TEXT COLLATE NOCASE,
  Employee_No             TEXT COLLATE NOCASE,
  Amount                  REAL,
  Relationship            TEXT COLLATE NOCASE,
  Bank                    TEXT COLLATE NOCASE,
  Account_No              TEXT COLLATE NOCASE,
  Account_Holder          TEXT COLLATE NOCASE,
  Account_Holder_Old_NRIC TEXT COLLATE NOCASE,
  Account_Holder_New_NRIC TEXT COLLATE NOCASE,
  IDD                     TEXT COLLATE NOCASE,
  Pay_Type                TEXT COLLATE NOCASE,
  Foreigner_New           TEXT COLLATE NOCASE
);
CREATE INDEX tblPayment_Listing_Details_Ref ON tblPayment_Listing_Details (Payment_Ref_No, IDD);

-- A line without an amount per payslip of a pay-date range and per bonus or
-- allowance type, rebuilt by the launcher's builder; dates "yyyy-mm-dd".
CREATE TABLE View_Bonus_Summary_A (
  PaySlip_No  TEXT COLLATE NOCASE,
  Bonus_Date  TEXT COLLATE NOCASE,
  Bonus_Code  TEXT COLLATE NOCASE,
  Bonus_Descr TEXT COLLATE NOCASE,
  Employee_No TEXT COLLATE NOCASE
);

CREATE TABLE View_Allowance_Summary_A (
  PaySlip_No      TEXT COLLATE NOCASE,
  AllowanceDate   TEXT COLLATE NOCASE,
  Allowance_Code  TEXT COLLATE NOCASE,
  Allowance_Descr TEXT COLLATE NOCASE,
  Employee_No     TEXT COLLATE NOCASE
);

-- The payroll code that the RHB payment files carry, and the running number
-- of the day's files: Last_Date "yyyyMMdd" and Last_No "1" to "9".
CREATE TABLE W_Payslip_Code (
  Payslip_Code TEXT COLLATE NOCASE,
  Last_Date    TEXT COLLATE NOCASE,
  Last_No      TEXT COLLATE NOCASE
);

-- The company's identifiers at a bank, one row per bank ('HSBC').
CREATE TABLE tblPayment_To_Disk_Parameter (
  Bank_Name             TEXT COLLATE NOCASE PRIMARY KEY,
  Bank_Account_No       TEXT COLLATE NOCASE,
  Corporate_Parameter_1 TEXT COLLATE NOCASE,
  Corporate_Parameter_2 TEXT COLLATE NOCASE
);

-- The company's name, account and branch at the "ODBC Bank"; one row.
CREATE TABLE tblODBC_Bank_Disk (
  ID            INTEGER PRIMARY KEY AUTOINCREMENT,
  Company_Name  TEXT COLLATE NOCASE,
  Company_AC_No TEXT COLLATE NOCASE,
  Brach_No      TEXT COLLATE NOCASE
);

-- The online banking upload layouts: one row per field of a bank file format
-- (Bank.File_Format) and payment type ('EPF', 'SOCSO', 'TAX', 'ZAKAT'), the
-- fields of a record kind ('HEADER', 'DETAIL', 'FOOTER', the first six
-- characters of File_Format_Type) in Sort_ID order. Column names as the
-- program spells them.
CREATE TABLE tblOnline_Banking_Field_Link (
  IDD                 INTEGER PRIMARY KEY AUTOINCREMENT,
  Status              TEXT COLLATE NOCASE,
  File_Format         TEXT COLLATE NOCASE,
  File_Format_Type    TEXT COLLATE NOCASE,
  Sort_ID             INTEGER,
  Payment_Type        TEXT COLLATE NOCASE,
  Table_Field_Name    TEXT COLLATE NOCASE,
  Field_Description   TEXT COLLATE NOCASE,
  Field_Default_Value TEXT COLLATE NOCASE,
  Field_Lenght        INTEGER,
  Field_Type          TEXT COLLATE NOCASE,
  Mandatory           TEXT COLLATE NOCASE,
  Field_Spliter       TEXT COLLATE NOCASE,
  Remark              TEXT COLLATE NOCASE
);
CREATE INDEX tblOnline_Banking_Field_Link_Layout ON tblOnline_Banking_Field_Link (File_Format, Payment_Type, Sort_ID);

-- The upload file's name per file format and payment type; ".TXT" or ".XLS".
CREATE TABLE tblOnline_Banking_File_Name (
  File_Format  TEXT COLLATE NOCASE,
  Payment_Type TEXT COLLATE NOCASE,
  File_Name    TEXT COLLATE NOCASE
);

-- The format types the layout editor offers, in this order.
CREATE TABLE tblOnline_Banking_File_Format_Type_Sort_ID (
  File_Format_Type         TEXT COLLATE NOCASE,
  File_Format_Type_Sort_ID INTEGER
);

-- The states a company bank account is registered in.
CREATE TABLE tblOnline_Banking_State_Code (
  State_Code  TEXT COLLATE NOCASE PRIMARY KEY,
  Description TEXT COLLATE NOCASE
);

-- ---------------------------------------------------------------- Stored queries

-- A payslip with the totals every payslip query shows. Advance holds the
-- advance deductions as a negative amount, so it counts towards the
-- deductions with its sign turned.
CREATE VIEW View_Payslip_Totals AS
SELECT p.*,
       ROUND(IFNULL(p.Basic, 0) + IFNULL(p.Overtime, 0) + IFNULL(p.Bonus, 0) + IFNULL(p."Allowance", 0)
             + IFNULL(p.AdjPay, 0) + IFNULL(p.LeavePay, 0) + IFNULL(p.Others, 0), 2) AS Gross,
       ROUND(IFNULL(p.EESEPF, 0) + IFNULL(p.EESSOCSO, 0) + IFNULL(p.EESSIP, 0) + IFNULL(p.TaxAfterZakat, 0)
             + IFNULL(p.CP38, 0) + IFNULL(p.ThisZakat, 0) + IFNULL(p.BF, 0) + IFNULL(p.Deduction, 0)
             - IFNULL(p.Advance, 0), 2) AS TotalDeduction,
       ROUND(IFNULL(p.Basic, 0) + IFNULL(p.Overtime, 0) + IFNULL(p.Bonus, 0) + IFNULL(p."Allowance", 0)
             + IFNULL(p.AdjPay, 0) + IFNULL(p.LeavePay, 0) + IFNULL(p.Others, 0)
             - IFNULL(p.EESEPF, 0) - IFNULL(p.EESSOCSO, 0) - IFNULL(p.EESSIP, 0) - IFNULL(p.TaxAfterZakat, 0)
             - IFNULL(p.CP38, 0) - IFNULL(p.ThisZakat, 0) - IFNULL(p.BF, 0) - IFNULL(p.Deduction, 0)
             + IFNULL(p.Advance, 0), 2) AS NettPay,
       ROUND(IFNULL(p.EESEPF, 0) + IFNULL(p.EEREPF, 0), 2) AS TotalEPF,
       ROUND(IFNULL(p.EESSOCSO, 0) + IFNULL(p.EERSOCSO, 0), 2) AS TotalSOCSO
FROM Payslip p;

-- The newest employment-history row of each employee.
CREATE VIEW View_Latest_Employment_History AS
SELECT h.*
FROM Employment_History h
WHERE h.rowid = (SELECT h2.rowid FROM Employment_History h2
                 WHERE h2.Employee_No = h.Employee_No
                 ORDER BY h2.IDD DESC, h2.SortID DESC LIMIT 1);

CREATE VIEW View_Employee_Details AS
SELECT e.Employee_No AS "Employee No",
       e.Employee_Name AS "Employee Name",
       e.Pay_Mode AS "Pay Mode",
       e.Pay_Type AS "Pay Type",
       e.Wife_Work AS "Wife Work",
       e.IC_No AS IC_No,
       e.Tel_No AS Tel_No,
       e.Sex AS Sex,
       e.M_Status AS M_Status,
       e.DOB AS DOB,
       e.Nationality AS Nationality,
       e.Race AS Race,
       e.State AS State,
       e.Religion AS Religion,
       CASE WHEN r.Category_Code = 'BUMIPURA' THEN 'YES' ELSE 'NO' END AS Bumi,
       e.Passport_No AS Passport_No,
       (SELECT p.Basic FROM Payslip p WHERE p.Employee_No = e.Employee_No
        ORDER BY p.Pay_Date DESC LIMIT 1) AS LastOfBasic,
       e.OnShore_Rate AS OnShore_Pay_Amount,
       e.OffShore_Rate AS OffShore_Pay_Amount,
       e.No_Children AS No_Children,
       e.Project AS Project,
       e.Commencing_Date AS Commencing_Date,
       e.Terminate_Date AS Terminate_Date,
       e.Transfer_Date AS Transfer_Date,
       e.Address AS Address,
       e."Group" AS "Group",
       e."Position" AS "Position",
       e.Grade AS Grade,
       e.Category AS Category,
       e.EPF_Code AS EPF_Code,
       e.Bank AS Bank,
       e.Bank_Account_No AS Bank_Account_No,
       e.Tax_Code AS Tax_Code,
       e.Category AS BU
FROM Employee e
LEFT JOIN Race r ON r.Race_Code = e.Race;

CREATE VIEW View_KGJ_Salary AS
SELECT e.Employee_No AS Employee_No, e.Basic_Rate AS Amount
FROM Employee e;

CREATE VIEW View_Employee_Allowance_Listing AS
SELECT a.Employee_No AS Employee_No,
       e.Employee_Name AS Employee_Name,
       a.Allowance_Code AS Allowance_Code,
       t.Description AS Description,
       a.Valid_From AS Valid_From,
       a.Valid_To AS Valid_To,
       a.Vessel_Group_Code AS Vessel_Group_Code,
       po.Position_Description AS Position_Description,
       a.Day_Rate AS Day_Rate,
       a.Allowance_Currency AS Allowance_Currency,
       a.Amount AS Amount,
       e.Pay_Mode AS Pay_Mode,
       e.Category AS BU
FROM "Allowance" a
INNER JOIN Employee e ON e.Employee_No = a.Employee_No
LEFT JOIN Allowance_Type t ON t.Allowance_Code = a.Allowance_Code
LEFT JOIN "Position" po ON po.Position_Code = e."Position";

CREATE VIEW View_Employee_Listing_Employment_History AS
SELECT h.Employee_No AS Employee_No,
       e.Employee_Name AS Employee_Name,
       h.OnShore_Rate AS OnShore_Rate,
       h.OffShore_Rate AS OffShore_Rate,
       h."Position" AS "Position",
       e.Pay_Mode AS Pay_Mode,
       e.Basic_Rate AS Basic,
       h.History_Currency AS History_Currency,
       h.Terminate_Date AS Terminate_Date,
       h.Commencing_Date AS Commencing_Date,
       pr.Description AS Description,
       h.No_Of_Work_Per_Month AS No_Of_Work_Per_Month,
       h.Remark AS Remark,
       e.Category AS BU,
       h.IDD AS IDD,
       h.SortID AS SortID
FROM Employment_History h
INNER JOIN Employee e ON e.Employee_No = h.Employee_No
LEFT JOIN Project pr ON pr.Project_Code = h.Project;

CREATE VIEW View_Daily_Payslip_Summary_By_Batch AS
SELECT p.Batch AS Batch,
       p.Pay_Date AS Pay_Date,
       p.Pay_Mode AS Pay_Mode,
       p.PaySlip_No AS Payslip_No,
       p.Project AS Project,
       po.Position_Description AS Position_Description,
       p.Employee_No AS Employee_No,
       p.No_Days AS No_Days,
       p.OT_Hours AS OT_Hours,
       e.Employee_Name AS Employee_Name,
       p.Basic AS Basic,
       p.Overtime AS Overtime,
       p.Bonus AS Bonus,
       p."Allowance" AS "Allowance",
       p.LeavePay AS LeavePay,
       p.AdjPay AS AdjPay,
       p.Others AS Others,
       p.Gross AS Gross,
       p.TaxAfterZakat AS TaxAfterZakat,
       p.EESEPF AS EESEPF,
       p.EESSOCSO AS EESSOCSO,
       p.EESSIP AS EESSIP,
       p.BF AS BF,
       p.ThisZakat AS ThisZakat,
       p.Deduction AS Deduction,
       p.CP38 AS CP38,
       p.TotalDeduction AS TotalDeduction,
       p.NettPay AS NettPay,
       p.EEREPF AS EEREPF,
       p.TotalEPF AS TotalEPF,
       p.EERSOCSO AS EERSOCSO,
       p.TotalSOCSO AS TotalSOCSO,
       p.EERSIP AS EERSIP,
       p.Advance AS Advance,
       p.HRDF AS HRDF,
       e.State AS State,
       e.Nationality AS Nationality,
       n.Description AS Nationality_Description,
       e.Grade AS Grade,
       g.Description AS Grade_Description,
       e.Old_IC_No AS Old_IC_No,
       e.New_IC_No AS New_IC_No,
       e.IC_No AS IC_No,
       p.HRDF_Base AS HRDF_Base,
       p.Paid_Leave AS Paid_Leave,
       p.Unpaid_Leave AS Unpaid_Leave,
       p.BU_Code AS BU_Code
FROM View_Payslip_Totals p
INNER JOIN Employee e ON e.Employee_No = p.Employee_No
LEFT JOIN "Position" po ON po.Position_Code = p.Position_Code
LEFT JOIN Nationality n ON n.Nationality_Code = e.Nationality
LEFT JOIN Grade g ON g.Grade_Code = e.Grade;

CREATE VIEW View_HRDF_Report AS
SELECT * FROM View_Daily_Payslip_Summary_By_Batch;

CREATE VIEW View_Monthly_PaySlip_Summary AS
SELECT p.PaySlip_No AS PaySlip_No,
       p.Batch AS Batch,
       p.Pay_Date AS Pay_Date,
       p.Pay_Mode AS Pay_Mode,
       p.Employee_No AS Employee_No,
       e.Employee_Name AS Employee_Name,
       e.Grade AS Grade,
       p.BU_Code AS BU_Code,
       c.Description AS BU_Description,
       p.Project AS Project,
       pr.Description AS Project_Description,
       po.Position_Description AS Position_Description,
       p.Basic AS Basic,
       p.Overtime AS Overtime,
       p.Bonus AS Bonus,
       p."Allowance" AS "Allowance",
       p.AdjPay AS AdjPay,
       p.LeavePay AS LeavePay,
       p.Others AS Others,
       p.Gross AS Gross,
       p.Advance AS Advance,
       p.EESEPF AS EESEPF,
       p.EEREPF AS EEREPF,
       p.EESSOCSO AS EESSOCSO,
       p.EERSOCSO AS EERSOCSO,
       p.EESSIP AS EESSIP,
       p.EERSIP AS EERSIP,
       p.BF AS BF,
       p.ThisZakat AS ThisZakat,
       p.TaxAfterZakat AS TaxAfterZakat,
       p.CP38 AS CP38,
       p.Deduction AS Deduction,
       p.TotalDeduction AS TotalDeduction,
       p.NettPay AS NettPay
FROM View_Payslip_Totals p
INNER JOIN Employee e ON e.Employee_No = p.Employee_No
LEFT JOIN Category c ON c.Category_Code = p.BU_Code
LEFT JOIN Project pr ON pr.Project_Code = p.Project
LEFT JOIN "Position" po ON po.Position_Code = p.Position_Code;

CREATE VIEW View_Bank_Listing AS
SELECT p.PaySlip_No AS PaySlip_No,
       p.Batch AS Batch,
       p.Pay_Date AS Pay_Date,
       p.Pay_Mode AS Pay_Mode,
       p.Employee_No AS Employee_No,
       e.Employee_Name AS Employee_Name,
       e.Pay_Type AS Pay_Type,
       pt.Description AS Pay_Type_Description,
       e.Bank AS Bank,
       b.Description AS Description,
       e.Bank_Account_No AS Bank_Account_No,
       e.Bank_Account_Name_Holder AS Bank_Account_Name_Holder,
       e.Account_Holder_New_IC AS Account_Holder_New_IC,
       e.Category AS Category,
       p.NettPay AS NettPay
FROM View_Payslip_Totals p
INNER JOIN Employee e ON e.Employee_No = p.Employee_No
LEFT JOIN Pay_Type pt ON pt.Pay_Type = e.Pay_Type
LEFT JOIN Bank b ON b.Bank_Code = e.Bank;

CREATE VIEW View_Licensing_Report AS
SELECT c.Description AS Description,
       e.Employee_Name AS Employee_Name,
       CASE WHEN e.Foreign_Workers <> 0 THEN 'Foreign'
            WHEN r.Category_Code = 'BUMIPURA' THEN 'Bumiputra'
            ELSE 'Non-Bumiputra' END AS "Bumiputra-Foreign",
       po.Position_Description AS Position_Description,
       e.Race AS Race,
       e.State AS State,
       e.IC_No AS IC_No,
       p.EESEPF AS EESEPF,
       e.EPF_Code AS EPF_Code,
       p.Pay_Date AS Pay_Date,
       p.Employee_No AS Employee_No,
       p.Basic AS Basic,
       p.Pay_Mode AS Pay_Mode,
       e.Academic AS Academic,
       p.BU_Code AS BU_Code
FROM Payslip p
INNER JOIN Employee e ON e.Employee_No = p.Employee_No
LEFT JOIN Category c ON c.Category_Code = p.BU_Code
LEFT JOIN Race r ON r.Race_Code = e.Race
LEFT JOIN "Position" po ON po.Position_Code = p.Position_Code;

CREATE VIEW View_Home_Allotment AS
SELECT h.Reference_No AS Reference_No,
       h.Employee_No AS Employee_No,
       e.Employee_Name AS Employee_Name,
       h.Ac_No AS Bank_Account_No,
       h.Ac_Holder AS Bank_Account_Name_Holder,
       h.Amount AS Amount,
       h.Ac_Holder_Old_IC AS Ac_Holder_Old_IC,
       h.Ac_Holder_New_IC AS Ac_Holder_New_IC,
       b.Description AS Description
FROM Home_Allotment h
LEFT JOIN Employee e ON e.Employee_No = h.Employee_No
LEFT JOIN Bank b ON b.Bank_Code = e.Bank;

CREATE VIEW View_Employment_Structure_Payroll_Cost AS
SELECT p.PaySlip_No AS PaySlip_No,
       p.Employee_No AS Employee_No,
       r.Category_Code AS Race_Category_Code,
       rc.Description AS "Race_Category.Description",
       e.Foreign_Workers AS Foreign_Workers,
       g.Employment_Level_Code AS Employment_Level_Code,
       l.Description AS Employment_Level_Description,
       l.Ranking AS Ranking,
       p.Basic AS Basic,
       p.EEREPF AS EEREPF,
       p.EERSOCSO AS EERSOCSO,
       strftime('%d-%m-%Y', p.Pay_Date) AS Pay_Date,
       p.Pay_Mode AS Pay_Mode
FROM Payslip p
INNER JOIN Employee e ON e.Employee_No = p.Employee_No
LEFT JOIN Race r ON r.Race_Code = e.Race
LEFT JOIN Race_Category rc ON rc.Race_Category_Code = r.Category_Code
LEFT JOIN Grade g ON g.Grade_Code = e.Grade
LEFT JOIN Employment_Level l ON l.Employment_Level_Code = g.Employment_Level_Code;

-- Same columns, in the same order, as Monthly_Manpower_Cost_Report.
CREATE VIEW MONTHLY_MANPOWER_COST_SUMMARY_BY_BUSINESS_UNIT_CODES_REPORT AS
SELECT p.BU_Code AS Category,
       c.Description AS CatDes,
       p.Project AS Code_1,
       p.Position_Code AS Code_2,
       c.IDD AS IDD,
       strftime('%d-%m-%Y', p.Pay_Date) AS Pay_Date,
       p.Pay_Mode AS Pay_Mode,
       p.Employee_No AS Employee_No,
       e.Employee_Name AS Employee_Name,
       po.Position_Description AS PositionDes,
       p.Gross AS Gross,
       p.EEREPF AS EEREPF,
       p.EERSOCSO AS EERSOCSO,
       ROUND(p.Gross + IFNULL(p.EEREPF, 0) + IFNULL(p.EERSOCSO, 0) + IFNULL(p.EERSIP, 0), 2) AS TotalCost
FROM View_Payslip_Totals p
INNER JOIN Employee e ON e.Employee_No = p.Employee_No
LEFT JOIN Category c ON c.Category_Code = p.BU_Code
LEFT JOIN "Position" po ON po.Position_Code = p.Position_Code;

-- The particulars of an employee that both business-unit exports show, in
-- the order they show them, after the key Employee_No.
CREATE VIEW View_Business_Unit_Report_Employee AS
SELECT e.Employee_No AS Employee_No,
       CASE WHEN IFNULL(e.New_IC_No, '') <> '' THEN e.New_IC_No
            WHEN IFNULL(e.Old_IC_No, '') <> '' THEN e.Old_IC_No
            ELSE e.Passport_No END AS DefaultICNo,
       e.New_IC_No AS New_IC_No,
       e.Old_IC_No AS Old_IC_No,
       e.Passport_No AS Passport_No,
       e.Passport_Date_Of_Issue AS Passport_Date_Of_Issue,
       e.Passport_Date_Of_Expire AS Passport_Date_Of_Expire,
       e.Sex AS Sex,
       e.DOB AS DOB,
       e.Place_Of_Birth AS Place_Of_Birth,
       n.Description AS Nationality,
       ra.Description AS Race,
       rc.Description AS Race_Category,
       ra.Category_Code AS Category_Code,
       e.Religion AS Religion,
       e.Address AS Address,
       e.Mailing_Address AS Mailing_Address,
       e.Tel_No AS Tel_No,
       eb.Employee_Tel_Office AS Employee_Tel_Office,
       eb.Employee_HP AS Employee_HP,
       eb.Employee_EMail_Address AS Employee_EMail_Address,
       e.Remark AS Remark,
       e.M_Status AS M_Status,
       e.No_Children AS No_Children,
       e.Commencing_Date AS Commencing_Date,
       e.Terminate_Date AS Terminate_Date,
       e.Transfer_Date AS Transfer_Date,
       e.Transfer_Remark AS Transfer_Remark,
       e.Medical AS Medical,
       e.Dental AS Dental,
       e."Leave" AS "Leave",
       e.Probation AS Probation,
       e.Point_Of_Hire AS Point_Of_Hire,
       e.Point_Of_Origin AS Point_Of_Origin,
       e.Pay_Type AS Pay_Type,
       e."Group" AS "Group",
       e.Grade AS Grade,
       e.Bank AS Bank,
       e.Bank_Account_No AS Bank_Account_No,
       e.Bank_Account_Name_Holder AS Bank_Account_Name_Holder,
       e.Account_Holder_Old_IC AS Account_Holder_Old_IC,
       e.Account_Holder_New_IC AS Account_Holder_New_IC,
       e.Foreign_Workers AS Foreign_Workers,
       e.Overtime_Pay AS Overtime_Pay,
       e.Pay_EPF AS Pay_EPF,
       e.EPF_Code AS EPF_Code,
       e.Pay_SOCSO AS Pay_SOCSO,
       e.SOCSO_Code AS Socso_code,
       e.Pay_BF AS Pay_BF,
       e.BF_Code AS BF_Code,
       e.Pay_Tax AS Pay_Tax,
       e.Tax_Code AS Tax_Code,
       e.Tax_Area AS Tax_Area,
       e.Pay_Zakat AS Pay_Zakat,
       e.Zakat_Account AS Zakat_Account,
       e.Zakat_Commence_Date AS Zakat_Commence_Date,
       e.Monthly_Zakat AS Monthly_Zakat,
       e.Term_Of_Contract AS Term_Of_Contract,
       e.OnshoreUnit AS OnshoreUnit,
       e.OffshoreUnit AS OffshoreUnit,
       e.Wife_Work AS SpouseWork,
       e.Spouse_Name AS Spouse_Name,
       e.Spouse_Address AS Spouse_Address,
       e.Spouse_Tel_No AS Spouse_Tel_No,
       e.Spouse_Old_NRIC_No AS Spouse_Old_NRIC_No,
       e.Spouse_New_NRIC_No AS Spouse_New_NRIC_No,
       e.Spouse_Passport_No AS Spouse_Passport_No,
       e.Spouse_Occupation AS Spouse_Occupation,
       e.Spouse_Name_Of_Employer AS Spouse_Name_Of_Employer,
       e.Spouse_Qualification_and_Training AS Spouse_Qualification_and_Training,
       e.Spouse_Tax_Area AS Spouse_Tax_Area,
       e.Spouse_Tax_Code AS Spouse_Tax_Code
FROM Employee e
LEFT JOIN Employee_B eb ON eb.Employee_No = e.Employee_No
LEFT JOIN Nationality n ON n.Nationality_Code = e.Nationality
LEFT JOIN Race ra ON ra.Race_Code = e.Race
LEFT JOIN Race_Category rc ON rc.Race_Category_Code = ra.Category_Code;

-- The two exports share one layout: a heading, the employee's particulars
-- and the amounts. Each joins the three parts USING their keys, so that its
-- columns hold each key once.

-- One row per payslip with the employee's particulars. Pay_Date is a text
-- date "dd-mm-yyyy".
CREATE VIEW View_Business_Unit_Report_Export AS
SELECT *
FROM (SELECT p.PaySlip_No AS Payslip_No,
             strftime('%d-%m-%Y', p.Pay_Date) AS Pay_Date,
             p.Pay_Mode AS Pay_Mode,
             p.BU_Code AS Business_Unit,
             c.Description AS Business_Unit_Description,
             e.Employee_No AS Employee_No,
             e.Employee_Name AS Employee_Name,
             p.Project AS Project_Code,
             pr.Description AS Project_Description,
             po.Position_Description AS Position_Description
      FROM Payslip p
      INNER JOIN Employee e ON e.Employee_No = p.Employee_No
      LEFT JOIN Category c ON c.Category_Code = p.BU_Code
      LEFT JOIN Project pr ON pr.Project_Code = p.Project
      LEFT JOIN "Position" po ON po.Position_Code = p.Position_Code)
INNER JOIN View_Business_Unit_Report_Employee USING (Employee_No)
INNER JOIN (SELECT p.PaySlip_No AS Payslip_No,
                   p.Basic AS Basic,
                   p.Overtime AS Overtime,
                   p."Allowance" AS "Allowance",
                   p.Bonus AS Bonus,
                   p.LeavePay AS LeavePay,
                   p.AdjPay AS AdjPay,
                   p.Others AS Others,
                   p.Gross AS Gross,
                   p.Advance AS Advance,
                   p.TaxAfterZakat AS TaxAfterZakat,
                   p.CP38 AS CP38,
                   p.EESEPF AS EESEPF,
                   p.EEREPF AS EEREPF,
                   p.TotalEPF AS TotalEPF,
                   p.EESSOCSO AS EESSOCSO,
                   p.EERSOCSO AS EERSOCSO,
                   p.TotalSOCSO AS TotalSOCSO,
                   p.BF AS BF,
                   p.ThisZakat AS ThisZakat,
                   p.Deduction AS Deduction,
                   p.TotalDeduction AS TotalDeduction,
                   p.NettPay AS NettPay,
                   e."13th_Month_Bonus" AS "13th_Month_Bonus",
                   e."13th_Month_Bonus_Date" AS "13th_Month_Bonus_Date"
            FROM View_Payslip_Totals p
            INNER JOIN Employee e ON e.Employee_No = p.Employee_No) USING (Payslip_No);

-- One row per employee, without pay amounts. Pay_Date is the date of the
-- employee's latest payslip ("dd-mm-yyyy", "" when none), so that the
-- export's pay-date range picks the employees paid in it.
CREATE VIEW View_Business_Unit_Report_Export_Without_Payslip AS
SELECT *
FROM (SELECT '' AS Payslip_No,
             IFNULL((SELECT strftime('%d-%m-%Y', MAX(p.Pay_Date)) FROM Payslip p
                     WHERE p.Employee_No = e.Employee_No), '') AS Pay_Date,
             e.Pay_Mode AS Pay_Mode,
             e.Category AS Business_Unit,
             c.Description AS Business_Unit_Description,
             e.Employee_No AS Employee_No,
             e.Employee_Name AS Employee_Name,
             e.Project AS Project_Code,
             pr.Description AS Project_Description,
             po.Position_Description AS Position_Description
      FROM Employee e
      LEFT JOIN Category c ON c.Category_Code = e.Category
      LEFT JOIN Project pr ON pr.Project_Code = e.Project
      LEFT JOIN "Position" po ON po.Position_Code = e."Position")
INNER JOIN View_Business_Unit_Report_Employee USING (Employee_No)
INNER JOIN (SELECT e.Employee_No AS Employee_No,
                   0 AS Basic, 0 AS Overtime, 0 AS "Allowance", 0 AS Bonus, 0 AS LeavePay, 0 AS AdjPay,
                   0 AS Others, 0 AS Gross, 0 AS Advance, 0 AS TaxAfterZakat, 0 AS CP38, 0 AS EESEPF,
                   0 AS EEREPF, 0 AS TotalEPF, 0 AS EESSOCSO, 0 AS EERSOCSO, 0 AS TotalSOCSO, 0 AS BF,
                   0 AS ThisZakat, 0 AS Deduction, 0 AS TotalDeduction, 0 AS NettPay,
                   e."13th_Month_Bonus" AS "13th_Month_Bonus",
                   e."13th_Month_Bonus_Date" AS "13th_Month_Bonus_Date"
            FROM Employee e) USING (Employee_No);

CREATE VIEW View_Manpower_Position_Report_B AS
SELECT e.Employee_No AS Employee_No,
       h.Employment_Group AS Employment_Group,
       r.Category_Code AS Race_Category_Code,
       e.Foreign_Workers AS Foreign_Workers
FROM Employee e
LEFT JOIN View_Latest_Employment_History h ON h.Employee_No = e.Employee_No
LEFT JOIN Race r ON r.Race_Code = e.Race;

CREATE VIEW View_Manpower_Position_Report_C AS
SELECT p.PaySlip_No AS PaySlip_No,
       p.Employee_No AS Employee_No,
       h.Employment_Group AS Employment_Group,
       h.Employment_Status AS Employment_Status,
       p.Pay_Date AS Pay_Date,
       p.Pay_Mode AS Pay_Mode
FROM Payslip p
LEFT JOIN View_Latest_Employment_History h ON h.Employee_No = p.Employee_No;

CREATE VIEW View_Varance_Report AS
SELECT p.PaySlip_No AS PaySlip_No,
       p.Employee_No AS Employee_No,
       e.Employee_Name AS Employee_Name,
       p.BU_Code AS BU_Code,
       c.Description AS BU_Desc,
       p.Basic AS Basic,
       p.Overtime AS Overtime,
       p.Bonus AS Bonus,
       p."Allowance" AS "Allowance",
       p.AdjPay AS AdjPay,
       p.LeavePay AS LeavePay,
       p.Others AS Others,
       p.Advance AS Advance,
       p.Gross AS Gross,
       p.EESEPF AS EESEPF,
       p.EEREPF AS EEREPF,
       p.EESSOCSO AS EESSOCSO,
       p.EERSOCSO AS EERSOCSO,
       p.BF AS BF,
       p.ThisZakat AS ThisZakat,
       p.TaxAfterZakat AS TaxAfterZakat,
       p.Deduction AS Deduction,
       p.CP38 AS CP38,
       p.TotalDeduction AS TotalDeduction,
       p.NettPay AS NettPay,
       p.MTDTaxBase AS MTDTaxBase,
       p.MTDTax AS MTDTax,
       p.YTDGross AS YTDGross,
       p.YTDTax AS YTDTax,
       p.Pay_Date AS Pay_Date,
       p.Pay_Mode AS Pay_Mode,
       p.Project AS Project
FROM View_Payslip_Totals p
INNER JOIN Employee e ON e.Employee_No = p.Employee_No
LEFT JOIN Category c ON c.Category_Code = p.BU_Code;

-- The payslip lines of one kind each, in one shape, for the daily payslips of
-- a batch or of a pay-date range.
CREATE VIEW Batch_Payslip_Detail_Basic AS
SELECT d.PaySlip_No AS PaySlip_No, d.Employee_No AS Employee_No, 'BASIC' AS Pay_Code,
       CASE WHEN p.Pay_Mode = 'D' THEN 'Days Worked' ELSE 'Basic Pay' END AS Description,
       d.Amount AS Amount, '' AS Voucher, d.ID AS ID, 'Basic' AS Type, d.ID AS SortID, p.Batch AS Batch,
       p.Pay_Mode AS Pay_Mode, p.Pay_Date AS Pay_Date
FROM Payslip_Detail_Basic d INNER JOIN Payslip p ON p.PaySlip_No = d.PaySlip_No;

CREATE VIEW Batch_Payslip_Detail_OT_Type AS
SELECT d.PaySlip_No AS PaySlip_No, d.Employee_No AS Employee_No, d.OT_Type AS Pay_Code,
       t.Description AS Description, d.Amount AS Amount, '' AS Voucher, d.ID AS ID,
       'Overtime' AS Type, d.ID AS SortID, p.Batch AS Batch,
       p.Pay_Mode AS Pay_Mode, p.Pay_Date AS Pay_Date
FROM Payslip_Detail_Overtime d INNER JOIN Payslip p ON p.PaySlip_No = d.PaySlip_No
LEFT JOIN OT_Type t ON t.OT_Code = d.OT_Type;

CREATE VIEW Batch_Payslip_Detail_Allowance AS
SELECT d.PaySlip_No AS PaySlip_No, d.Employee_No AS Employee_No, d.Allowance_Code AS Pay_Code,
       t.Description AS Description, d.Amount AS Amount, '' AS Voucher, d.ID AS ID,
       'Allowance' AS Type, d.ID AS SortID, p.Batch AS Batch,
       p.Pay_Mode AS Pay_Mode, p.Pay_Date AS Pay_Date
FROM Payslip_Detail_Allowance d INNER JOIN Payslip p ON p.PaySlip_No = d.PaySlip_No
LEFT JOIN Allowance_Type t ON t.Allowance_Code = d.Allowance_Code;

CREATE VIEW Batch_Payslip_Detail_Bonus AS
SELECT d.PaySlip_No AS PaySlip_No, d.Employee_No AS Employee_No, d.Bonus_Code AS Pay_Code,
       t.Description AS Description, d.Amount AS Amount, '' AS Voucher, d.ID AS ID,
       'Bonus' AS Type, d.ID AS SortID, p.Batch AS Batch,
       p.Pay_Mode AS Pay_Mode, p.Pay_Date AS Pay_Date
FROM Payslip_Detail_Bonus_Pay d INNER JOIN Payslip p ON p.PaySlip_No = d.PaySlip_No
LEFT JOIN Bonus_Type t ON t.Bonus_Code = d.Bonus_Code;

CREATE VIEW Batch_Payslip_Detail_Leave_Pay AS
SELECT d.PaySlip_No AS PaySlip_No, d.Employee_No AS Employee_No, d.Leave_Pay_Code AS Pay_Code,
       t.Description AS Description, d.Amount AS Amount, '' AS Voucher, d.ID AS ID,
       'Leave Pay' AS Type, d.ID AS SortID, p.Batch AS Batch,
       p.Pay_Mode AS Pay_Mode, p.Pay_Date AS Pay_Date
FROM Payslip_Detail_Leave_Pay d INNER JOIN Payslip p ON p.PaySlip_No = d.PaySlip_No
LEFT JOIN Leave_Pay_Type t ON t.LP_Code = d.Leave_Pay_Code;

CREATE VIEW Batch_Payslip_Detail_Adjust_Pay AS
SELECT d.PaySlip_No AS PaySlip_No, d.Employee_No AS Employee_No, d.Adjust_Pay_Code AS Pay_Code,
       t.Description AS Description, d.Amount AS Amount, '' AS Voucher, d.ID AS ID,
       'Adjust Pay' AS Type, d.ID AS SortID, p.Batch AS Batch,
       p.Pay_Mode AS Pay_Mode, p.Pay_Date AS Pay_Date
FROM Payslip_Detail_Adjust_Pay d INNER JOIN Payslip p ON p.PaySlip_No = d.PaySlip_No
LEFT JOIN Adjust_Pay_Type t ON t.AP_Code = d.Adjust_Pay_Code;

CREATE VIEW Batch_Payslip_Detail_Advance AS
SELECT d.PaySlip_No AS PaySlip_No, d.Employee_No AS Employee_No, d.Advance_Code AS Pay_Code,
       t.Description AS Description, d.Amount AS Amount, d.Voucher AS Voucher, d.ID AS ID,
       'Advance' AS Type, d.ID AS SortID, p.Batch AS Batch,
       p.Pay_Mode AS Pay_Mode, p.Pay_Date AS Pay_Date
FROM Payslip_Detail_Advance d INNER JOIN Payslip p ON p.PaySlip_No = d.PaySlip_No
LEFT JOIN Advance_Type t ON t.Advance_Code = d.Advance_Code;

-- The payslip lines of every kind, their pay date written dd-mm-yyyy.
CREATE VIEW View_Payslip_Details_A AS
SELECT PaySlip_No, Employee_No, Pay_Code AS Adjust_Pay_Code, Description, Amount, Voucher, ID, Type,
       SortID, strftime('%d-%m-%Y', Pay_Date) AS Pay_Date
FROM Batch_Payslip_Detail_Adjust_Pay
UNION ALL
SELECT PaySlip_No, Employee_No, Pay_Code AS Adjust_Pay_Code, Description, Amount, Voucher, ID, Type,
       SortID, strftime('%d-%m-%Y', Pay_Date) AS Pay_Date
FROM Batch_Payslip_Detail_Advance
UNION ALL
SELECT PaySlip_No, Employee_No, Pay_Code AS Adjust_Pay_Code, Description, Amount, Voucher, ID, Type,
       SortID, strftime('%d-%m-%Y', Pay_Date) AS Pay_Date
FROM Batch_Payslip_Detail_Allowance
UNION ALL
SELECT PaySlip_No, Employee_No, Pay_Code AS Adjust_Pay_Code, Description, Amount, Voucher, ID, Type,
       SortID, strftime('%d-%m-%Y', Pay_Date) AS Pay_Date
FROM Batch_Payslip_Detail_Basic
UNION ALL
SELECT PaySlip_No, Employee_No, Pay_Code AS Adjust_Pay_Code, Description, Amount, Voucher, ID, Type,
       SortID, strftime('%d-%m-%Y', Pay_Date) AS Pay_Date
FROM Batch_Payslip_Detail_Bonus
UNION ALL
SELECT PaySlip_No, Employee_No, Pay_Code AS Adjust_Pay_Code, Description, Amount, Voucher, ID, Type,
       SortID, strftime('%d-%m-%Y', Pay_Date) AS Pay_Date
FROM Batch_Payslip_Detail_Leave_Pay
UNION ALL
SELECT PaySlip_No, Employee_No, Pay_Code AS Adjust_Pay_Code, Description, Amount, Voucher, ID, Type,
       SortID, strftime('%d-%m-%Y', Pay_Date) AS Pay_Date
FROM Batch_Payslip_Detail_OT_Type;
