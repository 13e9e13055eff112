#pragma once

// The data step of the employee variance report: the company's name and the
// two periods compared, as the variance screen holds them, go to the opened
// report as parameters by position, so that the printed report says what it
// compares and for whom. Its rows are already in the temporary table.
void PrepareVarianceReport();
