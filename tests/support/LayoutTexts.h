#pragma once

#include <QStringList>
#include <vector>

#include "platform/report/engine/ReportContent.h"

// The texts and fields a banded report prints in one kind of band, each
// printing of the band a list of its texts in print order, page after page.
inline std::vector<QStringList> BandTexts(const report::ReportContent& content, report::BandKind band) {
  std::vector<QStringList> printings;
  if (!content.layout) return printings;
  int instance = -1;
  for (const report::LayoutPage& page : content.layout->pages) {
    for (const report::LayoutItem& item : page.items) {
      if (item.band != band) continue;
      if (item.kind != report::ElementKind::Text && item.kind != report::ElementKind::Field) continue;
      if (item.instance != instance) {
        printings.emplace_back();
        instance = item.instance;
      }
      printings.back() << item.text;
    }
  }
  return printings;
}
