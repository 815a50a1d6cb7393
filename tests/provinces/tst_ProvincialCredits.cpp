// The credit amounts of the provincial schedules through Recalculate with the real plug-ins:
// tuition and its carry-forward (Schedule 11), the amounts transferred from a spouse
// (Schedule 2), the medical expenses of other dependants and the disability supplement of a
// person under 18. Every figure is worked by hand beside its row, line by line as the province's
// 428 takes it, from docs/TaxFigures2025.md (the province's brackets, credit rate, basic personal
// amount and the rows named). A T4 carries box 14 only, so no contributions are claimed; net and
// taxable income are the T4's amount.
#include <QtTest>

#include "CalcFixture.h"
#include "LinkedReturn.h"
#include "TestMain.h"
#include "marrow/DependantInfoStruct.h"
#include "marrow/FederalForms.h"
#include "marrow/FieldDescriptions.h"
#include "marrow/InvestmentSlips.h"
#include "marrow/TaxData_T1New.h"
#include "marrow/TypeCodes.h"

using namespace CalcFixture;
using namespace ProvinceCode;

namespace {

const QDate kBorn2003(2003, 2, 1);
const QDate kBorn1985(1985, 3, 1);

// A T2202 of one session: the months of part-time and of full-time enrolment and the fees.
void addTuition(LinkedReturn &r, int partTimeMonths, int fullTimeMonths, double fees)
{
    auto *t2202 = dynamic_cast<TaxData_Slip_T2202 *>(r.addSlip(SlipType::T2202, {}));
    QVERIFY(t2202);
    t2202->periods.intAt(0, 0) = partTimeMonths;
    t2202->periods.intAt(0, 1) = fullTimeMonths;
    t2202->periods.amountAt(0, 2) = fees;
}

// A single person with a T4 of the amount and the provincial tax form.
void buildEmployee(LinkedReturn &r, int province, const QDate &born, double employment)
{
    QVERIFY(r.setUp(province, born));
    form<CTaxData_Form>(r.person(), FormType::PROV428);
    r.addSlip(SlipType::T4, {{"box14", employment}});
}

// The student of the whole-return rows: born 2003 (too young for the Canada training credit,
// so the federal fees stay whole), a T4 of 50,000, eight full-time months with 6,000 of fees
// and the unused provincial amount of earlier years typed on the return.
void buildStudent(LinkedReturn &r, int province, double carryForward)
{
    buildEmployee(r, province, kBorn2003, 50000);
    addTuition(r, 0, 8, 6000);
    r.t1->provTuitionCarryForward = carryForward;
}

// Married in Ontario, a T4 of 60,000, the provincial Schedule 2 when asked for, and the
// spouse's return in the file with the disability amount.
void buildOntarioCouple(LinkedReturn &r, double spouseEmployment, bool schedule2 = true)
{
    QVERIFY(r.setUp(ON, kBorn1985, 0));
    TaxData_T1New *spouse = r.addSpouse(ON, QDate(1987, 6, 1));
    QVERIFY(spouse);
    spouse->disabilityFlag = 1;
    form<CTaxData_Form>(r.person(), FormType::PROV428);
    if (schedule2)
        form<CTaxData_Form>(r.person(), FormType::ON_S2);
    r.addSlip(SlipType::T4, {{"box14", 60000}});
    if (spouseEmployment > 0)
        LinkedReturn::addSlip(*r.family.spouse(), SlipType::T4, {{"box14", spouseEmployment}});
}

// A dependent parent born 1950 with 10,000 of net income and 20,000 of medical expenses.
void addParentWithMedical(LinkedReturn &r)
{
    DependantInfoStruct &dependants = r.family.dependants();
    dependants.AllocData(1);
    dependants.record(0).birthDate = QDate(1950, 4, 1);
    dependants.record(0).relationship = 5;
    dependants.record(0).netIncome = 10000;
    r.t1->dependantMedical.amountAt(0, 0) = 20000;
}

using Row = ProvincialRow;

// One student per province. Tuition 6,000 + carry-forward 1,875 = 7,875 where the province
// still has the credit (MB also the education amount 8 x 400 = 3,200); the carry-forward alone
// in AB, ON and SK. Taxable income 50,000 leaves room for all of it in every province (the
// income less the basic personal amount), so nothing is carried forward. No low-income
// reduction, tax reduction or family benefit reaches 50,000.
const std::vector<Row> &studentRows()
{
    static const std::vector<Row> list = {
        // AB428: tax 50,000 x 8% = 4,000.00; amounts 22,323 + 1,875 = 24,198 x 8% = 1,935.84
        // (under 60,000: no supplemental credit). 42800 = 2,064.16.
        {"AB student: the carry-forward only",
         [](LinkedReturn &r) { buildStudent(r, AB, 1875); },
         {{"26000", 50000}, {"42800", 2064.16}},
         {{"tuitionAmount", 1875},
          {"tuitionCarriedForward", 0},
          {"creditAmounts", 24198},
          {"credits", 1935.84},
          {"provincialTax", 2064.16}}},
        // BC428: tax 49,279 x 5.06% = 2,493.52 + 721 x 7.7% = 55.52: 2,549.03 (to the cent on
        // the sum 2,549.0344); amounts 12,932 + 7,875 = 20,807 x 5.06% = 1,052.83; tax reduction
        // 562 - 3.56% x 24,980 is below 0. 42800 = 1,496.20.
        {"BC student: tuition and carry-forward",
         [](LinkedReturn &r) { buildStudent(r, BC, 1875); },
         {{"42800", 1496.2}},
         {{"tuitionAmount", 7875},
          {"creditAmounts", 20807},
          {"credits", 1052.83},
          {"provincialTax", 1496.2}}},
        // MB428: tax 47,000 x 10.8% = 5,076.00 + 3,000 x 12.75% = 382.50: 5,458.50; tuition
        // 6,000 + education 8 x 400 = 3,200 + 1,875 = 11,075; amounts 15,780 + 11,075 = 26,855
        // x 10.8% = 2,900.34; family tax benefit 2,065 - 9% x 50,000 is below 0. 42800 =
        // 2,558.16.
        {"MB student: tuition, education amount and carry-forward",
         [](LinkedReturn &r) { buildStudent(r, MB, 1875); },
         {{"42800", 2558.16}},
         {{"tuitionAmount", 11075},
          {"creditAmounts", 26855},
          {"credits", 2900.34},
          {"provincialTax", 2558.16}}},
        // NB428: tax 50,000 x 9.4% = 4,700.00; amounts 13,396 + 7,875 = 21,271 x 9.4% =
        // 1,999.47; low-income reduction 802 - 3% x 28,081 is below 0. 42800 = 2,700.53.
        {"NB student: tuition and carry-forward",
         [](LinkedReturn &r) { buildStudent(r, NB, 1875); },
         {{"42800", 2700.53}},
         {{"tuitionAmount", 7875},
          {"creditAmounts", 21271},
          {"credits", 1999.47},
          {"provincialTax", 2700.53}}},
        // NL428: tax 44,192 x 8.7% = 3,844.70 + 5,808 x 14.5% = 842.16: 4,686.86; amounts
        // 11,067 + 7,875 = 18,942 x 8.7% = 1,647.95; low-income reduction 0 above 30,159.
        // 42800 = 3,038.91.
        {"NL student: tuition and carry-forward",
         [](LinkedReturn &r) { buildStudent(r, NL, 1875); },
         {{"42800", 3038.91}},
         {{"tuitionAmount", 7875},
          {"creditAmounts", 18942},
          {"credits", 1647.95},
          {"provincialTax", 3038.91}}},
        // NS428: tax 30,507 x 8.79% = 2,681.57 + 19,493 x 14.95% = 2,914.20: 5,595.77 (on the
        // sum 5,595.7688); amounts 11,744 + 7,875 = 19,619 x 8.79% = 1,724.51; low-income
        // reduction 0 above 21,000. 42800 = 3,871.26.
        {"NS student: tuition and carry-forward",
         [](LinkedReturn &r) { buildStudent(r, NS, 1875); },
         {{"42800", 3871.26}},
         {{"tuitionAmount", 7875},
          {"creditAmounts", 19619},
          {"credits", 1724.51},
          {"provincialTax", 3871.26}}},
        // NT428: tax 50,000 x 5.9% = 2,950.00; amounts 17,842 + 7,875 = 25,717 x 5.9% =
        // 1,517.30. 42800 = 1,432.70.
        {"NT student: tuition and carry-forward",
         [](LinkedReturn &r) { buildStudent(r, NT, 1875); },
         {{"42800", 1432.7}},
         {{"tuitionAmount", 7875},
          {"creditAmounts", 25717},
          {"credits", 1517.3},
          {"provincialTax", 1432.7}}},
        // NU428: tax 50,000 x 4% = 2,000.00; amounts 19,274 + 7,875 = 27,149 x 4% = 1,085.96.
        // 42800 = 914.04.
        {"NU student: tuition and carry-forward",
         [](LinkedReturn &r) { buildStudent(r, NU, 1875); },
         {{"42800", 914.04}},
         {{"tuitionAmount", 7875},
          {"creditAmounts", 27149},
          {"credits", 1085.96},
          {"provincialTax", 914.04}}},
        // ON428: tax 50,000 x 5.05% = 2,525.00; amounts 12,747 + 1,875 = 14,622 x 5.05% =
        // 738.41: 1,786.59, under the surtax; tax reduction 2 x 294 = 588 is less than the tax;
        // LIFT 875 - 5% x 17,500 = 0; health premium 450 + 25% x 2,000, at most 600. 42800 =
        // 2,386.59.
        {"ON student: the carry-forward only",
         [](LinkedReturn &r) { buildStudent(r, ON, 1875); },
         {{"42800", 2386.59}},
         {{"tuitionAmount", 1875},
          {"tuitionCarriedForward", 0},
          {"creditAmounts", 14622},
          {"credits", 738.41},
          {"healthPremium", 600},
          {"provincialTax", 2386.59}}},
        // PE428 (carry-forward 2,000): tax 33,328 x 9.5% = 3,166.16 + 16,672 x 13.47% =
        // 2,245.72: 5,411.88; amounts 14,250 + 8,000 = 22,250 x 9.5% = 2,113.75; low-income
        // reduction 0 above 29,250. 42800 = 3,298.13.
        {"PE student: tuition and carry-forward",
         [](LinkedReturn &r) { buildStudent(r, PE, 2000); },
         {{"42800", 3298.13}},
         {{"tuitionAmount", 8000},
          {"creditAmounts", 22250},
          {"credits", 2113.75},
          {"provincialTax", 3298.13}}},
        // SK428: tax 50,000 x 10.5% = 5,250.00; amounts 19,491 + 1,875 = 21,366 x 10.5% =
        // 2,243.43. 42800 = 3,006.57.
        {"SK student: the carry-forward only",
         [](LinkedReturn &r) { buildStudent(r, SK, 1875); },
         {{"42800", 3006.57}},
         {{"tuitionAmount", 1875},
          {"tuitionCarriedForward", 0},
          {"creditAmounts", 21366},
          {"credits", 2243.43},
          {"provincialTax", 3006.57}}},
        // YT428: tax 50,000 x 6.4% = 3,200.00; amounts the federal lines 30000 16,129 and 31260
        // 1,471 + tuition 7,875 = 25,475 x 6.4% = 1,630.40. 42800 = 1,569.60.
        {"YT student: tuition and carry-forward",
         [](LinkedReturn &r) { buildStudent(r, YT, 1875); },
         {{"42800", 1569.6}},
         {{"tuitionAmount", 7875},
          {"creditAmounts", 25475},
          {"credits", 1630.4},
          {"provincialTax", 1569.6}}},
    };
    return list;
}

// A row per step.
const std::vector<Row> &stepRows()
{
    static const std::vector<Row> list = {
        // Schedule 11 with too little income: taxable income 20,000 less the basic personal
        // amount 12,747 leaves 7,253 of the 20,000 carried forward, and 12,747 goes on. ON428:
        // tax 20,000 x 5.05% = 1,010.00; amounts 12,747 + 7,253 = 20,000 x 5.05% = 1,010.00.
        // 42800 = 0 (no health premium at 20,000).
        {"ON, T4 20,000, carry-forward 20,000: claimed as far as the income allows",
         [](LinkedReturn &r) {
             buildEmployee(r, ON, kBorn1985, 20000);
             r.t1->provTuitionCarryForward = 20000;
         },
         {{"42800", 0}},
         {{"tuitionAmount", 7253},
          {"tuitionCarriedForward", 12747},
          {"creditAmounts", 20000},
          {"credits", 1010},
          {"provincialTax", 0}}},
        // Above the first bracket (30,507) Schedule 11 measures the tax as an amount: NS tax on
        // 40,000 = 30,507 x 8.79% + 9,493 x 14.95% = 4,100.7688, 4,100.77; / 8.79% =
        // 46,652.67; less the basic personal amount 11,744 = 34,908.67 claimed of the 50,000
        // of fees; 15,091.33 carried forward. Amounts 46,652.67 x 8.79% = 4,100.77. 42800 = 0.
        {"NS, T4 40,000, fees 50,000: the room above the first bracket",
         [](LinkedReturn &r) {
             buildEmployee(r, NS, kBorn2003, 40000);
             addTuition(r, 0, 8, 50000);
         },
         {{"42800", 0}},
         {{"basicTax", 4100.77},
          {"tuitionAmount", 34908.67},
          {"tuitionCarriedForward", 15091.33},
          {"creditAmounts", 46652.67},
          {"credits", 4100.77},
          {"provincialTax", 0}}},
        // Manitoba's part-time education amount: fees 1,000 + 4 months x 120 = 1,480. MB428:
        // tax 5,458.50 (as the MB student); amounts 15,780 + 1,480 = 17,260 x 10.8% =
        // 1,864.08. 42800 = 3,594.42.
        {"MB, T4 50,000, four part-time months",
         [](LinkedReturn &r) {
             buildEmployee(r, MB, kBorn2003, 50000);
             addTuition(r, 4, 0, 1000);
         },
         {{"42800", 3594.42}},
         {{"tuitionAmount", 1480},
          {"creditAmounts", 17260},
          {"credits", 1864.08},
          {"provincialTax", 3594.42}}},
        // Schedule 2: the spouse, without income, needs none of the disability amount 10,298.
        // ON428: tax 52,886 x 5.05% = 2,670.74 + 7,114 x 9.15% = 650.93: 3,321.67; amounts
        // 12,747 + 10,298 = 23,045 x 5.05% = 1,163.77: 2,157.90; no tax reduction, no LIFT
        // (875 - 5% x 27,500); health premium 600. 42800 = 2,757.90.
        {"ON, married, the spouse's disability amount transferred",
         [](LinkedReturn &r) { buildOntarioCouple(r, 0); },
         {{"42800", 2757.9}},
         {{"spouseTransfer", 10298},
          {"creditAmounts", 23045},
          {"credits", 1163.77},
          {"provincialTax", 2757.9}}},
        // The spouse's T4 of 20,000 less the spouse's basic personal amount 12,747: the spouse
        // needs 7,253, and 10,298 - 7,253 = 3,045 is transferred. Amounts 12,747 + 3,045 =
        // 15,792 x 5.05% = 797.50: 3,321.67 - 797.50 = 2,524.17; health premium 600. 42800 =
        // 3,124.17.
        {"ON, married, the part of the spouse's amount the spouse does not need",
         [](LinkedReturn &r) { buildOntarioCouple(r, 20000); },
         {{"42800", 3124.17}},
         {{"spouseTransfer", 3045},
          {"creditAmounts", 15792},
          {"credits", 797.5},
          {"provincialTax", 3124.17}}},
        // Without the provincial Schedule 2 nothing is transferred, as federally without the
        // federal one: amounts 12,747 x 5.05% = 643.72; 3,321.67 - 643.72 = 2,677.95; health
        // premium 600. 42800 = 3,277.95.
        {"ON, married, no provincial Schedule 2",
         [](LinkedReturn &r) { buildOntarioCouple(r, 0, false); },
         {{"42800", 3277.95}},
         {{"spouseTransfer", 0},
          {"creditAmounts", 12747},
          {"credits", 643.72},
          {"provincialTax", 3277.95}}},
        // A dependent parent's expenses 20,000 less the lesser of 2,885 and 3% of 10,000 = 300:
        // 19,700, at most Ontario's 15,551. Amounts 12,747 + 15,551 = 28,298 x 5.05% = 1,429.05:
        // 3,321.67 - 1,429.05 = 1,892.62; health premium 600. 42800 = 2,492.62.
        {"ON, a parent's medical expenses: the Ontario maximum",
         [](LinkedReturn &r) {
             buildEmployee(r, ON, kBorn1985, 60000);
             addParentWithMedical(r);
         },
         {{"42800", 2492.62}},
         {{"dependantsMedical", 15551},
          {"creditAmounts", 28298},
          {"credits", 1429.05},
          {"provincialTax", 2492.62}}},
        // The same in British Columbia, which has no maximum: 20,000 less the lesser of 2,689
        // and 300 = 19,700. BC428: tax 49,279 x 5.06% + 10,721 x 7.7% = 3,319.0344, 3,319.03;
        // amounts 12,932 + 19,700 = 32,632 x 5.06% = 1,651.18; no tax reduction at 60,000.
        // 42800 = 1,667.85.
        {"BC, a parent's medical expenses",
         [](LinkedReturn &r) {
             buildEmployee(r, BC, kBorn1985, 60000);
             addParentWithMedical(r);
         },
         {{"42800", 1667.85}},
         {{"dependantsMedical", 19700},
          {"creditAmounts", 32632},
          {"credits", 1651.18},
          {"provincialTax", 1667.85}}},
        // Born 2009, 16 at the end of the year, with the disability amount and 4,000 of
        // attendant care: the supplement 6,007 less 4,000 - 3,518 = 482: 5,525; disability
        // 10,298 + 5,525 = 15,823. The attendant care is also a medical expense: 4,000 less the
        // lesser of 2,885 and 3% of 55,000 = 1,650: 2,350. Amounts 12,747 + 15,823 + 2,350 =
        // 30,920 x 5.05% = 1,561.46. ON428: tax 52,886 x 5.05% = 2,670.74 + 2,114 x 9.15% =
        // 193.43: 2,864.17 (on the sum 2,864.174); 1,302.71; no tax reduction; LIFT 875 - 5% x
        // 22,500 below 0; health premium 600. 42800 = 1,902.71.
        {"ON, under 18 with the disability amount: the supplement",
         [](LinkedReturn &r) {
             buildEmployee(r, ON, QDate(2009, 5, 1), 55000);
             r.t1->disabilityFlag = 1;
             r.t1->medSelfAttendant = 4000;
         },
         {{"42800", 1902.71}},
         {{"disabilityAmount", 15823},
          {"creditAmounts", 30920},
          {"credits", 1561.46},
          {"provincialTax", 1902.71}}},
    };
    return list;
}

// Adoption expenses of one child each, as typed by child on the return (line 31300).
void addAdoptions(LinkedReturn &r, std::initializer_list<double> children)
{
    CFloatField *const fields[] = {&r.t1->adoptionChild1, &r.t1->adoptionChild2,
                                   &r.t1->adoptionChild3};
    int child = 0;
    for (double expenses : children)
        *fields[child++] = expenses;
}

// Two dependants of 30 with an infirmity: one who lived with the person (net income 15,000
// unless given), one who lived elsewhere (net income 3,000 unless given).
void addInfirmAdults(LinkedReturn &r, double livedWithIncome = 15000,
                     double livedElsewhereIncome = 3000)
{
    DependantInfoStruct &dependants = r.family.dependants();
    dependants.AllocData(2);
    const int answers[] = {1, DependantRecord::kInfirmLivedElsewhere};
    const double incomes[] = {livedWithIncome, livedElsewhereIncome};
    for (int i = 0; i < 2; ++i) {
        DependantRecord &record = dependants.record(i);
        record.birthDate = QDate(1995, 6, 1);
        record.relationship = 9;
        record.infirm = answers[i];
        record.netIncome = incomes[i];
    }
}

// Born 2009 (16 at the end of the year) with a T4 of the amount, the disability amount and
// 3,000 of attendant care, which is also a medical expense.
void buildDisabledMinor(LinkedReturn &r, int province, double employment)
{
    buildEmployee(r, province, QDate(2009, 5, 1), employment);
    r.t1->disabilityFlag = 1;
    r.t1->medSelfAttendant = 3000;
}

// Ontario, single: a T4 of 10,000, 5,000 of other employment income (line 10400: wage-loss
// replacement payments, T4A box 107) and 15,000 of interest (T5 box 13).
void buildOntarioWithOtherEmploymentIncome(LinkedReturn &r)
{
    buildEmployee(r, ON, kBorn1985, 10000);
    r.addSlip(SlipType::T4A, {{"box107", 5000}});
    r.addSlip(SlipType::T5, {{"box13", 15000}});
}

// Manitoba, 40, single: 40,000 of interest on a T5 with no tax paid, and a son of 8 claimed as
// the eligible dependant on Schedule 5, eligible for the disability tax credit, with no income;
// the person claims his unused disability amount (federal line 31800, Manitoba line 58480).
void buildManitobaParentOfADisabledSon(LinkedReturn &r)
{
    QVERIFY(r.setUp(MB, kBorn1985));
    form<CTaxData_Form>(r.person(), FormType::PROV428);
    r.addSlip(SlipType::T5, {{"box13", 40000}});
    r.addChildrenClaimingTheFirst({QDate(2017, 4, 1)});
    r.family.dependants().record(0).disabilityEligible = 1;
}

// The credits whose 2025 figures are read for the province or carried to 2025 by its own
// indexation rule (docs/TaxFigures2025.md, the province's table), a row per province and credit
// that the whole-return rows of the senior, the single parent and the donor do not reach.
const std::vector<Row> &figureRows()
{
    static const std::vector<Row> list = {
        // MB428: tax 47,000 x 10.8% = 5,076.00 + 13,000 x 12.75% = 1,657.50: 6,733.50;
        // adoption 12,000 at most 10,000 ("adoption maximum"); amounts 15,780 + 10,000 = 25,780
        // x 10.8% = 2,784.24; family tax benefit 2,065 - 9% x 60,000 is below 0. 42800 =
        // 3,949.26.
        {"MB, adoption of one child: at most 10,000",
         [](LinkedReturn &r) {
             buildEmployee(r, MB, kBorn1985, 60000);
             addAdoptions(r, {12000});
         },
         {{"31300", 12000}, {"42800", 3949.26}},
         {{"creditAmounts", 25780}, {"credits", 2784.24}, {"provincialTax", 3949.26}}},
        // The maximum is per child: 8,000 and 6,000 are both under it. Amounts 15,780 + 14,000 =
        // 29,780 x 10.8% = 3,216.24. 42800 = 6,733.50 - 3,216.24 = 3,517.26.
        {"MB, adoption of two children: the maximum for each",
         [](LinkedReturn &r) {
             buildEmployee(r, MB, kBorn1985, 60000);
             addAdoptions(r, {8000, 6000});
         },
         {{"31300", 14000}, {"42800", 3517.26}},
         {{"creditAmounts", 29780}, {"credits", 3216.24}, {"provincialTax", 3517.26}}},
        // Newfoundland and Labrador's adoption maximum, 14,933 a child (D). NL428: tax 44,192 x
        // 8.7% = 3,844.704 + 15,808 x 14.5% = 2,292.16: 6,136.86; adoption 20,000 at most 14,933
        // (line 58330, its credit 14,933 x 8.7% = 1,299.17); amounts 11,067 + 14,933 = 26,000 x
        // 8.7% = 2,262.00; low-income reduction 997 - 16% x 36,072 is below 0. 42800 =
        // 3,874.86. Federally 31300 = 20,000 at most 19,580.
        {"NL, adoption of one child: at most 14,933",
         [](LinkedReturn &r) {
             buildEmployee(r, NL, kBorn1985, 60000);
             addAdoptions(r, {20000});
         },
         {{"31300", 19580}, {"42800", 3874.86}},
         {{"adoptionAmount", 14933},
          {"creditAmounts", 26000},
          {"amountsAtRate", 2262},
          {"provincialTax", 3874.86}}},
        // ON428-A: employment income line 10100 10,000 + line 10400 5,000 = 15,000 (lines 1
        // and 2); 15,000 x 5.05% = 757.50 (line 5), under 875; adjusted net income 10,000 +
        // 5,000 + 15,000 = 30,000, not above 32,500: no reduction; LIFT 757.50. ON428: tax
        // 30,000 x 5.05% = 1,515.00; credits 12,747 x 5.05% = 643.72: 871.28, more than the
        // LIFT; no surtax; tax reduction 2 x 294 = 588 less 871.28 is below 0; 871.28 - 757.50 =
        // 113.78; health premium on 30,000: 300. 42800 = 413.78.
        {"ON, LIFT on lines 10100 and 10400",
         [](LinkedReturn &r) { buildOntarioWithOtherEmploymentIncome(r); },
         {{"10100", 10000}, {"10400", 5000}, {"23600", 30000}, {"42800", 413.78}},
         {{"basicTax", 1515},
          {"credits", 643.72},
          {"taxReduction", 0},
          {"lowIncomeCredit", 757.5},
          {"healthPremium", 300},
          {"provincialTax", 413.78}}},
        // Federal: tax 40,000 x 14.5% = 5,800.00, under the credits (16,129 + the eligible
        // dependant 16,129 + his disability amount 10,138 + supplement 5,914 (no care
        // expenses) = 48,310) x 14.5% = 7,004.95: 42000 = 0.
        // MB428: tax 40,000 x 10.8% = 4,320.00; 58160 = 9,134 - 0; 58480 = 6,180 + supplement
        // 3,605 = 9,785; amounts 15,780 + 9,134 + 9,785 = 34,699 x 10.8% = 3,747.49. MB428-A:
        // 2,065 (line 1) + 2,065 (the eligible dependant, line 3) + 1 disability claim x 2,752
        // (his amount claimed on line 58480, line 7) = 6,882 - 9% x 40,000 = 3,282.00 (line
        // 61470) x 10.8% = 354.46 (he is claimed as the eligible dependant: no child on line 9).
        // Credits 3,747.49 + 354.46 = 4,101.95. 42800 = 218.05; 48500 = 218.05.
        {"MB, family tax benefit: a disabled son's disability claim",
         [](LinkedReturn &r) { buildManitobaParentOfADisabledSon(r); },
         {{"31800", 16052}, {"42000", 0}, {"42800", 218.05}, {"48500", 218.05}},
         {{"dependantAmount", 9134},
          {"disabilityTransfer", 9785},
          {"creditAmounts", 34699},
          {"reductionBasic", 6882},
          {"otherCredits", 354.46},
          {"credits", 4101.95},
          {"provincialTax", 218.05}}},
        // NB has no adoption amount: line 31300 counts federally only. NB428: tax 51,306 x 9.4%
        // = 4,822.764 + 8,694 x 14% = 1,217.16: 6,039.92; amounts 13,396 x 9.4% = 1,259.22;
        // low-income reduction 802 - 3% x 38,081 is below 0. 42800 = 4,780.70.
        {"NB, adoption: no provincial amount",
         [](LinkedReturn &r) {
             buildEmployee(r, NB, kBorn1985, 60000);
             addAdoptions(r, {12000});
         },
         {{"31300", 12000}, {"42800", 4780.7}},
         {{"creditAmounts", 13396}, {"credits", 1259.22}, {"provincialTax", 4780.7}}},
        // NT has none either. NT428: tax 51,964 x 5.9% = 3,065.876 + 8,036 x 8.6% = 691.096:
        // 3,756.97; amounts 17,842 x 5.9% = 1,052.68. 42800 = 2,704.29.
        {"NT, adoption: no territorial amount",
         [](LinkedReturn &r) {
             buildEmployee(r, NT, kBorn1985, 60000);
             addAdoptions(r, {12000});
         },
         {{"31300", 12000}, {"42800", 2704.29}},
         {{"creditAmounts", 17842}, {"credits", 1052.68}, {"provincialTax", 2704.29}}},
        // NS428: tax 30,507 x 8.79% = 2,681.5653 + 29,493 x 14.95% = 4,409.2035: 7,090.77; the
        // dependant who lived with the person: caregiver 4,898 - (15,000 - 13,677) = 3,575; the
        // one who lived elsewhere: the amount for infirm dependants, whose income threshold is
        // not read, counts 0. Amounts 11,744 + 3,575 = 15,319 x 8.79% = 1,346.54; no
        // low-income reduction at 60,000. 42800 = 5,744.23.
        // NT428: tax 51,964 x 5.9% = 3,065.876 + 8,036 x 8.6% = 691.096: 3,756.97. The
        // dependant who lived with the person (net income 22,000): caregiver 5,913 - (22,000 -
        // 20,193) = 4,106, more than the amount for infirm dependants (5,913 - (22,000 - 8,389)
        // is below 0); the one who lived elsewhere (net income 10,000): infirm dependants 5,913
        // - (10,000 - 8,389) = 4,302. Both thresholds and the amount are D. Amounts 17,842 +
        // 4,106 + 4,302 = 26,250 x 5.9% = 1,548.75. 42800 = 3,756.97 - 1,548.75 = 2,208.22.
        {"NT, caregiver and infirm dependant amounts on their reduction slopes",
         [](LinkedReturn &r) {
             buildEmployee(r, NT, kBorn1985, 60000);
             addInfirmAdults(r, 22000, 10000);
         },
         {{"42800", 2208.22}},
         {{"creditAmounts", 26250}, {"credits", 1548.75}, {"provincialTax", 2208.22}}},
        {"NS, caregiver amount; infirm dependant who lived elsewhere",
         [](LinkedReturn &r) {
             buildEmployee(r, NS, kBorn1985, 60000);
             addInfirmAdults(r);
         },
         {{"42800", 5744.23}},
         {{"creditAmounts", 15319}, {"credits", 1346.54}, {"provincialTax", 5744.23}}},
        // NS428: tax 2,681.5653 + 24,493 x 14.95% = 3,661.7035: 6,343.27; disability 7,341 +
        // supplement 3,449 - (3,000 - 2,346) = 2,795: 10,136; medical 3,000 less the lesser of
        // 1,637 and 3% of 55,000 = 1,650: 1,363. Amounts 11,744 + 10,136 + 1,363 = 23,243 x
        // 8.79% = 2,043.06. 42800 = 4,300.21.
        {"NS, under 18 with the disability amount and attendant care",
         [](LinkedReturn &r) { buildDisabledMinor(r, NS, 55000); },
         {{"42800", 4300.21}},
         {{"disabilityAmount", 10136},
          {"creditAmounts", 23243},
          {"credits", 2043.06},
          {"provincialTax", 4300.21}}},
        // NL428: tax 44,192 x 8.7% = 3,844.704 + 10,808 x 14.5% = 1,567.16: 5,411.86;
        // disability 7,467 + supplement 3,515 - (3,000 - 2,987) = 3,502: 10,969; medical 3,000
        // less the lesser of 2,411 (D) and 3% of 55,000 = 1,650: 1,350. Amounts 11,067 + 10,969
        // + 1,350 = 23,386 x 8.7% = 2,034.58; low-income reduction 997 - 16% x 31,072 is below
        // 0. 42800 = 3,377.28.
        {"NL, under 18 with the disability amount and attendant care",
         [](LinkedReturn &r) { buildDisabledMinor(r, NL, 55000); },
         {{"42800", 3377.28}},
         {{"disabilityAmount", 10969},
          {"creditAmounts", 23386},
          {"credits", 2034.58},
          {"provincialTax", 3377.28}}},
        // PE428: tax 33,328 x 9.5% = 3,166.16 + 26,672 x 13.47% = 3,592.7184: 6,758.88;
        // disability 6,890 + supplement 4,019 - (3,000 - 2,354) = 3,373: 10,263; medical 3,000
        // less the lesser of 1,678 and 3% of 60,000 = 1,800: 1,322. Amounts 14,250 + 10,263 +
        // 1,322 = 25,835 x 9.5% = 2,454.325, to the cent 2,454.33; low-income reduction 350 - 5%
        // x 37,750 is below 0; no surtax. 42800 = 4,304.55.
        {"PE, under 18 with the disability amount and attendant care",
         [](LinkedReturn &r) { buildDisabledMinor(r, PE, 60000); },
         {{"42800", 4304.55}},
         {{"disabilityAmount", 10263},
          {"creditAmounts", 25835},
          {"credits", 2454.33},
          {"provincialTax", 4304.55}}},
        // NU428: tax 54,707 x 4% = 2,188.28 + 5,293 x 7% = 370.51: 2,558.79; disability 16,404.
        // Amounts 19,274 + 16,404 = 35,678 x 4% = 1,427.12. 42800 = 1,131.67.
        {"NU, the disability amount",
         [](LinkedReturn &r) {
             buildEmployee(r, NU, kBorn1985, 60000);
             r.t1->disabilityFlag = 1;
         },
         {{"42800", 1131.67}},
         {{"disabilityAmount", 16404},
          {"creditAmounts", 35678},
          {"credits", 1427.12},
          {"provincialTax", 1131.67}}},
    };
    return list;
}

// Ontario, single: a T4 of 36,000, RDSP income of 6,000 (T4A box 131, line 12500) and 4,000 of
// it repaid, typed within line 23200.
void buildOntarioRepayingRdspIncome(LinkedReturn &r)
{
    buildEmployee(r, ON, kBorn1985, 36000);
    r.addSlip(SlipType::T4A, {{"box131", 6000}});
    r.t1->rdspRepayment = 4000;
}

// The LIFT credit (ON428-A) measured on the adjusted net income of its lines 6 to 13.
const std::vector<Row> &liftRows()
{
    static const std::vector<Row> list = {
        // Federal: 15000 = 36,000 + 6,000 = 42,000; 23200 holds the 4,000 repaid: 23600 = 26000
        // = 38,000. ON428-A: lines 1 to 3 36,000 x 5.05% = 1,818.00, line 5 at most 875;
        // adjusted net income: line 6 38,000 + line 7 (21300) 0 + line 8 (the RDSP income
        // repaid within 23200) 4,000 = 42,000 (line 9), less line 10 (11700) 0 + line 11 (the
        // RDSP income of 12500) 6,000 = 6,000 (line 12): line 13 36,000. Part A: 36,000 -
        // 32,500 = 3,500 x 5% = 175.00; 875 - 175 = 700.00. ON428: tax 38,000 x 5.05% =
        // 1,919.00; credits 12,747 x 5.05% = 643.72: 1,275.28; no surtax; tax reduction 2 x 294
        // = 588 less 1,275.28 is below 0; 1,275.28 - 700.00 = 575.28; health premium on 38,000:
        // 300 + 6% x 2,000 = 420.00. 42800 = 995.28.
        {"ON, LIFT with RDSP income repaid",
         [](LinkedReturn &r) { buildOntarioRepayingRdspIncome(r); },
         {{"12500", 6000}, {"23600", 38000}, {"26000", 38000}, {"42800", 995.28}},
         {{"basicTax", 1919},
          {"credits", 643.72},
          {"taxReduction", 0},
          {"lowIncomeCredit", 700},
          {"healthPremium", 420},
          {"provincialTax", 995.28}}},
    };
    return list;
}

void addRows(const std::vector<Row> &rows)
{
    QTest::addColumn<const Row *>("row");
    for (const Row &row : rows)
        QTest::newRow(row.name) << &row;
}

} // namespace

