// Whole returns through the recalculation, for employment and self-employment: the CPP
// contributions on self-employment (Schedule 8, the RC381 for Quebec) beside a T4 and a CPP
// pension, the elections to stop contributing, EI benefits and their repayment, the
// employment slips' boxes on their published lines, the security options deductions, and the
// business statement (T2125) and partnership share (T5013) a person types. Each row's lines
// are worked out by hand beside it from the figures of docs/TaxFigures2025.md; amounts are
// rounded to the cent at each line. The returns and runners the federal whole-return tests
// share are in FederalReturnFixture.h.
#include <QtTest>

#include "CalcFixture.h"
#include "FederalReturnFixture.h"
#include "TestMain.h"
#include "marrow/BusinessForms.h"
#include "marrow/FederalForms.h"
#include "marrow/FederalSchedules.h"
#include "marrow/FieldDescriptions.h"
#include "marrow/TypeCodes.h"
#include "model/FamilyTaxData.h"
#include "model/ReturnFile.h"

#include <functional>
#include <memory>
#include <vector>

using namespace CalcFixture;
using namespace FederalReturnFixture;
using namespace ProvinceCode;

namespace {

// A business statement (T2125) with the gross income and no expenses, and the CPP form a
// person adds for it (the RC381 in Quebec, Schedule 8 elsewhere).
void business(IndividualTaxData &person, double gross)
{
    TaxDataEntryStru *entry = person.addForm(FormType::T2125, 0, true, 0, false);
    auto *t2125 = static_cast<TaxData_T2125_New *>(entry->data);
    t2125->kind = 0;
    t2125->grossIncome = gross;
    person.getForm(person.m_province == QC ? FormType::RC381 : FormType::SCH8, 0, true);
}

// A T4 with the contributions a payroll takes for the province of employment.
void employment(IndividualTaxData &person, int province, double earnings, double cpp, double cpp2,
                double ei, double taxDeducted)
{
    Return::addSlip(person, SlipType::T4,
                    {{"box14", earnings},
                     {"box16", cpp},
                     {"box16A", cpp2},
                     {"box18", ei},
                     {"box22", taxDeducted},
                     {"box24", earnings},
                     {"box26", earnings},
                     {"provinceOfEmployment", province}});
}

const QDate kBornAt66(1959, 5, 1);

// A CPP retirement pension of 9,000 (T4A(P) boxes 14 and 20).
void cppPension(Return &r)
{
    Return::addSlip(r.person(), SlipType::T4AP, {{"box14", 9000}, {"box20", 9000}});
}

// A person of 66 made through the wizard with 50,000 of business income and a CPP retirement
// pension.
void pensionerInBusiness(Return &r)
{
    fromWizard(r, ON, kBornAt66, true);
    typeBusinessIncome(r, 50000);
    cppPension(r);
}

// A person of 66 in Quebec made through the wizard with 30,000 of business income and a CPP
// retirement pension of 9,001 (T4A(P) boxes 14 and 20), who gave an employer Form CPT30 in May;
// the month is typed on the RC381 that comes with the income.
void quebecBeneficiaryElectingInMay(Return &r)
{
    fromWizard(r, QC, kBornAt66, true);
    typeBusinessIncome(r, 30000);
    Return::addSlip(r.person(), SlipType::T4AP, {{"box14", 9001}, {"box20", 9001}});
    r.family.Recalculate(0, nullptr);
    if (auto *rc381 = existing<TaxData_RC381>(r.person(), FormType::RC381))
        rc381->cpt30Month = 5;
}

// What the person types on Schedule 8, which is on the return once the income is.
void typeOnSchedule8(Return &r, const std::function<void(TaxData_Sch8_14 &)> &typed)
{
    r.family.Recalculate(0, nullptr);
    if (auto *sch8 = existing<TaxData_Sch8_14>(r.person(), FormType::SCH8))
        typed(*sch8);
}

// An employee of 66 with a CPP retirement pension whose T4 of 60,000 reports 29,750 of
// pensionable earnings (box 26) and 1,666.00 of contributions (box 16) for January to June, and
// what the person types on Schedule 8.
void pensionedEmployee(Return &r, const std::function<void(TaxData_Sch8_14 &)> &typed)
{
    r.setUp(ON, kBornAt66);
    cppPension(r);
    Return::addSlip(
        r.person(), SlipType::T4,
        {{"box14", 60000}, {"box16", 1666}, {"box26", 29750}, {"provinceOfEmployment", ON}});
    typeOnSchedule8(r, typed);
}

// The lines of the self-employed pensioner of 66 whose election to stop contributing starts in
// July, and of the pensioned employee whose CPT30 was given in June (both worked out at their
// first rows).
const Lines kElectionFromJuly = {{"15000", 59000},   {"22200", 2752.05},  {"23600", 56247.95},
                                 {"30100", 7419.11}, {"31000", 1678.05},  {"33500", 25226.16},
                                 {"35000", 3657.79}, {"42000", 4498.16},  {"42100", 4430.1},
                                 {"42800", 2610.76}, {"43500", 11539.02}, {"48500", 11539.02}};
const Lines kCpt30InJune = {{"15000", 69000},   {"22215", 280},     {"23600", 68720},
                            {"30100", 5548.3},  {"30800", 1386},    {"33500", 24534.3},
                            {"35000", 3557.47}, {"42000", 7087.63}, {"44800", 0}};

// Employment income and a T4E of 10,000 of regular benefits with the repayment rate given in
// its box 7.
void regularEiBenefits(Return &r, double earnings, double repaymentRate,
                       const QDate &born = kBornAt40)
{
    r.setUp(ON, born);
    Return::addSlip(r.person(), SlipType::T4, {{"box14", earnings}});
    Return::addSlip(r.person(), SlipType::T4E,
                    {{"box7", repaymentRate}, {"box14", 10000}, {"box15", 10000}});
}

const std::vector<WholeReturn> &rows()
{
    static const std::vector<WholeReturn> table = {
        // Contributory 50,000 - 3,500 = 46,500: base 9.9% = 4,603.50, first additional 2% =
        // 930.00: 42100 = 5,533.50; 31000 = 4,603.50 / 2 = 2,301.75; 22200 = 930 + 2,301.75 =
        // 3,231.75. Net 50,000 - 3,231.75 = 46,768.25. Credits (16,129 + 2,301.75) x 14.5% =
        // 2,672.45875 -> 2,672.46. Tax 46,768.25 x 14.5% = 6,781.39625 -> 6,781.40; 42000 =
        // 4,108.94.
        {"ON, self-employed 50,000",
         [](Return &r) {
             r.setUp(ON, kBornAt40);
             business(r.person(), 50000);
         },
         {{"15000", 50000},
          {"22200", 3231.75},
          {"23600", 46768.25},
          {"26000", 46768.25},
          {"31000", 2301.75},
          {"35000", 2672.46},
          {"40427", 0},
          {"42000", 4108.94},
          {"42100", 5533.5}}},
        // Over both ceilings: 67,800 x 9.9% = 6,712.20, x 2% = 1,356.00; (81,200 - 71,300) x
        // 8% = 792.00: 42100 = 8,860.20; 31000 = 3,356.10; 22200 = 1,356 + 792 + 3,356.10 =
        // 5,504.10. Net 84,495.90. Credits (16,129 + 3,356.10) x 14.5% = 2,825.3395 ->
        // 2,825.34. Tax 8,319.375 + 27,120.90 x 20.5% = 13,879.1595 -> 13,879.16; 42000 =
        // 11,053.82.
        {"BC, self-employed 90,000",
         [](Return &r) {
             r.setUp(BC, kBornAt40);
             business(r.person(), 90000);
         },
         {{"15000", 90000},
          {"22200", 5504.1},
          {"23600", 84495.9},
          {"26000", 84495.9},
          {"31000", 3356.1},
          {"35000", 2825.34},
          {"40427", 0},
          {"42000", 11053.82},
          {"42100", 8860.2}}},
        // Below the basic exemption of 3,500: nothing to pay. Tax 290 is below the credits
        // 16,129 x 14.5% = 2,338.71.
        {"AB, self-employed 2,000",
         [](Return &r) {
             r.setUp(AB, kBornAt40);
             business(r.person(), 2000);
         },
         {{"15000", 2000},
          {"22200", 0},
          {"23600", 2000},
          {"26000", 2000},
          {"31000", 0},
          {"35000", 2338.71},
          {"40427", 0},
          {"42000", 0},
          {"42100", 0}}},
        // The T4's 4,034.10 cover 4,034.10 / 5.95% = 67,800 of earnings: no room left for
        // the base and first additional parts. Its CPP2 348 (on 80,000 - 71,300) cover
        // 348 / 4% = 8,700 of the 9,900 between the two ceilings: the other 1,200 pay 8% =
        // 96.00 (42100, all of it deducted on 22200). 30800 = 3,356.10, 22215 = 678 + 348 =
        // 1,026. Net 100,000 - 1,026 - 96 = 98,878. Credits (16,129 + 1,471 + 3,356.10 +
        // 1,077.48) x 14.5% = 3,194.8691 -> 3,194.87. Tax 8,319.375 + 41,503 x 20.5% =
        // 16,827.49; 42000 = 13,632.62.
        {"ON, T4 at the maximum and self-employed 20,000",
         [](Return &r) {
             r.setUp(ON, kBornAt40);
             employment(r.person(), ON, 80000, 4034.10, 348, 1077.48, 20000);
             business(r.person(), 20000);
         },
         {{"15000", 100000},
          {"22200", 96},
          {"22215", 1026},
          {"23600", 98878},
          {"26000", 98878},
          {"30800", 3356.1},
          {"31000", 0},
          {"35000", 3194.87},
          {"40427", 0},
          {"42000", 13632.62},
          {"42100", 96}}},
        // T4 35,000 paid 1,874.25, covering 31,500. Total 65,000: contributory 61,500, left
        // 30,000: base 2,970.00, first additional 600.00: 42100 = 3,570.00; 31000 = 1,485.00;
        // 22200 = 2,085.00. Employee: 30800 = 1,559.25, 22215 = 315.00. Net 65,000 - 2,085 -
        // 315 = 62,600. Credits (16,129 + 1,471 + 1,559.25 + 1,485 + 574) x 14.5% =
        // 3,076.64625 -> 3,076.65. Tax 8,319.375 + 5,225 x 20.5% = 9,390.50; 42000 = 6,313.85.
        {"ON, T4 35,000 and self-employed 30,000",
         [](Return &r) {
             r.setUp(ON, kBornAt40);
             employment(r.person(), ON, 35000, 1874.25, 0, 574, 5000);
             business(r.person(), 30000);
         },
         {{"15000", 65000},
          {"22200", 2085},
          {"22215", 315},
          {"23600", 62600},
          {"26000", 62600},
          {"30800", 1559.25},
          {"31000", 1485},
          {"35000", 3076.65},
          {"40427", 0},
          {"42000", 6313.85},
          {"42100", 3570}}},
        // QPP: 46,500 x 10.8% = 5,022.00 and x 2% = 930.00; 31000 = 2,511.00; 22200 = 930 +
        // 2,511 = 3,441.00; nothing on line 42100 (paid with the Quebec return). Net 46,559.
        // Credits (16,129 + 2,511) x 14.5% = 2,702.80. Tax 46,559 x 14.5% = 6,751.055 ->
        // 6,751.06; 42000 = 4,048.26; abatement 16.5% = 667.96.
        {"QC, self-employed 50,000",
         [](Return &r) {
             r.setUp(QC, kBornAt40);
             business(r.person(), 50000);
         },
         {{"15000", 50000},
          {"22200", 3441},
          {"23600", 46559},
          {"26000", 46559},
          {"31000", 2511},
          {"35000", 2702.8},
          {"40427", 0},
          {"42000", 4048.26},
          {"42100", 0},
          {"44000", 667.96}}},
        // A long-haul truck driver's TL2: 100 meals x 23 x 80% = 1,840 and lodging 500: 2,340
        // of employment expenses. Net 57,660; tax 8,319.375 + 285 x 20.5% = 8,377.80; credits
        // 2,552.00; 42000 = 5,825.80.
        {"ON, 60,000 with a long-haul driver's meals and lodging",
         [](Return &r) {
             r.setUp(ON, kBornAt40);
             Return::addSlip(r.person(), SlipType::T4, {{"box14", 60000}});
             auto *tl2 = form<TaxData_TL2_New>(r.person(), FormType::TL2);
             tl2->simplifiedMeals = 100;
             tl2->longHaul = true;
             tl2->lodgingExpenses = 500;
         },
         {{"15000", 60000},
          {"22200", 0},
          {"23600", 57660},
          {"26000", 57660},
          {"31000", 0},
          {"35000", 2552},
          {"40427", 0},
          {"42000", 5825.8},
          {"42100", 0}}},
        // Business income typed on the T2125 the new-return wizard made, no form added by
        // hand: Schedule 8 comes with the income. Contributory 50,000 - 3,500 = 46,500: base
        // 9.9% = 4,603.50, first additional 2% = 930.00: 42100 = 5,533.50; 31000 = 2,301.75;
        // 22200 = 930 + 2,301.75 = 3,231.75. Net 46,768.25. Credits (16,129 + 2,301.75) x
        // 14.5% = 2,672.46; tax 46,768.25 x 14.5% = 6,781.40; 42000 = 4,108.94. Ontario:
        // 46,768.25 x 5.05% = 2,361.80 less (12,747 + 2,301.75) x 5.05% = 759.96: 1,601.84 (no
        // surtax; the reduction 2 x 294 = 588 is below it; no LIFT without employment
        // income); health premium on 46,768.25: 300 + 6% x 10,768.25, at most 450: 450. 42800 =
        // 2,051.84. 43500 = 48500 = 4,108.94 + 5,533.50 + 2,051.84 = 11,694.28.
        {"ON, self-employed 50,000 through the new-return wizard's T2125",
         [](Return &r) {
             fromWizard(r, ON, kBornAt40, true);
             typeBusinessIncome(r, 50000);
         },
         {{"15000", 50000},
          {"22200", 3231.75},
          {"23600", 46768.25},
          {"26000", 46768.25},
          {"31000", 2301.75},
          {"35000", 2672.46},
          {"42000", 4108.94},
          {"42100", 5533.5},
          {"42800", 2051.84},
          {"43500", 11694.28},
          {"48500", 11694.28}}},
        // The same in Quebec: the RC381 comes with the income (QPP: 46,500 x 10.8% = 5,022.00
        // and x 2% = 930.00; 31000 = 2,511.00; 22200 = 3,441.00; 42100 = 0, paid with the
        // Quebec return). Net 46,559; credits (16,129 + 2,511) x 14.5% = 2,702.80; tax
        // 6,751.06; 42000 = 4,048.26; abatement 16.5% = 667.96.
        {"QC, self-employed 50,000 through the new-return wizard's T2125",
         [](Return &r) {
             fromWizard(r, QC, kBornAt40, true);
             typeBusinessIncome(r, 50000);
         },
         {{"15000", 50000},
          {"22200", 3441},
          {"23600", 46559},
          {"31000", 2511},
          {"35000", 2702.8},
          {"42000", 4048.26},
          {"42100", 0},
          {"44000", 667.96}}},
        // A self-employed person of 66 who receives a CPP retirement pension and has not elected
        // to stop: a working beneficiary contributes for all 12 months, as above: 42100 =
        // 5,533.50, 31000 = 2,301.75, 22200 = 3,231.75. Income 9,000 (11400) + 50,000 =
        // 59,000; net 55,768.25. Age amount 9,028 - 15% x (55,768.25 - 45,522) = 7,491.06
        // (the CPP pension is no pension income for line 31400). Credits (16,129 + 7,491.06 +
        // 2,301.75 = 25,921.81) x 14.5% = 3,758.66; tax 55,768.25 x 14.5% = 8,086.40; 42000 =
        // 4,327.74.
        {"ON, 66, self-employed 50,000 with a CPP retirement pension",
         pensionerInBusiness,
         {{"11400", 9000},
          {"15000", 59000},
          {"22200", 3231.75},
          {"23600", 55768.25},
          {"30100", 7491.06},
          {"31000", 2301.75},
          {"33500", 25921.81},
          {"35000", 3758.66},
          {"42000", 4327.74},
          {"42100", 5533.5}}},
        // The same person elects on Schedule 8 (line 50372) to stop contributing from July:
        // Part 2 counts January to June, 6 months. Part 4: the maximums for 6 months: 81,200 x
        // 6/12 = 40,600, 71,300 x 6/12 = 35,650, exemption 3,500 x 6/12 = 1,750. Line 4 =
        // 40,600; second additional 40,600 - 35,650 = 4,950 x 8% = 396.00; line 9 = 35,650 -
        // 1,750 = 33,900: base 9.9% = 3,356.10, first additional 2% = 678.00. 42100 =
        // 4,430.10; 31000 = 1,678.05; 22200 = 678 + 396 + 1,678.05 = 2,752.05. Net 56,247.95.
        // Age amount 9,028 - 15% x 10,725.95 = 7,419.11. Credits (16,129 + 7,419.11 + 1,678.05
        // = 25,226.16) x 14.5% = 3,657.79; tax 56,247.95 x 14.5% = 8,155.95; 42000 = 4,498.16.
        // Ontario: 52,886 x 5.05% + 3,361.95 x 9.15% = 2,978.36; credits (12,747 + age 6,223 -
        // 15% x (56,247.95 - 46,330) = 4,735.31 + 1,678.05 = 19,160.36) x 5.05% = 967.60:
        // 2,010.76 (no surtax or reduction, no LIFT); health premium 600: 42800 = 2,610.76.
        // 43500 = 48500 = 4,498.16 + 4,430.10 + 2,610.76 = 11,539.02.
        {"ON, 66, self-employed 50,000 with a CPP pension, electing to stop from July",
         [](Return &r) {
             pensionerInBusiness(r);
             typeOnSchedule8(r, [](TaxData_Sch8_14 &sch8) { sch8.f50372 = 7; });
         },
         kElectionFromJuly},
        // The same person, whose pension began in July (T4A(P) box 23: paid for 6 months),
        // elects on Schedule 8 to stop contributing from March: the election cannot start
        // before the month the pension is paid, so it starts in July, and every line is the
        // row above's (Part 2: January to June, 6 months).
        {"ON, 66, self-employed 50,000, a CPP pension from July, electing to stop from March",
         [](Return &r) {
             fromWizard(r, ON, kBornAt66, true);
             typeBusinessIncome(r, 50000);
             Return::addSlip(r.person(), SlipType::T4AP,
                             {{"box14", 9000}, {"box20", 9000}, {"box23", 6}});
             typeOnSchedule8(r, [](TaxData_Sch8_14 &sch8) { sch8.f50372 = 3; });
         },
         kElectionFromJuly},
        // The same person with an election of an earlier year still in force (Schedule 8,
        // Part 2: no month counts): no contributions on the business income, 42100 = 22200 =
        // 31000 = 0. Net 59,000. Age amount 9,028 - 15% x (59,000 - 45,522) = 9,028 - 2,021.70
        // = 7,006.30. Credits (16,129 + 7,006.30 = 23,135.30) x 14.5% = 3,354.6185 ->
        // 3,354.62; tax 57,375 x 14.5% = 8,319.375 + 1,625 x 20.5% = 333.125: 8,652.50; 42000
        // = 5,297.88.
        {"ON, 66, self-employed 50,000 with a CPP pension and an earlier election in force",
         [](Return &r) {
             pensionerInBusiness(r);
             typeOnSchedule8(r, [](TaxData_Sch8_14 &sch8) { sch8.electionInForce = true; });
         },
         {{"15000", 59000},
          {"22200", 0},
          {"23600", 59000},
          {"30100", 7006.3},
          {"31000", 0},
          {"33500", 23135.3},
          {"35000", 3354.62},
          {"42000", 5297.88},
          {"42100", 0}}},
        // The working beneficiary of 66 in Quebec who elected in May (Form CPT30), with 30,000 of
        // business income and a CPP pension of 9,001. RC381, Part 2: box A (CPP) = 5, the
        // months up to and including the month of the election; box B (QPP) = 12, an election
        // to stop paying CPP does not apply to the QPP. The business income of a Quebec
        // resident is on the QPP, for the 12 months of box B: contributory 30,000 - 3,500 =
        // 26,500 (below 71,300 - 3,500); base 10.8% = 2,862.00, first additional 2% = 530.00,
        // no second additional (below 71,300). 31000 = 2,862 / 2 = 1,431.00; 22200 = 1,431 +
        // 530 = 1,961.00; 42100 = 0 (paid with the Quebec return). Income 9,001 (11400) +
        // 30,000 = 39,001; net 39,001 - 1,961 = 37,040 (below 45,522: age amount 9,028 in
        // full). Credits 16,129 + 9,028 + 1,431 = 26,588 x 14.5% = 3,855.26; tax 37,040 x
        // 14.5% = 5,370.80; 42000 = 1,515.54; abatement 1,515.54 x 16.5% = 250.06.
        {"QC, 66, self-employed 30,000 with a CPP pension, CPT30 given in May",
         quebecBeneficiaryElectingInMay,
         {{"11400", 9001},
          {"15000", 39001},
          {"22200", 1961},
          {"23600", 37040},
          {"26000", 37040},
          {"30100", 9028},
          {"31000", 1431},
          {"33500", 26588},
          {"35000", 3855.26},
          {"42000", 1515.54},
          {"42100", 0},
          {"44000", 250.06}}},
        // An employee of 66 with a CPP retirement pension (T4A(P) boxes 14 and 20: 9,000) who
        // gave the employer Form CPT30 in June: the T4 of 60,000 reports 29,750 of pensionable
        // earnings (box 26) and 1,666.00 of contributions (box 16) for January to June.
        // Schedule 8, Part 2: 6 months (up to and including the month of the election). Part
        // 3: the maximums for 6 months 71,300 x 6/12 = 35,650 and 3,500 x 6/12 = 1,750;
        // (29,750 - 1,750) x 5.95% = 1,666.00 required, all paid: no overpayment (44800 = 0);
        // base 28,000 x 4.95% = 1,386.00 (30800), first additional 28,000 x 1% = 280.00
        // (22215). (Counted over 12 months, 3,500 of exemption would leave (29,750 - 3,500) x
        // 5.95% = 1,561.88 required and 104.12 refunded as overpaid.) Income 60,000 + 9,000 =
        // 69,000; net 69,000 - 280 = 68,720. Age amount 9,028 - 15% x (68,720 - 45,522) =
        // 9,028 - 3,479.70 = 5,548.30. Credits (16,129 + 5,548.30 + 1,386 + 1,471 = 24,534.30)
        // x 14.5% = 3,557.4735 -> 3,557.47; tax 8,319.375 + 11,345 x 20.5% = 2,325.725:
        // 10,645.10; 42000 = 7,087.63.
        {"ON, 66, employee with a CPP pension who elected on Form CPT30 in June",
         [](Return &r) {
             pensionedEmployee(r, [](TaxData_Sch8_14 &sch8) { sch8.cpt30Month = 6; });
         },
         kCpt30InJune},
        // The same employee also types September on line 50372 of Schedule 8: that line is the
        // election of a person with self-employment income, so the CPT30 month stands and
        // every line is the row above's (6 months, not the 8 that September would give).
        {"ON, 66, employee with a CPP pension, CPT30 in June and line 50372 typed",
         [](Return &r) {
             pensionedEmployee(r, [](TaxData_Sch8_14 &sch8) {
                 sch8.cpt30Month = 6;
                 sch8.f50372 = 9;
             });
         },
         kCpt30InJune},
        // EI benefits repayment (box 7 of the T4E shows 30%): employment 85,000 and 10,000 of
        // regular benefits make 95,000 of net income before adjustments, 12,875 above 82,125;
        // the lesser, 10,000, x 30% = 3,000.00 (23500 and 42200); 23600 = 92,000.
        {"ON, EI benefits repaid in full",
         [](Return &r) { regularEiBenefits(r, 85000, 30); },
         {{"15000", 95000}, {"23400", 95000}, {"23500", 3000}, {"23600", 92000}, {"42200", 3000}}},
        // Employment 75,000: 85,000 is 2,875 above 82,125, less than the benefits: x 30% =
        // 862.50; 23600 = 84,137.50.
        {"ON, EI benefits repaid on the income above the threshold",
         [](Return &r) { regularEiBenefits(r, 75000, 30); },
         {{"23400", 85000}, {"23500", 862.5}, {"23600", 84137.5}, {"42200", 862.5}}},
        // Box 7 empty (a first claim in ten years): nothing is repaid.
        {"ON, EI benefits without a repayment rate",
         [](Return &r) { regularEiBenefits(r, 85000, 0); },
         {{"23400", 95000}, {"23500", 0}, {"23600", 95000}, {"42200", 0}}},
        // With OAS of 9,000 at 70: employment 80,000, benefits 10,000: 99,000 before
        // adjustments. The EI repayment comes first: 16,875 above 82,125, the lesser 10,000 x
        // 30% = 3,000.00; the OAS recovery is on 99,000 - 3,000 = 96,000, 2,546 above 93,454:
        // x 15% = 381.90. 23500 = 42200 = 3,381.90; 23600 = 95,618.10.
        {"ON, EI benefits and OAS both repaid",
         [](Return &r) {
             regularEiBenefits(r, 80000, 30, QDate(1955, 3, 1));
             Return::addSlip(r.person(), SlipType::T4AOAS, {{"box18", 9000}});
         },
         {{"15000", 99000},
          {"23400", 99000},
          {"23500", 3381.9},
          {"23600", 95618.1},
          {"42200", 3381.9}}},

        // Quebec tax withheld from an Ontario resident who works in Quebec (T4 box 10 QC): the
        // T4's federal tax 6,000 (box 22) and its Quebec tax 5,000 are both tax deducted, 43700
        // = 6,000 + 5,000 = 11,000. Income 60,000; credits (16,129 + 1,471) x 14.5% = 2,552.00;
        // tax 8,319.375 + 2,625 x 20.5% = 8,857.50; 42000 = 6,305.50.
        {"ON, Quebec tax withheld from a T4 of Quebec employment",
         [](Return &r) {
             r.setUp(ON, kBornAt40);
             Return::addSlip(
                 r.person(), SlipType::T4,
                 {{"box14", 60000}, {"box22", 6000}, {"amtA", 5000}, {"provinceOfEmployment", QC}});
         },
         {{"15000", 60000}, {"26000", 60000}, {"42000", 6305.5}, {"43700", 11000}}},
        // A Quebec resident's T4 Quebec tax (5,000) is the Quebec return's too: 43700 = box 22
        // 6,000 alone.
        {"QC, the T4's Quebec tax stays off the federal return",
         [](Return &r) {
             r.setUp(QC, kBornAt40);
             Return::addSlip(
                 r.person(), SlipType::T4,
                 {{"box14", 60000}, {"box22", 6000}, {"amtA", 5000}, {"provinceOfEmployment", QC}});
         },
         {{"43700", 6000}}},
        // T4E: 11900 = box 14 6,000 (box 18 empty); the benefits repaid (box 30, 500) go on line
        // 23200 and the non-taxable tuition assistance (box 21, 2,000) on line 25600. 15000 =
        // 40,000 + 6,000 = 46,000; 23600 = 46,000 - 500 = 45,500 (box 7 empty: no repayment);
        // 26000 = 45,500 - 2,000 = 43,500.
        {"ON, T4E benefits repaid and non-taxable tuition assistance",
         [](Return &r) {
             r.setUp(ON, kBornAt40);
             Return::addSlip(r.person(), SlipType::T4, {{"box14", 40000}});
             Return::addSlip(r.person(), SlipType::T4E,
                             {{"box14", 6000}, {"box17", 6000}, {"box21", 2000}, {"box30", 500}});
         },
         {{"11900", 6000},
          {"15000", 46000},
          {"23200", 500},
          {"23600", 45500},
          {"25600", 2000},
          {"26000", 43500}}},
    };
    return table;
}

} // namespace

