/*
 * Produces the PDF listing that accompanies an RHB BulkPay file. It opens the report from the
 * program folder, narrows it to the listing's payment reference and the IDDs of the lines written,
 * fills nine parameters from Values and the file's Totals, and computes it over the company
 * connection. Pdf wraps Listing into bytes.
 */
#include "payments/RhbBulkPayListing.h"

#include <QLocale>
#include <QStringList>

#include "diskfiles/SenAmount.h"
#include "foundation/DBConnection.h"
#include "platform/db/SqlText.h"
#include "platform/report/engine/PageRenderer.h"
#include "platform/report/engine/ReportDocument.h"
#include "platform/winenv/WinEnv.h"

namespace RhbBulkPayListing {
namespace {

// Thousands separators and two decimals: 1,234.56.
QString Standard(qint64 sen) {
  // The decimals come from RinggitText and the grouped ringgit from QLocale. For example, -123456
  // sen gives "-" + "1,234" + ".56".
  const QString plain = diskfiles::RinggitText(sen < 0 ? -sen : sen);
  const qint64 ringgit = (sen < 0 ? -sen : sen) / 100;
  return (sen < 0 ? "-" : "") + QLocale(QLocale::English).toString(ringgit) + plain.right(3);
}

QString Quoted(const QString& text) { return '\'' + db::SqlText(text) + '\''; }

}  // namespace

QString PdfPath(const QString& csvPath) {
  // "pay.csv" becomes "pay.pdf". A name without ".csv" keeps it and gains ".pdf".
  if (!csvPath.contains(".csv")) return csvPath + ".pdf";
  return QString(csvPath).replace(".csv", ".pdf");
}

report::ReportContent Listing(const Values& values, const RhbBulkPayFile::Totals& totals,
                              const std::vector<payments::SavedLine>& written) {
  report::ReportDocument listing =
      report::ReportDocument::Open(winenv::ProgramFolder() + "/Report/RHB_BulkPay_Listing.rpt");
  // The lines go as a set the report selects from, not as a list in the
  // formula: a file of many thousand payments would pass any formula's length.
  QStringList lines;
  // The IDDs of exactly the lines written, so the listing matches the file's details.
  lines.reserve(static_cast<qsizetype>(written.size()));
  for (const payments::SavedLine& line : written) lines << line.idd;
  listing.SetRecordSelectionFormula("{tblPayment_Listing_Details.Payment_Ref_No} = " + Quoted(values.paymentRefNo));
  listing.SelectOnly({QStringLiteral("tblPayment_Listing_Details"), QStringLiteral("IDD"), lines});
  const QString& day = values.payDate;
  // Parameter order is fixed by the report. The pay date DDMMYYYY is shown as DD-MM-YYYY.
  const QVariant parameters[] = {values.companyName,
                                 QStringLiteral("Employee Name"),
                                 values.bulkPayFile,
                                 day.left(2) + "-" + day.mid(2, 2) + "-" + day.right(4),
                                 values.debitAccount,
                                 Standard(totals.totalSen),
                                 values.reference,
                                 QString::number(totals.count),
                                 QString::number(totals.hashTotal)};
  // Report parameter fields are numbered from 1.
  for (int position = 1; position <= static_cast<int>(std::size(parameters)); ++position)
    listing.ParameterFields(position).SetValue(parameters[position - 1]);
  return listing.Compute(&DBConnection::CompanyConnection());
}

QByteArray Pdf(const Values& values, const RhbBulkPayFile::Totals& totals,
               const std::vector<payments::SavedLine>& written) {
  return report::PdfBytes(Listing(values, totals, written));
}

}  // namespace RhbBulkPayListing
