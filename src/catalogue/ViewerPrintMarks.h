#pragma once

// Printing from the viewer while a monthly return leads the run records the
// return's printed employees: each ticked row of the return screen's list
// whose Printed column reads "No" gets a mark in the return's mark table of
// the company database, and then reads "Yes". A report name that is not one
// of the five returns marks nothing.
//
// The viewer stays open beside the screen: when a choice of the screen
// changed since its list was displayed, the screen tells the clerk so,
// nothing is marked and false is returned, so that nothing is printed.
//
// A mark that cannot be written stops the marking there: the rows before it
// keep their marks, that row and the rows after it stay "No", and the
// database's message is shown once.
//
// A mark the table holds already is not written again: an employee is
// marked once per period, though the list shows no stored marks (the
// Baitumal fund's) or another program marked him after the list was filled.
bool MarkPrintedReturns();
