#pragma once

#include <QString>

namespace diskfiles {

// How a file writer's failure or refusal is shown where the writer's own
// rules give no other way: its text under the writer's title, with the
// information icon and an OK button. The bank files and the disk-format
// chooser's RHB outputs share it.
void ShowFailure(const QString& title, const QString& text);

}  // namespace diskfiles
