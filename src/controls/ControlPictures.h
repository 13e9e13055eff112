#pragma once

#include <QIcon>
#include <QPixmap>

// The small pictures of the labelled entry controls, drawn here rather than
// shipped as files.
namespace Report::ControlPictures {

// A magnifying glass: the search icon beside a field.
QPixmap SearchIcon();
// An arrow pointing down (open the list) or up (close it).
QIcon OpenList();
QIcon CloseList();

}  // namespace Report::ControlPictures