class TestFederalEmployment : public QObject
{
    Q_OBJECT

private slots:
    void wholeReturns_data();
    void wholeReturns();
    void slipBoxesOnTheirLines_data();
    void slipBoxesOnTheirLines();
    void securityOptionsDeductions();
    void removedCppFormComesBackOnLoad();
    void cppElectionRowsAreTyped_data();
    void cppElectionRowsAreTyped();
    void workingBeneficiaryMonthsInQuebec();
    void netIncomeAfterAdjustmentsIsAskedFor();
    void partnershipShareTypedAndCleared();
    void slipSumsOnTheirPublishedLines_data();
    void slipSumsOnTheirPublishedLines();
    void maternityBenefitsFollowTheSlip();
};

void TestFederalEmployment::wholeReturns_data()
{
    addWholeReturnRows(rows());
}

void TestFederalEmployment::wholeReturns()
{
    QFETCH(int, index);
    checkWholeReturn(rows()[size_t(index)]);
}

namespace {

// Slip boxes on the lines the slips' instructions name, each return worked line by line.
const std::vector<WholeReturn> &slipBoxRows()
{
    static const std::vector<WholeReturn> table = {
        // An Ontario resident who worked in Quebec: T4 box 10 QC, box 14 and box 24 60,000, EI
        // premiums at the Quebec rate 60,000 x 1.31% = 786.00 (box 18) and PPIP premiums 60,000
        // x 0.494% = 296.40 (box 55). T2204 for a resident of a province other than Quebec:
        // premiums deducted boxes 18 and 55, 786.00 + 296.40 = 1,082.40 (line 4); required
        // 60,000 x 1.64% = 984.00 (line 10, below the 1,077.48 maximum); overpayment 1,082.40 -
        // 984.00 = 98.40 (45000); 31200 = 984.00; no PPIP line for an Ontario resident (31205 =
        // 0). Credits (16,129 + 1,471 + 984.00) x 14.5% = 18,584 x 14.5% = 2,694.68; tax on
        // 60,000: 57,375 x 14.5% = 8,319.375 + 2,625 x 20.5% = 538.125, 8,857.50; 42000 =
        // 8,857.50 - 2,694.68 = 6,162.82.
        {"ON, EI and PPIP premiums of Quebec employment",
         [](Return &r) {
             r.setUp(ON, kBornAt40);
             Return::addSlip(r.person(), SlipType::T4,
                             {{"box14", 60000},
                              {"box18", 786},
                              {"box24", 60000},
                              {"box55", 296.4},
                              {"provinceOfEmployment", QC}});
         },
         {{"15000", 60000},
          {"31200", 984},
          {"31205", 0},
          {"35000", 2694.68},
          {"42000", 6162.82},
          {"45000", 98.4}}},
        // T4E box 14 6,000, all of it maternity and parental benefits (box 37 6,000): 11900 =
        // 6,000 and, beside it, 11905 = 6,000, no part of the total a second time. 15000 =
        // 40,000 + 6,000 = 46,000 = 26000. Credits (16,129 + 1,471) x 14.5% = 2,552.00; tax
        // 46,000 x 14.5% = 6,670.00; 42000 = 4,118.00.
        {"ON, T4E maternity and parental benefits on line 11905",
         [](Return &r) {
             r.setUp(ON, kBornAt40);
             Return::addSlip(r.person(), SlipType::T4, {{"box14", 40000}});
             Return::addSlip(r.person(), SlipType::T4E, {{"box14", 6000}, {"box37", 6000}});
         },
         {{"11900", 6000}, {"11905", 6000}, {"15000", 46000}, {"26000", 46000}, {"42000", 4118}}},
        // T4A(P) disability pension 12,000 (boxes 16 and 20) with 6 months excluded from the
        // contributory period (box 21); T4 box 14 and box 26 60,000 with CPP deducted for the
        // whole year, (60,000 - 3,500) x 5.95% = 3,361.75 (box 16). Schedule 8 on 12 - 6 = 6
        // months: maximum 71,300 x 6/12 = 35,650, exemption 3,500 x 6/12 = 1,750, contributory
        // 35,650 - 1,750 = 33,900, required 33,900 x 5.95% = 2,017.05; base 2,017.05 x 4.95 /
        // 5.95 = 1,678.05 (30800), first additional 2,017.05 - 1,678.05 = 339.00 (22215, no
        // second contributions deducted); overpayment 3,361.75 - 2,017.05 = 1,344.70 (44800).
        // 15000 = 60,000 + 12,000 = 72,000; 23600 = 72,000 - 339.00 = 71,661.00.
        {"ON, T4A(P) months of disability out of the CPP contributory months",
         [](Return &r) {
             r.setUp(ON, kBornAt40);
             Return::addSlip(r.person(), SlipType::T4AP,
                             {{"box16", 12000}, {"box20", 12000}, {"box21", 6}});
             Return::addSlip(r.person(), SlipType::T4,
                             {{"box14", 60000},
                              {"box16", 3361.75},
                              {"box26", 60000},
                              {"provinceOfEmployment", ON}});
         },
         {{"11410", 12000},
          {"15000", 72000},
          {"22215", 339},
          {"23600", 71661},
          {"30800", 1678.05},
          {"44800", 1344.7}}},
    };
    return table;
}

} // namespace

