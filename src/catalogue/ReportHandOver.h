#pragma once

#include <QString>

// What a request does with its report once the data are ready: show it in
// the viewer, write it to a workbook and close the viewer, or hide the viewer
// and export to the format and file the user picks.
struct ReportHandOver {
  enum class Kind { View, ZoomThenView, Export, ExportWithPrompt };
  Kind kind = Kind::View;
  int formatType = 0;       // Export: the engine's format number
  QString windowsPath;      // Export: the file, as a Windows path
  bool openAfter = false;   // Export: open the file in the spreadsheet program
};

// The first row of the hand-over table that holds for the request. field5 is
// the launcher's export choice and field1 its first text field, which names
// the summaries' export file.
ReportHandOver ChooseHandOver(const QString& reportName, const QString& tag, const QString& field5,
                              const QString& field1);
