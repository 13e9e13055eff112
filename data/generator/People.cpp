/*
 * Builds people for the generated workforce. For local people, PeopleFactory draws given and
 * family names from per-community lists and joins them in the community's order. It adds race,
 * religion, nationality, an identity card number and a place of birth. Foreign workers get names
 * from their country's lists, a passport number and a fixed place of birth instead. Every draw
 * comes from the factory's random_, so call order decides each result, and usedIcNumbers_ keeps
 * identity card numbers unique within one factory. RelativeName derives spouse and child names
 * from the employee's community and family name.
 */
#include "People.h"

#include <vector>

namespace demo {
namespace {

struct NameLists {
  QStringList male;
  QStringList female;
  QStringList family;  // surnames, or fathers' names
};

// The lists are function-local statics built on first use. The final return covers values outside
// the listed enumerators.
const NameLists& Names(Community community) {
  static const NameLists malay{
      {"AHMAD", "MOHD FAIZAL", "MUHAMMAD HAFIZ", "ABDUL RAHMAN", "AZMAN", "HAFIZUDDIN", "KHAIRUL ANUAR", "MOHD RIDZUAN",
       "SYAHMI", "ZULKIFLI", "RAZAK", "AMIRUL HAKIM", "NORAZMAN", "FAHMI", "ISKANDAR", "HARIS"},
      {"SITI AMINAH", "NUR AISYAH", "NORAINI", "FARAH HANIM", "NURUL IZZAH", "ROSNAH", "SALMAH", "ZURAIDA",
       "NOR AZLINA", "HASLINDA", "AZIRAH", "NADIA", "SHARIFAH NORLIZA", "MASTURA"},
      {"ISMAIL", "ABDULLAH", "OTHMAN", "HASSAN", "YUSOF", "IBRAHIM", "OMAR", "SULAIMAN", "MAHMUD", "RAHIM", "JAMIL",
       "ZAINAL", "KASSIM", "HAMZAH", "SALLEH", "AWANG"}};
  static const NameLists chinese{
      {"KAH SENG", "WEI JIAN", "CHEE KEONG", "AH KOW", "SOON HOCK", "KOK WAI", "JUN HAO", "BOON LEONG", "YEW CHUNG",
       "ZHI HAO", "KHENG HUAT", "TECK MENG"},
      {"MEI LING", "SIEW LAN", "HUI MIN", "PEI SHAN", "XIN YI", "AH MOI", "LAI PENG", "SU FEN", "WAI YEE", "JIA HUI",
       "CHOOI LING", "YOKE KUAN"},
      {"TAN", "LIM", "LEE", "WONG", "NG", "CHAN", "ONG", "TEO", "GOH", "CHONG", "LAU", "TING", "TIONG", "KHOO", "YAP",
       "SIM"}};
  static const NameLists indian{
      {"RAJESH", "SURESH", "KUMAR", "MURUGAN", "GANESAN", "VIJAY", "ARUMUGAM", "PRAKASH", "SELVAM", "RAVI",
       "MAHENDRAN"},
      {"KAVITHA", "PRIYA", "LETCHUMY", "SARASWATHY", "DEVI", "MALATHI", "SHANTHI", "REVATHI", "ANITHA", "VANITHA"},
      {"MUTHU", "RAMASAMY", "SUPPIAH", "KRISHNAN", "PERUMAL", "SUBRAMANIAM", "GOVINDASAMY", "NADARAJAH", "VELU",
       "ARUMUGAM"}};
  static const NameLists iban{
      {"JUGAH", "ROBERT", "MICHAEL", "JOSEPH", "ANTHONY", "RENTAP", "SAGAN", "BUJANG", "EDWARD", "NYALAU", "JAMES",
       "DAVID"},
      {"MARIA", "MAGDALENE", "LIZA", "ROSALIND", "AGNES", "CHRISTINA", "SUMAI", "INDAI", "DAYANG", "IMELDA"},
      {"LANGGAU", "NYANDANG", "UNGGANG", "MANGGOI", "BARIENG", "JAWA", "SALANG", "LIBAU", "ENTERI", "NGUMBANG"}};
  static const NameLists bidayuh{
      {"PETER", "JOHNNY", "SIMON", "PATRICK", "FRANCIS", "DOMINIC", "AUGUSTINE", "VINCENT"},
      {"JOSEPHINE", "CATHERINE", "MARY", "JULIANA", "VERONICA", "THERESA", "MONICA"},
      {"NYAGANG", "SINGAI", "DANIEL", "MAMBANG", "SENAN", "SIDI", "JEROME", "NOEH"}};
  static const NameLists melanau{
      {"ABANG AZHAR", "AWANGKU ROSLI", "MOHAMAD TUAH", "SAPAWI", "ABDUL KARIM", "JAMALUDDIN", "HAMDAN"},
      {"DAYANG NORMAH", "DAYANG SALHA", "HAJIJAH", "NORHAYATI", "SALBIAH", "FATIMAH"},
      {"ABANG JOHARI", "SALLEH", "MATUSIN", "BUJANG", "TEDONG", "DRAHMAN", "TAIB"}};
  static const NameLists kadazan{
      {"JOHNNY", "MARCUS", "BENEDICT", "GILBERT", "ROBIN", "FREDOLIN", "JUANIS", "SYLVESTER"},
      {"ROSLINA", "CHRISTINE", "ELVIRA", "JOANNE", "MARCELLA", "ROSE", "EVELYN"},
      {"GINDUNG", "MAJINAL", "SIGUNDAL", "MOGUNTING", "LOJINGAN", "GANTAS", "KITINGAN", "SODOMON"}};
  static const NameLists bajau{
      {"MOHD ARIF", "JAINAL", "SALIM", "ADNAN", "MUSTAPHA", "HARUN", "SAHARI"},
      {"NORMAH", "JAMILAH", "SITI HAJAR", "AISAH", "RAMLAH", "NURHAYATI"},
      {"JUMAT", "SAKARAN", "USMAN", "ALIH", "AMAN", "MADALI", "SAID"}};
  static const NameLists eurasian{
      {"JOHN", "PAUL", "ANTHONY", "GERALD", "MARTIN"},
      {"MARGARET", "ANNE", "CLARE", "VIVIENNE", "LUCIA"},
      {"DE SOUZA", "FERNANDEZ", "DA SILVA", "PEREIRA", "RODRIGUES", "D'CRUZ"}};
  switch (community) {
    case Community::Malay: return malay;
    case Community::Chinese: return chinese;
    case Community::Indian: return indian;
    case Community::Iban: return iban;
    case Community::Bidayuh: return bidayuh;
    case Community::Melanau: return melanau;
    case Community::Kadazan: return kadazan;
    case Community::Bajau: return bajau;
    case Community::Eurasian: return eurasian;
  }
  return malay;
}

// How a community joins a person's own name to the family part.
enum class NameOrder { Patronymic, SurnameFirst, Anak, GivenThenSurname };

// Groups the communities by how JoinName places the family part.
NameOrder OrderOf(Community community) {
  switch (community) {
    case Community::Malay:
    case Community::Melanau:
    case Community::Bajau:
    case Community::Indian: return NameOrder::Patronymic;
    case Community::Chinese: return NameOrder::SurnameFirst;
    case Community::Iban:
    case Community::Bidayuh: return NameOrder::Anak;
    case Community::Kadazan:
    case Community::Eurasian: return NameOrder::GivenThenSurname;
  }
  return NameOrder::GivenThenSurname;
}

// Patronymic names read given, then BIN or BINTI (A/L or A/P for Indian), then family, chosen by
// sex. Surname-first names put the family part first. Anak names join with ANAK, and the rest join
// with a plain space.
QString JoinName(Community community, const QString& given, const QString& family, QChar sex) {
  switch (OrderOf(community)) {
    case NameOrder::Patronymic:
      if (community == Community::Indian) return given + (sex == 'M' ? " A/L " : " A/P ") + family;
      return given + (sex == 'M' ? " BIN " : " BINTI ") + family;
    case NameOrder::SurnameFirst: return family + " " + given;
    case NameOrder::Anak: return given + " ANAK " + family;
    case NameOrder::GivenThenSurname: return given + " " + family;
  }
  return given;
}

// Only Chinese and Indian people take a random draw here, 70% and 85% toward their main religion.
// The other communities consume no randomness.
QString ReligionOf(Community community, Random& random) {
  switch (community) {
    case Community::Malay:
    case Community::Melanau:
    case Community::Bajau: return "ISLAM";
    case Community::Chinese: return random.Chance(0.7) ? "BUDDHISM" : "CHRISTIANITY";
    case Community::Indian: return random.Chance(0.85) ? "HINDUISM" : "CHRISTIANITY";
    case Community::Iban:
    case Community::Bidayuh:
    case Community::Kadazan:
    case Community::Eurasian: return "CHRISTIANITY";
  }
  return "OTHERS";
}

// State codes of the identity card: the state codes and their later additions.
const QStringList& BirthPlaceCodes(HomeRegion region) {
  // Entries repeated in a list weight Pick toward them: "13" is 3 of 7 Sarawak entries, and "12"
  // is 3 of 6 Sabah entries.
  static const QStringList peninsular{"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "14", "16",
                                      "21", "22", "25", "28", "30", "31", "32", "34", "36", "38", "40", "41", "43",
                                      "45", "54", "56", "58"};
  static const QStringList sarawak{"13", "13", "13", "50", "51", "52", "53"};
  static const QStringList sabah{"12", "12", "12", "47", "48", "49"};
  switch (region) {
    case HomeRegion::Sarawak: return sarawak;
    case HomeRegion::Sabah: return sabah;
    case HomeRegion::Peninsular: return peninsular;
  }
  return peninsular;
}

QString PlaceOfBirth(HomeRegion region, Random& random) {
  static const QStringList peninsular{"KUALA LUMPUR", "JOHOR BAHRU", "IPOH", "GEORGE TOWN", "KOTA BHARU",
                                      "ALOR SETAR", "SEREMBAN", "MELAKA", "KUANTAN", "KLANG"};
  static const QStringList sarawak{"KUCHING", "SIBU", "MIRI", "BINTULU", "SRI AMAN", "KAPIT", "SARIKEI", "MUKAH"};
  static const QStringList sabah{"KOTA KINABALU", "SANDAKAN", "TAWAU", "KENINGAU", "LAHAD DATU", "RANAU"};
  switch (region) {
    case HomeRegion::Sarawak: return random.Pick(sarawak);
    case HomeRegion::Sabah: return random.Pick(sabah);
    case HomeRegion::Peninsular: return random.Pick(peninsular);
  }
  return random.Pick(peninsular);
}

struct ForeignNames {
  QStringList male;
  QStringList female;
  QStringList family;
  QString placeOfBirth;
};

// Each country carries its own name lists and the single place of birth given to all its workers.
const ForeignNames& NamesOf(Country country) {
  static const ForeignNames indonesia{
      {"AGUS", "BUDI", "SUPRIYADI", "JOKO", "HERI", "DEDI", "YUSUF", "RUDI"},
      {"SRI", "WAHYUNI", "DEWI", "SUSANTI", "RATNA", "YULIANA"},
      {"SANTOSO", "SETIAWAN", "HIDAYAT", "PRASETYO", "WIBOWO", "SAPUTRA", "NUGROHO", "KURNIAWAN"},
      "NUSA TENGGARA TIMUR"};
  static const ForeignNames nepal{{"RAM BAHADUR", "DIL BAHADUR", "HARI PRASAD", "KRISHNA BAHADUR", "BIKASH", "SURYA"},
                                  {"SITA KUMARI", "GITA KUMARI", "MAYA"},
                                  {"THAPA", "GURUNG", "TAMANG", "RAI", "MAGAR", "SHRESTHA", "LIMBU"},
                                  "KATHMANDU"};
  static const ForeignNames bangladesh{{"MD RAHIM", "MD KARIM", "ABUL KASHEM", "MD SHAHIDUL", "MD JAHANGIR"},
                                       {"NASRIN", "RUMANA"},
                                       {"UDDIN", "HOSSAIN", "ISLAM", "MIAH", "RAHMAN", "ALAM"},
                                       "DHAKA"};
  static const ForeignNames philippines{{"JOSE", "MARK ANTHONY", "RONALDO", "JUN", "ARNEL", "ROMMEL"},
                                        {"MARICEL", "JOCELYN", "ROSALIE", "ANALYN"},
                                        {"DELA CRUZ", "REYES", "SANTOS", "GARCIA", "MENDOZA", "BAUTISTA"},
                                        "ZAMBOANGA"};
  switch (country) {
    case Country::Indonesia: return indonesia;
    case Country::Nepal: return nepal;
    case Country::Bangladesh: return bangladesh;
    case Country::Philippines: return philippines;
  }
  return indonesia;
}

// The formats differ by country; the Philippine number ends in a letter from A to Z drawn by
// Between(0, 25).
QString PassportNumber(Country country, Random& random) {
  switch (country) {
    case Country::Indonesia: return "B" + random.Digits(7);
    case Country::Nepal: return random.Digits(8);
    case Country::Bangladesh: return "BX" + random.Digits(7);
    case Country::Philippines: return "P" + random.Digits(7) + QChar('A' + random.Between(0, 25));
  }
  return random.Digits(8);
}

bool IsMuslimCountry(Country country) { return country == Country::Indonesia || country == Country::Bangladesh; }

}  // namespace

// Sarawak and Sabah communities have a fixed region. The others return nullopt, leaving the caller
// to choose the region.
std::optional<HomeRegion> PeopleFactory::RegionOf(Community community) {
  switch (community) {
    case Community::Iban:
    case Community::Bidayuh:
    case Community::Melanau: return HomeRegion::Sarawak;
    case Community::Kadazan:
    case Community::Bajau: return HomeRegion::Sabah;
    default: return std::nullopt;
  }
}

QString PeopleFactory::RaceCode(Community community) {
  switch (community) {
    case Community::Malay: return "MALAY";
    case Community::Chinese: return "CHINESE";
    case Community::Indian: return "INDIAN";
    case Community::Iban: return "IBAN";
    case Community::Bidayuh: return "BIDAYUH";
    case Community::Melanau: return "MELANAU";
    case Community::Kadazan: return "KADAZAN";
    case Community::Bajau: return "BAJAU";
    case Community::Eurasian: return "EURASIAN";
  }
  return "OTHERS";
}

QString PeopleFactory::NationalityCode(Country country) {
  switch (country) {
    case Country::Indonesia: return "IDN";
    case Country::Nepal: return "NPL";
    case Country::Bangladesh: return "BGD";
    case Country::Philippines: return "PHL";
  }
  return "IDN";
}

QString PeopleFactory::GivenName(Community community, QChar sex) {
  const NameLists& names = Names(community);
  return random_.Pick(sex == 'M' ? names.male : names.female);
}

// The given name is drawn first and the family name second. The family name goes through the
// pointer, which must not be null.
QString PeopleFactory::LocalName(Community community, QChar sex, QString* family) {
  const QString given = GivenName(community, sex);
  *family = random_.Pick(Names(community).family);
  return given;
}

// The number is the birth date as yyMMdd, a birthplace code, three random digits, then a last
// digit that is odd for men (1 to 9) and even for women (0 to 8). A number already issued by this
// factory is redrawn until an unused one appears.
QString PeopleFactory::IcNumber(HomeRegion region, QChar sex, const QDate& dateOfBirth) {
  const QStringList& codes = BirthPlaceCodes(region);
  for (;;) {
    int last = random_.Between(0, 4) * 2 + (sex == 'M' ? 1 : 0);
    const QString number = dateOfBirth.toString("yyMMdd") + "-" + random_.Pick(codes) + "-" + random_.Digits(3) +
                           QString::number(last);
    if (!usedIcNumbers_.contains(number)) {
      usedIcNumbers_.insert(number);
      return number;
    }
  }
}

// The leading letter depends only on region, followed by seven random digits.
QString PeopleFactory::OldIcNumber(HomeRegion region) {
  switch (region) {
    case HomeRegion::Sarawak: return "K" + random_.Digits(7);
    case HomeRegion::Sabah: return "H" + random_.Digits(7);
    case HomeRegion::Peninsular: return "A" + random_.Digits(7);
  }
  return "A" + random_.Digits(7);
}

Person PeopleFactory::Local(Community community, HomeRegion region, QChar sex, const QDate& dateOfBirth) {
  Person person;
  person.community = community;
  person.region = region;
  person.sex = sex;
  person.dateOfBirth = dateOfBirth;
  person.givenName = LocalName(community, sex, &person.familyName);
  person.name = JoinName(community, person.givenName, person.familyName, sex);
  person.raceCode = RaceCode(community);
  person.religion = ReligionOf(community, random_);
  person.muslim = person.religion == "ISLAM";
  person.nationalityCode = "MAL";
  person.icNo = IcNumber(region, sex, dateOfBirth);
  // Only people born before 1979 can have an old identity card number, each with a half chance.
  if (dateOfBirth.year() < 1979 && random_.Chance(0.5)) person.oldIcNo = OldIcNumber(region);
  person.placeOfBirth = PlaceOfBirth(region, random_);
  return person;
}

// Community and region are left unset for foreign workers. Religion follows country: Islam for
// Muslim countries, Christianity for the Philippines and Hinduism otherwise. The identity card
// number is "-".
Person PeopleFactory::Foreign(Country country, QChar sex, const QDate& dateOfBirth) {
  const ForeignNames& names = NamesOf(country);
  Person person;
  person.sex = sex;
  person.dateOfBirth = dateOfBirth;
  person.givenName = random_.Pick(sex == 'M' ? names.male : names.female);
  person.familyName = random_.Pick(names.family);
  person.name = person.givenName + " " + person.familyName;
  person.raceCode = "FOREIGN";
  person.muslim = IsMuslimCountry(country);
  person.religion = person.muslim ? "ISLAM" : (country == Country::Philippines ? "CHRISTIANITY" : "HINDUISM");
  person.nationalityCode = NationalityCode(country);
  person.foreign = true;
  person.icNo = "-";
  person.passportNo = PassportNumber(country, random_);
  person.placeOfBirth = names.placeOfBirth;
  return person;
}

// Foreign relatives take a given name from a short fixed list and share the employee's family
// name.
QString PeopleFactory::RelativeName(const Person& of, QChar sex, bool child) {
  if (of.foreign) {
    const QString given = random_.Pick(sex == 'M' ? QStringList{"ADI", "BAYU", "RIZKY", "ARJUN", "SAMUEL"}
                                                  : QStringList{"PUTRI", "ANITA", "MAYA", "GRACE", "LAILA"});
    return given + " " + of.familyName;
  }
  const Community community = of.community;
  const QString given = GivenName(community, sex);
  if (!child) {
    QString family;
    // Only the family part of LocalName is kept. Its given name is drawn and discarded, which
    // still advances random_.
    LocalName(community, sex, &family);
    return JoinName(community, given, family, sex);
  }
  // A child carries the father's name, or the family's surname.
  const bool fatherIsEmployee = of.sex == 'M';
  QString family = of.familyName;
  if (OrderOf(community) != NameOrder::SurnameFirst && OrderOf(community) != NameOrder::GivenThenSurname)
    family = fatherIsEmployee ? of.givenName : random_.Pick(Names(community).family);
  return JoinName(community, given, family, sex);
}

}  // namespace demo
