// Whole returns through the recalculation, for the federal credits and deductions a person
// types or the return's dates decide: home accessibility expenses up to their limit, the child
// care expenses of the T778's Parts B, C and D (with the children of the dependants page), the
// Canada employment amount on other employment income, the EI premiums on self-employment
// (Schedule 13), the personal amounts of a newcomer or emigrant prorated by the days in Canada,
// and the Canada workers benefit of a resident of Quebec. Each
// row's lines are worked out by hand beside it from the figures of docs/TaxFigures2025.md, as the
// paper forms work them; amounts are rounded to the cent at each line. Where a row asserts
// line 42800 its Ontario working is given too (ON428: 5.05% to 52,886, 9.15% above; basic
// personal amount 12,747 x 5.05% = 643.7235, 643.72; the tax reduction 2 x (294 + 544 for each
// child under 19) less the tax; the LIFT credit; the health premium on taxable income).
#include <QtTest>

#include "CalcFixture.h"
#include "LinkedReturn.h"
#include "TestMain.h"
#include "marrow/BusinessForms.h"
#include "marrow/DependantInfoStruct.h"
#include "marrow/FederalForms.h"
#include "marrow/FederalSchedules.h"
#include "marrow/FieldDescriptions.h"
#include "marrow/FormTables.h"
#include "marrow/TypeCodes.h"
#include "model/FamilyTaxData.h"

#include <vector>

using namespace CalcFixture;
using namespace ProvinceCode;

