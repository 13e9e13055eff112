#pragma once

// The data step of the monthly zakat return, asked for from the zakat return
// screen: the ticked employees, the company and the signatory go to the
// opened report by position, six values for the Sarawak form and fourteen
// for the Selangor form (chosen, as the report file was, by the company's
// state). The report is handed its rows: the ticked employees of the list,
// each with the month's zakat his row shows and the month before's.
//
// Returns whether the request goes on to show the report: not when no row
// of the screen is ticked, and then no parameter is set.
bool PrepareZakatReturnReport();
