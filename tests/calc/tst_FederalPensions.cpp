// Whole returns through the recalculation, for pensions and pension splitting (T1032), the
// spousal plans (T2205), the plans whose contributions deduct (RRSP and PRPP on Schedule 7,
// the FHSA on Schedule 15), and the OAS and its recovery. Each row's lines are worked out by
// hand beside it from the figures of docs/TaxFigures2025.md; amounts are rounded to the cent
// at each line. The returns and runners the federal whole-return tests share are in
// FederalReturnFixture.h.
#include <QtTest>

#include "CalcFixture.h"
#include "FederalReturnFixture.h"
#include "TestMain.h"
#include "brevant/BrevantForms.h"
#include "marrow/FederalForms.h"
#include "marrow/FederalSchedules.h"
#include "marrow/FieldDescriptions.h"
#include "marrow/TypeCodes.h"
#include "model/FamilyTaxData.h"

#include <vector>

using namespace CalcFixture;
using namespace FederalReturnFixture;
using namespace ProvinceCode;

namespace {

// The Ontario employee with an RRSP deduction limit of 10,000 and a PRPP receipt of the
// employee's contributions and the employer's.
void prppMember(Return &r, double employee, double employer)
{
    ontarioEmployee(r);
    r.t1->rrspDeductionLimit = 10000;
    Return::addSlip(r.person(), SlipType::PRPP,
                    {{"employeeCurrentYear", employee}, {"employer", employer}});
}

const std::vector<WholeReturn> &rows()
{
    static const std::vector<WholeReturn> table = {
        // FHSA contributions of 8,000 on a T4FHSA (box 18), in the participation room of 8,000
        // of a first year: Schedule 15 gives 20805 = 8,000. Net and taxable income 60,000 -
        // 8,000 = 52,000; tax 52,000 x 14.5% = 7,540.00 less credits (16,129 + 1,471) x 14.5% =
        // 2,552.00: 42000 = 4,988.00. Ontario: 52,000 x 5.05% = 2,626.00 less 12,747 x 5.05% =
        // 643.72: 1,982.28 (no surtax; the reduction 588 is below it; LIFT: 5.05% x 60,000 =
        // 3,030 at most 875, less 5% x (52,000 - 32,500) = 975: 0); health premium 450 + 25%
        // x 4,000, at most 600: 600. 42800 = 2,582.28. 48500 = 4,988.00 + 2,582.28 = 7,570.28.
        {"ON, 60,000 and a T4FHSA with 8,000 of contributions",
         [](Return &r) {
             r.setUp(ON, kBornAt40);
             Return::addSlip(r.person(), SlipType::T4, {{"box14", 60000}});
             Return::addSlip(r.person(), SlipType::T4FHSA, {{"box18", 8000}});
         },
         {{"15000", 60000},
          {"20805", 8000},
          {"23600", 52000},
          {"26000", 52000},
          {"35000", 2552},
          {"42000", 4988},
          {"42800", 2582.28},
          {"43500", 7570.28},
          {"48500", 7570.28}}},
        // The same contributions typed on the Schedule 15 the wizard made, with no slip: the
        // same lines.
        {"ON, 60,000 and 8,000 of FHSA contributions typed on Schedule 15",
         [](Return &r) {
             fromWizard(r, ON, kBornAt40, false, true);
             Return::addSlip(r.person(), SlipType::T4, {{"box14", 60000}});
             if (auto *sch15 = existing<TaxData_Sch15>(r.person(), FormType::SCH15))
                 sch15->fhsaContributions = 8000;
         },
         {{"15000", 60000},
          {"20805", 8000},
          {"23600", 52000},
          {"26000", 52000},
          {"42000", 4988},
          {"42800", 2582.28},
          {"48500", 7570.28}}},
        // RRSP contributions of 5,000 with the deduction limit left at 0: nothing is deducted
        // (20800 = 0; Schedule 7 carries the 5,000 forward), and the return is the plain one
        // of 60,000: 42000 = 8,857.50 - 2,552.00 = 6,305.50; Ontario 3,321.67 - 643.72 + 600 =
        // 3,277.95; 48500 = 9,583.45.
        {"ON, 60,000 and 5,000 of RRSP contributions with a deduction limit of 0",
         [](Return &r) {
             r.setUp(ON, kBornAt40);
             Return::addSlip(r.person(), SlipType::T4, {{"box14", 60000}});
             form<TaxData_Sch7>(r.person(), FormType::SCH7)->contribMarToDec = 5000;
         },
         {{"15000", 60000},
          {"20800", 0},
          {"23600", 60000},
          {"42000", 6305.5},
          {"42800", 3277.95},
          {"48500", 9583.45}}},
        // At 70 (born 1955): OAS 9,000 (11300), CPP 15,000 (11400), a pension of 70,000 (T4A
        // box 16, 11500) and RDSP income of 10,000 (12500): 23400 = 104,000. The recovery is
        // measured on 104,000 - 12500 10,000 = 94,000, 546 above 93,454: x 15% = 81.90 (at most
        // the OAS 9,000). 23500 = 42200 = 81.90; 23600 = 104,000 - 81.90 = 103,918.10.
        {"ON, the OAS recovery beside RDSP income",
         [](Return &r) {
             r.setUp(ON, QDate(1955, 3, 1));
             Return::addSlip(r.person(), SlipType::T4AOAS, {{"box18", 9000}});
             Return::addSlip(r.person(), SlipType::T4AP, {{"box14", 15000}, {"box20", 15000}});
             Return::addSlip(r.person(), SlipType::T4A, {{"box16", 70000}, {"box131", 10000}});
         },
         {{"23400", 104000}, {"23500", 81.9}, {"23600", 103918.1}, {"42200", 81.9}}},
        // Net federal supplements of 5,000 (T4A(OAS) box 21) beside a T4 of 20,000: line 14600
        // 5,000, so 15000 = 20,000 + 5,000 = 25,000 and net income 23600 = 25,000; line 25000
        // takes the 5,000 off again (14400 + 14500 + 14600), so 26000 = 20,000.
        {"ON, net federal supplements",
         [](Return &r) {
             r.setUp(ON, kBornAt40);
             Return::addSlip(r.person(), SlipType::T4, {{"box14", 20000}});
             Return::addSlip(r.person(), SlipType::T4AOAS, {{"box21", 5000}});
         },
         {{"14600", 5000}, {"15000", 25000}, {"23600", 25000}, {"25000", 5000}, {"26000", 20000}}},
        // The same Quebec tax on the other slips that carry it, for an Ontario resident of 70:
        // T4A(P) Quebec tax 100, T4RIF Quebec tax 200, T4E box 23 300 and T4A(OAS) box 23 400,
        // beside the federal tax of T4A(OAS) box 22 50: 43700 = 50 + 100 + 200 + 300 + 400 =
        // 1,050.
        {"ON, Quebec tax withheld from pension, RRIF, EI and OAS slips",
         [](Return &r) {
             r.setUp(ON, QDate(1955, 3, 1));
             Return::addSlip(r.person(), SlipType::T4AP, {{"box14", 5000}, {"amtA", 100}});
             Return::addSlip(r.person(), SlipType::T4RIF, {{"box16", 5000}, {"amtA", 200}});
             Return::addSlip(r.person(), SlipType::T4E, {{"box14", 1000}, {"box23", 300}});
             Return::addSlip(r.person(), SlipType::T4AOAS,
                             {{"box18", 9000}, {"box19", 9000}, {"box22", 50}, {"box23", 400}});
         },
         {{"43700", 1050}}},
        // A Quebec resident of 70 reports the Quebec tax of T4A(OAS) box 23 (900) on the Quebec
        // return only: 43700 = 0. Income 11300 = 9,000.
        {"QC, T4A(OAS) box 23 stays off the federal return",
         [](Return &r) {
             r.setUp(QC, QDate(1955, 3, 1));
             Return::addSlip(r.person(), SlipType::T4AOAS,
                             {{"box18", 9000}, {"box19", 9000}, {"box23", 900}});
         },
         {{"11300", 9000}, {"43700", 0}}},
        // The OAS overpayment recovered (T4A(OAS) box 20, 1,000) is deducted on line 23200.
        // Income 11300 8,000 + 11500 30,000 = 38,000; 23200 = 1,000; 23400 = 37,000, far below
        // the recovery threshold 93,454: 23500 = 0, 23600 = 37,000.
        {"ON, OAS overpayment recovered on line 23200",
         [](Return &r) {
             r.setUp(ON, QDate(1955, 3, 1));
             Return::addSlip(r.person(), SlipType::T4AOAS,
                             {{"box18", 8000}, {"box19", 9000}, {"box20", 1000}});
             Return::addSlip(r.person(), SlipType::T4A, {{"box16", 30000}});
         },
         {{"15000", 38000}, {"23200", 1000}, {"23400", 37000}, {"23500", 0}, {"23600", 37000}}},
        // Past-service RPP contributions (T4A box 32, 2,000) on line 20700: 23600 = 26000 =
        // 58,000. Tax 8,319.375 + (58,000 - 57,375) x 20.5% = 8,447.50; credits 2,552.00; 42000
        // = 5,895.50.
        {"ON, T4A box 32 on line 20700",
         [](Return &r) {
             ontarioEmployee(r);
             Return::addSlip(r.person(), SlipType::T4A, {{"box32", 2000}});
         },
         {{"20700", 2000}, {"23600", 58000}, {"26000", 58000}, {"42000", 5895.5}}},
        // The employee's PRPP contributions (5,000) within the RRSP deduction limit (10,000):
        // 20800 = 5,000; 23600 = 26000 = 55,000. Tax 55,000 x 14.5% = 7,975.00; credits
        // 2,552.00; 42000 = 5,423.00.
        {"ON, PRPP contributions without the employer's",
         [](Return &r) { prppMember(r, 5000, 0); },
         {{"20800", 5000},
          {"prppEmployer", 0},
          {"23600", 55000},
          {"26000", 55000},
          {"42000", 5423}}},
        // With the employer's 5,000 on line 20810: the limit is 10,000 - 5,000 = 5,000, so of the
        // employee's 8,000 line 20800 takes 5,000 (3,000 stay unused); the employer's amount is
        // no deduction. 23600 = 26000 = 55,000; 42000 = 5,423.00.
        {"ON, PRPP contributions with the employer's",
         [](Return &r) { prppMember(r, 8000, 5000); },
         {{"20800", 5000},
          {"prppEmployer", 5000},
          {"23600", 55000},
          {"26000", 55000},
          {"42000", 5423}}},
        // A PRPP receipt of 3,000 contributed from March 4, 2025 on and 2,000 from January 1 to
        // March 3, 2025, and 2,000 of unused contributions on the notice of assessment (the
        // contributions of January 1 to March 3, 2025 are the 2024 schedule's: those not
        // deducted there are among them). Schedule 7: unused 2,000 + the year's 3,000 = 5,000,
        // within the limit of 10,000: 20800 = 5,000; 23600 = 26000 = 60,000 - 5,000 = 55,000.
        // Tax 55,000 x 14.5% = 7,975.00; credits (16,129 + 1,471) x 14.5% = 2,552.00; 42000 =
        // 5,423.00.
        {"ON, PRPP contributions of January 1 to March 3, 2025",
         [](Return &r) {
             ontarioEmployee(r);
             r.t1->rrspDeductionLimit = 10000;
             Return::addSlip(r.person(), SlipType::PRPP,
                             {{"employeeCurrentYear", 3000}, {"employeePriorYear", 2000}});
             form<TaxData_Sch7>(r.person(), FormType::SCH7)->unusedRrspContributions = 2000;
         },
         {{"20800", 5000}, {"23600", 55000}, {"26000", 55000}, {"42000", 5423}}},
        // RRSP contributions of 3,000 from March 4, 2025 on and 2,000 from January 1 to March 3,
        // 2025, and 2,000 of unused contributions on the notice of assessment (those of January
        // 1 to March 3, 2025 are the 2024 contribution year's: not deducted on the 2024 return,
        // they are among the unused ones). Schedule 7: unused 2,000 + the year's 3,000 = 5,000,
        // within the limit of 10,000: 20800 = 5,000; 23600 = 26000 = 60,000 - 5,000 = 55,000.
        // Tax 55,000 x 14.5% = 7,975.00; credits (16,129 + 1,471) x 14.5% = 2,552.00; 42000 =
        // 5,423.00.
        {"ON, RRSP contributions of January 1 to March 3, 2025",
         [](Return &r) {
             ontarioEmployee(r);
             r.t1->rrspDeductionLimit = 10000;
             auto *sch7 = form<TaxData_Sch7>(r.person(), FormType::SCH7);
             sch7->contribMarToDec = 3000;
             sch7->contribJanToMar = 2000;
             sch7->unusedRrspContributions = 2000;
         },
         {{"20800", 5000}, {"23600", 55000}, {"26000", 55000}, {"42000", 5423}}},
        // A negative T4RSP box 28 (-700) and a negative T4RIF box 22 (-300) are deductions on
        // line 23200: 23200 = 1,000; 23600 = 60,000 - 1,000 = 59,000.
        {"ON, negative RRSP and RRIF amounts on line 23200",
         [](Return &r) {
             ontarioEmployee(r);
             Return::addSlip(r.person(), SlipType::T4RSP, {{"box28", -700}});
             Return::addSlip(r.person(), SlipType::T4RIF, {{"box22", -300}});
         },
         {{"15000", 60000}, {"23200", 1000}, {"23600", 59000}}},
    };
    return table;
}

} // namespace

