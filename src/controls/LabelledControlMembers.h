/*
 * Defines, for a control type C, one row per shared saved member: its name, its default, a getter
 * into QVariant and a setter back from it. Nested in LabelledControl, the rows reach its protected
 * fields directly. The row setters write fields or parts without raising PropertyChanged and
 * without laying out again, so the layout is left to ResizeScreen. C's own table decides the order
 * in which the rows load.
 */
#pragma once

#include <QString>
#include <QVariant>

#include "controls/LabelledControl.h"
#include "controls/StoredMember.h"
#include "platform/forms/Colors.h"

namespace Report {

// The saved members both labelled controls hold alike, each as a row of a
// control C's own table, where the control places it in its loading order.
template <class C>
struct LabelledControl::SharedMembers {
  // Only the field is set; the red "*" shows or hides when the layout runs.
  static StoredMember<C> Mandatory() {
    return {"Mandatory", QString(), [](const C& c) -> QVariant { return c.mandatory_; },
            [](C& c, const QVariant& v) { c.mandatory_ = v.toString(); }};
  }
  static StoredMember<C> Search() {
    return {"Search", false, [](const C& c) -> QVariant { return c.search_; },
            [](C& c, const QVariant& v) { c.search_ = v.toBool(); }};
  }
  // The caption text is not touched here; LayOutAcross puts labelName_ into it.
  static StoredMember<C> LabelName() {
    return {"LabelName", QString(), [](const C& c) -> QVariant { return c.labelName_; },
            [](C& c, const QVariant& v) { c.labelName_ = v.toString(); }};
  }
  static StoredMember<C> LabelWidth() {
    return {"LabelWidth", 0, [](const C& c) -> QVariant { return c.labelWidth_; },
            [](C& c, const QVariant& v) { c.labelWidth_ = v.toInt(); }};
  }
  // Applied to the caption at once, since no layout step sets its height.
  static StoredMember<C> LabelHeight() {
    return {"LabelHeight", 0, [](const C& c) -> QVariant { return c.labelHeight_; },
            [](C& c, const QVariant& v) {
              c.labelHeight_ = v.toInt();
              c.Label.SetHeight(c.labelHeight_);
            }};
  }
  static StoredMember<C> FieldTag() {
    return {"FieldTag", QString(), [](const C& c) -> QVariant { return c.fieldTag_; },
            [](C& c, const QVariant& v) { c.fieldTag_ = v.toString(); }};
  }
  static StoredMember<C> LabelAligment() {
    return {"LabelAligment", 0, [](const C& c) -> QVariant { return c.labelAligment_; },
            [](C& c, const QVariant& v) {
              c.labelAligment_ = v.toInt();
              c.Label.SetAlignment(c.labelAligment_);
            }};
  }
  // Applied to the entry box at once; the control has no public setter for it.
  static StoredMember<C> TextBoxAligment() {
    return {"TextBoxAligment", 0, [](const C& c) -> QVariant { return c.textBoxAligment_; },
            [](C& c, const QVariant& v) {
              c.textBoxAligment_ = v.toInt();
              c.Entry.SetAlignment(c.textBoxAligment_);
            }};
  }
  static StoredMember<C> MaxLength() {
    return {"MaxLength", 0, [](const C& c) -> QVariant { return c.maxLength_; },
            [](C& c, const QVariant& v) {
              c.maxLength_ = v.toInt();
              c.Entry.SetMaxLength(c.maxLength_);
            }};
  }
  // Goes through TakeFormat so the entry box's whole-value selection follows the code; the default
  // of 100 matches format_'s initial value.
  static StoredMember<C> Format() {
    return {"Format", 100, [](const C& c) -> QVariant { return c.format_; },
            [](C& c, const QVariant& v) { c.TakeFormat(v.toInt()); }};
  }
  static StoredMember<C> SearchIdLink() {
    return {"SearchIdLink", QString(), [](const C& c) -> QVariant { return c.searchIdLink_; },
            [](C& c, const QVariant& v) { c.searchIdLink_ = v.toString(); }};
  }
  // Saved as qlonglong and narrowed back to long on load.
  static StoredMember<C> BackColor() {
    return {"BackColor", qlonglong(forms::vbWindowBackground),
            [](const C& c) -> QVariant { return qlonglong(c.Entry.BackColor()); },
            [](C& c, const QVariant& v) { c.Entry.SetBackColor(static_cast<long>(v.toLongLong())); }};
  }
  static StoredMember<C> ForeColor() {
    return {"ForeColor", qlonglong(forms::vbWindowText),
            [](const C& c) -> QVariant { return qlonglong(c.Entry.ForeColor()); },
            [](C& c, const QVariant& v) { c.Entry.SetForeColor(static_cast<long>(v.toLongLong())); }};
  }
  // Enabled, Locked, Text, the colours and BorderStyle live in the entry box, so their rows read
  // from it and write to it rather than to a field.
  static StoredMember<C> Enabled() {
    return {"Enabled", true, [](const C& c) -> QVariant { return c.Entry.Enabled(); },
            [](C& c, const QVariant& v) { c.Entry.SetEnabled(v.toBool()); }};
  }
  static StoredMember<C> Locked() {
    return {"Locked", false, [](const C& c) -> QVariant { return c.Entry.Locked(); },
            [](C& c, const QVariant& v) { c.Entry.SetLocked(v.toBool()); }};
  }
  static StoredMember<C> Text() {
    return {"Text", QString(), [](const C& c) -> QVariant { return c.Entry.Text(); },
            [](C& c, const QVariant& v) { c.Entry.SetText(v.toString()); }};
  }
  // This is the only way backStyle_ changes, since SetBackStyle always raises.
  static StoredMember<C> BackStyle() {
    return {"BackStyle", 0, [](const C& c) -> QVariant { return c.backStyle_; },
            [](C& c, const QVariant& v) { c.backStyle_ = v.toInt(); }};
  }
  static StoredMember<C> BorderStyle() {
    return {"BorderStyle", 1, [](const C& c) -> QVariant { return c.Entry.BorderStyle(); },
            [](C& c, const QVariant& v) { c.Entry.SetBorderStyle(v.toInt()); }};
  }
};

}  // namespace Report
