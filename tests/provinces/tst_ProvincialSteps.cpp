// The provincial steps beyond the common road, through Recalculate with the real plug-ins: the
// tax on split income (Form T1206) in every province, the least tax it leaves, and the rows of
// the Newfoundland and Labrador low-income tax reduction and the Manitoba spouse amount. Every
// figure is worked by hand beside its row from docs/TaxFigures2025.md: the federal lines with
// the 2025 federal figures (14.5% to 57,375 and 20.5% above; basic personal amount 16,129,
// Canada employment amount 1,471, spouse amount 16,129, 33% on split income), the provincial
// ones from the province's table. A T4 carries box 14 only, so no contributions are claimed.
#include <QtTest>

#include <QPushButton>

#include "CalcFixture.h"
#include "LinkedReturn.h"
#include "ProvincialRow.h"
#include "TestMain.h"
#include "marrow/DependantInfoStruct.h"
#include "marrow/FederalForms.h"
#include "marrow/FederalSchedules.h"
#include "marrow/FederalTaxRules.h"
#include "marrow/FieldDescriptions.h"
#include "marrow/FormTables.h"
#include "marrow/TaxData_T1New.h"
#include "marrow/TypeCodes.h"
#include "ordane/MyEvent.h"
#include "ordane/NetfileRecords.h"
#include "pages/BaseTaxPage.h"

using namespace CalcFixture;
using namespace ProvinceCode;