void TestFederalEmployment::slipBoxesOnTheirLines_data()
{
    addWholeReturnRows(slipBoxRows());
}

void TestFederalEmployment::slipBoxesOnTheirLines()
{
    QFETCH(int, index);
    checkWholeReturn(slipBoxRows()[size_t(index)]);
}

// A T4 with 100,000 of employment income that includes a security options benefit, and the
// deductions the employer reports for it in boxes 39, 41, 91 and 92 (20,000 in all): line
// 24900 takes them, taxable income is 20,000 lower, and the federal tax 20,000 x 20.5% =
// 4,100.00 lower, as taxable income stays inside the 20.5% bracket (57,375 to 114,750).
void TestFederalEmployment::securityOptionsDeductions()
{
    const auto build = [](Return &r, bool deductions) {
        QVERIFY(r.setUp(ON, kBornAt40));
        employment(r.person(), ON, 100000, 4034.10, 396, 1077.48, 20000);
        if (deductions) {
            Return::addSlip(r.person(), SlipType::T4,
                            {{"amtF", 9000}, {"amtG", 5000}, {"box91", 4000}, {"box92", 2000}});
        }
        r.family.Recalculate(0, nullptr);
    };
    Return without;
    build(without, false);
    Return with;
    build(with, true);
    QCOMPARE(double(without.t1->f24900), 0.0);
    QCOMPARE(double(with.t1->f24900), 20000.0);
    QCOMPARE(double(with.t1->f23600), double(without.t1->f23600));
    QCOMPARE(double(with.t1->f26000), double(without.t1->f26000) - 20000.0);
    QVERIFY(double(with.t1->f26000) > 57375.0 && double(without.t1->f26000) < 114750.0);
    QCOMPARE(double(with.t1->f42000), double(without.t1->f42000) - 4100.0);
}

