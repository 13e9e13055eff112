#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "controls/ComboBox.h"
#include "controls/TextBox.h"
#include "diskfiles/ListedUnits.h"
#include "diskfiles/ReturnList.h"
#include "platform/db/Recordset.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListView.h"

// How a monthly return screen differs within the frame.
struct ReturnScreenRules {
  QString typeWord;          // the person in charge is remembered under it
  QString dailyPayMode;      // the pay-mode texts that give the codes "D"
  QString monthlyPayMode;    // and "M"; any other text lists every pay mode
  QString printMarkTable;    // MonthlyXReport
  QString diskMarkTable;     // MonthlyXDisk; "" for none
  bool readsBackMarks = true;
  // Display with a required field empty: without a message the list is
  // emptied silently; with one, the message is told (title "Required") and
  // the list keeps its rows.
  QString requiredMessage;
  bool unsetsDiskMarks = false;
  // Whether the list's rows are of a range of months (the Baitumal fund
  // screen's) rather than of one: Display then keeps with no row the
  // employee's payslips of the month outside the units listed
  // (ReturnList::HeldWithRow, which the outputs of a month compare), and its
  // remedies list the months anew (diskfiles::ListAnew).
  bool rangeOfMonths = false;
  // Columns of the list moved to a display position at load, in order.
  std::vector<std::pair<int, int>> columnPositions;
  // The payslip columns the list reads (diskfiles/UnreadAmounts.h).
  QStringList amountColumns;
};

// What the five monthly return screens (tax, EPF, SOCSO, Baitumal fund,
// zakat) share: the window, the period, pay-mode, person-in-charge and sort
// fields, the business units, the employee list ListViewAdvance with its
// ticks (the selection of every action; its columns in ReturnList.h), the
// print and disk marks read back at Display, the tick and Unset labels, View
// Report and Exit. Each screen adds its list query and row, its columns and
// its own fields; its ReturnScreenRules say how it differs otherwise.
//
// The launcher opens a screen once and the screen then leads the run: Exit
// ends the program. Other parts of the system read the screens' controls by
// name through their single instance.
class MonthlyReturnScreen : public forms::Form {
 public:
  // These three let database errors pass to their caller; the screen's own
  // handlers show them to the user.
  //
  // Display: fills the employee list from the screen's list query.
  void DispalyEmployee();
  // Lists the business units the user may see, each ticked.
  void DisplayBusinessUnit();
  // Gives the pay-mode field the query of the pay modes the user may see.
  void RefershSQL();
  // The codes of the ticked business units, in list order: the units whose
  // payslips Display lists, and the return reports print.
  QStringList TickedBusinessUnits() const;

  // What a choice that a Display reads is to the outputs of the list.
  enum class Choice {
    PayPeriod,
    BusinessUnits,
    SortBy,
    TaxArea,
    PeriodTo,
    // It decides only which employees are listed, and no output reads it:
    // the pay mode, the foreigner choice.
    RowsOnly,
  };
  // One choice as it stands: its name as the screen shows it, its value as
  // the list query takes it, and what it is.
  struct ListChoice {
    QString name;
    QString value;
    Choice choice = Choice::RowsOnly;
    bool operator==(const ListChoice&) const = default;
  };
  // The choices of the Display that filled the list; none before the first
  // Display, or when a Display failed before the list was whole.
  using ListedChoices = std::optional<std::vector<ListChoice>>;
  const ListedChoices& Listed() const { return listedChoices_; }

  // An output of the list's ticked rows.
  enum class ListOutput {
    Print,          // View Report
    File,           // a statutory submission file
    BankListing,    // a bank's listing or text file of the disk chooser
    OnlineBanking,  // the online banking export
  };
  // Whether the choices the output reads besides the ticked rows (see
  // ChoicesRead) are still those the list was displayed with, so that it
  // declares the rows the list shows. When one changed since, the clerk is
  // told which and to press Display, and this returns false: the caller
  // prints or writes nothing. A choice the output does not read (the sort,
  // to a file) is not asked about. A list that holds no row passes: the
  // callers say it is empty.
  bool ListStillShowsChoices(ListOutput output) const;
  // The business units the list was last displayed with, in list order:
  // the units whose payslips the files read. None (every unit) when no
  // Display filled the list: only Display fills it in the program.
  diskfiles::ListedUnits ListedBusinessUnits() const;
  // Whether the company database may hold the payroll otherwise than when
  // the list was last displayed: another connection (the payroll, another
  // clerk's program) committed to it since, or no Display filled the list.
  // This program stores no payslip or employee record, so an output that
  // compares the list with the stored payroll may take the list as stored
  // while nothing was committed since.
  bool PayrollChangedSinceDisplay() const;