class TestFederalPensions : public QObject
{
    Q_OBJECT

private slots:
    void wholeReturns_data();
    void wholeReturns();
    void pensionSplitTaxesAfterTheBalance();
    void pensionSplitTaxesOfTheCouple();
    void pensionAmountsAfterTheSplit_data();
    void pensionAmountsAfterTheSplit();
    void spousalRrifInTheContributorsIncome();
    void pensionSplitElectionLines();
    void fhsaDeduction_data();
    void fhsaDeduction();
    void t4fhsaBoxes_data();
    void t4fhsaBoxes();
    void unusedRrspContributions_data();
    void unusedRrspContributions();
    void prppEmployerContributionsLowerTheLimit();
    void prppLinesFollowTheReceipts_data();
    void prppLinesFollowTheReceipts();
    void benefitsIncomeWithRdspIncomeRepaid_data();
    void benefitsIncomeWithRdspIncomeRepaid();
};

void TestFederalPensions::wholeReturns_data()
{
    addWholeReturnRows(rows());
}

void TestFederalPensions::wholeReturns()
{
    QFETCH(int, index);
    checkWholeReturn(rows()[size_t(index)]);
}

// The T1032 takes the person's income taxes after the split (42000 + 42800 + 42200) into the
// field of the person's part: the pensioner's for answer 0, the transferee's otherwise.
void TestFederalPensions::pensionSplitTaxesAfterTheBalance()
{
    for (int answer : {0, 1}) {
        Return r;
        QVERIFY(r.setUp(ON, kBornAt40, 0));
        Return::addSlip(r.person(), SlipType::T4, {{"box14", 60000}});
        auto *t1032 = form<TaxData_T1032_New>(r.person(), FormType::T1032);
        t1032->transferer = answer;
        r.family.Recalculate(0, nullptr);
        const double taxes =
            FederalTaxRules::roundCents(r.t1->f42000 + r.t1->f42800 + r.t1->f42200);
        QVERIFY(taxes > 6000);
        QCOMPARE(
            double(answer == 0 ? t1032->pensionerTaxAfterSplit : t1032->transfereeTaxAfterSplit),
            taxes);
        QCOMPARE(double(t1032->combinedTaxAfterSplit), taxes);
    }
}

