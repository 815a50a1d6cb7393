// Whole returns through the recalculation, for the federal steps: contributions on
// self-employment (Schedule 8, the RC381 for Quebec), the minimum tax, the credits that typed
// amounts and further forms give, and the rebate that reaches the refund. Each row's lines
// are worked out by hand beside it from the figures of docs/TaxFigures2025.md; amounts are
// rounded to the cent at each line. The provincial tax (line 42800) is the province plug-in's
// and is not restated here: line 43500 is checked as 42000 + 42100 + 42800.
#include <QtTest>

#include "CalcFixture.h"
#include "LinkedReturn.h"
#include "TestMain.h"
#include "brevant/BrevantForms.h"
#include "calc/ValidationMsgGroup.h"
#include "marrow/BusinessForms.h"
#include "marrow/DependantInfoStruct.h"
#include "marrow/EmploymentSlips.h"
#include "marrow/FederalForms.h"
#include "marrow/FederalSchedules.h"
#include "marrow/FieldDescriptions.h"
#include "marrow/FormTables.h"
#include "marrow/InvestmentSlips.h"
#include "marrow/TypeCodes.h"
#include "marrow/WizardData.h"
#include "model/DataNewReturnBasic.h"
#include "model/FamilyTaxData.h"
#include "model/ReturnFile.h"

#include <functional>
#include <memory>
#include <vector>

Q_DECLARE_METATYPE(FieldValues)

using namespace CalcFixture;
using namespace ProvinceCode;

