// Whole returns through the recalculation, for the credits a person claims and the amounts
// carried forward or back: tuition, adoption and the other non-refundable amounts, the
// disability and caregiver amounts, Schedule 2's transfers, the foreign tax credit, the
// exploration and labour-sponsored funds credits, the Canada workers benefit, the carbon price
// rebates, the losses carried back (T1A) and the moving expenses carried forward. Each row's
// lines are worked out by hand beside it from the figures of docs/TaxFigures2025.md; amounts
// are rounded to the cent at each line. The returns and runners the federal whole-return
// tests share are in FederalReturnFixture.h.
#include <QtTest>

#include "CalcFixture.h"
#include "FederalReturnFixture.h"
#include "TestMain.h"
#include "brevant/BrevantForms.h"
#include "marrow/BusinessForms.h"
#include "marrow/DependantInfoStruct.h"
#include "marrow/FederalForms.h"
#include "marrow/FederalSchedules.h"
#include "marrow/TypeCodes.h"
#include "model/DataNewReturnBasic.h"
#include "model/FamilyTaxData.h"
#include "model/ReturnFile.h"

#include <memory>
#include <vector>

using namespace CalcFixture;
using namespace FederalReturnFixture;
using namespace ProvinceCode;

namespace {

// The Ontario employee with one dependant of 15 (born 1 June 2010) on the dependants page,
// infirm and living with the person: a nephew (another relative) or a daughter.
void employeeWithInfirmDependantOf15(Return &r, int relationship)
{
    ontarioEmployee(r);
    DependantInfoStruct &dependants = r.family.dependants();
    dependants.AllocData(1);
    DependantRecord &record = dependants.record(0);
    record.birthDate = QDate(2010, 6, 1);
    record.relationship = relationship;
    record.infirm = 1;
}

// Employment income, Schedule 6, and when given the disability amount claimed and an RC210
// with the benefit's advance payments (box 10, and box 11 for the disability supplement).
void workersBenefit(Return &r, double earnings, bool disability, double box10 = 0, double box11 = 0,
                    int province = ON)
{
    TaxData_T1New *t1 = r.setUp(province, kBornAt40);
    t1->disabilityFlag = disability ? 1 : 0;
    Return::addSlip(r.person(), SlipType::T4, {{"box14", earnings}});
    form<TaxData_Sch6>(r.person(), FormType::SCH6);
    if (box10 > 0 || box11 > 0)
        Return::addSlip(r.person(), SlipType::RC210, {{"box10", box10}, {"box11", box11}});
}

// 15,000 of employment with 1,000 of tax deducted, and the two territorial carbon price
// rebates: the business rebate 300 + 200 (T224) and the farmers' 150 (T225).
void employmentWithCarbonRebates(Return &r, int province)
{
    r.setUp(province, kBornAt40);
    Return::addSlip(r.person(), SlipType::T4, {{"box14", 15000}, {"box22", 1000}});
    auto *t224 = form<TaxData_T224>(r.person(), FormType::T224);
    t224->generalRebate = 300;
    t224->miningRebate = 200;
    form<TaxData_T225>(r.person(), FormType::T225)->rebateClaimed = 150;
}

// Quebec, 60,000 of employment and a T2209 with 1,000 of foreign income taxed 300 abroad,
// typed on the form and reported on its line of the return: as foreign interest (line 12100,
// on the worksheet) when it is income from property, else as other income (line 13000).
void typedForeignIncome(Return &r, bool fromProperty)
{
    r.setUp(QC, kBornAt40);
    Return::addSlip(r.person(), SlipType::T4, {{"box14", 60000}});
    if (fromProperty)
        form<TaxData_WS_D1>(r.person(), FormType::WSD1)->otherInterest = 1000;
    else
        r.t1->incomeItem = 1000;
    TaxDataEntryStru *entry = r.person().addForm(FormType::T2209, 0, true, 0, false);
    auto *t2209 = static_cast<TaxData_T2209_2036 *>(entry->data);
    t2209->foreignIncome = 1000;
    t2209->foreignTax = 300;
    t2209->typedIsPropertyIncome = fromProperty;
}

const std::vector<WholeReturn> &rows()
{
    static const std::vector<WholeReturn> table = {
        // Adoption 10,000 (31300, under the 19,580 maximum) and a volunteer firefighter's
        // 6,000 (31220): credits (16,129 + 1,471 + 6,000 + 10,000) x 14.5% = 4,872.00. Tax
        // 8,319.375 + 2,625 x 20.5% = 8,857.50; 42000 = 3,985.50. Refundable: renovation
        // 15% x 50,000 = 7,500 (45355) and the GST/HST rebate 6,300 x 5/105 = 300 (45700):
        // 48200 = 7,800.
        {"ON, 60,000 with adoption, firefighter, renovation and rebate",
         [](Return &r) {
             TaxData_T1New *t1 = r.setUp(ON, kBornAt40);
             Return::addSlip(r.person(), SlipType::T4, {{"box14", 60000}});
             t1->adoptionChild1 = 10000;
             t1->f31220 = 6000;
             form<TaxData_Sch12_MultigHomeReno>(r.person(), FormType::SCH12MHR)
                 ->qualifyingExpenditures = 50000;
             form<CTaxData_GST370>(r.person(), FormType::GST370)->gstExpenses = 6300;
         },
         {{"15000", 60000},
          {"22200", 0},
          {"23600", 60000},
          {"26000", 60000},
          {"31000", 0},
          {"31220", 6000},
          {"31300", 10000},
          {"35000", 4872},
          {"40427", 0},
          {"42000", 3985.5},
          {"42100", 0},
          {"45355", 7500},
          {"45700", 300},
          {"48200", 7800}}},
        // The Canada training credit: fees of 3,000 and a limit of 1,000 on the notice of
        // assessment: the lesser of 1,500 (half the fees) and 1,000 = 1,000 (45350), refunded
        // (48200); the other 2,000 of fees is the tuition amount (32300). Credits (16,129 +
        // 1,471 + 2,000) x 14.5% = 2,842.00; tax 8,857.50; 42000 = 6,015.50.
        {"ON, 60,000 with tuition fees and a training credit limit",
         [](Return &r) {
             r.setUp(ON, kBornAt40);
             Return::addSlip(r.person(), SlipType::T4, {{"box14", 60000}});
             auto *sch11 = form<TaxData_Sch11>(r.person(), FormType::SCH11);
             sch11->fees = 3000;
             sch11->canadaTrainingCreditLimit = 1000;
         },
         {{"15000", 60000},
          {"22200", 0},
          {"23600", 60000},
          {"26000", 60000},
          {"31000", 0},
          {"32300", 2000},
          {"35000", 2842},
          {"40427", 0},
          {"42000", 6015.5},
          {"42100", 0},
          {"45350", 1000},
          {"48200", 1000}}},
        // At 66 at the end of the year the training credit cannot be claimed: all 3,000 of
        // fees stay in the tuition amount.
        {"ON, 60,000 with tuition fees and a training credit limit at 66",
         [](Return &r) {
             r.setUp(ON, QDate(1959, 3, 1));
             Return::addSlip(r.person(), SlipType::T4, {{"box14", 60000}});
             auto *sch11 = form<TaxData_Sch11>(r.person(), FormType::SCH11);
             sch11->fees = 3000;
             sch11->canadaTrainingCreditLimit = 1000;
         },
         {{"15000", 60000}, {"32300", 3000}, {"45350", 0}, {"48200", 0}}},
        // Arrived on 1 March 2025: not resident all year, so the training credit cannot be
        // claimed; all 3,000 of fees stay in the tuition amount.
        {"ON, arrived 1 March, 60,000 with tuition fees and a training credit limit",
         [](Return &r) {
             r.setUp(ON, kBornAt40)->entryDate = QDate(2025, 3, 1);
             Return::addSlip(r.person(), SlipType::T4, {{"box14", 60000}});
             auto *sch11 = form<TaxData_Sch11>(r.person(), FormType::SCH11);
             sch11->fees = 3000;
             sch11->canadaTrainingCreditLimit = 1000;
         },
         {{"32300", 3000}, {"45350", 0}, {"48200", 0}}},
        // The GST/HST rebate: 1,050 x 5/105 = 50.00 and 2,260 x 13/113 = 260.00: 45700 =
        // 310.00, refunded with nothing else paid (48200). Credits (16,129 + 1,471) x 14.5% =
        // 2,552.00. Tax 8,319.375 + 2,625 x 20.5% = 8,857.50; 42000 = 6,305.50.
        {"ON, 60,000 with a GST370 rebate",
         [](Return &r) {
             r.setUp(ON, kBornAt40);
             Return::addSlip(r.person(), SlipType::T4, {{"box14", 60000}});
             auto *gst370 = form<CTaxData_GST370>(r.person(), FormType::GST370);
             gst370->gstExpenses = 1050;
             gst370->hst13Expenses = 2000;
             gst370->hst13Cca = 260;
         },
         {{"15000", 60000},
          {"22200", 0},
          {"23600", 60000},
          {"26000", 60000},
          {"31000", 0},
          {"35000", 2552},
          {"40427", 0},
          {"42000", 6305.5},
          {"42100", 0},
          {"45700", 310},
          {"48200", 310}}},
        // Schedule 5: an infirm spouse of 15,000: 30300 = 16,129 + 2,687 - 15,000 = 3,816;
        // top-up 30425 = 8,601 - 3,816 = 4,785. An infirm parent of 22,001: 30450 = 8,601 -
        // (22,001 - 20,197) = 6,797. Credits (16,129 + 3,816 + 4,785 + 6,797 + 1,471 = 32,998)
        // x 14.5% = 4,784.71. Tax 8,857.50; 42000 = 4,072.79.
        {"ON, 60,000 with an infirm spouse and an infirm parent",
         [](Return &r) {
             TaxData_T1New *t1 = r.setUp(ON, kBornAt40, 0);
             t1->spouseNetIncome = 15000;
             Return::addSlip(r.person(), SlipType::T4, {{"box14", 60000}});
             form<TaxData_Sch5>(r.person(), FormType::SCH5)->spouseInfirm = true;
             DependantInfoStruct &dependants = r.family.dependants();
             dependants.AllocData(1);
             DependantRecord &parent = dependants.record(0);
             DependantRecord::setName(parent.firstName, "Rose");
             parent.birthDate = QDate(1950, 4, 1);
             parent.relationship = 5;
             parent.infirm = 1;
             parent.netIncome = 22001;
         },
         {{"15000", 60000},
          {"22200", 0},
          {"23600", 60000},
          {"26000", 60000},
          {"30300", 3816},
          {"30425", 4785},
          {"30450", 6797},
          {"31000", 0},
          {"33500", 32998},
          {"35000", 4784.71},
          {"40427", 0},
          {"42000", 4072.79},
          {"42100", 0}}},
        // Northern residents, Zone A all year: 365 x 11 + 365 x 11 = 8,030 (under 20% of
        // 60,000); travel: the least of the standard 1,200, expenses 1,500 and airfare 1,000 =
        // 1,000: 25500 = 9,030. Taxable 50,970 x 14.5% = 7,390.65; credits 2,552.00; 42000 =
        // 4,838.65.
        {"ON, 60,000 with the northern residents deductions",
         [](Return &r) {
             r.setUp(ON, kBornAt40);
             Return::addSlip(r.person(), SlipType::T4, {{"box14", 60000}});
             auto *t2222 = form<CTaxData_T2222>(r.person(), FormType::T2222);
             t2222->days1 = 365;
             t2222->days3 = 365;
             t2222->standardAmount = true;
             t2222->travelExpensesA = 1500;
             t2222->lowestAirfareA = 1000;
         },
         {{"15000", 60000},
          {"22200", 0},
          {"23600", 60000},
          {"25500", 9030},
          {"26000", 50970},
          {"31000", 0},
          {"35000", 2552},
          {"40427", 0},
          {"42000", 4838.65},
          {"42100", 0}}},
        // Home accessibility expenses of 12,000, under the 20,000 the line 31285 chart allows:
        // 31285 = 12,000; credits (17,600 + 12,000) x 14.5% = 4,292.00; 42000 = 8,857.50 -
        // 4,292 = 4,565.50. Ontario: 52,886 x 5.05% + 7,114 x 9.15% = 3,321.674 less 12,747 x
        // 5.05% = 643.7235: 2,677.95, plus the health premium 600: 42800 = 3,277.95. 43500 =
        // 4,565.50 + 3,277.95 = 7,843.45.
        {"ON, 60,000 with home accessibility expenses",
         [](Return &r) {
             r.setUp(ON, kBornAt40);
             Return::addSlip(r.person(), SlipType::T4, {{"box14", 60000}});
             form<TaxData_Sch12_2016>(r.person(), FormType::SCH12HA)->eligibleExpenses = 12000;
         },
         {{"15000", 60000},
          {"22200", 0},
          {"23600", 60000},
          {"26000", 60000},
          {"31000", 0},
          {"31285", 12000},
          {"35000", 4292},
          {"40427", 0},
          {"42000", 4565.5},
          {"42100", 0},
          {"42800", 3277.95},
          {"43500", 7843.45}}},
        // RESP accumulated income payments 10,000 (T4A box 40, income on line 13000); the
        // T1172 the slip makes is Part B: 20% = 2,000 more tax. Taxable 70,000: 8,319.375 +
        // 12,625 x 20.5% = 10,907.50; credits 2,552.00; 42000 = 8,355.50 + 2,000 = 10,355.50.
        {"ON, 60,000 with RESP accumulated income payments",
         [](Return &r) {
             r.setUp(ON, kBornAt40);
             Return::addSlip(r.person(), SlipType::T4, {{"box14", 60000}});
             Return::addSlip(r.person(), SlipType::T4A, {{"box40", 10000}});
         },
         {{"15000", 70000},
          {"22200", 0},
          {"23600", 70000},
          {"26000", 70000},
          {"31000", 0},
          {"35000", 2552},
          {"40427", 0},
          {"42000", 10355.5},
          {"42100", 0}}},
        // Investment tax credit (T2038): flow-through mining expenditures of 10,000 earn 15%
        // = 1,500 (41200). Employment 60,000: tax 8,857.50 less credits 2,552 = 6,305.50;
        // 42000 = 4,805.50.
        {"ON, employment 60,000 with the mineral exploration tax credit",
         [](Return &r) {
             r.setUp(ON, kBornAt40);
             Return::addSlip(r.person(), SlipType::T4, {{"box14", 60000}});
             form<CTaxData_T1229>(r.person(), FormType::T1229)->mineralExploration = 10000;
             form<TaxData_T2038New>(r.person(), FormType::T2038);
         },
         {{"15000", 60000},
          {"22200", 0},
          {"23600", 60000},
          {"26000", 60000},
          {"31000", 0},
          {"35000", 2552},
          {"40427", 0},
          {"41200", 1500},
          {"42000", 4805.5},
          {"42100", 0}}},
        // The same expenditures with no T2038(IND) added by hand: the return adds it for the
        // T1229's credit expenditures, and line 41200 is 15% x 10,000 = 1,500 as above; 42000 =
        // 6,305.50 - 1,500 = 4,805.50.
        {"ON, employment 60,000 with the mineral exploration tax credit and no T2038 added",
         [](Return &r) {
             ontarioEmployee(r);
             form<CTaxData_T1229>(r.person(), FormType::T1229)->mineralExploration = 10000;
         },
         {{"42900", 6305.5}, {"40600", 6305.5}, {"41200", 1500}, {"42000", 4805.5}}},
        // Critical mineral expenditures of 10,000 with no T2038(IND) added by hand: 30% =
        // 3,000 (41200); 42000 = 6,305.50 - 3,000 = 3,305.50.
        {"ON, employment 60,000 with the critical mineral credit and no T2038 added",
         [](Return &r) {
             ontarioEmployee(r);
             form<CTaxData_T1229>(r.person(), FormType::T1229)->criticalMineralExploration =
                 10000;
         },
         {{"42900", 6305.5}, {"41200", 3000}, {"42000", 3305.5}}},
        // A person of 15 with the disability amount: 10,138 + the supplement 5,914 = 16,052
        // (31600). Credits (16,129 + 1,471 + 16,052) x 14.5% = 4,879.54 exceed the tax
        // 20,000 x 14.5% = 2,900: 42000 = 0. No CPP under 18.
        {"ON, 15 with the disability amount and supplement",
         [](Return &r) {
             TaxData_T1New *t1 = r.setUp(ON, QDate(2010, 6, 1));
             Return::addSlip(r.person(), SlipType::T4, {{"box14", 20000}});
             t1->disabilityFlag = 1;
         },
         {{"15000", 20000},
          {"22200", 0},
          {"23600", 20000},
          {"26000", 20000},
          {"31000", 0},
          {"31600", 16052},
          {"35000", 4879.54},
          {"40427", 0},
          {"42000", 0},
          {"42100", 0}}},
        // Foreign investment income on two T5 slips: 1,000 taxed 300 abroad (30%) and 9,000
        // taxed nothing. Slip by slip, 300 - 15% x 1,000 = 150 is deducted (23200) and the
        // other 150 is creditable; summed over both slips nothing would be above 15% of
        // 10,000. Net 70,000 - 150 = 69,850. Tax 8,319.375 + 12,475 x 20.5% = 10,876.75;
        // credits 17,600 x 14.5% = 2,552.00; 42900 = 8,324.75; abatement 16.5% = 1,373.58375
        // -> 1,373.58. Credit limit (8,324.75 - 1,373.58) x 10,000 / 69,850 = 995.16 is
        // above the 150 creditable: foreign tax credit 150; 40600 = 42000 = 8,174.75 = 43500
        // (no provincial tax on the T1 in Quebec); 48200 = the abatement; 48500 = 8,174.75 -
        // 1,373.58 = 6,801.17.
        {"QC, 60,000 and foreign investment income taxed over 15% on one slip",
         [](Return &r) {
             r.setUp(QC, kBornAt40);
             Return::addSlip(r.person(), SlipType::T4, {{"box14", 60000}});
             Return::addSlip(r.person(), SlipType::T5, {{"box15", 1000}, {"box16", 300}});
             Return::addSlip(r.person(), SlipType::T5, {{"box15", 9000}});
         },
         {{"15000", 70000},
          {"22200", 0},
          {"23200", 150},
          {"23600", 69850},
          {"26000", 69850},
          {"31000", 0},
          {"35000", 2552},
          {"40427", 0},
          {"42900", 8324.75},
          {"foreignTaxCredit", 150},
          {"40600", 8174.75},
          {"42000", 8174.75},
          {"42100", 0},
          {"43500", 8174.75},
          {"44000", 1373.58},
          {"48200", 1373.58},
          {"48400", 0},
          {"48500", 6801.17}}},
        // Typed foreign income that is not from property (other income, line 13000): the
        // whole 300 is creditable and nothing is deducted. Net 61,000; tax 8,319.375 +
        // 3,625 x 20.5% = 9,062.50; 42900 = 6,510.50; abatement 1,074.2325 -> 1,074.23; limit
        // (6,510.50 - 1,074.23) x 1,000 / 61,000 = 89.12 is below the 300 paid: credit 89.12;
        // 42000 = 6,421.38; 48500 = 6,421.38 - 1,074.23 = 5,347.15.
        {"QC, 60,000 and typed foreign income not from property",
         [](Return &r) { typedForeignIncome(r, false); },
         {{"15000", 61000},
          {"23200", 0},
          {"23600", 61000},
          {"42900", 6510.5},
          {"foreignTaxCredit", 89.12},
          {"42000", 6421.38},
          {"43500", 6421.38},
          {"44000", 1074.23},
          {"48200", 1074.23},
          {"48500", 5347.15}}},
        // The same income as foreign interest (line 12100), marked on the T2209 as income from
        // property: 300 - 150 = 150 deducted (23200), 150 creditable. Net 60,850; tax
        // 8,319.375 + 3,475 x 20.5% = 9,031.75; 42900 = 6,479.75; abatement 1,069.15875 ->
        // 1,069.16; limit (6,479.75 - 1,069.16) x 1,000 / 60,850 = 88.92 is below the 150:
        // credit 88.92; 42000 = 6,390.83; 48500 = 6,390.83 - 1,069.16 = 5,321.67.
        {"QC, 60,000 and typed foreign property income",
         [](Return &r) { typedForeignIncome(r, true); },
         {{"15000", 61000},
          {"23200", 150},
          {"23600", 60850},
          {"42900", 6479.75},
          {"foreignTaxCredit", 88.92},
          {"42000", 6390.83},
          {"43500", 6390.83},
          {"44000", 1069.16},
          {"48200", 1069.16},
          {"48500", 5321.67}}},
        // A partnership's foreign business income: a T5013 of 10,000 of it (amount R, box 5
        // empty, so taken whole) on line 12200, taxed 1,000 abroad (amount U). 15000 = 60,000
        // + 10,000 = 70,000 = 23600 = 26000. Tax 57,375 x 14.5% = 8,319.375 + 12,625 x 20.5%
        // = 2,588.125: 10,907.50; credits (16,129 + 1,471) x 14.5% = 2,552.00; 42900 =
        // 8,355.50. T2209, no non-business tax: line 3 = 0. Business part: line 4 (tax paid)
        // 1,000; line 5 = 8,355.50 x 10,000 / 70,000 = 1,193.642... -> 1,193.64, with no
        // surtax on income earned outside Canada (one province); line 10 = 8,355.50 - line 3
        // = 8,355.50; line 11 = the least, 1,000; line 12 = 0 + 1,000 = 1,000 (40500). 40600 =
        // 8,355.50 - 1,000 = 7,355.50 = 42000.
        {"ON, 60,000 and foreign business income of a partnership taxed under the limit",
         [](Return &r) {
             ontarioEmployee(r);
             Return::addSlip(r.person(), SlipType::T5013, {{"amtR", 10000}, {"amtU", 1000}});
         },
         {{"12200", 10000},
          {"15000", 70000},
          {"23600", 70000},
          {"26000", 70000},
          {"35000", 2552},
          {"42900", 8355.5},
          {"foreignTaxCredit", 1000},
          {"40600", 7355.5},
          {"42000", 7355.5}}},
        // The same partnership taxed 2,000 abroad: line 4 = 2,000 is above line 5 = 1,193.64,
        // so line 11 = 1,193.64 = 40500; 40600 = 8,355.50 - 1,193.64 = 7,161.86 = 42000.
        {"ON, 60,000 and foreign business income of a partnership taxed over the limit",
         [](Return &r) {
             ontarioEmployee(r);
             Return::addSlip(r.person(), SlipType::T5013, {{"amtR", 10000}, {"amtU", 2000}});
         },
         {{"15000", 70000},
          {"23600", 70000},
          {"42900", 8355.5},
          {"foreignTaxCredit", 1193.64},
          {"40600", 7161.86},
          {"42000", 7161.86}}},
        // Both parts on one T5013: foreign non-business income 5,000 (amount P, line 12100)
        // taxed 500 (amount T), and business income 10,000 (amount R) taxed 3,000 (amount U).
        // 15000 = 75,000 = 23600 = 26000. Tax 8,319.375 + 17,625 x 20.5% = 3,613.125:
        // 11,932.50; 42900 = 11,932.50 - 2,552 = 9,380.50. Line 2 = 9,380.50 x 5,000 / 75,000
        // = 625.366... -> 625.37; line 3 = the lesser of 500 and 625.37: 500. Line 5 =
        // 9,380.50 x 10,000 / 75,000 = 1,250.7333... -> 1,250.73; line 10 = 9,380.50 - 500 =
        // 8,880.50; line 11 = the least of 3,000, 1,250.73 and 8,880.50: 1,250.73. Line 12 =
        // 500 + 1,250.73 = 1,750.73 (40500); 40600 = 9,380.50 - 1,750.73 = 7,629.77 = 42000.
        {"ON, 60,000 and a partnership's foreign non-business and business income",
         [](Return &r) {
             ontarioEmployee(r);
             Return::addSlip(r.person(), SlipType::T5013,
                             {{"amtP", 5000}, {"amtT", 500}, {"amtR", 10000}, {"amtU", 3000}});
         },
         {{"15000", 75000},
          {"23600", 75000},
          {"42900", 9380.5},
          {"foreignTaxCredit", 1750.73},
          {"40600", 7629.77},
          {"42000", 7629.77}}},
        // Flow-through expenditures of 10,000 for the mineral exploration credit (15% = 1,500)
        // and 10,000 for the critical mineral one (30% = 3,000): 41200 = 4,500, under the
        // 42900 of 8,857.50 - 2,552 = 6,305.50 it may reduce. 42000 = 1,805.50; abatement
        // 16.5% x 6,305.50 = 1,040.4075 -> 1,040.41; 48500 = 1,805.50 - 1,040.41 = 765.09.
        {"QC, 60,000 with mineral and critical mineral exploration credits",
         [](Return &r) {
             r.setUp(QC, kBornAt40);
             Return::addSlip(r.person(), SlipType::T4, {{"box14", 60000}});
             auto *t1229 = form<CTaxData_T1229>(r.person(), FormType::T1229);
             t1229->mineralExploration = 10000;
             t1229->criticalMineralExploration = 10000;
             form<TaxData_T2038New>(r.person(), FormType::T2038);
         },
         {{"15000", 60000},
          {"23600", 60000},
          {"42900", 6305.5},
          {"41200", 4500},
          {"42000", 1805.5},
          {"43500", 1805.5},
          {"44000", 1040.41},
          {"48200", 1040.41},
          {"48500", 765.09}}},
        // Critical mineral expenditures of 30,000 earn 9,000, more than the 6,305.50 of tax:
        // 41200 = 6,305.50 (the other 2,694.50 is left for other years), 42000 = 0; the
        // abatement 1,040.41 is refunded (48400).
        {"QC, 60,000 with a critical mineral credit above the tax",
         [](Return &r) {
             r.setUp(QC, kBornAt40);
             Return::addSlip(r.person(), SlipType::T4, {{"box14", 60000}});
             form<CTaxData_T1229>(r.person(), FormType::T1229)->criticalMineralExploration =
                 30000;
             form<TaxData_T2038New>(r.person(), FormType::T2038);
         },
         {{"42900", 6305.5},
          {"41200", 6305.5},
          {"42000", 0},
          {"43500", 0},
          {"48200", 1040.41},
          {"48400", 1040.41},
          {"48500", 0}}},
        // Yukon, 15,000 of employment with 1,000 of tax deducted: the federal tax 2,175 and the
        // Yukon tax 960 are below the credits (17,600 x 14.5% = 2,552; x 6.4% = 1,126.40), so
        // 43500 = 0. The business carbon price rebate 300 + 200 (T224) and the farmers' 150
        // (T225) are Yukon credits: 47900 = 650; 48200 = 1,000 + 650; refund 1,650.
        {"YT, 15,000 with the business and farmers' carbon price rebates",
         [](Return &r) { employmentWithCarbonRebates(r, YT); },
         {{"15000", 15000},
          {"26000", 15000},
          {"42000", 0},
          {"42800", 0},
          {"43500", 0},
          {"47900", 650},
          {"48200", 1650},
          {"48400", 1650},
          {"48500", 0}}},
        // The same forms outside Yukon reach no line; line 47900 holds the Northwest
        // Territories' own credit instead (Form NT479; the territory's cost of living offset
        // ended with its April 2025 payment and is not claimed on the return). Adjusted net
        // income 15,000: (15,000 - 12,000) x 1.25% = 37.50 + 312 = 349.50; the supplement of a
        // person 18 or older without a spouse, 350 - 349.50 = 0.50: 47900 = 350.00. The credits
        // are the 1,000 deducted and 350.00: 48200 = 1,350.00 (federal tax as above: 0).
        {"NT, 15,000 with the Yukon rebates' forms",
         [](Return &r) { employmentWithCarbonRebates(r, NT); },
         {{"42000", 0},
          {"47900", 350},
          {"48200", 1350}}},
        // Canada workers benefit with the disability supplement: employment 15,000. Basic:
        // 27% x (15,000 - 3,000) = 3,240, at most 1,633; net income below 26,855. Supplement:
        // 27% x (15,000 - 1,150) = 3,739.50, at most 843; below 37,740. 45300 = 2,476. The
        // federal tax 2,175 is below the credits (the disability amount among them): 42000 =
        // 0.
        {"ON, workers benefit with the disability supplement",
         [](Return &r) { workersBenefit(r, 15000, true); },
         {{"15000", 15000}, {"41500", 0}, {"42000", 0}, {"45300", 2476}}},
        // Employment 40,000: the basic benefit is gone (1,633 - 15% x 13,145 < 0); the
        // supplement is 843 - 15% x (40,000 - 37,740) = 843 - 339 = 504.
        {"ON, workers benefit: the disability supplement alone",
         [](Return &r) { workersBenefit(r, 40000, true); },
         {{"23600", 40000}, {"45300", 504}}},
        // Without the disability amount there is no supplement: 45300 = 1,633.
        {"ON, workers benefit without the disability amount",
         [](Return &r) { workersBenefit(r, 15000, false); },
         {{"45300", 1633}}},
        // Advance payments (RC210 box 10 500, box 11 200) are paid back on line 41500, inside
        // the net federal tax: 42000 = 0 + 700, while 45300 pays the year's 2,476.
        {"ON, workers benefit paid in advance",
         [](Return &r) { workersBenefit(r, 15000, true, 500, 200); },
         {{"41500", 700}, {"41700", 0}, {"42000", 700}, {"45300", 2476}}},
        // In Alberta the year's benefit is not worked out (its 2025 figures are not published
        // in the sources read), so the advance is not paid back either: 41500 = 45300 = 0.
        {"AB, workers benefit paid in advance",
         [](Return &r) { workersBenefit(r, 15000, false, 500, 0, AB); },
         {{"41500", 0}, {"42000", 0}, {"45300", 0}}},
        // RDSP income (T4A box 131, line 12500) of 10,000 beside a T4 of 20,000: 15000 = 23600
        // = 30,000. Schedule 6: working income 20,000 - 3,000 = 17,000 x 27% = 4,590.00, at
        // most 1,633.00; adjusted net income 30,000 - 12500 10,000 = 20,000, below 26,855: no
        // reduction. 45300 = 1,633.00.
        {"ON, the workers benefit beside RDSP income",
         [](Return &r) {
             r.setUp(ON, kBornAt40);
             Return::addSlip(r.person(), SlipType::T4, {{"box14", 20000}});
             Return::addSlip(r.person(), SlipType::T4A, {{"box131", 10000}});
             form<TaxData_Sch6>(r.person(), FormType::SCH6);
         },
         {{"12500", 10000}, {"23600", 30000}, {"45300", 1633}}},
        // Line 30500 is for the person's or the spouse's children: an infirm nephew of 15 adds
        // nothing. Credits (16,129 + 1,471) x 14.5% = 2,552.00; tax 8,319.375 + 2,625 x 20.5% =
        // 8,857.50; 42000 = 6,305.50.
        {"ON, an infirm nephew of 15: no line 30500",
         [](Return &r) { employeeWithInfirmDependantOf15(r, 5); },
         {{"23600", 60000}, {"30500", 0}, {"35000", 2552}, {"42000", 6305.5}}},
        // An infirm daughter of 15: 30500 = 2,687. Credits (16,129 + 1,471 + 2,687 = 20,287) x
        // 14.5% = 2,941.615 -> 2,941.62; 42000 = 8,857.50 - 2,941.62 = 5,915.88.
        {"ON, an infirm daughter of 15: line 30500",
         [](Return &r) { employeeWithInfirmDependantOf15(r, 2); },
         {{"23600", 60000}, {"30500", 2687}, {"35000", 2941.62}, {"42000", 5915.88}}},
        // Moving expenses carried from an earlier year (3,000) are deducted up to the income of
        // the new work location, which the T1-M takes from lines 10100 and 10400 (line 28): a
        // T4 of 1,000 and 4,000 of wage-loss replacement payments (T4A box 107, line 10400)
        // allow all of it. 15000 = 5,000; 21900 = 3,000; 23600 = 2,000. Credits (16,129 + 1,471)
        // x 14.5% = 2,552.00 exceed the tax 2,000 x 14.5% = 290.00: 42000 = 0.
        {"ON, moving expenses carried forward against line 10400",
         [](Return &r) {
             r.setUp(ON, kBornAt40);
             Return::addSlip(r.person(), SlipType::T4, {{"box14", 1000}});
             Return::addSlip(r.person(), SlipType::T4A, {{"box107", 4000}});
             r.t1->t1mCarryAmount = 3000;
         },
         {{"10400", 4000},
          {"15000", 5000},
          {"movingExpenses", 3000},
          {"23600", 2000},
          {"35000", 2552},
          {"42000", 0}}},
        // T4A box 105 3,000 with the 500 scholarship exemption, of which box 196 (adult basic
        // education tuition assistance) is 3,000: 13010 = 3,000 - 500 = 2,500; 25600 = box 196
        // above the exemption claimed for it, 3,000 - 500 = 2,500. 15000 = 62,500 = 23600;
        // 26000 = 60,000; 42000 = 8,857.50 - 2,552.00 = 6,305.50.
        {"ON, T4A box 196 above the scholarship exemption",
         [](Return &r) {
             ontarioEmployee(r);
             Return::addSlip(r.person(), SlipType::T4A, {{"box105", 3000}, {"box196", 3000}});
         },
         {{"13010", 2500},
          {"15000", 62500},
          {"23600", 62500},
          {"25600", 2500},
          {"26000", 60000},
          {"42000", 6305.5}}},
        // The same assistance in a fully taxable box 105 (no exemption claimed): 13010 = 3,000,
        // 25600 = 3,000; 15000 = 63,000 = 23600; 26000 = 60,000.
        {"ON, T4A box 196 in a fully taxable box 105",
         [](Return &r) {
             ontarioEmployee(r);
             Return::addSlip(r.person(), SlipType::T4A,
                             {{"box105", 3000}, {"box105Kind", 2}, {"box196", 3000}});
         },
         {{"13010", 3000}, {"15000", 63000}, {"25600", 3000}, {"26000", 60000}}},
        // A fully exempt box 105 puts nothing in income, so box 196 has nothing to deduct:
        // 13010 = 0, 25600 = 0.
        {"ON, T4A box 196 in a fully exempt box 105",
         [](Return &r) {
             ontarioEmployee(r);
             Return::addSlip(r.person(), SlipType::T4A,
                             {{"box105", 3000}, {"box105Kind", 1}, {"box196", 3000}});
         },
         {{"13010", 0}, {"25600", 0}, {"26000", 60000}}},
    };
    return table;
}

} // namespace

