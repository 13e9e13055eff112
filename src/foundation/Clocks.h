#pragma once

// The date and time globals, refreshed right before a caller reads them.
namespace SystemFunction {

// ServerDate ("dd-MM-yyyy") and ServerTime ("HH:mm:ss") from the company
// database's clock. Errors pass to the caller and leave both unchanged.
void GetServerDateTime();

// TodayDate ("dd-MM-yyyy") and NowTime ("HH:mm:ss") from the local clock, and
// AuditUserId from UserId.
void GetLocalDateTime();

}  // namespace SystemFunction