// A couple's election: each T1032 holds its own person's taxes after the split and takes the
// partner's, so both show the couple's total. The pensioner earns 60,000 (42000 = 6,305.50),
// the transferee 30,000 (tax 4,350.00 less credits 2,552.00: 42000 = 1,798.00); the province
// adds its tax (42800) to each.
void TestFederalPensions::pensionSplitTaxesOfTheCouple()
{
    Return r;
    QVERIFY(r.setUp(ON, kBornAt40, 0));
    TaxData_T1New *spouseT1 = r.addSpouse(ON, kBornAt40);
    QVERIFY(spouseT1);
    QVERIFY(r.family.isCoupled());
    Return::addSlip(r.person(), SlipType::T4, {{"box14", 60000}});
    Return::addSlip(*r.family.spouse(), SlipType::T4, {{"box14", 30000}});
    auto *pensioner = form<TaxData_T1032_New>(r.person(), FormType::T1032);
    auto *transferee = form<TaxData_T1032_New>(*r.family.spouse(), FormType::T1032);
    pensioner->transferer = 0;
    r.family.Recalculate(0, nullptr);
    QCOMPARE(int(transferee->transferer), 1);
    QCOMPARE(double(r.t1->f42000), 6305.5);
    QCOMPARE(double(spouseT1->f42000), 1798.0);
    const double own = FederalTaxRules::roundCents(r.t1->f42000 + r.t1->f42800 + r.t1->f42200);
    const double partner =
        FederalTaxRules::roundCents(spouseT1->f42000 + spouseT1->f42800 + spouseT1->f42200);
    for (const TaxData_T1032_New *election : {pensioner, transferee}) {
        QCOMPARE(double(election->pensionerTaxAfterSplit), own);
        QCOMPARE(double(election->transfereeTaxAfterSplit), partner);
        QCOMPARE(double(election->combinedTaxAfterSplit),
                 FederalTaxRules::roundCents(own + partner));
    }
}