class TestFederalCreditsCarryForwards : public QObject
{
    Q_OBJECT

private slots:
    void wholeReturns_data();
    void wholeReturns();
    void lossCarrybackRequest();
    void lossCarrybackWithOtherEmploymentIncome();
    void lossCarrybackOverThreeYears_data();
    void lossCarrybackOverThreeYears();
    void exemptIncomeForTheWorkersBenefit();
    void newCoupleClaimsTheBasicWorkersBenefitOnce();
    void advancePaymentsOfBothSpousesClaimOnce();
    void workersBenefitOfAFullTimeStudent_data();
    void workersBenefitOfAFullTimeStudent();
    void labourSponsoredFundsCredit_data();
    void labourSponsoredFundsCredit();
    void scheduleTwoSpouseIncome_data();
    void scheduleTwoSpouseIncome();
};

void TestFederalCreditsCarryForwards::wholeReturns_data()
{
    addWholeReturnRows(rows());
}

void TestFederalCreditsCarryForwards::wholeReturns()
{
    QFETCH(int, index);
    checkWholeReturn(rows()[size_t(index)]);
}

namespace {

// Employment income of 10,000 (a T4) beside a business loss of 30,000 (a T2125).
void employmentBesideBusinessLoss(Return &r)
{
    Return::addSlip(r.person(), SlipType::T4, {{"box14", 10000}});
    TaxDataEntryStru *entry = r.person().addForm(FormType::T2125, 0, true, 0, false);
    auto *t2125 = static_cast<TaxData_T2125_New *>(entry->data);
    t2125->grossIncome = 5000;
    t2125->expenses = 35000;
}

} // namespace

