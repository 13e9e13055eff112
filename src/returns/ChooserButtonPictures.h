#pragma once

#include <QIcon>

// The pictures of the disk-format chooser's buttons, drawn here rather than
// shipped as files.
namespace ChooserButtonPictures {

// A printer with a sheet coming out: run the chosen format.
QIcon Print();
// A red cross: close the chooser.
QIcon Cancel();

}  // namespace ChooserButtonPictures