namespace {

using Return = LinkedReturn;

const QDate kBornAt40(1985, 3, 1);
const QDate kBornAt17(2008, 3, 1);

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

// A capital gain sold this year, typed on Schedule 3 (proceeds, no cost), and the T691 a
// person adds for it when asked to (none when withT691 is false).
void capitalGain(IndividualTaxData &person, double gain, bool withT691 = true)
{
    form<TaxData_Sch3>(person, FormType::SCH3)->dispositions.amountAt(0, 0) = gain;
    if (withT691)
        form<TaxData_T691New>(person, FormType::T691);
}

// A gift of listed shares to a registered charity (T1170): fair market value 50,000, cost
// 10,000, and the advantage received for it.
TaxData_T1170 *giftOfShares(IndividualTaxData &person, double advantage)
{
    auto *t1170 = form<TaxData_T1170>(person, FormType::T1170);
    t1170->proceeds = 50000;
    t1170->adjustedCostBase = 10000;
    t1170->advantage = advantage;
    return t1170;
}

// The annuitant's spousal RRIF: a T4RIF paying box16, `above` of it above the year's minimum
// amount (box 24), typed on the T2205 beside the spouse's contributions of the year and the
// two before.
CTaxData_T2205 *spousalRrif(IndividualTaxData &person, double box16, double above,
                            double contributions)
{
    Return::addSlip(person, SlipType::T4RIF, {{"box16", box16}, {"box24", above}});
    auto *t2205 = form<CTaxData_T2205>(person, FormType::T2205);
    t2205->contributions3Years = contributions;
    t2205->rrifAboveMinimum = above;
    return t2205;
}

// An Ontario employee of 40 with a T4 of 60,000 (box 14 only).
void ontarioEmployee(Return &r)
{
    r.setUp(ON, kBornAt40);
    Return::addSlip(r.person(), SlipType::T4, {{"box14", 60000}});
}

// The Ontario employee with an RRSP deduction limit of 10,000 and a PRPP receipt of the
// employee's contributions and the employer's.
void prppMember(Return &r, double employee, double employer)
{
    ontarioEmployee(r);
    r.t1->rrspDeductionLimit = 10000;
    Return::addSlip(r.person(), SlipType::PRPP,
                    {{"employeeCurrentYear", employee}, {"employer", employer}});
}

// The Ontario employee with 3,000 of carrying charges (line 22100) and a gain of 100,000 on
// qualified small business corporation shares (Schedule 3: proceeds 150,000, cost 50,000,
// line 10700), who claims the capital gains deduction on a T657; and the T936 when the person
// adds it too.
void qualifiedSharesWithCarryingCharges(Return &r, bool t936Added)
{
    ontarioEmployee(r);
    r.t1->f22100 = 3000;
    // The gain typed on line 10700 counts on its own: no property row beside it.
    auto *sch3 = form<TaxData_Sch3>(r.person(), FormType::SCH3);
    sch3->f10700 = 100000;
    if (t936Added)
        form<TaxData_T936New>(r.person(), FormType::T936);
    form<TaxData_T657New>(r.person(), FormType::T657);
}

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

// Shares of cost 10,000 exchanged for listed shares worth 50,000 (a gain of 40,000 on the
// exchange), which are given to a registered charity (T1170: proceeds 50,000, cost 50,000, no
// gain on the gift itself), within 30 days of the exchange or later, and the advantage received
// for the gift.
void giftOfExchangedShares(IndividualTaxData &person, bool within30Days, double advantage)
{
    TaxData_T1170 *t1170 = giftOfShares(person, advantage);
    t1170->adjustedCostBase = 50000;
    t1170->exchangeGain = 40000;
    t1170->exchangeWithin30Days = within30Days;
}

// A T1212 with the opening balance of deferred security options benefits and the part of
// them that can no longer be deferred (line 65210).
TaxData_T1212New *deferredSecurityOptions(IndividualTaxData &person, double opening,
                                          double noLongerDeferred)
{
    auto *t1212 = form<TaxData_T1212New>(person, FormType::T1212);
    t1212->carryAmount = opening;
    t1212->f65210 = noLongerDeferred;
    return t1212;
}

// The minimum tax carried from earlier years, as the notice of assessment gives it.
void minimumTaxCarryOver(IndividualTaxData &person, double amount)
{
    form<TaxData_T691New>(person, FormType::T691)->carryOver = amount;
}

// A return as the new-return wizard makes it: a single person of the province, born as given,
// with the wizard's choices of the business statement (T2125) and Schedule 15; no form is
// added by hand.
void fromWizard(Return &r, int province, const QDate &born, bool business, bool fhsa = false)
{
    if (!r.folder.linkRealPlugin(province))
        return;
    DataNewReturnBasic answers;
    answers.fld_FirstName = "Louise";
    answers.fld_LastName = "Gagnon";
    answers.fld_sin = "046454286";
    answers.fld_dob.setDate(born);
    answers.fld_TaxPronv = province;
    answers.fld_MaritalStatus = Return::kSingle;
    answers.fld_bT2125 = business;
    answers.fld_bSch15 = fhsa;
    r.family.createFromNewReturnWizard(answers);
    r.t1 = t1Of(r.person());
}

// The gross business income (no expenses) typed on the statement the wizard made.
void typeBusinessIncome(Return &r, double gross)
{
    if (auto *t2125 = existing<TaxData_T2125_New>(r.person(), FormType::T2125))
        t2125->grossIncome = gross;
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

// The Ontario employee with one amount typed on a line of Schedule 3 itself.
void typedOnScheduleThree(Return &r, CFloatField TaxData_Sch3::*line, double amount)
{
    ontarioEmployee(r);
    form<TaxData_Sch3>(r.person(), FormType::SCH3)->*line = amount;
}

// An Albertan of 58 (born 1967) with a T4 of 60,000 (tax deducted 10,000), a T3 whose capital
// gains (box 21, 10,000) are all eligible for the deduction (box 30, 10,000), a T5013 of a
// business investment loss of 4,000 (box 137, the whole share: box 5 100), and a T657.
void qualifiedGainsBesideABusinessInvestmentLoss(Return &r)
{
    r.setUp(AB, QDate(1967, 3, 1));
    Return::addSlip(r.person(), SlipType::T4, {{"box14", 60000}, {"box22", 10000}});
    Return::addSlip(r.person(), SlipType::T3, {{"box21", 10000}, {"box30", 10000}});
    Return::addSlip(r.person(), SlipType::T5013, {{"box5", 100}, {"box137", 4000}});
    form<TaxData_T657New>(r.person(), FormType::T657);
}

// An Albertan of 62 (born 1963) with a T4 of 60,000, a T3 of box 21 3,000 (box 30 1,000 of it
// eligible for the deduction), one share row typed (200 shares, cost 3,000, proceeds 1,500) and
// a T657.
void t3OtherGainsBesideAShareLoss(Return &r)
{
    r.setUp(AB, QDate(1963, 3, 1));
    Return::addSlip(r.person(), SlipType::T4, {{"box14", 60000}});
    Return::addSlip(r.person(), SlipType::T3, {{"box21", 3000}, {"box30", 1000}});
    auto *sch3 = form<TaxData_Sch3>(r.person(), FormType::SCH3);
    sch3->equityEntries.amountAt(0, TaxData_Sch3::EquityQuantity) = 200;
    sch3->equityEntries.amountAt(0, TaxData_Sch3::EquityBookValue) = 3000;
    sch3->equityEntries.amountAt(0, TaxData_Sch3::EquitySettlement) = 1500;
    form<TaxData_T657New>(r.person(), FormType::T657);
}

// A married person with a T4 of 60,000 whose spouse of 40 files apart, with the net and taxable
// income given (typed on the T1) and 2,000 of pension amount unused (Schedule 2, line 35500).
void spouseApartWithAPensionAmount(Return &r, double income)
{
    r.setUp(ON, kBornAt40, MaritalStatus::Married);
    r.t1->spouseFirstName = CString("Daniel");
    r.t1->spouseLastName = CString("Chen");
    r.t1->spouseBirthDate = QDate(1985, 6, 2);
    r.t1->spouseNetIncome = income;
    r.t1->spouseTaxableIncome = income;
    Return::addSlip(r.person(), SlipType::T4, {{"box14", 60000}});
    form<TaxData_Sch2>(r.person(), FormType::SCH2)->pensionAmount = 2000;
}

// The lines of the qualified shares sold beside carrying charges, worked in the rows below.
const Lines kQualifiedSharesLines = {{"12700", 50000},
                                     {"15000", 110000},
                                     {"22100", 3000},
                                     {"23600", 107000},
                                     {"capitalGainsDeduction", 47000},
                                     {"26000", 60000},
                                     {"35000", 2552},
                                     {"42000", 6305.5}};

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
        // A share sale typed on Schedule 3's table of shares sold: proceeds 12,000, adjusted
        // cost base 8,000. 19700 = 4,000; 12700 = 4,000 x 50% = 2,000.00 = total, net and
        // taxable income. Credits 16,129 x 14.5% = 2,338.705 -> 2,338.71, above the tax
        // 2,000 x 14.5% = 290: 42000 = 0.
        {"ON, a typed share sale",
         [](Return &r) {
             r.setUp(ON, kBornAt40);
             CTableField &shares = form<TaxData_Sch3>(r.person(), FormType::SCH3)->equityEntries;
             shares.amountAt(0, TaxData_Sch3::EquityQuantity) = 100;
             shares.textAt(0, TaxData_Sch3::EquityDescription) = QStringLiteral("Listed shares");
             shares.amountAt(0, TaxData_Sch3::EquityBookValue) = 8000;
             shares.amountAt(0, TaxData_Sch3::EquitySettlement) = 12000;
         },
         {{"12700", 2000},
          {"15000", 2000},
          {"23600", 2000},
          {"26000", 2000},
          {"35000", 2338.71},
          {"42000", 0}}},
        // Minimum tax (T691: 20.5% above the 177,882 exemption; 50% of the credits other than
        // donations; capital gains in full). A gain of 800,000: 12700 = 400,000 = net and
        // taxable income. Credits: the basic amount at 14,538 above 253,414 of net income x
        // 14.5% = 2,108.01. Tax 8,319.375 + 11,761.875 + 16,414.32 + 21,904.28 + 146,586 x 33%
        // = 106,773.23; regular 42900 = 104,665.22. Adjusted taxable income 400,000 + the
        // other 400,000 of the gain = 800,000; (800,000 - 177,882) x 20.5% = 127,534.19 less
        // 50% of 2,108.01 = 1,054.01: minimum amount 126,480.18, above the regular tax: 42000
        // = 126,480.18 (the minimum tax adds 21,814.96).
        {"ON, capital gain 800,000: minimum tax applies",
         [](Return &r) {
             r.setUp(ON, kBornAt40);
             capitalGain(r.person(), 800000);
         },
         {{"15000", 400000},
          {"22200", 0},
          {"23600", 400000},
          {"26000", 400000},
          {"31000", 0},
          {"35000", 2108.01},
          {"40427", 0},
          {"42900", 104665.22},
          {"41700", 126480.18},
          {"42000", 126480.18},
          {"42100", 0}}},
        // The same gain with no T691 added by hand: the adjusted taxable income can reach the
        // minimum tax (taxable income 400,000 and the other 400,000 of the gain, above the
        // 177,882 exemption), so the recalculation makes the T691 and the paper T691 gives what
        // the row above worked out: regular 42900 = 104,665.22; minimum amount (800,000 -
        // 177,882) x 20.5% = 127,534.19 less 1,054.01 = 126,480.18; the minimum tax adds
        // 126,480.18 - 104,665.22 = 21,814.96: 41700 = 42000 = 126,480.18. (This row once
        // asserted the regular tax alone, 104,665.22, what the program gave without a T691.)
        // ON428 on taxable income 400,000: 52,886 x 5.05% = 2,670.74 + 52,889 x 9.15% =
        // 4,839.34 + 44,225 x 11.16% = 4,935.51 + 70,000 x 12.16% = 8,512.00 + 180,000 x
        // 13.16% = 23,688.00: 44,645.60 (unrounded 44,645.5965); credits 12,747 x 5.05% =
        // 643.72: 44,001.88; surtax (44,001.88 - 5,710) x 20% = 7,658.38 + (44,001.88 - 7,307)
        // x 36% = 13,210.16: 20,868.53 (unrounded 20,868.5328); 64,870.41. Additional tax for
        // minimum tax purposes (the ON428 worksheet): 21,814.96 x 33.67% = 7,345.10; surtax
        // on 44,001.88 + 7,345.10 = 51,346.98: 45,636.98 x 20% + 44,039.98 x 36% = 24,981.79,
        // less the 20,868.53 already paid = 4,113.26: 11,458.36; 76,328.77. No tax reduction
        // (none with the additional tax), no LIFT credit, health premium 900: 42800 =
        // 77,228.77. 48500 = 126,480.18 + 77,228.77 = 203,708.95 (a run without the Ontario
        // additional tax gave 192,250.59).
        {"ON, capital gain 800,000 with no T691 added by hand",
         [](Return &r) {
             r.setUp(ON, kBornAt40);
             capitalGain(r.person(), 800000, false);
         },
         {{"15000", 400000},
          {"23600", 400000},
          {"26000", 400000},
          {"35000", 2108.01},
          {"40427", 0},
          {"42900", 104665.22},
          {"41700", 126480.18},
          {"42000", 126480.18},
          {"42100", 0},
          {"42800", 77228.77},
          {"48500", 203708.95}}},
        // A T691 that stays at 0 below the exemption: employment 60,000 and eligible dividends
        // of 100,000 (T5 box 25: taxable 138,000, 12000). Taxable income 198,000 may reach the
        // exemption, so the T691 is made. Tax 8,319.375 + 11,761.875 + 16,414.32 + 20,118 x 29%
        // = 42,329.79 (40400). Basic amount 16,129 - 1,591 x (198,000 - 177,882) / 75,532 =
        // 15,705.24; credits (15,705.24 + 1,471) x 14.5% = 2,490.55 (35000); dividend credit
        // 138,000 x 15.0198% = 20,727.32 (40425). 42900 = 42,329.79 - 2,490.55 - 20,727.32 =
        // 19,111.92. T691: adjusted taxable income 198,000 less the gross-up 138,000 x
        // 27.5362% = 38,000: 160,000, below 177,882: minimum amount 0, no minimum tax: 41700 =
        // 42000 = 19,111.92.
        {"ON, 60,000 and eligible dividends: a T691 at 0 below the exemption",
         [](Return &r) {
             r.setUp(ON, kBornAt40);
             Return::addSlip(r.person(), SlipType::T4, {{"box14", 60000}});
             Return::addSlip(r.person(), SlipType::T5, {{"box24", 100000}, {"box25", 138000}});
         },
         {{"12000", 138000},
          {"15000", 198000},
          {"23600", 198000},
          {"26000", 198000},
          {"30000", 15705.24},
          {"35000", 2490.55},
          {"40400", 42329.79},
          {"40425", 20727.32},
          {"42900", 19111.92},
          {"41700", 19111.92},
          {"42000", 19111.92}}},
        // A gift of listed shares (T1170): proceeds (fair market value) 50,000, cost 10,000, no
        // advantage: the gain of 40,000 is all eligible for the inclusion rate of zero (40,000
        // x 50,000 / 50,000), so Schedule 3 counts none of it: 12700 = 0. Net 60,000: tax
        // 8,319.375 + 2,625 x 20.5% = 8,857.50; credits (16,129 + 1,471) x 14.5% = 2,552.00;
        // 42000 = 6,305.50.
        {"ON, 60,000 and a gift of listed shares with no advantage",
         [](Return &r) {
             r.setUp(ON, kBornAt40);
             Return::addSlip(r.person(), SlipType::T4, {{"box14", 60000}});
             giftOfShares(r.person(), 0);
         },
         {{"12700", 0}, {"15000", 60000}, {"26000", 60000}, {"42000", 6305.5}}},
        // The same gift with an advantage of 10,000: eligible amount 50,000 - 10,000 = 40,000;
        // at the rate of zero 40,000 x 40,000 / 50,000 = 32,000; the other 8,000 on Schedule 3
        // at 50%: 12700 = 4,000. Net 64,000: tax 8,319.375 + 6,625 x 20.5% = 9,677.50; credits
        // 2,552.00; 42000 = 7,125.50.
        {"ON, 60,000 and a gift of listed shares with an advantage",
         [](Return &r) {
             r.setUp(ON, kBornAt40);
             Return::addSlip(r.person(), SlipType::T4, {{"box14", 60000}});
             giftOfShares(r.person(), 10000);
         },
         {{"12700", 4000}, {"15000", 64000}, {"26000", 64000}, {"42000", 7125.5}}},
        // Listed shares received for other shares in an exchange that gained 40,000, donated
        // within 30 days (T1170): the gain on the exchange takes the gift's inclusion rate of
        // zero, 40,000 x 50,000 / 50,000 = 40,000, and the gift itself gains nothing (50,000 -
        // 50,000): 12700 = 0, every line as for the gift of listed shares with no advantage
        // above (42000 = 6,305.50).
        {"ON, 60,000 and exchanged shares donated within 30 days",
         [](Return &r) {
             ontarioEmployee(r);
             giftOfExchangedShares(r.person(), true, 0);
         },
         {{"12700", 0}, {"15000", 60000}, {"26000", 60000}, {"42000", 6305.5}}},
        // The same exchange with an advantage of 10,000 for the gift: at the rate of zero 40,000
        // x 40,000 / 50,000 = 32,000; the other 8,000 on Schedule 3 at 50%: 12700 = 4,000,
        // every line as for the gift with the same advantage above (42000 = 7,125.50).
        {"ON, 60,000 and exchanged shares donated within 30 days with an advantage",
         [](Return &r) {
             ontarioEmployee(r);
             giftOfExchangedShares(r.person(), true, 10000);
         },
         {{"12700", 4000}, {"15000", 64000}, {"26000", 64000}, {"42000", 7125.5}}},
        // The same shares donated more than 30 days after the exchange: the gain of 40,000 is
        // an ordinary one, 12700 = 20,000. Net 80,000: tax 8,319.375 + 22,625 x 20.5% =
        // 4,638.125: 12,957.50; credits (16,129 + 1,471) x 14.5% = 2,552.00; 42000 =
        // 10,405.50.
        {"ON, 60,000 and exchanged shares donated after 30 days",
         [](Return &r) {
             ontarioEmployee(r);
             giftOfExchangedShares(r.person(), false, 0);
         },
         {{"12700", 20000}, {"15000", 80000}, {"26000", 80000}, {"42000", 10405.5}}},
        // A gift of listed shares of a flow-through share class (T1170: gain 40,000, no
        // advantage) with an exemption threshold of 15,000: the gain itself at the rate of zero,
        // and a gain of the lesser of 15,000 and 40,000 deemed, counted at 50%: 12700 = 7,500.
        // Net 67,500: tax 8,319.375 + 10,125 x 20.5% = 2,075.625: 10,395.00; credits 2,552.00;
        // 42000 = 7,843.00.
        {"ON, 60,000 and a gift of flow-through shares, threshold 15,000",
         [](Return &r) {
             ontarioEmployee(r);
             giftOfShares(r.person(), 0)->exemptionThreshold = 15000;
         },
         {{"12700", 7500}, {"15000", 67500}, {"26000", 67500}, {"42000", 7843}}},
        // The same gift with a threshold of 60,000, above the gain: the gain deemed is the
        // lesser, 40,000: 12700 = 20,000, every line as for the shares donated after 30 days
        // above (42000 = 10,405.50).
        {"ON, 60,000 and a gift of flow-through shares, threshold above the gain",
         [](Return &r) {
             ontarioEmployee(r);
             giftOfShares(r.person(), 0)->exemptionThreshold = 60000;
         },
         {{"12700", 20000}, {"15000", 80000}, {"26000", 80000}, {"42000", 10405.5}}},
        // A gain of 400,000 sold (12700 = 200,000) and a gift of listed shares with a gain of
        // 500,000 and no advantage (none of it in 12700), no T691 added by hand. Taxable
        // 200,000: tax 8,319.375 + 11,761.875 + 16,414.32 + 22,118 x 29% = 42,909.79 (40400).
        // Basic amount 16,129 - 1,591 x 22,118 / 75,532 = 15,663.11; credits x 14.5% =
        // 2,271.15; 42900 = 40,638.64. T691: taxable income 200,000 + the other 200,000 of the
        // gain sold + 30% of the gift's 500,000 = 150,000 (line 25): 550,000; (550,000 -
        // 177,882) x 20.5% = 76,284.19 less 50% of 2,271.15 = 1,135.58: minimum amount
        // 75,148.61, above the regular tax: 41700 = 42000 = 75,148.61. (Without line 25 the
        // minimum amount would be 44,398.61; with the gift in full, 177,898.61.)
        {"ON, capital gain 400,000 and a gift of listed shares: minimum tax",
         [](Return &r) {
             r.setUp(ON, kBornAt40);
             capitalGain(r.person(), 400000, false);
             auto *t1170 = form<TaxData_T1170>(r.person(), FormType::T1170);
             t1170->proceeds = 500000;
         },
         {{"12700", 200000},
          {"26000", 200000},
          {"30000", 15663.11},
          {"35000", 2271.15},
          {"40400", 42909.79},
          {"42900", 40638.64},
          {"41700", 75148.61},
          {"42000", 75148.61}}},
        // Deferred security options benefits (T1212): an opening balance of 20,000, of which
        // 10,000 can no longer be deferred: line 65210 into 10100 (70,000), and half of it
        // deducted on line 24900 (5,000). Taxable 65,000: tax 8,319.375 + 7,625 x 20.5% =
        // 9,882.50; credits (16,129 + 1,471) x 14.5% = 2,552.00; 42000 = 7,330.50.
        {"ON, 60,000 and deferred security options benefits of 10,000",
         [](Return &r) {
             r.setUp(ON, kBornAt40);
             Return::addSlip(r.person(), SlipType::T4, {{"box14", 60000}});
             deferredSecurityOptions(r.person(), 20000, 10000);
         },
         {{"10100", 70000},
          {"23600", 70000},
          {"24900", 5000},
          {"26000", 65000},
          {"35000", 2552},
          {"42000", 7330.5}}},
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
        // Just below: a gain of 340,000, taxable 170,000. Credits 16,129 x 14.5% = 2,338.705
        // -> 2,338.71. Tax 20,081.25 + 55,250 x 26% = 34,446.25; regular 32,107.54. Minimum:
        // (340,000 - 177,882) x 20.5% = 33,234.19 less 1,169.36 = 32,064.83, below the
        // regular tax by 42.71: 42000 = 32,107.54.
        {"ON, capital gain 340,000: just below the minimum tax",
         [](Return &r) {
             r.setUp(ON, kBornAt40);
             capitalGain(r.person(), 340000);
         },
         {{"15000", 170000},
          {"22200", 0},
          {"23600", 170000},
          {"26000", 170000},
          {"31000", 0},
          {"35000", 2338.71},
          {"40427", 0},
          {"42000", 32107.54},
          {"42100", 0}}},
        // Just above: 342,000, taxable 171,000. Tax 20,081.25 + 56,250 x 26% = 34,706.25;
        // regular 32,367.54. Minimum 164,118 x 20.5% = 33,644.19 less 1,169.36 = 32,474.83:
        // 42000 = 32,474.83.
        {"ON, capital gain 342,000: just above",
         [](Return &r) {
             r.setUp(ON, kBornAt40);
             capitalGain(r.person(), 342000);
         },
         {{"15000", 171000},
          {"22200", 0},
          {"23600", 171000},
          {"26000", 171000},
          {"31000", 0},
          {"35000", 2338.71},
          {"40427", 0},
          {"42000", 32474.83},
          {"42100", 0}}},
        // A later year's return: 5,000 of minimum tax paid earlier, employment 150,000 and no
        // minimum amount (adjusted taxable income 150,000 is under the exemption). Credits
        // (16,129 + 1,471) x 14.5% = 2,552.00; tax 20,081.25 + 35,250 x 26% = 29,246.25;
        // before the carry-over 26,694.25: all 5,000 applies (40427): 42900 = 42000 =
        // 21,694.25.
        {"ON, employment 150,000 with a carry-over of 5,000",
         [](Return &r) {
             r.setUp(ON, kBornAt40);
             Return::addSlip(r.person(), SlipType::T4, {{"box14", 150000}});
             minimumTaxCarryOver(r.person(), 5000);
         },
         {{"15000", 150000},
          {"22200", 0},
          {"23600", 150000},
          {"26000", 150000},
          {"31000", 0},
          {"35000", 2552},
          {"40427", 5000},
          {"42900", 21694.25},
          {"42000", 21694.25},
          {"42100", 0}}},
        // The carry-over takes the regular tax down to the minimum amount and no further: a
        // gain of 300,000, taxable 150,000: tax 29,246.25, credits 2,338.71, regular
        // 26,907.54; minimum (300,000 - 177,882) x 20.5% = 25,034.19 less 1,169.36 =
        // 23,864.83. Of the 5,000 carried, 3,042.71 applies: 42000 = 23,864.83.
        {"ON, capital gain 300,000 with a carry-over of 5,000",
         [](Return &r) {
             r.setUp(ON, kBornAt40);
             capitalGain(r.person(), 300000);
             minimumTaxCarryOver(r.person(), 5000);
         },
         {{"15000", 150000},
          {"22200", 0},
          {"23600", 150000},
          {"26000", 150000},
          {"31000", 0},
          {"35000", 2338.71},
          {"40427", 3042.71},
          {"42900", 23864.83},
          {"42000", 23864.83},
          {"42100", 0}}},
        // The carry-over never reduces the tax on split income: the row above with 10,000 of
        // split interest (23200). 40424 = 3,300.00 and 40400 = 29,246.25 + 3,300.00 =
        // 32,546.25, but the room of the carry-over is still 29,246.25 - 2,338.71 - 23,864.83
        // = 3,042.71 (40427). 42900 = 32,546.25 - 2,338.71 - 3,042.71 = 27,164.83, the minimum
        // amount and the split-income tax together; no minimum tax is added: 42000 =
        // 27,164.83.
        {"ON, capital gain 300,000 with a carry-over of 5,000 and split income",
         [](Return &r) {
             r.setUp(ON, kBornAt40);
             capitalGain(r.person(), 300000);
             minimumTaxCarryOver(r.person(), 5000);
             Return::addSlip(r.person(), SlipType::T5, {{"box13", 10000}});
             form<TaxData_T1206New>(r.person(), FormType::T1206)->splitIncome = 10000;
         },
         {{"15000", 160000},
          {"23200", 10000},
          {"26000", 150000},
          {"35000", 2338.71},
          {"40424", 3300},
          {"40400", 32546.25},
          {"40427", 3042.71},
          {"42900", 27164.83},
          {"41700", 27164.83},
          {"42000", 27164.83},
          {"42100", 0}}},
        // Deductions the minimum tax allows only in half: carrying charges of 12,000 (22100)
        // and a non-capital loss of 8,000 of an earlier year (25200) beside a gain of 800,000.
        // Net income 388,000, taxable 380,000; credits 14,538 x 14.5% = 2,108.01. Tax 58,399.85
        // + 126,586 x 33% = 100,173.23; regular 42900 = 98,065.22. Adjusted taxable income
        // 380,000 + the other 400,000 of the gain + 50% of 20,000 = 790,000; (790,000 -
        // 177,882) x 20.5% = 125,484.19 less 1,054.01 = 124,430.18 (a full deduction would
        // have left 122,380.18): 41700 = 42000 = 124,430.18.
        {"ON, capital gain 800,000 with carrying charges and a loss of an earlier year",
         [](Return &r) {
             TaxData_T1New *t1 = r.setUp(ON, kBornAt40);
             capitalGain(r.person(), 800000);
             t1->f22100 = 12000;
             t1->nonCapitalLossCarryForward = 8000;
         },
         {{"15000", 400000},
          {"22100", 12000},
          {"22200", 0},
          {"23600", 388000},
          {"25200", 8000},
          {"26000", 380000},
          {"31000", 0},
          {"35000", 2108.01},
          {"40427", 0},
          {"42900", 98065.22},
          {"41700", 124430.18},
          {"42000", 124430.18},
          {"42100", 0}}},
        // A non-capital loss of 100,000 of earlier years beside a security options deduction:
        // T4 box 14 60,000 with box 39 20,000 (24900). Net income 60,000; line 26000 takes
        // off lines 24400 to 25600, so the loss finds 60,000 - 20,000 = 40,000 to take: 25200
        // = 40,000 and the other 60,000 stays to carry forward. 26000 = 0; tax 0: 42000 = 0.
        {"ON, a loss of earlier years beside a security options deduction",
         [](Return &r) {
             TaxData_T1New *t1 = r.setUp(ON, kBornAt40);
             Return::addSlip(r.person(), SlipType::T4, {{"box14", 60000}, {"amtF", 20000}});
             t1->nonCapitalLossCarryForward = 100000;
         },
         {{"15000", 60000},
          {"23600", 60000},
          {"24900", 20000},
          {"25200", 40000},
          {"26000", 0},
          {"42000", 0}}},
        // Tax on split income under the minimum tax: the gain of 800,000 and 10,000 of
        // interest that is split income (T1206), deducted again on line 23200. Net and taxable
        // income 400,000 as in the row of the gain alone: tax on it 106,773.23; 40424 = 10,000
        // x 33% = 3,300.00 and 40400 = 110,073.23; credits 2,108.01: 42900 = 107,965.22 (the
        // paper return's basic federal tax holds the split-income tax). The minimum amount
        // 126,480.18 is above it: the minimum tax adds 18,514.96 and 41700 = 126,480.18. The
        // T1206 leaves 3,300.00 (no credit against it), below 41700: 42000 = 126,480.18, the
        // minimum amount, the split-income tax counted once.
        {"ON, capital gain 800,000 with tax on split income",
         [](Return &r) {
             r.setUp(ON, kBornAt40);
             capitalGain(r.person(), 800000);
             Return::addSlip(r.person(), SlipType::T5, {{"box13", 10000}});
             form<TaxData_T1206New>(r.person(), FormType::T1206)->splitIncome = 10000;
         },
         {{"15000", 410000},
          {"22200", 0},
          {"23200", 10000},
          {"23600", 400000},
          {"26000", 400000},
          {"31000", 0},
          {"35000", 2108.01},
          {"40424", 3300},
          {"40400", 110073.23},
          {"40427", 0},
          {"42900", 107965.22},
          {"41700", 126480.18},
          {"42000", 126480.18},
          {"42100", 0}}},
        // The same in Quebec, where line 42800 stays 0 (the Quebec return taxes the rest):
        // federal lines as above; under the minimum tax the abatement is 16.5% of the T691's
        // basic federal tax under minimum tax: the larger of 107,965.22 less the T1206's line
        // 22 (3,300.00), 104,665.22, and the minimum amount 126,480.18, plus 3,300.00 =
        // 129,780.18; x 16.5% = 21,413.7297 -> 21,413.73 (44000). 43500 = 126,480.18; 48500 =
        // 126,480.18 - 21,413.73 = 105,066.45.
        {"QC, capital gain 800,000 with tax on split income",
         [](Return &r) {
             r.setUp(QC, kBornAt40);
             capitalGain(r.person(), 800000);
             Return::addSlip(r.person(), SlipType::T5, {{"box13", 10000}});
             form<TaxData_T1206New>(r.person(), FormType::T1206)->splitIncome = 10000;
         },
         {{"15000", 410000},
          {"23200", 10000},
          {"26000", 400000},
          {"40424", 3300},
          {"40400", 110073.23},
          {"42900", 107965.22},
          {"41700", 126480.18},
          {"42000", 126480.18},
          {"44000", 21413.73},
          {"43500", 126480.18},
          {"48400", 0},
          {"48500", 105066.45}}},
        // Split income without the minimum tax: employment 60,000 (tax 8,857.50, credits
        // 2,552.00) and 5,000 of split interest: 40424 = 5,000 x 33% = 1,650.00, 40400 =
        // 10,507.50, 42900 = 41700 = 7,955.50, above the T1206's 1,650.00: 42000 = 7,955.50.
        {"ON, employment 60,000 with tax on split income",
         [](Return &r) {
             r.setUp(ON, kBornAt40);
             Return::addSlip(r.person(), SlipType::T4, {{"box14", 60000}});
             Return::addSlip(r.person(), SlipType::T5, {{"box13", 5000}});
             form<TaxData_T1206New>(r.person(), FormType::T1206)->splitIncome = 5000;
         },
         {{"15000", 65000},
          {"22200", 0},
          {"23200", 5000},
          {"23600", 60000},
          {"26000", 60000},
          {"31000", 0},
          {"35000", 2552},
          {"40424", 1650},
          {"40400", 10507.5},
          {"40427", 0},
          {"42900", 7955.5},
          {"41700", 7955.5},
          {"42000", 7955.5},
          {"42100", 0}}},
        // Split income only (a person of 17 in Quebec, 10,000 of split interest): net and
        // taxable income 0. 40424 = 40400 = 3,300.00; the basic personal amount's credit
        // 2,338.71 leaves 42900 = 41700 = 961.29, but no credit of the return but the T1206's
        // own may reduce the tax on split income: 42000 = 3,300.00. The T1206's 3,300.00 is
        // above 42900, so the abatement is 16.5% of it: 544.50. 43500 = 3,300.00 (42800 is 0
        // in Quebec); 48500 = 3,300.00 - 544.50 = 2,755.50.
        {"QC, 17 with split income only",
         [](Return &r) {
             r.setUp(QC, kBornAt17);
             Return::addSlip(r.person(), SlipType::T5, {{"box13", 10000}});
             form<TaxData_T1206New>(r.person(), FormType::T1206)->splitIncome = 10000;
         },
         {{"15000", 10000},
          {"23200", 10000},
          {"23600", 0},
          {"26000", 0},
          {"35000", 2338.71},
          {"40424", 3300},
          {"40400", 3300},
          {"42900", 961.29},
          {"41700", 961.29},
          {"42000", 3300},
          {"44000", 544.5},
          {"43500", 3300},
          {"48400", 0},
          {"48500", 2755.5}}},
        // The same split income for a person of 40 who claims the unused disability amount of
        // a son of 20 (taxable income 20,000, his own amounts 16,129): 31800 = 10,138 + 16,129
        // - 20,000 = 6,267. Credits (16,129 + 6,267) = 22,396 x 14.5% = 3,247.42; 42900 =
        // 3,300.00 - 3,247.42 = 52.58 = 41700. The T1206 takes lines 31600 and 31800: 6,267 x
        // 14.5% = 908.72 against the 3,300.00: 2,391.28, the larger: 42000 = 2,391.28.
        // Abatement 2,391.28 x 16.5% = 394.56; 48500 = 2,391.28 - 394.56 = 1,996.72.
        {"QC, split income only, a disabled son's amount on the T1206",
         [](Return &r) {
             r.setUp(QC, kBornAt40);
             Return::addSlip(r.person(), SlipType::T5, {{"box13", 10000}});
             form<TaxData_T1206New>(r.person(), FormType::T1206)->splitIncome = 10000;
             DependantInfoStruct &dependants = r.family.dependants();
             dependants.AllocData(1);
             DependantRecord &son = dependants.record(0);
             son.birthDate = QDate(2005, 4, 1);
             son.relationship = 1;
             son.disabilityEligible = 1;
             son.taxableIncome = 20000;
             son.federalAmounts = 16129;
         },
         {{"26000", 0},
          {"31800", 6267},
          {"35000", 3247.42},
          {"40424", 3300},
          {"42900", 52.58},
          {"41700", 52.58},
          {"42000", 2391.28},
          {"44000", 394.56},
          {"48500", 1996.72}}},
        // Split dividends: 5,000 eligible (taxable 6,900) and 10,000 other (taxable 11,500),
        // all split income (18,400, of which 11,500 other than eligible). 40424 = 18,400 x
        // 33% = 6,072.00. The dividend tax credit 6,900 x 15.0198% + 11,500 x 9.0301% =
        // 1,036.37 + 1,038.46 = 2,074.83 (40425, and the T1206's line 21). 42900 = 6,072.00 -
        // 2,338.71 - 2,074.83 = 1,658.46 = 41700; the T1206 leaves 6,072.00 - 2,074.83 =
        // 3,997.17: 42000 = 3,997.17. Abatement 3,997.17 x 16.5% = 659.53305 -> 659.53;
        // 48500 = 3,997.17 - 659.53 = 3,337.64.
        {"QC, 17 with split dividends",
         [](Return &r) {
             r.setUp(QC, kBornAt17);
             Return::addSlip(r.person(), SlipType::T5,
                             {{"box24", 5000}, {"box25", 6900}, {"box10", 10000}, {"box11", 11500}});
             auto *t1206 = form<TaxData_T1206New>(r.person(), FormType::T1206);
             t1206->splitDividends = 18400;
             t1206->splitOtherDividends = 11500;
         },
         {{"12000", 18400},
          {"12010", 11500},
          {"23200", 18400},
          {"26000", 0},
          {"35000", 2338.71},
          {"40424", 6072},
          {"40400", 6072},
          {"40425", 2074.83},
          {"42900", 1658.46},
          {"41700", 1658.46},
          {"42000", 3997.17},
          {"44000", 659.53},
          {"43500", 3997.17},
          {"48400", 0},
          {"48500", 3337.64}}},
        // The disability amount against split income: a person of 15 with 20,000 of split
        // interest and the disability amount 10,138 + 5,914 = 16,052 (31600). 40424 = 40400
        // = 6,600.00; credits (16,129 + 16,052) x 14.5% = 4,666.245 -> 4,666.25: 42900 =
        // 41700 = 1,933.75. The T1206 takes 16,052 x 14.5% = 2,327.54 off its 6,600.00:
        // 42000 = 4,272.46. Abatement 4,272.46 x 16.5% = 704.9559 -> 704.96; 48500 =
        // 4,272.46 - 704.96 = 3,567.50.
        {"QC, 15 with the disability amount and split income",
         [](Return &r) {
             TaxData_T1New *t1 = r.setUp(QC, QDate(2010, 6, 1));
             t1->disabilityFlag = 1;
             Return::addSlip(r.person(), SlipType::T5, {{"box13", 20000}});
             form<TaxData_T1206New>(r.person(), FormType::T1206)->splitIncome = 20000;
         },
         {{"23200", 20000},
          {"26000", 0},
          {"31600", 16052},
          {"35000", 4666.25},
          {"40424", 6600},
          {"40400", 6600},
          {"42900", 1933.75},
          {"41700", 1933.75},
          {"42000", 4272.46},
          {"44000", 704.96},
          {"43500", 4272.46},
          {"48400", 0},
          {"48500", 3567.5}}},
        // Foreign split income: the 10,000 of split interest is foreign (T2209: 10,000 of
        // income, 1,500 of tax). 42900 = 961.29 as in the row of split income only; the
        // abatement 544.50 (on the T1206's 3,300.00) comes off the tax the credit may take:
        // 961.29 - 544.50 = 416.79 on a base of 0 + 10,000 of split income, all of it foreign:
        // 40500 = 416.79, 41700 = 544.50. The T1206 takes 416.79 x 10,000 / 10,000 = 416.79
        // off its 3,300.00: 42000 = 2,883.21. 48500 = 2,883.21 - 544.50 = 2,338.71.
        {"QC, 17 with foreign split income",
         [](Return &r) {
             r.setUp(QC, kBornAt17);
             Return::addSlip(r.person(), SlipType::T5, {{"box13", 10000}});
             auto *t2209 = form<TaxData_T2209_2036>(r.person(), FormType::T2209);
             t2209->foreignIncome = 10000;
             t2209->foreignTax = 1500;
             auto *t1206 = form<TaxData_T1206New>(r.person(), FormType::T1206);
             t1206->splitIncome = 10000;
             t1206->f68370 = 10000;
             t1206->f68380 = 10000;
         },
         {{"23200", 10000},
          {"26000", 0},
          {"40424", 3300},
          {"42900", 961.29},
          {"foreignTaxCredit", 416.79},
          {"41700", 544.5},
          {"42000", 2883.21},
          {"44000", 544.5},
          {"43500", 2883.21},
          {"48400", 0},
          {"48500", 2338.71}}},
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
        // EI benefits repayment (box 7 of the T4E shows 30%): employment 85,000 and 10,000 of
        // regular benefits make 95,000 of net income before adjustments, 12,875 above 82,125;
        // the lesser, 10,000, x 30% = 3,000.00 (23500 and 42200); 23600 = 92,000.
        {"ON, EI benefits repaid in full",
         [](Return &r) { regularEiBenefits(r, 85000, 30); },
         {{"15000", 95000},
          {"23400", 95000},
          {"23500", 3000},
          {"23600", 92000},
          {"42200", 3000}}},
        // Employment 75,000: 85,000 is 2,875 above 82,125, less than the benefits: x 30% =
        // 862.50; 23600 = 84,137.50.
        {"ON, EI benefits repaid on the income above the threshold",
         [](Return &r) { regularEiBenefits(r, 75000, 30); },
         {{"23400", 85000},
          {"23500", 862.5},
          {"23600", 84137.5},
          {"42200", 862.5}}},
        // Box 7 empty (a first claim in ten years): nothing is repaid.
        {"ON, EI benefits without a repayment rate",
         [](Return &r) { regularEiBenefits(r, 85000, 0); },
         {{"23400", 95000},
          {"23500", 0},
          {"23600", 95000},
          {"42200", 0}}},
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
        // Schedule 3, line 10700 typed as 10,000 (the gain on qualified small business
        // corporation shares): 19700 = 10,000, 19900 = 12700 = 10,000 x 50% = 5,000. 15000 =
        // 60,000 + 5,000 = 65,000 = 23600 = 26000. Tax 8,319.375 + (65,000 - 57,375) x 20.5% =
        // 8,319.375 + 1,563.125 = 9,882.50; credits (16,129 + 1,471) x 14.5% = 2,552.00; 42000
        // = 7,330.50.
        {"ON, a gain typed on Schedule 3 line 10700",
         [](Return &r) { typedOnScheduleThree(r, &TaxData_Sch3::f10700, 10000); },
         {{"12700", 5000}, {"15000", 65000}, {"26000", 65000}, {"42000", 7330.5}}},
        // 2,000 typed beside the share rows (section 3, its gain line 13200), or on the real
        // estate line 13800 (section 4): 19700 = 2,000, 12700 = 1,000; 15000 = 26000 = 61,000.
        // Tax 8,319.375 + 3,625 x 20.5% = 8,319.375 + 743.125 = 9,062.50; 42000 = 9,062.50 -
        // 2,552.00 = 6,510.50.
        {"ON, a gain typed on Schedule 3 beside the share rows",
         [](Return &r) { typedOnScheduleThree(r, &TaxData_Sch3::f13100, 2000); },
         {{"12700", 1000}, {"15000", 61000}, {"26000", 61000}, {"42000", 6510.5}}},
        {"ON, a gain typed on Schedule 3 line 13800",
         [](Return &r) { typedOnScheduleThree(r, &TaxData_Sch3::f13800, 2000); },
         {{"12700", 1000}, {"15000", 61000}, {"26000", 61000}, {"42000", 6510.5}}},
        // T657 (the 2024 form's Step 1): line 3 = Schedule 3 line 10700 = 10,000 (box 30); line
        // 8 = 10,000 x 1/2 = 5,000; line 9 = 19900 = 10,000 x 50% = 5,000; line 10 = (17599 +
        // 17600) x 1/2 = 0 (box 21 less box 30); line 11 = 5,000; line 12 = the lesser, 5,000.
        // Lines 13 to 15: no net capital losses of other years, 0; line 16 = 21700 = 4,000
        // (box 137) x 50% = 2,000; line 18, the annual gains limit, 5,000 - 2,000 = 3,000. The
        // cumulative gains limit: 3,000 less the cumulative net investment loss 0; the lifetime
        // limit 1,250,000 x 1/2 = 625,000. 25400 = 3,000. 15000 = 60,000 + 5,000 = 65,000;
        // 23600 = 65,000 - 2,000 = 63,000; 26000 = 63,000 - 3,000 = 60,000.
        {"AB, capital gains deduction less the business investment loss",
         qualifiedGainsBesideABusinessInvestmentLoss,
         {{"12700", 5000},
          {"15000", 65000},
          {"allowableBusinessInvestmentLoss", 2000},
          {"23600", 63000},
          {"capitalGainsDeduction", 3000},
          {"26000", 60000}}},
        // Schedule 3: 10700 = 1,000 (box 30), 13200 = 1,500 - 3,000 = -1,500, 17600 = 3,000 -
        // 1,000 = 2,000; 19700 = 1,500, 19900 = 12700 = 750. T657: line 8 = 1,000 x 1/2 = 500;
        // line 9 = 750; line 10 = (0 + 2,000) x 1/2 = 1,000; line 11 = 750 - 1,000 = -250; line
        // 12 = the lesser, -250: no deduction, 25400 = 0. 15000 = 23600 = 26000 = 60,750.
        {"AB, capital gains deduction with T3 other gains and a share loss",
         t3OtherGainsBesideAShareLoss,
         {{"12700", 750}, {"15000", 60750}, {"capitalGainsDeduction", 0}, {"26000", 60750}}},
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
         {{"14600", 5000},
          {"15000", 25000},
          {"23600", 25000},
          {"25000", 5000},
          {"26000", 20000}}},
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
        // The capital gains deduction less the cumulative net investment loss: the T936 comes
        // with the T657, so the carrying charges count. Taxable gain 100,000 / 2 = 50,000
        // (12700); 15000 = 60,000 + 50,000 = 110,000; 23600 = 110,000 - 3,000 = 107,000. T936:
        // investment expenses 3,000 (line 22100), investment income 0: the cumulative loss is
        // 3,000. T657: 50,000 - 3,000 = 47,000, within the limit 625,000 (25400). 26000 =
        // 107,000 - 47,000 = 60,000. Credits (16,129 + 1,471) x 14.5% = 2,552.00. Tax 8,319.375
        // + 2,625 x 20.5% = 8,857.50; 42000 = 6,305.50. (Without the loss: 50,000, taxable
        // income 57,000 and 615.00 less federal tax.)
        {"ON, qualified shares and carrying charges: the T936 comes with the T657",
         [](Return &r) { qualifiedSharesWithCarryingCharges(r, false); }, kQualifiedSharesLines},
        // The same with a T936 the person added before the T657: the same lines.
        {"ON, qualified shares and carrying charges: a T936 the person added",
         [](Return &r) { qualifiedSharesWithCarryingCharges(r, true); }, kQualifiedSharesLines},

