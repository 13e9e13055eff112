#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <vector>

#include "LauncherFixture.h"
#include "PdfText.h"
#include "RowWriter.h"
#include "catalogue/frmCrystal_Report.h"
#include "platform/forms/ListView.h"
#include "returns/ReturnReportRequest.h"
#include "returns/frmMonthly_EPF_Return.h"

// An employee of the test's own, with what the return screens read of them.
struct TestEmployee {
  QString number;
  QString name;
  QString category = "KCH";
  QString grade = "G5";
  QString payMode = "M";
  QVariant newIcNo = QString("800101-13-5001");
  QVariant oldIcNo = QVariant();
  QVariant passportNo = QVariant();
  QVariant icNo = QString("800101-13-5001");
  QVariant foreignWorker = false;
  QVariant nationality = QString("MAL");
  QVariant epfCode = QString("EPF-1");
};

// A payslip of the test's own: its business unit and EPF amounts.
struct TestPayslip {
  QString employeeNo;
  QDate payDate;
  QString businessUnit = "KCH";
  QVariant employeeShare;
  QVariant employerShare;
  QVariant base;
};

// A window as the user sees it, for a reviewer.
inline void SaveWindow(QWidget& window, const QString& name) {
  window.show();
  QCoreApplication::processEvents();
  const QString folder = QString(BRELTPAY_RETURN_RENDERS);
  QDir().mkpath(folder);
  EXPECT_TRUE(window.grab().save(folder + "/" + name + ".png"));
}

// The launcher on a fresh small demo company, for the tests of a return
// screen: the screen opened on the test's period, what its list shows, and
// the company database before and after.
class ReturnScreenTest : public LauncherTest {
 protected:
  void TearDown() override {
    ReturnReportRequest::Install(nullptr);
    if (homeMoved_) qputenv("HOME", previousHome_);
    LauncherTest::TearDown();
  }

  // HOME (and so the desktop) in the test's own folder until the test ends.
  void MoveHome(const QString& path) {
    if (!homeMoved_) previousHome_ = qgetenv("HOME");
    homeMoved_ = true;
    qputenv("HOME", path.toUtf8());
  }

  // HOME in the test's own folder with its desktop made, where the files
  // are written; the desktop's path.
  QString OwnDesktop() {
    MoveHome(folder.Path());
    const QString desktop = QDir(folder.Path()).filePath("Desktop");
    QDir().mkpath(desktop);
    return desktop;
  }

  // Opens the screen as the launcher does, on the period.
  template <class Screen>
  Screen& OpenScreen(const QString& command, const QString& period, const QString& user) {
    Launch(command, user);
    auto& screen = forms::Forms::get<Screen>();
    screen.txtPay_Period.SetText(period);
    ui->Clear();
    return screen;
  }

  // Native SQL on the company database, before or after the launch.
  void Company(const QString& sql) {
    db::Connection connection;
    connection.OpenFile(company.companyDatabase);
    connection.ExecuteNative(sql);
  }

  // The employee numbers a native query of the company database yields, in
  // its order.
  QStringList EmployeeNumbers(const QString& query) {
    return CompanyValue("SELECT group_concat(Employee_No, ',') FROM (" + query + ")")
        .toString()
        .split(',', Qt::SkipEmptyParts);
  }

  // The texts of a column, from the first row to the last (0: the rows' text).
  static QStringList Column(const forms::ListView& list, int subItem) {
    QStringList texts;
    for (int i = 1; i <= list.ListItems().Count(); ++i) {
      const forms::ListItem& row = list.ListItems()(i);
      texts << (subItem == 0 ? row.Text() : row.SubItems(subItem));
    }
    return texts;
  }

  // The row's text followed by every sub-item.
  static QStringList RowTexts(const forms::ListView& list, int index) {
    const forms::ListItem& row = list.ListItems()(index);
    QStringList texts{row.Text()};
    for (int column = 1; column < list.ColumnHeaders().Count(); ++column) texts << row.SubItems(column);
    return texts;
  }

  std::vector<forms::ScriptedUi::Prompt> Messages() const { return ui->Prompts(forms::PromptKind::MsgBox); }