// Line 31400 after a pension split: the pensioner keeps the pension income not allocated, the
// transferee counts the split received; each at most 2,000. Both are 70; the pensioner has a
// T4A pension (box 16), which is line 11500 and the T1032's eligible pension income.
void TestFederalPensions::pensionAmountsAfterTheSplit_data()
{
    QTest::addColumn<double>("pension");
    QTest::addColumn<double>("veterans");
    QTest::addColumn<double>("split");
    QTest::addColumn<double>("pensionerAmount");
    QTest::addColumn<double>("transfereeAmount");
    QTest::newRow("both below 2,000") << 1500.0 << 0.0 << 700.0 << 800.0 << 700.0;
    QTest::newRow("the pensioner below 2,000 after the split")
        << 3000.0 << 0.0 << 1500.0 << 1500.0 << 1500.0;
    QTest::newRow("both at the maximum") << 10000.0 << 0.0 << 5000.0 << 2000.0 << 2000.0;
    QTest::newRow("nothing split") << 3000.0 << 0.0 << 0.0 << 2000.0 << 0.0;
    // Box 16 of 1,500 holds 1,000 of veterans' benefits eligible for pension splitting (box
    // 128), which the slip's box 16 includes: line 11500 and the eligible pension income stay
    // 1,500; 750 split; line 31400 of the pensioner 1,500 - 750 = 750 (1,750 if box 128 were
    // counted a second time), of the transferee the 750 received.
    QTest::newRow("a pension holding veterans' benefits")
        << 1500.0 << 1000.0 << 750.0 << 750.0 << 750.0;
}

void TestFederalPensions::pensionAmountsAfterTheSplit()
{
    QFETCH(double, pension);
    QFETCH(double, veterans);
    QFETCH(double, split);
    QFETCH(double, pensionerAmount);
    QFETCH(double, transfereeAmount);
    const QDate bornAt70(1955, 3, 1);
    Return r;
    QVERIFY(r.setUp(ON, bornAt70, 0));
    TaxData_T1New *spouseT1 = r.addSpouse(ON, bornAt70);
    QVERIFY(spouseT1);
    Return::addSlip(r.person(), SlipType::T4A, {{"box16", pension}, {"box128", veterans}});
    auto *pensioner = form<TaxData_T1032_New>(r.person(), FormType::T1032);
    form<TaxData_T1032_New>(*r.family.spouse(), FormType::T1032);
    pensioner->transferer = 0;
    pensioner->electedAmount = split;
    r.family.Recalculate(0, nullptr);
    QCOMPARE(double(r.t1->f11500), pension);
    QCOMPARE(double(pensioner->eligiblePension), pension);
    QCOMPARE(double(r.t1->f21000), split);
    QCOMPARE(double(spouseT1->f11600), split);
    QCOMPARE(double(r.t1->f31400), pensionerAmount);
    QCOMPARE(double(spouseT1->f31400), transfereeAmount);
}

