#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>

#include "TempFolder.h"
#include "UnloadAllForms.h"
#include "annual/BorangERecords.h"
#include "annual/frmEA_Form.h"
#include "platform/forms/Forms.h"

namespace {

// An identity card number, the employer's tax code and the employee's tax
// number keep their decimal digits 0 to 9 alone, in their order; digits of
// other scripts, letters, dashes and blanks go, and the argument stays as it
// was.
TEST(BorangERecords, EachDigitFilterKeepsTheDigitsAlone) {
  struct Case {
    QString text;
    QString digits;
  };
  const Case cases[] = {
      {"850101-14-5678", "850101145678"},
      {" A1234567 (9) ", "12345679"},
      {"K-0012-34", "001234"},
      {"E 1234567-08", "123456708"},
      {"SG 10234567890", "10234567890"},
      {QString::fromUtf8("８５０１０１-٣٤"), ""},  // full-width and Arabic-Indic digits
      {"PASSPORT", ""},
      {"", ""},
  };
  frmEA_Form& screen = forms::Forms::get<frmEA_Form>();
  const std::pair<const char*, std::function<QString(QString&)>> filters[] = {
      {"Return_ICNo", [](QString& text) { return BorangE::Return_ICNo(text); }},
      {"Return_TaxCode", [&screen](QString& text) { return screen.Return_TaxCode(text); }},
      {"Return_EmployeeTax", [&screen](QString& text) { return screen.Return_EmployeeTax(text); }},
  };
  for (const auto& [name, filter] : filters)
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(name) + " " + c.text.toStdString());
      QString text = c.text;
      EXPECT_EQ(filter(text), c.digits);
      EXPECT_EQ(text, c.text);
    }
  UnloadAllForms();
}

// The statement screen's desktop folder is the one the desktop's user-dirs
// name (the Borang E file's folder), without a separator at its end.
TEST(BorangERecords, TheDesktopIsTheFolderTheUserDirsName) {
  TempFolder home;
  const QByteArray previousHome = qgetenv("HOME"), previousConfig = qgetenv("XDG_CONFIG_HOME");
  qputenv("HOME", home.Path().toUtf8());
  qputenv("XDG_CONFIG_HOME", home.File(".config").toUtf8());
  QDir(home.Path()).mkpath(".config");
  QFile dirs(home.File(".config/user-dirs.dirs"));
  ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
  dirs.write("XDG_DESKTOP_DIR=\"$HOME/Meja Kerja/\"\n");
  dirs.close();

  EXPECT_EQ(forms::Forms::get<frmEA_Form>().sGetDesktop(), home.File("Meja Kerja"));

  UnloadAllForms();
  qputenv("HOME", previousHome);
  if (previousConfig.isEmpty())
    qunsetenv("XDG_CONFIG_HOME");
  else
    qputenv("XDG_CONFIG_HOME", previousConfig);
}

}  // namespace
