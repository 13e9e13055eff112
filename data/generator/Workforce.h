#pragma once

#include <QDate>
#include <QString>
#include <vector>

#include "Money.h"
#include "People.h"
#include "Random.h"
#include "Reference.h"

namespace demo {

struct StandingAmount {
  QString code;
  Sen amount = 0;  // per month; advances are negative
};

// A standing share of the net pay paid into someone else's account.
struct Allotment {
  QString relationship;
  QString bank;
  QString accountNo;
  QString holder;
  QString holderIc;
  Sen amount = 0;         // a fixed amount, or
  double percentage = 0;  // a percentage of what remains
};

// An income tax deduction order (CP38): a fixed amount over a run of months.
struct TaxOrder {
  int id = 0;
  Sen amount = 0;
  QDate from;  // first day of the first month
  QDate to;    // last day of the last month
};

struct Employee {
  QString number;
  Person person;
  const reference::BusinessUnit* unit = nullptr;
  const reference::Position* position = nullptr;
  QString project;
  QChar payMode;  // 'M' or 'D'
  Sen rate = 0;   // current monthly salary, or daily rate
  QDate commenced;
  QDate terminated;          // invalid while still employed
  bool terminateBlank = false;  // a still-employed row holds '' rather than Null
  QString maritalStatus;     // S, M or D
  bool spouseWorks = false;
  QString spouseName;
  QString spouseIc;
  int children = 0;
  QString payType;
  QString bank;
  QString accountNo;
  QString accountHolder;
  QString accountHolderNewIc;
  QString taxCode;
  Sen monthlyZakat = 0;      // 0: pays no zakat through the payroll
  Sen baitulmal = 0;         // 0: pays no Baitumal fund
  std::vector<StandingAmount> allowances;
  std::vector<StandingAmount> advances;
  std::vector<Allotment> allotments;
  TaxOrder taxOrder;         // id 0: none
  QString socsoCode;         // as stored; null: the identity-card or passport number
  bool hostelDeduction = false;
  double yearlyIncrease = 0.0;

  bool Foreign() const { return person.foreign; }
  bool Monthly() const { return payMode == 'M'; }
  bool EmployedOn(const QDate& day) const {
    return commenced <= day && (!terminated.isValid() || terminated >= day);
  }
};

// Draws a workforce of count employees for a pay period.
std::vector<Employee> HireWorkforce(Random& random, PeopleFactory& people, int count, const QDate& periodStart,
                                    const QDate& periodEnd);

}  // namespace demo
