#pragma once

class LauncherSteps;
struct LauncherValues;

// The data step of "Online Payment To Disk": the payments ticked on the tab
// of the payment-to-disk screen that asked (the Tag "Online Payment To Disk"
// the first tab, "Online Payment To Disk2" the second), read from
// Payment_To_Disk, Payslip, Employee and Bank; the company, the launcher's
// pay dates and, for the daily listing, its batch as parameters 1 to 6.
// Without a ticked row the viewer closes, the user is told, and false ends
// the request. The Tag is cleared once the report is set up.
bool PreparePaymentToDiskReport(const LauncherValues& launcher, LauncherSteps& steps);