// A business loss of 30,000 beside employment income of 10,000: the T1A takes each income
// split into its income and loss parts, and the year's non-capital loss of 20,000 caps the
// 25,000 asked for.
void TestFederalCreditsCarryForwards::lossCarrybackRequest()
{
    Return r;
    QVERIFY(r.setUp(ON, kBornAt40));
    employmentBesideBusinessLoss(r);
    auto *t1a = form<TaxData_T1ANew>(r.person(), FormType::T1A);
    t1a->lossAmount = 25000;
    r.family.Recalculate(0, nullptr);
    QCOMPARE(double(r.t1->f13500), -30000.0);
    QCOMPARE(double(t1a->incomeParts.amountAt(0, 0)), 10000.0);
    QCOMPARE(double(t1a->incomeParts.amountAt(0, 1)), 0.0);
    QCOMPARE(double(t1a->incomeParts.amountAt(4, 0)), 0.0);
    QCOMPARE(double(t1a->incomeParts.amountAt(4, 1)), 30000.0);
    QCOMPARE(double(t1a->otherIncome), 0.0);
    QCOMPARE(double(t1a->nonCapitalLoss), 20000.0);
    QCOMPARE(double(t1a->lossCarriedBack), 20000.0);
    QCOMPARE(double(t1a->lossCarriedForward), 0.0);
}

