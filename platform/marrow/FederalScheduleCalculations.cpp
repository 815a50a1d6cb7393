// The calculations of the federal schedules and the CPP and EI forms on the 2025 figures.
#include "marrow/FederalForms.h"
#include "marrow/FederalRates2025.h"
#include "marrow/FederalSchedules.h"
#include "marrow/FederalTaxRules.h"
#include "marrow/TypeCodes.h"
#include "ordane/MyDataStream.h"

#include <algorithm>
#include <iterator>

using FederalTaxRules::roundCents;
using namespace FederalRates2025;

namespace {

void storeSplit(CppContributionFields &fields, const FederalTaxRules::PensionSplit &s)
{
    fields.baseContributions = s.base;
    fields.enhancedContributions = s.enhanced;
    fields.overpayment = s.overpayment;
}

// Contributions on self-employment and other earnings; payable with the return only on
// the Canada plan (a Quebec resident pays the Quebec plan's with the Quebec return).
void storeSelfEmployed(CppContributionFields &fields,
                       const FederalTaxRules::SelfEmployedContributions &cpp,
                       const FederalTaxRules::SelfEmployedContributions &qpp)
{
    fields.selfEmployedCredit = roundCents(cpp.creditPart() + qpp.creditPart());
    fields.selfEmployedDeduction = roundCents(cpp.deductionPart() + qpp.deductionPart());
    fields.selfEmployedPayable = roundCents(cpp.total());
}

} // namespace

void TaxData_Sch7::Serialize(int version, CString &tag, MyDataStream &ar)
{
    if (ar.IsStoring()) {
        keyLayout = kKeysTransfersOn24640;
        CTaxData_Form::Serialize(version, tag, ar);
        return;
    }
    keyLayout = 0;
    CTaxData_Form::Serialize(version, tag, ar);
    if (keyLayout == kKeysTransfersOn24640)
        return;
    // An earlier build's block: its "24620" held the transfers and its "24640" the
    // contributions not deducted this year, the contributions kept for a later year now.
    const double transfers = f24620.value();
    f24620 = f24640.value();
    f24640 = transfers;
    keyLayout = kKeysTransfersOn24640;
}

void TaxData_Sch8_14::Calculate01()
{
    electionOption = FederalTaxRules::cppElectionOption(electionFlag, f50372, f50374, cpt30Month,
                                                        electionInForce);
    storeSplit(cpp, FederalTaxRules::pensionPlanSplit(false, cpp.pensionableEarnings, cpp.months,
                                                      box16Total, box16ATotal));
    storeSelfEmployed(cpp,
                      FederalTaxRules::selfEmployedContributions(
                          false, cpp.pensionableEarnings, cpp.selfEmploymentEarnings, cpp.months,
                          box16Total, box16ATotal),
                      {});
}

void TaxData_RC381::Calculate01()
{
    electionOption = FederalTaxRules::cppElectionOption(electionFlag, f50372, f50374, cpt30Month,
                                                        electionInForce);
    const auto onCpp = FederalTaxRules::pensionPlanSplit(false, cpp.pensionableEarnings, cpp.months,
                                                         box16Total, box16ATotal);
    const auto onQpp =
        FederalTaxRules::pensionPlanSplit(true, qppEarnings, qppMonths, box17Total, box17ATotal);
    cppBaseContributions = onCpp.base;
    cppEnhancedContributions = onCpp.enhanced;
    qppBaseContributions = onQpp.base;
    qppEnhancedContributions = onQpp.enhanced;
    FederalTaxRules::PensionSplit both;
    both.base = onCpp.base + onQpp.base;
    both.enhanced = onCpp.enhanced + onQpp.enhanced;
    both.overpayment = onCpp.overpayment + onQpp.overpayment;
    storeSplit(cpp, both);
    storeSelfEmployed(
        cpp,
        FederalTaxRules::selfEmployedContributions(false, cpp.pensionableEarnings,
                                                   cpp.selfEmploymentEarnings, cpp.months,
                                                   box16Total, box16ATotal),
        FederalTaxRules::selfEmployedContributions(true, qppEarnings, qppSelfEmploymentEarnings,
                                                   qppMonths, box17Total, box17ATotal));
}

