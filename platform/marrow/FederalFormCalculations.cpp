// The calculations of the further federal forms on the 2025 figures (docs/TaxFigures2025.md):
// the Canada caregiver amounts of Schedule 5, child care expenses, home accessibility expenses, the
// employee and partner GST/HST rebate, the northern residents deductions, meals and lodging of
// transport employees, the loss carryback request, the income exempt under the Indian Act, the
// foreign tax on property income above 15% and the territorial carbon price rebates.
#include "marrow/DependantInfoStruct.h"
#include "marrow/FederalForms.h"
#include "marrow/FederalRates2025.h"
#include "marrow/FederalSchedules.h"
#include "marrow/FederalTaxRules.h"
#include "ordane/Utilities.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

using FederalTaxRules::roundCents;
using namespace FederalRates2025;

namespace {

// The Canada caregiver amount for one infirm person 18 or older: the amount less each dollar of
// the person's net income above the threshold.
double caregiverAmount(double netIncome)
{
    return std::max(0.0,
                    kCaregiverInfirmAmount - std::max(0.0, netIncome - kCaregiverInfirmThreshold));
}

double positive(const CFloatField &amount)
{
    return std::max(0.0, amount.value());
}

// The tax included in an amount paid at a rate: the amount times the rate's fraction.
double includedTax(const CFloatField &expenses, const CFloatField &cca, double fraction)
{
    return roundCents((positive(expenses) + positive(cca)) * fraction);
}

// A loss applied to the earlier years, the oldest first (it is the first whose carry-back
// runs out): each year gets what was asked for it, at most what is left of the loss. Returns
// the total applied.
double
applyToEarlierYears(double loss,
                    std::initializer_list<std::pair<const CFloatField *, CFloatField *>> years)
{
    double left = std::max(0.0, loss);
    for (const auto &[requested, applied] : years) {
        *applied = roundCents(std::min(positive(*requested), left));
        left = roundCents(left - *applied);
    }
    return roundCents(std::max(0.0, loss) - left);
}

} // namespace

void TaxData_Sch5::CalculateCaregiver()
{
    // A part-year resident claims each caregiver amount for the days in Canada
    // (docs/TaxFigures2025.md, part-year residents).
    const auto prorated = [this](double amount) {
        return FederalTaxRules::residentPart(amount, daysInCanada, daysInYear);
    };
    // The top-up: the caregiver amount for the spouse or eligible dependant, less what the
    // spouse or eligible dependant amount already gives for the same person.
    f30425 = 0.0;
    if (claimsSpouseAmount() && spouseInfirm)
        f30425 = roundCents(std::max(0.0, prorated(caregiverAmount(spouseNetIncome)) - f30300));
    else if (claimsEligibleDependant() && dependantInfirm)
        f30425 = roundCents(std::max(0.0, prorated(caregiverAmount(dependantNetIncome)) - f30400));

    double others = 0;
    const DependantInfoStruct *dependants = depInfo();
    for (int i = 0; dependants && i < dependants->count(); ++i)
        others += countedCaregiver(dependants->record(i));
    f30450 = roundCents(prorated(others));
}

double TaxData_Sch5::countedCaregiver(const DependantRecord &record) const
{
    // The other infirm dependants 18 or older; the eligible dependant claimed above (known by
    // the S.I.N. given for it) is not counted twice.
    if (record.infirm == 0 || record.ageAtYearEnd() < kAdultAge)
        return 0.0;
    const bool eligibleClaimed = claimsEligibleDependant();
    const QString eligibleSin = sin55295.value().trimmed();
    if (eligibleClaimed && !eligibleSin.isEmpty() && record.sin.trimmed() == eligibleSin)
        return 0.0;
    return caregiverAmount(record.netIncome);
}

double TaxData_Sch5::caregiverAmountFor(const DependantRecord &record) const
{
    return roundCents(
        FederalTaxRules::residentPart(countedCaregiver(record), daysInCanada, daysInYear));
}

namespace {
double childCount(const CIntField &field)
{
    return double(std::max(0, int(field)));
}
} // namespace

int TaxData_T778New::countedChildren() const
{
    const bool typed = countsTyped();
    return int(childCount(typed ? childrenUnder7 : dependantsUnder7) +
               childCount(typed ? childrenWithDisability : dependantsWithDisability) +
               childCount(typed ? childrenFrom7To16 : dependantsFrom7To16));
}

void TaxData_T778New::collectWarnings(QStringList &messages)
{
    if (amount < kAmountTolerance || countedChildren() > 0)
        return;
    messages << "Form T778 shows child care expenses but counts no eligible child, so no child "
                "care expenses are deducted (line 21400). Add each child on the dependants page "
                "with the date of birth (a child born in 2009 or later, or older with an "
                "impairment), or enter the number of eligible children in Part B of form T778.";
}

