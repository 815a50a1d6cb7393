// The calculations of the further form classes that are not written in their header.
#include "brevant/BrevantForms.h"

#include "marrow/FederalRates2025.h"
#include "marrow/FederalTaxRules.h"
#include "ordane/Utilities.h"

#include <algorithm>

void TaxData_T1013New::calculate()
{
    sin = GetPureDigitStr(sin.value());
    phone = GetPureDigitStr(phone.value());
}

double TaxData_T1212New::securityOptionsDeduction() const
{
    return FederalTaxRules::roundCents(benefitsNoLongerDeferred() *
                                       FederalRates2025::kDeferredSecurityOptionsDeductionShare);
}

void TaxData_Sch12_MultigHomeReno::Calculate01()
{
    using namespace FederalRates2025;
    const double spent = std::clamp(qualifyingExpenditures.value(), 0.0, kMultigenerationalMaximum);
    f45355 = FederalTaxRules::roundCents(kMultigenerationalRate * spent);
}

void TaxData_Sch15::Calculate01()
{
    using namespace FederalRates2025;
    using FederalTaxRules::roundCents;
    // Step 2, lines 1 to 5: the contributions of the year (the slips' box 18, or the amount
    // typed when no slip gives one), less those made after the first qualifying withdrawal and
    // the designated withdrawals.
    const double contributions = fhsaBox18.isPresent() ? std::max(0.0, fhsaBox18.value())
                                                       : std::max(0.0, fhsaContributions.value());
    double afterWithdrawal = 0;
    if (fhsaBox20.isPresent() && fhsaPriorWithdrawalContributions.isPresent())
        afterWithdrawal =
            std::max(0.0, contributions - std::max(0.0, fhsaPriorWithdrawalContributions.value()));
    const double contributed = std::max(
        0.0, roundCents(contributions - afterWithdrawal - std::max(0.0, fhsaBox38.value())));
    // Lines 6 to 10: the room of the year, less the transfers from RRSPs (not deductible, but
    // they take room), plus the designated transfers out.
    participationRoom =
        roundCents(kFhsaAnnualLimit +
                   std::clamp(fhsaCarryforwardCurrentYear.value(), 0.0, kFhsaCarryforwardMaximum));
    // No room of the year outside the ages at which a person holds an FHSA.
    if (age > 0 && (age < kFhsaMinimumAge || age > kFhsaMaximumAge))
        participationRoom = 0.0;
    const double transfersIn = std::max(0.0, fhsaBox32And34.value());
    const double room =
        roundCents(participationRoom - transfersIn + std::max(0.0, fhsaBox36.value()));
    deductibleContributions = std::min(contributed, std::max(0.0, room));
    // Step 3: with the unused contributions of earlier years (notice of assessment), at most
    // the lifetime limit less the RRSP transfers; the rest is carried to later years.
    const double unused = std::max(0.0, fhsaUnusedContributions.value());
    f20805 = roundCents(std::min(unused + deductibleContributions,
                                 std::max(0.0, kFhsaLifetimeLimit - transfersIn)));
    unusedCarryForward = std::max(0.0, roundCents(unused + contributed - f20805));
}

void CTaxData_T1ADJ::Calculate01()
{
    sin = QString(GetPureDigitStr(sin.value()));
    QString number = efileNumber.value();
    number.remove(QLatin1Char(' '));
    efileNumber = number.toUpper();
}

void TaxData_T1198::Calculate01()
{
    double total = 0;
    for (int row = 0; row < portions.rowCount(); ++row)
        total += portions.amountAt(row, 1);
    totalPortions = total;
}

