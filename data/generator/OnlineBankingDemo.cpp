/*
 * Fills the upload-layout tables for one file format. Each payment type gets one row per field of
 * a static layout, with Sort_IDs numbered in groups. Then come a file name per payment type, the
 * sort order of the format types, and the state codes. Last, the bank row with code MBB is pointed
 * at the format. The layouts are fixed tables. The Random, seeded from the caller's seed mixed
 * with a constant, is used only for the corporate id's digits.
 */
#include "OnlineBankingDemo.h"

#include <QString>

#include "Random.h"
#include "RowWriter.h"

namespace demo {
namespace {

// Mixing a constant of its own into the seed keeps these draws from shifting the draws made for
// the rest of the company.
constexpr std::uint64_t kOwnSequence = 0x4F424E4B;  // "OBNK"
// Written into every layout and file-name row. It is the same text as the literal that the final
// UPDATE sets as the bank's File_Format, so the two must change together.
const QString kFormat = QStringLiteral("MAYBANK");

// A field of a layout, in output order within its payment type.
struct Field {
  // The record the field belongs to. A "- STOP" type marks the record's last field, and in the
  // text layouts that field is the only one with an empty splitter.
  const char* formatType;
  const char* description;
  // The source column the field is filled from. It is empty when defaultValue supplies a literal
  // or a parameter instead.
  const char* recordLink;
  const char* defaultValue;
  // Zero where the layout sets no width. It is passed through as it stands, like fieldType.
  int length;
  const char* fieldType;
  // "Y" or "N", written as text.
  const char* mandatory;
  const char* splitter;
};

// The statutory contribution files: a header naming the employer and the
// month, a line per employee, and a footer with the count, the total and the
// check total.
const Field kContributionFields[] = {
    {"HEADER", "Record type", "", "00", 0, "", "Y", "|"},
    {"HEADER", "Employer number", "Employer EPF Code", "", 12, "LS", "Y", "|"},
    {"HEADER", "Contribution month", "", "Parameter - Contribution Month and Year", 0, "", "Y", "|"},
    {"HEADER", "Payment date", "", "Parameter - Payment Date", 0, "", "Y", "|"},
    {"HEADER", "Corporate id", "Company Bank ID", "", 0, "", "Y", "|"},
    {"HEADER - STOP", "Reference", "", "Parameter - Unique Value", 0, "", "Y", ""},
    {"DETAIL", "Record type", "", "01", 0, "", "Y", "|"},
    {"DETAIL", "Member number", "Employee EPF Code", "", 0, "", "Y", "|"},
    {"DETAIL", "Identity card", "Default IC_No", "", 0, "", "Y", "|"},
    {"DETAIL", "Member name", "Employee Name", "", 40, "LS", "Y", "|"},
    {"DETAIL", "Employee share", "Employee Contribution", "", 9, "X100", "Y", "|"},
    {"DETAIL - STOP", "Employer share", "Employer Contribution", "", 9, "X100", "Y", ""},
    {"FOOTER", "Record type", "", "99", 0, "", "Y", "|"},
    {"FOOTER", "Members", "", "Parameter - Total Count", 0, "", "Y", "|"},
    {"FOOTER", "Total amount", "", "Parameter - Total Amount", 0, "", "Y", "|"},
    {"FOOTER - STOP", "Check total", "", "Parameter - Hashing Value", 0, "", "Y", ""},
};

// The tax file is a workbook: a column per field.
const Field kTaxFields[] = {
    {"HEADER", "Employer", "Company Name", "", 0, "", "Y", ""},
    {"HEADER", "Account", "Bank Account No", "", 0, "", "Y", ""},
    {"HEADER - STOP", "Month", "", "Parameter - Contribution Month and Year", 0, "", "Y", ""},
    {"DETAIL", "Tax number", "Employee EPF Code", "", 0, "", "Y", ""},
    {"DETAIL", "Name", "Employee Name", "", 0, "", "Y", ""},
    {"DETAIL", "Identity card", "Default IC_No", "", 0, "", "Y", ""},
    {"DETAIL - STOP", "Tax amount", "Employee Contribution", "", 0, "", "Y", ""},
    {"FOOTER", "Count", "", "Parameter - Total Count", 0, "", "Y", ""},
    {"FOOTER - STOP", "Total", "", "Parameter - Total Employee Contribution Amount", 0, "", "N", ""},
};

// Six format types, inserted with sort ids 1 to 6 in this order.
const char* const kFormatTypes[] = {"HEADER", "HEADER - STOP", "DETAIL", "DETAIL - STOP", "FOOTER", "FOOTER - STOP"};

// Pairs of two-digit state code and description, each inserted as one row.
const char* const kStates[][2] = {
    {"01", "JOHOR"},        {"02", "KEDAH"},      {"03", "KELANTAN"},          {"04", "MELAKA"},
    {"05", "NEGERI SEMBILAN"}, {"06", "PAHANG"},  {"07", "PULAU PINANG"},      {"08", "PERAK"},
    {"09", "PERLIS"},       {"10", "SELANGOR"},   {"11", "TERENGGANU"},        {"12", "SABAH"},
    {"13", "SARAWAK"},      {"14", "W.P. KUALA LUMPUR"}, {"15", "W.P. LABUAN"}, {"16", "W.P. PUTRAJAYA"},
};

// Numbered as the layout editor numbers them: a group per change of the
// first three letters of the format type, two digits within it.
template <size_t N>
void WriteLayout(RowWriter& rows, const QString& paymentType, const Field (&fields)[N]) {
  // Sort_ID is group * 100 + position. For the contribution layout, the header gives 101-106, the
  // detail 201-206 and the footer 301-304. For the tax layout they are 101-103, 201-204 and
  // 301-302. A group must hold at most 99 fields, or its ids reach into the next group. A prefix
  // that reappears after a different one starts a new group.
  int group = 0;
  int sequence = 0;
  QString previous;
  for (const Field& f : fields) {
    const QString prefix = QString(f.formatType).left(3);
    if (prefix != previous) {
      ++group;
      sequence = 0;
    }
    previous = prefix;
    ++sequence;
    // Remark is always written empty.
    rows.Insert({"ACTIVE", kFormat, f.formatType, group * 100 + sequence, paymentType, f.recordLink, f.description,
                 f.defaultValue, f.length, f.fieldType, f.mandatory, f.splitter, ""});
  }
}

}  // namespace

void WriteOnlineBankingLayouts(db::Connection& connection, std::uint64_t seed) {
  Random random(seed ^ kOwnSequence);
  RowWriter rows(connection, "tblOnline_Banking_Field_Link",
                 {"Status", "File_Format", "File_Format_Type", "Sort_ID", "Payment_Type", "Table_Field_Name",
                  "Field_Description", "Field_Default_Value", "Field_Lenght", "Field_Type", "Mandatory",
                  "Field_Spliter", "Remark"});
  // EPF and SOCSO share one field table, so they get identical rows that differ only in
  // Payment_Type. The Sort_IDs repeat for each payment type.
  WriteLayout(rows, "EPF", kContributionFields);
  WriteLayout(rows, "SOCSO", kContributionFields);
  WriteLayout(rows, "TAX", kTaxFields);

  RowWriter names(connection, "tblOnline_Banking_File_Name", {"File_Format", "Payment_Type", "File_Name"});
  names.Insert({kFormat, "EPF", "MBB_EPF_UPLOAD.TXT"});
  names.Insert({kFormat, "SOCSO", "MBB_SOCSO_UPLOAD.TXT"});
  names.Insert({kFormat, "TAX", "MBB_TAX_UPLOAD.XLS"});

  RowWriter order(connection, "tblOnline_Banking_File_Format_Type_Sort_ID",
                  {"File_Format_Type", "File_Format_Type_Sort_ID"});
  int place = 0;
  // Pre-increment makes the first format type's sort id 1.
  for (const char* type : kFormatTypes) order.Insert({type, ++place});

  RowWriter states(connection, "tblOnline_Banking_State_Code", {"State_Code", "Description"});
  for (const auto& state : kStates) states.Insert({state[0], state[1]});

  // Corporate id is "MY" followed by eight random digits, for example "MY04718263". A plain UPDATE
  // with no matching MBB row changes nothing, so that bank row has to be written before this call.
  connection.ExecuteNative("UPDATE Bank SET File_Format = 'MAYBANK', Company_Bank_ID = 'MY" + random.Digits(8) +
                           "' WHERE Bank_Code = 'MBB'");
}

}  // namespace demo
