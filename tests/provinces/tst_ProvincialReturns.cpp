// Whole returns through Recalculate in every province with a T1 provincial tax: a senior
// couple, a single parent with two children, a low-income single at, just above and far above
// the province's low-income reduction, a person with dividends and a high earner; and where a
// province's figure asks for it, a single senior, medical expenses and an infirm dependant. The
// provincial lines (the 428's amounts, credits, dividend credit, reductions and line 42800)
// are worked out by hand beside each row from the figures in docs/TaxFigures2025.md and the
// federal lines the return holds (which the row's working names); amounts are rounded to the
// cent at each step.
#include <QtTest>

#include "CalcFixture.h"
#include "LinkedReturn.h"
#include "TestMain.h"
#include "marrow/DependantInfoStruct.h"
#include "marrow/FederalSchedules.h"
#include "marrow/FormTables.h"
#include "marrow/TypeCodes.h"

using namespace CalcFixture;
using namespace ProvinceCode;

namespace {

enum Case
{
    SeniorCouple,     // 70 with a pension of 30,000; spouse 68 with a pension of 6,000
    SingleParent,     // 40, single, employment 40,000, children of 10 and 8
    LowIncome,        // 40, single, employment of the row's amount
    Dividends,        // 40, single, employment 30,000, eligible 13,800, other 11,500 (taxable)
    HighEarner,       // 40, single, employment 300,000
    Senior,           // 70, single, a pension of the row's amount
    Medical,          // 40, single, employment of the row's amount, 3,000 of medical expenses
    Caregiver,        // 40, single, employment 60,000, an infirm parent of 70 who lived with the
                      // person, with a net income of the row's amount
    InfirmElsewhere,  // the same parent living elsewhere
    InfirmChild18,    // 40, single, employment 30,000, a son of 18 (born June 2007) with an
                      // impairment who lived with the person, with no net income
    EarningSpouse,    // 40, employment 20,000; a spouse of 38 with employment of the row's amount,
                      // the spouse amount claimed on Schedule 5
    EarningDependant, // 40, single, employment 30,000; a son of 17 claimed as the eligible
                      // dependant on Schedule 5, with a net income of the row's amount
};

// A relationship code other than the person's own children's, and a son's.
constexpr int kParent = 5;
constexpr int kSon = 1;

// The 428's lines the rows assert.
struct Lines428
{
    double creditAmounts;
    double credits;
    double dividendCredit;
    double reductions; // tax reduction plus the low-income reduction or credit
    double tax;        // line 42800
};

// The return's one dependant, with an impairment (1: lived with the person).
void addInfirmDependant(LinkedReturn &r, const QDate &born, int relationship, double netIncome,
                        int infirm)
{
    DependantInfoStruct &dependants = r.family.dependants();
    dependants.AllocData(1);
    DependantRecord &dependant = dependants.record(0);
    dependant.birthDate = born;
    dependant.relationship = relationship;
    dependant.netIncome = netIncome;
    dependant.infirm = infirm;
}

void build(LinkedReturn &r, int province, Case kind, double income)
{
    const bool senior = kind == SeniorCouple || kind == Senior;
    const bool couple = kind == SeniorCouple || kind == EarningSpouse;
    r.setUp(province, senior ? QDate(1955, 3, 1) : QDate(1985, 3, 1),
            couple ? 0 : LinkedReturn::kSingle);
    IndividualTaxData &p = r.person();
    // The province's 428 shows the steps.
    form<CTaxData_Form>(p, FormType::PROV428);
    switch (kind) {
    case SeniorCouple:
        r.addSpouse(province, QDate(1957, 6, 1));
        // The spouse amount is claimed on Schedule 5.
        form<TaxData_Sch5>(p, FormType::SCH5);
        LinkedReturn::addSlip(p, SlipType::T4A, {{"box16", 30000}});
        LinkedReturn::addSlip(*r.family.spouse(), SlipType::T4A, {{"box16", 6000}});
        break;
    case SingleParent:
        // The elder child is claimed as the eligible dependant on Schedule 5.
        r.addChildrenClaimingTheFirst({QDate(2015, 4, 1), QDate(2017, 9, 1)});
        r.addSlip(SlipType::T4, {{"box14", 40000}});
        break;
    case LowIncome:
        r.addSlip(SlipType::T4, {{"box14", income}});
        break;
    case Dividends:
        r.addSlip(SlipType::T4, {{"box14", 30000}});
        r.addSlip(SlipType::T5, {{"box25", 13800}, {"box11", 11500}});
        break;
    case HighEarner:
        r.addSlip(SlipType::T4, {{"box14", 300000}});
        break;
    case Senior:
        LinkedReturn::addSlip(p, SlipType::T4A, {{"box16", income}});
        break;
    case Medical:
        r.addSlip(SlipType::T4, {{"box14", income}});
        r.t1->medSelfAmount = 3000;
        break;
    case Caregiver:
    case InfirmElsewhere:
        r.addSlip(SlipType::T4, {{"box14", 60000}});
        addInfirmDependant(r, QDate(1955, 5, 1), kParent, income,
                           kind == Caregiver ? 1 : DependantRecord::kInfirmLivedElsewhere);
        break;
    case InfirmChild18:
        r.addSlip(SlipType::T4, {{"box14", 30000}});
        addInfirmDependant(r, QDate(2007, 6, 1), kSon, 0, 1);
        break;
    case EarningSpouse:
        r.addSpouse(province, QDate(1987, 6, 1));
        form<TaxData_Sch5>(p, FormType::SCH5);
        r.addSlip(SlipType::T4, {{"box14", 20000}});
        LinkedReturn::addSlip(*r.family.spouse(), SlipType::T4, {{"box14", income}});
        break;
    case EarningDependant: {
        r.addSlip(SlipType::T4, {{"box14", 30000}});
        r.addChildrenClaimingTheFirst({QDate(2008, 2, 1)});
        r.family.dependants().record(0).netIncome = income;
        existing<TaxData_Sch5>(p, FormType::SCH5)->dependantNetIncome = income;
        break;
    }
    }
}

} // namespace