namespace {

using Return = LinkedReturn;

const QDate kBornAt40(1985, 3, 1);
const QDate kBornAt70(1955, 3, 1);

// Ontario, born 1985, one T4 of the earnings with box 14 only (no payroll deductions, no tax
// deducted): the credit amounts are the basic personal amount 16,129 and the Canada employment
// amount 1,471.
TaxData_T1New *employee(Return &r, double earnings, int province = ON, int maritalStatus = 4)
{
    TaxData_T1New *t1 = r.setUp(province, kBornAt40, maritalStatus);
    Return::addSlip(r.person(), SlipType::T4, {{"box14", earnings}});
    return t1;
}

// Home accessibility expenses typed on the line 31285 chart.
void accessibility(Return &r, double expenses)
{
    employee(r, 60000);
    form<TaxData_Sch12_2016>(r.person(), FormType::SCH12HA)->eligibleExpenses = expenses;
}

// The T778 with the expenses paid and Part B's children counted.
void childCare(Return &r, double expenses, int under7, int withDisability, int from7To16)
{
    auto *t778 = form<TaxData_T778New>(r.person(), FormType::T778);
    t778->amount = expenses;
    t778->childrenUnder7 = under7;
    t778->childrenWithDisability = withDisability;
    t778->childrenFrom7To16 = from7To16;
}

// The T778 with the expenses paid and no count typed: Part B counts the dependants page.
void childCareExpenses(Return &r, double expenses)
{
    form<TaxData_T778New>(r.person(), FormType::T778)->amount = expenses;
}

// Net professional income on a T2125 (no expenses) and Schedule 13 for the EI premiums on it.
void selfEmployedWithEi(Return &r, double professional)
{
    TaxDataEntryStru *entry = r.person().addForm(FormType::T2125, 0, true, 0, false);
    auto *t2125 = static_cast<TaxData_T2125_New *>(entry->data);
    t2125->kind = 1;
    t2125->grossIncome = professional;
    r.person().getForm(FormType::SCH13, 0, true);
}

// The weeks of a full-time program and the other months of a part-time one (T778 Part D).
void atSchool(IndividualTaxData &person, int weeks, int months)
{
    auto *t778 = form<TaxData_T778New>(person, FormType::T778);
    t778->studentWeeks = weeks;
    t778->studentMonths = months;
}

// One child in the dependants block: born on the date, the person's son.
void child(Return &r, const QDate &born)
{
    DependantInfoStruct &dependants = r.family.dependants();
    dependants.AllocData(1);
    dependants.record(0).birthDate = born;
    dependants.record(0).relationship = 1;
}

// A son of 20 in the dependants block, eligible for the disability tax credit, with what his
// own return holds: taxable income, his federal and Ontario amounts before the disability
// amount, and the federal tuition he designated; claimed by the spouse of the return file
// when bySpouse.
DependantRecord &disabledSon(Return &r, double taxableIncome, double federalAmounts,
                             double provincialAmounts, double tuition, bool bySpouse = false)
{
    child(r, QDate(2005, 4, 1));
    DependantRecord &son = r.family.dependants().record(0);
    son.netIncome = taxableIncome;
    son.disabilityEligible = 1;
    son.taxableIncome = taxableIncome;
    son.federalAmounts = federalAmounts;
    son.provincialAmounts = provincialAmounts;
    son.tuitionFederal = tuition;
    son.transfersClaimant = bySpouse ? DependantRecord::kClaimedBySpouse : 0;
    return son;
}

// A person of 70 in Ontario whose only income is a pension (T4A box 16).
void pensionerOf70(Return &r, double pension)
{
    r.setUp(ON, kBornAt70);
    Return::addSlip(r.person(), SlipType::T4A, {{"box16", pension}});
}

// The age amount as the federal worksheet for line 30100 works it, each line to the cent:
// line 1 the maximum 9,028; line 2 net income; line 3 the base 45,522; line 4 = line 2 - line
// 3; line 5 = line 4 x 15%, an amount of its own; line 6 = line 1 - line 5.
const std::vector<WholeReturn> &ageAmountRows()
{
    static const std::vector<WholeReturn> table = {
        // Net income 105,318.10; 105,318.10 - 45,522 = 59,796.10 x 15% = 8,969.415, line 5
        // 8,969.42; 9,028 - 8,969.42 = 58.58.
        {"age 70, pension 105,318.10",
         [](Return &r) { pensionerOf70(r, 105318.10); },
         {{"23600", 105318.10}, {"30100", 58.58}}},
        // Net income 45,622.10; 45,622.10 - 45,522 = 100.10 x 15% = 15.015, line 5 15.02; 9,028
        // - 15.02 = 9,012.98.
        {"age 70, pension 45,622.10",
         [](Return &r) { pensionerOf70(r, 45622.10); },
         {{"23600", 45622.10}, {"30100", 9012.98}}},
    };
    return table;
}

const std::vector<WholeReturn> &rows()
{
    static const std::vector<WholeReturn> table = {
        // A son of 20 eligible for the disability tax credit, taxable income 25,000, his own
        // amounts 16,129 + 1,471 = 17,600; he designated 6,000 of tuition. The chart for line
        // 31800: 10,138 + 17,600 = 27,738 less 25,000 = 2,738, less than 10,138: 31800 =
        // 2,738. Line 32400: at most 5,000 from a student: 5,000. Credits (16,129 + 1,471 +
        // 2,738 + 5,000) = 25,338 x 14.5% = 3,674.01; 42000 = 8,857.50 - 3,674.01 = 5,183.49.
        // Ontario: 10,298 + his 12,747 less 25,000 is below 0: no line 58480, so 42800 =
        // 3,277.95 as in the first row. 43500 = 5,183.49 + 3,277.95 = 8,461.44.
        {"ON, 60,000, a disabled son of 20 who needs part of his amount",
         [](Return &r) {
             employee(r, 60000);
             disabledSon(r, 25000, 17600, 12747, 6000);
         },
         {{"31800", 2738},
          {"32400", 5000},
          {"33500", 25338},
          {"35000", 3674.01},
          {"42000", 5183.49},
          {"42800", 3277.95},
          {"43500", 8461.44}}},
        // The same son, his taxable income 30,000: 27,738 less 30,000 is below 0, he needs the
        // whole amount: 31800 = 0. Credits (16,129 + 1,471 + 5,000) = 22,600 x 14.5% =
        // 3,277.00; 42000 = 5,580.50.
        {"ON, 60,000, a disabled son of 20 who needs all of his amount",
         [](Return &r) {
             employee(r, 60000);
             disabledSon(r, 30000, 17600, 12747, 6000);
         },
         {{"31800", 0}, {"32400", 5000}, {"33500", 22600}, {"42000", 5580.5}}},
        // Home accessibility expenses of 20,000, the chart's limit: 31285 = 20,000. Tax on
        // 60,000: 57,375 x 14.5% = 8,319.375 + 2,625 x 20.5% = 538.125: 8,857.50. Credits
        // (16,129 + 1,471 + 20,000) x 14.5% = 37,600 x 14.5% = 5,452.00; 42000 = 8,857.50 -
        // 5,452.00 = 3,405.50. Ontario: 52,886 x 5.05% = 2,670.743 + 7,114 x 9.15% = 650.931:
        // 3,321.67 less 643.72 = 2,677.95 (no reduction: 588 is less; LIFT 875 less 5% of
        // 27,500 = 0); health premium on 60,000: 600; 42800 = 3,277.95. 43500 = 3,405.50 +
        // 3,277.95 = 6,683.45.
        {"ON, 60,000 with 20,000 of home accessibility expenses",
         [](Return &r) { accessibility(r, 20000); },
         {{"23600", 60000},
          {"26000", 60000},
          {"31285", 20000},
          {"33500", 37600},
          {"35000", 5452},
          {"42000", 3405.5},
          {"42800", 3277.95},
          {"43500", 6683.45},
          {"48500", 6683.45}}},
        // 25,000 of expenses: the chart takes whichever is less of them and 20,000, so every
        // line is the row above's.
        {"ON, 60,000 with 25,000 of home accessibility expenses",
         [](Return &r) { accessibility(r, 25000); },
         {{"31285", 20000},
          {"33500", 37600},
          {"35000", 5452},
          {"42000", 3405.5},
          {"42800", 3277.95},
          {"43500", 6683.45}}},
        // A child of 10 (born 2015, counted among the children born 2009 to 2018) and 12,000
        // of child care expenses. T778 Part B: basic limit 1 x 5,000 = 5,000; earned income
        // 60,000 x 2/3 = 40,000; the least of 12,000, 5,000 and 40,000: 21400 = 5,000. Net and
        // taxable income 55,000: tax 55,000 x 14.5% = 7,975.00; credits 17,600 x 14.5% =
        // 2,552.00; 42000 = 5,423.00. Ontario: 52,886 x 5.05% = 2,670.743 + 2,114 x 9.15% =
        // 193.431: 2,864.17 less 643.72 = 2,220.45 (no reduction: 2 x (294 + 544 for the
        // child) = 1,676 is less; LIFT 875 less 5% of 22,500 = 0); health premium on 55,000:
        // 600; 42800 = 2,820.45. Ontario's CARE credit (Schedule ON479-A): family income
        // 55,000 (no spouse), 59% less 2% for each 5,000 or part above 40,000 (3 steps): 53%;
        // 5,000 x 53% = 2,650.00 on line 47900; no tax deducted, so 48200 = 2,650.00 and the
        // balance 48500 = 8,243.45 - 2,650.00 = 5,593.45.
        {"ON, 60,000, a child of 10 and 12,000 of child care",
         [](Return &r) {
             employee(r, 60000);
             child(r, QDate(2015, 4, 1));
             childCare(r, 12000, 0, 0, 1);
         },
         {{"15000", 60000},
          {"21400", 5000},
          {"23600", 55000},
          {"26000", 55000},
          {"35000", 2552},
          {"42000", 5423},
          {"42800", 2820.45},
          {"43500", 8243.45},
          {"47900", 2650},
          {"48200", 2650},
          {"48500", 5593.45}}},
        // The same child, on the dependants page only: no count is typed on the T778, so Part B
        // counts the son born 2015 among the children born 2009 to 2018. Every line is the row
        // above's.
        {"ON, 60,000, a child of 10 on the dependants page only and 12,000 of child care",
         [](Return &r) {
             employee(r, 60000);
             child(r, QDate(2015, 4, 1));
             childCareExpenses(r, 12000);
         },
         {{"21400", 5000},
          {"23600", 55000},
          {"35000", 2552},
          {"42000", 5423},
          {"42800", 2820.45},
          {"47900", 2650},
          {"48500", 5593.45}}},
        // The son born 2015 on the dependants page, and one child under 7 typed on the T778:
        // the typed count wins, basic limit 8,000, and every line is the under-7 row's below
        // (21400 8,000; 42000 4,988.00; 42800 2,582.28).
        {"ON, 60,000, counts typed on the T778 win over the dependants page",
         [](Return &r) {
             employee(r, 60000);
             child(r, QDate(2015, 4, 1));
             childCare(r, 12000, 1, 0, 0);
         },
         {{"21400", 8000}, {"23600", 52000}, {"42000", 4988}, {"42800", 2582.28}}},
        // A daughter born 2020 on the dependants page only: Part B counts her under 7, basic
        // limit 8,000, as the under-7 row below.
        {"ON, 60,000, a child under 7 on the dependants page only",
         [](Return &r) {
             employee(r, 60000);
             child(r, QDate(2020, 6, 1));
             childCareExpenses(r, 12000);
         },
         {{"21400", 8000}, {"23600", 52000}, {"42000", 4988}, {"42800", 2582.28}}},
        // A son born 2015 on the dependants page for whom the disability amount can be claimed:
        // basic limit 11,000, as the row with the disability amount below; net income 49,000.
        // (His unused disability amount also moves to line 31800 here, so the tax is not that
        // row's.)
        {"ON, 60,000, a child with the disability amount on the dependants page only",
         [](Return &r) {
             employee(r, 60000);
             child(r, QDate(2015, 4, 1));
             r.family.dependants().record(0).disabilityEligible = 1;
             childCareExpenses(r, 12000);
         },
         {{"21400", 11000}, {"23600", 49000}, {"26000", 49000}}},
        // A son born 2005 on the dependants page (20 at the end of the year, no impairment) is
        // no eligible child: 21400 = 0 and the tax is that of 60,000, 6,305.50.
        {"ON, 60,000, a son of 20 on the dependants page is no eligible child",
         [](Return &r) {
             employee(r, 60000);
             child(r, QDate(2005, 4, 1));
             childCareExpenses(r, 12000);
         },
         {{"21400", 0}, {"23600", 60000}, {"42000", 6305.5}}},
        // A child of 5 (born 2020, in 2019 or later): basic limit 8,000; 21400 = the least of
        // 12,000, 8,000 and 40,000 = 8,000. Taxable 52,000: 52,000 x 14.5% = 7,540.00 -
        // 2,552.00 = 4,988.00 (42000). Ontario: 52,000 x 5.05% = 2,626.00 less 643.72 =
        // 1,982.28 (no reduction, 1,676 is less; LIFT 875 less 5% of 19,500 = 0) + health
        // premium 600 = 2,582.28.
        {"ON, 60,000, a child under 7 and 12,000 of child care",
         [](Return &r) {
             employee(r, 60000);
             child(r, QDate(2020, 6, 1));
             childCare(r, 12000, 1, 0, 0);
         },
         {{"21400", 8000},
          {"23600", 52000},
          {"26000", 52000},
          {"35000", 2552},
          {"42000", 4988},
          {"42800", 2582.28},
          {"43500", 7570.28}}},
        // A child of 10 for whom the disability amount can be claimed: basic limit 11,000;
        // 21400 = the least of 12,000, 11,000 and 40,000 = 11,000. Taxable 49,000: 49,000 x
        // 14.5% = 7,105.00 - 2,552.00 = 4,553.00 (42000). Ontario: 49,000 x 5.05% = 2,474.50
        // less 643.72 = 1,830.78 (no reduction, 1,676 is less); LIFT: 5.05% x 60,000 = 3,030,
        // at most 875, less 5% x (49,000
        // - 32,500) = 825: 50.00; 1,830.78 - 50.00 = 1,780.78, + health premium 600 =
        // 2,380.78.
        {"ON, 60,000, a child with the disability amount and 12,000 of child care",
         [](Return &r) {
             employee(r, 60000);
             child(r, QDate(2015, 4, 1));
             childCare(r, 12000, 0, 1, 0);
         },
         {{"21400", 11000},
          {"23600", 49000},
          {"26000", 49000},
          {"35000", 2552},
          {"42000", 4553},
          {"42800", 2380.78},
          {"43500", 6933.78}}},
        // Earned income of 9,000 (the T4) beside 40,000 of interest (T5 box 13, not earned
        // income); a child under 7 and 8,000 of expenses: basic limit 8,000, earned income
        // 9,000 x 2/3 = 6,000; 21400 = the least of 8,000, 8,000 and 6,000 = 6,000. Total
        // income 49,000, net and taxable 43,000: 43,000 x 14.5% = 6,235.00; credits (16,129 +
        // 1,471) x 14.5% = 2,552.00; 42000 = 3,683.00. Ontario: 43,000 x 5.05% = 2,171.50 less
        // 643.72 = 1,527.78; the tax reduction with the child, 2 x (294 + 544) = 1,676 less
        // 1,527.78 = 148.22: 1,379.56 (LIFT 5.05% x 9,000 = 454.50 less 5% of 10,500 = 525: 0)
        // + health premium on 43,000: 450; 42800 = 1,829.56.
        {"ON, 9,000 earned and 40,000 of interest: two thirds of earned income binds",
         [](Return &r) {
             employee(r, 9000);
             Return::addSlip(r.person(), SlipType::T5, {{"box13", 40000}});
             child(r, QDate(2020, 6, 1));
             childCare(r, 8000, 1, 0, 0);
         },
         {{"15000", 49000},
          {"21400", 6000},
          {"23600", 43000},
          {"26000", 43000},
          {"35000", 2552},
          {"42000", 3683},
          {"42800", 1829.56},
          {"43500", 5512.56}}},
        // No eligible child counted in Part B: the basic limit is 0, and so is 21400. Tax on
        // 60,000 8,857.50 - 2,552.00 = 6,305.50.
        {"ON, 60,000 and child care expenses without an eligible child counted",
         [](Return &r) {
             employee(r, 60000);
             childCare(r, 12000, 0, 0, 0);
         },
         {{"21400", 0}, {"23600", 60000}, {"35000", 2552}, {"42000", 6305.5}}},
        // Arrived on 1 October 2025: 92 days in Canada (1 October to 31 December) of 365. The
        // basic personal amount 16,129 x 92 / 365 = 4,065.39; the Canada employment amount
        // stays whole: 1,471. Credits (4,065.39 + 1,471) x 14.5% = 5,536.39 x 14.5% =
        // 802.78; tax 20,000 x 14.5% = 2,900.00; 42000 = 2,097.22.
        // A single parent who attended school: T4 9,000 and 30,000 of interest (T5 box 13),
        // a child under 7, 7,500 of child care, 5 weeks of a full-time program and 2 other
        // months of a part-time one. Part B: the least of 7,500, 8,000 and 9,000 x 2/3 =
        // 6,000: 6,000. Part D: (5 + 2) x 200 = 1,400; net income before the deduction 39,000
        // x 2/3 = 26,000 less 6,000 = 20,000; expenses left 7,500 - 6,000 = 1,500; basic limit
        // left 8,000 - 6,000 = 2,000; the least: 1,400. 21400 = 6,000 + 1,400 = 7,400. Net and
        // taxable income 39,000 - 7,400 = 31,600: 31,600 x 14.5% = 4,582.00; credits 2,552.00;
        // 42000 = 2,030.00.
        {"ON, a single parent at school: 9,000 earned, 30,000 of interest",
         [](Return &r) {
             employee(r, 9000);
             Return::addSlip(r.person(), SlipType::T5, {{"box13", 30000}});
             childCare(r, 7500, 1, 0, 0);
             atSchool(r.person(), 5, 2);
         },
         {{"15000", 39000},
          {"21400", 7400},
          {"23600", 31600},
          {"26000", 31600},
          {"35000", 2552},
          {"42000", 2030}}},
        // Alberta, a wage-loss replacement of 40,000 (T4A box 107, line 10400) and 4,000 of tax
        // deducted: the Canada employment amount is on lines 10100 and 10400, the lesser of
        // 1,471 and 40,000: 31260 = 1,471. Tax 40,000 x 14.5% = 5,800.00; credits (16,129 +
        // 1,471) = 17,600 x 14.5% = 2,552.00; 42000 = 3,248.00. Alberta: 40,000 x 8% = 3,200.00
        // less 22,323 x 8% = 1,785.84: 42800 = 1,414.16. 43500 = 4,662.16; less 4,000 deducted:
        // balance 662.16.
        {"AB, a wage-loss replacement of 40,000",
         [](Return &r) {
             r.setUp(AB, kBornAt40);
             Return::addSlip(r.person(), SlipType::T4A, {{"box107", 40000}, {"box22", 4000}});
         },
         {{"10400", 40000},
          {"15000", 40000},
          {"31260", 1471},
          {"33500", 17600},
          {"35000", 2552},
          {"42000", 3248},
          {"42800", 1414.16},
          {"43500", 4662.16},
          {"48500", 662.16}}},
        // Ontario, a T4 of 600 (box 14 only) and 52,000 of wage-loss income (T4A box 107): 600 +
        // 52,000 is above 1,471: 31260 = 1,471. Total income 52,600: 52,600 x 14.5% = 7,627.00;
        // credits 17,600 x 14.5% = 2,552.00; 42000 = 5,075.00. Ontario: 52,600 x 5.05% =
        // 2,656.30 less 643.72 = 2,012.58 (no reduction: 588 is less; LIFT at most 5.05% x
        // 52,600 = 2,656.30, 875, less 5% x 20,100 = 1,005: 0); health premium on 52,600: 450 +
        // 25% x 4,600, at most 600: 600; 42800 = 2,612.58. 43500 = 7,687.58.
        {"ON, a T4 of 600 and 52,000 of wage-loss income",
         [](Return &r) {
             employee(r, 600);
             Return::addSlip(r.person(), SlipType::T4A, {{"box107", 52000}});
         },
         {{"15000", 52600},
          {"31260", 1471},
          {"33500", 17600},
          {"42000", 5075},
          {"42800", 2612.58},
          {"43500", 7687.58}}},
        // Schedule 13: a T4 of 40,000 (box 14 only: box 24 blank, so box 14 is the insurable
        // earnings, line 54780 = 40,000) and 40,000 of net professional income. Line 4 = 40,000;
        // line 7 = 65,700 - 40,000 = 25,700; the lesser: 25,700 x 1.64% = 421.48 on lines 31217
        // and 42120.
        {"ON, Schedule 13 beside a T4 of 40,000",
         [](Return &r) {
             employee(r, 40000);
             selfEmployedWithEi(r, 40000);
         },
         {{"13700", 40000}, {"31217", 421.48}, {"42120", 421.48}}},
        // A T4 at the maximum insurable earnings (box 14 70,000, box 24 65,700): line 7 = 0,
        // so no premium is payable on the 40,000 of professional income.
        {"ON, Schedule 13 beside a T4 at the maximum insurable earnings",
         [](Return &r) {
             r.setUp(ON, kBornAt40);
             Return::addSlip(r.person(), SlipType::T4, {{"box14", 70000}, {"box24", 65700}});
             selfEmployedWithEi(r, 40000);
         },
         {{"13700", 40000}, {"31217", 0}, {"42120", 0}}},
        // The person types line 54780 (employment income without a T4 slip counted): 50,000
        // beside the T4 of 40,000. Line 7 = 65,700 - 50,000 = 15,700: 15,700 x 1.64% = 257.48.
        {"ON, Schedule 13 with the insurable earnings typed",
         [](Return &r) {
             employee(r, 40000);
             selfEmployedWithEi(r, 40000);
             auto *sch13 = form<TaxData_Sch13>(r.person(), FormType::SCH13);
             sch13->ownFlag = 1;
             sch13->insurableEarnings = 50000;
         },
         {{"31217", 257.48}, {"42120", 257.48}}},
        {"ON, arrived 1 October, 20,000",
         [](Return &r) { employee(r, 20000)->entryDate = QDate(2025, 10, 1); },
         {{"26000", 20000},
          {"30000", 4065.39},
          {"31260", 1471},
          {"33500", 5536.39},
          {"35000", 802.78},
          {"42000", 2097.22}}},
        // Left on 30 June 2025: 181 days in Canada (1 January to 30 June). 16,129 x 181 / 365
        // = 7,998.22; credits (7,998.22 + 1,471) x 14.5% = 9,469.22 x 14.5% = 1,373.04; tax
        // 30,000 x 14.5% = 4,350.00; 42000 = 2,976.96.
        {"ON, left 30 June, 30,000",
         [](Return &r) { employee(r, 30000)->departureDate = QDate(2025, 6, 30); },
         {{"30000", 7998.22},
          {"31260", 1471},
          {"33500", 9469.22},
          {"35000", 1373.04},
          {"42000", 2976.96}}},
        // 70, arrived on 1 July 2025 (184 days) with a pension of 30,000 (T4A box 16). Basic
        // personal amount 16,129 x 184 / 365 = 8,130.78. Age amount as the guide for newcomers
        // works it: the maximum 9,028 x 184 / 365 = 4,551.10 (A), the threshold 45,522 x 184 /
        // 365 = 22,948.08 (B), 15% x (30,000 - 22,948.08) = 1,057.79 (C); A - C = 3,493.31.
        // The pension income amount stays whole: 2,000. Credits (8,130.78 + 3,493.31 + 2,000)
        // x 14.5% = 13,624.09 x 14.5% = 1,975.49; tax 30,000 x 14.5% = 4,350.00; 42000 =
        // 2,374.51.
        {"ON, 70, arrived 1 July, a pension of 30,000",
         [](Return &r) {
             r.setUp(ON, kBornAt70)->entryDate = QDate(2025, 7, 1);
             Return::addSlip(r.person(), SlipType::T4A, {{"box16", 30000}});
         },
         {{"30000", 8130.78},
          {"30100", 3493.31},
          {"31400", 2000},
          {"33500", 13624.09},
          {"35000", 1975.49},
          {"42000", 2374.51}}},
        // 70, a T4A pension of 1,500 (box 16) that holds 1,000 of veterans' benefits eligible
        // for pension splitting (box 128): the slip's box 16 includes box 128, so the pension is
        // 1,500 on line 11500 and 15000, not 2,500. Age amount 9,028 whole (1,500 below
        // 45,522). The pension income amount is the eligible pension, 1,500 (box 128 counted a
        // second time would give 2,000). Credits 16,129 + 9,028 + 1,500 = 26,657; tax 1,500 x
        // 14.5% = 217.50 is below the credits: 42000 = 0.
        {"ON, 70, a pension of 1,500 holding veterans' benefits",
         [](Return &r) {
             r.setUp(ON, kBornAt70);
             Return::addSlip(r.person(), SlipType::T4A, {{"box16", 1500}, {"box128", 1000}});
         },
         {{"11500", 1500},
          {"15000", 1500},
          {"30100", 9028},
          {"31400", 1500},
          {"33500", 26657},
          {"42000", 0}}},
        // Married, arrived on 1 October (92 days), the spouse's net income 1,000, the spouse
        // amount claimed on Schedule 5: the base 16,129 prorated, 4,065.39, less 1,000: 30300 =
        // 3,065.39. Credits (4,065.39 + 3,065.39 + 1,471) x 14.5% = 8,601.78 x 14.5% =
        // 1,247.26; 42000 = 2,900.00 - 1,247.26 = 1,652.74.
        {"ON, married, arrived 1 October, 20,000, the spouse amount",
         [](Return &r) {
             TaxData_T1New *t1 = employee(r, 20000, ON, 0);
             t1->entryDate = QDate(2025, 10, 1);
             t1->spouseNetIncome = 1000;
             r.person().getForm(FormType::SCH5, 0, true);
         },
         {{"30000", 4065.39},
          {"30300", 3065.39},
          {"33500", 8601.78},
          {"35000", 1247.26},
          {"42000", 1652.74}}},
        // Quebec, 15,000 of employment and Schedule 6, on Quebec's factors for a single person:
        // 37.3% x (15,000 - 2,400) = 4,699.80, at most 3,812.06; less 20% x (15,000 -
        // 14,170.05) = 165.99: 45300 = 3,646.07. Tax 15,000 x 14.5% = 2,175.00 is below the
        // credits 2,552.00: 42000 = 0, no abatement; the refund is the benefit.
        {"QC, 15,000 with Schedule 6",
         [](Return &r) {
             employee(r, 15000, QC);
             form<TaxData_Sch6>(r.person(), FormType::SCH6);
         },
         {{"23600", 15000},
          {"42000", 0},
          {"44000", 0},
          {"45300", 3646.07},
          {"48200", 3646.07},
          {"48400", 3646.07}}},
        // Quebec, a single parent (a child of 10) with 12,000 of employment: 20% x (12,000 -
        // 2,400) = 1,920.00, under the maximum 2,044.00; 12,000 is below 14,341.56: 45300 =
        // 1,920.00.
        {"QC, single parent, 12,000 with Schedule 6",
         [](Return &r) {
             employee(r, 12000, QC);
             child(r, QDate(2015, 4, 1));
             form<TaxData_Sch6>(r.person(), FormType::SCH6);
         },
         {{"23600", 12000}, {"42000", 0}, {"45300", 1920}, {"48400", 1920}}},
    };
    return table;
}

} // namespace

