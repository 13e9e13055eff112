#pragma once

#include <QStringList>

#include "platform/forms/Field.h"

// A plain field without a widget: it holds what the field procedures set and
// counts the calls whose repetition a screen would notice.
struct FakeField : forms::Field {
  QString text;
  int selStart = 0;
  int selLength = 0;
  int maxLength = 0;
  long backColor = 0;
  int focusCalls = 0;
  int textSets = 0;
  QStringList entries;

  QString Name() const override { return QStringLiteral("txtFake"); }
  QString Text() const override { return text; }
  void SetText(const QString& value) override {
    text = value;
    ++textSets;
  }
  int SelStart() const override { return selStart; }
  void SetSelStart(int position) override { selStart = position; }
  int SelLength() const override { return selLength; }
  void SetSelLength(int length) override { selLength = length; }
  int MaxLength() const override { return maxLength; }
  void SetMaxLength(int length) override { maxLength = length; }
  long BackColor() const override { return backColor; }
  void SetBackColor(long colour) override { backColor = colour; }
  void SetFocus() override { ++focusCalls; }
  int ListCount() const override { return static_cast<int>(entries.size()); }
  QString List(int index) const override { return entries.at(index); }
};