// Schedule 8 taken off a self-employed person's return outside the editor (as a file of an
// earlier version may lack it) comes back when the file is opened: the forms the return needs
// are added on loading, and the contributions are those of the row of the wizard's T2125.
void TestFederalEmployment::removedCppFormComesBackOnLoad()
{
    Return r;
    fromWizard(r, ON, kBornAt40, true);
    typeBusinessIncome(r, 50000);
    r.family.Recalculate(0, nullptr);
    CTaxData_Form *sch8 = r.person().getForm(FormType::SCH8, 0, false);
    QVERIFY(sch8);
    r.person().removeForm(sch8, true, true);
    QVERIFY(!r.person().hasForm(FormType::SCH8));
    QTemporaryDir dir;
    const QString path = dir.filePath("business.r25");
    constexpr unsigned char kNetfileEdition = 2;
    QCOMPARE(saveReturnFile(r.family, path, kNetfileEdition), 0);
    int result = -99;
    std::unique_ptr<FamilyTaxData> loaded(loadReturnFile(path, &result, kNetfileEdition));
    QCOMPARE(result, 0);
    QCOMPARE(loaded->taxpayer()->countFormsOfType(FormType::SCH8), 1);
    loaded->Recalculate(0, nullptr);
    TaxData_T1New *t1 = t1Of(*loaded->taxpayer());
    QCOMPARE(double(t1->f42100), 5533.5);
    QCOMPARE(double(t1->f48500), 11694.28);
}