class TestProvincialReturns : public QObject
{
    Q_OBJECT
private slots:
    void provincialLines_data();
    void provincialLines();
    void manitobaFamilyTaxBenefitParts_data();
    void manitobaFamilyTaxBenefitParts();
};

void TestProvincialReturns::provincialLines_data()
{
    QTest::addColumn<int>("province");
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("income");
    QTest::addColumn<double>("creditAmounts");
    QTest::addColumn<double>("credits");
    QTest::addColumn<double>("dividendCredit");
    QTest::addColumn<double>("reductions");
    QTest::addColumn<double>("tax");
    const auto row = [](const char *name, int province, Case kind, double income,
                        const Lines428 &l) {
        QTest::newRow(name) << province << int(kind) << income << l.creditAmounts << l.credits
                            << l.dividendCredit << l.reductions << l.tax;
    };
    // Each row: the 428 amounts (the sum of the named amounts), the credits at the rate, the
    // tax on taxable income less the credits, the dividend credit, the reductions.
    // amounts basic 22,323 + age 6,221 + spouse 16,323 + pension 1,685 = 46,552, x 8% = 3,724.16;
    // tax 2,400 less credits: 0; line 42800 0.00.
    row("AB senior couple", AB, SeniorCouple, 0, {46552, 3724.16, 0, 0, 0});
    // amounts basic 22,323 + eligible dependant 22,323 = 44,646, x 8% = 3,571.68; tax 3,200 less
    // credits: 0; line 42800 0.00.
    row("AB single parent", AB, SingleParent, 0, {44646, 3571.68, 0, 0, 0});
    // amounts basic 22,323 = 22,323, x 8% = 1,785.84; tax 1,600 less credits: 0; line 42800 0.00.
    row("AB low income 20000", AB, LowIncome, 20000, {22323, 1785.84, 0, 0, 0});
    // amounts basic 22,323 = 22,323, x 8% = 1,785.84; tax 4,424 less credits: 2,638.16; dividends
    // 13,800 x 8.12% + 11,500 x 2.18% = 1,371.26: 1,266.90; line 42800 1,266.90.
    row("AB dividends", AB, Dividends, 0, {22323, 1785.84, 1371.26, 0, 1266.9});
    // amounts basic 22,323 = 22,323, x 8% = 1,785.84; tax 33,540.77 less credits: 31,754.93; line
    // 42800 31,754.93.
    row("AB high earner", AB, HighEarner, 0, {22323, 1785.84, 0, 0, 31754.93});
    // The caregiver amount (D): 12,922 less the parent's net income 25,000 above 20,546 (4,454)
    // = 8,468; amounts basic 22,323 + caregiver 8,468 = 30,791, x 8% = 2,463.28; tax 60,000 x 8%
    // = 4,800 less credits: 2,336.72 (no supplemental credit: amounts under 60,000); line 42800
    // 2,336.72.
    row("AB caregiver", AB, Caregiver, 25000, {30791, 2463.28, 0, 0, 2336.72});
    // The infirm dependant amount (D) for a parent living elsewhere: 12,922 less 10,000 above
    // 8,537 (1,463) = 11,459; amounts 22,323 + 11,459 = 33,782, x 8% = 2,702.56; tax 4,800 less
    // credits: 2,097.44; line 42800 2,097.44.
    row("AB infirm dependant elsewhere", AB, InfirmElsewhere, 10000,
        {33782, 2702.56, 0, 0, 2097.44});
    // amounts basic 12,932 + age 5,799 + spouse 6,181 + pension 1,000 = 25,912, x 5.06% =
    // 1,311.15; tax 1,518 less credits: 206.85; reduction 562 - 3.56% x 4,980, at most the tax:
    // 206.85; line 42800 0.00.
    row("BC senior couple", BC, SeniorCouple, 0, {25912, 1311.15, 0, 206.85, 0});
    // amounts basic 12,932 + eligible dependant 11,073 = 24,005, x 5.06% = 1,214.65; tax 2,024
    // less credits: 809.35; reduction 562 - 3.56% x 14,980, at most the tax: 28.71; line 42800
    // 780.64.
    row("BC single parent", BC, SingleParent, 0, {24005, 1214.65, 0, 28.71, 780.64});
    // amounts basic 12,932 = 12,932, x 5.06% = 654.36; tax 1,266.01 less credits: 611.65;
    // reduction 562 - 3.56% x 0, at most the tax: 562; line 42800 49.65.
    row("BC low income 25020", BC, LowIncome, 25020, {12932, 654.36, 0, 562, 49.65});
    // amounts basic 12,932 = 12,932, x 5.06% = 654.36; tax 1,266.06 less credits: 611.70;
    // reduction 562 - 3.56% x 1, at most the tax: 561.96; line 42800 49.74.
    row("BC low income 25021", BC, LowIncome, 25021, {12932, 654.36, 0, 561.96, 49.74});
    // amounts basic 12,932 = 12,932, x 5.06% = 654.36; tax 2,277 less credits: 1,622.64; reduction
    // 562 - 3.56% x 19,980, at most the tax: 0; line 42800 1,622.64.
    row("BC low income 45000", BC, LowIncome, 45000, {12932, 654.36, 0, 0, 1622.64});
    // amounts basic 12,932 = 12,932, x 5.06% = 654.36; tax 2,957.13 less credits: 2,302.77;
    // dividends 13,800 x 12% + 11,500 x 1.96% = 1,881.40: 421.37; reduction 562 - 3.56% x 30,280,
    // at most the tax: 0; line 42800 421.37.
    row("BC dividends", BC, Dividends, 0, {12932, 654.36, 1881.4, 0, 421.37});
    // amounts basic 12,932 = 12,932, x 5.06% = 654.36; tax 38,576.22 less credits: 37,921.86;
    // reduction 562 - 3.56% x 274,980, at most the tax: 0; line 42800 37,921.86.
    row("BC high earner", BC, HighEarner, 0, {12932, 654.36, 0, 0, 37921.86});
    // amounts basic 15,780 + age 3,390.35 + spouse 9,134 - 6,000 = 3,134 + pension 1,000 =
    // 23,304.35, x 10.8% = 2,516.87; family tax benefit (8,260 - 9% x 30,000) x 10.8% = 600.48;
    // tax 3,240 less credits 3,117.35: 122.65; line 42800 122.65.
    row("MB senior couple", MB, SeniorCouple, 0, {23304.35, 3117.35, 0, 0, 122.65});
    // amounts basic 15,780 + eligible dependant 9,134 = 24,914, x 10.8% = 2,690.71; family tax
    // benefit: basic 2,065 + eligible dependant 2,065 + one dependent child 2,752 (the elder
    // child, claimed as the eligible dependant, is not counted again) = 6,882, less 9% x 40,000
    // = 3,282, x 10.8% = 354.46; tax 4,320 less credits 3,045.17: 1,274.83; line 42800 1,274.83.
    row("MB single parent", MB, SingleParent, 0, {24914, 3045.17, 0, 0, 1274.83});
    // amounts basic 15,780 = 15,780, x 10.8% = 1,704.24; family tax benefit (2,065 - 9% x 20,000)
    // x 10.8% = 28.62; tax 2,160 less credits: 427.14; line 42800 427.14.
    row("MB low income 20000", MB, LowIncome, 20000, {15780, 1732.86, 0, 0, 427.14});
    // A son of 18 with an impairment who lived with the person: the caregiver amount 3,605 (no
    // net income, under 12,312; the amount for infirm dependants is also 3,605); amounts basic
    // 15,780 + caregiver 3,605 = 19,385, x 10.8% = 2,093.58; family tax benefit: basic 2,065 +
    // one disabled dependant born in 2007 or earlier 2,752 (line 8; the children of line 9 leave
    // out a dependant counted there) = 4,817, less 9% x 30,000 = 2,700: 2,117, x 10.8% = 228.64;
    // credits 2,322.22; tax 30,000 x 10.8% = 3,240 less credits: 917.78; line 42800 917.78.
    row("MB infirm child of 18", MB, InfirmChild18, 0, {19385, 2322.22, 0, 0, 917.78});
    // The spouse's net income 12,000 leaves the spouse amount (line 58120) at 9,134 - 12,000:
    // 0; amounts basic 15,780, x 10.8% = 1,704.24; family tax benefit: basic 2,065 (line 2 only
    // for a spouse amount claimed on line 58120) less 9% x 20,000 = 1,800: 265, x 10.8% = 28.62;
    // credits 1,732.86; tax 2,160 less credits: 427.14; line 42800 427.14.
    row("MB spouse earning 12000", MB, EarningSpouse, 12000, {15780, 1732.86, 0, 0, 427.14});
    // Spouse amount 9,134 - 5,000 = 4,134; amounts 15,780 + 4,134 = 19,914, x 10.8% = 2,150.71;
    // family tax benefit: basic 2,065 + spouse 2,065 = 4,130, less 1,800: 2,330, x 10.8% =
    // 251.64; credits 2,402.35; tax 2,160 less credits: 0; line 42800 0.00.
    row("MB spouse earning 5000", MB, EarningSpouse, 5000, {19914, 2402.35, 0, 0, 0});
    // The son's net income 10,000 leaves the eligible dependant amount (line 58160) at 0; amounts
    // basic 15,780, x 10.8% = 1,704.24; family tax benefit: basic 2,065 (line 3 only for an
    // amount claimed on line 58160) + the son, 18 or under and claimed on no line 58160, as a
    // dependent child 2,752 = 4,817, less 9% x 30,000 = 2,700: 2,117, x 10.8% = 228.64; credits
    // 1,932.88; tax 3,240 less credits: 1,307.12; line 42800 1,307.12.
    row("MB eligible dependant earning 10000", MB, EarningDependant, 10000,
        {15780, 1932.88, 0, 0, 1307.12});
    // Eligible dependant amount 9,134 - 5,000 = 4,134; amounts 19,914, x 10.8% = 2,150.71; family
    // tax benefit: basic 2,065 + eligible dependant 2,065 (the son claimed on line 3 is not
    // counted again) = 4,130, less 2,700: 1,430, x 10.8% = 154.44; credits 2,305.15; tax 3,240
    // less credits: 934.85; line 42800 934.85.
    row("MB eligible dependant earning 5000", MB, EarningDependant, 5000,
        {19914, 2305.15, 0, 0, 934.85});
    // amounts basic 15,780 = 15,780, x 10.8% = 1,704.24; tax 6,134.25 less credits: 4,430.01;
    // dividends 13,800 x 8% + 11,500 x 0.7835% = 1,194.10: 3,235.91; line 42800 3,235.91.
    row("MB dividends", MB, Dividends, 0, {15780, 1704.24, 1194.1, 0, 3235.91});
    // amounts basic 7,890 = 7,890, x 10.8% = 852.12; tax 46,633.50 less credits: 45,781.38; line
    // 42800 45,781.38.
    row("MB high earner", MB, HighEarner, 0, {7890, 852.12, 0, 0, 45781.38});
    // amounts basic 13,396 + age 6,037 + spouse 5,550 + pension 1,000 = 25,983, x 9.4% = 2,442.40;
    // tax 2,820 less credits: 377.60; low-income reduction 802 + 802 (spouse) - 3% x (family
    // 36,000 - 21,919) = 1,181.57, at most the tax: 377.60; line 42800 0.00.
    row("NB senior couple", NB, SeniorCouple, 0, {25983, 2442.4, 0, 377.6, 0});
    // amounts basic 13,396 + eligible dependant 10,499 = 23,895, x 9.4% = 2,246.13; tax 3,760 less
    // credits: 1,513.87; low-income reduction 802 + 802 (eligible dependant) - 3% x (40,000 -
    // 21,919) = 1,061.57; line 42800 452.30.
    row("NB single parent", NB, SingleParent, 0, {23895, 2246.13, 0, 1061.57, 452.3});
    // amounts basic 13,396 = 13,396, x 9.4% = 1,259.22; tax 1,880 less credits: 620.78; low-income
    // reduction 802 (net income under 21,919), at most the tax: 620.78; line 42800 0.00.
    row("NB low income 20000", NB, LowIncome, 20000, {13396, 1259.22, 0, 620.78, 0});
    // amounts basic 13,396 = 13,396, x 9.4% = 1,259.22; tax 5,381.92 less credits: 4,122.70;
    // dividends 13,800 x 14% + 11,500 x 2.75% = 2,248.25: 1,874.45; line 42800 1,874.45.
    row("NB dividends", NB, Dividends, 0, {13396, 1259.22, 2248.25, 0, 1874.45});
    // amounts basic 13,396 = 13,396, x 9.4% = 1,259.22; tax 47,435.54 less credits: 46,176.32;
    // line 42800 46,176.32.
    row("NB high earner", NB, HighEarner, 0, {13396, 1259.22, 0, 0, 46176.32});
    // amounts basic 11,067 + age 7,064 + spouse 3,948 + pension 1,000 = 23,079, x 8.7% =
    // 2,007.87; tax 2,610 less credits: 602.13; low-income reduction 997 + 557 (spouse) = 1,554,
    // family 36,000 under the 40,460 base, at most the tax: 602.13; line 42800 0.00.
    row("NL senior couple", NL, SeniorCouple, 0, {23079, 2007.87, 0, 602.13, 0});
    // amounts basic 11,067 + eligible dependant 9,043 = 20,110, x 8.7% = 1,749.57; tax 3,480 less
    // credits: 1,730.43; low-income reduction 997 + 557 (eligible dependant) = 1,554, 40,000
    // under the 40,460 base; line 42800 176.43.
    row("NL single parent", NL, SingleParent, 0, {20110, 1749.57, 0, 1554, 176.43});
    // amounts basic 11,067 = 11,067, x 8.7% = 962.83; tax 1,740 less credits: 777.17; low-income
    // reduction 997 (20,000 under the 23,928 base), at most the tax: 777.17; line 42800 0.00.
    row("NL low income 20000", NL, LowIncome, 20000, {11067, 962.83, 0, 777.17, 0});
    // amounts basic 11,067 = 11,067, x 8.7% = 962.83; tax 5,455.36 less credits: 4,492.53;
    // dividends 13,800 x 6.3% + 11,500 x 3.2% = 1,237.40: 3,255.13; line 42800 3,255.13.
    row("NL dividends", NL, Dividends, 0, {11067, 962.83, 1237.4, 0, 3255.13});
    // amounts basic 11,067 = 11,067, x 8.7% = 962.83; tax 48,291.72 less credits: 47,328.89; line
    // 42800 47,328.89.
    row("NL high earner", NL, HighEarner, 0, {11067, 962.83, 0, 0, 47328.89});
    // Medical expenses 3,000 less the lesser of 2,411 (D) and 3% x 40,000 = 1,200: 1,800; amounts
    // basic 11,067 + medical 1,800 = 12,867, x 8.7% = 1,119.43; tax 40,000 x 8.7% = 3,480 less
    // credits: 2,360.57; low-income reduction 997 - 16% x 16,072: 0; line 42800 2,360.57.
    row("NL medical 40000", NL, Medical, 40000, {12867, 1119.43, 0, 0, 2360.57});
    // 3% x 100,000 = 3,000 is above 2,411 (D): medical 3,000 - 2,411 = 589; amounts 11,067 + 589
    // = 11,656, x 8.7% = 1,014.07; tax 44,192 x 8.7% = 3,844.704 + 44,190 x 14.5% = 6,407.55 +
    // 11,618 x 15.8% = 1,835.644: 12,087.90 less credits: 11,073.83; line 42800 11,073.83.
    row("NL medical 100000", NL, Medical, 100000, {11656, 1014.07, 0, 0, 11073.83});
    // amounts basic 11,744 + age 5,734 (under 30,828) + spouse 11,744 - (6,000 - 874) = 6,618 +
    // pension 1,173 (of 30,000) = 25,269, x 8.79% = 2,221.15; tax 2,637 less credits: 415.85; no
    // age tax credit (taxable income not under 24,000); low-income reduction 600 - 5% x 21,000,
    // at most the tax: 0; line 42800 415.85.
    row("NS senior couple", NS, SeniorCouple, 0, {25269, 2221.15, 0, 0, 415.85});
    // amounts basic 11,744 + eligible dependant 11,744 = 23,488, x 8.79% = 2,064.60; tax 4,100.77
    // less credits: 2,036.17; low-income reduction 765 - 5% x 25,000, at most the tax: 0; line
    // 42800 2,036.17.
    row("NS single parent", NS, SingleParent, 0, {23488, 2064.6, 0, 0, 2036.17});
    // A single senior: amounts basic 11,744 + age 5,734 (30,000 under 30,828) + pension 1,173 =
    // 18,651, x 8.79% = 1,639.42; tax 30,000 x 8.79% = 2,637 less credits: 997.58; no age tax
    // credit (not under 24,000); low-income reduction 300 - 5% x 15,000: 0; line 42800 997.58.
    row("NS senior 30000", NS, Senior, 30000, {18651, 1639.42, 0, 0, 997.58});
    // On the slope: age 5,734 - 15% x (50,000 - 30,828) = 2,875.80: 2,858.20; amounts 11,744 +
    // 2,858.20 + 1,173 = 15,775.20, x 8.79% = 1,386.64; tax 30,507 x 8.79% = 2,681.5653 +
    // 19,493 x 14.95% = 2,914.2035: 5,595.77 less credits: 4,209.13; line 42800 4,209.13.
    row("NS senior 50000", NS, Senior, 50000, {15775.2, 1386.64, 0, 0, 4209.13});
    // amounts basic 11,744 = 11,744, x 8.79% = 1,032.30; tax 1,318.50 less credits: 286.20; low-
    // income reduction 300 - 5% x 0, at most the tax: 286.20; line 42800 0.00.
    row("NS low income 15000", NS, LowIncome, 15000, {11744, 1032.3, 0, 286.2, 0});
    // amounts basic 11,744 = 11,744, x 8.79% = 1,032.30; tax 1,318.59 less credits: 286.29; low-
    // income reduction 300 - 5% x 1, at most the tax: 286.29; line 42800 0.00.
    row("NS low income 15001", NS, LowIncome, 15001, {11744, 1032.3, 0, 286.29, 0});
    // amounts basic 11,744 = 11,744, x 8.79% = 1,032.30; tax 1,758 less credits: 725.70; low-
    // income reduction 300 - 5% x 5,000, at most the tax: 50; line 42800 675.70.
    row("NS low income 20000", NS, LowIncome, 20000, {11744, 1032.3, 0, 50, 675.7});
    // amounts basic 11,744 = 11,744, x 8.79% = 1,032.30; tax 2,637 less credits: 1,604.70; low-
    // income reduction 300 - 5% x 15,000, at most the tax: 0; line 42800 1,604.70.
    row("NS low income 30000", NS, LowIncome, 30000, {11744, 1032.3, 0, 0, 1604.7});
    // amounts basic 11,744 = 11,744, x 8.79% = 1,032.30; tax 6,388.12 less credits: 5,355.82;
    // dividends 13,800 x 8.85% + 11,500 x 1.5% = 1,393.80: 3,962.02; low-income reduction 300 - 5%
    // x 40,300, at most the tax: 0; line 42800 3,962.02.
    row("NS dividends", NS, Dividends, 0, {11744, 1032.3, 1393.8, 0, 3962.02});
    // amounts basic 11,744 = 11,744, x 8.79% = 1,032.30; tax 53,862.73 less credits: 52,830.43;
    // low-income reduction 300 - 5% x 285,000, at most the tax: 0; line 42800 52,830.43.
    row("NS high earner", NS, HighEarner, 0, {11744, 1032.3, 0, 0, 52830.43});
    // amounts basic 17,842 + age 8,727 (under 45,522) + spouse 17,842 - 6,000 = 11,842 + pension
    // 1,000 = 39,411, x 5.9% = 2,325.25; tax 1,770 less credits: 0; line 42800 0.00.
    row("NT senior couple", NT, SeniorCouple, 0, {39411, 2325.25, 0, 0, 0});
    // amounts basic 17,842 + eligible dependant 17,842 = 35,684, x 5.9% = 2,105.36; tax 2,360
    // less credits: 254.64; line 42800 254.64.
    row("NT single parent", NT, SingleParent, 0, {35684, 2105.36, 0, 0, 254.64});
    // amounts basic 17,842 = 17,842, x 5.9% = 1,052.68; tax 1,180 less credits: 127.32; line 42800
    // 127.32.
    row("NT low income 20000", NT, LowIncome, 20000, {17842, 1052.68, 0, 0, 127.32});
    // amounts basic 17,842 = 17,842, x 5.9% = 1,052.68; tax 3,352.77 less credits: 2,300.09;
    // dividends 13,800 x 11.5% + 11,500 x 6% = 2,277: 23.09; line 42800 23.09.
    row("NT dividends", NT, Dividends, 0, {17842, 1052.68, 2277, 0, 23.09});
    // amounts basic 17,842 = 17,842, x 5.9% = 1,052.68; tax 33,879.60 less credits: 32,826.92;
    // line 42800 32,826.92.
    row("NT high earner", NT, HighEarner, 0, {17842, 1052.68, 0, 0, 32826.92});
    // amounts basic 19,274 + age 12,303 (under 45,522) + spouse 19,274 - 6,000 = 13,274 + pension
    // 2,000 = 46,851, x 4% = 1,874.04; tax 1,200 less credits: 0; line 42800 0.00.
    row("NU senior couple", NU, SeniorCouple, 0, {46851, 1874.04, 0, 0, 0});
    // amounts basic 19,274 + eligible dependant 19,274 (the child has no income) = 38,548, x 4% =
    // 1,541.92; tax 1,600 less credits: 58.08; line 42800 58.08.
    row("NU single parent", NU, SingleParent, 0, {38548, 1541.92, 0, 0, 58.08});
    // amounts basic 19,274 = 19,274, x 4% = 770.96; tax 800 less credits: 29.04; line 42800 29.04.
    row("NU low income 20000", NU, LowIncome, 20000, {19274, 770.96, 0, 0, 29.04});
    // amounts basic 19,274 = 19,274, x 4% = 770.96; tax 2,229.79 less credits: 1,458.83; dividends
    // 13,800 x 5.51% + 11,500 x 2.61% = 1,060.53: 398.30; line 42800 398.30.
    row("NU dividends", NU, Dividends, 0, {19274, 770.96, 1060.53, 0, 398.3});
    // amounts basic 19,274 = 19,274, x 4% = 770.96; tax 26,223.51 less credits: 25,452.55; line
    // 42800 25,452.55.
    row("NU high earner", NU, HighEarner, 0, {19274, 770.96, 0, 0, 25452.55});
    // The caregiver amount (D) 5,913 less the parent's net income 22,000 above 20,197 (1,803)
    // = 4,110; amounts 19,274 + 4,110 = 23,384, x 4% = 935.36; tax 54,707 x 4% = 2,188.28 +
    // 5,293 x 7% = 370.51: 2,558.79 less credits: 1,623.43; line 42800 1,623.43.
    row("NU caregiver", NU, Caregiver, 22000, {23384, 935.36, 0, 0, 1623.43});
    // amounts basic 12,747 + age 6,223 + spouse 5,905 + pension 1,762 = 26,637, x 5.05% =
    // 1,345.17; tax 1,515 less credits: 169.83; reduction 2 x (294 + 544 x 0) less the tax:
    // 169.83; LIFT 0; premium 300; line 42800 300.00.
    row("ON senior couple", ON, SeniorCouple, 0, {26637, 1345.17, 0, 169.83, 300});
    // amounts basic 12,747 + eligible dependant 10,823 = 23,570, x 5.05% = 1,190.29; tax 2,020
    // less credits: 829.71; reduction 2 x (294 + 544 x 2) less the tax: 829.71; LIFT 0; premium
    // 450; line 42800 450.00.
    row("ON single parent", ON, SingleParent, 0, {23570, 1190.29, 0, 829.71, 450});
    // amounts basic 12,747 = 12,747, x 5.05% = 643.72; tax 757.50 less credits: 113.78; reduction
    // 2 x (294 + 544 x 0) less the tax: 113.78; LIFT 0; premium 0; line 42800 0.00.
    row("ON low income 15000", ON, LowIncome, 15000, {12747, 643.72, 0, 113.78, 0});
    // amounts basic 12,747 = 12,747, x 5.05% = 643.72; tax 1,010 less credits: 366.28; reduction 2
    // x (294 + 544 x 0) less the tax: 221.72; LIFT 144.56; premium 0; line 42800 0.00.
    row("ON low income 20000", ON, LowIncome, 20000, {12747, 643.72, 0, 366.28, 0});
    // amounts basic 12,747 = 12,747, x 5.05% = 643.72; tax 2,020 less credits: 1,376.28; reduction
    // 2 x (294 + 544 x 0) less the tax: 0; LIFT 500; premium 450; line 42800 1,326.28.
    row("ON low income 40000", ON, LowIncome, 40000, {12747, 643.72, 0, 500, 1326.28});
    // amounts basic 12,747 = 12,747, x 5.05% = 643.72; tax 2,891.62 less credits: 2,247.90;
    // dividends 13,800 x 10% + 11,500 x 2.9863% = 1,723.42: 524.48; reduction 2 x (294 + 544 x 0)
    // less the tax: 63.52; LIFT 0; premium 600; line 42800 1,060.96.
    row("ON dividends", ON, Dividends, 0, {12747, 643.72, 1723.42, 63.52, 1060.96});
    // amounts basic 12,747 = 12,747, x 5.05% = 643.72; tax 31,485.60 less credits: 30,841.88;
    // surtax 13,498.93: 44,340.81; reduction 2 x (294 + 544 x 0) less the tax: 0; LIFT 0; premium
    // 900; line 42800 45,240.81.
    row("ON high earner", ON, HighEarner, 0, {12747, 643.72, 0, 0, 45240.81});
    // amounts basic 14,250 + age 6,510 + spouse 7,313 + pension 1,000 (of 30,000) = 29,073, x 9.5%
    // = 2,761.94 (2,761.935 to the cent); tax 2,850 less credits: 88.06; low-income reduction
    // 1,200 - 5% x 13,750, at most the tax: 88.06; line 42800 0.00.
    row("PE senior couple", PE, SeniorCouple, 0, {29073, 2761.94, 0, 88.06, 0});
    // amounts basic 14,250 + eligible dependant 12,103 = 26,353, x 9.5% = 2,503.54; tax 4,064.88
    // less credits: 1,561.34; low-income reduction 1,000 - 5% x 17,750, at most the tax: 112.50;
    // line 42800 1,448.84.
    row("PE single parent", PE, SingleParent, 0, {26353, 2503.54, 0, 112.5, 1448.84});
    // amounts basic 14,250 = 14,250, x 9.5% = 1,353.75; tax 2,113.75 less credits: 760; low-income
    // reduction 350 - 5% x 0, at most the tax: 350; line 42800 410.00.
    row("PE low income 22250", PE, LowIncome, 22250, {14250, 1353.75, 0, 350, 410});
    // amounts basic 14,250 = 14,250, x 9.5% = 1,353.75; tax 2,113.85 less credits: 760.10; low-
    // income reduction 350 - 5% x 1, at most the tax: 349.95; line 42800 410.15.
    row("PE low income 22251", PE, LowIncome, 22251, {14250, 1353.75, 0, 349.95, 410.15});
    // amounts basic 14,250 = 14,250, x 9.5% = 1,353.75; tax 2,565 less credits: 1,211.25; low-
    // income reduction 350 - 5% x 4,750, at most the tax: 112.50; line 42800 1,098.75.
    row("PE low income 27000", PE, LowIncome, 27000, {14250, 1353.75, 0, 112.5, 1098.75});
    // amounts basic 14,250 = 14,250, x 9.5% = 1,353.75; tax 4,064.88 less credits: 2,711.13; low-
    // income reduction 350 - 5% x 17,750, at most the tax: 0; line 42800 2,711.13.
    row("PE low income 40000", PE, LowIncome, 40000, {14250, 1353.75, 0, 0, 2711.13});
    // amounts basic 14,250 = 14,250, x 9.5% = 1,353.75; tax 6,125.79 less credits: 4,772.04;
    // dividends 13,800 x 10.5% + 11,500 x 1.3% = 1,598.50: 3,173.54; low-income reduction 350 - 5%
    // x 33,050, at most the tax: 0; line 42800 3,173.54.
    row("PE dividends", PE, Dividends, 0, {14250, 1353.75, 1598.5, 0, 3173.54});
    // amounts basic 14,250 = 14,250, x 9.5% = 1,353.75; tax 50,650.15 less credits: 49,296.40;
    // low-income reduction 350 - 5% x 277,750, at most the tax: 0; line 42800 49,296.40.
    row("PE high earner", PE, HighEarner, 0, {14250, 1353.75, 0, 0, 49296.4});
    // The caregiver amount 2,446 less the parent's net income 12,047 above 11,953 (D) = 2,352;
    // amounts 14,250 + 2,352 = 16,602, x 9.5% = 1,577.19; tax 33,328 x 9.5% = 3,166.16 + 26,672
    // x 13.47% = 3,592.7184: 6,758.88 less credits: 5,181.69; low-income reduction 350 - 5% x
    // 37,750: 0; line 42800 5,181.69.
    row("PE caregiver", PE, Caregiver, 12047, {16602, 1577.19, 0, 0, 5181.69});
    // amounts basic 19,491 + age 5,785 (under 43,065) + spouse 15,440 + pension 1,000 + senior
    // supplement 2,028 = 43,744, x 10.5% = 4,593.12; tax 3,150 less credits: 0; line 42800 0.00.
    row("SK senior couple", SK, SeniorCouple, 0, {43744, 4593.12, 0, 0, 0});
    // amounts basic 19,491 + eligible dependant 19,491 + dependent child 7,704 (the younger
    // child: the elder is claimed as the eligible dependant) = 46,686, x 10.5% = 4,902.03; tax
    // 4,200 less credits: 0; line 42800 0.00.
    row("SK single parent", SK, SingleParent, 0, {46686, 4902.03, 0, 0, 0});
    // amounts basic 19,491 = 19,491, x 10.5% = 2,046.56; tax 2,100 less credits: 53.44; line 42800
    // 53.44.
    row("SK low income 20000", SK, LowIncome, 20000, {19491, 2046.56, 0, 0, 53.44});
    // amounts basic 19,491 = 19,491, x 10.5% = 2,046.56; tax 5,843.24 less credits: 3,796.68;
    // dividends 13,800 x 11% + 11,500 x 2.519% = 1,807.69: 1,988.99; line 42800 1,988.99.
    row("SK dividends", SK, Dividends, 0, {19491, 2046.56, 1807.69, 0, 1988.99});
    // amounts basic 19,491 = 19,491, x 10.5% = 2,046.56; tax 39,375.74 less credits: 37,329.18;
    // line 42800 37,329.18.
    row("SK high earner", SK, HighEarner, 0, {19491, 2046.56, 0, 0, 37329.18});
    // amounts basic 16,129 + 30100 9,028 + 30300 10,129 + 31400 2,000 = 37,286, x 6.4% = 2,386.30;
    // tax 1,920 less credits: 0; line 42800 0.00.
    row("YT senior couple", YT, SeniorCouple, 0, {37286, 2386.3, 0, 0, 0});
    // amounts basic 16,129 + 30400 16,129 + 31260 1,471 = 33,729, x 6.4% = 2,158.66; tax 2,560
    // less credits: 401.34; line 42800 401.34.
    row("YT single parent", YT, SingleParent, 0, {33729, 2158.66, 0, 0, 401.34});
    // amounts basic 16,129 + 31260 1,471 = 17,600, x 6.4% = 1,126.40; tax 1,280 less credits:
    // 153.60; line 42800 153.60.
    row("YT low income 20000", YT, LowIncome, 20000, {17600, 1126.4, 0, 0, 153.6});
    // amounts basic 16,129 + 31260 1,471 = 17,600, x 6.4% = 1,126.40; tax 3,539.20 less credits:
    // 2,412.80; dividends 13,800 x 12.02% + 11,500 x 0.67% = 1,735.81: 676.99; line 42800 676.99.
    row("YT dividends", YT, Dividends, 0, {17600, 1126.4, 1735.81, 0, 676.99});
    // amounts basic 14,538 + 31260 1,471 = 16,009, x 6.4% = 1,024.58; tax 31,348.24 less credits:
    // 30,323.66; line 42800 30,323.66.
    row("YT high earner", YT, HighEarner, 0, {16009, 1024.58, 0, 0, 30323.66});
}

