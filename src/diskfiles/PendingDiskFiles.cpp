/*
 * Answers the SOCSO and EIS disk file requests with an information message box that names the file
 * and its pay period and says nothing was written. No file is opened, and the list arguments are
 * not read.
 */
#include "diskfiles/PendingDiskFiles.h"

#include "platform/forms/Ui.h"

namespace {

void SayFileWriterNotAvailable(const QString& file) {
  forms::Ui::Current().MsgBox(file + " cannot be written yet: its file writer is not available. Nothing was written.",
                              forms::vbInformation);
}

}  // namespace

namespace OutputEPFSOCSOTAXToDisk {

void WriteSocsoDiskFile(QString& PayPeriod, QString&, QString&, QString& SocsoAndEis) {
  // Only exactly "YES", case included, names the combined layout.
  const QString layout = SocsoAndEis == QLatin1String("YES") ? "SOCSO and EIS" : "Borang 8A";
  SayFileWriterNotAvailable("The SOCSO file (" + layout + ") for the pay period " + PayPeriod);
}

void WriteSipDiskFile(QString& PayPeriod, QString&, QString&) {
  SayFileWriterNotAvailable("The EIS file for the pay period " + PayPeriod);
}

}  // namespace OutputEPFSOCSOTAXToDisk