        // Quebec tax withheld from an Ontario resident who works in Quebec (T4 box 10 QC): the
        // T4's federal tax 6,000 (box 22) and its Quebec tax 5,000 are both tax deducted, 43700
        // = 6,000 + 5,000 = 11,000. Income 60,000; credits (16,129 + 1,471) x 14.5% = 2,552.00;
        // tax 8,319.375 + 2,625 x 20.5% = 8,857.50; 42000 = 6,305.50.
        {"ON, Quebec tax withheld from a T4 of Quebec employment",
         [](Return &r) {
             r.setUp(ON, kBornAt40);
             Return::addSlip(r.person(), SlipType::T4,
                             {{"box14", 60000},
                              {"box22", 6000},
                              {"amtA", 5000},
                              {"provinceOfEmployment", QC}});
         },
         {{"15000", 60000}, {"26000", 60000}, {"42000", 6305.5}, {"43700", 11000}}},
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
        // A Quebec resident's T4 Quebec tax (5,000) is the Quebec return's too: 43700 = box 22
        // 6,000 alone.
        {"QC, the T4's Quebec tax stays off the federal return",
         [](Return &r) {
             r.setUp(QC, kBornAt40);
             Return::addSlip(r.person(), SlipType::T4,
                             {{"box14", 60000},
                              {"box22", 6000},
                              {"amtA", 5000},
                              {"provinceOfEmployment", QC}});
         },
         {{"43700", 6000}}},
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
        // T4E: 11900 = box 14 6,000 (box 18 empty); the benefits repaid (box 30, 500) go on line
        // 23200 and the non-taxable tuition assistance (box 21, 2,000) on line 25600. 15000 =
        // 40,000 + 6,000 = 46,000; 23600 = 46,000 - 500 = 45,500 (box 7 empty: no repayment);
        // 26000 = 45,500 - 2,000 = 43,500.
        {"ON, T4E benefits repaid and non-taxable tuition assistance",
         [](Return &r) {
             r.setUp(ON, kBornAt40);
             Return::addSlip(r.person(), SlipType::T4, {{"box14", 40000}});
             Return::addSlip(
                 r.person(), SlipType::T4E,
                 {{"box14", 6000}, {"box17", 6000}, {"box21", 2000}, {"box30", 500}});
         },
         {{"11900", 6000},
          {"15000", 46000},
          {"23200", 500},
          {"23600", 45500},
          {"25600", 2000},
          {"26000", 43500}}},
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

// The lines a typed amount may reach: a field that rightly changes no line leaves them all.
const char *const kWatchedLines[] = {"12900", "15000", "23600", "25200", "26000", "32300",
                                     "33099", "33500", "35000", "41000", "42000", "48200"};

// One typed amount of the T1 pages: 2,000 typed into the field moves the line by the change
// given; a row without a line names why the field rightly changes none. A table's cell is
// named "table[column]" and typed into its first row. The row's own preparation, when it has
// one, goes into the base return and the typed one alike.
struct TypedRow
{
    const char *field;
    const char *line;
    double change;
    const char *why;
    void (*prepare)(Return &) = nullptr;
};

// The first dependant is a child of 10: the child's medical expenses join the person's own
// (33099).
void childOfTen(Return &r)
{
    DependantRecord &child = r.family.dependants().record(0);
    child.birthDate = QDate(2015, 4, 1);
    child.relationship = 1;
}

// The first dependant is a parent of 75 with 5,000 of medical expenses, claimed above the
// dependant's own threshold (33199): 3% of the parent's net income.
void parentWithMedical(Return &r)
{
    DependantRecord &parent = r.family.dependants().record(0);
    parent.birthDate = QDate(1950, 4, 1);
    parent.relationship = 6;
    r.t1->dependantMedical.amountAt(0, 0) = 5000;
}

// The first dependant is a son of 20 eligible for the disability tax credit whose unused amount
// the person claims: taxable income 20,000, his own amounts 16,129. The chart for line 31800:
// 10,138 + 16,129 - 20,000 = 6,267.
void disabledSon(Return &r)
{
    DependantRecord &son = r.family.dependants().record(0);
    son.birthDate = QDate(2005, 4, 1);
    son.relationship = 1;
    son.disabilityEligible = 1;
    son.taxableIncome = 20000;
    son.federalAmounts = 16129;
}

// The first dependant is a daughter of 13 eligible for the disability tax credit, with 4,000 of
// care expenses: the supplement 5,914 - (4,000 - 3,464) = 5,378.
void disabledDaughter(Return &r)
{
    DependantRecord &daughter = r.family.dependants().record(0);
    daughter.birthDate = QDate(2012, 4, 1);
    daughter.relationship = 2;
    daughter.disabilityEligible = 1;
    daughter.careExpenses = 4000;
}

// The spouse amount is claimed on Schedule 5 (the button beside line 30300 opens it).
void withSchedule5(Return &r)
{
    r.person().getForm(FormType::SCH5, 0, true);
}

// Schedule 2 with the spouse's unused pension amount of 2,000, the spouse filing apart with a
// taxable income of 17,129: 1,000 above their basic personal amount of 16,129 (net income
// 30,000), so 2,000 - 1,000 = 1,000 transfers (32600).
void spousePensionOnSchedule2(Return &r)
{
    r.t1->spouseTaxableIncome = 17129;
    form<TaxData_Sch2>(r.person(), FormType::SCH2)->pensionAmount = 2000;
}

// An RRSP deduction limit of 10,000, so contributions deduct.
void rrspLimit(Return &r)
{
    r.t1->rrspDeductionLimit = 10000;
}

// The base return: Ontario, married (spouse's net income 30,000, so no spouse amount), one
// T4 of 60,000 without payroll deductions: net and taxable income 60,000, credit amounts
// 16,129 + 1,471 = 17,600.
const std::vector<TypedRow> &typedRows()
{
    static const std::vector<TypedRow> rows = {
        {"12800", "15000", 2000, nullptr},
        {"22100", "23600", -2000, nullptr},
        {"25100", "26000", -2000, nullptr},
        {"25300", "26000", -2000, nullptr},
        {"nonCapitalLossCarryForward", "25200", 2000, nullptr},
        {"hbpRepaymentRequired", "12900", 2000, nullptr},
        {"llpRepaymentRequired", "12900", 2000, nullptr},
        // Schedule 11 is made for the carried amount, claimed in full (the tax allows it).
        {"fedTuitionCarryForward", "32300", 2000, nullptr},
        // Employment income of 60,000 allows all of it.
        {"t1mCarryAmount", "23600", -2000, nullptr},
        // RDSP income repaid, deducted within line 23200.
        {"rdspRepayment", "23600", -2000, nullptr},
        {"otherAdditionalDeductions", "26000", -2000, nullptr},
        {"31220", "33500", 2000, nullptr},
        {"31240", "33500", 2000, nullptr},
        {"31270", "33500", 2000, nullptr},
        {"31300", "33500", 2000, nullptr},
        // One child's expenses each, added on line 31300 (each below the 19,580 of a child).
        {"adoptionChild1", "31300", 2000, nullptr},
        {"adoptionChild2", "31300", 2000, nullptr},
        {"adoptionChild3", "31300", 2000, nullptr},
        {"adoptionChild4", "31300", 2000, nullptr},
        {"adoptionChild5", "31300", 2000, nullptr},
        {"adoptionChild6", "31300", 2000, nullptr},
        {"medSelfAmount", "33099", 2000, nullptr},
        {"medSelfPremiums", "33099", 2000, nullptr},
        {"medSelfTravel", "33099", 2000, nullptr},
        {"medSelfAttendant", "33099", 2000, nullptr},
        {"medSelfOther", "33099", 2000, nullptr},
        {"medSpouseAmount", "33099", 2000, nullptr},
        {"medSpousePremiums", "33099", 2000, nullptr},
        {"medSpouseTravel", "33099", 2000, nullptr},
        {"medSpouseAttendant", "33099", 2000, nullptr},
        {"medSpouseOther", "33099", 2000, nullptr},
        // 75% of 400 + 50% of 350 + a third of 1,250 = 891.67, at most 650.
        {"politicalContributions", "41000", 650, nullptr},
        {"taxInstalmentsPaid", "48200", 2000, nullptr},
        // The base return is an Ontario resident's (quebecTaxTransfer has the Quebec one).
        {"43800", nullptr, 0,
         "the tax transfer for residents of Quebec: a resident of Ontario transfers nothing"},
        {"netCapitalLossCarryForward", nullptr, 0,
         "claimed only against taxable capital gains, and the base return has none"},
        {"rrspDeductionLimit", nullptr, 0, "a limit: it deducts nothing without contributions"},
        {"unusedRrspContributions", nullptr, 0,
         "deducted through Schedule 7 within the deduction limit, and the base return has no "
         "limit"},
        {"provTuitionCarryForward", nullptr, 0, "claimed on the provincial schedule only"},
        {"t1212CarryForward", nullptr, 0,
         "the T1212 statement's own balance; no line of this year's return"},
        {"medSelfMonths", nullptr, 0, "the months of the 12-month period, not an amount"},
        {"instalmentInterest", nullptr, 0,
         "interest the tax authority charges; not a line of the return"},
        {"67650", nullptr, 0,
         "the tax shelter total Form T5004 supports; the losses are claimed on their own lines"},
        // Schedule 5's spouse amount: 16,129 less the spouse's net income, now 2,000 in place
        // of 30,000.
        {"spouseNetIncome", "30300", 14129, nullptr, withSchedule5},
        // Schedule 2 takes the spouse's taxable income, now 2,000 in place of 17,129: below
        // their basic personal amount, so the whole 2,000 transfers in place of 1,000.
        {"spouseTaxableIncome", "32600", 1000, nullptr, spousePensionOnSchedule2},
        {"22400", "23600", -2000, nullptr},
        {"dependantMedical[0]", "33099", 2000, nullptr, childOfTen},
        {"dependantMedical[1]", "33099", 2000, nullptr, childOfTen},
        {"dependantMedical[2]", "33099", 2000, nullptr, childOfTen},
        {"dependantMedical[3]", "33099", 2000, nullptr, childOfTen},
        {"dependantMedical[4]", "33099", 2000, nullptr, childOfTen},
    };
    return rows;
}

// One typed amount of an Express Wizard page (wizard-data type), applied as the wizard
// applies it when the page changes.
struct WizardRow
{
    int type;
    TypedRow row;
};

// Why the RRSP contributions of January 1 to March 3, 2025 move no line.
const char *const kFirstSixtyDays =
    "the 2024 contribution year's: deducted on the 2024 return or among the unused contributions";

const std::vector<WizardRow> &wizardRows()
{
    using namespace WizardType;
    static const std::vector<WizardRow> rows = {
        {General, {"taxInstalmentsPaid", "48200", 2000, nullptr}},
        {General,
         {"instalmentInterest", nullptr, 0,
          "interest the tax authority charges; not a line of the return"}},
        // Schedule 9: 200 x 14.5% + 1,800 x 29% = 29 + 522 = 551.
        {General, {"donations", "34900", 551, nullptr}},
        {General, {"otherGifts", "34900", 551, nullptr}},
        {General, {"politicalContributions", "41000", 650, nullptr}},
        {LastYear,
         {"rrspDeductionLimit", nullptr, 0, "a limit: it deducts nothing without contributions"}},
        {LastYear,
         {"unusedRrspContributions", nullptr, 0,
          "deducted through Schedule 7 within the deduction limit, and the base return has no "
          "limit"}},
        {LastYear, {"hbpRepaymentRequired", "12900", 2000, nullptr}},
        {LastYear, {"llpRepaymentRequired", "12900", 2000, nullptr}},
        {LastYear, {"fedTuitionCarryForward", "32300", 2000, nullptr}},
        {LastYear,
         {"provTuitionCarryForward", nullptr, 0, "claimed on the provincial schedule only"}},
        {LastYear,
         {"t1212CarryForward", nullptr, 0,
          "the T1212 statement's own balance; no line of this year's return"}},
        {LastYear,
         {"netCapitalLossCarryForward", nullptr, 0,
          "claimed only against taxable capital gains, and the base return has none"}},
        {LastYear, {"nonCapitalLossCarryForward", "25200", 2000, nullptr}},
        // The parent's threshold becomes 3% x 2,000 = 60.
        {Dependants, {"dependants[4]", "33199", -60, nullptr, parentWithMedical}},
        // His taxable income 2,000: 10,138 + 16,129 - 2,000 is more than 10,138, so the whole
        // 10,138 transfers: 3,871 more.
        {Dependants, {"dependants[10]", "31800", 3871, nullptr, disabledSon}},
        // Her care expenses 2,000, under the 3,464 threshold: the whole supplement 5,914, 536
        // more.
        {Dependants, {"dependants[11]", "31800", 536, nullptr, disabledDaughter}},
        // His own amounts 2,000: 10,138 + 2,000 is less than his 20,000, he needs it all.
        {Dependants, {"dependants[12]", "31800", -6267, nullptr, disabledSon}},
        {Dependants,
         {"dependants[13]", nullptr, 0,
          "the dependant's provincial amounts: the provincial form's line 58480 only"}},
        {Dependants, {"dependants[14]", "32400", 2000, nullptr}},
        {Dependants,
         {"dependants[15]", nullptr, 0,
          "the provincial tuition designated: line 58600, which Ontario's form does not have"}},
        {Medical, {"medSelfAmount", "33099", 2000, nullptr}},
        {Medical,
         {"medSelfMonths", nullptr, 0, "the months of the 12-month period, not an amount"}},
        {Medical, {"medSelfPremiums", "33099", 2000, nullptr}},
        {Medical, {"medSelfTravel", "33099", 2000, nullptr}},
        {Medical, {"medSelfAttendant", "33099", 2000, nullptr}},
        {Medical, {"medSelfOther", "33099", 2000, nullptr}},
        {Medical, {"medSpouseAmount", "33099", 2000, nullptr}},
        {Medical, {"medSpousePremiums", "33099", 2000, nullptr}},
        {Medical, {"medSpouseTravel", "33099", 2000, nullptr}},
        {Medical, {"medSpouseAttendant", "33099", 2000, nullptr}},
        {Medical, {"medSpouseOther", "33099", 2000, nullptr}},
        {Medical, {"dependantMedical[4]", "33099", 2000, nullptr, childOfTen}},
        {Medical, {"dependantMedical[5]", "33099", 2000, nullptr, childOfTen}},
        {Medical, {"dependantMedical[6]", "33099", 2000, nullptr, childOfTen}},
        {Medical, {"dependantMedical[7]", "33099", 2000, nullptr, childOfTen}},
        {Medical, {"dependantMedical[8]", "33099", 2000, nullptr, childOfTen}},
        {Rrsp,
         {"rrspDeductionLimit", nullptr, 0, "a limit: it deducts nothing without contributions"}},
        // Within the limit of 10,000 each contribution is deducted in full (20800); those of
        // January 1 to March 3, 2025 are the 2024 contribution year's, and those not deducted
        // on the 2024 return come back among the unused contributions: nothing moves.
        {Rrsp, {"unusedRrspContributions", "23600", -2000, nullptr, rrspLimit}},
        {Rrsp, {"contribJanToMar", nullptr, 0, kFirstSixtyDays, rrspLimit}},
        {Rrsp, {"contribMarToDec", "23600", -2000, nullptr, rrspLimit}},
        {Rrsp, {"spouseContribJanToMar", nullptr, 0, kFirstSixtyDays, rrspLimit}},
        {Rrsp, {"spouseContribMarToDec", "23600", -2000, nullptr, rrspLimit}},
    };
    return rows;
}

// The amounts a description shows for typing: amount and number fields, and each amount
// column of a table as "table[column]". Text, dates and the coded answers are no amounts.
QStringList typedAmountNames(const CTaxData_Form &form,
                             bool (*typed)(const CTaxData_Form &, const CField &))
{
    QStringList names;
    for (const FieldDescription &d : fieldDescriptions(form.getKind(), form.getType())) {
        const CField *field = form.findField(d.name);
        if (!field || !typed(form, *field))
            continue;
        if (d.show == FieldShow::Amount || d.show == FieldShow::Number)
            names.append(QString::fromLatin1(d.name));
        if (d.show != FieldShow::Table)
            continue;
        const auto *table = dynamic_cast<const CTableField *>(field);
        for (int column = 0; table && column < table->columnCount(); ++column) {
            if (table->columnType(column) == FieldType::Float)
                names.append(QString("%1[%2]").arg(QString::fromLatin1(d.name)).arg(column));
        }
    }
    return names;
}

// What is in the first list and not in the second.
QStringList missingFrom(const QStringList &wanted, const QStringList &present)
{
    QStringList missing;
    for (const QString &name : wanted) {
        if (!present.contains(name))
            missing.append(name);
    }
    return missing;
}

void setTyped(CTaxData_Form &form, const char *name, double value)
{
    const QByteArray text(name);
    const int bracket = text.indexOf('[');
    if (bracket > 0) {
        auto *table = dynamic_cast<CTableField *>(form.findField(text.left(bracket)));
        if (!table)
            qFatal("no typed table %s", name);
        table->amountAt(0, text.mid(bracket + 1, text.size() - bracket - 2).toInt()) = value;
        return;
    }
    CField *field = form.findField(text);
    if (auto *amount = dynamic_cast<CFloatField *>(field))
        *amount = value;
    else if (auto *count = dynamic_cast<CIntField *>(field))
        *count = int(value);
    else
        qFatal("no typed field %s", name);
}

} // namespace

