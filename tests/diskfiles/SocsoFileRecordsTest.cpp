/*
 * Checks the SOCSO disk-file field helpers one case table at a time: sen amounts written as digit
 * text, the removal of a number's first two dashes, the employer's code and registration fields,
 * and where each layout cuts the employee's SOCSO number.
 */
#include <gtest/gtest.h>

#include "diskfiles/DiskFileError.h"
#include "diskfiles/SenAmount.h"
#include "diskfiles/SocsoFileRecords.h"

namespace {

TEST(SocsoFileRecordsTest, SenAreWrittenAsThePatternWithoutItsPoint) {
  // At least four digits, with the minus sign ahead of the zeros: -5 gives "-0005", and 12345
  // keeps all five.
  const std::pair<qint64, const char*> cases[] = {
      {0, "0000"},         {50, "0050"},     {790, "0790"},   {12345, "12345"},
      {99999999, "99999999"}, {-100, "-0100"}, {-5, "-0005"},
  };
  for (const auto& [sen, text] : cases)
    EXPECT_EQ(QString(diskfiles::SenChars(sen, diskfiles::SenChars::Point::None).Text()), text) << sen;
}

TEST(SocsoFileRecordsTest, OnlyTheFirstTwoDashesGo) {
  // "12-34-5678-901-23" loses only the dashes after "12" and "34", and a blank between two dashes
  // stays.
  const std::pair<const char*, const char*> cases[] = {
      {"850101-14-5678", "850101145678"}, {"12-34-5678-901-23", "12345678-901-23"},
      {"1234-5678", "12345678"},          {"12345678", "12345678"},
      {"--", ""},                         {"- -", " "},
      {"", ""},
  };
  for (const auto& [number, written] : cases) EXPECT_EQ(SocsoFile::WithoutFirstTwoDashes(number), written) << number;
}

// The employer's SOCSO code loses every dash and must then fit its twelve
// characters; the registration number is cut to its twenty.
TEST(SocsoFileRecordsTest, EmployerFields) {
  struct Case {
    const char* code;
    const char* registration;
    const char* codeField;  // nullptr: refused
    const char* registrationField;
  };
  // " A123-4567-89 " is trimmed and loses its dashes, giving "A123456789", which is padded to 12.
  // "A1234567890-12" and "ABCDEFGHIJKLM" both come to 13 characters, so they are refused.
  const Case cases[] = {
      {" A123-4567-89 ", " 123456-X ", "A123456789  ", "123456-X            "},
      {"A12-345-678-901", "", "A12345678901", "                    "},
      {" - A1 - ", "123456789012345678901234", "A1          ", "12345678901234567890"},
      {"A1234567890-12", "", nullptr, ""},
      {"ABCDEFGHIJKLM", "", nullptr, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // A null code field means the case must throw DiskFileError.
    if (!c.codeField) {
      EXPECT_THROW(SocsoFile::EmployerFields(c.code, c.registration), diskfiles::DiskFileError);
      continue;
    }
    const SocsoFile::Employer employer = SocsoFile::EmployerFields(c.code, c.registration);
    EXPECT_EQ(employer.socsoCodeField, c.codeField);
    EXPECT_EQ(employer.registrationField, c.registrationField);
  }
}

// The two SOCSO layouts cut the SOCSO number at different moments: Borang
// 8A after its blanks go, the combined layout before.
TEST(SocsoFileRecordsTest, TheLayoutsCutTheNumberAtTheirOwnMoment) {
  const SocsoFile::Employer employer = SocsoFile::EmployerFields("1", "2");
  SocsoFile::Employee employee;
  employee.employeeNo = "E1";
  employee.socsoNumber = "   1234567890123";
  employee.name = "   name";
  employee.payPeriod = "03-2024";
  employee.socsoTotalSen = 1;
  const auto borang = SocsoFile::Borang8ALine(employer, employee);
  ASSERT_TRUE(borang);
  // Columns 32 to 46 hold the number, then the uppercased name. Borang 8A trims first and then
  // takes 12 characters, "123456789012". The combined layout takes "   123456789" first and then
  // trims it.
  EXPECT_EQ(borang->Bytes().mid(32, 15), "123456789012NAM");
  EXPECT_EQ(SocsoFile::CombinedLine(employer, employee)->Bytes().mid(32, 15), "123456789   NAM");
}

}  // namespace