int TaxData_T1248SchD::ValidateWithT1(Edition edition, CString &text, bool factualResident,
                                      int t1Flag, bool immigrant, bool emigrant) const
{
    Q_UNUSED(edition);
    Q_UNUSED(t1Flag);
    Q_UNUSED(immigrant);
    Q_UNUSED(emigrant);
    if (residencyStatus != 1 && residencyStatus != 2) {
        text = CString("Please select the residency type of the tax payer in form T1248 "
                       "Schedule D.");
        return 1;
    }
    if (factualResident != isFactualResident()) {
        text = CString("The residency type in form T1248 Schedule D does not agree with the "
                       "factual resident answer on page 1 of T1.");
        return 1;
    }
    return 0;
}

void TaxData_T936New::Calculate01()
{
    // The half-gain amount, negative, is a loss already: its size counts as an expense.
    investmentExpensesTotal = carryingCharges + rentalLoss + investmentLoss + partnershipLoss +
                              qAbs(qMin(0.0, halfCapitalLoss.value())) + f68080;
    investmentIncomeTotal =
        interestIncome + dividendIncome + rentalIncome + investmentIncome + f68100 + f68110;
    cumulativeLoss = qMax(0.0, priorYearsLoss + investmentExpensesTotal - investmentIncomeTotal);
}

void TaxData_T657New::Calculate01()
{
    using namespace FederalRates2025;
    using FederalTaxRules::roundCents;
    const double lifetimeLeft =
        kLifetimeCapitalGainsExemption * kCapitalGainsInclusionRate - priorDeductions;
    // Lines 8 to 12: the taxable gains on qualifying property, at most the year's taxable gains
    // less half of the T3 slips' other gains.
    const double qualifying = std::max(0.0, double(qualifiedGains)) * kCapitalGainsInclusionRate;
    eligibleGains =
        roundCents(std::min(qualifying, taxableGains - t3OtherGains * kCapitalGainsInclusionRate));
    // Line 14 (Chart A of the T936, its lines 1, 13 and 14): the year's taxable capital gains
    // less those on qualifying property, not below 0. The net capital losses of other years go
    // against these first, so only the rest of them lowers the limit (line 15).
    nonEligibleGains = roundCents(std::max(0.0, taxableGains - qualifying));
    const double adjustedLosses =
        std::max(0.0, std::max(0.0, double(otherYearsLosses)) - nonEligibleGains);
    // Lines 15 to 18: less the adjusted net capital losses of other years and the allowable
    // business investment losses.
    annualGainsLimit = roundCents(std::max(0.0, eligibleGains - adjustedLosses -
                                                    std::max(0.0, double(businessInvestmentLoss))));
    // The earlier years' annual gains limits are taken as the deductions claimed in them, which
    // they are at least: what is left of the cumulative gains limit is this year's limit less
    // the cumulative net investment loss.
    cumulativeGainsLimit = roundCents(std::max(0.0, annualGainsLimit - cumulativeLoss));
    deduction = roundCents(std::max(
        0.0, std::min({lifetimeLeft, double(netTaxableGains), double(cumulativeGainsLimit)})));
}

void TaxData_T2038New::CalculateToLineC()
{
    using namespace FederalRates2025;
    creditEarned = FederalTaxRules::roundCents(
        kMineralExplorationCreditRate * std::max(0.0, t1229MineralExploration.value()) +
        kCriticalMineralExplorationCreditRate * std::max(0.0, t1229CriticalMineral.value()) +
        std::max(0.0, partnershipCredit.value()));
}

void TaxData_T2038New::CalculateToLineD(double basicFederalTax, double foreignTaxCredit,
                                        double politicalCredit)
{
    taxLimit = std::max(
        0.0, FederalTaxRules::roundCents(basicFederalTax - foreignTaxCredit - politicalCredit));
}

void TaxData_T2038New::CalculateToEnd(bool minimumTax)
{
    minimumTaxApplies = minimumTax;
    // A non-refundable credit: at most the tax it reduces; the rest is carried.
    creditClaimed = std::min(creditEarned.value(), taxLimit.value());
    creditUnused = FederalTaxRules::roundCents(creditEarned - creditClaimed);
}