  Report::TextBox txtPay_Period{this, "txtPay_Period"};
  Report::ComboBox cboPay_Mode{this, "cboPay_Mode"};
  Report::ComboBox cboPerson_In_Charge{this, "cboPerson_In_Charge"};
  forms::Label lblSort_By{this, "lblSort_By"};
  forms::ComboBox cboSort_By{this, "cboSort_By"};
  forms::CommandButton cmdView{this, "cmdView"};
  forms::ListView ListViewBusiness_Unit{this, "ListViewBusiness_Unit"};
  forms::Label lblClear_All{this, "lblClear_All"};
  forms::Label lblSelectAll{this, "lblSelectAll"};
  forms::ListView ListViewAdvance{this, "ListViewAdvance"};
  forms::CommandButton cmdViewReport{this, "cmdViewReport"};
  forms::CommandButton cmdClose{this, "cmdClose"};

  // Hidden labels: nothing makes them visible. The disk labels act on the
  // screens that keep disk marks by hand (tax, EPF, SOCSO).
  forms::Label lblSelect_Unprinted{this, "lblSelect_Unprinted"};
  forms::Label Label6{this, "Label6"};
  forms::Label Label1{this, "Label1"};
  forms::Label Label2{this, "Label2"};
  forms::Label Label4{this, "Label4"};
  forms::Label Label3{this, "Label3"};

 protected:
  // The input format of a pay period, "mm-yyyy".
  static constexpr int kMonthAndYear = 303;
  // The height of the business-unit list on every screen: under its header
  // and above its scroll bar it shows five whole rows, none cut in half.
  static constexpr int kBusinessUnitListHeight = 1542;

  // The clauses Display puts into a screen's list query.
  struct ListClauses {
    // " AND Employee.Pay_Mode LIKE 'D%' " of a pay mode chosen; "" for
    // every pay mode, a Null one with the blank one.
    QString payMode;
    QString period;          // the trimmed pay period, quoted for SQL
    QString businessUnits;   // " AND Payslip.BU_Code IN (...)"
    QString employeeAccess;  // "AND Employee.Employee_No IN (...)", or ""
    QString order;           // " ORDER BY ..."
    // " AND Payslip.Employee_No NOT IN (...) " of the employees left out as
    // an amount of theirs is stored as no amount; "" for none. The screens'
    // conditions put it before the amounts they count.
    QString leftOut;
  };

  // What a screen's row is made of besides its record.
  struct RowContext {
    QString rowNumber;  // the row's place in the list when it is added
    ReturnList::NationalityCountries& countries;
    // Set by the screen: the figures the row's columns show only added,
    // from ReturnList::kFirstHeld on, which Display keeps with the row.
    std::vector<std::optional<qint64>> heldFigures;
  };

  MonthlyReturnScreen(const QString& name, const QString& caption, ReturnScreenRules rules);

  void Form_Load() override;
  void Form_KeyPress(int& KeyAscii) override;
  void Form_Unload(bool& Cancel) override;

  // Whether the fields Display requires are filled; when not, Display
  // empties the list and does nothing else. The frame requires the period.
  virtual bool RequiredFieldsGiven() const;
  // The screen's list query; "" lists nobody.
  virtual QString ListQuery(const ListClauses& clauses) const;
  // The payslips the list reads, joined to their employees: the condition
  // of its query but for the amounts it counts. By default those of the
  // period with the pay mode, units, access and left out of the clauses.
  virtual QString ListCondition(const ListClauses& clauses) const;
  // The texts of a record's row: the row's text, then its sub-items from 1.
  // None leaves the record out of the list: a figure that no print or file
  // of the screen declares. A screen whose columns show figures only added
  // gives each in the context's heldFigures.
  virtual QStringList ListRow(const db::Recordset& record, RowContext& context) const;
  // The period of the marks the Unset labels remove, as a condition on
  // Pay_Period: of the highlighted row, or of every row when row is null.
  // By default the period field as it reads, whatever the row.
  virtual QString UnsetPeriodCondition(const forms::ListItem* row) const;
  // Runs after the list query has filled the list, with the clauses it ran
  // with; not when Display stopped before the query. The frame does nothing.
  virtual void AfterListFilled(const ListClauses& clauses);
  // Of the employees of the clauses, those no choice of the screen would
  // list (the tax screen's employees without a tax area its list offers),
  // named with their figures and where to put them right, told when Display
  // fills the list; "" when there are none. The frame has none.
  virtual QString OnNoListText(const ListClauses& clauses) const;
  // The choices a Display of the screen reads, as they stand now. The frame
  // gives the period, the pay mode, the business units and the sort; a
  // screen whose list query reads more adds its own.
  virtual std::vector<ListChoice> ListChoices() const;
  // The choices an output reads from the screen as they stand when it runs,
  // besides the rows ticked. A print reads the period, the units ticked (the
  // return reports take the payslips of those units), the sort and the
  // screen's tax area or end period; a statutory file the period and the
  // tax area (the units it reads are those the list was displayed with); a
  // bank's listing the period and the units ticked; the online banking
  // export the period.
  virtual std::vector<Choice> ChoicesRead(ListOutput output) const;

