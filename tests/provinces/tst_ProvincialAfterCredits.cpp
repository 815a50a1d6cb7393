// The steps of the provincial forms after the non-refundable credits, through Recalculate with
// the real plug-ins: the provincial minimum tax (the province's share of the federal minimum tax
// and of the federal carryover, line 40427), the provincial foreign tax credit (Form T2036) and
// the political contribution tax credit on the contributions typed on the provincial form.
// Every figure is worked by hand beside its row from docs/TaxFigures2025.md: federal 14.5% to
// 57,375 and 20.5% above, basic personal amount 16,129, Canada employment amount 1,471; the
// provincial ones from the province's table. A T4 carries box 14 only, so no contributions are
// claimed.
#include <QtTest>

#include <QLineEdit>

#include "CalcFixture.h"
#include "LinkedReturn.h"
#include "ProvincialRow.h"
#include "TestMain.h"
#include "marrow/FederalForms.h"
#include "marrow/FederalSchedules.h"
#include "marrow/FederalTaxRules.h"
#include "marrow/FormTables.h"
#include "marrow/TaxData_T1New.h"
#include "marrow/TypeCodes.h"
#include "pages/BaseTaxPage.h"

using namespace CalcFixture;
using namespace ProvinceCode;

namespace {

const QDate kBorn1985(1985, 3, 1);

// A single person born in 1985 with the provincial form and, when above 0, a T4 of the amount.
void buildEmployee(LinkedReturn &r, int province, double employment)
{
    r.setUp(province, kBorn1985);
    form<CTaxData_Form>(r.person(), FormType::PROV428);
    if (employment > 0)
        r.addSlip(SlipType::T4, {{"box14", employment}});
}

// A capital gain of 800,000 on Schedule 3 and nothing else: no T691 added by hand.
void buildCapitalGain(LinkedReturn &r, int province)
{
    buildEmployee(r, province, 0);
    form<TaxData_Sch3>(r.person(), FormType::SCH3)->dispositions.amountAt(0, 0) = 800000;
}

// The minimum tax of earlier years as the notice of assessment gives it, typed on the T691.
void carryOver(LinkedReturn &r, double amount)
{
    form<TaxData_T691New>(r.person(), FormType::T691)->carryOver = amount;
}

// A T5 of foreign non-business income (box 15) with the foreign tax withheld on it (box 16).
void foreignIncome(LinkedReturn &r, double income, double tax)
{
    r.addSlip(SlipType::T5, {{"box15", income}, {"box16", tax}});
}

// The political contributions as the person types them on the provincial form.
void contributions(LinkedReturn &r, double amount)
{
    auto *form428 = form<CTaxData_Form>(r.person(), FormType::PROV428);
    auto *field = dynamic_cast<CFloatField *>(form428->findField("politicalContributions"));
    QVERIFY(field);
    QVERIFY(!form428->isCalculatedField(*field));
    *field = amount;
}

// A T4 of 60,000 in the province, once with what base adds (when given) and once with what
// typed adds instead: the provincial form's line of the step is the expected amount on the
// second, and line 42800 is lower by exactly it.
void compareStep(int province, void (*base)(LinkedReturn &r), void (*typed)(LinkedReturn &r),
                 const char *line, double expected)
{
    LinkedReturn without;
    buildEmployee(without, province, 60000);
    QVERIFY(without.t1);
    if (base)
        base(without);
    without.family.Recalculate(0, nullptr);
    LinkedReturn with;
    buildEmployee(with, province, 60000);
    QVERIFY(with.t1);
    typed(with);
    with.family.Recalculate(0, nullptr);
    QCOMPARE(double(with.t1->f23600), double(without.t1->f23600));
    auto *form428 = existing<CTaxData_Form>(with.person(), FormType::PROV428);
    QVERIFY(form428);
    QCOMPARE(amountOf(*form428, line), expected);
    QCOMPARE(double(with.t1->f42800), FederalTaxRules::roundCents(without.t1->f42800 - expected));
}

using Row = ProvincialRow;

const std::vector<Row> &rows()
{
    static const std::vector<Row> list = {
        // T4 60,000 and 1,000 of minimum tax carried from earlier years. Federal: tax 57,375 x
        // 14.5% = 8,319.38 + 2,625 x 20.5% = 538.13 = 8,857.50, credits (16,129 + 1,471) x
        // 14.5% = 2,552.00: 6,305.50; the minimum amount is 0 (60,000 is under the 177,882
        // exemption), so the whole 1,000 applies: 40427 = 1,000, 42000 = 5,305.50. ON428: tax
        // 52,886 x 5.05% = 2,670.74 + 7,114 x 9.15% = 650.93 = 3,321.67; credits 12,747 x
        // 5.05% = 643.72: 2,677.95; carryover 1,000 x 33.67% = 336.70: 2,341.25, under the
        // 5,710 surtax point; no tax reduction (588 is under the tax), no LIFT credit (875 -
        // 5% x 27,500 is below 0); health premium on 60,000: 600. 42800 = 2,941.25.
        {"ON, T4 60,000, minimum tax carryover 1,000",
         [](LinkedReturn &r) {
             buildEmployee(r, ON, 60000);
             carryOver(r, 1000);
         },
         {{"40427", 1000}, {"42000", 5305.5}, {"42800", 2941.25}},
         {{"basicTax", 3321.67},
          {"credits", 643.72},
          {"minimumTaxCarryover", 336.7},
          {"surtax", 0},
          {"additionalMinimumTax", 0},
          {"healthPremium", 600},
          {"provincialTax", 2941.25}}},
        // The same in Manitoba. MB428: tax 47,000 x 10.8% = 5,076.00 + 13,000 x 12.75% =
        // 1,657.50 = 6,733.50; credits 15,780 x 10.8% = 1,704.24; family tax benefit (2,065 - 9%
        // x 60,000) below 0: 0; 5,029.26; carryover 1,000 x 50% = 500.00. 42800 = 4,529.26.
        {"MB, T4 60,000, minimum tax carryover 1,000",
         [](LinkedReturn &r) {
             buildEmployee(r, MB, 60000);
             carryOver(r, 1000);
         },
         {{"40427", 1000}, {"42000", 5305.5}, {"42800", 4529.26}},
         {{"basicTax", 6733.5},
          {"credits", 1704.24},
          {"minimumTaxCarryover", 500},
          {"provincialTax", 4529.26}}},
        // T4 60,000 and 10,000 of foreign income with 1,500 of foreign tax (15% of it: nothing
        // above 15% goes to line 23200). Net and taxable income 70,000. Federal: tax 8,319.38 +
        // 12,625 x 20.5% = 2,588.13 = 10,907.50, credits 2,552.00: 42900 = 8,355.50; T2209:
        // the lesser of 1,500 and 8,355.50 x 10,000 / 70,000 = 1,193.64: 42000 = 7,161.86. ON428:
        // tax 2,670.74 + 17,114 x 9.15% = 1,565.93 = 4,236.67; credits 643.72: 3,592.95; no
        // surtax, no tax reduction; T2036: the lesser of 1,500 - 1,193.64 = 306.36 and 3,592.95
        // x 10,000 / 70,000 = 513.28: 306.36, 3,286.59; no LIFT credit (875 - 5% x 37,500 is
        // below 0); health premium on 70,000: 600. 42800 = 3,886.59.
        {"ON, T4 60,000 and foreign income 10,000 with 1,500 of foreign tax",
         [](LinkedReturn &r) {
             buildEmployee(r, ON, 60000);
             foreignIncome(r, 10000, 1500);
         },
         {{"23600", 70000}, {"42900", 8355.5}, {"42000", 7161.86}, {"42800", 3886.59}},
         {{"basicTax", 4236.67},
          {"credits", 643.72},
          {"foreignTaxCredit", 306.36},
          {"healthPremium", 600},
          {"provincialTax", 3886.59}}},
        // The same in British Columbia. BC428: tax 49,279 x 5.06% = 2,493.52 + 20,721 x 7.7% =
        // 1,595.52 = 4,089.03; credits 12,932 x 5.06% = 654.36: 3,434.67; tax reduction 562 -
        // 3.56% x 44,980 below 0: 0; T2036: the lesser of 306.36 and 3,434.67 x 10,000 / 70,000
        // = 490.67: 306.36. 42800 = 3,128.31.
        {"BC, T4 60,000 and foreign income 10,000 with 1,500 of foreign tax",
         [](LinkedReturn &r) {
             buildEmployee(r, BC, 60000);
             foreignIncome(r, 10000, 1500);
         },
         {{"42000", 7161.86}, {"42800", 3128.31}},
         {{"basicTax", 4089.03},
          {"credits", 654.36},
          {"taxReduction", 0},
          {"foreignTaxCredit", 306.36},
          {"provincialTax", 3128.31}}},
        // Foreign tax of 1,000 on the same income: the federal credit takes all of it (the
        // lesser of 1,000 and 1,193.64), so nothing is left for T2036: 42000 = 8,355.50 -
        // 1,000.00 = 7,355.50; ON428 3,592.95 + 600 = 4,192.95.
        {"ON, foreign tax all used by the federal credit",
         [](LinkedReturn &r) {
             buildEmployee(r, ON, 60000);
             foreignIncome(r, 10000, 1000);
         },
         {{"42000", 7355.5}, {"42800", 4192.95}},
         {{"foreignTaxCredit", 0}, {"provincialTax", 4192.95}}},
        // Nunavut, T4 20,000 and 10,000 of foreign income with 1,500 of foreign tax: net
        // income 30,000. Federal: 30,000 x 14.5% = 4,350.00 less 2,552.00 = 1,798.00; T2209 the
        // lesser of 1,500 and 1,798.00 x 10,000 / 30,000 = 599.33: 42000 = 1,198.67. NU428: tax
        // 30,000 x 4% = 1,200.00, credits 19,274 x 4% = 770.96: 429.04; T2036 the lesser of
        // 1,500 - 599.33 = 900.67 and 429.04 x 10,000 / 30,000 = 143.01: 143.01. 42800 = 286.03.
        {"NU, T4 20,000 and foreign income: the provincial tax limits T2036",
         [](LinkedReturn &r) {
             buildEmployee(r, NU, 20000);
             foreignIncome(r, 10000, 1500);
         },
         {{"23600", 30000}, {"42000", 1198.67}, {"42800", 286.03}},
         {{"basicTax", 1200},
          {"credits", 770.96},
          {"foreignTaxCredit", 143.01},
          {"provincialTax", 286.03}}},
        // Nunavut, T4 20,000, 1,000 of political contributions: NU428 tax 20,000 x 4% = 800.00;
        // credits 19,274 x 4% = 770.96: 29.04. The credit, 100% x 100 + 50% x 800 = 500, is at
        // most the tax: 29.04. 42800 = 0.
        {"NU, T4 20,000: the political contribution credit is at most the tax",
         [](LinkedReturn &r) {
             buildEmployee(r, NU, 20000);
             contributions(r, 1000);
         },
         {{"42800", 0}},
         {{"basicTax", 800},
          {"credits", 770.96},
          {"politicalContributions", 1000},
          {"politicalCredit", 29.04},
          {"provincialTax", 0}}},
    };
    return list;
}

} // namespace

