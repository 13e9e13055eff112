/*
 * Lays a workbook stream out as a version 3 compound file. PlanLayout sizes the FAT and DIFAT,
 * which must count their own sectors, and the header, directory, FAT and DIFAT builders all read
 * that one Layout, so every sector number they write agrees. Sectors are numbered from the 512
 * bytes after the header, in the order workbook, directory, FAT, DIFAT. WrapInCompoundFile puts
 * the header before the workbook pieces and one tail piece after them.
 */
#include "platform/sheet/CompoundFile.h"

#include <QString>
#include <algorithm>

#include "platform/sheet/LittleEndian.h"

namespace sheet {

namespace {

constexpr int kSectorSize = 512;
// 128 four-byte sector numbers fill a sector; a DIFAT sector uses 127 of them and its last for the
// next DIFAT sector.
constexpr int kEntriesPerSector = kSectorSize / 4;
constexpr int kHeaderFatEntries = 109;
constexpr qsizetype kMiniStreamCutoff = 4096;
constexpr int kDirectoryEntrySize = 128;

constexpr quint32 kDifatSector = 0xFFFFFFFC;
constexpr quint32 kFatSector = 0xFFFFFFFD;
constexpr quint32 kEndOfChain = 0xFFFFFFFE;
constexpr quint32 kFree = 0xFFFFFFFF;
constexpr quint32 kNoEntry = 0xFFFFFFFF;

enum class EntryType : quint8 { Empty = 0, Stream = 2, Root = 5 };

int CeilDiv(qsizetype a, qsizetype b) { return static_cast<int>((a + b - 1) / b); }

// Sectors in file order: the workbook, the directory, the FAT, then the
// sectors listing FAT sectors beyond the header's 109 (DIFAT).
struct Layout {
  int workbookSectors;
  int directorySector;
  int firstFatSector;
  int fatSectors;
  int firstDifatSector;
  int difatSectors;
  int totalSectors;
};

Layout PlanLayout(qsizetype workbookSize) {
  Layout layout{};
  layout.workbookSectors = CeilDiv(workbookSize, kSectorSize);
  layout.directorySector = layout.workbookSectors;
  // The FAT also lists its own sectors and the DIFAT's: grow until it fits.
  int fat = 1, difat = 0;
  // Grows fat and difat until they cover every sector, their own included: 127 workbook sectors
  // give 127 + 1 + 1 = 129 sectors, needing 2 FAT sectors; with fat = 2 the 130 sectors still need
  // 2, so the loop stops.
  for (;;) {
    const int total = layout.workbookSectors + 1 + fat + difat;
    const int neededFat = CeilDiv(total, kEntriesPerSector);
    const int neededDifat = neededFat > kHeaderFatEntries ? CeilDiv(neededFat - kHeaderFatEntries, kEntriesPerSector - 1) : 0;
    if (neededFat <= fat && neededDifat <= difat) break;
    fat = std::max(fat, neededFat);
    difat = std::max(difat, neededDifat);
  }
  layout.firstFatSector = layout.directorySector + 1;
  layout.fatSectors = fat;
  layout.firstDifatSector = layout.firstFatSector + fat;
  layout.difatSectors = difat;
  layout.totalSectors = layout.firstDifatSector + difat;
  return layout;
}

// The header fills exactly one 512-byte sector: 76 bytes of fields, then 109 FAT sector numbers,
// the unused ones free.
QByteArray Header(const Layout& layout) {
  QByteArray header;
  for (quint8 b : {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1}) Put8(header, b);
  header.append(16, '\0');  // class id
  Put16(header, 0x003E);    // minor version
  Put16(header, 0x0003);    // major version: 512-byte sectors
  Put16(header, 0xFFFE);    // little-endian
  Put16(header, 9);         // sector size 2^9
  Put16(header, 6);         // mini sector size 2^6
  header.append(6, '\0');
  Put32(header, 0);  // directory sectors: not counted in version 3
  Put32(header, static_cast<quint32>(layout.fatSectors));
  Put32(header, static_cast<quint32>(layout.directorySector));
  Put32(header, 0);  // transaction signature
  Put32(header, kMiniStreamCutoff);
  Put32(header, kEndOfChain);  // no mini FAT
  Put32(header, 0);
  Put32(header, layout.difatSectors > 0 ? static_cast<quint32>(layout.firstDifatSector) : kEndOfChain);
  Put32(header, static_cast<quint32>(layout.difatSectors));
  for (int i = 0; i < kHeaderFatEntries; ++i)
    Put32(header, i < layout.fatSectors ? static_cast<quint32>(layout.firstFatSector + i) : kFree);
  return header;
}

// A 128-byte entry: the UTF-16 name padded to 64 bytes, its length in bytes counting the closing
// null, then type, colour, links, times, first sector and size.
QByteArray DirectoryEntry(const QString& name, EntryType type, quint32 child, quint32 start, quint32 size) {
  QByteArray entry;
  for (QChar c : name) Put16(entry, c.unicode());
  entry.append(64 - entry.size(), '\0');
  Put16(entry, static_cast<quint16>(name.isEmpty() ? 0 : (name.size() + 1) * 2));
  Put8(entry, static_cast<quint8>(type));
  Put8(entry, type == EntryType::Empty ? 0 : 1);  // black in the red-black tree
  Put32(entry, kNoEntry);                         // left sibling
  Put32(entry, kNoEntry);                         // right sibling
  Put32(entry, child);
  entry.append(16 + 4 + 8 + 8, '\0');  // class id, state, creation and change times
  Put32(entry, start);
  Put32(entry, size);
  Put32(entry, 0);
  return entry;
}

QByteArray Directory(qsizetype workbookSize) {
  QByteArray directory;
  // With no mini stream the root has no start sector and size 0; its child, entry 1, is the
  // workbook, starting at sector 0.
  directory.append(DirectoryEntry("Root Entry", EntryType::Root, 1, kEndOfChain, 0));
  directory.append(DirectoryEntry("Workbook", EntryType::Stream, kNoEntry, 0, static_cast<quint32>(workbookSize)));
  while (directory.size() < kSectorSize) directory.append(DirectoryEntry({}, EntryType::Empty, kNoEntry, 0, 0));
  return directory;
}

QByteArray Fat(const Layout& layout) {
  QByteArray fat;
  // FAT entries are indexed by sector number, so they follow the layout's order; the workbook
  // chain links i to i+1 and its last sector ends the chain.
  for (int i = 0; i < layout.workbookSectors; ++i)
    Put32(fat, i + 1 < layout.workbookSectors ? static_cast<quint32>(i + 1) : kEndOfChain);
  Put32(fat, kEndOfChain);  // the directory's one sector
  for (int i = 0; i < layout.fatSectors; ++i) Put32(fat, kFatSector);
  for (int i = 0; i < layout.difatSectors; ++i) Put32(fat, kDifatSector);
  while (fat.size() < static_cast<qsizetype>(layout.fatSectors) * kSectorSize) Put32(fat, kFree);
  return fat;
}

QByteArray Difat(const Layout& layout) {
  QByteArray difat;
  int fatListed = kHeaderFatEntries;
  for (int d = 0; d < layout.difatSectors; ++d) {
    // Each DIFAT sector goes on listing FAT sectors from the 110th, 127 per sector, then points to
    // the next DIFAT sector.
    for (int i = 0; i < kEntriesPerSector - 1; ++i, ++fatListed)
      Put32(difat, fatListed < layout.fatSectors ? static_cast<quint32>(layout.firstFatSector + fatListed) : kFree);
    Put32(difat, d + 1 < layout.difatSectors ? static_cast<quint32>(layout.firstDifatSector + d + 1) : kEndOfChain);
  }
  return difat;
}

}  // namespace

std::vector<QByteArray> WrapInCompoundFile(std::vector<QByteArray> workbook) {
  qsizetype size = 0;
  for (const QByteArray& piece : workbook) size += piece.size();
  // A 1000-byte stream is recorded as 4096 bytes, takes 8 sectors and gets 3096 zero bytes in the
  // tail.
  const qsizetype workbookSize = std::max(size, kMiniStreamCutoff);
  const Layout layout = PlanLayout(workbookSize);

  // The zeros fill the workbook's last sector: 5000 bytes give 10 sectors and 120 zeros, so the
  // directory starts on a sector boundary.
  QByteArray tail(static_cast<qsizetype>(layout.workbookSectors) * kSectorSize - size, '\0');
  tail.append(Directory(workbookSize));
  tail.append(Fat(layout));
  tail.append(Difat(layout));
  workbook.insert(workbook.begin(), Header(layout));
  workbook.push_back(std::move(tail));
  return workbook;
}

}  // namespace sheet
