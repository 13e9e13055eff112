#pragma once

// Two statement years, 2022 and 2023, of a company with more than one tax
// area, in SQLite's own dialect:
// - MV1, AINA BINTI MOHD, monthly-paid, worked in KL and moved to KUC (her
//   present area) in March 2023: paid 2,000 in November and December 2022,
//   2,400 in January and February 2023 and 2,600 in March and April 2023
//   (10,000 in 2023). Her statements: 2022 KL (gross 4,000), 2023 KL (4,800,
//   made when she left) and 2023 KUC (10,000, the whole year, with 250 of
//   monthly tax). Designated TECHNICIAN on her KL statements, SUPERVISOR on
//   her KUC one, and so in the positions of 2022 and 2023.
// - WK1, BUDIMAN, daily-paid in KUC, paid weekly: 280 on the last two Fridays
//   of 2022 and 300, 320, 310, 330 and 340 on the five Fridays of March 2023
//   (1,600). Statements 2022 KUC (560) and 2023 KUC (1,600); GENERAL WORKER
//   for 2022, HARVESTER for 2023.
// - KL1, CHONG WEI, monthly-paid in KL: 3,000 in January and February 2023;
//   statement 2023 KL (6,000, 150 of monthly tax), designated CLERK on it; a
//   position of 2022 only (CLERK), none of 2023.
// The payslips carry Basic only, and as much monthly tax as the statements.
inline constexpr const char* kStatementYearsAndAreas = R"(
  INSERT INTO Employee (Employee_No, Employee_Name, Tax_Area, Pay_Mode, Tax_Code, IC_No, New_IC_No) VALUES
    ('MV1', 'AINA BINTI MOHD', 'KUC', 'M', 'SG 10000000010', '880808-13-5252', '880808-13-5252'),
    ('WK1', 'BUDIMAN', 'KUC', 'D', 'SG 10000000020', '900909-13-6363', '900909-13-6363'),
    ('KL1', 'CHONG WEI', 'KL', 'M', 'SG 10000000030', '870707-14-7474', '870707-14-7474');
  INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Mode, Pay_Date, Pay_Period, Basic, TaxAfterZakat) VALUES
    ('YA01', 'MV1', 'M', '2022-11-30 00:00:00', '2022-11-01 00:00:00', 2000, 50),
    ('YA02', 'MV1', 'M', '2022-12-31 00:00:00', '2022-12-01 00:00:00', 2000, 50),
    ('YA03', 'MV1', 'M', '2023-01-31 00:00:00', '2023-01-01 00:00:00', 2400, 0),
    ('YA04', 'MV1', 'M', '2023-02-28 00:00:00', '2023-02-01 00:00:00', 2400, 0),
    ('YA05', 'MV1', 'M', '2023-03-31 00:00:00', '2023-03-01 00:00:00', 2600, 125),
    ('YA06', 'MV1', 'M', '2023-04-30 00:00:00', '2023-04-01 00:00:00', 2600, 125),
    ('YW01', 'WK1', 'D', '2022-12-23 00:00:00', '2022-12-01 00:00:00', 280, 0),
    ('YW02', 'WK1', 'D', '2022-12-30 00:00:00', '2022-12-01 00:00:00', 280, 0),
    ('YW03', 'WK1', 'D', '2023-03-03 00:00:00', '2023-03-01 00:00:00', 300, 0),
    ('YW04', 'WK1', 'D', '2023-03-10 00:00:00', '2023-03-01 00:00:00', 320, 0),
    ('YW05', 'WK1', 'D', '2023-03-17 00:00:00', '2023-03-01 00:00:00', 310, 0),
    ('YW06', 'WK1', 'D', '2023-03-24 00:00:00', '2023-03-01 00:00:00', 330, 0),
    ('YW07', 'WK1', 'D', '2023-03-31 00:00:00', '2023-03-01 00:00:00', 340, 0),
    ('YK01', 'KL1', 'M', '2023-01-31 00:00:00', '2023-01-01 00:00:00', 3000, 75),
    ('YK02', 'KL1', 'M', '2023-02-28 00:00:00', '2023-02-01 00:00:00', 3000, 75);
  INSERT INTO EA_Form_New (Employee_No, EA_Year, TAX_Area, Employee_Name, Job_Designation, Gross_Salary_Amt,
      Monthly_Tax_Amt) VALUES
    ('MV1', '2022', 'KL', 'AINA BINTI MOHD', 'TECHNICIAN', 4000, 100),
    ('MV1', '2023', 'KL', 'AINA BINTI MOHD', 'TECHNICIAN', 4800, 0),
    ('MV1', '2023', 'KUC', 'AINA BINTI MOHD', 'SUPERVISOR', 10000, 250),
    ('WK1', '2022', 'KUC', 'BUDIMAN', 'GENERAL WORKER', 560, 0),
    ('WK1', '2023', 'KUC', 'BUDIMAN', 'HARVESTER', 1600, 0),
    ('KL1', '2023', 'KL', 'CHONG WEI', 'CLERK', 6000, 150);
  INSERT INTO tblEA_Position (Employee_No, Position_Description, EA_Year) VALUES
    ('MV1', 'TECHNICIAN', '2022'), ('MV1', 'SUPERVISOR', '2023'), ('WK1', 'GENERAL WORKER', '2022'),
    ('WK1', 'HARVESTER', '2023'), ('KL1', 'CLERK', '2022');
)";