// The person types the CPP elections on Schedule 8's page: the month of a Form CPT30 given
// to the employer as a number, and an election of an earlier year still in force as a tick.
void TestFederalEmployment::cppElectionRowsAreTyped_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("show");
    QTest::newRow("CPT30 month")
        << QByteArray("cpt30Month")
        << "Month (1 to 12) you gave your employer Form CPT30 to stop paying CPP"
        << int(FieldShow::Number);
    QTest::newRow("election in force")
        << QByteArray("electionInForce")
        << "You elected in an earlier year to stop paying CPP and have not revoked the election"
        << int(FieldShow::YesNo);
}

void TestFederalEmployment::cppElectionRowsAreTyped()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, title);
    QFETCH(int, show);
    const FieldDescription *description = fieldDescription(0, FormType::SCH8, name);
    QVERIFY(description);
    QCOMPARE(description->title, title);
    QCOMPARE(int(description->show), show);
    QVERIFY(!description->total);
    TaxData_Sch8_14 sch8;
    QVERIFY(sch8.findField(name));
}

// The months of the working beneficiary of 66 in Quebec who gave Form CPT30 in May (worked out
// at the whole-return row): box A of the RC381 counts January to May, box B the whole year, and
// the T1 takes the months of box A.
void TestFederalEmployment::workingBeneficiaryMonthsInQuebec()
{
    Return r;
    quebecBeneficiaryElectingInMay(r);
    r.family.Recalculate(0, nullptr);
    auto *rc381 = existing<TaxData_RC381>(r.person(), FormType::RC381);
    QVERIFY(rc381);
    QCOMPARE(int(r.t1->cppMode), 2);
    QCOMPARE(int(rc381->cpp.months), 5);
    QCOMPARE(int(rc381->qppMonths), 12);
    QCOMPARE(int(r.t1->cppMonths), 5);
}