  // A condition the screen's marks carry besides the period, such as
  // " AND Tax_Area = '...'"; appended where the mark statements name the
  // period.
  virtual QString MarkCondition() const;
  // View Report: the report of the ticked rows.
  virtual void cmdViewReport_Click();

  bool AnyRowTicked() const;
  // Told when nothing goes to a print or a file ("No record to print"), with
  // why and what to do, in the screen's terms: Display lists the employees,
  // and only those ticked go ("print" or "export" is what they go to).
  void TellNothingTicked(const QString& nothing, const QString& purpose, int style) const;
  // The employee numbers of the ticked rows, in the list's order, as SQL
  // literals separated by ", ": the file writers take them as an IN list.
  struct TickedLiterals {
    QString list;
    qsizetype count = 0;
  };
  TickedLiterals TickedEmployeeLiterals() const;

  // A payment date box: highlighted on entry, its keys filtered as a
  // date's, and a text the check refuses as a date replaced by today's on
  // leaving.
  static void HandlePaymentDate(forms::TextBox& box);

  // The online banking screen, modal, for the kind of payment it is told by
  // its tag ("EPF", "SOCSO", "TAX", "ZAKAT"), exporting this screen's list
  // for its period.
  void ShowOnlineBanking(const QString& kind);

  // Puts the controls first in the tab order, in this order, each followed
  // by the controls it holds (the caption and entry box of a labelled field).
  void SetTabOrder(std::initializer_list<forms::Control*> order);

  // A labelled drop-down whose list is its query's first column.
  static void DesignDropDown(Report::ComboBox& combo, const QString& caption, int labelWidth, const QString& sql,
                             const QString& columnWidths);

  // Sets a mark column of every row to "No".
  void ClearMarkColumn(int column);

 private:
  void DesignFields();
  void DesignLists();
  void DesignButtonsAndLabels();
  void ConnectHandlers();

  QString PayModeCode() const;
  QString BusinessUnitClause() const;
  QString OrderClause() const;
  // outside: each employee's payslips of the month outside the units
  // listed, by number key (diskfiles::PayslipsOutside).
  void FillList(const QString& listQuery, const QHash<QString, QStringList>& outside);
  // The list filled; where its reading meets an amount stored as no amount,
  // the employees of those of its payslips are left out, and named in the
  // text given back ("" when none is).
  QString FillListLeavingOutUnread(ListClauses& clauses, const QHash<QString, QStringList>& outside);
  // Sets a mark column from a mark table, for the period and the access.
  void ReadBackMarks(const QString& table, const QString& markColumn, int column, const QString& access);

  void cmdView_Click();
  void lblSelectAll_Click();
  void lblClear_All_Click();
  void ClearAllChecks();
  // Ticks every row whose mark column reads exactly "No".
  void TickUnmarked(int column);
  void lblSelect_Unprinted_Click();
  void Label6_Click();
  // Removes the highlighted row's mark, or every mark of the period.
  void UnsetMark(const QString& table, int column);
  void UnsetAllMarks(const QString& table, int column);
  void Label1_Click();
  void Label2_Click();
  void Label3_Click();
  void Label4_Click();
  void ListViewAdvance_ColumnClick(forms::ColumnHeader& ColumnHeader);
  void cboPerson_In_Charge_LostFocus();
  void cboSort_By_LostFocus();
  void cmdClose_Click();

  ReturnScreenRules rules_;
  ListedChoices listedChoices_;
  bool displayFailed_ = false;
  QStringList listedUnits_;
  std::optional<qint64> payrollVersion_;  // the database's data version at Display
};