// Other employment income (line 10400: 2,000 of wage-loss replacement payments, T4A box 107)
// is employment income on the T1A: "lines 10100 and 10400 minus lines 20700, 21200, 22900, and
// 23100". Employment 10,000 + 2,000 = 12,000 (none of it left as other income); the business
// loss 30,000; non-capital loss 30,000 - 12,000 = 18,000, all carried back as asked.
void TestFederalCreditsCarryForwards::lossCarrybackWithOtherEmploymentIncome()
{
    Return r;
    QVERIFY(r.setUp(ON, kBornAt40));
    employmentBesideBusinessLoss(r);
    Return::addSlip(r.person(), SlipType::T4A, {{"box107", 2000}});
    auto *t1a = form<TaxData_T1ANew>(r.person(), FormType::T1A);
    t1a->lossAmount = 25000;
    r.family.Recalculate(0, nullptr);
    QCOMPARE(double(r.t1->f10400), 2000.0);
    QCOMPARE(double(r.t1->f15000), -18000.0);
    QCOMPARE(double(t1a->incomeParts.amountAt(0, 0)), 12000.0);
    QCOMPARE(double(t1a->incomeParts.amountAt(0, 1)), 0.0);
    QCOMPARE(double(t1a->incomeParts.amountAt(4, 1)), 30000.0);
    QCOMPARE(double(t1a->otherIncome), 0.0);
    QCOMPARE(double(t1a->nonCapitalLoss), 18000.0);
    QCOMPARE(double(t1a->lossCarriedBack), 18000.0);
    QCOMPARE(double(t1a->lossCarriedForward), 0.0);
}

