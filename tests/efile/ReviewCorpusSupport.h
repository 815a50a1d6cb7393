// The review corpus's fixture: ordinary returns made as a person makes them (the new-return
// answers, the identification page, the slips and forms added through the editor's commands, only
// what a page lets a person type), the corpus rows worked by hand, and the readings of the review
// and of the filed lines that its tests share.
#pragma once

#include "ModalDriver.h"
#include "PluginFolder.h"
#include "ScriptedPresenter.h"
#include "TestMain.h"

#include "app/TabWndApp.h"
#include "calc/ValidationMsgGroup.h"
#include "efile/FilingServices.h"
#include "efile/T1BarcodeRecord.h"
#include "marrow/CTaxData_Form.h"
#include "marrow/EfileRecords.h"
#include "marrow/FieldDescriptions.h"
#include "marrow/FormTables.h"
#include "marrow/TypeCodes.h"
#include "model/DataNewReturnBasic.h"
#include "model/FamilyTaxData.h"
#include "model/IndividualTaxData.h"
#include "model/TaxDataEntryStru.h"
#include "ordane/CBoolField.h"
#include "ordane/CDateField.h"
#include "ordane/CFloatField.h"
#include "ordane/CIntField.h"
#include "ordane/CStringField.h"
#include "ordane/CTableField.h"
#include "ordane/Clock.h"
#include "ordane/MessagePresenter.h"
#include "ordane/NetfileRecords.h"
#include "ui/Form_Return.h"
#include "ui/MainWindow.h"
#include "ui/NeighbourServices.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <memory>

// The folder, the provinces' plug-ins, the scripted message presenter and the application set up
// for one test function of a corpus test, and taken down after it.
class ReviewCorpusFixture : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

protected:
    QString runPath() const { return m_dir->path() + "/run"; }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<PluginFolder> m_plugins;
    std::unique_ptr<ScriptedPresenter> m_presenter;
};

constexpr Edition kNetfileEdition = Edition::NetFile;

const char *const kSubmissionTitle = "NetFile Tax Return to CRA";

// ---- typing into the pages

// The field a page shows the person and lets the person change: a described row that is no
// result of the form, on a form that does not compute it. Null, with the test failed, for any
// other field, so a return never holds a value no page lets a person type.
template <typename Field> Field *typedField(CTaxData_Form *form, const char *name)
{
    if (!form) {
        QTest::qFail(qPrintable(QStringLiteral("no form to type %1 into").arg(name)), __FILE__,
                     __LINE__);
        return nullptr;
    }
    CField *field = form->findField(QByteArray(name));
    const FieldDescription *row = fieldDescription(form->getKind(), form->getType(), name);
    const bool typed = field && row && !row->total && !form->isCalculatedField(*field);
    auto *result = typed ? dynamic_cast<Field *>(field) : nullptr;
    if (!result)
        QTest::qFail(qPrintable(QStringLiteral("%1 of form or slip %2 is no field a page lets a "
                                               "person type")
                                    .arg(name)
                                    .arg(form->getType())),
                     __FILE__, __LINE__);
    return result;
}

void amount(CTaxData_Form *form, const char *name, double value);

void text(CTaxData_Form *form, const char *name, const QString &value);

// A choice from a code table or a yes/no answer, by its code.
void choose(CTaxData_Form *form, const char *name, int code);

// A date a page lets a person type (an invalid date clears it).
void day(CTaxData_Form *form, const char *name, const QDate &value);

void tick(CTaxData_Form *form, const char *name);

// One row of a table a page shows, its cells in column order.
void tableRow(CTaxData_Form *form, const char *name, int row, const QList<double> &cells);

// One row of a table a page shows, each cell typed by its column's kind: a text, a date, a code
// or an amount.
void tableCells(CTaxData_Form *form, const char *name, int row, const QVariantList &cells);

// ---- the person's road through the program

struct Person
{
    const char *first;
    const char *last;
    const char *sin; // each passes the check digit and may file by NETFILE
    QDate born;
};

struct Address
{
    const char *street;
    const char *city;
    int province;
    const char *postalCode;
};

const Address kToronto{"85 Harbord St", "Toronto", ProvinceCode::ON, "M5S 1G4"};

// The new-return wizard's answers, given to the family as the main window's new-return command
// gives them.
std::unique_ptr<FamilyTaxData> newReturn(DataNewReturnBasic &answers);

void answerFor(DataNewReturnBasic &answers, const Person &person, int province, int status);

std::unique_ptr<FamilyTaxData> singleReturn(const Person &person, int province);

