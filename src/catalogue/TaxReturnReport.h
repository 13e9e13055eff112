#pragma once

// The data step of the monthly tax return report, asked for from the tax
// return screen: twenty parameters by position (the period, the ticked
// employees, the company and the employer's tax number and branch address
// of the tax area, the payment's cheque, branch and date, the numbers of
// employees with tax and with CP38 deducted, the signatory and the sort
// order); the report reads its rows from the company database itself.
//
// Returns whether the request goes on to show the report: not when no row
// of the screen is ticked, and then no parameter is set.
bool PrepareTaxReturnReport();