// The loss of the year asked for each of the three earlier years: each year gets what was
// asked, the oldest first, until the loss runs out; the rest is carried forward. Employment
// of 10,000 less other employment expenses of 1,000 (22900) beside a business loss of 30,000
// leave a non-capital loss of 21,000; Schedule 3 gives a net capital loss of 6,000.
void TestFederalCreditsCarryForwards::lossCarrybackOverThreeYears_data()
{
    using Years = QList<double>;
    QTest::addColumn<Years>("asked");
    QTest::addColumn<Years>("applied");
    QTest::addColumn<double>("forward");
    QTest::addColumn<Years>("capitalAsked");
    QTest::addColumn<Years>("capitalApplied");
    QTest::newRow("within both losses") << Years{5000, 7000, 8000} << Years{5000, 7000, 8000}
                                        << 1000.0 << Years{1000, 2000, 0} << Years{1000, 2000, 0};
    QTest::newRow("more than the losses: the oldest years first")
        << Years{10000, 8000, 6000} << Years{10000, 8000, 3000} << 0.0 << Years{4000, 4000, 4000}
        << Years{4000, 2000, 0};
    QTest::newRow("one amount for 2024, as a return saved before held it")
        << Years{0, 0, 25000} << Years{0, 0, 21000} << 0.0 << Years{0, 0, 7000}
        << Years{0, 0, 6000};
    QTest::newRow("most of the loss kept for later years")
        << Years{3000, 0, 0} << Years{3000, 0, 0} << 18000.0 << Years{0, 0, 0} << Years{0, 0, 0};
}