// A couple of 70 prepared together. The spouse's RRIF pays 3,000 (T4RIF box 16), 1,500 of it
// above the year's minimum, and the taxpayer contributed 1,500 to the spouse's plans in the
// year and the two before: on the spouse's T2205 the taxpayer includes 1,500. The taxpayer, who
// has no other income, includes it on line 13000: the amount is the spouse's RRIF payment, not
// pension income the taxpayer received, so it is not on line 11500 and gives no pension income
// amount (31400 = 0). The spouse keeps 3,000 - 1,500 = 1,500 on line 11500 and on line 31400,
// and that 1,500 is the pension income the spouse's election to split may take (T1032).
void TestFederalPensions::spousalRrifInTheContributorsIncome()
{
    const QDate bornAt70(1955, 3, 1);
    Return r;
    QVERIFY(r.setUp(ON, bornAt70, 0));
    TaxData_T1New *spouseT1 = r.addSpouse(ON, bornAt70);
    QVERIFY(spouseT1);
    CTaxData_T2205 *t2205 = spousalRrif(*r.family.spouse(), 3000, 1500, 1500);
    // The spouse, as pensioner, may split only the pension income left: 1,500.
    form<TaxData_T1032_New>(r.person(), FormType::T1032);
    auto *election = form<TaxData_T1032_New>(*r.family.spouse(), FormType::T1032);
    election->transferer = 0;
    r.family.Recalculate(0, nullptr);
    QCOMPARE(double(election->eligiblePension), 1500.0);
    QCOMPARE(double(t2205->amountToInclude), 1500.0);
    QCOMPARE(double(r.t1->f13000), 1500.0);
    QCOMPARE(double(r.t1->f11500), 0.0);
    QCOMPARE(double(r.t1->f12900), 0.0);
    QCOMPARE(double(r.t1->f15000), 1500.0);
    QCOMPARE(double(r.t1->f31400), 0.0);
    QCOMPARE(double(spouseT1->f11500), 1500.0);
    QCOMPARE(double(spouseT1->f13000), 0.0);
    QCOMPARE(double(spouseT1->f15000), 1500.0);
    QCOMPARE(double(spouseT1->f31400), 1500.0);
}

// The election's lines on both forms. The pensioner, 70, has a T4A pension of 40,000 with
// 6,000 of tax deducted and 5,000 of periodic payments from a retirement compensation
// arrangement eligible for splitting (T4A-RCA amount D, income on line 13000), and elects to
// split 15,000. Line 68040: the tax deducted from the eligible pension income, 6,000.00; line
// 68050: 6,000 x 15,000 / 40,000 = 2,250.00, which moves to the transferee (43700: 6,000 -
// 2,250 = 3,750.00 and 2,250.00); line 68026: 5,000.00 on the pensioner's form. Only the
// pensioner's form is measured against its own return (exclusion flag 0).
void TestFederalPensions::pensionSplitElectionLines()
{
    const QDate bornAt70(1955, 3, 1);
    Return r;
    QVERIFY(r.setUp(ON, bornAt70, 0));
    TaxData_T1New *spouseT1 = r.addSpouse(ON, bornAt70);
    QVERIFY(spouseT1);
    Return::addSlip(r.person(), SlipType::T4A, {{"box16", 40000}, {"box22", 6000}});
    Return::addSlip(r.person(), SlipType::T4ARCA, {{"amtD", 5000}});
    auto *pensioner = form<TaxData_T1032_New>(r.person(), FormType::T1032);
    auto *transferee = form<TaxData_T1032_New>(*r.family.spouse(), FormType::T1032);
    pensioner->transferer = 0;
    pensioner->electedAmount = 15000;
    r.family.Recalculate(0, nullptr);
    QCOMPARE(int(transferee->transferer), 1);
    QCOMPARE(double(r.t1->f13000), 5000.0);
    QCOMPARE(double(r.t1->f43700), 3750.0);
    QCOMPARE(double(spouseT1->f43700), 2250.0);
    const struct
    {
        const TaxData_T1032_New *form;
        int excluded;
        double rcaPayments;
    } forms[] = {{pensioner, 0, 5000.0}, {transferee, 1, 0.0}};
    for (const auto &f : forms) {
        QCOMPARE(int(f.form->exclusionFlag), f.excluded);
        QCOMPARE(double(f.form->amount), 15000.0);
        QCOMPARE(double(f.form->f68040), 6000.0);
        QCOMPARE(double(f.form->f68050), 2250.0);
        QCOMPARE(double(f.form->f68026), f.rcaPayments);
        QCOMPARE(double(f.form->secondAmount), 0.0);
    }
    // An election not yet answered splits nothing and measures nothing.
    pensioner->transferer = -1;
    transferee->transferer = -1;
    r.family.Recalculate(0, nullptr);
    QCOMPARE(int(pensioner->exclusionFlag), 1);
    QCOMPARE(double(pensioner->f68050), 0.0);
    QCOMPARE(double(r.t1->f43700), 6000.0);
}