class TestFederalReturns : public QObject
{
    Q_OBJECT

private slots:
    void wholeReturns_data();
    void wholeReturns();
    void slipBoxesOnTheirLines_data();
    void slipBoxesOnTheirLines();
    void typedAmounts_data();
    void typedAmounts();
    void quebecTaxTransfer_data();
    void quebecTaxTransfer();
    void wizardAmounts_data();
    void wizardAmounts();
    void everyTypedAmountHasARow();
    void lossCarrybackRequest();
    void lossCarrybackWithOtherEmploymentIncome();
    void lossCarrybackOverThreeYears_data();
    void lossCarrybackOverThreeYears();
    void securityOptionsDeductions();
    void minimumTaxAdjustedIncome_data();
    void minimumTaxAdjustedIncome();
    void specialForeignTaxCredit_data();
    void specialForeignTaxCredit();
    void minimumTaxAgainstTheNetTaxAfterEveryCredit();
    void exemptIncomeForTheWorkersBenefit();
    void newCoupleClaimsTheBasicWorkersBenefitOnce();
    void advancePaymentsOfBothSpousesClaimOnce();
    void jointT5SharedWithTheSpouse();
    void workersBenefitOfAFullTimeStudent_data();
    void workersBenefitOfAFullTimeStudent();
    void pensionSplitTaxesAfterTheBalance();
    void pensionSplitTaxesOfTheCouple();
    void pensionAmountsAfterTheSplit_data();
    void pensionAmountsAfterTheSplit();
    void spousalRrifInTheContributorsIncome();
    void pensionSplitElectionLines();
    void formsTheReturnMakes_data();
    void formsTheReturnMakes();
    void minimumTaxFormAtZeroBelowTheExemption();
    void minimumTaxOnDeferredSecurityOptions();
    void removedCppFormComesBackOnLoad();
    void fhsaDeduction_data();
    void fhsaDeduction();
    void t4fhsaBoxes_data();
    void t4fhsaBoxes();
    void labourSponsoredFundsCredit_data();
    void labourSponsoredFundsCredit();
    void unusedRrspContributions_data();
    void unusedRrspContributions();
    void cppElectionRowsAreTyped_data();
    void cppElectionRowsAreTyped();
    void workingBeneficiaryMonthsInQuebec();
    void prppEmployerContributionsLowerTheLimit();
    void prppLinesFollowTheReceipts_data();
    void prppLinesFollowTheReceipts();
    void scheduleTwoSpouseIncome_data();
    void scheduleTwoSpouseIncome();
    void capitalGainsDeductionFromItsPublishedLines_data();
    void capitalGainsDeductionFromItsPublishedLines();
    void benefitsIncomeWithRdspIncomeRepaid_data();
    void benefitsIncomeWithRdspIncomeRepaid();
    void typedFiguresOfTheStatements_data();
    void typedFiguresOfTheStatements();
    void carriedAmountFollowsTheCopyChanged_data();
    void carriedAmountFollowsTheCopyChanged();
    void netIncomeAfterAdjustmentsIsAskedFor();
    void partnershipShareTypedAndCleared();
    void adoptionRowsTypedAndCleared();
    void tuitionFeesOfASlipTypedAndCleared();
    void slipSumsOnTheirPublishedLines_data();
    void slipSumsOnTheirPublishedLines();
    void maternityBenefitsFollowTheSlip();
};