void TestProvincialReturns::provincialLines()
{
    QFETCH(int, province);
    QFETCH(int, kind);
    QFETCH(double, income);
    QFETCH(double, creditAmounts);
    QFETCH(double, credits);
    QFETCH(double, dividendCredit);
    QFETCH(double, reductions);
    QFETCH(double, tax);
    LinkedReturn r;
    build(r, province, Case(kind), income);
    QVERIFY(r.t1);
    r.family.Recalculate(0, nullptr);
    auto *form428 = existing<CTaxData_Form>(r.person(), FormType::PROV428);
    QVERIFY(form428);
    const double actual[] = {amountOf(*form428, "creditAmounts"), amountOf(*form428, "credits"),
                             amountOf(*form428, "dividendCredit"),
                             amountOf(*form428, "taxReduction") +
                                 amountOf(*form428, "lowIncomeCredit"),
                             double(r.t1->f42800)};
    const double expected[] = {creditAmounts, credits, dividendCredit, reductions, tax};
    const QString seen = QString("428: %1 %2 %3 %4 %5; T1 30800 %6 31200 %7 31260 %8 31400 %9 "
                                 "30300 %10 30400 %11 23600 %12 26000 %13 33200 %14")
                             .arg(actual[0], 0, 'f', 2)
                             .arg(actual[1], 0, 'f', 2)
                             .arg(actual[2], 0, 'f', 2)
                             .arg(actual[3], 0, 'f', 2)
                             .arg(actual[4], 0, 'f', 2)
                             .arg(double(r.t1->f30800), 0, 'f', 2)
                             .arg(double(r.t1->f31200), 0, 'f', 2)
                             .arg(double(r.t1->f31260), 0, 'f', 2)
                             .arg(double(r.t1->f31400), 0, 'f', 2)
                             .arg(double(r.t1->f30300), 0, 'f', 2)
                             .arg(double(r.t1->f30400), 0, 'f', 2)
                             .arg(double(r.t1->f23600), 0, 'f', 2)
                             .arg(double(r.t1->f26000), 0, 'f', 2)
                             .arg(double(r.t1->f33200), 0, 'f', 2);
    for (int i = 0; i < 5; ++i)
        QVERIFY2(qAbs(actual[i] - expected[i]) < 0.001, qPrintable(seen));
}

