#pragma once

#include <QByteArray>

#include "platform/sheet/LittleEndian.h"

namespace sheet {

enum class SubstreamKind : quint16 { WorkbookGlobals = 0x0005, Worksheet = 0x0010 };

// The start of a substream, saying it is in the Excel 97-2003 format.
inline QByteArray BofBody(SubstreamKind kind) {
  QByteArray body;
  Put16(body, 0x0600);  // BIFF8
  Put16(body, static_cast<quint16>(kind));
  Put16(body, 0x0DBB);  // build
  Put16(body, 0x07CC);  // year of the build
  Put32(body, 0);       // file history
  Put32(body, 0x0006);  // lowest version that reads every record
  return body;
}

}  // namespace sheet
