#pragma once

#include <QDate>
#include <QString>

// Writes the report the benchmark times as a definition file at path: the
// payslips of month grouped by business unit, with unit and grand totals and
// a few formatted columns. Throws std::runtime_error when it cannot be written.
void WriteBenchReport(const QString& path, const QDate& month);