namespace {

// Slip totals, each on the line the published slip or form names, and the net income the foreign
// tax credit is worked on.
static const std::vector<WholeReturn> &slipSumRows()
{
    static const std::vector<WholeReturn> table = {
        // T4E: box 14 8,000, of which box 36 (provincial parental insurance plan benefits)
        // 1,000 and box 37 (EI maternity and parental benefits) 7,000: 11900 = 8,000; line
        // 11905 = 1,000 + 7,000 = 8,000, beside line 11900 and not added again. 15000 = 40,000 +
        // 8,000 = 48,000 = 23600 = 26000. Tax 48,000 x 14.5% = 6,960.00; credits (16,129 +
        // 1,471) x 14.5% = 2,552.00; 42000 = 4,408.00.
        {"ON, T4E maternity, parental and PPIP benefits on line 11905",
         [](Return &r) {
             r.setUp(ON, kBornAt40);
             Return::addSlip(r.person(), SlipType::T4, {{"box14", 40000}});
             Return::addSlip(r.person(), SlipType::T4E,
                             {{"box14", 8000}, {"amtC", 1000}, {"box37", 7000}});
         },
         {{"11900", 8000},
          {"11905", 8000},
          {"15000", 48000},
          {"26000", 48000},
          {"35000", 2552},
          {"42000", 4408}}},
        // T4RSP box 16, annuity payments of 10,000 at 70: line 12900 (not 11500), and pension
        // income for line 31400 at 65 or older: 31400 = 2,000 (the most). 11500 = 13000 = 0;
        // 15000 = 10,000 = 23600, below 45,522: 30100 = 9,028. Credits (16,129 + 9,028 + 2,000)
        // x 14.5% = 3,937.765 -> 3,937.77, above the tax 10,000 x 14.5% = 1,450.00: 42000 = 0.
        {"ON, 70, RRSP annuity payments on line 12900",
         [](Return &r) {
             r.setUp(ON, QDate(1955, 3, 1));
             Return::addSlip(r.person(), SlipType::T4RSP, {{"box16", 10000}});
         },
         {{"11500", 0},
          {"12900", 10000},
          {"13000", 0},
          {"15000", 10000},
          {"30100", 9028},
          {"31400", 2000},
          {"35000", 3937.77},
          {"42000", 0}}},
        // The same 10,000 at 40: line 12900 still, and no pension income for line 31400 (not 65,
        // no spouse's death). 15000 = 40,000 + 10,000 = 50,000; tax 7,250.00 - 2,552.00 =
        // 4,698.00.
        {"ON, 40, RRSP annuity payments on line 12900",
         [](Return &r) {
             r.setUp(ON, kBornAt40);
             Return::addSlip(r.person(), SlipType::T4, {{"box14", 40000}});
             Return::addSlip(r.person(), SlipType::T4RSP, {{"box16", 10000}});
         },
         {{"11500", 0},
          {"12900", 10000},
          {"13000", 0},
          {"15000", 50000},
          {"31400", 0},
          {"42000", 4698}}},
        // The same 10,000 at 40, paid because of the death of the person's spouse (ticked on
        // the slip): line 31400 counts line 12900's annuity payments so received at any age,
        // so 31400 = 2,000 (the most). 15000 = 23600 = 26000 = 50,000; tax 50,000 x 14.5% =
        // 7,250.00; credits (16,129 + 1,471 + 2,000) x 14.5% = 2,842.00; 42000 = 4,408.00.
        {"ON, 40, RRSP annuity payments after a spouse's death",
         [](Return &r) {
             r.setUp(ON, kBornAt40, MaritalStatus::Widowed);
             Return::addSlip(r.person(), SlipType::T4, {{"box14", 40000}});
             Return::addSlip(r.person(), SlipType::T4RSP, {{"box16", 10000}, {"flag1", 1}});
         },
         {{"11500", 0},
          {"12900", 10000},
          {"15000", 50000},
          {"26000", 50000},
          {"31400", 2000},
          {"35000", 2842},
          {"42000", 4408}}},
        // The T2209's net income is line 23600 less the deductions the form names, among them
        // lines 24400 and 24900. T4 box 14 60,000 with box 39 2,000 (24900) and box 43 5,000
        // (24400); a T5 of foreign income 1,000 (box 15, 12100) with foreign tax 150 (box 16, no
        // more than 15% of it). 15000 = 61,000 = 23600; 26000 = 61,000 - 5,000 - 2,000 = 54,000;
        // tax 54,000 x 14.5% = 7,830.00; credits 2,552.00; 42900 = 5,278.00. T2209 net income
        // 61,000 - 5,000 - 2,000 = 54,000: credit the lesser of 150 and 5,278 x 1,000 / 54,000 =
        // 97.7407... -> 97.74 (40500); 42000 = 5,278.00 - 97.74 = 5,180.26.
        {"ON, the foreign tax credit on net income less lines 24400 and 24900",
         [](Return &r) {
             r.setUp(ON, kBornAt40);
             Return::addSlip(r.person(), SlipType::T4,
                             {{"box14", 60000}, {"amtF", 2000}, {"amtH", 5000}});
             Return::addSlip(r.person(), SlipType::T5, {{"box15", 1000}, {"box16", 150}});
         },
         {{"15000", 61000},
          {"23600", 61000},
          {"t4AmountH", 5000},
          {"24900", 2000},
          {"26000", 54000},
          {"42900", 5278},
          {"foreignTaxCredit", 97.74},
          {"42000", 5180.26}}},
    };
    return table;
}

} // namespace