class TestProvincialAfterCredits : public QObject
{
    Q_OBJECT
private slots:
    void wholeReturns_data();
    void wholeReturns();
    void additionalMinimumTax_data();
    void additionalMinimumTax();
    void politicalContributionCredit_data();
    void politicalContributionCredit();
    void contributionsTypedOnTheProvincialForm();
    void carryoverInEveryProvince_data();
    void carryoverInEveryProvince();
    void foreignTaxCreditInEveryProvince_data();
    void foreignTaxCreditInEveryProvince();
};

void TestProvincialAfterCredits::wholeReturns_data()
{
    addProvincialRows(rows());
}

void TestProvincialAfterCredits::wholeReturns()
{
    QFETCH(int, index);
    const QString difference = provincialRowDifference(rows()[size_t(index)]);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestProvincialAfterCredits::additionalMinimumTax_data()
{
    QTest::addColumn<int>("province");
    QTest::addColumn<double>("additional");
    // A capital gain of 800,000 alone: the federal minimum tax adds 126,480.18 - 104,665.22 =
    // 21,814.96 in every province (the federal row "ON, capital gain 800,000 with no T691 added
    // by hand" works it out); each province takes its share ("minimum tax rate").
    QTest::newRow("AB 35%: 7,635.24") << int(AB) << 7635.24;
    QTest::newRow("BC 33.7%: 7,351.64") << int(BC) << 7351.64;
    QTest::newRow("MB 50%: 10,907.48") << int(MB) << 10907.48;
    QTest::newRow("NB 57%: 12,434.53") << int(NB) << 12434.53;
    QTest::newRow("NL 58%: 12,652.68") << int(NL) << 12652.68;
    QTest::newRow("NS 57.5%: 12,543.60") << int(NS) << 12543.6;
    QTest::newRow("NT 45%: 9,816.73") << int(NT) << 9816.73;
    QTest::newRow("NU 45%: 9,816.73") << int(NU) << 9816.73;
    // 21,814.96 x 33.67% = 7,345.10 with the surtax it brings: on 44,001.88 + 7,345.10 =
    // 51,346.98 the surtax is 9,127.40 + 15,854.39 = 24,981.79, 4,113.26 above the 20,868.53
    // on 44,001.88 (worked in the federal row): 11,458.36.
    QTest::newRow("ON 33.67% with surtax: 11,458.36") << int(ON) << 11458.36;
    QTest::newRow("PE 57.5%: 12,543.60") << int(PE) << 12543.6;
    QTest::newRow("SK 50%: 10,907.48") << int(SK) << 10907.48;
    QTest::newRow("YT: rate not published") << int(YT) << 0.0;
}

void TestProvincialAfterCredits::additionalMinimumTax()
{
    QFETCH(int, province);
    QFETCH(double, additional);
    LinkedReturn r;
    buildCapitalGain(r, province);
    QVERIFY(r.t1);
    r.family.Recalculate(0, nullptr);
    QCOMPARE(double(r.t1->f41700), 126480.18);
    auto *form428 = existing<CTaxData_Form>(r.person(), FormType::PROV428);
    QVERIFY(form428);
    QCOMPARE(amountOf(*form428, "additionalMinimumTax"), additional);
    QCOMPARE(amountOf(*form428, "minimumTaxCarryover"), 0.0);
    QCOMPARE(amountOf(*form428, "provincialTax"), double(r.t1->f42800));
}

void TestProvincialAfterCredits::politicalContributionCredit_data()
{
    QTest::addColumn<int>("province");
    QTest::addColumn<double>("credit");
    // 1,000 of contributions ("political contribution credit"): 75% of the first band, 50% of
    // the second, one third of the third, at most the maximum. With a T4 of 60,000 every
    // province's tax is above the credit, so line 42800 falls by exactly the credit.
    QTest::newRow("AB 150 + 400") << int(AB) << 550.0;
    QTest::newRow("BC 75 + 225 + 150") << int(BC) << 450.0;
    QTest::newRow("MB 300 + 175 + 83.33") << int(MB) << 558.33;
    QTest::newRow("NB 150 + 175 + 150") << int(NB) << 475.0;
    QTest::newRow("NL 75 + 225 + 150") << int(NL) << 450.0;
    QTest::newRow("NS 75% of 1,000") << int(NS) << 750.0;
    QTest::newRow("NT 100 + 400") << int(NT) << 500.0;
    QTest::newRow("NU 100 + 400") << int(NU) << 500.0;
    QTest::newRow("PE 75 + 225 + 150") << int(PE) << 450.0;
    QTest::newRow("SK 300 + 175 + 83.33") << int(SK) << 558.33;
    QTest::newRow("YT 300 + 175 + 83.33") << int(YT) << 558.33;
    // Ontario's credit is refundable (ON479): it goes to line 47900, not off line 42800 (the
    // row "ON, 1,000 of political contributions: refundable" of the refundable credits' test).
}

void TestProvincialAfterCredits::politicalContributionCredit()
{
    QFETCH(int, province);
    QFETCH(double, credit);
    compareStep(
        province, nullptr, [](LinkedReturn &r) { contributions(r, 1000); }, "politicalCredit",
        credit);
}

void TestProvincialAfterCredits::carryoverInEveryProvince_data()
{
    QTest::addColumn<int>("province");
    QTest::addColumn<double>("carryover");
    // 1,000 of federal minimum tax carried from earlier years: with a T4 of 60,000 the minimum
    // amount is 0, so line 40427 takes all 1,000 (the first row of the table above); each
    // province takes its "minimum tax rate" of it, well under its tax at 60,000 (Ontario's
    // 2,677.95 stays under the 5,710 surtax point, so no surtax moves).
    QTest::newRow("AB 35%") << int(AB) << 350.0;
    QTest::newRow("BC 33.7%") << int(BC) << 337.0;
    QTest::newRow("MB 50%") << int(MB) << 500.0;
    QTest::newRow("NB 57%") << int(NB) << 570.0;
    QTest::newRow("NL 58%") << int(NL) << 580.0;
    QTest::newRow("NS 57.5%") << int(NS) << 575.0;
    QTest::newRow("NT 45%") << int(NT) << 450.0;
    QTest::newRow("NU 45%") << int(NU) << 450.0;
    QTest::newRow("ON 33.67%") << int(ON) << 336.7;
    QTest::newRow("PE 57.5%") << int(PE) << 575.0;
    QTest::newRow("SK 50%") << int(SK) << 500.0;
    QTest::newRow("YT: rate not published") << int(YT) << 0.0;
}

void TestProvincialAfterCredits::carryoverInEveryProvince()
{
    QFETCH(int, province);
    QFETCH(double, carryover);
    compareStep(
        province, nullptr, [](LinkedReturn &r) { carryOver(r, 1000); }, "minimumTaxCarryover",
        carryover);
}

void TestProvincialAfterCredits::foreignTaxCreditInEveryProvince_data()
{
    QTest::addColumn<int>("province");
    // 10,000 of foreign income beside the T4, with 1,500 of foreign tax against none: net
    // income 70,000 in both. The federal credit takes 8,355.50 x 10,000 / 70,000 = 1,193.64
    // (the ON row above), leaving 306.36 for T2036. Each province's tax at 70,000, after its
    // credits, is above 7 x 306.36 = 2,144.52 (the lowest, Nunavut: 54,707 x 4% + 15,293 x 7%
    // = 3,258.79 less 770.96 = 2,487.83), so its limit never binds and the credit is 306.36.
    for (int province : {int(AB), int(BC), int(MB), int(NB), int(NL), int(NS), int(NT), int(NU),
                         int(ON), int(PE), int(SK), int(YT)})
        QTest::newRow(Global_Provs_Info[province].abbreviation) << province;
}

void TestProvincialAfterCredits::foreignTaxCreditInEveryProvince()
{
    QFETCH(int, province);
    compareStep(
        province, [](LinkedReturn &r) { foreignIncome(r, 10000, 0); },
        [](LinkedReturn &r) { foreignIncome(r, 10000, 1500); }, "foreignTaxCredit", 306.36);
}

void TestProvincialAfterCredits::contributionsTypedOnTheProvincialForm()
{
    LinkedReturn r;
    buildEmployee(r, BC, 60000);
    QVERIFY(r.t1);
    auto *form428 = form<CTaxData_Form>(r.person(), FormType::PROV428);
    QWidget editor;
    QList<BaseTaxPage *> pages;
    form428->createPages(pages, &editor);
    QLineEdit *typed = nullptr;
    QLineEdit *tax = nullptr;
    for (BaseTaxPage *page : pages) {
        page->syncData();
        if (!typed)
            typed = page->findChild<QLineEdit *>("politicalContributions");
        if (!tax)
            tax = page->findChild<QLineEdit *>("provincialTax");
    }
    QVERIFY(typed);
    QVERIFY(tax);
    // The person types the contributions; the lines the calculation makes stay read-only.
    QVERIFY(!typed->isReadOnly());
    QVERIFY(tax->isReadOnly());
    typed->setText("1000");
    for (BaseTaxPage *page : pages)
        page->commit();
    qDeleteAll(pages);
    r.family.Recalculate(0, nullptr);
    // BC: 75% x 100 + 50% x 450 + (1,000 - 550) / 3 = 75 + 225 + 150 = 450.00.
    QCOMPARE(amountOf(*form428, "politicalContributions"), 1000.0);
    QCOMPARE(amountOf(*form428, "politicalCredit"), 450.0);
}

QV_TEST_MAIN(TestProvincialAfterCredits)
#include "tst_ProvincialAfterCredits.moc"
