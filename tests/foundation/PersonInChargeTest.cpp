/*
 * Tests loading and saving the person remembered for each screen type. A persons table is keyed by
 * name, and a screen table maps each screen type to a name; both use NOCASE. Loaded starts the
 * field at "before", so each case also shows that loading overwrites it, leaving "" when nothing
 * is shown. Stored reads the raw row back, with "<null>" for NULL and "<no row>" for an absent
 * screen type. Prompts() staying empty shows that neither call puts up a message.
 */
#include <gtest/gtest.h>

#include "CompanyDatabase.h"
#include "FakeField.h"
#include "foundation/PersonInCharge.h"
#include "platform/db/DbError.h"

namespace {

using SystemFunction::LoadPersonInCharge;
using SystemFunction::SavePersonInCharge;

class PersonInChargeTest : public CompanyDatabaseTest {
 protected:
  void SetUp() override {
    CompanyDatabaseTest::SetUp();
    // The rows cover a name still among the persons, one no longer there, a name with an
    // apostrophe, a NULL, and a lower-case spelling that matches a person only through NOCASE.
    Exec("CREATE TABLE tblPerson_In_Charge (Name TEXT COLLATE NOCASE PRIMARY KEY, IDD INTEGER);"
         "INSERT INTO tblPerson_In_Charge VALUES ('LIM SOON HOCK', 1), ('MARY O''BRIEN', 2);"
         "CREATE TABLE tblPerson_In_Charge_Screen (Screen_Type TEXT COLLATE NOCASE PRIMARY KEY, "
         "Name TEXT COLLATE NOCASE);"
         "INSERT INTO tblPerson_In_Charge_Screen VALUES ('TAX', 'LIM SOON HOCK'), ('EPF', 'GONE AWAY'), "
         "('SOCSO', 'MARY O''BRIEN'), ('BF', NULL), ('EA FORM', 'lim soon hock');");
  }

  static QString Loaded(const QString& screenType) {
    FakeField field;
    field.text = "before";
    LoadPersonInCharge(screenType, field);
    return field.text;
  }

  static void Save(const QString& screenType, const QString& name) {
    FakeField field;
    field.text = name;
    SavePersonInCharge(screenType, field);
  }

  // IFNULL keeps a NULL column apart from an empty name, which the EPF case needs after saving "".
  static QString Stored(const QString& screenType) {
    const db::Recordset rows = DBConnection::CompanyConnection().OpenNative(
        "SELECT IFNULL(Name, '<null>') FROM tblPerson_In_Charge_Screen WHERE Screen_Type = '" + screenType + "'");
    return rows.Eof() ? QStringLiteral("<no row>") : rows.Fields(0).toString();
  }
};

TEST_F(PersonInChargeTest, LoadShowsTheRememberedPersonOnlyWhileThatPersonExists) {
  // "EA FORM" shows the name as spelled in the screen table, lower case, not as spelled in the
  // persons table.
  const std::pair<const char*, const char*> cases[] = {
      {"TAX", "LIM SOON HOCK"},
      {"EPF", ""},  // removed from the persons since
      {"SOCSO", "MARY O'BRIEN"},
      {"BF", ""},
      {"ZAKAT", ""},  // no row
      {"EA FORM", "lim soon hock"},
  };
  for (const auto& [screenType, shown] : cases) EXPECT_EQ(Loaded(screenType).toStdString(), shown) << screenType;
  EXPECT_TRUE(Prompts().empty());
}

TEST_F(PersonInChargeTest, SaveUpdatesTheScreensRowAndTheNextLoadShowsIt) {
  Save("TAX", "MARY O'BRIEN");
  EXPECT_EQ(Stored("TAX"), "MARY O'BRIEN");
  EXPECT_EQ(Loaded("TAX"), "MARY O'BRIEN");

  // Outer blanks are trimmed before the name is stored.
  Save("SOCSO", "  LIM SOON HOCK ");
  EXPECT_EQ(Stored("SOCSO"), "LIM SOON HOCK");

  Save("EPF", "");
  EXPECT_EQ(Stored("EPF"), "");
  EXPECT_EQ(Loaded("EPF"), "");

  // Saving for a screen type without a row inserts none, so Save only updates existing rows.
  Save("ZAKAT", "LIM SOON HOCK");
  EXPECT_EQ(Stored("ZAKAT"), "<no row>");
  EXPECT_TRUE(Prompts().empty());
}

TEST_F(PersonInChargeTest, SaveFailsSilentlyAndLoadPassesErrorsOn) {
  // With the screen table gone, Save swallows the error while Load throws db::DbError.
  Exec("DROP TABLE tblPerson_In_Charge_Screen;");
  EXPECT_NO_THROW(Save("TAX", "LIM SOON HOCK"));
  FakeField field;
  EXPECT_THROW(LoadPersonInCharge("TAX", field), db::DbError);
  EXPECT_TRUE(Prompts().empty());
}

}  // namespace
