#pragma once

#include <QString>
#include <map>
#include <optional>
#include <vector>

// What the launcher holds when a report is asked for, as plain values: the
// report name, the sub-report key, the texts of its parameter screen's fields
// by index, the "include resigned employees" box and the business-unit list.
// The launcher fills it at the moment of the request, so that what prepares
// the report reads the launcher as it stood then without reaching into it.
struct LauncherValues {
  struct BusinessUnit {
    QString code{};  // the row's text
    bool ticked = false;
  };

  QString reportName{};
  QString tag{};
  // The elements of the text and drop-down field arrays the screen has (the
  // hidden template 0 included), by index; their texts untrimmed.
  std::map<int, QString> textFields{};
  std::map<int, QString> comboBoxFields{};
  bool employeeResignTicked = false;
  // The business-unit list's rows, in list order.
  std::vector<BusinessUnit> businessUnits{};

  // A field's text; nullopt when the screen has no such field.
  std::optional<QString> TextFieldText(int index) const { return Find(textFields, index); }
  std::optional<QString> ComboBoxFieldText(int index) const { return Find(comboBoxFields, index); }

 private:
  static std::optional<QString> Find(const std::map<int, QString>& fields, int index) {
    const auto found = fields.find(index);
    if (found == fields.end()) return std::nullopt;
    return found->second;
  }
};
