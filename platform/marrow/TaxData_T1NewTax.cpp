// The T1's net income, taxable income, credits, federal tax and balance on the 2025 federal
// rules. Every amount written to a line is rounded to the cent; later lines use the rounded
// amounts.
#include "marrow/TaxData_T1New.h"

#include "marrow/DependantInfoStruct.h"
#include "marrow/FederalRates2025.h"
#include "marrow/TypeCodes.h"

#include <algorithm>
#include <cmath>

using FederalTaxRules::roundCents;

namespace {

double sumOf(std::initializer_list<const CFloatField *> lines)
{
    double total = 0;
    for (const CFloatField *line : lines)
        total += *line;
    return total;
}

} // namespace

bool TaxData_T1New::HasSelfEmploymentIncome() const
{
    for (const CFloatField *line : {&f13500, &f13700, &f13900, &f14100, &f14300}) {
        if (line->isPresent())
            return true;
    }
    return false;
}

void TaxData_T1New::getSelfEmploymentIncomeForCPP(double *cppEarnings, double *qppEarnings) const
{
    const double earnings = std::max(0.0, sumOf({&f13500, &f13700, &f13900, &f14100, &f14300}));
    const bool quebec = selfEmploymentProvince == ProvinceCode::QC;
    if (cppEarnings)
        *cppEarnings = quebec ? 0.0 : earnings;
    if (qppEarnings)
        *qppEarnings = quebec ? earnings : 0.0;
}

void TaxData_T1New::CalculateNetIncomeBeforeF21700()
{
    f23400 = roundCents(
        f15000 - sumOf({&f20700, &f20800, &f20805, &f21000, &f21200, &f21300, &f21400, &f21500}));
}

void TaxData_T1New::CalculateNetIncomeBeforeCCT()
{
    CalculateNetIncomeBeforeF23500();
}

void TaxData_T1New::CalculateNetIncomeBeforeF23500()
{
    // Line 23210, the federal COVID-19 benefits repayment, is the T4A slips' box 201
    // (t4aBox201); the T5013 slips' carrying charges count with line 22100.
    const double deductions = sumOf({&f20700,
                                     &f20800,
                                     &f20805,
                                     &f21000,
                                     &f21200,
                                     &f21300,
                                     &f21400,
                                     &f21500,
                                     &allowableBusinessInvestmentLoss,
                                     &movingExpenses,
                                     &f22100,
                                     &f22200,
                                     &f22215,
                                     &f22400,
                                     &employmentExpenses,
                                     &clergyDeduction,
                                     &f23200,
                                     &t4aBox201,
                                     &resourceDeduction,
                                     &foreignPlanDeduction,
                                     &slipCarryingCharges});
    f23400 = roundCents(f15000 - deductions);
}

void TaxData_T1New::CalculateNetIncomeAfterCCT(bool)
{
    f23600 = roundCents(f23400 - f23500);
}

void TaxData_T1New::CalculateOptionAndOtherPaymentDeductions()
{
    f25000 = roundCents(f14400 + f14500 + f14600);
    // Line 24900 is what the T4 slips report as deductible (boxes 39, 41, 91 and 92) and the
    // deduction on the T1212's benefits: the benefit itself is already in employment income.
    f24900 = std::max(0.0, roundCents(t4ExemptTotal));
}

double TaxData_T1New::deductionsBesideNonCapitalLosses() const
{
    // Line 24400 is the T4 slips' box 43, which the T1 keeps as t4AmountH.
    return sumOf({&t4AmountH, &f24600, &f24900, &f25000, &f25100, &f25300, &f25400, &f25500,
                  &f25600, &capitalGainsDeduction});
}

// Line 26000: net income less lines 24400 to 25600 (docs/TaxFigures2025.md).
void TaxData_T1New::CalculateTaxableIncome(bool)
{
    CalculateOptionAndOtherPaymentDeductions();
    f26000 = std::max(0.0, roundCents(f23600 - deductionsBesideNonCapitalLosses() - f25200));
}

double TaxData_T1New::CalculateAgeAmount(bool age65OrOver, double netIncome, double days,
                                         double daysInYear, double maximum, double threshold,
                                         double rate)
{
    if (!age65OrOver)
        return 0;
    // The worksheet's reduction is an amount of its own line, to the cent, before it is taken
    // off the maximum (docs/TaxFigures2025.md, "age amount").
    if (FederalTaxRules::residentShare(days, daysInYear) >= 1.0) {
        const double reduction = roundCents(rate * std::max(0.0, netIncome - threshold));
        return std::max(0.0, roundCents(maximum - reduction));
    }
    // A part-year resident prorates both the maximum and the income threshold by the days in
    // Canada, then takes 15% of the income above the prorated threshold off the prorated
    // maximum, each step to the cent (docs/TaxFigures2025.md, part-year residents).
    const double maximumPart = FederalTaxRules::residentPart(maximum, days, daysInYear);
    const double thresholdPart = FederalTaxRules::residentPart(threshold, days, daysInYear);
    const double reduction = roundCents(rate * std::max(0.0, netIncome - thresholdPart));
    return std::max(0.0, roundCents(maximumPart - reduction));
}

