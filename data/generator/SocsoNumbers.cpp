#include "SocsoNumbers.h"

#include "Random.h"

namespace demo {
namespace {

constexpr std::uint64_t kOwnSequence = 0x50455253;  // "PERS"
constexpr double kShareVaried = 0.3;

// The twelve digits of a local employee's identity-card number in one of
// the forms a clerk types it.
QString LocalForm(const QString& digits, int form) {
  switch (form) {
    case 0: return digits.left(6) + "-" + digits.mid(6, 2) + "-" + digits.mid(8);
    case 1: return digits.left(2) + "-" + digits.mid(2, 2) + "-" + digits.mid(4, 2) + "-" + digits.mid(6, 2) + "-" +
                   digits.mid(8);
    default: return digits.left(6) + " " + digits.mid(6, 2) + " " + digits.mid(8);
  }
}

}  // namespace

void VarySocsoNumbers(std::vector<Employee>& employees, std::uint64_t seed) {
  Random random(seed ^ kOwnSequence);
  for (Employee& e : employees) {
    if (!random.Chance(kShareVaried)) continue;
    const int form = random.Between(0, 5);
    if (form >= 3)
      e.socsoCode = random.Digits(form + 5);  // eight, nine or ten digits
    else if (!e.Foreign())
      e.socsoCode = LocalForm(QString(e.person.icNo).remove('-'), form);
  }
}

}  // namespace demo
