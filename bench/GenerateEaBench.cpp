// Times the Generate EA command of the statement screen on a large generated
// company as the clerk uses it: the launcher's "EA/EC Form" opens the screen
// on the tax year and tax area KUC (creating and computing the statements
// the first time), and Generate EA regenerates every listed statement;
// against the statements that yield the same statements, written for the
// engine directly. Each run first lets the floor write the statements, then
// Generate EA rewrites them, and the two must leave the same statements.
//
//   breltpay-bench-generate-ea --folder DIR [--employees N] [--months M] [--runs R]
#include <cstdio>

#include "BenchScreen.h"
#include "GenerateEaBenchQueries.h"
#include "annual/frmEA_Form.h"
#include "foundation/DBConnection.h"
#include "launcher/frmReport.h"
#include "platform/db/Connection.h"

namespace {

constexpr double kTarget = 3;
constexpr StepColumns kColumns{40, 9};
const QString kTaxArea = QStringLiteral("KUC");

struct Timings {
  Measure floor, generate;
  int statements = 0;
};

QString Digest(const QString& year) {
  return DBConnection::CompanyConnection().OpenNative(StatementsDigest(year, kTaxArea)).Fields(0).toString();
}

void RunOnce(frmEA_Form& screen, forms::ScriptedUi& ui, Timings& timings) {
  db::Connection& company = DBConnection::CompanyConnection();
  const QString year = screen.txtYear.Text();
  ui.Clear();
  timings.floor.Keep(MillisecondsOf([&] {
    db::Transaction floor(company);
    for (const QString& sql : GenerateEaFloor(year, kTaxArea, screen.txtRemark.Text())) company.ExecuteNative(sql);
    floor.Commit();
  }));
  const QString written = Digest(year);

  ui.Answer(forms::vbOK);
  timings.generate.Keep(MillisecondsOf([&] { screen.cmdProcess.Click(); }));
  const auto messages = ui.Prompts(forms::PromptKind::MsgBox);
  Require(!messages.empty() && messages.back().text == QLatin1String("EA has been successfully generated."),
          "Generate EA did not end: " + (messages.empty() ? QString("no message") : messages.back().text));
  Require(Digest(year) == written, "Generate EA and the floor left different statements");
  timings.statements = screen.ListViewEAForm.ListItems().Count();
}

}  // namespace

int main(int argc, char** argv) {
  return RunScreenBench(argc, argv, "breltpay-bench-generate-ea", [](ScreenBench& run) {
    const QString code = PrepareBenchCompany(run.options);
    StartProgram(code, "EA/EC Form", run.ui);
    Require(!run.ended, "the program ended at start-up");
    frmReport& launcher = forms::Forms::get<frmReport>();
    const QString year = QString::number(BenchToday().year());
    launcher.TextField(1).SetText(year);
    launcher.ComboBoxField(1).SetText(kTaxArea);
    launcher.cmdOther.Click();
    Require(forms::Forms::IsLoaded<frmEA_Form>(), "the launcher did not open the statement screen");
    frmEA_Form& screen = forms::Forms::get<frmEA_Form>();
    Timings timings;
    run.Repeat([&] { RunOnce(screen, run.ui, timings); });
    std::printf("\n%s, tax area %s: %d statements\n", qPrintable(year), qPrintable(kTaxArea), timings.statements);
    std::printf("%-40s %9s %8s %10s\n", "step", "best ms", "x query", "1st run ms");
    PrintStep(kColumns, "(a)  statements' SQL (native, grouped)", timings.floor, timings.floor, 0);
    PrintStep(kColumns, "(b)  Generate EA (cmdProcess click)", timings.generate, timings.floor, kTarget);
  });
}
