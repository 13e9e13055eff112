#include "catalogue/ReportComputation.h"

#include "catalogue/ReportNoAmounts.h"
#include "foundation/DBConnection.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/forms/Ui.h"
#include "platform/report/engine/ReportDocument.h"
#include "platform/report/engine/ReportError.h"

namespace {

// The name of the first parameter the user declined to give, or "". Only
// the parameters no caller set are asked for, and not those the file calls
// optional, which its caller passes only when it has one: a value a caller
// handed over as Null prints empty.
QString AskMissingParameters(report::ReportDocument& report) {
  const QString title = report.Definition().title;
  for (int position = 1; position <= report.ParameterCount(); ++position) {
    report::ParameterField& parameter = report.ParameterFields(position);
    if (parameter.Given() || parameter.Definition().optional) continue;
    const QString prompt =
        parameter.Definition().prompt.isEmpty() ? parameter.Name() : parameter.Definition().prompt;
    const QString answer = forms::Ui::Current().InputBox(prompt, title);
    if (answer.isEmpty()) return parameter.Name();
    parameter.SetValue(answer);
  }
  return {};
}

QString FileName(const report::ReportDocument& report) { return report.Definition().fileName; }

}  // namespace

ComputedReport ComputeReport(report::ReportDocument& report) {
  try {
    const QString declined = AskMissingParameters(report);
    if (!declined.isEmpty()) {
      return {std::nullopt,
              QStringLiteral("The report \"%1\" was not shown: no value was given for \"%2\".").arg(FileName(report), declined)};
    }
    // A report logged on to the company reads through the program's own
    // connection to it rather than opening another.
    db::Connection& company = DBConnection::CompanyConnection();
    return {report.Compute(company.IsOpen() ? &company : nullptr), {}};
  } catch (const report::ReportError& error) {
    return {std::nullopt, QStringLiteral("The report \"%1\" could not be produced: %2").arg(FileName(report), error.Text())};
  } catch (const db::DbError& error) {
    if (const std::optional<QString> named = NoAmountsMessage(error, ReportNotShownLead(FileName(report))))
      return {std::nullopt, *named};
    return {std::nullopt, QStringLiteral("The report \"%1\" could not read its data: %2").arg(FileName(report), error.Text())};
  }
}
