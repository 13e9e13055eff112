#pragma once

// Printing from the viewer while a monthly return leads the run records the
// return's printed employees: each ticked row of the return screen's list
// whose Printed column reads "No" gets a mark in the return's mark table of
// the company database, and then reads "Yes". A report name that is not one
// of the five returns marks nothing.
//
// A mark that cannot be written stops the marking there: the rows before it
// keep their marks, that row and the rows after it stay "No", and the
// database's message is shown once.
//
// The Baitumal fund list shows no stored marks, so a row printed before
// reads "No" again after Display: its employee and month are marked once.
void MarkPrintedReturns();
