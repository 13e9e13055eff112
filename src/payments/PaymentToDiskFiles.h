#pragma once

#include <QString>

// The three bank files of the payment-to-disk screen. Each asks before it
// writes, writes the file whole or not at all, and tells the clerk the
// outcome; a failure is shown with its text once and leaves no file and no
// mark. PayMode is "M" or "D", as the screen's report name gives it.
namespace OutputEPFSOCSOTAXToDisk {

// "A:\DATAFILE": every payment listed on the first tab, ticked or not, whose
// disk amount is above zero. Marks nothing: it may be written again.
void WritePaymentDataFile(const QString& PayMode);
// "A:\Daily_ddMMyyyy.TXT" in the Maybank diskette layout: the ticked rows of
// the second tab whose disk amount is above zero; they are marked sent.
void WritePaymentDailyFile(const QString& PayMode);
// "C:\38254ddMMyyyy.TXT", the online payment upload: the ticked rows of the
// first tab whose disk amount is above zero; they are marked sent.
void WritePaymentOnlineFile(const QString& PayMode);

// The report of a tab's ticked rows (the second tab's when heldTab) prints
// them as they show: a row stored otherwise since the list was loaded, in its
// Disk Amount or what the report prints of its payee, or no longer stored,
// refuses it by name (PaymentToDiskRun::RefuseReport), a DiskFileError.
void RefuseReportOfChangedRows(bool heldTab);

}  // namespace OutputEPFSOCSOTAXToDisk