Q_DECLARE_METATYPE(const Row *)

class TestProvincialCredits : public QObject
{
    Q_OBJECT
private slots:
    void students_data() { addRows(studentRows()); }
    void students() { check(); }
    void steps_data() { addRows(stepRows()); }
    void steps() { check(); }
    void figures_data() { addRows(figureRows()); }
    void figures() { check(); }
    void liftOnAdjustedNetIncome_data() { addRows(liftRows()); }
    void liftOnAdjustedNetIncome() { check(); }
    void noAdoptionLineWithoutTheCredit();
    void carryForwardTypedReachesTheTax();

private:
    static void check();
};

void TestProvincialCredits::check()
{
    QFETCH(const Row *, row);
    const QString difference = provincialRowDifference(*row);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestProvincialCredits::carryForwardTypedReachesTheTax()
{
    // The amount typed on the return, changed and recalculated, moves the Ontario tax by its
    // credit: 1,000 x 5.05% = 50.50 (the ON student row otherwise).
    LinkedReturn r;
    buildStudent(r, ON, 1875);
    QVERIFY(r.t1);
    r.family.Recalculate(0, nullptr);
    QCOMPARE(double(r.t1->f42800), 2386.59);
    r.t1->provTuitionCarryForward = 2875;
    r.family.Recalculate(0, r.t1);
    QCOMPARE(double(r.t1->f42800), 2336.09);
}

void TestProvincialCredits::noAdoptionLineWithoutTheCredit()
{
    // New Brunswick and the Northwest Territories have no adoption amount: their forms name
    // none (the rows above show the amounts leave it out).
    for (int province : {int(NB), int(NT)}) {
        for (const FieldDescription &line : provincialTaxFormLines(province))
            QVERIFY2(!line.title.contains(QLatin1String("doption")), qPrintable(line.title));
    }
}

QV_TEST_MAIN(TestProvincialCredits)
#include "tst_ProvincialCredits.moc"
