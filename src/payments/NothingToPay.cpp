/*
 * Fills the screen's name for a figure into the zero-amount reason.
 */
#include "payments/NothingToPay.h"

namespace payments {

QString NothingToPay(const QString& amount) {
  return QStringLiteral("its %1 comes to 0.00 to the sen, and a bank file pays no amount of nothing").arg(amount);
}

}  // namespace payments