// The questions of the T1's identification page the new-return answers leave, for the person
// on screen: English, a citizen who lets Elections Canada have the name, the mailing address,
// the e-mail address (so NETFILE offers no sign-up), and No to the foreign property and
// principal residence questions.
void identify(FamilyTaxData &family, const Address &address, const char *email);

// A single person living at the address, identified on the T1 as the person does it.
std::unique_ptr<FamilyTaxData> singleAt(const Person &person, const Address &address,
                                        const char *email);

// What the editor's add-slip command adds for the person on screen.
CTaxData_Form *addSlip(FamilyTaxData &family, int code, const char *payer);

// A T4 of ordinary employment in the province, boxes 24 and 26 as the employer fills them.
CTaxData_Form *addT4(FamilyTaxData &family, const char *employer, int province, double income,
                     double pensionContributions, double eiPremiums, double taxDeducted);

// The T4 of 60,200 from Lakeshore Logistics in Ontario that several returns hold: CPP 3,373.65,
// EI 987.28, with the tax deducted given.
void addLakeshoreT4(FamilyTaxData &family, double taxDeducted);

// A benefit slip (T4A(OAS) boxes 18 and 19, T4A(P) boxes 14 and 20) paying the whole year's
// amount.
void addBenefit(FamilyTaxData &family, int code, const char *payer, double amountPaid);

// The form of the person on screen; one the return lacks is added as the editor's add-form
// command adds it, and the return recalculated as the command does.
CTaxData_Form *form(FamilyTaxData &family, int type);

// The person on screen, as the editor's person list chooses.
void onScreen(FamilyTaxData &family, PersonIndex person);

// The dependants page of the interview (the Express Wizard's "Dependants") of the person on
// screen, and what the editor does once a page of it changes.
CTaxData_Form *dependantsPage(FamilyTaxData &family);

void pageChanged(FamilyTaxData &family, CTaxData_Form *page);

// Columns of the dependants page: first name, last name, date of birth, relationship (1 son,
// 2 daughter, 5 another relative), net income, infirm (1: yes, and lived with you), and at the end
// who claims the transfers from the dependant and the caregiver amount for an infirm child
// under 18.
constexpr int kDependantClaimant = 16;

constexpr int kSon = 1;

constexpr int kDaughter = 2;

constexpr int kClaimedByYourSpouse = 1;

// ---- the corpus

std::unique_ptr<FamilyTaxData> ontarioEmployeeWithDonation();

std::unique_ptr<FamilyTaxData> quebecSeniorsTransferringAgeAndPension();

std::unique_ptr<FamilyTaxData> ontarioSelfEmployed();

std::unique_ptr<FamilyTaxData> ontarioEmployeeWithForeignIncome();

std::unique_ptr<FamilyTaxData> ontarioPensionSplit();

std::unique_ptr<FamilyTaxData> quebecEmployee();

// Samira (T4 70,200) and Omar (T4 48,100), their daughter Lina, 10, infirm; who claims the
// caregiver amount for her (line 30500) is the dependants page's "Claimed by" (an invalid
// claimant leaves it at its first choice).
std::unique_ptr<FamilyTaxData> haddadFamily(const QVariant &claimant);

// The couple chooses on the dependants page that Omar claims the amount for Lina.
std::unique_ptr<FamilyTaxData> ontarioCoupleWithAnInfirmChild();

// A T4 of ordinary employment: box 14, CPP (box 16), EI (box 18) and tax deducted (box 22).
struct T4Boxes
{
    double income;
    double pensionContributions;
    double eiPremiums;
    double taxDeducted;
};

constexpr int kNo = 0;

constexpr int kYes = 1;

// Kevin's T4 17,000: his net income is above the basic personal amount, so Mai has no spouse
// amount to claim.
std::unique_ptr<FamilyTaxData> ontarioLowIncomeCoupleWithSchedule6();

// Kevin's T4 14,000: each could claim the spouse amount for the other; Mai answers No, so
// only Kevin claims it.
std::unique_ptr<FamilyTaxData> ontarioLowIncomeCoupleClaimingTheSpouseAmountOnce();

// An employee who sold shares (Schedule 3) and whose deferred security options benefit can no
// longer be deferred (T1212 line 65210).
std::unique_ptr<FamilyTaxData> ontarioEmployeeWithT1212AndShareSale();

// A Quebec employee who controls more than 40% of the voting shares of her employer: her T4 is
// exempt from EI (box 28) and carries PPIP (box 55); she enters its box 14 at line 54493 of
// Schedule 13.
std::unique_ptr<FamilyTaxData> quebecEmployeeExemptFromEi();