void TaxData_T778New::Calculate01(bool higherIncome)
{
    const bool typed = countsTyped();
    const double annualLimit =
        kChildCareUnder7 * childCount(typed ? childrenUnder7 : dependantsUnder7) +
        kChildCareWithDisability *
            childCount(typed ? childrenWithDisability : dependantsWithDisability) +
        kChildCareFrom7To16 * childCount(typed ? childrenFrom7To16 : dependantsFrom7To16);
    const auto count = childCount;
    basicLimit = roundCents(annualLimit);
    earnedIncomeLimit = roundCents(kChildCareEarnedIncomeShare * positive(earnedIncome));
    const double expenses = positive(amount);
    const double partB =
        roundCents(std::min({expenses, double(basicLimit), double(earnedIncomeLimit)}));
    // A week or month counted allows a fortieth of each child's basic limit.
    const double perPeriod = annualLimit / kChildCarePeriodsPerYear;
    if (higherIncome) {
        // Part C: what Part B allows less what the person with the lower net income deducts,
        // at most the allowance for the weeks and months that person could not care for the
        // children.
        periodicLimit =
            roundCents(perPeriod * (count(lowerIncomeWeeks) + count(lowerIncomeMonths)));
        studentAddition = 0.0;
        deduction = roundCents(
            std::min(std::max(0.0, partB - positive(lowerIncomeClaim)), double(periodicLimit)));
        return;
    }
    // Part D: a person who attended school may deduct, beyond Part B, the least of the
    // expenses not yet deducted, the allowance for the weeks and months of school, two thirds
    // of the net income less Part B's claim, and what the basic limit leaves.
    periodicLimit = roundCents(perPeriod * (count(studentWeeks) + count(studentMonths)));
    const double incomeLimit = roundCents(kChildCareEarnedIncomeShare * positive(netIncome));
    studentAddition =
        roundCents(std::max(0.0, std::min({expenses - partB, double(periodicLimit),
                                           incomeLimit - partB, basicLimit - partB})));
    deduction = roundCents(partB + studentAddition);
}

void CTaxData_T1DD::Calculate01()
{
    // Leading zeros are part of the branch and institution numbers: a number typed without
    // them is filled out to the form's width.
    const auto digits = [](const CStringField &field, int width) {
        const QString text = GetPureDigitStr(field.value());
        return text.isEmpty() ? text : text.rightJustified(width, QLatin1Char('0'));
    };
    branch = digits(branch, kBranchDigits);
    institution = digits(institution, kInstitutionDigits);
    account = digits(account, 0);
    sin = digits(sin, 0);
}

void TaxData_T1170::Calculate01()
{
    const double giftGain = std::max(0.0, proceeds - adjustedCostBase - outlays);
    const double exchanged = positive(exchangeGain);
    // Shares exchanged for the donated securities: the gain on the exchange shares the gift's
    // inclusion rate of zero when the securities were donated within 30 days of it; otherwise
    // it is an ordinary gain (docs/TaxFigures2025.md, "T1170: exchanged shares").
    const double atZeroRate = giftGain + (exchangeWithin30Days ? exchanged : 0.0);
    f67890 = roundCents(giftGain + exchanged);
    // Without an advantage the whole gain is eligible; with one, the share of the proceeds the
    // gift's eligible amount is (docs/TaxFigures2025.md, "T1170").
    const double value = positive(proceeds);
    const double eligible = std::clamp(value - positive(advantage), 0.0, value);
    zeroInclusionGain = value > 0 ? roundCents(atZeroRate * eligible / value) : 0.0;
    // Property of a flow-through share class: a further gain is deemed, the lesser of the
    // class's exemption threshold and the gains of the disposition at the rate of zero
    // (docs/TaxFigures2025.md, "T1170: flow-through shares").
    flowThroughGain = roundCents(std::min(positive(exemptionThreshold), atZeroRate));
}

void TaxData_Sch12_2016::Calculate01()
{
    f31285 = roundCents(std::clamp(eligibleExpenses.value(), 0.0, kHomeAccessibilityMaximum));
}

void CTaxData_GST370::Calculate01()
{
    gstRebate = includedTax(gstExpenses, gstCca, kGstRebateFraction);
    hst13Rebate = includedTax(hst13Expenses, hst13Cca, kHst13RebateFraction);
    hst14Rebate = includedTax(hst14Expenses, hst14Cca, kHst14RebateFraction);
    hst15Rebate = includedTax(hst15Expenses, hst15Cca, kHst15RebateFraction);
    rebate = roundCents(gstRebate + hst13Rebate + hst14Rebate + hst15Rebate);
}

