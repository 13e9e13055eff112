#include "catalogue/LauncherFieldParameters.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "catalogue/DataStepSupport.h"
#include "catalogue/ReportDeclare.h"
#include "foundation/LauncherValues.h"
#include "platform/report/engine/ReportError.h"

namespace {

// A field of the launcher's parameter screen: an element of TextField or of
// ComboBoxField; or the company's name, which the report's heading shows as
// the other summaries' do (no index).
struct LauncherField {
  enum class Array { Text, Combo, CompanyName } array;
  int index;
};

// The definition files fed by the screen, and their parameters' fields by
// position from 1.
struct ScreenFedReport {
  const char* fileName;
  std::vector<LauncherField> fields;
};

using A = LauncherField::Array;

const ScreenFedReport kScreenFedReports[] = {
    // "Yearly Payroll Summary": the two periods, the pay mode and the company.
    {"Yearly Payroll Summary.rpt", {{A::Text, 1}, {A::Text, 2}, {A::Combo, 1}, {A::CompanyName, 0}}},
};

std::optional<QString> FieldText(const LauncherValues& launcher, const LauncherField& field) {
  switch (field.array) {
    case A::Text: return launcher.TextFieldText(field.index);
    case A::Combo: return launcher.ComboBoxFieldText(field.index);
    case A::CompanyName:
      return DataStep::FirstRowText(QStringLiteral("SELECT Company_Name FROM SA_Company_Profile "), "Company_Name");
  }
  return std::nullopt;
}

}  // namespace

void PassLauncherFields(const LauncherValues& launcher) {
  auto& current = ReportDeclare::CurrentReport();
  if (!current) return;
  for (const ScreenFedReport& fed : kScreenFedReports) {
    if (current->Definition().fileName != QLatin1String(fed.fileName)) continue;
    const int count = std::min(current->ParameterCount(), static_cast<int>(fed.fields.size()));
    for (int position = 1; position <= count; ++position) {
      const std::optional<QString> text = FieldText(launcher, fed.fields[position - 1]);
      if (!text) continue;
      // A text the parameter cannot take is left for the user to give.
      try {
        current->ParameterFields(position).SetValue(*text);
      } catch (const report::ReportError&) {
      }
    }
  }
}