// Schedule 15 beside employment of 60,000: the contributions of the slip's box 18 (or typed
// when no slip gives them), the participation room of 8,000 and the carryforward (at most
// 8,000), the RRSP transfers that take room (boxes 32 and 34), the designated withdrawals (box
// 38), the contributions made after the first qualifying withdrawal (box 20) and the unused
// contributions of earlier years; the deduction (20805) and what is left for later years.
void TestFederalPensions::fhsaDeduction_data()
{
    QTest::addColumn<FieldValues>("slip");
    QTest::addColumn<double>("typed");
    QTest::addColumn<double>("beforeWithdrawal");
    QTest::addColumn<double>("carryforward");
    QTest::addColumn<double>("unused");
    QTest::addColumn<double>("room");
    QTest::addColumn<double>("deductible");
    QTest::addColumn<double>("deduction");
    QTest::addColumn<double>("carried");
    // Room 8,000 + 0; all 8,000 deducted.
    QTest::newRow("8,000 in a first year") << FieldValues{{"box18", 8000}} << 0.0 << 0.0 << 0.0
                                           << 0.0 << 8000.0 << 8000.0 << 8000.0 << 0.0;
    // 10,000 against a room of 8,000: 8,000 deducted, the other 2,000 left unused.
    QTest::newRow("10,000 over the room") << FieldValues{{"box18", 10000}} << 0.0 << 0.0 << 0.0
                                          << 0.0 << 8000.0 << 8000.0 << 8000.0 << 2000.0;
    // Room 8,000 + 8,000 = 16,000 covers 12,000; with 3,000 unused of earlier years: 15,000.
    QTest::newRow("carryforward and unused contributions")
        << FieldValues{{"box18", 12000}} << 0.0 << 0.0 << 8000.0 << 3000.0 << 16000.0 << 12000.0
        << 15000.0 << 0.0;
    // A carryforward above 8,000 counts 8,000.
    QTest::newRow("carryforward at most 8,000")
        << FieldValues{{"box18", 20000}} << 0.0 << 0.0 << 9000.0 << 0.0 << 16000.0 << 16000.0
        << 16000.0 << 4000.0;
    // 6,000 moved from an RRSP take 6,000 of the 8,000: 2,000 of the 5,000 deducted.
    QTest::newRow("an RRSP transfer takes room")
        << FieldValues{{"box18", 5000}, {"box32", 6000}} << 0.0 << 0.0 << 0.0 << 0.0 << 8000.0
        << 2000.0 << 2000.0 << 3000.0;
    // A designated transfer out (box 36) gives its room back: 8,000 - 6,000 + 1,000 = 3,000.
    QTest::newRow("a designated transfer gives room back")
        << FieldValues{{"box18", 5000}, {"box34", 6000}, {"box36", 1000}} << 0.0 << 0.0 << 0.0
        << 0.0 << 8000.0 << 3000.0 << 3000.0 << 2000.0;
    // 9,000 less the designated withdrawal of 1,000: 8,000.
    QTest::newRow("a designated withdrawal")
        << FieldValues{{"box18", 9000}, {"box38", 1000}} << 0.0 << 0.0 << 0.0 << 0.0 << 8000.0
        << 8000.0 << 8000.0 << 0.0;
    // Of 8,000, 3,000 came before the first qualifying withdrawal: only those deduct.
    QTest::newRow("contributions after the first qualifying withdrawal")
        << FieldValues{{"box18", 8000}, {"box20", 50000}} << 0.0 << 3000.0 << 0.0 << 0.0 << 8000.0
        << 3000.0 << 3000.0 << 0.0;
    QTest::newRow("typed, no slip")
        << FieldValues{} << 6000.0 << 0.0 << 0.0 << 0.0 << 8000.0 << 6000.0 << 6000.0 << 0.0;
    // The slip's box 18 is what the issuer reported: the typed amount does not add to it.
    QTest::newRow("a slip and a typed amount") << FieldValues{{"box18", 4000}} << 6000.0 << 0.0
                                               << 0.0 << 0.0 << 8000.0 << 4000.0 << 4000.0 << 0.0;
    // Only the unused contributions of earlier years: 2,500 deducted.
    QTest::newRow("unused contributions alone")
        << FieldValues{} << 0.0 << 0.0 << 8000.0 << 2500.0 << 16000.0 << 0.0 << 2500.0 << 0.0;
}

void TestFederalPensions::fhsaDeduction()
{
    QFETCH(FieldValues, slip);
    QFETCH(double, typed);
    QFETCH(double, beforeWithdrawal);
    QFETCH(double, carryforward);
    QFETCH(double, unused);
    Return r;
    QVERIFY(r.setUp(ON, kBornAt40));
    Return::addSlip(r.person(), SlipType::T4, {{"box14", 60000}});
    if (!slip.empty())
        Return::addSlip(r.person(), SlipType::T4FHSA, slip);
    auto *sch15 = form<TaxData_Sch15>(r.person(), FormType::SCH15);
    sch15->fhsaContributions = typed;
    sch15->fhsaPriorWithdrawalContributions = beforeWithdrawal;
    sch15->fhsaCarryforwardCurrentYear = carryforward;
    sch15->fhsaUnusedContributions = unused;
    r.family.Recalculate(0, nullptr);
    QTEST(double(sch15->participationRoom), "room");
    QTEST(double(sch15->deductibleContributions), "deductible");
    QTEST(double(sch15->f20805), "deduction");
    QTEST(double(sch15->unusedCarryForward), "carried");
    QTEST(double(r.t1->f20805), "deduction");
    QCOMPARE(double(r.t1->f23600), 60000.0 - r.t1->f20805);
}