// A married person who lived apart from her spouse all year claims her son as an eligible
// dependant (Schedule 5, with the box at its top).
std::unique_ptr<FamilyTaxData> ontarioMarriedPersonWithEligibleDependant();

// ---- returns that try each line of their records on its own

// T4 75,000 in Ontario with 3,000 of moving expenses (T1-M) and 2,000 of employment expenses
// (T777).
std::unique_ptr<FamilyTaxData> ontarioEmployeeWhoMoved();

// T4 60,200 in Ontario and a T1212: an opening balance of 10,000 of deferred benefits, 4,000 of
// them no longer deferred.
std::unique_ptr<FamilyTaxData> ontarioEmployeeWithDeferredBenefits();

using Builder = std::unique_ptr<FamilyTaxData> (*)();

// What a person types into a return of the corpus.
using Typing = void (*)(FamilyTaxData &);

// ---- the answers that clear a check

void adamClaimedBySamira(FamilyTaxData &family);

void adamClaimedByOmar(FamilyTaxData &family);

// An answer typed on a page of the person on screen, or of the spouse: a code, an amount or a
// box, by the field's kind.
struct TypedAnswer
{
    PersonIndex person;
    int form;
    const char *field;
    double value;
};

void typeAnswer(FamilyTaxData &family, const TypedAnswer &answer);

void childCareOnBothReturns(FamilyTaxData &family);

void residencySchedule(FamilyTaxData &family);

// The T1's factual resident answer follows the schedule's.
void factualResident(FamilyTaxData &family);

// Ethan, 18 at the end of 2025, single, T4 9,000 in Ontario: CPP (9,000 - 3,500) x 5.95% =
// 327.25, EI 9,000 x 1.64% = 147.60, no tax deducted.
std::unique_ptr<FamilyTaxData> ontarioEighteenYearOldEmployee();

void workersBenefitClaimed(FamilyTaxData &family);

// The benefit under 19 needs a child the person lived with: his daughter Mia, born in 2024.
void daughterLivedWithHim(FamilyTaxData &family);

// A rented condominium: rents 12,000, expenses 10,000 and capital cost allowance 3,000, a
// rental loss of 1,000 (line 12600) that the allowance creates.
void rentalLossFromTheAllowance(FamilyTaxData &family);

// A T777 added with the employer's name and no expenses: nothing is claimed on line 22900.
void employmentExpensesFormLeftEmpty(FamilyTaxData &family);

// Line 55295 of Schedule 5: Nadia types her own S.I.N. for her son, then his.
void ownSinForTheDependant(FamilyTaxData &family);

void dependantsOwnSin(FamilyTaxData &family);

// Line 31270 of both T1s: each spouse claims the whole home buyers' amount.
void homeBuyersAmountOnBothReturns(FamilyTaxData &family);

// Form CPT20 electing 10,000 of earnings, and on the CPP form (Schedule 8 or Form RC381) an
// election to stop paying from March; then the election becomes the revocation of an earlier
// one from March, covering the same earnings.
void cpt20BesideAnElectionToStopPayingOn(FamilyTaxData &family, int cppForm);

void revocationCoveringTheElectedEarningsOn(FamilyTaxData &family, int cppForm);

void cpt20BesideAnElectionToStopPaying(FamilyTaxData &family);

void revocationCoveringTheElectedEarnings(FamilyTaxData &family);

// ---- reading the return back

// The texts the validate command shows with the person on screen: that person's groups with
// the couple's, then the partner's own.
QStringList reviewTexts(FamilyTaxData &family);

// Each "name line amount" row with the amount the person's T1 holds on that line.
QStringList linesHeld(FamilyTaxData &family, const QStringList &rows);

QString textOf(CTaxData_Form *t1, const char *name);

// ---- the line records, read back and added up as the paper return adds them

// One return's line records in the order written: field code and amount (a numeric record's
// value as its number).
using LineRecords = QList<QPair<int, double>>;

// The line records of the person's return XML, the statements' own records
// (sfd:SelectedFinancialData) left out: those repeat a statement's figures for the statement.
LineRecords xmlLineRecords(IndividualTaxData &person);

// The barcode's value map of the person's return, as the barcode archive builds it.
QMap<int, double> valueMap(IndividualTaxData &person);

// The total of the T1 that adds a line, and the sign it adds it with: 15000 the income lines,
// 23600 (less) the deductions to net income, 26000 (less) those to taxable income, 33500 the
// credit amounts, 35000 the credits, 43500 the tax payable, 48200 the credits against it; no
// total (0) for any other line.
struct LineTotal
{
    int total;
    int sign;
};
LineTotal totalTaking(int line);
// Every fault of one person's line records: the XML's (a code written twice, totals that do not
// add up or differ from the return) and, separately, the barcode value map's.
QStringList lineRecordFaults(IndividualTaxData &person);