void TestFederalCreditsCarryForwards::lossCarrybackOverThreeYears()
{
    using Years = QList<double>;
    QFETCH(Years, asked);
    QFETCH(Years, applied);
    QFETCH(double, forward);
    QFETCH(Years, capitalAsked);
    QFETCH(Years, capitalApplied);
    Return r;
    QVERIFY(r.setUp(ON, kBornAt40));
    employmentBesideBusinessLoss(r);
    // Employment expenses of 1,000 on Form T777, deducted on line 22900.
    static_cast<TaxData_T777New *>(r.person().addForm(FormType::T777, 0, true, 0, false)->data)
        ->expenses = 1000;
    // Shares sold for 2,000 that cost 14,000: a net capital loss of 12,000 x 50% = 6,000.
    auto *sch3 = form<TaxData_Sch3>(r.person(), FormType::SCH3);
    sch3->dispositions.amountAt(0, 0) = 2000;
    sch3->dispositions.amountAt(0, 1) = 14000;
    auto *t1a = form<TaxData_T1ANew>(r.person(), FormType::T1A);
    t1a->lossAmount2022 = asked[0];
    t1a->lossAmount2023 = asked[1];
    t1a->lossAmount = asked[2];
    t1a->capitalLossRequested2022 = capitalAsked[0];
    t1a->capitalLossRequested2023 = capitalAsked[1];
    t1a->capitalLossRequested = capitalAsked[2];
    r.family.Recalculate(0, nullptr);
    // Employment less lines 20700, 21200, 22900 and 23100, as the form asks.
    QCOMPARE(double(t1a->incomeParts.amountAt(0, 0)), 9000.0);
    QCOMPARE(double(t1a->nonCapitalLoss), 21000.0);
    QCOMPARE((Years{t1a->lossApplied2022, t1a->lossApplied2023, t1a->lossApplied2024}), applied);
    QCOMPARE(double(t1a->lossCarriedBack), applied[0] + applied[1] + applied[2]);
    QCOMPARE(double(t1a->lossCarriedForward), forward);
    QCOMPARE(double(t1a->capitalLoss), 6000.0);
    QCOMPARE((Years{t1a->capitalLossApplied2022, t1a->capitalLossApplied2023,
                    t1a->capitalLossApplied2024}),
             capitalApplied);
    QCOMPARE(double(t1a->capitalLossCarriedBack),
             capitalApplied[0] + capitalApplied[1] + capitalApplied[2]);
}

