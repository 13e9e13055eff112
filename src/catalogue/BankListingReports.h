#pragma once

#include <QString>

class frmReport;

// The data steps of the two bank listings.
//
// "Bank Listing (Daily)" prints a saved payment listing as its print screen
// shows it: the company, the screen's sort choice and, for layout B, the
// bank chosen there, as parameters; the listing's lines as a query text
// narrowed by the screen's conditions, the user's access and the ticked
// lines; and the screen's selection formula.
//
// "Bank Listing (Monthly)" prints the monthly-paid's net pay by bank from
// the launcher's own fields: ten parameters and a selection formula.
void PrepareBankListingReport(const QString& reportName, const frmReport& launcher);
