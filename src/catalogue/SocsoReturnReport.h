#pragma once

// The data step of the monthly SOCSO return reports (Borang 8A, Lampiran A,
// the EIS forms, each with or without wages; the form the screen's pop-up
// chose decides only the file): the ticked employees, the company and the
// person in charge go to the opened report as parameters by position; the
// report reads its rows from the company database itself.
//
// Returns whether the request goes on to show the report: not when no
// employee of the SOCSO screen is ticked, and then no parameter is set.
bool PrepareSocsoReturnReport();
