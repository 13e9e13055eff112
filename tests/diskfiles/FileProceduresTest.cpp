/*
 * Tests the string helpers used to build disk-file fields. NumericField10 keeps up to ten digits
 * and zero-fills them. SumLastSixDigits first cuts the caller's string and then either sums it or
 * throws. FormatICField compacts an identity number into twelve characters. GetDesktopPath is
 * called under a temporary HOME. Each table loop streams the input into any failure message, so
 * the failing row can be found.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <optional>

#include "TempFolder.h"
#include "diskfiles/DiskFileError.h"
#include "diskfiles/FileProcedures.h"

namespace {

using namespace OutputEPFSOCSOTAXToDisk;

// Pairs an input with the exact result expected; an empty expected string means that nothing is
// kept.
struct TextCase {
  const char* given;
  const char* expected;
};

// For example, "A 1234567-89" yields the nine digits 123456789, and one leading zero brings that
// to ten. Input with no digits gives an empty string, not ten zeros.
TEST(NumericField10, KeepsTheFirstTenDigitsZeroFilledOrNothing) {
  const TextCase cases[] = {
      {"A 1234567-89", "0123456789"},   // letter, blank, seven digits, dash, two digits
      {"1234.56", "0000123456"},        // an amount in sen
      {"-1234.56", "0000123456"},       // the sign is dropped
      {"12,345.67", "0001234567"},
      {"12/34", "0000001234"},
      {"1234567890", "1234567890"},     // exactly ten
      {"12345678901", "1234567890"},    // eleven: the last one goes
      {"98765432101234", "9876543210"},
      {"0", "0000000000"},
      {"007", "0000000007"},            // leading zeros stay among the digits
      {"ABC", ""},
      {"", ""},
      {" - . ", ""},
  };
  for (const TextCase& c : cases) EXPECT_EQ(NumericField10(c.given), c.expected) << c.given;
}

struct SixDigitsCase {
  const char* given;
  // SumLastSixDigits changes its argument, so the test checks the variable as it stands after the
  // call, including when the call throws.
  const char* cutTo;                // the caller's variable afterwards
  std::optional<const char*> sum;   // none: the sum fails
};

// For example, "1234567890" is cut to "567890", whose digits sum to 35. "12-456" keeps all six
// characters but fails on the dash. Text shorter than six characters stays as it is and fails.
TEST(SumLastSixDigits, CutsTheCallersTextFirstThenSumsOrFails) {
  const SixDigitsCase cases[] = {
      {"1234567890", "567890", "35"},
      {"000000", "000000", "0"},
      {"999999", "999999", "54"},
      {"AB-123456", "123456", "21"},  // only the tail is read
      {"12345", "12345", std::nullopt},
      {"", "", std::nullopt},
      {"12-456", "12-456", std::nullopt},
      {"XX12 456", "12 456", std::nullopt},
  };
  for (const SixDigitsCase& c : cases) {
    QString text = c.given;
    std::optional<QString> sum;
    // The throw is caught here so that the cut can still be checked; sum then stays empty.
    try {
      sum = SumLastSixDigits(text);
    } catch (const diskfiles::DiskFileError& error) {
      EXPECT_TRUE(error.Text().startsWith("Type mismatch")) << error.Text().toStdString();
    }
    EXPECT_EQ(text, c.cutTo) << c.given;
    EXPECT_EQ(sum.has_value(), c.sum.has_value()) << c.given;
    if (sum && c.sum) {
      EXPECT_EQ(*sum, QString(*c.sum)) << c.given;
    }
  }
}

// For example, "8501011-45-6789" loses its dashes, leaving thirteen digits, and only the first
// twelve are kept. Short results are padded with blanks.
TEST(FormatICField, DropsBlanksAndDashesOnlyInTwelveCharacters) {
  const TextCase cases[] = {
      {"850101-14-5678", "850101145678"},
      {"A 1234567", "A1234567    "},
      {"8501011-45-6789", "850101145678"},  // thirteen digits in three groups
      {"8501011456789", "850101145678"},    // thirteen without separators
      {"a/12.34", "a/12.34     "},          // "/" and "." and lower case stay
      {" - - ", "            "},
      {"", "            "},
  };
  for (const TextCase& c : cases) EXPECT_EQ(FormatICField(c.given, "-"), c.expected) << c.given;
  // The second argument does not change the result.
  EXPECT_EQ(FormatICField("850101-14-5678", "ignored"), FormatICField("850101-14-5678", "-"));
}

TEST(GetDesktopPath, IsTheDesktopFolderWithoutSeparatorAtItsEnd) {
  TempFolder home;
  // HOME is restored before any check runs, so tests that run later see the original value.
  const QByteArray previous = qgetenv("HOME");
  qputenv("HOME", home.Path().toUtf8());
  const QString desktop = GetDesktopPath();
  qputenv("HOME", previous);

  EXPECT_EQ(desktop, QDir(home.Path()).filePath("Desktop"));
  EXPECT_TRUE(QDir(desktop).exists());
}

}  // namespace
