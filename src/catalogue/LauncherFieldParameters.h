#pragma once

struct LauncherValues;

// The reports whose parameters are fields of the launcher's parameter
// screen (the dates, periods and pay mode the clerk chose there): each is
// handed its fields' texts by position, and the company's name where its
// heading shows it, so that it asks for nothing the screen already holds.
// Other reports are left as they are.
void PassLauncherFields(const LauncherValues& launcher);
