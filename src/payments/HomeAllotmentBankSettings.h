#pragma once

#include "diskfiles/MaybankAllotmentRecords.h"

// What the home allotment files say about the company at Maybank, kept per
// company in the program's settings (breltpay.ini), group "Maybank_" and the
// company code: Corporate_Code (default "brelt"), Disk_Batch_Code ("n04"),
// Account_No and Originator_Id (none), Contra_Name (the company name of the
// diskette's contra record; by default "Brelt Engineering Service Sdn Bhd"
// for a company code holding "KDT_RN", else "Brelt Marine Sdn Bhd").
namespace HomeAllotmentBankSettings {

MaybankAllotment::Company Company();

}  // namespace HomeAllotmentBankSettings