void TestFederalReturns::wholeReturns_data()
{
    addWholeReturnRows(rows());
}

namespace {

// One whole-return row: its lines as worked out, and a balance that follows from them.
void checkWholeReturn(const WholeReturn &row)
{
    Return r;
    const QString difference = wholeReturnDifference(r, row);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    const TaxData_T1New *t1 = t1Of(r.person());
    // The balance: what is payable less what is paid.
    const double payable = t1->f42000 + t1->f42100 + t1->f42800 + t1->f42120 + t1->f42200;
    QCOMPARE(double(t1->f43500), FederalTaxRules::roundCents(payable));
    const double balance = FederalTaxRules::roundCents(t1->f43500 - t1->f48200);
    QCOMPARE(double(t1->f48500), balance > 0 ? balance : 0.0);
    QCOMPARE(double(t1->f48400), balance < 0 ? -balance : 0.0);
}

} // namespace

void TestFederalReturns::wholeReturns()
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

void TestFederalReturns::slipBoxesOnTheirLines_data()
{
    addWholeReturnRows(slipBoxRows());
}

void TestFederalReturns::slipBoxesOnTheirLines()
{
    QFETCH(int, index);
    checkWholeReturn(slipBoxRows()[size_t(index)]);
}

void TestFederalReturns::typedAmounts_data()
{
    QTest::addColumn<int>("index");
    for (size_t i = 0; i < typedRows().size(); ++i)
        QTest::newRow(typedRows()[i].field) << int(i);
}

namespace {

// The base return: Ontario, married (spouse's net income 30,000, so no spouse amount), one
// T4 of 60,000 without payroll deductions, the dependants' block of a new return (empty).
void typedBase(Return &r, const TypedRow &row)
{
    TaxData_T1New *t1 = r.setUp(ON, kBornAt40, 0);
    t1->spouseNetIncome = 30000;
    Return::addSlip(r.person(), SlipType::T4, {{"box14", 60000}});
    r.family.dependants().AllocData(DependantInfoStruct::kDefaultRecords);
    if (row.prepare)
        row.prepare(r);
}

// The typed return against the base one: the row's line moves by exactly its change, or no
// watched line moves at all.
void compareTyped(const TypedRow &row, Return &base, Return &typed)
{
    if (row.line) {
        QCOMPARE(amountOf(*typed.t1, row.line), amountOf(*base.t1, row.line) + row.change);
        return;
    }
    for (const char *line : kWatchedLines)
        QVERIFY2(qAbs(amountOf(*typed.t1, line) - amountOf(*base.t1, line)) < 0.001,
                 qPrintable(QString("%1 changed to %2: %3")
                                .arg(line)
                                .arg(amountOf(*typed.t1, line), 0, 'f', 2)
                                .arg(row.why)));
}

bool typedOnT1(const CTaxData_Form &form, const CField &field)
{
    return !form.isCalculatedField(field);
}

bool typedOnWizard(const CTaxData_Form &, const CField &)
{
    return true;
}

} // namespace

void TestFederalReturns::typedAmounts()
{
    QFETCH(int, index);
    const TypedRow &row = typedRows()[size_t(index)];
    Return base;
    typedBase(base, row);
    base.family.Recalculate(0, nullptr);
    if (!row.prepare) {
        QCOMPARE(double(base.t1->f23600), 60000.0);
        QCOMPARE(double(base.t1->f33500), 17600.0);
    }

    Return typed;
    typedBase(typed, row);
    setTyped(*typed.t1, row.field, 2000);
    typed.family.Recalculate(0, nullptr);
    compareTyped(row, base, typed);
}

// Line 43800 typed as 2,000 on a return with a T4 of 60,000 and 10,000 of tax deducted (line
// 43700): a resident of Quebec on December 31 transfers it, and it comes off the tax deducted
// in the total credits (line 48200 counts 43700 - 43800: 2,000 less); a resident of any other
// province transfers nothing, line 48200 stays, and the printed return leaves the line out.
// The amount typed stays in the return either way.
void TestFederalReturns::quebecTaxTransfer_data()
{
    QTest::addColumn<int>("province");
    QTest::addColumn<double>("change");
    QTest::addColumn<bool>("printed");
    QTest::newRow("Quebec") << int(QC) << -2000.0 << true;
    QTest::newRow("Ontario") << int(ON) << 0.0 << false;
    QTest::newRow("Manitoba") << int(MB) << 0.0 << false;
    QTest::newRow("Nunavut") << int(NU) << 0.0 << false;
}

void TestFederalReturns::quebecTaxTransfer()
{
    QFETCH(int, province);
    QFETCH(double, change);
    QFETCH(bool, printed);
    auto run = [province](Return &r, double transfer) {
        QVERIFY(r.setUp(province, kBornAt40));
        Return::addSlip(r.person(), SlipType::T4, {{"box14", 60000}, {"box22", 10000}});
        r.t1->f43800 = transfer;
        r.family.Recalculate(0, nullptr);
        QCOMPARE(double(r.t1->f43700), 10000.0);
    };
    Return base;
    run(base, 0);
    Return typed;
    run(typed, 2000);
    QCOMPARE(double(typed.t1->f48200), base.t1->f48200 + change);
    QCOMPARE(double(typed.t1->f43800), 2000.0);
    bool shown = false;
    for (const FieldDescription &d : typed.t1->shownFields())
        shown = shown || d.name == "43800";
    QCOMPARE(shown, printed);
}

void TestFederalReturns::wizardAmounts_data()
{
    QTest::addColumn<int>("index");
    for (size_t i = 0; i < wizardRows().size(); ++i) {
        const WizardRow &row = wizardRows()[i];
        const QByteArray name =
            QByteArray(taxWizardInfo(row.type)->name) + ": " + QByteArray(row.row.field);
        QTest::newRow(name.constData()) << int(i);
    }
}

void TestFederalReturns::wizardAmounts()
{
    QFETCH(int, index);
    const WizardRow &row = wizardRows()[size_t(index)];
    // The page shows what the forms hold (the recalculation fills it); the value typed on it
    // goes into the forms with the recalculation that follows the change.
    auto run = [&row](Return &r, bool typeIt) {
        typedBase(r, row.row);
        CTaxData_Form *wizard = r.person().findWizardData(row.type, true);
        QVERIFY(wizard);
        r.family.Recalculate(0, nullptr);
        if (typeIt)
            setTyped(*wizard, row.row.field, 2000);
        r.family.Recalculate(0, wizard);
    };
    Return base;
    run(base, false);
    Return typed;
    run(typed, true);
    compareTyped(row.row, base, typed);
}

