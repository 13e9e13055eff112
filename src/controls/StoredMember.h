#pragma once

#include <QString>
#include <QVariant>
#include <span>

#include "controls/PropertyBag.h"

namespace Report {

// One member that a control saves with its host screen: the key it is saved
// under, its default, how its value is read for saving and how a loaded
// value is put back. A control lists its members in the order it loads them.
template <class C>
struct StoredMember {
  const char* key;
  QVariant defaultValue;
  QVariant (*save)(const C&);
  void (*load)(C&, const QVariant&);
};

template <class C>
void LoadMembers(C& control, const PropertyBag& bag, std::span<const StoredMember<C>> members) {
  for (const StoredMember<C>& member : members)
    member.load(control, bag.ReadProperty(QLatin1String(member.key), member.defaultValue));
}

template <class C>
void SaveMembers(const C& control, PropertyBag& bag, std::span<const StoredMember<C>> members) {
  for (const StoredMember<C>& member : members)
    bag.WriteProperty(QLatin1String(member.key), member.save(control), member.defaultValue);
}

}  // namespace Report
