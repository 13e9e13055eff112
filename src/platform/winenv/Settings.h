#pragma once

#include <QString>
#include <optional>

// The program's settings: what the original kept in the registry or built
// into the program. They are read from an ini file, "breltpay.ini" in the
// program folder, or instead from the file that $BRELTPAY_CONFIG names.
namespace winenv::Settings {

// The settings file that is read.
QString FilePath();

// The value of a key written "Group/Name"; nullopt when the file lacks it.
// A value that holds a comma must be written in double quotes.
std::optional<QString> Value(const QString& key);

}  // namespace winenv::Settings