// The T2125 counts the net income after the adjustments of Part 6 (line 9946) when the person
// says so on its page: the answer is there to give, beside the amount.
void TestFederalEmployment::netIncomeAfterAdjustmentsIsAskedFor()
{
    for (int type : {FormType::T2125, FormType::T2125C}) {
        QStringList shown;
        for (const FieldDescription &d : fieldDescriptions(CTaxData_Form::KindForm, type))
            shown.append(QString::fromLatin1(d.name));
        const int answer = int(shown.indexOf("netSwitch"));
        QVERIFY2(answer >= 0, qPrintable(QString::number(type)));
        QCOMPARE(answer + 1, int(shown.indexOf("netIncome2")));
        const FieldDescription &d = fieldDescriptions(CTaxData_Form::KindForm, type)[answer];
        QCOMPARE(int(d.show), int(FieldShow::YesNo));
    }
    Return r;
    r.setUp(ON, kBornAt40);
    TaxDataEntryStru *entry = r.person().addForm(FormType::T2125, 0, true, 0, false);
    auto *t2125 = static_cast<TaxData_T2125_New *>(entry->data);
    t2125->grossIncome = 30000;
    t2125->netIncome2 = 25000;
    r.family.Recalculate(0, nullptr);
    QCOMPARE(double(r.t1->f13500), 30000.0);
    t2125->netSwitch = 1;
    r.family.Recalculate(entry->data->getKind(), entry->data);
    QCOMPARE(double(r.t1->f13500), 25000.0);
}

