// The text work of the drop-down list on its query.
#include "LabelledTestSupport.h"
#include "controls/DropListSql.h"
#include "platform/forms/ControlError.h"

namespace {

using namespace Report::DropListSql;

// FindWords returns the index where the given words first occur in a row as whole keywords, or -1
// when they don't. Case is ignored, and blanks or a line break may separate the words. Quoted
// literals, bracketed names and text inside parentheses are skipped. For example, in "SELECT
// DATE_FROM FROM T" the FROM inside DATE_FROM is not a word of its own, so the match is the FROM
// at index 17.
TEST(LabelledDropListSql, KeywordsAreFoundAsWordsOutsideLiteralsNamesAndParentheses) {
  struct Case {
    QString sql;
    std::initializer_list<const char*> words;
    // The expected start index of the first word, or -1 for no match.
    qsizetype position;
  };
  // "[AS] AS X" finds the unbracketed AS at index 5, and a WHERE inside a parenthesised subquery
  // counts only when an outer WHERE comes first.
  const Case cases[] = {
      {"BASIC_PAY AS PAY", {"AS"}, 10},
      {"BASIC_PAY", {"AS"}, -1},
      {"[AS] AS X", {"AS"}, 5},
      {"SELECT A FROM T ORDER BY A;", {"ORDER", "BY"}, 16},
      {"SELECT A FROM T ORDER\n  BY A", {"ORDER", "BY"}, 16},
      {"SELECT 'SORT ORDER BY' FROM T", {"ORDER", "BY"}, -1},
      {"SELECT A FROM T WHERE A IN (SELECT B FROM U WHERE C = 1)", {"WHERE"}, 16},
      {"SELECT A FROM (SELECT B FROM U WHERE C = 1)", {"WHERE"}, -1},
      {"SELECT DATE_FROM FROM T", {"FROM"}, 17},
      {"select a from t order by a", {"ORDER", "BY"}, 16},
  };
  // The query is streamed so a failing case names itself.
  for (const Case& c : cases) EXPECT_EQ(FindWords(c.sql, c.words), c.position) << c.sql.toStdString();
}

// TableField gives the 1-based whichField column of a select list of columnCount columns. It drops
// any AS alias but keeps DISTINCT, and a comma inside a call's parentheses does not split columns.
TEST(LabelledDropListSql, TheColumnExpressionComesWithoutItsAlias) {
  struct Case {
    QString sql;
    int columnCount;
    int whichField;
    QString expression;
  };
  const Case cases[] = {
      {"SELECT EMPLOYEE_NO AS EMPNO, EMPLOYEE_NAME FROM EMPLOYEE;", 2, 1, "EMPLOYEE_NO"},
      {"SELECT EMPLOYEE_NO AS EMPNO, EMPLOYEE_NAME FROM EMPLOYEE;", 2, 2, "EMPLOYEE_NAME"},
      {"SELECT EMPLOYEE_NO AS EMPNO, EMPLOYEE_NAME FROM EMPLOYEE;", 1, 1, "EMPLOYEE_NO"},
      {"SELECT FORMAT(PAY_DATE, 'MM-YYYY') AS PERIOD, BATCH FROM PAYSLIP;", 2, 1, "FORMAT(PAY_DATE, 'MM-YYYY')"},
      {"SELECT BATCH, FORMAT(PAY_DATE, 'MM-YYYY') AS PERIOD FROM PAYSLIP;", 2, 2, "FORMAT(PAY_DATE, 'MM-YYYY')"},
      {"SELECT IIF(BASIC > 0, 'PAID', 'NONE') AS STATE, B FROM T;", 2, 1, "IIF(BASIC > 0,'PAID','NONE')"},
      {"SELECT IIF(BASIC > 0, 'PAID', 'NONE') AS STATE, B FROM T;", 2, 2, "B"},
      {"SELECT EMPLOYEE_NO, BASIC_PAY FROM EMPLOYEE", 2, 2, "BASIC_PAY"},
      {"SELECT EMPLOYEE_NO, BASIC_PAY AS PAY FROM EMPLOYEE", 2, 2, "BASIC_PAY"},
      {"SELECT DISTINCT BATCH FROM PAYSLIP;", 1, 1, "DISTINCT BATCH"},
      {"SELECT EMPLOYEE_NO, DATE_FROM FROM EMPLOYEE", 2, 2, "DATE_FROM"},
  };
  for (const Case& c : cases) {
    // A copy is passed because TableField takes the query by reference and changes it, as the next
    // test shows.
    QString sql = c.sql;
    EXPECT_EQ(TableField(sql, c.whichField, c.columnCount), c.expression) << c.sql.toStdString();
  }
}

// Taking column 1 of "SELECT A, B FROM T;" leaves the caller's string as "B FROM T". SELECT, the
// taken column with its comma, and the closing semicolon are gone.
TEST(LabelledDropListSql, TheColumnExpressionRewritesTheCallersQuery) {
  QString sql = "SELECT A, B FROM T;";
  EXPECT_EQ(TableField(sql, 1, 2), "A");
  EXPECT_EQ(sql, "B FROM T");
}

// After the first two items are read, the list reads "3500;", and a third item asked for comes
// back empty.
TEST(LabelledDropListSql, WidthItemsAreTakenOneByOneFromTheCallersList) {
  QString widths = "1200;3500;";
  EXPECT_EQ(NextWidth(widths, 1), "1200");
  EXPECT_EQ(NextWidth(widths, 2), "3500");
  EXPECT_EQ(widths, "3500;");
  EXPECT_EQ(NextWidth(widths, 3), "");
  QString unclosed = "100 pt";
  // "100 pt" has no closing semicolon, so no item can be cut out and NextWidth throws
  // forms::ControlError.
  EXPECT_THROW(NextWidth(unclosed, 1), forms::ControlError);
}

// FilteredQuery adds one "column LIKE 'text%'" per term, joined by AND. The condition goes after
// an existing WHERE, joined by AND, or as a new WHERE before ORDER BY. A quote in the text is
// doubled ("O'N" becomes 'O''N%'), blank text gives '%' and a leading blank is kept. A condition
// already in the query is repeated rather than merged. The semicolon survives only with an ORDER
// BY tail.
TEST(LabelledDropListSql, TheFilterGoesAfterTheWhereClauseAndBeforeTheOrder) {
  struct Case {
    QString stored;
    // Each term pairs a column name with the typed text for its LIKE.
    std::vector<FilterTerm> terms;
    QString query;
  };
  const Case cases[] = {
      {"SELECT PAY_MODE, DESCRIPTION FROM PAY_MODE ORDER BY PAY_MODE;",
       {{"PAY_MODE", "M"}, {"DESCRIPTION", ""}},
       "SELECT PAY_MODE, DESCRIPTION FROM PAY_MODE WHERE PAY_MODE LIKE 'M%' AND DESCRIPTION LIKE '%' ORDER BY "
       "PAY_MODE;"},
      {"SELECT A FROM T WHERE B = 1;", {{"A", "X"}}, "SELECT A FROM T WHERE B = 1 AND A LIKE 'X%'"},
      {"SELECT PAY_MODE FROM PAY_MODE", {{"PAY_MODE", "0"}}, "SELECT PAY_MODE FROM PAY_MODE WHERE PAY_MODE LIKE '0%'"},
      {"SELECT PAY_MODE FROM PAY_MODE WHERE PAY_MODE LIKE 'M%'",
       {{"PAY_MODE", "M"}},
       "SELECT PAY_MODE FROM PAY_MODE WHERE PAY_MODE LIKE 'M%' AND PAY_MODE LIKE 'M%'"},
      {"SELECT NAME FROM T ORDER BY NAME",
       {{"NAME", "O'N"}},
       "SELECT NAME FROM T WHERE NAME LIKE 'O''N%' ORDER BY NAME"},
      {"SELECT BASIC_PAY AS PAY FROM T",
       {{"BASIC_PAY", " 3"}},
       "SELECT BASIC_PAY AS PAY FROM T WHERE BASIC_PAY LIKE ' 3%'"},
  };
  // Each case is checked separately and names its stored query on failure.
  for (const Case& c : cases) EXPECT_EQ(FilteredQuery(c.stored, c.terms), c.query) << c.stored.toStdString();
}

}  // namespace