// Income exempt under the Indian Act (T4 box 71, carried by the T90 the slip makes) counts as
// working income for the Canada workers benefit: 8,000 on one T4 and 4,000 exempt on another
// give Schedule 6 12,000 of working income; 27% of (12,000 - 3,000) = 2,430, at most 1,633
// (45300); the net income of 8,000 is under the phase-out threshold.
void TestFederalCreditsCarryForwards::exemptIncomeForTheWorkersBenefit()
{
    Return r;
    QVERIFY(r.setUp(ON, kBornAt40));
    Return::addSlip(r.person(), SlipType::T4, {{"box14", 8000}});
    Return::addSlip(r.person(), SlipType::T4, {{"box71", 4000}});
    auto *sch6 = form<TaxData_Sch6>(r.person(), FormType::SCH6);
    r.family.Recalculate(0, nullptr);
    auto *t90 = static_cast<TaxData_T90 *>(r.person().getForm(FormType::T90, 0, false));
    QVERIFY(t90);
    QCOMPARE(int(r.t1->t90Flag), 1);
    QCOMPARE(double(t90->exemptAmount), 4000.0);
    QCOMPARE(double(sch6->workingIncome), 12000.0);
    QCOMPARE(double(r.t1->f23600), 8000.0);
    QCOMPARE(double(r.t1->f45300), 1633.0);
}

// A new couple from the new-return wizard, both with Schedule 6 (the wizard's choice): Sophie
// (T4 12,000) and Marc (T4 4,000), married, in Ontario, no deductions. Only one of a couple
// claims the basic benefit: the taxpayer's schedule keeps "You", the spouse's, made after it,
// starts with "Your eligible spouse".
//   Family working income 12,000 + 4,000 = 16,000: 27% x (16,000 - 3,000) = 3,510.00, at most
//   the family's 2,813; adjusted family net income 16,000, below 30,639: nothing off.
//   45300 = 2,813.00 on Sophie's return and 0.00 on Marc's: 2,813.00 once in the family, not
//   5,626.00 as two schedules each claiming it would give.
// Answers stored in a file load as they were, and two claims are still reported.
void TestFederalCreditsCarryForwards::newCoupleClaimsTheBasicWorkersBenefitOnce()
{
    Return r;
    QVERIFY(r.folder.linkRealPlugin(ON));
    DataNewReturnBasic answers;
    answers.fld_FirstName = "Sophie";
    answers.fld_LastName = "Roy";
    answers.fld_sin = "046454286";
    answers.fld_dob.setDate(kBornAt40);
    answers.fld_TaxPronv = ON;
    answers.fld_MaritalStatus = MaritalStatus::Married;
    answers.fld_Coupled = true;
    answers.fld_FirstNameSpouse = "Marc";
    answers.fld_LastNameSpouse = "Roy";
    answers.fld_sinSpouse = "130692544";
    answers.fld_dobSpouse.setDate(kBornAt40);
    answers.fld_TaxPronvSpouse = ON;
    answers.fld_bSch6 = true;
    r.family.createFromNewReturnWizard(answers);
    QVERIFY(r.family.isCoupled());
    IndividualTaxData &marc = *r.family.spouse();
    Return::addSlip(r.person(), SlipType::T4, {{"box14", 12000}});
    Return::addSlip(marc, SlipType::T4, {{"box14", 4000}});
    r.family.Recalculate(0, nullptr);

    auto *sophieSch6 = existing<TaxData_Sch6>(r.person(), FormType::SCH6);
    auto *marcSch6 = existing<TaxData_Sch6>(marc, FormType::SCH6);
    QVERIFY(sophieSch6 && marcSch6);
    QCOMPARE(int(sophieSch6->basicBenefitAnswer), 0);
    QCOMPARE(int(marcSch6->basicBenefitAnswer), int(TaxData_Sch6::kSpouseClaimsBasicBenefit));
    QCOMPARE(double(t1Of(r.person())->f45300), 2813.0);
    QCOMPARE(double(t1Of(marc)->f45300), 0.0);
    // (Both Schedule 5 forms start claiming the spouse amount, which the check reports.)
    const QString twoClaims = "Only one person between Married or Common-law couple can claim "
                              "basic CWB benefit in schedule 6.";
    const auto reported = [&twoClaims](FamilyTaxData &family) {
        std::list<CString> messages;
        family.checkCouple(2, messages, false);
        QStringList texts;
        for (const CString &message : messages)
            texts << QString(message);
        return texts.contains(twoClaims);
    };
    QVERIFY(!reported(r.family));

    // Both answered "You" and saved: the file gives both back, and the check reports it.
    marcSch6->basicBenefitAnswer = 0;
    QTemporaryDir dir;
    const QString path = dir.filePath("couple.r25");
    QCOMPARE(saveReturnFile(r.family, path, 2), 0);
    int result = -99;
    std::unique_ptr<FamilyTaxData> loaded(loadReturnFile(path, &result, 2));
    QCOMPARE(result, 0);
    loaded->Recalculate(0, nullptr);
    for (IndividualTaxData *person : {loaded->taxpayer(), loaded->spouse()})
        QCOMPARE(int(existing<TaxData_Sch6>(*person, FormType::SCH6)->basicBenefitAnswer), 0);
    QCOMPARE(double(t1Of(*loaded->taxpayer())->f45300), 2813.0);
    QCOMPARE(double(t1Of(*loaded->spouse())->f45300), 2813.0);
    QVERIFY(reported(*loaded));
}

// Advance payments on an RC210 for each spouse make both Schedule 6 forms in one
// recalculation: the taxpayer's claims the basic benefit, the spouse's leaves it to the
// taxpayer.
void TestFederalCreditsCarryForwards::advancePaymentsOfBothSpousesClaimOnce()
{
    Return r;
    QVERIFY(r.setUp(ON, kBornAt40, MaritalStatus::Married));
    QVERIFY(r.addSpouse(ON, kBornAt40));
    Return::addSlip(r.person(), SlipType::RC210, {{"box10", 400}});
    Return::addSlip(*r.family.spouse(), SlipType::RC210, {{"box10", 300}});
    r.family.Recalculate(0, nullptr);
    auto *taxpayerSch6 = existing<TaxData_Sch6>(r.person(), FormType::SCH6);
    auto *spouseSch6 = existing<TaxData_Sch6>(*r.family.spouse(), FormType::SCH6);
    QVERIFY(taxpayerSch6 && spouseSch6);
    QCOMPARE(int(taxpayerSch6->basicBenefitAnswer), 0);
    QCOMPARE(int(spouseSch6->basicBenefitAnswer), int(TaxData_Sch6::kSpouseClaimsBasicBenefit));
}

// A full-time student of more than 13 weeks (Schedule 11's full-time months above 3) gets no
// Canada workers benefit unless a child under 19 lives with them. Working income 10,000: 27%
// of 7,000 = 1,890, at most the single maximum 1,633 (45300).
void TestFederalCreditsCarryForwards::workersBenefitOfAFullTimeStudent_data()
{
    QTest::addColumn<double>("fullTimeMonths");
    QTest::addColumn<bool>("child");
    QTest::addColumn<double>("benefit");
    QTest::newRow("not a student") << 0.0 << false << 1633.0;
    QTest::newRow("three months") << 3.0 << false << 1633.0;
    QTest::newRow("four months") << 4.0 << false << 0.0;
    QTest::newRow("four months with a child of 10") << 4.0 << true << 1633.0;
}

void TestFederalCreditsCarryForwards::workersBenefitOfAFullTimeStudent()
{
    QFETCH(double, fullTimeMonths);
    QFETCH(bool, child);
    QFETCH(double, benefit);
    Return r;
    QVERIFY(r.setUp(ON, kBornAt40));
    Return::addSlip(r.person(), SlipType::T4, {{"box14", 10000}});
    form<TaxData_Sch6>(r.person(), FormType::SCH6);
    form<TaxData_Sch11>(r.person(), FormType::SCH11)->fullTimeMonths = fullTimeMonths;
    if (child) {
        r.family.dependants().AllocData(1);
        childOfTen(r);
    }
    r.family.Recalculate(0, nullptr);
    QCOMPARE(double(r.t1->f45300), benefit);
}

