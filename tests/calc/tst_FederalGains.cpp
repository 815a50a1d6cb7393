// Whole returns through the recalculation, for capital gains and the minimum tax: gains and
// gifts of shares, the capital gains deduction (T657, T936), the minimum tax (T691) and its
// carry-over, deferred security options (T1212), and the tax on split income (T1206). Each
// row's lines are worked out by hand beside it from the figures of docs/TaxFigures2025.md;
// amounts are rounded to the cent at each line. The returns and runners the federal
// whole-return tests share are in FederalReturnFixture.h.
#include <QtTest>

#include "CalcFixture.h"
#include "FederalReturnFixture.h"
#include "TestMain.h"
#include "brevant/BrevantForms.h"
#include "marrow/DependantInfoStruct.h"
#include "marrow/FederalForms.h"
#include "marrow/FederalSchedules.h"
#include "marrow/TypeCodes.h"
#include "model/FamilyTaxData.h"

#include <vector>

using namespace CalcFixture;
using namespace FederalReturnFixture;
using namespace ProvinceCode;

namespace {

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
    };
    return table;
}

} // namespace

class TestFederalGains : public QObject
{
    Q_OBJECT

private slots:
    void wholeReturns_data();
    void wholeReturns();
    void minimumTaxAdjustedIncome_data();
    void minimumTaxAdjustedIncome();
    void specialForeignTaxCredit_data();
    void specialForeignTaxCredit();
    void minimumTaxAgainstTheNetTaxAfterEveryCredit();
    void minimumTaxFormAtZeroBelowTheExemption();
    void minimumTaxOnDeferredSecurityOptions();
    void capitalGainsDeductionFromItsPublishedLines_data();
    void capitalGainsDeductionFromItsPublishedLines();
};

void TestFederalGains::wholeReturns_data()
{
    addWholeReturnRows(rows());
}

void TestFederalGains::wholeReturns()
{
    QFETCH(int, index);
    checkWholeReturn(rows()[size_t(index)]);
}

// Part 1 of the T691 on the amounts the return gives it: half of the deductions allowed only
// in part comes back, and of the gains under the lifetime exemption (fully in once the other
// half of the gain is added) 40% of the deduction comes off again, so 30% of them count.
void TestFederalGains::minimumTaxAdjustedIncome_data()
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

void TestFederalGains::minimumTaxAdjustedIncome()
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
void TestFederalGains::specialForeignTaxCredit_data()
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

void TestFederalGains::specialForeignTaxCredit()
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
void TestFederalGains::minimumTaxAgainstTheNetTaxAfterEveryCredit()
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

// The T691 of the dividends row of the whole returns: made because taxable income 198,000 may
// reach the exemption, it stays at 0: the adjusted taxable income 198,000 less the gross-up
// 138,000 x 27.5362% = 38,000 is 160,000, below 177,882.
void TestFederalGains::minimumTaxFormAtZeroBelowTheExemption()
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
void TestFederalGains::minimumTaxOnDeferredSecurityOptions()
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

} // namespace

void TestFederalGains::capitalGainsDeductionFromItsPublishedLines_data()
{
    addWholeReturnRows(capitalGainsRows());
}

// The capital gains deduction from the T657's published lines: the net capital losses of other
// years less the net non-eligible gains of the T936's Chart A, and the T2017's reserve on
// qualifying property among the eligible gains.
void TestFederalGains::capitalGainsDeductionFromItsPublishedLines()
{
    QFETCH(int, index);
    checkLines(capitalGainsRows()[size_t(index)]);
}

QV_TEST_MAIN(TestFederalGains)
#include "tst_FederalGains.moc"