// A T5013 form's share typed with its net business income alone: the gross business income
// counted is the net, 1,000 (line 13499 beside 13500; docs/TaxFigures2025.md, "the T5013
// form's gross incomes counted"); cleared, both lines go back to nothing. A gross typed above
// the net stays as typed.
void TestFederalEmployment::partnershipShareTypedAndCleared()
{
    Return r;
    ontarioEmployee(r);
    auto *t5013 = form<CTaxData_T5013>(r.person(), FormType::T5013);
    r.family.Recalculate(t5013->getKind(), t5013);
    QCOMPARE(double(r.t1->f13499), 0.0);
    t5013->businessIncome = 1000;
    r.family.Recalculate(t5013->getKind(), t5013);
    QCOMPARE(double(r.t1->f13499), 1000.0);
    QCOMPARE(double(r.t1->f13500), 1000.0);
    t5013->businessIncome = 0;
    r.family.Recalculate(t5013->getKind(), t5013);
    QCOMPARE(double(r.t1->f13499), 0.0);
    QCOMPARE(double(r.t1->f13500), 0.0);
    QCOMPARE(double(t5013->grossBusiness), 0.0);
    t5013->grossBusiness = 5000;
    t5013->businessIncome = 1000;
    r.family.Recalculate(t5013->getKind(), t5013);
    QCOMPARE(double(r.t1->f13499), 5000.0);
    QCOMPARE(double(r.t1->f13500), 1000.0);
}

void TestFederalEmployment::slipSumsOnTheirPublishedLines_data()
{
    addWholeReturnRows(slipSumRows());
}

void TestFederalEmployment::slipSumsOnTheirPublishedLines()
{
    QFETCH(int, index);
    checkLines(slipSumRows()[size_t(index)]);
}

// Line 11905 is the slips' of this calculation: a T4E changed or removed leaves no part of the
// amount it had.
void TestFederalEmployment::maternityBenefitsFollowTheSlip()
{
    Return r;
    QVERIFY(r.setUp(ON, kBornAt40));
    CTaxData_Form *t4e =
        Return::addSlip(r.person(), SlipType::T4E, {{"box14", 8000}, {"box37", 8000}});
    r.family.Recalculate(0, nullptr);
    QCOMPARE(double(r.t1->f11905), 8000.0);
    static_cast<CFloatField *>(t4e->findField("box14"))->setValue(3000);
    static_cast<CFloatField *>(t4e->findField("box37"))->setValue(3000);
    r.family.Recalculate(0, nullptr);
    QCOMPARE(double(r.t1->f11900), 3000.0);
    QCOMPARE(double(r.t1->f11905), 3000.0);
}

QV_TEST_MAIN(TestFederalEmployment)
#include "tst_FederalEmployment.moc"