namespace {

// Stands in for the editor: the form types the pages ask it to open.
class EditorSink : public QWidget
{
public:
    QList<int> opened;

protected:
    bool event(QEvent *e) override
    {
        if (auto *forward = dynamic_cast<EventForwardEdit *>(e)) {
            opened.append(forward->formType());
            return true;
        }
        return QWidget::event(e);
    }
};

const QDate kBorn1985(1985, 3, 1);

// 10,000 of interest that is split income, declared on a T1206.
void addSplitInterest(LinkedReturn &r, double amount)
{
    r.addSlip(SlipType::T5, {{"box13", amount}});
    form<TaxData_T1206New>(r.person(), FormType::T1206)->splitIncome = amount;
}

// A single person born in 1985 with a T4 of the amount and, when split is above 0, that much
// split interest.
void buildEmployee(LinkedReturn &r, int province, double employment, double split)
{
    r.setUp(province, kBorn1985);
    form<CTaxData_Form>(r.person(), FormType::PROV428);
    r.addSlip(SlipType::T4, {{"box14", employment}});
    if (split > 0)
        addSplitInterest(r, split);
}

// The son of 20 eligible for the disability tax credit, whose unused disability amount and
// designated tuition the taxpayer claims: his taxable income 20,000, his own amounts 16,129
// (the federal basic personal amount) and, provincially, the province's basic personal amount;
// 4,000 of federal and 3,000 of provincial tuition designated on his T2202.
void addDisabledStudent(LinkedReturn &r, double provincialAmounts)
{
    DependantInfoStruct &dependants = r.family.dependants();
    dependants.AllocData(1);
    DependantRecord &son = dependants.record(0);
    son.birthDate = QDate(2005, 4, 1);
    son.relationship = 1;
    son.netIncome = 20000;
    son.disabilityEligible = 1;
    son.taxableIncome = 20000;
    son.federalAmounts = 16129;
    son.provincialAmounts = provincialAmounts;
    son.tuitionFederal = 4000;
    son.tuitionProvincial = 3000;
}

// The daughter of 13 eligible for the disability tax credit, with no income, and 4,000 of child
// care and attendant care expenses claimed for her.
void addDisabledChild(LinkedReturn &r)
{
    DependantInfoStruct &dependants = r.family.dependants();
    dependants.AllocData(1);
    DependantRecord &daughter = dependants.record(0);
    daughter.birthDate = QDate(2012, 4, 1);
    daughter.relationship = 2;
    daughter.disabilityEligible = 1;
    daughter.careExpenses = 4000;
}

using Row = ProvincialRow;

const std::vector<Row> &rows()
{
    static const std::vector<Row> list = {
        // Net and taxable income 60,000: 70,000 less the split interest on line 23200.
        // Federal: tax 57,375 x 14.5% = 8,319.38 + 2,625 x 20.5% = 538.13 = 8,857.50; credits
        // (16,129 + 1,471) x 14.5% = 2,552.00; 40424 = 10,000 x 33% = 3,300: 42000 = 9,605.50.
        // ON428: tax 52,886 x 5.05% = 2,670.74 + 7,114 x 9.15% = 650.93 = 3,321.67; credits
        // 12,747 x 5.05% = 643.72: 2,677.95, under the 5,710 surtax point; tax on split income
        // 10,000 x 20.53% = 2,053.00 (not in the surtax base): 4,730.95; the T1206's least tax
        // 2,053.00 is less; no tax reduction (2 x 294 = 588 under the tax), no LIFT credit
        // (875 - 5% x 27,500 is below 0); health premium on 60,000: 600. 42800 = 5,330.95.
        // 48500 = 9,605.50 + 5,330.95 = 14,936.45.
        {"ON, T4 60,000 and 10,000 of split income",
         [](LinkedReturn &r) { buildEmployee(r, ON, 60000, 10000); },
         {{"23200", 10000},
          {"26000", 60000},
          {"42000", 9605.5},
          {"42800", 5330.95},
          {"48500", 14936.45}},
         {{"basicTax", 3321.67},
          {"credits", 643.72},
          {"splitIncomeTax", 2053},
          {"surtax", 0},
          {"healthPremium", 600},
          {"provincialTax", 5330.95}}},
        // Net and taxable income 20,000. Federal: 20,000 x 14.5% = 2,900.00 less credits
        // 2,552.00: 42000 = 348.00. NL428: tax 20,000 x 8.7% = 1,740.00; credits 11,067 x 8.7%
        // = 962.83: 777.17; low-income tax reduction 997 (net income under the 23,928 base),
        // at most the tax: 777.17. 42800 = 0. 48500 = 348.00.
        {"NL, T4 20,000: the low-income tax reduction",
         [](LinkedReturn &r) { buildEmployee(r, NL, 20000, 0); },
         {{"42000", 348}, {"42800", 0}, {"48500", 348}},
         {{"basicTax", 1740},
          {"credits", 962.83},
          {"lowIncomeCredit", 777.17},
          {"provincialTax", 0}}},
        // 23,928 exactly: tax 2,081.74 less 962.83 = 1,118.91; reduction 997 - 16% x 0 = 997.
        // 42800 = 121.91.
        {"NL, T4 23,928: the whole reduction at the base",
         [](LinkedReturn &r) { buildEmployee(r, NL, 23928, 0); },
         {{"42800", 121.91}},
         {{"basicTax", 2081.74}, {"lowIncomeCredit", 997}, {"provincialTax", 121.91}}},
        // 27,000: tax 2,349.00 less 962.83 = 1,386.17; reduction 997 - 16% x 3,072 = 505.48.
        // 42800 = 880.69.
        {"NL, T4 27,000: the reduction cut by 16% above the base",
         [](LinkedReturn &r) { buildEmployee(r, NL, 27000, 0); },
         {{"42800", 880.69}},
         {{"basicTax", 2349}, {"lowIncomeCredit", 505.48}, {"provincialTax", 880.69}}},
        // Married, the spouse with no net income, claimed on Schedule 5. Federal: tax 8,857.50;
        // credits (16,129 + 16,129 + 1,471) = 33,729 x 14.5% = 4,890.71: 42000 = 3,966.79.
        // MB428: tax 47,000 x 10.8% = 5,076.00 + 13,000 x 12.75% = 1,657.50 = 6,733.50; amounts
        // 15,780 + spouse 9,134 = 24,914 x 10.8% = 2,690.71; family tax benefit (2,065 + 2,065
        // - 9% x 60,000) is below 0: 0. 42800 = 4,042.79. 48500 = 3,966.79 + 4,042.79 =
        // 8,009.58.
        {"MB, T4 60,000, married, spouse amount",
         [](LinkedReturn &r) {
             r.setUp(MB, kBorn1985, 0);
             r.addSpouse(MB, QDate(1986, 5, 1));
             form<TaxData_Sch5>(r.person(), FormType::SCH5);
             form<CTaxData_Form>(r.person(), FormType::PROV428);
             r.addSlip(SlipType::T4, {{"box14", 60000}});
         },
         {{"42000", 3966.79}, {"42800", 4042.79}, {"48500", 8009.58}},
         {{"basicTax", 6733.5},
          {"creditAmounts", 24914},
          {"credits", 2690.71},
          {"provincialTax", 4042.79}}},
        // A newcomer from 2 July: 183 days of 365 in Canada. Net and taxable income 40,000.
        // ON428: tax 40,000 x 5.05% = 2,020.00; basic personal amount 12,747 x 183 / 365 =
        // 6,390.96, x 5.05% = 322.74: 1,697.26; no tax reduction; LIFT 875 (5.05% x 40,000 is
        // more) - 5% x 7,500 = 500.00: 1,197.26; health premium on 40,000: 450. 42800 =
        // 1,647.26.
        {"ON, newcomer on 2 July, T4 40,000",
         [](LinkedReturn &r) {
             buildEmployee(r, ON, 40000, 0);
             r.t1->entryDate.setDate(QDate(2025, 7, 2));
         },
         {{"42800", 1647.26}},
         {{"daysInCanada", 183},
          {"creditAmounts", 6390.96},
          {"credits", 322.74},
          {"lowIncomeCredit", 500},
          {"healthPremium", 450},
          {"provincialTax", 1647.26}}},
        // The same in British Columbia. BC428: tax 40,000 x 5.06% = 2,024.00; basic personal
        // amount 12,932 x 183 / 365 = 6,483.72, x 5.06% = 328.08: 1,695.92; tax reduction 562 -
        // 3.56% x 14,980 = 28.71. 42800 = 1,667.21.
        {"BC, newcomer on 2 July, T4 40,000",
         [](LinkedReturn &r) {
             buildEmployee(r, BC, 40000, 0);
             r.t1->entryDate.setDate(QDate(2025, 7, 2));
         },
         {{"42800", 1667.21}},
         {{"daysInCanada", 183},
          {"creditAmounts", 6483.72},
          {"credits", 328.08},
          {"taxReduction", 28.71},
          {"provincialTax", 1667.21}}},
        // The least tax of the T1206. Net and taxable income 10,000. BC428: tax 10,000 x 5.06%
        // = 506.00; tax on split income 10,000 x 20.5% = 2,050.00: 2,556.00; credits 12,932 x
        // 5.06% = 654.36: 1,901.64; tax reduction 562 (net income under 25,020): 1,339.64.
        // The T1206: 2,050.00 less no disability or dividend credit = 2,050.00, the larger.
        // 42800 = 2,050.00.
        {"BC, T4 10,000 and 10,000 of split income: the least tax",
         [](LinkedReturn &r) { buildEmployee(r, BC, 10000, 10000); },
         {{"42800", 2050}},
         {{"basicTax", 506},
          {"splitIncomeTax", 2050},
          {"credits", 654.36},
          {"taxReduction", 562},
          {"provincialTax", 2050}}},
        // The transfers from a dependant (the son of 20 above), T4 60,000. Federal, the chart
        // for line 31800: 10,138 + his amounts 16,129 = 26,267 less his taxable income 20,000 =
        // 6,267, less than 10,138: 31800 = 6,267; 32400 = 4,000 (at most 5,000); credits
        // (16,129 + 1,471 + 6,267 + 4,000) = 27,867 x 14.5% = 4,040.72; 42000 = 8,857.50 -
        // 4,040.72 = 4,816.78. ON428: tax 3,321.67 (the first row); line 58480: 10,298 +
        // 12,747 - 20,000 = 3,045; Ontario takes no tuition this year: no line 58600; amounts
        // 12,747 + 3,045 = 15,792 x 5.05% = 797.50: 2,524.17, under the surtax point; no
        // reduction (588 is less), no LIFT credit; health premium 600. 42800 = 3,124.17. 48500
        // = 4,816.78 + 3,124.17 = 7,940.95.
        {"ON, T4 60,000, a disabled son of 20 transfers",
         [](LinkedReturn &r) {
             buildEmployee(r, ON, 60000, 0);
             addDisabledStudent(r, 12747);
         },
         {{"31800", 6267},
          {"32400", 4000},
          {"33500", 27867},
          {"42000", 4816.78},
          {"42800", 3124.17},
          {"48500", 7940.95}},
         {{"disabilityTransfer", 3045},
          {"tuitionTransfer", 0},
          {"creditAmounts", 15792},
          {"credits", 797.5},
          {"provincialTax", 3124.17}}},
        // The daughter of 13. Federal: supplement 5,914 - (4,000 - 3,464) = 5,378; 10,138 +
        // 5,378 = 15,516, all unused (no income): 31800 = 15,516; credits (16,129 + 1,471 +
        // 15,516) = 33,116 x 14.5% = 4,801.82; 42000 = 8,857.50 - 4,801.82 = 4,055.68. ON428:
        // supplement 6,007 - (4,000 - 3,518) = 5,525; 58480 = 10,298 + 5,525 = 15,823; amounts
        // 12,747 + 15,823 = 28,570 x 5.05% = 1,442.79: 1,878.88; reduction 2 x (294 + 544 for
        // the child under 19) = 1,676 is less; health premium 600. 42800 = 2,478.88. 48500 =
        // 4,055.68 + 2,478.88 = 6,534.56.
        {"ON, T4 60,000, a disabled daughter of 13: the supplement",
         [](LinkedReturn &r) {
             buildEmployee(r, ON, 60000, 0);
             addDisabledChild(r);
         },
         {{"31800", 15516}, {"42000", 4055.68}, {"42800", 2478.88}, {"48500", 6534.56}},
         {{"disabilityTransfer", 15823},
          {"creditAmounts", 28570},
          {"credits", 1442.79},
          {"provincialTax", 2478.88}}},
        // The son of 20 in British Columbia. BC428: tax 49,279 x 5.06% = 2,493.52 + 10,721 x
        // 7.7% = 825.52: 3,319.03; line 58480: 9,699 + 12,932 - 20,000 = 2,631; line 58600:
        // the 3,000 he designated (British Columbia publishes no maximum of its own); amounts
        // 12,932 + 2,631 + 3,000 = 18,563 x 5.06% = 939.29: 2,379.74; tax reduction 562 -
        // 3.56% x 34,980 is below 0. 42800 = 2,379.74. 48500 = 4,816.78 + 2,379.74 =
        // 7,196.52.
        {"BC, T4 60,000, a disabled son of 20 transfers",
         [](LinkedReturn &r) {
             buildEmployee(r, BC, 60000, 0);
             addDisabledStudent(r, 12932);
         },
         {{"31800", 6267}, {"32400", 4000}, {"42800", 2379.74}, {"48500", 7196.52}},
         {{"basicTax", 3319.03},
          {"disabilityTransfer", 2631},
          {"tuitionTransfer", 3000},
          {"creditAmounts", 18563},
          {"credits", 939.29},
          {"provincialTax", 2379.74}}},
        // The daughter of 13 in Manitoba. MB428: tax 6,733.50 (the spouse row); supplement
        // 3,605 - (4,000 - 2,112) = 1,717; 58480 = 6,180 + 1,717 = 7,897; amounts 15,780 +
        // 7,897 = 23,677 x 10.8% = 2,557.12; family tax benefit (MB428-A): 2,065 + her
        // disability amount claimed on line 58480 (line 7) 2,752 + the child (line 9) 2,752 =
        // 7,569 - 9% x 60,000 = 2,169 x 10.8% = 234.25; credits 2,791.37. 42800 = 3,942.13.
        // 48500 = 4,055.68 + 3,942.13 = 7,997.81.
        {"MB, T4 60,000, a disabled daughter of 13: the supplement",
         [](LinkedReturn &r) {
             buildEmployee(r, MB, 60000, 0);
             addDisabledChild(r);
         },
         {{"31800", 15516}, {"42800", 3942.13}, {"48500", 7997.81}},
         {{"disabilityTransfer", 7897},
          {"creditAmounts", 23677},
          {"otherCredits", 234.25},
          {"credits", 2791.37},
          {"provincialTax", 3942.13}}},
        // The daughter of 13 in Nova Scotia. NS428: tax 30,507 x 8.79% = 2,681.57 + 29,493 x
        // 14.95% = 4,409.20: 7,090.77; supplement 3,449 - (4,000 - 2,346) = 1,795; 58480 =
        // 7,341 + 1,795 = 9,136; amounts 11,744 + 9,136 = 20,880 x 8.79% = 1,835.35: 5,255.42;
        // the low-income reduction 300 + 165 - 5% x 45,000 is below 0. 42800 = 5,255.42. 48500
        // = 4,055.68 + 5,255.42 = 9,311.10.
        {"NS, T4 60,000, a disabled daughter of 13: the supplement",
         [](LinkedReturn &r) {
             buildEmployee(r, NS, 60000, 0);
             addDisabledChild(r);
         },
         {{"31800", 15516}, {"42800", 5255.42}, {"48500", 9311.10}},
         {{"basicTax", 7090.77},
          {"disabilityTransfer", 9136},
          {"creditAmounts", 20880},
          {"credits", 1835.35},
          {"provincialTax", 5255.42}}},
        // The son of 20 in New Brunswick. NB428: tax 51,306 x 9.4% = 4,822.76 + 8,694 x 14% =
        // 1,217.16: 6,039.92; 58480: 10,010 + 13,396 - 20,000 = 3,406; 58600: 3,000 (no
        // maximum published); amounts 13,396 + 3,406 + 3,000 = 19,802 x 9.4% = 1,861.39:
        // 4,178.53; the low-income reduction 802 - 3% x 38,081 is below 0. 42800 = 4,178.53.
        // 48500 = 4,816.78 + 4,178.53 = 8,995.31.
        {"NB, T4 60,000, a disabled son of 20 transfers",
         [](LinkedReturn &r) {
             buildEmployee(r, NB, 60000, 0);
             addDisabledStudent(r, 13396);
         },
         {{"31800", 6267}, {"32400", 4000}, {"42800", 4178.53}, {"48500", 8995.31}},
         {{"basicTax", 6039.92},
          {"disabilityTransfer", 3406},
          {"tuitionTransfer", 3000},
          {"creditAmounts", 19802},
          {"credits", 1861.39},
          {"provincialTax", 4178.53}}},
        // The son of 20 in Yukon, whose amounts are the federal lines. YT428: tax 57,375 x 6.4%
        // = 3,672.00 + 2,625 x 9% = 236.25: 3,908.25; line 58480 is federal line 31800, 6,267;
        // line 58600: the 3,000 he designated (at most 5,000); amounts 16,129 + 1,471 + 6,267 +
        // 3,000 = 26,867 x 6.4% = 1,719.49. 42800 = 2,188.76. 48500 = 4,816.78 + 2,188.76 =
        // 7,005.54.
        {"YT, T4 60,000, a disabled son of 20 transfers",
         [](LinkedReturn &r) {
             buildEmployee(r, YT, 60000, 0);
             addDisabledStudent(r, 0);
         },
         {{"31800", 6267}, {"42800", 2188.76}, {"48500", 7005.54}},
         {{"basicTax", 3908.25},
          {"disabilityTransfer", 6267},
          {"tuitionTransfer", 3000},
          {"creditAmounts", 26867},
          {"credits", 1719.49},
          {"provincialTax", 2188.76}}},
    };
    return list;
}

} // namespace

