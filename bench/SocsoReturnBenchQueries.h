#pragma once

#include <QString>
#include <QStringList>

// The query the SOCSO return's Display is measured against, written for the
// engine directly (not through the Jet layer) as one would write it: the
// rows the screen lists for a period ("mm-yyyy") and the ticked business
// units, every pay mode and foreigner, sorted by name, with the print and
// disk marks of the period and the nationality's country code joined.
QString SocsoListQuery(const QString& period, const QStringList& businessUnits);
