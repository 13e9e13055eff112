#pragma once

#include <QString>

namespace forms {

// What the shared field procedures reach on a plain data-entry control by
// name: text boxes and combo or list boxes alike. Colours are the original's
// values (&HBBGGRR).
class Field {
 public:
  virtual ~Field() = default;

  virtual QString Name() const = 0;
  virtual QString Text() const = 0;
  virtual void SetText(const QString& text) = 0;
  virtual int SelStart() const = 0;
  virtual void SetSelStart(int position) = 0;
  virtual int SelLength() const = 0;
  virtual void SetSelLength(int length) = 0;
  // 0 means no limit.
  virtual int MaxLength() const = 0;
  virtual void SetMaxLength(int length) = 0;
  virtual long BackColor() const = 0;
  virtual void SetBackColor(long colour) = 0;
  virtual void SetFocus() = 0;

  // The entries of a list box or combo box, from index 0; none for a text box.
  virtual int ListCount() const { return 0; }
  virtual QString List(int) const { return {}; }
};

}  // namespace forms