void TestFederalReturns::everyTypedAmountHasARow()
{
    // The T1's pages: every amount a person types there has its row, and every row names one.
    Return r;
    r.setUp(ON, kBornAt40, 0);
    QStringList rows;
    for (const TypedRow &row : typedRows())
        rows.append(QString::fromLatin1(row.field));
    const QStringList onPages = typedAmountNames(*r.t1, typedOnT1);
    QCOMPARE(missingFrom(onPages, rows), QStringList());
    QCOMPARE(missingFrom(rows, onPages), QStringList());

    // The Express Wizard's pages, each page's amounts against its rows.
    for (const TaxWizardInfoRow &info : Global_TaxWizard_Info) {
        if (fieldDescriptions(2, info.type).isEmpty())
            continue;
        CTaxData_Form *wizard = r.person().findWizardData(info.type, true);
        QVERIFY2(wizard, info.name);
        QStringList wizardRowNames;
        for (const WizardRow &row : wizardRows()) {
            if (row.type == info.type)
                wizardRowNames.append(QString::fromLatin1(row.row.field));
        }
        const QStringList onPage = typedAmountNames(*wizard, typedOnWizard);
        QCOMPARE(missingFrom(onPage, wizardRowNames), QStringList());
        QCOMPARE(missingFrom(wizardRowNames, onPage), QStringList());
    }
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
void TestFederalReturns::lossCarrybackRequest()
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
void TestFederalReturns::lossCarrybackWithOtherEmploymentIncome()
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
void TestFederalReturns::lossCarrybackOverThreeYears_data()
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

void TestFederalReturns::lossCarrybackOverThreeYears()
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

// A T4 with 100,000 of employment income that includes a security options benefit, and the
// deductions the employer reports for it in boxes 39, 41, 91 and 92 (20,000 in all): line
// 24900 takes them, taxable income is 20,000 lower, and the federal tax 20,000 x 20.5% =
// 4,100.00 lower, as taxable income stays inside the 20.5% bracket (57,375 to 114,750).
void TestFederalReturns::securityOptionsDeductions()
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

// Part 1 of the T691 on the amounts the return gives it: half of the deductions allowed only
// in part comes back, and of the gains under the lifetime exemption (fully in once the other
// half of the gain is added) 40% of the deduction comes off again, so 30% of them count.
void TestFederalReturns::minimumTaxAdjustedIncome_data()
{
    QTest::addColumn<double>("taxableIncome");
    QTest::addColumn<double>("gains");
    QTest::addColumn<double>("partlyAllowed");
    QTest::addColumn<double>("gainsDeduction");
    QTest::addColumn<double>("securityOptions");
    QTest::addColumn<double>("adjusted");
    QTest::addColumn<double>("aboveExemption");
    // 200,000 + 50% x 30,000.
    QTest::newRow("deductions allowed in half")
        << 200000.0 << 0.0 << 30000.0 << 0.0 << 0.0 << 215000.0 << 37118.0;
    // A gain of 100,000 all under the exemption: taxable income 60,000 after the deduction of
    // 50,000; 60,000 + 50,000 - 40% x 50,000 = 90,000 (60,000 + 30% of the gain).
    QTest::newRow("gains under the lifetime exemption")
        << 60000.0 << 100000.0 << 0.0 << 50000.0 << 0.0 << 90000.0 << 0.0;
    // Both: 90,000 + 50% x 200,000 = 190,000; above the exemption 12,118.
    QTest::newRow("both") << 60000.0 << 100000.0 << 200000.0 << 50000.0 << 0.0 << 190000.0
                          << 12118.0;
    // The security options deductions of line 24900 count in full: 200,000 + 30,000.
    QTest::newRow("security options deductions")
        << 200000.0 << 0.0 << 0.0 << 0.0 << 30000.0 << 230000.0 << 52118.0;
}

void TestFederalReturns::minimumTaxAdjustedIncome()
{
    QFETCH(double, taxableIncome);
    QFETCH(double, gains);
    QFETCH(double, partlyAllowed);
    QFETCH(double, gainsDeduction);
    QFETCH(double, securityOptions);
    QFETCH(double, adjusted);
    QFETCH(double, aboveExemption);
    TaxData_T691New t691;
    t691.taxableIncome = taxableIncome;
    t691.netCapitalGains = gains;
    t691.taxableCapitalGains = gains / 2;
    t691.partlyAllowedDeductions = partlyAllowed;
    t691.capitalGainsDeduction = gainsDeduction;
    // Split over the two paragraphs, as the slips report them.
    t691.slipExemptF = securityOptions * 2 / 3;
    t691.slipExemptG = securityOptions / 3;
    t691.CalculateToLine65andMinitaxCarryOverAndLine102();
    QCOMPARE(double(t691.adjustedTaxableIncome), adjusted);
    QCOMPARE(double(t691.netAdjustedTaxableIncome), aboveExemption);
}

// Part 4 of the T691: the special foreign tax credit is the foreign income at 20.5%, at most
// two thirds of the foreign tax paid, and never less than the regular credit; the minimum
// amount less it is compared with the regular tax after the regular credit. Minimum amount
// 50,000 and basic federal tax 45,000 in every row.
void TestFederalReturns::specialForeignTaxCredit_data()
{
    QTest::addColumn<double>("regularCredit");
    QTest::addColumn<double>("foreignIncome");
    QTest::addColumn<double>("foreignTax");
    QTest::addColumn<double>("special");
    QTest::addColumn<double>("minimumTax");
    // 66.6667% x 3,000 = 2,000.00 (below 20.5% x 20,000 = 4,100): 50,000 - 2,000 against
    // 45,000 - 1,000.
    QTest::newRow("two thirds of the tax, above the regular credit")
        << 1000.0 << 20000.0 << 3000.0 << 2000.0 << 4000.0;
    // 20.5% x 4,000 = 820.00: 49,180 against 44,500.
    QTest::newRow("the income at 20.5%") << 500.0 << 4000.0 << 3000.0 << 820.0 << 4680.0;
    // 2,000 is below the regular credit of 2,500: 47,500 against 42,500.
    QTest::newRow("the regular credit") << 2500.0 << 20000.0 << 3000.0 << 2500.0 << 5000.0;
    QTest::newRow("no foreign income") << 0.0 << 0.0 << 0.0 << 0.0 << 5000.0;
}

void TestFederalReturns::specialForeignTaxCredit()
{
    QFETCH(double, regularCredit);
    QFETCH(double, foreignIncome);
    QFETCH(double, foreignTax);
    QFETCH(double, special);
    QFETCH(double, minimumTax);
    TaxData_T691New t691;
    t691.minimumAmount = 50000;
    t691.basicFederalTax = 45000;
    t691.f67926 = regularCredit;
    t691.foreignIncomeTotal = foreignIncome;
    t691.foreignTaxTotal = foreignTax;
    t691.CalculateToLine95(0.0);
    QCOMPARE(double(t691.specialForeignTaxCredit), special);
    QCOMPARE(double(t691.regularNetTax), 45000 - regularCredit);
    QCOMPARE(double(t691.minimumTax), minimumTax);
    // Without split income the basic federal tax under minimum tax is the larger of the two.
    QCOMPARE(double(t691.minimumTaxBase), 50000.0);
}

// T691 Part 3: the regular net federal tax is the basic federal tax 45,000 less the foreign tax
// credit 1,000 (line 76, 44,000) less the political contribution credit 500, the investment tax
// credit 1,500 and the labour-sponsored funds tax credit 750 (line 80, 2,750): 41,250. Part 5:
// the minimum amount 50,000 less the special foreign tax credit (the regular 1,000, no foreign
// income) = 49,000, above it by 7,750.
void TestFederalReturns::minimumTaxAgainstTheNetTaxAfterEveryCredit()
{
    TaxData_T691New t691;
    t691.minimumAmount = 50000;
    t691.basicFederalTax = 45000;
    t691.f67926 = 1000;
    t691.politicalCredit = 500;
    t691.investmentCredit = 1500;
    t691.labourSponsoredCredit = 750;
    t691.CalculateToLine95(0.0);
    QCOMPARE(double(t691.regularNetTax), 41250.0);
    QCOMPARE(double(t691.netMinimumAmount), 49000.0);
    QCOMPARE(double(t691.minimumTax), 7750.0);
}

// Income exempt under the Indian Act (T4 box 71, carried by the T90 the slip makes) counts as
// working income for the Canada workers benefit: 8,000 on one T4 and 4,000 exempt on another
// give Schedule 6 12,000 of working income; 27% of (12,000 - 3,000) = 2,430, at most 1,633
// (45300); the net income of 8,000 is under the phase-out threshold.
void TestFederalReturns::exemptIncomeForTheWorkersBenefit()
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
//   45300 = 2,813.00 on Sophie's return and 0.00 on Marc's: 2,813.00 once in the family (each
//   schedule claimed it before, 5,626.00).
// Answers stored in a file load as they were, and two claims are still reported.
void TestFederalReturns::newCoupleClaimsTheBasicWorkersBenefitOnce()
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
void TestFederalReturns::advancePaymentsOfBothSpousesClaimOnce()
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

// A joint T5 with 1,000 of interest (box 13), held half each: typed on the taxpayer's slip with
// the share 50% and shared with the spouse. Each return counts its part:
//   12100 = 1,000 x 50% = 500.00 on each; 1,000.00 for the couple (the whole copy gave each
//   return 1,000.00, 2,000.00 for the couple).
// The spouse's slip holds 100 - 50 = 50%.
void TestFederalReturns::jointT5SharedWithTheSpouse()
{
    Return r;
    QVERIFY(r.setUp(ON, kBornAt40, MaritalStatus::Married));
    TaxData_T1New *spouseT1 = r.addSpouse(ON, kBornAt40);
    QVERIFY(spouseT1 && r.family.isCoupled());
    CTaxData_Form *slip = r.addSlip(SlipType::T5, {{"box13", 1000}, {"sharePercent", 50}});
    r.family.shareSlip(slip, 0);
    r.family.Recalculate(1, slip);
    QList<TaxDataEntryStru *> twins;
    r.family.spouse()->collectSlipsOfType(SlipType::T5, twins);
    QCOMPARE(twins.size(), 1);
    auto *twin = static_cast<TaxData_Slip_T5 *>(twins.first()->data);
    QCOMPARE(double(twin->box13), 1000.0);
    QCOMPARE(double(twin->sharePercent), 50.0);
    QCOMPARE(double(r.t1->f12100), 500.0);
    QCOMPARE(double(spouseT1->f12100), 500.0);
}

// A full-time student of more than 13 weeks (Schedule 11's full-time months above 3) gets no
// Canada workers benefit unless a child under 19 lives with them. Working income 10,000: 27%
// of 7,000 = 1,890, at most the single maximum 1,633 (45300).
void TestFederalReturns::workersBenefitOfAFullTimeStudent_data()
{
    QTest::addColumn<double>("fullTimeMonths");
    QTest::addColumn<bool>("child");
    QTest::addColumn<double>("benefit");
    QTest::newRow("not a student") << 0.0 << false << 1633.0;
    QTest::newRow("three months") << 3.0 << false << 1633.0;
    QTest::newRow("four months") << 4.0 << false << 0.0;
    QTest::newRow("four months with a child of 10") << 4.0 << true << 1633.0;
}

void TestFederalReturns::workersBenefitOfAFullTimeStudent()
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

// The T1032 takes the person's income taxes after the split (42000 + 42800 + 42200) into the
// field of the person's part: the pensioner's for answer 0, the transferee's otherwise.
void TestFederalReturns::pensionSplitTaxesAfterTheBalance()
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
void TestFederalReturns::pensionSplitTaxesOfTheCouple()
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
void TestFederalReturns::pensionAmountsAfterTheSplit_data()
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

void TestFederalReturns::pensionAmountsAfterTheSplit()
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
void TestFederalReturns::spousalRrifInTheContributorsIncome()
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
void TestFederalReturns::pensionSplitElectionLines()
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

namespace {

// A return and the forms its recalculation must make (and keep: the editor refuses to remove
// them) or must not make.
struct MadeForms
{
    const char *name;
    void (*build)(Return &r);
    QList<int> made;
    QList<int> notMade;
};

const std::vector<MadeForms> &madeFormRows()
{
    static const std::vector<MadeForms> rows = {
        {"business income in Ontario",
         [](Return &r) {
             fromWizard(r, ON, kBornAt40, true);
             typeBusinessIncome(r, 50000);
         },
         {FormType::SCH8},
         {FormType::RC381, FormType::T691}},
        {"business income in Quebec",
         [](Return &r) {
             fromWizard(r, QC, kBornAt40, true);
             typeBusinessIncome(r, 50000);
         },
         {FormType::RC381},
         {FormType::SCH8}},
        // No CPP or QPP months after 70 and 72: nothing to contribute, no form.
        {"business income at 73",
         [](Return &r) {
             fromWizard(r, ON, QDate(1952, 3, 1), true);
             typeBusinessIncome(r, 50000);
         },
         {},
         {FormType::SCH8, FormType::RC381}},
        {"a T2125 without income",
         [](Return &r) { fromWizard(r, ON, kBornAt40, true); },
         {},
         {FormType::SCH8, FormType::RC381}},
        {"employment of 60,000",
         [](Return &r) {
             r.setUp(ON, kBornAt40);
             Return::addSlip(r.person(), SlipType::T4, {{"box14", 60000}});
         },
         {},
         {FormType::SCH8, FormType::RC381, FormType::T691}},
        // The T1229's expenditures that earn the mineral or critical mineral exploration tax
        // credit are claimed on the T2038(IND); its exploration expenses alone (line 22400) are
        // not.
        {"mineral exploration expenditures on a T1229",
         [](Return &r) {
             ontarioEmployee(r);
             form<CTaxData_T1229>(r.person(), FormType::T1229)->mineralExploration = 1000;
         },
         {FormType::T2038},
         {}},
        {"critical mineral exploration expenditures on a T1229",
         [](Return &r) {
             ontarioEmployee(r);
             form<CTaxData_T1229>(r.person(), FormType::T1229)->criticalMineralExploration = 1000;
         },
         {FormType::T2038},
         {}},
        {"exploration expenses alone on a T1229",
         [](Return &r) {
             ontarioEmployee(r);
             form<CTaxData_T1229>(r.person(), FormType::T1229)->explorationExpenses = 1000;
         },
         {},
         {FormType::T2038}},
        {"employment of 170,000, under the exemption",
         [](Return &r) {
             r.setUp(ON, kBornAt40);
             Return::addSlip(r.person(), SlipType::T4, {{"box14", 170000}});
         },
         {},
         {FormType::T691}},
        {"a capital gain of 800,000",
         [](Return &r) {
             r.setUp(ON, kBornAt40);
             capitalGain(r.person(), 800000, false);
         },
         {FormType::T691},
         {}},
        // Taxable income 178,000 counts the gain's other half too: 89,000 + 89,000 of
        // employment.
        {"a capital gain of 178,000 beside employment",
         [](Return &r) {
             r.setUp(ON, kBornAt40);
             Return::addSlip(r.person(), SlipType::T4, {{"box14", 89000}});
             capitalGain(r.person(), 178000, false);
         },
         {FormType::T691},
         {}},
        {"eligible dividends to a taxable income of 198,000",
         [](Return &r) {
             r.setUp(ON, kBornAt40);
             Return::addSlip(r.person(), SlipType::T4, {{"box14", 60000}});
             Return::addSlip(r.person(), SlipType::T5, {{"box24", 100000}, {"box25", 138000}});
         },
         {FormType::T691},
         {}},
        // The minimum tax does not apply to the return of a person who died in the year.
        {"a capital gain of 800,000 in the year of death",
         [](Return &r) {
             TaxData_T1New *t1 = r.setUp(ON, kBornAt40);
             t1->deathDate = QDate(2025, 6, 30);
             capitalGain(r.person(), 800000, false);
         },
         {},
         {FormType::T691}},
    };
    return rows;
}

} // namespace

void TestFederalReturns::formsTheReturnMakes_data()
{
    QTest::addColumn<int>("index");
    for (size_t i = 0; i < madeFormRows().size(); ++i)
        QTest::newRow(madeFormRows()[i].name) << int(i);
}

void TestFederalReturns::formsTheReturnMakes()
{
    QFETCH(int, index);
    const MadeForms &row = madeFormRows()[size_t(index)];
    Return r;
    row.build(r);
    QVERIFY(t1Of(r.person()));
    r.family.Recalculate(0, nullptr);
    for (int type : row.made) {
        QVERIFY2(r.person().countFormsOfType(type) == 1, qPrintable(QString::number(type)));
        QVERIFY2(r.person().isFormNeeded(type), qPrintable(QString::number(type)));
    }
    for (int type : row.notMade)
        QVERIFY2(!r.person().hasForm(type), qPrintable(QString::number(type)));
    // A further recalculation makes nothing more.
    const QList<int> types = formTypes(r.person());
    QCOMPARE(r.family.Recalculate(0, nullptr), 0);
    QCOMPARE(formTypes(r.person()), types);
    // The review finds nothing to say of the forms made (nor asks to add or remove them).
    std::list<ValidationMsgGroup *> groups;
    r.person().CheckSingleReturn(2, groups);
    QStringList aboutThem;
    for (const ValidationMsgGroup *group : groups) {
        for (const CString &message : group->m_msgs) {
            const QString &text = message;
            if (text.contains("chedule 8") || text.contains("RC381") || text.contains("T691") ||
                text.contains("679"))
                aboutThem.append(text);
        }
    }
    freeValidationMsgGroups(groups);
    QCOMPARE(aboutThem, QStringList());
}

// The T691 of the dividends row of the whole returns: made because taxable income 198,000 may
// reach the exemption, it stays at 0: the adjusted taxable income 198,000 less the gross-up
// 138,000 x 27.5362% = 38,000 is 160,000, below 177,882.
void TestFederalReturns::minimumTaxFormAtZeroBelowTheExemption()
{
    Return r;
    QVERIFY(r.setUp(ON, kBornAt40));
    Return::addSlip(r.person(), SlipType::T4, {{"box14", 60000}});
    Return::addSlip(r.person(), SlipType::T5, {{"box24", 100000}, {"box25", 138000}});
    r.family.Recalculate(0, nullptr);
    auto *t691 = existing<TaxData_T691New>(r.person(), FormType::T691);
    QVERIFY(t691);
    QCOMPARE(double(t691->adjustedTaxableIncome), 160000.0);
    QCOMPARE(double(t691->netAdjustedTaxableIncome), 0.0);
    QCOMPARE(double(t691->minimumAmount), 0.0);
    QCOMPARE(double(t691->minimumTax), 0.0);
    QCOMPARE(double(r.t1->minimumTaxAddition), 0.0);
    QCOMPARE(double(r.t1->f42000), 19111.92);
}

// Deferred security options benefits of 210,000 brought into income (T1212 line 65210), no
// other income and no T691 added by hand. 10100 = net income 210,000; line 24900 takes half:
// 105,000, taxable 105,000: tax 8,319.375 + 47,625 x 20.5% = 18,082.50. Basic amount 16,129 -
// 1,591 x 32,118 / 75,532 = 15,452.47; credits (15,452.47 + 1,471) x 14.5% = 2,453.90; 42900 =
// 15,628.60. T691: taxable income 105,000 + the paragraph 110(1)(d) deduction on the T1212's
// benefits (line 28) 105,000 = 210,000; (210,000 - 177,882) x 20.5% = 6,584.19 less 50% of
// 2,453.90 = 1,226.95: minimum amount 5,357.24, below the regular tax: no minimum tax, 42000 =
// 15,628.60. The closing balance of the T1212: 210,000 - 210,000 = 0.
void TestFederalReturns::minimumTaxOnDeferredSecurityOptions()
{
    Return r;
    QVERIFY(r.setUp(ON, kBornAt40));
    TaxData_T1212New *t1212 = deferredSecurityOptions(r.person(), 210000, 210000);
    r.family.Recalculate(0, nullptr);
    QCOMPARE(double(r.t1->f10100), 210000.0);
    QCOMPARE(double(r.t1->f24900), 105000.0);
    QCOMPARE(double(r.t1->f26000), 105000.0);
    QCOMPARE(double(r.t1->f30000), 15452.47);
    QCOMPARE(double(r.t1->f35000), 2453.9);
    QCOMPARE(double(r.t1->f42900), 15628.6);
    QCOMPARE(double(r.t1->f42000), 15628.6);
    QCOMPARE(double(t1212->f67910), 0.0);
    auto *t691 = existing<TaxData_T691New>(r.person(), FormType::T691);
    QVERIFY(t691);
    QCOMPARE(double(t691->adjustedTaxableIncome), 210000.0);
    QCOMPARE(double(t691->minimumAmount), 5357.24);
    QCOMPARE(double(t691->minimumTax), 0.0);
}

// Schedule 8 taken off a self-employed person's return outside the editor (as a file of an
// earlier version may lack it) comes back when the file is opened: the forms the return needs
// are added on loading, and the contributions are those of the row of the wizard's T2125.
void TestFederalReturns::removedCppFormComesBackOnLoad()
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

// Schedule 15 beside employment of 60,000: the contributions of the slip's box 18 (or typed
// when no slip gives them), the participation room of 8,000 and the carryforward (at most
// 8,000), the RRSP transfers that take room (boxes 32 and 34), the designated withdrawals (box
// 38), the contributions made after the first qualifying withdrawal (box 20) and the unused
// contributions of earlier years; the deduction (20805) and what is left for later years.
void TestFederalReturns::fhsaDeduction_data()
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

void TestFederalReturns::fhsaDeduction()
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
void TestFederalReturns::t4fhsaBoxes_data()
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

void TestFederalReturns::t4fhsaBoxes()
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

// The labour-sponsored funds tax credit of the T5006 slips beside employment of 60,000 in
// Ontario (docs/TaxFigures2025.md): the federal net cost (amount A) on line 41300 and, on line
// 41400, the slips' federal credit (amount B) at most 15% of line 41300 and at most 750. Line
// 41400 comes off the federal tax with lines 41000 and 41200: without a slip the federal tax is
// 40600 = 42900 = 8,857.50 (57,375 x 14.5% = 8,319.375 + 2,625 x 20.5% = 538.125) less the
// credits (16,129 + 1,471) x 14.5% = 2,552.00, that is 6,305.50 = 41700 = 42000. The Ontario tax
// takes nothing of it, so the balance owing falls by what line 41400 takes off 42000.
void TestFederalReturns::labourSponsoredFundsCredit_data()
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

void TestFederalReturns::labourSponsoredFundsCredit()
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

// Schedule 7 beside employment of 60,000: the contributions within the deduction limit are
// deducted (20800), those designated as repayments are not, and the rest is carried forward.
void TestFederalReturns::unusedRrspContributions_data()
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

void TestFederalReturns::unusedRrspContributions()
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

// The person types the CPP elections on Schedule 8's page: the month of a Form CPT30 given
// to the employer as a number, and an election of an earlier year still in force as a tick.
void TestFederalReturns::cppElectionRowsAreTyped_data()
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

void TestFederalReturns::cppElectionRowsAreTyped()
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
void TestFederalReturns::workingBeneficiaryMonthsInQuebec()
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

// Schedule 7 of the PRPP member whose employer contributed 5,000 (worked out at the
// whole-return row): the deduction limit 10,000 less 5,000 takes 5,000 of the employee's 8,000,
// and the other 3,000 stay available for a later year.
void TestFederalReturns::prppEmployerContributionsLowerTheLimit()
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
void TestFederalReturns::prppLinesFollowTheReceipts_data()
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

void TestFederalReturns::prppLinesFollowTheReceipts()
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

void TestFederalReturns::scheduleTwoSpouseIncome_data()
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
void TestFederalReturns::scheduleTwoSpouseIncome()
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

namespace {

// The Ontario employee with a gain of 10,000 on qualified small business corporation shares
// (Schedule 3 line 10700), 4,000 of other gains typed beside the share rows (line 13200), net
// capital losses of earlier years of 2,000 to carry forward, and a T657.
void qualifiedAndOtherGainsBesideEarlierLosses(Return &r)
{
    typedOnScheduleThree(r, &TaxData_Sch3::f10700, 10000);
    form<TaxData_Sch3>(r.person(), FormType::SCH3)->f13100 = 4000;
    r.t1->netCapitalLossCarryForward = 2000;
    form<TaxData_T657New>(r.person(), FormType::T657);
}

// The Ontario employee with last year's reserve of 10,000 on a farm sold to a child (the
// T2017: line 66843, and no reserve this year), brought into income this year, and a T657.
void farmReserveBroughtIn(Return &r)
{
    ontarioEmployee(r);
    auto *t2017 = form<TaxData_T2017New>(r.person(), FormType::T2017);
    t2017->priorReserve = 10000;
    t2017->f66843 = 10000;
    form<TaxData_T657New>(r.person(), FormType::T657);
}

const std::vector<WholeReturn> &capitalGainsRows()
{
    static const std::vector<WholeReturn> table = {
        // Schedule 3: 10700 = 10,000, 13200 = 4,000; 19700 = 14,000, 19900 = 12700 = 7,000.
        // 25300 = the carry-forward 2,000 (at most 12700). T657 (the 2024 form's Step 1): line
        // 3 = 10,000, line 8 = 5,000; line 9 = 7,000, line 10 = 0, line 11 = 7,000; line 12 =
        // 5,000. Line 13 = 25300 = 2,000; line 14 from Chart A of the T936: its line 1 =
        // 19900 = 7,000, line 13 = 10,000 x 50% = 5,000, line 14 = 7,000 - 5,000 = 2,000; line
        // 15 = 2,000 - 2,000 = 0; line 16 = 21700 = 0; the annual gains limit 5,000 - 0 =
        // 5,000 (the losses went against the other gains). No T936: the cumulative gains limit
        // is 5,000; 12700 less 25300 = 5,000; 25400 = 5,000. 15000 = 60,000 + 7,000 = 67,000 =
        // 23600; 26000 = 67,000 - 2,000 - 5,000 = 60,000. Tax 8,319.375 + 2,625 x 20.5% =
        // 8,319.375 + 538.125 = 8,857.50; credits (16,129 + 1,471) x 14.5% = 2,552.00; 42000
        // = 6,305.50.
        {"ON, losses of other years against the gains on other property first",
         qualifiedAndOtherGainsBesideEarlierLosses,
         {{"12700", 7000},
          {"15000", 67000},
          {"25300", 2000},
          {"capitalGainsDeduction", 5000},
          {"26000", 60000},
          {"42000", 6305.5}}},
        // T2017: 10,000 - 0 = 10,000 brought in: 19700 = 10,000, 19900 = 12700 = 5,000. T657
        // (the 2023 form's Part 1, lines 1 to 4: Schedule 3's lines 10700, 11000 and 12400
        // plus "lines 7 and 11 of Form T2017", line 7 being line 66843 less line 66844): line
        // 1 = 0, line 2 = 10,000, qualifying gains 10,000 x 1/2 = 5,000; line 9 = 5,000, line
        // 11 = 5,000, line 12 = 5,000; no losses; the annual and cumulative gains limits
        // 5,000; 25400 = 5,000. 15000 = 65,000 = 23600; 26000 = 60,000; 42000 = 6,305.50 (as
        // above).
        {"ON, a farm reserve brought into the year",
         farmReserveBroughtIn,
         {{"12700", 5000},
          {"15000", 65000},
          {"capitalGainsDeduction", 5000},
          {"26000", 60000},
          {"42000", 6305.5}}},
    };
    return table;
}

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

// The return of the row, recalculated: each of its lines to the cent.
void checkLines(const WholeReturn &row)
{
    Return r;
    const QString difference = wholeReturnDifference(r, row);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

} // namespace

void TestFederalReturns::benefitsIncomeWithRdspIncomeRepaid_data()
{
    addWholeReturnRows(benefitsIncomeRows());
}

// The OAS recovery measured on net income with the RDSP income repaid within line 23200 added
// back, as the benefits measure it.
void TestFederalReturns::benefitsIncomeWithRdspIncomeRepaid()
{
    QFETCH(int, index);
    checkLines(benefitsIncomeRows()[size_t(index)]);
}

void TestFederalReturns::capitalGainsDeductionFromItsPublishedLines_data()
{
    addWholeReturnRows(capitalGainsRows());
}

// The capital gains deduction from the T657's published lines: the net capital losses of other
// years less the net non-eligible gains of the T936's Chart A, and the T2017's reserve on
// qualifying property among the eligible gains.
void TestFederalReturns::capitalGainsDeductionFromItsPublishedLines()
{
    QFETCH(int, index);
    checkLines(capitalGainsRows()[size_t(index)]);
}

namespace {

// The Ontario employee of 40 (T4 of 60,000, no payroll deductions) with a Schedule 7: an RRSP
// deduction limit and contributions of the year.
TaxData_Sch7 *rrspContributor(Return &r, double limit, double contributions)
{
    ontarioEmployee(r);
    auto *sch7 = form<TaxData_Sch7>(r.person(), FormType::SCH7);
    sch7->rrspDeductionLimit = limit;
    sch7->contribMarToDec = contributions;
    return sch7;
}

// The Ontario employee, married to a spouse with 30,000 of net income (no spouse amount), with
// a daughter born in 2020 on the dependants page and 5,000 of child care expenses, who has the
// higher net income of the two and fills in Part C of the T778 for the weeks and months the
// spouse, who files apart, could not care for her.
TaxData_T778New *higherIncomeParent(Return &r)
{
    r.setUp(ON, kBornAt40, MaritalStatus::Married);
    r.t1->spouseNetIncome = 30000;
    Return::addSlip(r.person(), SlipType::T4, {{"box14", 60000}});
    DependantInfoStruct &dependants = r.family.dependants();
    dependants.AllocData(DependantInfoStruct::kDefaultRecords);
    dependants.record(0).birthDate = QDate(2020, 2, 14);
    dependants.record(0).relationship = 2;
    auto *t778 = form<TaxData_T778New>(r.person(), FormType::T778);
    t778->amount = 5000;
    t778->higherIncomeFlag1 = 1;
    return t778;
}

// The figures typed on the statements and schedules that reach the return's lines, each worked
// from the published form. The Ontario employee's return before them: net and taxable income
// 60,000; credits (16,129 + 1,471) x 14.5% = 2,552.00; tax 57,375 x 14.5% = 8,319.375 + the
// rest at 20.5%.
const std::vector<WholeReturn> &statementRows()
{
    static const std::vector<WholeReturn> table = {
        // Schedule 7: contributions 5,000, the transfers of income among them 1,000 (line
        // 24640), limit 3,000. Part C: the contributions deducted within the limit are the
        // lesser of 5,000 - 1,000 = 4,000 and 3,000: 3,000; with the transfers 20800 = 4,000.
        // Net and taxable income 56,000; tax 56,000 x 14.5% = 8,120.00; 42000 = 5,568.00.
        {"Schedule 7, transfers beside the limit",
         [](Return &r) { rrspContributor(r, 3000, 5000)->f24640 = 1000; },
         {{"20800", 4000}, {"23600", 56000}, {"26000", 56000}, {"42000", 5568}}},
        // Schedule 7: contributions 5,000 within a limit of 18,000, of which the person keeps
        // 2,000 for a later year: 20800 = 3,000. Net 57,000; tax 57,000 x 14.5% = 8,265.00;
        // 42000 = 5,713.00.
        {"Schedule 7, contributions kept for a later year",
         [](Return &r) { rrspContributor(r, 18000, 5000)->f24620 = 2000; },
         {{"20800", 3000}, {"23600", 57000}, {"26000", 57000}, {"42000", 5713}}},
        // T2043: 1,000 of the credit to include is farming income (lines 14099 and 14100), on
        // a return with no other income: total, net and taxable income 1,000, below the 3,500
        // of self-employed earnings on which no CPP is paid; tax 145.00 is below the credits
        // 16,129 x 14.5% = 2,338.71: 42000 = 0.
        {"T2043, the credit in farming income",
         [](Return &r) {
             r.setUp(ON, kBornAt40);
             form<TaxData_T2043>(r.person(), FormType::T2043)->proceeds = 1000;
         },
         {{"14099", 1000},
          {"14100", 1000},
          {"15000", 1000},
          {"23600", 1000},
          {"26000", 1000},
          {"42000", 0}}},
        // Schedule 2 of a person whose spouse of 70, with no income, files apart and claimed
        // 5,000 on line 30100 of their return: line 35200 takes it as it stands (worked out
        // from the spouse's net income it would be the whole 9,028). The spouse's taxable
        // income nil: 36000 = 32600 = 5,000. No Schedule 5 says this person claims the spouse
        // amount, so line 30300 is 0 (docs/TaxFigures2025.md, "spouse amount (line 30300) of a
        // couple"). Credits (16,129 + 1,471 + 5,000) x 14.5% = 3,277.00; tax on 60,000:
        // 8,319.375 + 2,625 x 20.5% = 538.125: 8,857.50; 42000 = 5,580.50.
        {"Schedule 2, the spouse's age amount from their return",
         [](Return &r) {
             r.setUp(ON, kBornAt40, MaritalStatus::Married);
             r.t1->spouseFirstName = CString("Daniel");
             r.t1->spouseLastName = CString("Chen");
             r.t1->spouseBirthDate = QDate(1955, 3, 2);
             Return::addSlip(r.person(), SlipType::T4, {{"box14", 60000}});
             form<TaxData_Sch2>(r.person(), FormType::SCH2)->ageAmount = 5000;
         },
         {{"30300", 0}, {"32600", 5000}, {"33500", 22600}, {"35000", 3277}, {"42000", 5580.5}}},
        // Schedule 2 of a person whose spouse of 40 files apart with net and taxable income of
        // 80,000 (typed on the T1) and a pension amount of 2,000 unused (35500). The spouse's
        // taxable income is above 57,375: their tax 57,375 x 14.5% + 22,625 x 20.5% =
        // 8,319.375 + 4,638.125 = 12,957.50, divided by 14.5% = 89,362.07; less their basic
        // personal amount 16,129 (net income below 177,882): adjusted taxable income 73,233.07,
        // above the 2,000: 36000 = 32600 = 0. Credits (16,129 + 1,471) x 14.5% = 2,552.00; tax
        // 8,857.50; 42000 = 6,305.50.
        {"Schedule 2, a spouse apart with a taxable income that uses their amounts",
         [](Return &r) { spouseApartWithAPensionAmount(r, 80000); },
         {{"30300", 0}, {"32600", 0}, {"33500", 17600}, {"35000", 2552}, {"42000", 6305.5}}},
        // The same spouse with net and taxable income of 17,129: below 57,375, taken as it
        // stands; less their basic personal amount 16,129: 1,000. The 2,000 less 1,000: 36000
        // = 32600 = 1,000.00. Credits (16,129 + 1,471 + 1,000) x 14.5% = 2,697.00; 42000 =
        // 8,857.50 - 2,697.00 = 6,160.50.
        {"Schedule 2, a spouse apart whose taxable income leaves part of their amounts",
         [](Return &r) { spouseApartWithAPensionAmount(r, 17129); },
         {{"30300", 0}, {"32600", 1000}, {"35000", 2697}, {"42000", 6160.5}}},
        // T2205: 10,000 withdrawn from a spousal RRSP (T4RSP box 22, box 24 ticked), to which
        // the spouse contributed 4,000 in the year and the two before: the spouse includes
        // 4,000, the annuitant 6,000 on line 12900. Total, net and taxable income 66,000; tax
        // 8,319.375 + 8,625 x 20.5% = 1,768.125: 10,087.50; 42000 = 7,535.50.
        {"T2205, the contributor's part of a spousal RRSP withdrawal",
         [](Return &r) {
             ontarioEmployee(r);
             Return::addSlip(r.person(), SlipType::T4RSP, {{"box22", 10000}, {"spousalFlag", 1}});
             form<CTaxData_T2205>(r.person(), FormType::T2205)->contributions3Years = 4000;
         },
         {{"12900", 6000}, {"15000", 66000}, {"26000", 66000}, {"42000", 7535.5}}},
        // T2205 with a spousal RRIF too: 10,000 withdrawn from a spousal RRSP (Part 1) and a
        // RRIF paying 6,000 (T4RIF box 16), 2,000 of it above the year's minimum (Part 2); the
        // spouse contributed 12,000 in the year and the two before. The spouse includes the
        // whole RRSP withdrawal (the lesser of 10,000 and 12,000) and, from the 2,000 of
        // contributions left, the 2,000 above the minimum: 12,000 in all. The annuitant, 40,
        // keeps line 12900 at 10,000 - 10,000 = 0 and the RRIF's minimum, 6,000 - 2,000 =
        // 4,000, on line 13000 (RRIF income under 65). Total, net and taxable income 64,000;
        // tax 8,319.375 + 6,625 x 20.5% = 1,358.125: 9,677.50; 42000 = 7,125.50.
        {"T2205, a spousal RRIF's payment above the minimum leaves the annuitant's line 13000",
         [](Return &r) {
             ontarioEmployee(r);
             Return::addSlip(r.person(), SlipType::T4RSP, {{"box22", 10000}, {"spousalFlag", 1}});
             spousalRrif(r.person(), 6000, 2000, 12000);
         },
         {{"12900", 0}, {"13000", 4000}, {"15000", 64000}, {"26000", 64000}, {"42000", 7125.5}}},
        // The annuitant is 70: the RRIF's 3,000 (T4RIF box 16) is on line 11500, 1,500 of it
        // above the minimum, to which the spouse contributed 1,500 in the year and the two
        // before: the spouse includes 1,500, the annuitant keeps 1,500 on line 11500, and that
        // 1,500 is the pension income of line 31400 (below the 2,000 maximum). Total, net and
        // taxable income 1,500: tax 217.50 is below the credits; 42000 = 0.
        {"T2205, a spousal RRIF's payment above the minimum leaves the pension income at 65",
         [](Return &r) {
             r.setUp(ON, QDate(1955, 3, 1));
             spousalRrif(r.person(), 3000, 1500, 1500);
         },
         {{"11500", 1500}, {"31400", 1500}, {"15000", 1500}, {"26000", 1500}, {"42000", 0}}},
        // T778 Part B: the least of 5,000, 8,000 (one child under 7) and 60,000 x 2/3 = 40,000:
        // 5,000. Part C: less the spouse's deduction of 1,000 = 4,000; 10 weeks at 8,000 / 40 =
        // 200 a week: 2,000; 21400 = the lesser, 2,000. Net and taxable income 58,000; tax
        // 8,319.375 + 625 x 20.5% = 128.125: 8,447.50; 42000 = 5,895.50.
        {"T778 Part C, weeks the spouse could not care for the child",
         [](Return &r) {
             TaxData_T778New *t778 = higherIncomeParent(r);
             t778->lowerIncomeClaim = 1000;
             t778->lowerIncomeWeeks = 10;
         },
         {{"21400", 2000}, {"23600", 58000}, {"26000", 58000}, {"42000", 5895.5}}},
        // The same with the 12 months of the year of part-time school and no deduction on the
        // spouse's return: 12 x 200 = 2,400, less than 5,000: 21400 = 2,400. Net and taxable
        // income 60,000 - 2,400 = 57,600; tax 8,319.375 + 225 x 20.5% = 46.125: 8,365.50;
        // credits 2,552.00; 42000 = 5,813.50.
        {"T778 Part C, months of the spouse's part-time school",
         [](Return &r) { higherIncomeParent(r)->lowerIncomeMonths = 12; },
         {{"21400", 2400}, {"23600", 57600}, {"42000", 5813.5}}},
    };
    return table;
}

// Slip totals that the calculation once kept in the T1 and no line read, each now on the line the
// published slip or form names, and the net income the foreign tax credit is worked on.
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

void TestFederalReturns::typedFiguresOfTheStatements_data()
{
    addWholeReturnRows(statementRows());
}

void TestFederalReturns::typedFiguresOfTheStatements()
{
    QFETCH(int, index);
    checkLines(statementRows()[size_t(index)]);
}

namespace {

// An amount the T1 shows beside the schedule that holds it: typed on one, then cleared there,
// each change recalculated as the page that made it does.
struct CarriedAmount
{
    int formType;
    const char *t1Name;
    const char *formName;
};

void retype(Return &r, CTaxData_Form &on, const char *name, double value)
{
    auto *amount = dynamic_cast<CFloatField *>(on.findField(QByteArray(name)));
    QVERIFY(amount);
    *amount = value;
    r.family.Recalculate(on.getKind(), &on);
}

} // namespace

void TestFederalReturns::carriedAmountFollowsTheCopyChanged_data()
{
    QTest::addColumn<int>("formType");
    QTest::addColumn<QByteArray>("t1Name");
    QTest::addColumn<QByteArray>("formName");
    QTest::addColumn<bool>("onTheT1");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<double>("typed");
    // Schedule 7 with 5,000 of contributions and, for the unused contributions, a limit of
    // 10,000: 2,000 typed is deducted in full (20800); cleared, the deduction goes.
    QTest::newRow("unused RRSP contributions on the T1")
        << FormType::SCH7 << QByteArray("unusedRrspContributions")
        << QByteArray("unusedRrspContributions") << true << QByteArray("20800") << 2000.0;
    QTest::newRow("unused RRSP contributions on Schedule 7")
        << FormType::SCH7 << QByteArray("unusedRrspContributions")
        << QByteArray("unusedRrspContributions") << false << QByteArray("20800") << 2000.0;
    // The limit 2,000 against 5,000 of contributions: 20800 = 2,000, then nothing.
    QTest::newRow("RRSP deduction limit on the T1")
        << FormType::SCH7 << QByteArray("rrspDeductionLimit") << QByteArray("rrspDeductionLimit")
        << true << QByteArray("20800") << 2000.0;
    QTest::newRow("RRSP deduction limit on Schedule 7")
        << FormType::SCH7 << QByteArray("rrspDeductionLimit") << QByteArray("rrspDeductionLimit")
        << false << QByteArray("20800") << 2000.0;
    // The federal tuition amount carried forward, 2,000, all claimed (line 32300) against the
    // tax on 60,000.
    QTest::newRow("tuition carried forward on the T1")
        << FormType::SCH11 << QByteArray("fedTuitionCarryForward") << QByteArray("carryForward")
        << true << QByteArray("32300") << 2000.0;
    QTest::newRow("tuition carried forward on Schedule 11")
        << FormType::SCH11 << QByteArray("fedTuitionCarryForward") << QByteArray("carryForward")
        << false << QByteArray("32300") << 2000.0;
}

// The T1 and the schedule show one amount; the copy the person changed is the one that counts,
// and clearing it takes the amount out of the return, whichever page it was typed on.
void TestFederalReturns::carriedAmountFollowsTheCopyChanged()
{
    QFETCH(int, formType);
    QFETCH(QByteArray, t1Name);
    QFETCH(QByteArray, formName);
    QFETCH(bool, onTheT1);
    QFETCH(QByteArray, line);
    QFETCH(double, typed);
    Return r;
    ontarioEmployee(r);
    CTaxData_Form *schedule = r.person().getForm(formType, 0, true);
    QVERIFY(schedule);
    if (formType == FormType::SCH7) {
        auto *sch7 = static_cast<TaxData_Sch7 *>(schedule);
        sch7->contribMarToDec = 5000;
        if (t1Name != "rrspDeductionLimit")
            sch7->rrspDeductionLimit = 10000;
    }
    r.family.Recalculate(schedule->getKind(), schedule);
    const double before = amountOf(*r.t1, line.constData());
    CTaxData_Form &on = onTheT1 ? static_cast<CTaxData_Form &>(*r.t1) : *schedule;
    retype(r, on, onTheT1 ? t1Name.constData() : formName.constData(), typed);
    QCOMPARE(amountOf(*r.t1, line.constData()), before + typed);
    QCOMPARE(amountOf(*r.t1, t1Name.constData()), typed);
    QCOMPARE(amountOf(*schedule, formName.constData()), typed);
    retype(r, on, onTheT1 ? t1Name.constData() : formName.constData(), 0.0);
    QCOMPARE(amountOf(*r.t1, line.constData()), before);
    QCOMPARE(amountOf(*r.t1, t1Name.constData()), 0.0);
    QCOMPARE(amountOf(*schedule, formName.constData()), 0.0);
}

// The T2125 counts the net income after the adjustments of Part 6 (line 9946) when the person
// says so on its page: the answer is there to give, beside the amount.
void TestFederalReturns::netIncomeAfterAdjustmentsIsAskedFor()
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
void TestFederalReturns::partnershipShareTypedAndCleared()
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

// Line 31300 from the adoption rows: 2,000 for the first child, then nothing once the row is
// cleared; an amount typed on the line itself, without rows, stays as typed.
void TestFederalReturns::adoptionRowsTypedAndCleared()
{
    Return r;
    ontarioEmployee(r);
    r.family.Recalculate(r.t1->getKind(), r.t1);
    r.t1->adoptionChild1 = 2000;
    r.family.Recalculate(r.t1->getKind(), r.t1);
    QCOMPARE(double(r.t1->f31300), 2000.0);
    r.t1->adoptionChild1 = 0;
    r.family.Recalculate(r.t1->getKind(), r.t1);
    QCOMPARE(double(r.t1->f31300), 0.0);
    r.t1->f31300 = 1500;
    r.family.Recalculate(r.t1->getKind(), r.t1);
    QCOMPARE(double(r.t1->f31300), 1500.0);
}

// A T2202 with 3,000 of eligible fees: Schedule 11 takes them and line 32300 claims them all
// (the tax on 60,000 needs more); the fees cleared on the slip leave the schedule and the line.
// Fees typed on the schedule above the slip's stay.
void TestFederalReturns::tuitionFeesOfASlipTypedAndCleared()
{
    Return r;
    ontarioEmployee(r);
    CTaxData_Form *t2202 =
        Return::addSlip(r.person(), SlipType::T2202, {{"periods:0:1", 8}, {"periods:0:2", 3000}});
    QVERIFY(t2202);
    r.family.Recalculate(t2202->getKind(), t2202);
    QCOMPARE(double(r.t1->f32300), 3000.0);
    auto *periods = dynamic_cast<CTableField *>(t2202->findField("periods"));
    QVERIFY(periods);
    periods->amountAt(0, 2) = 0.0;
    r.family.Recalculate(t2202->getKind(), t2202);
    QCOMPARE(double(r.t1->f32300), 0.0);
    auto *sch11 = existing<TaxData_Sch11>(r.person(), FormType::SCH11);
    QVERIFY(sch11);
    QCOMPARE(double(sch11->fees), 0.0);
    periods->amountAt(0, 2) = 3000.0;
    r.family.Recalculate(t2202->getKind(), t2202);
    sch11->fees = 5000;
    r.family.Recalculate(sch11->getKind(), sch11);
    QCOMPARE(double(sch11->fees), 5000.0);
    QCOMPARE(double(r.t1->f32300), 5000.0);
}

void TestFederalReturns::slipSumsOnTheirPublishedLines_data()
{
    addWholeReturnRows(slipSumRows());
}

void TestFederalReturns::slipSumsOnTheirPublishedLines()
{
    QFETCH(int, index);
    checkLines(slipSumRows()[size_t(index)]);
}

// Line 11905 is the slips' of this calculation: a T4E changed or removed leaves no part of the
// amount it had.
void TestFederalReturns::maternityBenefitsFollowTheSlip()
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

QV_TEST_MAIN(TestFederalReturns)
#include "tst_FederalReturns.moc"