// The records one person's return XML carries for the codes, as "L21900 3000.00", by code (a
// code written twice shows twice).
QStringList recordsFor(IndividualTaxData &person, const QList<int> &codes);

constexpr int kForm = CTaxData_Form::KindForm;

constexpr int kSlip = CTaxData_Form::KindSlip;

constexpr int kWizard = CTaxData_Form::KindWizard;

std::unique_ptr<FamilyTaxData> employeeReturn(bool withSpouse);

// T4 60,200 in Ontario and a condominium rented all year: 12,000 of rents, 1,000 of other
// related income (the parking it also rents out) and 3,000 of expenses (T776).
std::unique_ptr<FamilyTaxData> ontarioEmployeeWithRentalAndOtherIncome();

// Olivia's return with a T3 slip of 1,000 of capital gains (box 21), 400 of them eligible for
// the deduction (box 30), and, on the T936 the slip brings, 150 of other investment expenses
// (line 68080).
std::unique_ptr<FamilyTaxData> ontarioEmployeeWithTrustGains();

// Olivia's return with a T3 slip of 3,000 of capital gains (box 21), 1,000 of them eligible
// for the deduction (box 30).
// Two share rows typed on Schedule 3: 100 shares bought for 4,000 and sold for 6,000, and 50
// bought for 1,000 and sold for 2,500.
std::unique_ptr<FamilyTaxData> ontarioEmployeeWithTwoShareRows();

std::unique_ptr<FamilyTaxData> ontarioEmployeeWithEligibleTrustGains();

// A T4 of 60,200 in Ontario with a pension adjustment of 4,000 (box 52) and 1,000 of exempt
// income as an emergency services volunteer (box 87).
std::unique_ptr<FamilyTaxData> ontarioEmployeeWithPensionAdjustment();

// 1,000 of the T4's 60,200 earned as commissions (box 42).
std::unique_ptr<FamilyTaxData> employeeWithCommissions();

// 1,000 of the T4's 60,200 earned on a deployment that gives the Canadian Armed Forces
// personnel and police deduction (box 43).
std::unique_ptr<FamilyTaxData> employeeWithForcesDeduction();

// A T4A of the tax authority with 1,000 of federal COVID-19 benefits repaid (box 201).
std::unique_ptr<FamilyTaxData> employeeWithCovidRepayment();

// A T4A with a postdoctoral fellowship of 1,000 (box 210).
std::unique_ptr<FamilyTaxData> employeeWithPostdoctoralFellowship();

// A T3 with 1,000 of insurance segregated fund capital losses (box 37).
std::unique_ptr<FamilyTaxData> employeeWithSegregatedFundLoss();

// A T3 with a trust tax credit of 1,000 (box 38).
std::unique_ptr<FamilyTaxData> employeeWithTrustTaxCredit();

// An RC62 with 1,000 of universal child care benefit paid (box 10).
std::unique_ptr<FamilyTaxData> employeeWithChildCareBenefit();

// Form RC268 with 1,000 of contributions to a United States retirement plan, and an RRSP
// deduction limit of 10,000 on Schedule 7.
std::unique_ptr<FamilyTaxData> commuterWithUnitedStatesPlan();

// 1,000 of federal tuition amount carried forward from earlier years, typed on the T1.
std::unique_ptr<FamilyTaxData> employeeWithTuitionCarriedForward();
// Maya's T4 with RRSP contributions of 5,000 against a limit of 10,000, of which 1,000 are
// designated as a Home Buyers' Plan repayment and 500 as a Lifelong Learning Plan repayment, and
// 1,500 kept to deduct in a later year.
std::unique_ptr<FamilyTaxData> employeeWithRrspRepayments();

// Each return with the lines of its T1s worked by hand ("first name, line, amount"), from the
// figures of docs/TaxFigures2025.md. Each line is rounded to the cent as the return asks, and
// later lines take the rounded amounts. Tax on taxable income is the bracket chart's: the
// amounts are chosen so that a chart constant printed to the cent (8,319.38 for 57,375 at 14.5%,
// 2,670.74 for 52,886 at 5.05%) gives the same cent as the exact product.
void corpusRows();

// Amounts typed into one slip or form: each field's name and the amount.
using TypedAmounts = QList<QPair<QByteArray, double>>;

Q_DECLARE_METATYPE(Builder)
Q_DECLARE_METATYPE(TypedAmounts)
Q_DECLARE_METATYPE(Typing)
Q_DECLARE_METATYPE(TypedAnswer)
