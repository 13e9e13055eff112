#include "SocsoNumbers.h"

#include "Random.h"

namespace demo {
namespace {

constexpr std::uint64_t kOwnSequence = 0x50455253;  // "PERS"
constexpr double kShareVaried = 0.3;
constexpr int kLocalForms = 3;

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
  // The forms take turns, so that even a small company holds each of them.
  int form = 0;
  for (Employee& e : employees) {
    if (!random.Chance(kShareVaried) || (form < kLocalForms && e.Foreign())) continue;
    if (form < kLocalForms)
      e.socsoCode = LocalForm(QString(e.person.icNo).remove('-'), form);
    else
      e.socsoCode = random.Digits(8 + form - kLocalForms);  // eight, nine or ten digits
    form = (form + 1) % (kLocalForms + 3);
  }
}

}  // namespace demo
