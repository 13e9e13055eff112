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

// The text printed on the page beside a caption, on its line and to its
// right, in the same printing of its band: a form's value; "(no caption)"
// when the page does not print the caption.
inline QString TextBeside(const report::LayoutPage& page, const QString& caption) {
  const auto isText = [](const report::LayoutItem& item) {
    return item.kind == report::ElementKind::Text || item.kind == report::ElementKind::Field;
  };
  const report::LayoutItem* label = nullptr;
  for (const report::LayoutItem& item : page.items)
    if (!label && isText(item) && item.text == caption) label = &item;
  if (!label) return "(no " + caption + ")";
  for (const report::LayoutItem& item : page.items)
    if (isText(item) && &item != label && item.instance == label->instance &&
        qAbs(item.rect.top() - label->rect.top()) < 0.01 && item.rect.left() > label->rect.left())
      return item.text;
  return {};
}