// The parts of Manitoba's family tax benefit the provincial form shows above line 61470: the
// amounts other than the dependants' (lines 1 to 7), the dependants counted (lines 8 and 9), the
// amount for them, and the benefit; the working of each row is beside its row of
// provincialLines.
void TestProvincialReturns::manitobaFamilyTaxBenefitParts_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("income");
    QTest::addColumn<double>("amounts");
    QTest::addColumn<int>("counted");
    QTest::addColumn<double>("forThem");
    QTest::addColumn<double>("benefit");
    QTest::newRow("infirm child of 18: one dependant")
        << int(InfirmChild18) << 0.0 << 2065.0 << 1 << 2752.0 << 228.64;
    QTest::newRow("spouse amount 0: no spouse line")
        << int(EarningSpouse) << 12000.0 << 2065.0 << 0 << 0.0 << 28.62;
    QTest::newRow("spouse amount 4,134: the spouse line")
        << int(EarningSpouse) << 5000.0 << 4130.0 << 0 << 0.0 << 251.64;
    QTest::newRow("eligible dependant amount 0: a dependent child")
        << int(EarningDependant) << 10000.0 << 2065.0 << 1 << 2752.0 << 228.64;
    QTest::newRow("eligible dependant amount 4,134: the eligible dependant line")
        << int(EarningDependant) << 5000.0 << 4130.0 << 0 << 0.0 << 154.44;
    // A single parent (lines 1 and 3) with one dependent child beside the eligible dependant.
    QTest::newRow("single parent") << int(SingleParent) << 0.0 << 4130.0 << 1 << 2752.0 << 354.46;
}

void TestProvincialReturns::manitobaFamilyTaxBenefitParts()
{
    QFETCH(int, kind);
    QFETCH(double, income);
    QFETCH(double, amounts);
    QFETCH(int, counted);
    QFETCH(double, forThem);
    QFETCH(double, benefit);
    LinkedReturn r;
    build(r, ProvinceCode::MB, Case(kind), income);
    QVERIFY(r.t1);
    r.family.Recalculate(0, nullptr);
    auto *form428 = existing<CTaxData_Form>(r.person(), FormType::PROV428);
    QVERIFY(form428);
    const auto *dependants =
        dynamic_cast<const CIntField *>(form428->findField("reductionDependants"));
    QVERIFY(dependants);
    QCOMPARE(amountOf(*form428, "reductionBasic"), amounts);
    QCOMPARE(int(*dependants), counted);
    QCOMPARE(amountOf(*form428, "reductionForDependants"), forThem);
    QCOMPARE(amountOf(*form428, "otherCredits"), benefit);
}

QV_TEST_MAIN(TestProvincialReturns)
#include "tst_ProvincialReturns.moc"