// Each box of the T4FHSA beside employment of 60,000: the page names it as the slip prints it,
// and its amount of 1,000 lands where the return takes it: the taxable amounts in line 12905
// (with the other FHSA income of line 12906), the tax deducted in line 43700, the
// contributions, transfers and withdrawals on Schedule 15.
void TestFederalPensions::t4fhsaBoxes_data()
{
    QTest::addColumn<FieldValues>("slip");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("form");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<double>("totalIncome");
    const int t1 = FormType::T1;
    const int sch15 = FormType::SCH15;
    QTest::newRow("box 18") << FieldValues{{"box18", 1000}} << "Box 18: Contributions" << sch15
                            << QByteArray("fhsaBox18") << 60000.0;
    QTest::newRow("box 20") << FieldValues{{"box20", 1000}} << "Box 20: Qualifying withdrawals"
                            << sch15 << QByteArray("fhsaBox20") << 60000.0;
    QTest::newRow("box 22") << FieldValues{{"box22", 1000}} << "Box 22: Taxable withdrawals" << t1
                            << QByteArray("12905") << 61000.0;
    QTest::newRow("box 24") << FieldValues{{"box24", 1000}}
                            << "Box 24: Taxable amount received as a beneficiary" << t1
                            << QByteArray("12905") << 61000.0;
    QTest::newRow("box 26") << FieldValues{{"box26", 1000}}
                            << "Box 26: Amount deemed received on the FHSA ceasing" << t1
                            << QByteArray("12905") << 61000.0;
    QTest::newRow("box 26 of a beneficiary") << FieldValues{{"box26", 1000}, {"flag1", 1}}
                                             << "Box 26: Amount deemed received on the FHSA ceasing"
                                             << t1 << QByteArray("12905") << 61000.0;
    QTest::newRow("box 28") << FieldValues{{"box28", 1000}}
                            << "Box 28: Fair market value of property used as security for a loan"
                            << t1 << QByteArray("12905") << 61000.0;
    QTest::newRow("box 30") << FieldValues{{"box30", 1000}} << "Box 30: Income tax deducted" << t1
                            << QByteArray("43700") << 60000.0;
    QTest::newRow("box 32") << FieldValues{{"box32", 1000}} << "Box 32: Transfers from your RRSPs"
                            << sch15 << QByteArray("fhsaBox32And34") << 60000.0;
    QTest::newRow("box 34") << FieldValues{{"box34", 1000}}
                            << "Box 34: Transfers from a spousal RRSP" << sch15
                            << QByteArray("fhsaBox32And34") << 60000.0;
    QTest::newRow("box 36") << FieldValues{{"box36", 1000}}
                            << "Box 36: Designated transfers to an RRSP or RRIF" << sch15
                            << QByteArray("fhsaBox36") << 60000.0;
    QTest::newRow("box 38") << FieldValues{{"box38", 1000}} << "Box 38: Designated withdrawals"
                            << sch15 << QByteArray("fhsaBox38") << 60000.0;
}

void TestFederalPensions::t4fhsaBoxes()
{
    QFETCH(FieldValues, slip);
    QFETCH(QString, title);
    QFETCH(int, form);
    QFETCH(QByteArray, field);
    QFETCH(double, totalIncome);
    const FieldDescription *described = fieldDescription(1, SlipType::T4FHSA, slip.front().first);
    QVERIFY(described);
    QCOMPARE(described->title, title);
    Return r;
    QVERIFY(r.setUp(ON, kBornAt40));
    Return::addSlip(r.person(), SlipType::T4, {{"box14", 60000}});
    Return::addSlip(r.person(), SlipType::T4FHSA, slip);
    r.family.Recalculate(0, nullptr);
    CTaxData_Form *target = r.person().getForm(form, 0, false);
    QVERIFY(target);
    QCOMPARE(amountOf(*target, field.constData()), 1000.0);
    QCOMPARE(double(r.t1->f15000), totalIncome);
}

// Schedule 7 beside employment of 60,000: the contributions within the deduction limit are
// deducted (20800), those designated as repayments are not, and the rest is carried forward.
void TestFederalPensions::unusedRrspContributions_data()
{
    QTest::addColumn<double>("limit");
    QTest::addColumn<double>("contributions");
    QTest::addColumn<double>("unusedEarlier");
    QTest::addColumn<double>("repayment");
    QTest::addColumn<double>("deduction");
    QTest::addColumn<double>("carried");
    QTest::newRow("limit 0") << 0.0 << 5000.0 << 0.0 << 0.0 << 0.0 << 5000.0;
    QTest::newRow("limit 3,000") << 3000.0 << 5000.0 << 0.0 << 0.0 << 3000.0 << 2000.0;
    QTest::newRow("limit above the contributions")
        << 10000.0 << 5000.0 << 0.0 << 0.0 << 5000.0 << 0.0;
    // 1,000 of the year and 2,000 unused of earlier years against a limit of 2,000.
    QTest::newRow("unused contributions of earlier years")
        << 2000.0 << 1000.0 << 2000.0 << 0.0 << 2000.0 << 1000.0;
    // 1,000 of the 5,000 repays the Home Buyers' Plan: 4,000 are left, none deducted.
    QTest::newRow("a repayment with limit 0") << 0.0 << 5000.0 << 0.0 << 1000.0 << 0.0 << 4000.0;
}

void TestFederalPensions::unusedRrspContributions()
{
    QFETCH(double, limit);
    QFETCH(double, contributions);
    QFETCH(double, unusedEarlier);
    QFETCH(double, repayment);
    Return r;
    QVERIFY(r.setUp(ON, kBornAt40));
    Return::addSlip(r.person(), SlipType::T4, {{"box14", 60000}});
    auto *sch7 = form<TaxData_Sch7>(r.person(), FormType::SCH7);
    sch7->rrspDeductionLimit = limit;
    sch7->contribMarToDec = contributions;
    sch7->unusedRrspContributions = unusedEarlier;
    sch7->hbpRepayment = repayment;
    r.family.Recalculate(0, nullptr);
    QTEST(double(r.t1->f20800), "deduction");
    QTEST(double(sch7->unusedCarryForward), "carried");
    QCOMPARE(double(r.t1->f23600), 60000.0 - r.t1->f20800);
}

// Schedule 7 of the PRPP member whose employer contributed 5,000 (worked out at the
// whole-return row): the deduction limit 10,000 less 5,000 takes 5,000 of the employee's 8,000,
// and the other 3,000 stay available for a later year.
void TestFederalPensions::prppEmployerContributionsLowerTheLimit()
{
    Return r;
    prppMember(r, 8000, 5000);
    r.family.Recalculate(0, nullptr);
    auto *sch7 = existing<TaxData_Sch7>(r.person(), FormType::SCH7);
    QVERIFY(sch7);
    QCOMPARE(double(sch7->prppCurrentYear), 8000.0);
    QCOMPARE(double(sch7->f24600), 5000.0);
    QCOMPARE(double(sch7->unusedCarryForward), 3000.0);
    QCOMPARE(double(r.t1->f20800), 5000.0);
    QCOMPARE(double(r.t1->prppEmployer), 5000.0);
}