class TestProvincialSteps : public QObject
{
    Q_OBJECT
private slots:
    void wholeReturns_data();
    void wholeReturns();
    void splitIncomeInEveryProvince_data();
    void splitIncomeInEveryProvince();
    void everyProvinceHasItsReadableForm_data();
    void everyProvinceHasItsReadableForm();
    void t1LineGoesToTheProvincialForm();
    void electronicReturnCarriesLine42800Only();
    void electronicReturnCarriesTheTransfers();
};

void TestProvincialSteps::wholeReturns_data()
{
    addProvincialRows(rows());
}

void TestProvincialSteps::wholeReturns()
{
    QFETCH(int, index);
    const QString difference = provincialRowDifference(rows()[size_t(index)]);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestProvincialSteps::splitIncomeInEveryProvince_data()
{
    QTest::addColumn<int>("province");
    QTest::addColumn<double>("splitTax");
    // 10,000 of split income at the province's rate of Form T1206 (docs/TaxFigures2025.md,
    // "tax on split income rate"). With a T4 of 60,000 no step of any province that follows
    // the credits turns on the split income: net and taxable income stay 60,000, and every
    // low-income reduction is 0 at that income. So line 42800 rises by exactly that tax.
    QTest::newRow("AB 15%") << int(AB) << 1500.0;
    QTest::newRow("BC 20.5%") << int(BC) << 2050.0;
    QTest::newRow("MB 17.4%") << int(MB) << 1740.0;
    QTest::newRow("NB 19.5%") << int(NB) << 1950.0;
    QTest::newRow("NL 21.8%") << int(NL) << 2180.0;
    QTest::newRow("NS 21%") << int(NS) << 2100.0;
    QTest::newRow("NT 14.05%") << int(NT) << 1405.0;
    QTest::newRow("NU 11.5%") << int(NU) << 1150.0;
    QTest::newRow("ON 20.53%") << int(ON) << 2053.0;
    QTest::newRow("PE 19%") << int(PE) << 1900.0;
    QTest::newRow("SK 14.5%") << int(SK) << 1450.0;
    QTest::newRow("YT 15%") << int(YT) << 1500.0;
    QTest::newRow("QC: none on the T1") << int(QC) << 0.0;
}

void TestProvincialSteps::splitIncomeInEveryProvince()
{
    QFETCH(int, province);
    QFETCH(double, splitTax);
    LinkedReturn without;
    buildEmployee(without, province, 60000, 0);
    QVERIFY(without.t1);
    without.family.Recalculate(0, nullptr);
    LinkedReturn with;
    buildEmployee(with, province, 60000, 10000);
    QVERIFY(with.t1);
    with.family.Recalculate(0, nullptr);
    QCOMPARE(double(with.t1->f26000), 60000.0);
    QCOMPARE(double(with.t1->f42800), FederalTaxRules::roundCents(without.t1->f42800 + splitTax));
    if (province != QC) {
        auto *form428 = existing<CTaxData_Form>(with.person(), FormType::PROV428);
        QVERIFY(form428);
        QCOMPARE(amountOf(*form428, "splitIncomeTax"), splitTax);
    }
}

void TestProvincialSteps::everyProvinceHasItsReadableForm_data()
{
    QTest::addColumn<int>("province");
    // The steps the province's 428 takes after its dividend tax credit, before line 42800.
    QTest::addColumn<QByteArrayList>("ownSteps");
    QTest::addColumn<QStringList>("ownTitles");
    const QByteArrayList none;
    QTest::newRow("AB") << int(AB) << none << QStringList();
    QTest::newRow("BC") << int(BC) << QByteArrayList{"taxReduction"}
                        << QStringList{"British Columbia tax reduction"};
    QTest::newRow("MB") << int(MB) << none << QStringList();
    QTest::newRow("NB") << int(NB) << QByteArrayList{"lowIncomeCredit"}
                        << QStringList{"New Brunswick low-income tax reduction"};
    QTest::newRow("NL") << int(NL) << QByteArrayList{"lowIncomeCredit"}
                        << QStringList{"Newfoundland and Labrador low-income tax reduction"};
    QTest::newRow("NS") << int(NS) << QByteArrayList{"taxReduction", "lowIncomeCredit"}
                        << QStringList{"Nova Scotia age tax credit",
                                       "Nova Scotia low-income tax reduction"};
    QTest::newRow("NT") << int(NT) << none << QStringList();
    QTest::newRow("NU") << int(NU) << none << QStringList();
    QTest::newRow("ON") << int(ON)
                        << QByteArrayList{"taxReduction", "lowIncomeCredit", "healthPremium"}
                        << QStringList{
                               "Ontario tax reduction",
                               "Line 62140: Low-income individuals and families tax (LIFT) credit",
                               "Ontario health premium"};
    QTest::newRow("PE") << int(PE) << QByteArrayList{"lowIncomeCredit"}
                        << QStringList{"Prince Edward Island low-income tax reduction"};
    QTest::newRow("QC") << int(QC) << none << QStringList();
    QTest::newRow("SK") << int(SK) << none << QStringList();
    QTest::newRow("YT") << int(YT) << none << QStringList();
}

void TestProvincialSteps::everyProvinceHasItsReadableForm()
{
    QFETCH(int, province);
    QFETCH(QByteArrayList, ownSteps);
    QFETCH(QStringList, ownTitles);
    LinkedReturn r;
    QVERIFY(r.setUp(province, kBorn1985));
    r.addSlip(SlipType::T4, {{"box14", 60000}});
    addSplitInterest(r, 10000);
    // A son who transfers his unused disability amount and his tuition, so the lines of the
    // transfers hold amounts wherever the province has the figures.
    addDisabledStudent(r, 0);
    // The return's set-up adds the form, with nobody asking for it; Quebec's has none.
    r.person().addMandatoryForms(Edition::NetFile, province);
    r.family.Recalculate(0, nullptr);
    auto *form428 = existing<CTaxData_Form>(r.person(), FormType::PROV428);
    if (province == QC) {
        QVERIFY(!form428);
        QVERIFY(provincialTaxFormLines(QC).isEmpty());
        return;
    }
    QVERIFY(form428);
    // Only the lines the province's own form has, in its order: the steps every 428 takes,
    // Ontario's surtax before its dividend tax credit, the province's own steps, line 42800.
    QByteArrayList order = {"taxableIncome",   "basicTax",     "basicPersonalAmount",
                            "ageAmount",       "spouseAmount", "dependantAmount",
                            "caregiverAmount", "contributions"};
    // Yukon's amounts are the federal lines, the Canada employment amount among them; the
    // volunteers' amount and the adoption expenses only where the province has them.
    if (province == YT)
        order << "employmentAmount";
    if (province == YT || province == BC || province == MB || province == NB || province == NL)
        order << "volunteerAmount";
    if (province == YT || province == BC || province == MB || province == NL || province == ON)
        order << "adoptionAmount";
    order << "pensionAmount";
    if (province == SK)
        order << "provinceAmounts";
    order << "disabilityAmount"
          << "disabilityTransfer"
          << "tuitionAmount"
          << "tuitionCarriedForward";
    // Alberta, Ontario and Saskatchewan take no tuition this year: no transfer from a child.
    if (province != AB && province != ON && province != SK)
        order << "tuitionTransfer";
    order << "spouseTransfer"
          << "medicalAmount"
          << "dependantsMedical"
          << "creditAmounts"
          << "amountsAtRate"
          << "donationCredit";
    // Manitoba's family tax benefit counts the dependants: its parts (the amounts other than
    // theirs, the dependants counted, the amount for them) stand before it, then the lines of
    // Schedule MB428-A that lead to it, 9% of net income and line 61470.
    if (province == MB)
        order << "reductionBasic"
              << "reductionDependants"
              << "reductionForDependants"
              << "familyIncomeReduction"
              << "familyBenefitAmounts";
    if (province == AB || province == MB)
        order << "otherCredits";
    order << "credits"
          << "splitIncomeTax";
    if (province == ON)
        order << "surtax";
    order << "dividendCredit";
    // Every province but Yukon, whose rate is not published, has the minimum tax lines; every
    // province the foreign tax credit; all but Ontario (whose credit is refundable) take the
    // political contribution credit off the tax; Ontario adds its health premium last.
    if (province != YT)
        order << "minimumTaxCarryover"
              << "additionalMinimumTax";
    // Ontario's tax reduction stands after its parts: the basic reduction, the dependants it
    // counts and the reduction for them.
    if (province == ON)
        order << "reductionBasic"
              << "reductionDependants"
              << "reductionForDependants";
    // Nova Scotia's and Prince Edward Island's low-income tax reductions count the children:
    // their parts stand before them the same way.
    for (const QByteArray &step : ownSteps) {
        if (step == "lowIncomeCredit" && (province == NS || province == PE))
            order << "reductionBasic"
                  << "reductionDependants"
                  << "reductionForDependants";
        if (step != "healthPremium")
            order << step;
    }
    order << "foreignTaxCredit";
    if (province != ON)
        order << "politicalContributions"
              << "politicalCredit";
    if (ownSteps.contains("healthPremium"))
        order << "healthPremium";
    order << "provincialTax";
    // The refundable credits of the province's 479 forms, where the province has ones the
    // return computes, and their total, line 47900.
    if (province == ON)
        order << "careCredit"
              << "politicalContributions"
              << "politicalCredit"
              << "refundableCredits";
    if (province == NT || province == NU)
        order << "costOfLivingIncome"
              << "costOfLivingCredit"
              << "costOfLivingSupplement"
              << "refundableCredits";
    order << "daysInCanada"
          << "daysInYear";
    const QVector<FieldDescription> &lines = form428->shownFields();
    QByteArrayList shown;
    for (const FieldDescription &line : lines)
        shown << line.name;
    QCOMPARE(shown, order);
    // Each line is titled, is a field of the form, and no one can type in it but the political
    // contributions.
    const QString name = QString::fromUtf8(Global_Provs_Info[province].name);
    for (const FieldDescription &line : lines) {
        QVERIFY2(!line.title.isEmpty(), line.name.constData());
        const CField *field = form428->findField(line.name);
        QVERIFY2(field, line.name.constData());
        QCOMPARE(form428->isCalculatedField(*field), line.name != "politicalContributions");
        QCOMPARE(form428->fieldTitle(*field), line.title);
    }
    for (int i = 0; i < ownSteps.size(); ++i)
        QCOMPARE(lines[order.indexOf(ownSteps[i])].title, ownTitles[i]);
    QCOMPARE(lines[order.indexOf("disabilityTransfer")].title,
             QStringLiteral("Line 58480: Disability amount transferred from a dependant"));
    if (order.contains("tuitionTransfer"))
        QCOMPARE(lines[order.indexOf("tuitionTransfer")].title,
                 QStringLiteral("Line 58600: Tuition amount transferred from a child or "
                                "grandchild"));
    QCOMPARE(lines[order.indexOf("credits")].title,
             QStringLiteral("Line 61500: %1 non-refundable tax credits").arg(name));
    QCOMPARE(lines[order.indexOf("splitIncomeTax")].title,
             QStringLiteral("Line 61510: %1 tax on split income (Form T1206)").arg(name));
    QCOMPARE(lines[order.indexOf("provincialTax")].title,
             QStringLiteral("Line 42800: %1 tax").arg(name));
    QCOMPARE(lines[order.indexOf("provincialTax")].section,
             QStringLiteral("Part C – %1 tax").arg(name));
    // The lines shown add up to line 42800 (nothing here is held at 0 or raised to a least
    // tax), which is the T1's.
    int totals = 0;
    const QString missed = firstMissedTotal(*form428, totals);
    QVERIFY2(missed.isEmpty(), qPrintable(missed));
    QCOMPARE(totals, order.contains("refundableCredits") ? 2 : 1);
    // Part B shows what line 58800 is made of, and line 61500's parts.
    double amounts = 0;
    for (int i = order.indexOf("basicPersonalAmount"); i < order.indexOf("creditAmounts"); ++i) {
        if (order[i] != "tuitionCarriedForward")
            amounts += amountOf(*form428, order[i]);
    }
    QCOMPARE(qRound64(amounts * 100), qRound64(amountOf(*form428, "creditAmounts") * 100));
    QVERIFY(amountOf(*form428, "basicPersonalAmount") > 0);
    double credits = amountOf(*form428, "amountsAtRate") + amountOf(*form428, "donationCredit");
    if (order.contains("otherCredits"))
        credits += amountOf(*form428, "otherCredits");
    QCOMPARE(qRound64(credits * 100), qRound64(amountOf(*form428, "credits") * 100));
    // Every amount the plug-in worked out is on a line the person sees.
    QCOMPARE(firstUnshownAmount(*form428), QByteArray());
    QCOMPARE(amountOf(*form428, "provincialTax"), double(r.t1->f42800));
    QCOMPARE(amountOf(*form428, "taxableIncome"), 60000.0);
}

void TestProvincialSteps::t1LineGoesToTheProvincialForm()
{
    for (int province : {int(ON), int(BC), int(QC)}) {
        TaxData_T1New t1;
        t1.setMainTaxProvince(province);
        EditorSink sink;
        QList<BaseTaxPage *> pages;
        t1.createPages(pages, &sink);
        QPushButton *button = nullptr;
        for (BaseTaxPage *page : pages) {
            page->syncData();
            if (!button)
                button = page->findChild<QPushButton *>(QString("goto_%1").arg(FormType::PROV428));
        }
        if (province == QC) {
            // Quebec's T1 has no provincial tax form to go to.
            QVERIFY(!button);
        } else {
            QVERIFY(button);
            QCOMPARE(button->text(), QString("Go to Provincial Tax"));
            button->click();
            QCoreApplication::sendPostedEvents(&sink);
            QCOMPARE(sink.opened, QList<int>{FormType::PROV428});
        }
        qDeleteAll(pages);
    }
}

// The amounts transferred from a dependant are numbered lines of the 428 and of the T1: the
// electronic return carries each under its line (the BC row above).
void TestProvincialSteps::electronicReturnCarriesTheTransfers()
{
    LinkedReturn r;
    buildEmployee(r, BC, 60000, 0);
    addDisabledStudent(r, 12932);
    r.family.Recalculate(0, nullptr);
    auto *form428 = existing<CTaxData_Form>(r.person(), FormType::PROV428);
    QVERIFY(form428);
    NetfileCodeMap codes;
    NetfileGenObjParamStru param;
    param.outputKind = NetfileGenObjParamStru::OutputValueMap;
    param.codes = &codes;
    QCOMPARE(form428->writeEfileRecords(editionByte(Edition::NetFile), param), 2);
    QCOMPARE(codes.keys(), (QList<int>{58480, 58600}));
    QCOMPARE(codes.value(58480).amount, 2631.0);
    QCOMPARE(codes.value(58600).amount, 3000.0);
    r.t1->writeEfileRecords(editionByte(Edition::NetFile), param);
    QCOMPARE(codes.value(31800).amount, 6267.0);
    QCOMPARE(codes.value(32400).amount, 4000.0);
    QCOMPARE(codes.value(42800).amount, 2379.74);
}

void TestProvincialSteps::electronicReturnCarriesLine42800Only()
{
    LinkedReturn r;
    buildEmployee(r, ON, 60000, 10000);
    QVERIFY(r.t1);
    r.family.Recalculate(0, nullptr);
    auto *form428 = existing<CTaxData_Form>(r.person(), FormType::PROV428);
    QVERIFY(form428);
    QCOMPARE(amountOf(*form428, "splitIncomeTax"), 2053.0);
    NetfileCodeMap codes;
    NetfileGenObjParamStru param;
    param.outputKind = NetfileGenObjParamStru::OutputValueMap;
    param.codes = &codes;
    // Without transfers from a dependant the form writes no record: its steps are no line of
    // the electronic return.
    QCOMPARE(form428->writeEfileRecords(editionByte(Edition::NetFile), param), 0);
    QVERIFY(codes.isEmpty());
    // The T1 sends the provincial tax the form worked out, 5,330.95 (the ON row above).
    r.t1->writeEfileRecords(editionByte(Edition::NetFile), param);
    QVERIFY(codes.contains(42800));
    QCOMPARE(codes.value(42800).amount, 5330.95);
}

QV_TEST_MAIN(TestProvincialSteps)
#include "tst_ProvincialSteps.moc"
