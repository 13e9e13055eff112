#pragma once

#include <QDate>
#include <QSet>
#include <QString>
#include <optional>

#include "Random.h"

// Malaysian people as a payroll records them: names in the naming customs of
// each community, identity card numbers in their real shape
// (yymmdd-PB-###G: birth date, a code of the state of birth, a serial whose
// last digit is odd for men and even for women) and passports for foreign
// workers.
namespace demo {

enum class Community { Malay, Chinese, Indian, Iban, Bidayuh, Melanau, Kadazan, Bajau, Eurasian };
enum class HomeRegion { Peninsular, Sarawak, Sabah };

// The foreign workers' countries, as rows of Nationality.
enum class Country { Indonesia, Nepal, Bangladesh, Philippines };

struct Person {
  QString name;
  QString givenName;   // the person's own name
  QString familyName;  // surname, or the father's name where names carry it
  Community community = Community::Malay;
  HomeRegion region = HomeRegion::Peninsular;  // where the person was born
  QChar sex;  // 'M' or 'F'
  QDate dateOfBirth;
  QString raceCode;         // a Race key
  QString religion;
  QString nationalityCode;  // a Nationality key
  bool muslim = false;
  bool foreign = false;
  QString icNo;       // "yymmdd-PB-###G"; "-" for a foreign worker
  QString oldIcNo;    // letter and seven digits, for some born before 1979
  QString passportNo;
  QString placeOfBirth;
};

class PeopleFactory {
 public:
  explicit PeopleFactory(Random& random) : random_(random) {}

  // A Malaysian of the community born in the region.
  Person Local(Community community, HomeRegion region, QChar sex, const QDate& dateOfBirth);
  Person Foreign(Country country, QChar sex, const QDate& dateOfBirth);
  // A relative of the same community and surname custom (spouse, child, parent).
  QString RelativeName(const Person& of, QChar sex, bool child);
  // An identity card number for someone born in the region on the date.
  QString IcNumber(HomeRegion region, QChar sex, const QDate& dateOfBirth);

  // The region a community belongs to, or none for those found everywhere.
  static std::optional<HomeRegion> RegionOf(Community community);
  static QString RaceCode(Community community);
  static QString NationalityCode(Country country);

 private:
  QString GivenName(Community community, QChar sex);
  QString LocalName(Community community, QChar sex, QString* surname);
  QString OldIcNumber(HomeRegion region);

  Random& random_;
  QSet<QString> usedIcNumbers_;
};

}  // namespace demo
