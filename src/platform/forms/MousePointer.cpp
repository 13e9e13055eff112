/*
 * Turns pointer constants into Qt cursors and provides Hourglass, a guard that shows the wait
 * cursor over the whole application or over one form until the guard is destroyed.
 */
#include "platform/forms/MousePointer.h"

#include <QApplication>

#include "platform/forms/Form.h"

namespace forms {
namespace {

struct PointerShape {
  int pointer;
  Qt::CursorShape shape;
};

const PointerShape kShapes[] = {
    {vbArrow, Qt::ArrowCursor},         {vbCrosshair, Qt::CrossCursor},      {vbIbeam, Qt::IBeamCursor},
    {vbSizeNESW, Qt::SizeBDiagCursor},  {vbSizeNS, Qt::SizeVerCursor},       {vbSizeNWSE, Qt::SizeFDiagCursor},
    {vbSizeWE, Qt::SizeHorCursor},      {vbUpArrow, Qt::UpArrowCursor},      {vbHourglass, Qt::WaitCursor},
    {vbNoDrop, Qt::ForbiddenCursor},    {vbArrowHourglass, Qt::BusyCursor},  {vbArrowQuestion, Qt::WhatsThisCursor},
    {vbSizeAll, Qt::SizeAllCursor},
};

}  // namespace

QCursor CursorOf(int pointer) {
  for (const auto& entry : kShapes)
    if (entry.pointer == pointer) return QCursor(entry.shape);
  // Any value absent from kShapes, such as vbDefault (0) or 4, gets the arrow.
  return QCursor(Qt::ArrowCursor);
}

// Override cursors stack: each guard pushes one here and its destructor pops one, so nested guards
// unwind in order.
Hourglass::Hourglass() : wholeApplication_(true) { QApplication::setOverrideCursor(Qt::WaitCursor); }

// The form's pointer is read before it is replaced, so the destructor can put it back.
Hourglass::Hourglass(Form& form) : wholeApplication_(false), form_(&form), previous_(form.MousePointer()) {
  form.SetMousePointer(vbHourglass);
}

// A form unloaded while the guard lived has nothing to restore.
Hourglass::~Hourglass() {
  if (wholeApplication_) {
    QApplication::restoreOverrideCursor();
  } else if (!form_.isNull()) {
    form_->SetMousePointer(previous_);
  }
}

}  // namespace forms
