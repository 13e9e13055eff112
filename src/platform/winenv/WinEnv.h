#pragma once

#include <QString>

// The Windows places the system names ("C:\BreltPay\TempData\", the desktop,
// the program folder) and where they live on this machine.
namespace winenv {

// Root of the drive folders: $BRELTPAY_DRIVES, else ~/.breltpay/drives.
QString DrivesRoot();

// A Windows path as a path of this machine. "C:\A\b.txt" is
// <DrivesRoot>/c/A/b.txt; back-slashes become slashes; a path without a drive
// letter (relative, or already a path of this machine) keeps its place.
QString MapPath(const QString& windowsPath);

// The user's desktop folder (the platform's desktop location), created when
// missing so that writers can put their files there.
QString DesktopFolder();

// The "USERPROFILE" folder: the variable when set, else the home folder.
QString UserProfile();

// The program folder, which holds the "Report" folder and breltpay.ini:
// $BRELTPAY_PROGRAM_FOLDER when set (tests keep their own), else the
// running executable's folder.
QString ProgramFolder();

// The current folder.
QString CurrentFolder();

}  // namespace winenv