void CTaxData_T2222::Calculate01()
{
    // Residency: the daily amounts of the days in each zone, less the exempt board and lodging
    // at a special work site in that zone, at most 20% of net income (docs/TaxFigures2025.md,
    // "northern residents"). What one zone's amount cannot take comes off the other's, so an
    // exempt benefit counted in the wrong zone is not lost.
    const auto days = [](const CFloatField &count) { return std::max(0.0, double(int(count))); };
    const double zoneA =
        roundCents(days(days1) * kNorthernBasicDaily + days(days3) * kNorthernAdditionalDaily);
    const double zoneB =
        roundCents(kNorthernIntermediateShare *
                   (days(days2) * kNorthernBasicDaily + days(days4) * kNorthernAdditionalDaily));
    const double siteA = positive(workSiteAmount1);
    const double siteB = positive(workSiteAmount2);
    const double leftA = std::max(0.0, zoneA - siteA - std::max(0.0, siteB - zoneB));
    const double leftB = std::max(0.0, zoneB - siteB - std::max(0.0, siteA - zoneA));
    const double limit = kNorthernResidencyIncomeRate * std::max(0.0, netIncome.value());
    residencyDeduction = roundCents(std::min(leftA + leftB, limit));

    // Travel: for the trips from each zone, the least of the travel benefits (or the standard
    // amount) left, the expenses and the lowest return airfare; half of it for the intermediate
    // zone.
    double benefits =
        standardAmount ? kNorthernTravelStandard : positive(slipAmount1) + positive(slipAmount2);
    const double tripsA = std::min({benefits, positive(travelExpensesA), positive(lowestAirfareA)});
    benefits -= tripsA;
    const double tripsB = std::min({benefits, positive(travelExpensesB), positive(lowestAirfareB)});
    travelDeduction = roundCents(tripsA + kNorthernIntermediateShare * tripsB);
    deduction = roundCents(residencyDeduction + travelDeduction);
}

void TaxData_TL2_New::Calculate01()
{
    // The simplified method counts at most three meals a day over the days away (a form
    // without days counts the meals given).
    double meals = std::max(0, int(simplifiedMeals));
    if (daysAway > 0)
        meals = std::min(meals, kTl2MealsPerDay * int(daysAway));
    const double cost = positive(mealsBought) + meals * kTl2MealRate;
    mealsClaim = roundCents(cost * (longHaul ? kTl2LongHaulMealShare : kTl2MealShare));
    deduction = roundCents(positive(lodgingExpenses) + positive(deductibleMeals) + mealsClaim);
}

void TaxData_T1ANew::Calculate01()
{
    double income = std::max(0.0, otherIncome.value());
    double losses = std::max(0.0, deductions.value());
    for (int row = 0; row < kIncomeRows; ++row) {
        income += std::max(0.0, incomeParts.amountAt(row, 0).value());
        losses += std::max(0.0, incomeParts.amountAt(row, 1).value());
    }
    nonCapitalLoss = roundCents(std::max(0.0, losses - income));
    lossCarriedBack = applyToEarlierYears(nonCapitalLoss, {{&lossAmount2022, &lossApplied2022},
                                                           {&lossAmount2023, &lossApplied2023},
                                                           {&lossAmount, &lossApplied2024}});
    lossCarriedForward = roundCents(nonCapitalLoss - lossCarriedBack);
    capitalLossCarriedBack = applyToEarlierYears(
        positive(capitalLoss), {{&capitalLossRequested2022, &capitalLossApplied2022},
                                {&capitalLossRequested2023, &capitalLossApplied2023},
                                {&capitalLossRequested, &capitalLossApplied2024}});
}

void TaxData_T90::Calculate01()
{
    cwbEmployment = roundCents(positive(exemptAmount));
    cwbSelfEmployment = roundCents(positive(secondAmount));
    // Line 10000 adds the exempt employment and self-employment income (lines 1 to 3).
    f10000 = roundCents(cwbEmployment + cwbSelfEmployment);
    // Line 10026, the net exempt income: the working income with the other exempt income the
    // form holds, the CPP or QPP benefits (line 5) and the EI benefits (line 9). No deduction
    // from exempt earnings is held, and no net loss is: the lines it adds are never below 0.
    f10026 = roundCents(f10000 + positive(cppBenefits) + positive(eiAmount));
}

double TaxData_T2209_2036::taxOver15Percent(double income, double tax)
{
    return roundCents(std::max(0.0, tax - kForeignPropertyTaxShare * std::max(0.0, income)));
}

double TaxData_T2209_2036::businessCredit() const
{
    // The business income of the country in the proportion of the income base, as the
    // non-business part takes its own; a loss or an empty base gives no share.
    double share = 0;
    if (incomeBase > 0)
        share = qBound(0.0, slipAmount3 / incomeBase, 1.0);
    const double proportion = roundCents(taxLimit * share);
    // What the non-business credit leaves of the same basic federal tax.
    const double left = std::max(0.0, roundCents(taxLimit - credit));
    return std::max(0.0, std::min({positive(slipAmount4), proportion, left}));
}

void TaxData_T2209_2036::Adjust15Percent()
{
    const double typed =
        typedIsPropertyIncome ? taxOver15Percent(foreignIncome, positive(foreignTax)) : 0.0;
    adjustment15 = roundCents(positive(slipPropertyTaxOver15) + typed);
}

void TaxData_T224::Calculate01()
{
    rebate = roundCents(positive(generalRebate) + positive(miningRebate));
}

void TaxData_T225::Calculate01()
{
    rebate = roundCents(positive(rebateClaimed));
}
