#pragma once

#include <QString>

// The attendance period of a pay month, from the day settings Att_Period_From
// (a day number) and Att_Period_To ("End of Month", "Same Day" or a day
// number).
namespace SystemFunction {

// From tblSystem_Parameter: with "FROM" the start, "dd-MM-yyyy", with any
// other value the end. monthYear is "MM-yyyy".
QString GetAttendancePeriodDate(const QString& fromOrTo, const QString& monthYear);

// The same from the attendance database's tblSystem_Parameter_A, when
// AttendanceLinkEnabled is "YES" and the company profile names that database
// (else ""); any error falls back to GetAttendancePeriodDate.
QString GetLinkedAttendancePeriodDate(const QString& fromOrTo, const QString& monthYear);

}  // namespace SystemFunction