void TaxData_T1New::CalculateField338AndField410_414()
{
    using namespace FederalRates2025;
    // A newcomer or emigrant prorates the personal amounts by the days in Canada; the amounts
    // for the part of the year in Canada (contributions, premiums, the employment, home,
    // adoption, pension, tuition, medical and donation amounts) stay whole
    // (docs/TaxFigures2025.md, part-year residents).
    f30000 = FederalTaxRules::residentPart(roundCents(FederalTaxRules::basicPersonalAmount(f23600)),
                                           daysInCanada, daysInYear);
    f30100 = CalculateAgeAmount(IsAgeNotUnder65(), f23600, daysInCanada, daysInYear,
                                kAgeAmountMaximum, kAgeAmountThreshold, kAgeAmountReductionRate);
    // All employment income counts, line 10400 (other employment income) with line 10100, as
    // the employment base holds them (docs/TaxFigures2025.md, Canada employment amount).
    f31260 = roundCents(FederalTaxRules::canadaEmploymentAmount(canadaEmploymentBase));
    f31600 = disabilityFlag != 0
                 ? FederalTaxRules::residentPart(kDisabilityAmount + disabilitySupplement(),
                                                 daysInCanada, daysInYear)
                 : 0.0;
    f33200 = roundCents(FederalTaxRules::allowableMedicalExpenses(f33099, f23600) + f33199.value());
    CalculateTransfersFromDependants();
    f33500 = roundCents(
        sumOf({&f30000, &f30100, &f30300, &f30400, &f30425, &f30450, &f30500, &f30800, &f31000,
               &f31200, &f31205, &f31217, &f31220, &f31240, &f31260, &f31270, &f31285, &f31300,
               &f31400, &f31600, &f31800, &f32300, &f32400, &f32600, &f33200}));
    f33800 = roundCents(f33500 * kCreditRate);
}

void TaxData_T1New::CalculateField350()
{
    using namespace FederalRates2025;
    // The top-up keeps 15% on credit amounts above the first threshold (tagged M).
    f34990 = roundCents(kTopUpRateDifference * std::max(0.0, f33500 - kTopUpThreshold));
    f35000 = roundCents(f33800 + f34900 + f34990);
}

void TaxData_T1New::CalculateFedTax1stStep()
{
    taxOnTaxableIncome = roundCents(m_taxStairs.CalcAlgoForSpouseF260S2(f26000, nullptr));
}

void TaxData_T1New::CalculateField404()
{
    using namespace FederalRates2025;
    f40400 = roundCents(taxOnTaxableIncome + f40424);
    f40425 = roundCents(eligibleDividends * kEligibleDividendCredit +
                        f12010 * kNonEligibleDividendCredit);
}

void TaxData_T1New::CalculateField429AndNonResiSurTax()
{
    f42900 = std::max(0.0, roundCents(f40400 - f35000 - f40425 - f40427));
}

double TaxData_T1New::disabilitySupplement() const
{
    if (!IsAgeUnder18())
        return 0;
    // Reduced by the attendant care claimed for the person above the base.
    return supplementAfterCare(medSelfAttendant);
}

double TaxData_T1New::supplementAfterCare(double careExpenses)
{
    using namespace FederalRates2025;
    const double care = std::max(0.0, careExpenses);
    return roundCents(
        std::max(0.0, kDisabilitySupplement - std::max(0.0, care - kDisabilitySupplementCareBase)));
}

double TaxData_T1New::disabilityTransferFrom(const DependantRecord &record)
{
    using namespace FederalRates2025;
    if (record.disabilityEligible == 0)
        return 0.0;
    // The chart for line 31800: the base amount, with the supplement for a dependant under 18
    // reduced by the care expenses above its threshold.
    double amount = kDisabilityAmount;
    if (record.isUnder18AtYearEnd())
        amount += supplementAfterCare(record.careExpenses);
    return FederalTaxRules::disabilityTransferred(amount, record.federalAmounts,
                                                  record.taxableIncome);
}

double TaxData_T1New::tuitionTransferFrom(const DependantRecord &record)
{
    return std::clamp(record.tuitionFederal, 0.0, FederalRates2025::kTuitionTransferMaximum);
}

double TaxData_T1New::caregiverChildAmountFor(const DependantRecord &record) const
{
    if (record.infirm == 0 || record.ageAtYearEnd() < 0 || !record.isUnder18AtYearEnd() ||
        !record.transfersClaimedBy(m_spouseReturn))
        return 0.0;
    return roundCents(FederalTaxRules::residentPart(FederalRates2025::kCaregiverChildUnder18,
                                                    daysInCanada, daysInYear));
}

void TaxData_T1New::CalculateTransfersFromDependants()
{
    double disability = 0;
    double tuition = 0;
    const DependantInfoStruct *dependants = depInfo();
    for (int i = 0; dependants && i < dependants->count(); ++i) {
        const DependantRecord &record = dependants->record(i);
        if (!record.transfersClaimedBy(m_spouseReturn))
            continue;
        disability += disabilityTransferFrom(record);
        tuition += tuitionTransferFrom(record);
    }
    f31800 = roundCents(disability);
    f32400 = roundCents(tuition);
}