  // The viewer's report printed to a PDF file of the test's own, as the
  // clerk prints it, its pages chosen in the dialog ("2-3", "current"; all
  // when none are) with their copies: its text, page after page ("" when
  // nothing printed).
  QString PrintViewed(const QString& name, const QString& pages = {},
                      const forms::PrintCopies& copies = {}) {
    return PrintedPages(name, pages, copies).join('\n');
  }

  // The same, each page's text apart.
  QStringList PrintedPages(const QString& name, const QString& pages = {},
                           const forms::PrintCopies& copies = {}) {
    const QString pdf = folder.File(name + ".pdf");
    QFile::remove(pdf);
    ui->AnswerPrinter(pdf, pages, copies);
    forms::Forms::get<frmCrystal_Report>().cmdPrint.Click();
    return QFile::exists(pdf) ? PdfPages(pdf) : QStringList();
  }

 private:
  QByteArray previousHome_;
  bool homeMoved_ = false;
};

// The launcher started as "user;DEMO;Monthly EPF Return" on a fresh small
// demo company, to which each test adds employees and payslips in a month
// the demo company has none in (kPeriod), so that the test knows the list.
class EpfReturnTest : public ReturnScreenTest {
 protected:
  static constexpr const char* kPeriod = "01-2024";
  static QDate InPeriod(int day = 31) { return QDate(2024, 1, day); }

  // Writes rows into the company database before the launch.
  void AddEmployees(const std::vector<TestEmployee>& employees) {
    db::Connection connection;
    connection.OpenFile(company.companyDatabase);
    demo::RowWriter writer(connection, "Employee",
                           {"Employee_No", "Employee_Name", "Category", "Grade", "Pay_Mode", "New_IC_No", "Old_IC_No",
                            "Passport_No", "IC_No", "Foreign_Workers", "Nationality", "EPF_Code"});
    for (const TestEmployee& e : employees)
      writer.Insert({e.number, e.name, e.category, e.grade, e.payMode, e.newIcNo, e.oldIcNo, e.passportNo, e.icNo,
                     e.foreignWorker, e.nationality, e.epfCode});
  }

  void AddPayslips(const std::vector<TestPayslip>& payslips) {
    db::Connection connection;
    connection.OpenFile(company.companyDatabase);
    demo::RowWriter writer(connection, "Payslip",
                           {"PaySlip_No", "Employee_No", "Pay_Date", "BU_Code", "EESEPF", "EEREPF", "EPF_Base"});
    for (const TestPayslip& p : payslips)
      writer.Insert({"T" + QString::number(++payslipCount_), p.employeeNo, QDateTime(p.payDate, QTime(0, 0)),
                     p.businessUnit, p.employeeShare, p.employerShare, p.base});
  }

  // One employee per number, each with one payslip of 100 and 50 in the
  // period.
  void AddPaidEmployees(const QStringList& numbers) {
    std::vector<TestEmployee> employees;
    std::vector<TestPayslip> payslips;
    for (const QString& number : numbers) {
      employees.push_back({number, "NAME OF " + number});
      payslips.push_back({number, InPeriod(), "KCH", 100.0, 50.0, 1000.0});
    }
    AddEmployees(employees);
    AddPayslips(payslips);
  }

  frmMonthly_EPF_Return& Open(const QString& user = "admin") {
    return OpenScreen<frmMonthly_EPF_Return>("Monthly EPF Return", kPeriod, user);
  }

  frmMonthly_EPF_Return& OpenAndDisplay(const QString& user = "admin") {
    auto& screen = Open(user);
    screen.cmdView.Click();
    return screen;
  }

  static QList<bool> Ticks(const forms::ListView& list) {
    QList<bool> ticks;
    for (int i = 1; i <= list.ListItems().Count(); ++i) ticks << list.ListItems()(i).Checked();
    return ticks;
  }

  static void Tick(forms::ListView& list, std::initializer_list<int> indexes) {
    for (const int index : indexes) list.ListItems()(index).SetChecked(true);
  }

 private:
  int payslipCount_ = 0;
};