void TaxData_T2204_New::calculate()
{
    const double insurable =
        insurableEarnings.isPresent() ? double(insurableEarnings) : double(employmentIncome);
    required = eiExempt ? 0.0 : FederalTaxRules::eiPremium(quebecFlag, insurable);
    result = std::min(paidPremiums(), double(required));
}

void TaxData_Sch5::Calculate01()
{
    const double base = FederalTaxRules::basicPersonalAmount(claimantNetIncome);
    f30300 = 0.0;
    f30400 = 0.0;
    // An infirm spouse or eligible dependant adds the caregiver addition to the base. A
    // part-year resident prorates the base by the days in Canada before the other person's net
    // income comes off it (docs/TaxFigures2025.md, part-year residents).
    const auto prorated = [this](double amount) {
        return FederalTaxRules::residentPart(amount, daysInCanada, daysInYear);
    };
    if (claimsSpouseAmount())
        f30300 = roundCents(
            std::max(0.0, prorated(base + (spouseInfirm ? kCaregiverSpouseAddition : 0.0)) -
                              spouseNetIncome));
    else if (claimsEligibleDependant())
        f30400 = roundCents(
            std::max(0.0, prorated(base + (dependantInfirm ? kCaregiverSpouseAddition : 0.0)) -
                              dependantNetIncome));
    CalculateCaregiver();
}

void TaxData_Sch9::Calculate01()
{
    const double gifts = donations + otherGifts + slipDonations + slipGifts + donationSharing;
    // Gifts of capital property raise the limit by a quarter of their gains, never above net
    // income; in the year of death the limit is the whole net income.
    const double giftGains = std::max(0.0, giftsOfDepreciableProperty + giftsOfCapitalProperty);
    const double limit = deceased
                             ? netIncome.value()
                             : std::min(double(netIncome), kDonationLimitRate * netIncome +
                                                               kDonationGiftGainsShare * giftGains);
    f33700 = roundCents(std::clamp(gifts, 0.0, std::max(0.0, limit)));
    f33900 = roundCents(FederalTaxRules::donationCredit(f33700, taxableIncome));
}

void TaxData_Sch11::Calculate01()
{
    const double trainingCredit =
        claimAllowed ? roundCents(std::max(
                           0.0, std::min(double(canadaTrainingCreditLimit),
                                         kTrainingCreditShare * std::max(0.0, double(fees)))))
                     : 0.0;
    available = std::max(0.0, fees - trainingCredit + carryForward);
    const double room = std::max(0.0, incomeBase - creditsSum);
    f32700 = roundCents(std::min(double(available), room));
    f59140 = roundCents(available - f32700 - transferToSpouse);
    if (f59140 < 0)
        f59140 = 0.0;
    f45350 = trainingCredit;
}

void TaxData_Sch2::Calculate01()
{
    unusedTotal = roundCents(spouseAgeAmount + caregiverAmount + pensionAmount + disabilityAmount +
                             tuitionAmount);
    // The spouse's taxable income as it stands (above the first bracket, the tax on it divided
    // by the lowest rate), less what the spouse's own basic amounts cover: the part of the
    // unused amounts the spouse needs.
    spouseIncome = spouseTaxableIncome <= kBrackets[1].from
                       ? roundCents(spouseTaxableIncome)
                       : roundCents(spouseTaxAmount / kCreditRate);
    spouseOwnAmounts = roundCents(basicAmount + contributionCredits);
    spouseAdjustedIncome = roundCents(std::max(0.0, spouseIncome - spouseOwnAmounts));
    f36000 = canClaim ? roundCents(std::max(0.0, unusedTotal - spouseAdjustedIncome)) : 0.0;
}