double TaxData_T1New::dependantMedicalExpenses(int row) const
{
    double total = 0;
    for (int column = 0; column < dependantMedical.columnCount(); ++column)
        total += std::max(
            0.0, static_cast<const CFloatField &>(dependantMedical.cell(row, column)).value());
    return total;
}

void TaxData_T1New::CalculateField406()
{
    f40600 = std::max(0.0, roundCents(f42900 - foreignTaxCredit));
    // The political contribution credit is non-refundable: at most the tax left.
    f41000 = std::min(f40600.value(), politicalContributionCredit(f40900));
}

void TaxData_T1New::CalculateField417(bool minimumTaxApplies)
{
    // Line 41600 is the total of the three credits.
    const double regular = std::max(0.0, roundCents(f40600 - f41000 - f41200 - f41400));
    // Under minimum tax the federal tax is the minimum amount: the regular tax and what the
    // minimum tax adds to it.
    f41700 = minimumTaxApplies ? roundCents(regular + minimumTaxAddition) : regular;
}

double TaxData_T1New::politicalContributionCredit(double contributions)
{
    using namespace FederalRates2025;
    const double c = std::max(0.0, contributions);
    const double credit =
        kPoliticalFirstRate * std::min(c, kPoliticalFirstBand) +
        kPoliticalSecondRate *
            std::clamp(c - kPoliticalFirstBand, 0.0, kPoliticalSecondBand - kPoliticalFirstBand) +
        kPoliticalThirdRate * std::max(0.0, c - kPoliticalSecondBand);
    return roundCents(std::min(credit, kPoliticalCreditMaximum));
}

double TaxData_T1New::labourSponsoredFundsCredit(double netCost, double slipCredits)
{
    using namespace FederalRates2025;
    const double allowed = std::min(kLabourSponsoredCreditRate * std::max(0.0, netCost),
                                    kLabourSponsoredCreditMaximum);
    return roundCents(std::min(std::max(0.0, slipCredits), allowed));
}

double TaxData_T1New::grossBusinessInvestmentLoss(double slipLoss)
{
    // A slip prints a loss in brackets; typed with its minus sign or without, it is the
    // same loss.
    return roundCents(std::abs(slipLoss));
}

double TaxData_T1New::allowedBusinessInvestmentLoss(double grossLoss)
{
    // The business investment loss reduction of Chart 6 (line B) comes from capital gains
    // deductions of earlier years the return does not hold (docs/TaxFigures2025.md).
    return roundCents(FederalRates2025::kCapitalGainsInclusionRate * std::max(0.0, grossLoss));
}

void TaxData_T1New::CalculateFedTax()
{
    // The tax on split income less its own credits is a floor for the net federal tax: the
    // credits of the return cannot bring the tax below it (docs/TaxFigures2025.md).
    f42000 =
        roundCents(std::max(f41700.value(), splitIncomeTax.value()) + f41500 + additionalTaxes);
}

void TaxData_T1New::CalculateBeforeLine437(bool)
{
    f43500 = roundCents(sumOf({&f42000, &f42100, &f42120, &f42200, &f42800}));
    f43700 = roundCents(incomeTaxDeducted + pensionSplitTaxTransfer);
}

void TaxData_T1New::CalculateBalance(bool)
{
    f44000 = quebecAbatement.value();
    // The tax a Quebec resident transfers to Quebec (line 43800) comes off the tax deducted
    // (docs/TaxFigures2025.md); no one else transfers any.
    // Line 45600, the trust tax credit, is the T3 slips' box 38 (t3Box38Amount).
    f48200 = roundCents(sumOf({&f43700, &f44000, &f44800, &f45000, &f45300, &f45350, &f45355,
                               &t3Box38Amount, &f45700, &taxInstalmentsPaid, &f47555, &f47900}) -
                        quebecTaxTransfer());
    const double difference = roundCents(f43500 - f48200);
    signedBalance = difference;
    f48500 = difference > 0 ? difference : 0.0;
    f48400 = difference < 0 ? -difference : 0.0;
}

void TaxData_T1New::GetIncomeThresholds(QList<double> &thresholds) const
{
    for (const FederalRates2025::Bracket &bracket : FederalRates2025::kBrackets) {
        if (bracket.from > 0)
            thresholds.append(bracket.from);
    }
}

bool TaxData_T1New::takesQuebecTaxTransfer() const
{
    return getMainTaxProvince() == ProvinceCode::QC;
}

bool TaxData_T1New::isClaimAllowed(int jurisdiction, int line) const
{
    using namespace FederalRates2025;
    if (jurisdiction != 0 || line != kTrainingCreditLine)
        return true;
    const int age = GetAge();
    return age >= kTrainingCreditMinAge && age <= kTrainingCreditMaxAge && !isPartYearResident();
}
