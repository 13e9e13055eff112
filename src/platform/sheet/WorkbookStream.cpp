#include "platform/sheet/WorkbookStream.h"

#include "platform/sheet/BiffStream.h"
#include "platform/sheet/BofRecord.h"
#include "platform/sheet/LittleEndian.h"
#include "platform/sheet/SharedStrings.h"
#include "platform/sheet/StyleTable.h"
#include "platform/sheet/WorksheetStream.h"

namespace sheet {

namespace {

constexpr quint16 kUtf16CodePage = 1200;

QByteArray Window1Body() {
  QByteArray body;
  Put16(body, 0x0168);  // window position and size in twips
  Put16(body, 0x001E);
  Put16(body, 0x3A5C);
  Put16(body, 0x2328);
  Put16(body, 0x0038);  // scroll bars and sheet tabs shown
  Put16(body, 0);       // sheet shown
  Put16(body, 0);       // first tab shown
  Put16(body, 1);       // sheets selected
  Put16(body, 0x0258);  // tab bar width ratio
  return body;
}

QByteArray Value16(quint16 value) {
  QByteArray body;
  Put16(body, value);
  return body;
}

}  // namespace

std::vector<QByteArray> BuildWorkbookStream(const std::vector<std::unique_ptr<Worksheet>>& sheets, const StyleList& styles,
                                            const TextList& texts) {
  const StyleTable styleTable(styles);
  SharedStrings strings(texts);
  std::vector<QByteArray> pieces(1);  // the globals, known once every sheet's texts are
  for (size_t i = 0; i < sheets.size(); ++i)
    pieces.push_back(BuildWorksheetStream(*sheets[i], i == 0, styleTable, strings));

  BiffStream globals;
  globals.Add(BiffRecordType::Bof, BofBody(SubstreamKind::WorkbookGlobals));
  globals.Add(BiffRecordType::CodePage, Value16(kUtf16CodePage));
  globals.Add(BiffRecordType::Window1, Window1Body());
  globals.Add(BiffRecordType::DateMode, Value16(0));  // dates count from 1900
  styleTable.Write(globals);

  // Each sheet entry holds where the sheet's BOF is; known once the globals end.
  std::vector<qsizetype> sheetOffsetFields;
  for (const auto& sheet : sheets) {
    QByteArray body;
    Put32(body, 0);
    Put16(body, 0);  // visible worksheet
    PutShortString(body, sheet->Name());
    sheetOffsetFields.push_back(globals.Size() + 4);
    globals.Add(BiffRecordType::BoundSheet, body);
  }
  strings.Write(globals);
  globals.Add(BiffRecordType::Eof, {});

  QByteArray& stream = globals.Bytes();
  qsizetype offset = stream.size();
  for (size_t i = 0; i < sheets.size(); ++i) {
    Set32(stream, sheetOffsetFields[i], static_cast<quint32>(offset));
    offset += pieces[i + 1].size();
  }
  pieces.front() = stream;
  return pieces;
}

}  // namespace sheet