// The labour-sponsored funds tax credit of the T5006 slips beside employment of 60,000 in
// Ontario (docs/TaxFigures2025.md): the federal net cost (amount A) on line 41300 and, on line
// 41400, the slips' federal credit (amount B) at most 15% of line 41300 and at most 750. Line
// 41400 comes off the federal tax with lines 41000 and 41200: without a slip the federal tax is
// 40600 = 42900 = 8,857.50 (57,375 x 14.5% = 8,319.375 + 2,625 x 20.5% = 538.125) less the
// credits (16,129 + 1,471) x 14.5% = 2,552.00, that is 6,305.50 = 41700 = 42000. The Ontario tax
// takes nothing of it, so the balance owing falls by what line 41400 takes off 42000.
void TestFederalCreditsCarryForwards::labourSponsoredFundsCredit_data()
{
    QTest::addColumn<FieldValues>("slip");
    QTest::addColumn<FieldValues>("otherSlip");
    QTest::addColumn<double>("netCost");
    QTest::addColumn<double>("credit");
    QTest::addColumn<double>("netFederalTax");
    // Net cost 2,000, credit 300 = 15% x 2,000, under 750: 41300 2,000.00, 41400 300.00;
    // 41700 = 6,305.50 - 300 = 6,005.50 = 42000; the balance owing 300.00 less.
    QTest::newRow("net cost 2,000 and a credit of 300")
        << FieldValues{{"amtA", 2000}, {"amtB", 300}} << FieldValues{} << 2000.0 << 300.0 << 6005.5;
    // Net cost 8,000, credit 1,200 = 15% x 8,000, above the maximum: 41400 750.00; 42000 =
    // 6,305.50 - 750 = 5,555.50.
    QTest::newRow("a credit above the maximum") << FieldValues{{"amtA", 8000}, {"amtB", 1200}}
                                                << FieldValues{} << 8000.0 << 750.0 << 5555.5;
    // Two slips of 3,000 and 450 each: 41300 6,000.00; credits 900 = 15% x 6,000, above the
    // maximum: 41400 750.00; 42000 5,555.50.
    QTest::newRow("two slips over the maximum together")
        << FieldValues{{"amtA", 3000}, {"amtB", 450}} << FieldValues{{"amtA", 3000}, {"amtB", 450}}
        << 6000.0 << 750.0 << 5555.5;
    // A slip's credit of 200 on a net cost of 1,000: at most 15% x 1,000 = 150.00; 42000 =
    // 6,305.50 - 150 = 6,155.50.
    QTest::newRow("a slip's credit above 15% of its net cost")
        << FieldValues{{"amtA", 1000}, {"amtB", 200}} << FieldValues{} << 1000.0 << 150.0 << 6155.5;
    // A credit with no net cost: 15% x 0 = 0; nothing comes off, 42000 6,305.50.
    QTest::newRow("a credit without a net cost")
        << FieldValues{{"amtB", 300}} << FieldValues{} << 0.0 << 0.0 << 6305.5;
    // The provincial net cost and credit (amounts C and D): Ontario grants no such credit, and
    // the federal lines take nothing of them: 42000 6,305.50.
    QTest::newRow("provincial amounts only")
        << FieldValues{{"amtC", 5000}, {"amtD", 750}} << FieldValues{} << 0.0 << 0.0 << 6305.5;
}

void TestFederalCreditsCarryForwards::labourSponsoredFundsCredit()
{
    QFETCH(FieldValues, slip);
    QFETCH(FieldValues, otherSlip);
    QFETCH(double, netFederalTax);
    Return without;
    ontarioEmployee(without);
    without.family.Recalculate(0, nullptr);
    QCOMPARE(double(without.t1->f42000), 6305.5);
    Return r;
    ontarioEmployee(r);
    Return::addSlip(r.person(), SlipType::T5006, slip);
    if (!otherSlip.empty())
        Return::addSlip(r.person(), SlipType::T5006, otherSlip);
    r.family.Recalculate(0, nullptr);
    QTEST(double(r.t1->f41300), "netCost");
    QTEST(double(r.t1->f41400), "credit");
    QCOMPARE(double(r.t1->f40600), 6305.5);
    QCOMPARE(double(r.t1->f41700), netFederalTax);
    QCOMPARE(double(r.t1->f42000), netFederalTax);
    QCOMPARE(double(r.t1->f42800), double(without.t1->f42800));
    // The balance owing (a refund counts as a negative balance) falls by what 41400 took off.
    const auto balance = [](const TaxData_T1New &t1) { return t1.f48500 - t1.f48400; };
    QCOMPARE(FederalTaxRules::roundCents(balance(*without.t1) - balance(*r.t1)),
             FederalTaxRules::roundCents(6305.5 - netFederalTax));
}

void TestFederalCreditsCarryForwards::scheduleTwoSpouseIncome_data()
{
    QTest::addColumn<double>("spouseEmployment");
    QTest::addColumn<double>("spouseIncome");
    // The spouse's T4 of 26,785 alone: line 26000 26,785.00, within the first bracket (57,375):
    // the schedule reads the taxable income itself, 26,785.00 (its tax 3,883.83 divided by
    // 14.5% would be 26,785.03).
    QTest::newRow("within the first bracket") << 26785.0 << 26785.0;
    // 70,000, above the first bracket: the tax instead, 57,375 x 14.5% = 8,319.375 + 12,625 x
    // 20.5% = 2,588.125: 10,907.50, divided by 14.5% = 75,224.137..., 75,224.14.
    QTest::newRow("above the first bracket") << 70000.0 << 75224.14;
}

// Schedule 2's row for the spouse's taxable income: the spouse's line 26000 where the form reads
// it, and the tax on it at the lowest rate above the first bracket. An Ontario couple of 40 and
// 38, a T4 of 60,000 and the spouse's T4.
void TestFederalCreditsCarryForwards::scheduleTwoSpouseIncome()
{
    QFETCH(double, spouseEmployment);
    QFETCH(double, spouseIncome);
    Return r;
    QVERIFY(r.setUp(ON, kBornAt40, MaritalStatus::Married));
    TaxData_T1New *spouseT1 = r.addSpouse(ON, QDate(1987, 6, 1));
    QVERIFY(spouseT1);
    spouseT1->maritalStatus = MaritalStatus::Married;
    r.person().addSpouseTransferForms();
    r.family.spouse()->addSpouseTransferForms();
    Return::addSlip(r.person(), SlipType::T4, {{"box14", 60000}});
    Return::addSlip(*r.family.spouse(), SlipType::T4, {{"box14", spouseEmployment}});
    r.family.Recalculate(0, nullptr);
    QCOMPARE(double(spouseT1->f26000), spouseEmployment);
    auto *sch2 = existing<TaxData_Sch2>(r.person(), FormType::SCH2);
    QVERIFY(sch2);
    QCOMPARE(double(sch2->spouseIncome), spouseIncome);
}

QV_TEST_MAIN(TestFederalCreditsCarryForwards)
#include "tst_FederalCreditsCarryForwards.moc"
