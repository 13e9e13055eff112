#pragma once

#include <QString>

struct LauncherValues;

// The data step of the two bank listings: each prints the saved payment
// listing its print screen shows.
//
// The company, the screen's sort choice and, for layout B, the bank chosen
// there, as parameters; the listing's lines as a query text narrowed by the
// screen's conditions, the user's access and the ticked lines; and the
// screen's selection formula. The layout is the file named in the Tag, for
// "Bank Listing (Monthly)" as for "Bank Listing (Daily)": the monthly
// launcher stays hidden, so its own fields (a month and banks the clerk never
// chose) have no part in what prints. The rows print as the list shows them:
// a row the bank files would refuse as changed since the list was shown (its
// line gone from the saved listing, its bank named otherwise) closes the
// viewer, the clerk is told which, and false ends the request.
bool PrepareBankListingReport(const QString& reportName, const LauncherValues& launcher);