class TestFederalCredits : public QObject
{
    Q_OBJECT

private slots:
    void wholeReturns_data();
    void wholeReturns();
    void ageAmountToTheCent_data();
    void ageAmountToTheCent();
    void childCareOfACouple();
    void transfersClaimedByOnePerson();
    void basicWorkersBenefitOfACouple_data();
    void basicWorkersBenefitOfACouple();
    void childCareRowsAreTyped_data();
    void childCareRowsAreTyped();
    void childCareWithoutAChildWarns_data();
    void childCareWithoutAChildWarns();
    void provincesReceiveTheDays_data();
    void provincesReceiveTheDays();
};

void TestFederalCredits::wholeReturns_data()
{
    addWholeReturnRows(rows());
}

void TestFederalCredits::wholeReturns()
{
    QFETCH(int, index);
    const WholeReturn &row = rows()[size_t(index)];
    Return r;
    const QString difference = wholeReturnDifference(r, row);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestFederalCredits::ageAmountToTheCent_data()
{
    addWholeReturnRows(ageAmountRows());
}

void TestFederalCredits::ageAmountToTheCent()
{
    QFETCH(int, index);
    Return r;
    const QString difference = wholeReturnDifference(r, ageAmountRows()[size_t(index)]);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// A couple, both in Ontario and born 1985, each with the T778: 12,000 of child care for two
// children under 7. The spouse (T4 8,000, T5 box 13 interest 6,000) has the lower net income
// and attended a full-time program for 20 weeks; the taxpayer (T4 60,000) ticks the box of the
// higher net income and counts those 20 weeks.
// The spouse, Parts B and D: basic limit 2 x 8,000 = 16,000; Part B the least of 12,000,
// 16,000 and 8,000 x 2/3 = 5,333.33: 5,333.33; 20 weeks x 2 x 200 = 8,000; net income before
// the deduction 14,000 x 2/3 = 9,333.33 less 5,333.33 = 4,000.00; expenses left 6,666.67;
// basic limit left 10,666.67; the least: 4,000.00. 21400 = 9,333.33; net income 14,000 -
// 9,333.33 = 4,666.67, below the basic personal amount: 42000 = 0.
// The taxpayer, Part C: Part B the least of 12,000, 16,000 and 60,000 x 2/3 = 40,000: 12,000,
// less the spouse's 9,333.33 = 2,666.67; 20 weeks x 400 = 8,000; the lesser: 21400 =
// 2,666.67. Net and taxable income 60,000 - 2,666.67 = 57,333.33: x 14.5% = 8,313.33; credits
// 2,552.00 (no Schedule 5); 42000 = 5,761.33.
void TestFederalCredits::childCareOfACouple()
{
    Return r;
    QVERIFY(employee(r, 60000, ON, 0));
    TaxData_T1New *spouseT1 = r.addSpouse(ON, kBornAt40);
    QVERIFY(spouseT1);
    QVERIFY(r.family.isCoupled());
    IndividualTaxData &spouse = *r.family.spouse();
    Return::addSlip(spouse, SlipType::T4, {{"box14", 8000}});
    Return::addSlip(spouse, SlipType::T5, {{"box13", 6000}});
    childCare(r, 12000, 2, 0, 0);
    auto *higher = form<TaxData_T778New>(r.person(), FormType::T778);
    higher->higherIncomeFlag1 = 1;
    higher->lowerIncomeWeeks = 20;
    auto *lower = form<TaxData_T778New>(spouse, FormType::T778);
    lower->amount = 12000;
    lower->childrenUnder7 = 2;
    atSchool(spouse, 20, 0);
    r.family.Recalculate(0, nullptr);

    QCOMPARE(double(lower->studentAddition), 4000.0);
    QCOMPARE(double(higher->lowerIncomeClaim), 9333.33);
    QCOMPARE(double(higher->periodicLimit), 8000.0);
    const Lines spouseLines = {
        {"15000", 14000}, {"21400", 9333.33}, {"23600", 4666.67}, {"42000", 0}};
    QString difference = lineDifference(*spouseT1, spouseLines);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    const Lines taxpayerLines = {{"21400", 2666.67},
                                 {"23600", 57333.33},
                                 {"26000", 57333.33},
                                 {"35000", 2552},
                                 {"42000", 5761.33}};
    difference = lineDifference(*r.t1, taxpayerLines);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// A couple in Ontario, the son's transfers claimed by the spouse (T4 40,000): only one
// supporting person claims them. The taxpayer (T4 60,000): 31800 = 32400 = 0, credits 17,600 x
// 14.5% = 2,552.00, 42000 = 6,305.50. The spouse, with the son of the first row: 31800 =
// 2,738, 32400 = 5,000; credits 25,338 x 14.5% = 3,674.01; tax 40,000 x 14.5% = 5,800.00;
// 42000 = 2,125.99.
void TestFederalCredits::transfersClaimedByOnePerson()
{
    Return r;
    QVERIFY(employee(r, 60000, ON, 0));
    TaxData_T1New *spouseT1 = r.addSpouse(ON, kBornAt40);
    QVERIFY(spouseT1);
    Return::addSlip(*r.family.spouse(), SlipType::T4, {{"box14", 40000}});
    disabledSon(r, 25000, 17600, 12747, 6000, true);
    r.family.Recalculate(0, nullptr);
    QString difference =
        lineDifference(*r.t1, {{"31800", 0}, {"32400", 0}, {"35000", 2552}, {"42000", 6305.5}});
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    difference = lineDifference(
        *spouseT1, {{"31800", 2738}, {"32400", 5000}, {"35000", 3674.01}, {"42000", 2125.99}});
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // Given to the taxpayer, they move over.
    r.family.dependants().record(0).transfersClaimant = 0;
    r.family.Recalculate(0, nullptr);
    QCOMPARE(double(r.t1->f31800), 2738.0);
    QCOMPARE(double(spouseT1->f31800), 0.0);
    QCOMPARE(double(spouseT1->f32400), 0.0);
}

// The person types the expenses and the children of Part B on the T778's page; the limits and
// the deduction are the calculation's and show read-only.
// Schedule 6 Step 2: of two eligible spouses only the one the couple names claims the basic
// benefit; the other keeps the disability supplement. Ontario, working income 20,000 with the
// spouse's 5,000 (family 25,000), adjusted family net income 24,000, the disability amount
// claimed: basic 27% x (25,000 - 3,000) = 5,940, at most the family's 2,813, nothing off below
// 30,639; supplement 27% x (20,000 - 1,150), at most 843, nothing off below 49,389.
void TestFederalCredits::basicWorkersBenefitOfACouple_data()
{
    QTest::addColumn<bool>("hasSpouse");
    QTest::addColumn<int>("answer");
    QTest::addColumn<double>("basic");
    QTest::addColumn<double>("supplement");
    QTest::newRow("the person claims it") << true << 0 << 2813.0 << 843.0;
    QTest::newRow("the eligible spouse claims it") << true << 1 << 0.0 << 843.0;
    // A single parent's family benefit: no spouse to claim it.
    QTest::newRow("no spouse, the answer left from one") << false << 1 << 2813.0 << 843.0;
}

void TestFederalCredits::basicWorkersBenefitOfACouple()
{
    QFETCH(bool, hasSpouse);
    QFETCH(int, answer);
    QFETCH(double, basic);
    QFETCH(double, supplement);
    TaxData_Sch6 sch6;
    sch6.province = ON;
    sch6.family = true;
    sch6.hasSpouse = hasSpouse;
    sch6.basicBenefitAnswer = answer;
    sch6.workingIncome = 20000;
    sch6.partnerEmploymentIncome = 5000;
    sch6.adjustedNetIncome = 15000;
    sch6.adjustedFamilyIncome = 24000;
    sch6.disabilityClaimed = true;
    sch6.Calculate01();
    QCOMPARE(double(sch6.basicBenefit), basic);
    QCOMPARE(double(sch6.disabilitySupplement), supplement);
    QCOMPARE(double(sch6.f45300), basic + supplement);
}

void TestFederalCredits::childCareRowsAreTyped_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("show");
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("expenses") << QByteArray("amount") << int(FieldShow::Amount) << false;
    QTest::newRow("under 7") << QByteArray("childrenUnder7") << int(FieldShow::Number) << false;
    QTest::newRow("disability amount")
        << QByteArray("childrenWithDisability") << int(FieldShow::Number) << false;
    QTest::newRow("7 to 16") << QByteArray("childrenFrom7To16") << int(FieldShow::Number) << false;
    QTest::newRow("basic limit") << QByteArray("basicLimit") << int(FieldShow::Amount) << true;
    QTest::newRow("earned income") << QByteArray("earnedIncome") << int(FieldShow::Amount) << true;
    QTest::newRow("two thirds") << QByteArray("earnedIncomeLimit") << int(FieldShow::Amount)
                                << true;
    QTest::newRow("higher net income")
        << QByteArray("higherIncomeFlag1") << int(FieldShow::YesNo) << false;
    QTest::newRow("weeks of the lower income")
        << QByteArray("lowerIncomeWeeks") << int(FieldShow::Number) << false;
    QTest::newRow("months of the lower income")
        << QByteArray("lowerIncomeMonths") << int(FieldShow::Number) << false;
    QTest::newRow("claim of the lower income")
        << QByteArray("lowerIncomeClaim") << int(FieldShow::Amount) << false;
    QTest::newRow("weeks at school")
        << QByteArray("studentWeeks") << int(FieldShow::Number) << false;
    QTest::newRow("months at school")
        << QByteArray("studentMonths") << int(FieldShow::Number) << false;
    QTest::newRow("net income") << QByteArray("netIncome") << int(FieldShow::Amount) << true;
    QTest::newRow("weeks and months limit")
        << QByteArray("periodicLimit") << int(FieldShow::Amount) << true;
    QTest::newRow("addition at school")
        << QByteArray("studentAddition") << int(FieldShow::Amount) << true;
    QTest::newRow("deduction") << QByteArray("deduction") << int(FieldShow::Amount) << true;
}

void TestFederalCredits::childCareRowsAreTyped()
{
    QFETCH(QByteArray, name);
    QFETCH(int, show);
    QFETCH(bool, readOnly);
    const FieldDescription *description = fieldDescription(0, FormType::T778, name);
    QVERIFY(description);
    QCOMPARE(int(description->show), show);
    QCOMPARE(description->total, readOnly);
    TaxData_T778New t778;
    QVERIFY(t778.findField(name));
}

// Child care expenses with no eligible child counted give no deduction: the review warns (a
// warning, not an error) and says what is missing; a child on the dependants page or a count
// typed on the T778 leaves nothing to warn of.
void TestFederalCredits::childCareWithoutAChildWarns_data()
{
    QTest::addColumn<QDate>("born");
    QTest::addColumn<int>("typedFrom7To16");
    QTest::addColumn<bool>("warned");
    QTest::newRow("no child") << QDate() << 0 << true;
    QTest::newRow("a son of 20") << QDate(2005, 4, 1) << 0 << true;
    QTest::newRow("a child on the dependants page") << QDate(2015, 4, 1) << 0 << false;
    QTest::newRow("a count typed") << QDate() << 1 << false;
}

void TestFederalCredits::childCareWithoutAChildWarns()
{
    QFETCH(QDate, born);
    QFETCH(int, typedFrom7To16);
    QFETCH(bool, warned);
    Return r;
    employee(r, 60000);
    if (born.isValid())
        child(r, born);
    childCare(r, 12000, 0, 0, typedFrom7To16);
    r.family.Recalculate(0, nullptr);
    auto *t778 = existing<TaxData_T778New>(r.person(), FormType::T778);
    QVERIFY(t778);
    QStringList messages;
    t778->collectWarnings(messages);
    if (!warned) {
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
        QCOMPARE(double(r.t1->f21400), 5000.0);
        return;
    }
    QCOMPARE(messages,
             QStringList("Form T778 shows child care expenses but counts no eligible child, so no "
                         "child care expenses are deducted (line 21400). Add each child on the "
                         "dependants page with the date of birth (a child born in 2009 or later, "
                         "or older with an impairment), or enter the number of eligible children "
                         "in Part B of form T778."));
    QCOMPARE(double(r.t1->f21400), 0.0);
}

// The province's 428 shows the days in Canada its plug-in was given with the return.
void TestFederalCredits::provincesReceiveTheDays_data()
{
    QTest::addColumn<QDate>("entry");
    QTest::addColumn<QDate>("departure");
    QTest::addColumn<double>("days");
    QTest::newRow("resident all year") << QDate() << QDate() << 365.0;
    QTest::newRow("arrived 1 October") << QDate(2025, 10, 1) << QDate() << 92.0;
    QTest::newRow("left 30 June") << QDate() << QDate(2025, 6, 30) << 181.0;
}

void TestFederalCredits::provincesReceiveTheDays()
{
    QFETCH(QDate, entry);
    QFETCH(QDate, departure);
    QFETCH(double, days);
    Return r;
    TaxData_T1New *t1 = employee(r, 20000);
    QVERIFY(t1);
    t1->entryDate = entry;
    t1->departureDate = departure;
    CTaxData_Form *form428 = form<CTaxData_Form>(r.person(), FormType::PROV428);
    QVERIFY(form428);
    r.family.Recalculate(0, nullptr);
    QCOMPARE(amountOf(*form428, "daysInCanada"), days);
    QCOMPARE(amountOf(*form428, "daysInYear"), 365.0);
}

QV_TEST_MAIN(TestFederalCredits)
#include "tst_FederalCredits.moc"