void TaxData_Sch6::Calculate01()
{
    basicBenefit = 0.0;
    disabilitySupplement = 0.0;
    f45300 = 0.0;
    if (!benefitComputedFor(province, emigrant))
        return;
    if (fullTimeStudent != 0 && childrenUnder19 <= 0)
        return;
    if (province == ProvinceCode::QC) {
        CalculateQuebec();
        return;
    }
    const double maximum = family ? kCwbMaxFamily : kCwbMaxSingle;
    const double threshold = family ? kCwbPhaseOutFamily : kCwbPhaseOutSingle;
    const double ownWorking = workingIncome + selfEmploymentIncome;
    const double working =
        ownWorking + (family ? partnerEmploymentIncome + partnerSelfEmploymentIncome : 0.0);
    const double phasedIn =
        std::min(maximum, kCwbPhaseInRate * std::max(0.0, working - kCwbWorkingIncomeFloor));
    const double income = family ? adjustedFamilyIncome.value() : adjustedNetIncome.value();
    const double reduction = kCwbPhaseOutRate * std::max(0.0, income - threshold);
    basicBenefit = claimsBasicBenefit() ? roundCents(std::max(0.0, phasedIn - reduction)) : 0.0;
    if (disabilityClaimed) {
        const double supplement = std::min(
            kCwbDisabilityMax, kCwbDisabilityPhaseInRate *
                                   std::max(0.0, ownWorking - kCwbDisabilityWorkingIncomeFloor));
        const double supplementThreshold =
            family ? kCwbDisabilityPhaseOutFamily : kCwbDisabilityPhaseOutSingle;
        const double rate = family && spouseDisabilityClaimed ? kCwbDisabilityPhaseOutRateBoth
                                                              : kCwbDisabilityPhaseOutRate;
        disabilitySupplement = roundCents(
            std::max(0.0, supplement - rate * std::max(0.0, income - supplementThreshold)));
    }
    f45300 = roundCents(basicBenefit + disabilitySupplement);
}

void TaxData_Sch6::CalculateQuebec()
{
    // Quebec's four family types: a couple or a single person, each with or without an
    // eligible dependant (a child under 19, or the eligible dependant claimed).
    const bool dependant = childrenUnder19 > 0 || (family && !hasSpouse);
    const CwbQuebecFactors &factors = hasSpouse
                                          ? (dependant ? kCwbQuebecCoupleParents : kCwbQuebecCouple)
                                          : (dependant ? kCwbQuebecSingleParent : kCwbQuebecSingle);
    const double working =
        workingIncome + selfEmploymentIncome +
        (hasSpouse ? partnerEmploymentIncome + partnerSelfEmploymentIncome : 0.0);
    const double phasedIn =
        std::min(factors.maximum, factors.rate * std::max(0.0, working - factors.base));
    const double income = hasSpouse ? adjustedFamilyIncome.value() : adjustedNetIncome.value();
    const double reduction = kCwbQuebecPhaseOutRate * std::max(0.0, income - factors.threshold);
    basicBenefit = claimsBasicBenefit() ? roundCents(std::max(0.0, phasedIn - reduction)) : 0.0;
    f45300 = basicBenefit.value();
}

void TaxData_Sch13::calculate()
{
    // Employment and self-employment share one maximum of insurable earnings: line 4 (the net
    // self-employment income, not below 0, with lines 54493 and 54494) up to line 7 (the
    // maximum less line 54780).
    const double room = std::max(0.0, kEiMaxInsurable - std::max(0.0, double(insurableEarnings)));
    const double earnings = std::max(0.0, double(selfEmploymentEarnings)) +
                            std::max(0.0, double(f54493)) + std::max(0.0, double(f54494));
    const double insurable = std::min(earnings, room);
    insurableSelfEmployment = roundCents(insurable);
    premium = FederalTaxRules::eiPremium(quebecResident, insurable);
}

void TaxData_RC359::Calculate01()
{
    deduction = std::max(0.0, double(excessiveAmount));
    federalTax = roundCents(deduction * std::end(kBrackets)[-1].rate);
}