// Schedule 7's PRPP lines follow the receipts: a receipt of 5,000 contributed from March 4,
// 2025 on and 1,000 from January 1 to March 3, 2025, then zeroed or removed, leaves nothing on
// the lines nor on line 20800; 4,000 typed on the schedule where no receipt gives an amount
// stays and is deducted within the limit of 10,000.
void TestFederalPensions::prppLinesFollowTheReceipts_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<double>("currentYear");
    QTest::addColumn<double>("priorYear");
    QTest::addColumn<double>("deduction");
    QTest::newRow("receipt kept") << "kept" << 5000.0 << 1000.0 << 5000.0;
    QTest::newRow("receipt zeroed") << "zeroed" << 0.0 << 0.0 << 0.0;
    QTest::newRow("receipt removed") << "removed" << 0.0 << 0.0 << 0.0;
    QTest::newRow("typed once the receipt is removed") << "typed after" << 4000.0 << 0.0 << 4000.0;
    QTest::newRow("typed, no receipt") << "typed" << 4000.0 << 0.0 << 4000.0;
}

void TestFederalPensions::prppLinesFollowTheReceipts()
{
    QFETCH(QString, change);
    QFETCH(double, currentYear);
    QFETCH(double, priorYear);
    QFETCH(double, deduction);
    Return r;
    ontarioEmployee(r);
    r.t1->rrspDeductionLimit = 10000;
    if (change != "typed") {
        CTaxData_Form *receipt =
            Return::addSlip(r.person(), SlipType::PRPP,
                            {{"employeeCurrentYear", 5000}, {"employeePriorYear", 1000}});
        r.family.Recalculate(0, nullptr);
        auto *filled = existing<TaxData_Sch7>(r.person(), FormType::SCH7);
        QVERIFY(filled);
        QCOMPARE(double(filled->prppCurrentYear), 5000.0);
        QCOMPARE(double(filled->prppPriorYear), 1000.0);
        if (change == "zeroed") {
            for (const char *box : {"employeeCurrentYear", "employeePriorYear"})
                static_cast<CFloatField *>(receipt->findField(box))->setValue(0);
        } else if (change != "kept") {
            r.person().removeSlip(receipt);
        }
    }
    if (change.startsWith("typed"))
        form<TaxData_Sch7>(r.person(), FormType::SCH7)->prppCurrentYear = 4000;
    r.family.Recalculate(0, nullptr);
    auto *sch7 = existing<TaxData_Sch7>(r.person(), FormType::SCH7);
    QVERIFY(sch7);
    QCOMPARE(double(sch7->prppCurrentYear), currentYear);
    QCOMPARE(double(sch7->prppPriorYear), priorYear);
    QCOMPARE(double(r.t1->f20800), deduction);
}

namespace {

// At 70 (born 1955): OAS 9,000, CPP 15,000, a pension of 70,000 and RDSP income of 10,000
// (T4A box 131), and 1,000 of RDSP income repaid, typed within line 23200.
void rdspIncomeRepaid(Return &r)
{
    r.setUp(ON, QDate(1955, 3, 1));
    Return::addSlip(r.person(), SlipType::T4AOAS, {{"box18", 9000}});
    Return::addSlip(r.person(), SlipType::T4AP, {{"box14", 15000}, {"box20", 15000}});
    Return::addSlip(r.person(), SlipType::T4A, {{"box16", 70000}, {"box131", 10000}});
    r.t1->rdspRepayment = 1000;
}

const std::vector<WholeReturn> &benefitsIncomeRows()
{
    static const std::vector<WholeReturn> table = {
        // 15000 = 9,000 + 15,000 + 70,000 + 10,000 = 104,000; 23200 = 1,000; 23400 = 103,000.
        // The recovery (line 23500, canada.ca: "the amount from line 23400 minus the amounts
        // reported on line 11700 and line 12500, plus the amount deducted on line 21300 and the
        // amount for repayment of registered disability savings plan income included on line
        // 23200") is measured on 103,000 - 10,000 + 1,000 = 94,000, 546 above 93,454: x 15% =
        // 81.90 (at most the OAS 9,000). 23500 = 42200 = 81.90; 23600 = 103,000 - 81.90 =
        // 102,918.10.
        {"ON, the OAS recovery with RDSP income repaid",
         rdspIncomeRepaid,
         {{"15000", 104000},
          {"23200", 1000},
          {"23400", 103000},
          {"23500", 81.9},
          {"23600", 102918.1},
          {"42200", 81.9}}},
    };
    return table;
}

} // namespace

void TestFederalPensions::benefitsIncomeWithRdspIncomeRepaid_data()
{
    addWholeReturnRows(benefitsIncomeRows());
}

// The OAS recovery measured on net income with the RDSP income repaid within line 23200 added
// back, as the benefits measure it.
void TestFederalPensions::benefitsIncomeWithRdspIncomeRepaid()
{
    QFETCH(int, index);
    checkLines(benefitsIncomeRows()[size_t(index)]);
}

QV_TEST_MAIN(TestFederalPensions)
#include "tst_FederalPensions.moc"
