// ProvincialTax: the province's 428 in the order the forms take it: tax on taxable income, the
// non-refundable credits, the province's own additions and reductions, then line 42800. Every
// step is rounded to the cent and the later steps use the rounded amounts.
#include "ProvincialTax.h"

#include "ProvincialRates2025.h"
#include "ProvincialTaxAfterCredits.h"
#include "marrow/FederalRates2025.h"
#include "marrow/FederalTaxRules.h"

#include <algorithm>

using FederalTaxRules::roundCents;
using namespace ProvincialRates2025;
using namespace ProvincialTaxAfterCredits;

namespace {

const Province *provinceRow(int province)
{
    if (province <= 0 || province >= kProvinceCount || !kProvinces[province].brackets)
        return nullptr;
    return &kProvinces[province];
}

// The amount less the part of the income above the threshold at the rate, not below 0; an
// amount the table lacks (or whose reduction it lacks) is 0.
double reduced(const ReducedAmount &row, double income)
{
    if (row.amount <= 0 || row.reducedOver < 0)
        return 0;
    return std::max(0.0, row.amount - row.rate * std::max(0.0, income - row.reducedOver));
}

double donationCredit(const Province &row, double gifts, double taxableIncome)
{
    const DonationRates &rates = row.donations;
    if (rates.first200 <= 0 || gifts <= 0)
        return 0;
    const double first = std::min(FederalRates2025::kDonationFirstTier, gifts);
    const double rest = gifts - first;
    double topPart = 0;
    if (rates.top > 0)
        topPart = std::min(rest, std::max(0.0, taxableIncome - rates.topThreshold));
    return first * rates.first200 + topPart * rates.top + (rest - topPart) * rates.over200;
}

// The dependent children 18 or under other than the one claimed as the eligible dependant:
// the forms that count children leave that child out, having counted it once already.
int childrenBesideEligibleDependant(const ProvincialTaxInput &in)
{
    return std::max(0, in.childrenUnder19 - (in.claimEligibleDependant ? 1 : 0));
}

// The person's part of the couple's family steps: a single person, or of a couple the spouse
// with the higher net income (the taxpayer on a tie), claims them.
bool claimsForTheFamily(const ProvincialTaxInput &in)
{
    return !in.hasSpouse || in.netIncome >= in.spouseNetIncome;
}

// Line 58480 for one dependant whose unused disability amount the person claims: the chart of
// the line on the province's figures, the disability amount (with the supplement, reduced by the
// care expenses above its threshold, for a dependant under 18) less what the dependant needs of
// it.
double dependantDisabilityTransfer(const Province &row,
                                   const ProvincialTaxInput::DisabledDependant &dependant)
{
    double amount = row.disabilityAmount;
    if (dependant.under18)
        amount += reduced(row.disabilitySupplement, std::max(0.0, dependant.careExpenses));
    return FederalTaxRules::disabilityTransferred(amount, dependant.amounts,
                                                  dependant.taxableIncome);
}

// Manitoba's family tax benefit: its amounts less 9% of net income, at 10.8%. The spouse or
// eligible dependant adds its amount where line 58120 or 58160 claims one (a spouse or dependant
// whose net income leaves those lines at 0 adds nothing), and a child claimed there is not
// counted again among the children. Each dependant is counted once: an infirm child of 18 is
// among the disabled dependants 18 or over, not again among the children. The disability claims
// (MB428-A line 7) are the person's own disability amount and each dependant's the person claims
// on line 58480 (its chart gives more than 0). Where the benefit is claimed, its parts are kept
// as those of the reductions that count dependants are: the amounts other than the dependants',
// the dependants counted and the amount for them.
void manitobaFamilyTaxBenefit(const Province &row, const ProvincialTaxInput &in,
                              ProvincialTaxResult &r)
{
    const bool spouseClaimed = r.spouseAmount > 0;
    const bool dependantClaimed = r.dependantAmount > 0;
    double amounts = kMbFamilyBasic;
    if (spouseClaimed || dependantClaimed)
        amounts += kMbFamilySpouseOrDependant;
    if (in.age65OrOver)
        amounts += kMbFamilyAge65;
    if (in.claimSpouse && in.spouse65OrOver)
        amounts += kMbFamilySpouse65;
    int disabilityClaims = in.disability ? 1 : 0;
    for (const ProvincialTaxInput::DisabledDependant &dependant : in.disabledDependants) {
        if (roundCents(dependantDisabilityTransfer(row, dependant)) > 0)
            ++disabilityClaims;
    }
    amounts += kMbFamilyDisability * disabilityClaims;
    // Of a couple, only the spouse with the higher net income claims the children.
    const int children =
        claimsForTheFamily(in)
            ? std::max(0, in.childrenUnder19 - in.infirmChildrenOf18 - (dependantClaimed ? 1 : 0))
            : 0;
    const int dependants = children + in.infirmDependantsOver17;
    const double forDependants = kMbFamilyPerDependant * dependants;
    // Each line of the schedule to the cent, so the printed schedule re-adds.
    const double incomeReduction = roundCents(kMbFamilyReductionRate * in.netIncome);
    const double remaining = std::max(0.0, amounts + forDependants - incomeReduction);
    r.otherCredits = roundCents(remaining * kMbFamilyCreditRate);
    if (r.otherCredits > 0) {
        r.reductionBasic = amounts;
        r.reductionDependants = dependants;
        r.reductionForDependants = forDependants;
        r.familyIncomeReduction = incomeReduction;
        r.familyBenefitAmounts = remaining;
    }
}

double familyNetIncome(const ProvincialTaxInput &in)
{
    return in.netIncome + (in.hasSpouse ? in.spouseNetIncome : 0.0);
}

// The share of the year a newcomer or emigrant was resident in Canada (1 for anyone else).
double residenceShare(const ProvincialTaxInput &in)
{
    if (in.daysInYear <= 0)
        return 1;
    return std::clamp(in.daysInCanada / in.daysInYear, 0.0, 1.0);
}

// The age amount of a part-year resident: the maximum and the income it is reduced above
// both prorated, each to the cent, as the federal age amount is.
double proratedAge(const ReducedAmount &row, double income, double share)
{
    if (row.amount <= 0 || row.reducedOver < 0)
        return 0;
    const double amount = roundCents(row.amount * share);
    const double over = roundCents(row.reducedOver * share);
    return std::max(0.0, amount - roundCents(row.rate * std::max(0.0, income - over)));
}

// The adoption expenses (line 58330): each child's up to the province's maximum per child.
double adoptionAmount(const Province &row, const ProvincialTaxInput &in)
{
    if (in.adoptedChildren.empty())
        return std::min(row.adoptionMaximum, std::max(0.0, in.adoptionAmount));
    double total = 0;
    for (double expenses : in.adoptedChildren)
        total += std::min(row.adoptionMaximum, std::max(0.0, expenses));
    return total;
}

// The person's own amounts, lines 58040 to 58480 of the 428: what Schedule 11 measures the
// room for tuition against, and, for a spouse, what Schedule 2 transfers from. A part-year
// resident's personal amounts follow the days in Canada; the contributions, pension, adoption
// and volunteer amounts are claimed whole, as federally.
struct OwnAmounts
{
    double basic = 0;        // the basic personal amount and the contributions
    double transferable = 0; // what a spouse may transfer: age, pension, disability (SK: also
                             // the senior supplement and the child amount)
    double disability = 0;   // line 58440, with the supplement under 18
    double total = 0;        // lines 58040 to 58480
};

// The person's own amounts, lines 58040 to 58440, each into its line of the result.
OwnAmounts ownAmounts(int province, const Province &row, const ProvincialTaxInput &in,
                      ProvincialTaxResult &r)
{
    OwnAmounts own;
    const double share = residenceShare(in);
    r.basicPersonalAmount =
        roundCents(ProvincialTax::basicPersonalAmount(province, in.netIncome) * share);
    r.contributions = in.cppBase + in.cppSelfEmployed + in.eiPremiums + in.eiSelfEmployed;
    own.basic = r.basicPersonalAmount + r.contributions;
    if (row.special == kYukon) {
        // Yukon's amounts are the federal lines the T1 already holds, beside the federal basic
        // personal amount and the contributions above.
        own.disability = in.federalDisabilityAmount;
        r.ageAmount = in.federalAgeAmount;
        r.spouseAmount = in.federalSpouseAmount;
        r.dependantAmount = in.federalDependantAmount;
        r.caregiverAmount = in.federalCaregiverAmounts;
        r.employmentAmount = in.federalEmploymentAmount;
        r.adoptionAmount = in.adoptionAmount;
        r.pensionAmount =
            std::min(FederalRates2025::kPensionAmountMaximum, std::max(0.0, in.pensionAmount));
        r.volunteerAmount = in.volunteerAmount;
        own.transferable = in.federalAgeAmount + r.pensionAmount + in.federalDisabilityAmount;
        // The medical expenses are left for the lines after tuition.
        own.total = roundCents(own.basic + r.ageAmount + r.spouseAmount + r.dependantAmount +
                               r.caregiverAmount + r.employmentAmount + r.adoptionAmount +
                               r.pensionAmount + own.disability + r.volunteerAmount);
        return own;
    }

    double total = own.basic;
    const double age = in.age65OrOver ? proratedAge(row.age, in.netIncome, share) : 0.0;
    if (in.claimSpouse)
        r.spouseAmount = roundCents(reduced(row.spouse, in.spouseNetIncome) * share);
    else if (in.claimEligibleDependant)
        r.dependantAmount =
            roundCents(reduced(row.eligibleDependant, in.dependantNetIncome) * share);
    total += r.spouseAmount + r.dependantAmount;
    // Each infirm dependant 18 or over: the amount for infirm dependants, or for one who lived
    // with the person the caregiver amount where it gives more (the forms allow one of the two
    // for the same dependant); a province with only the caregiver amount gives it to both.
    for (const ProvincialTaxInput::InfirmDependant &dependant : in.infirmDependants) {
        double amount = reduced(row.infirmDependant, dependant.netIncome);
        if (row.infirmDependant.amount <= 0 || dependant.livedWithYou)
            amount = std::max(amount, reduced(row.caregiver, dependant.netIncome));
        r.caregiverAmount += roundCents(amount * share);
    }
    total += r.caregiverAmount;
    const double pension = std::min(row.pensionMaximum, std::max(0.0, in.pensionAmount));
    if (in.disability && row.disabilityAmount > 0) {
        double amount = row.disabilityAmount;
        if (in.under18)
            amount += reduced(row.disabilitySupplement, std::max(0.0, in.attendantCare));
        own.disability = roundCents(amount * share);
    }
    r.adoptionAmount = adoptionAmount(row, in);
    total += r.adoptionAmount;
    if (in.volunteerAmount > 0)
        r.volunteerAmount = row.volunteerAmount;
    total += r.volunteerAmount;
    double saskatchewan = 0;
    if (row.special == kSaskatchewan) {
        if (in.age65OrOver)
            saskatchewan += roundCents(kSkSeniorSupplement * share);
        // The lower-income spouse claims the children.
        if (!in.hasSpouse || in.netIncome <= in.spouseNetIncome)
            saskatchewan +=
                roundCents(kSkDependentChild * childrenBesideEligibleDependant(in) * share);
    }
    r.ageAmount = age;
    r.pensionAmount = pension;
    r.provinceAmounts = saskatchewan;
    own.transferable = roundCents(age + pension + own.disability + saskatchewan);
    own.total = roundCents(total + own.transferable);
    return own;
}

// The income Schedules 11 and 2 measure the amounts against: taxable income up to the top of
// the first bracket, above it the tax on taxable income turned back into an amount at the
// lowest rate.
double incomeForAmounts(int province, const Province &row, double taxableIncome)
{
    if (row.bracketCount < 2 || taxableIncome <= row.brackets[1].from)
        return std::max(0.0, taxableIncome);
    return roundCents(roundCents(ProvincialTax::bracketTax(province, taxableIncome)) /
                      row.creditRate);
}

// Schedule 11: the tuition amounts available (the unused amounts of earlier years, and where
// the province still has the credit this year's fees and education amounts), claimed as far
// as the income left after the person's own amounts allows; the rest is carried forward.
struct TuitionClaim
{
    double claimed = 0;
    double carriedForward = 0;
};

TuitionClaim tuitionClaim(int province, const Province &row, const ProvincialTaxInput &in,
                          const OwnAmounts &own)
{
    TuitionClaim claim;
    if (row.tuition == kNoTuition)
        return claim;
    double available = std::max(0.0, in.tuitionCarryForward);
    if (row.tuition == kTuitionAndCarryForward)
        available += std::max(0.0, in.tuitionFees) +
                     row.educationFullTimeMonth * std::max(0.0, in.fullTimeMonths) +
                     row.educationPartTimeMonth * std::max(0.0, in.partTimeMonths);
    const double room =
        std::max(0.0, incomeForAmounts(province, row, in.taxableIncome) - own.total);
    claim.claimed = roundCents(std::min(available, room));
    claim.carriedForward = roundCents(available - claim.claimed);
    return claim;
}

// Schedule 2: the spouse's transferable amounts less the part of them the spouse needs, the
// spouse's income less the spouse's basic amounts, contributions and own tuition claim.
SpouseTransferLines spouseTransfer(int province, const Province &row,
                                   const ProvincialTaxInput &spouse)
{
    ProvincialTaxResult spouseLines;
    const OwnAmounts own = ownAmounts(province, row, spouse, spouseLines);
    SpouseTransferLines lines;
    lines.ageAmount = spouseLines.ageAmount;
    lines.pensionAmount = spouseLines.pensionAmount;
    lines.disabilityAmount = own.disability;
    lines.provinceAmounts = spouseLines.provinceAmounts;
    lines.transferable = own.transferable;
    lines.spouseIncome = incomeForAmounts(province, row, spouse.taxableIncome);
    lines.basicPersonalAmount = spouseLines.basicPersonalAmount;
    lines.contributions = roundCents(own.basic - spouseLines.basicPersonalAmount);
    lines.tuitionClaimed = tuitionClaim(province, row, spouse, own).claimed;
    lines.ownAmounts = roundCents(own.basic + lines.tuitionClaimed);
    lines.adjustedIncome = roundCents(std::max(0.0, lines.spouseIncome - lines.ownAmounts));
    lines.transferred = roundCents(std::max(0.0, own.transferable - lines.adjustedIncome));
    return lines;
}

// The allowable medical expenses of the other dependants: each dependant's expenses less the
// lesser of the province's fixed amount and 3% of that dependant's net income, at most the
// province's maximum where it has one.
double dependantsMedical(const Province &row, const ProvincialTaxInput &in)
{
    if (row.special == kYukon)
        return in.federalDependantsMedical;
    if (row.medicalThreshold <= 0)
        return 0;
    double total = 0;
    for (const ProvincialTaxInput::DependantMedical &dependant : in.otherDependantsMedical) {
        const double threshold =
            std::min(row.medicalThreshold,
                     roundCents(kMedicalThresholdRate * std::max(0.0, dependant.netIncome)));
        double allowable = std::max(0.0, dependant.expenses - threshold);
        if (row.dependantMedicalMaximum > 0)
            allowable = std::min(allowable, row.dependantMedicalMaximum);
        total += roundCents(allowable);
    }
    return roundCents(total);
}

// Line 58480: for each dependant whose unused disability amount the person claims, the chart of
// the line on the province's figures: the disability amount (with the supplement, reduced by the
// care expenses above its threshold, for a dependant under 18) less what the dependant needs of
// it. A supplement whose threshold is not published counts 0, as for the person's own amount.
double disabilityTransfer(const Province &row, const ProvincialTaxInput &in)
{
    if (row.special == kYukon)
        return in.federalDisabilityTransfer;
    if (row.disabilityAmount <= 0)
        return 0;
    double total = 0;
    for (const ProvincialTaxInput::DisabledDependant &dependant : in.disabledDependants)
        total += dependantDisabilityTransfer(row, dependant);
    return roundCents(total);
}

// Line 58600: the provincial tuition amounts the children designated to the person, each at most
// the province's maximum where it is published; none where the province takes no tuition this
// year.
double tuitionTransfer(const Province &row, const ProvincialTaxInput &in)
{
    if (row.tuition != kTuitionAndCarryForward)
        return 0;
    double total = 0;
    for (double designated : in.tuitionFromChildren) {
        double amount = std::max(0.0, designated);
        if (row.tuitionTransferMaximum > 0)
            amount = std::min(amount, row.tuitionTransferMaximum);
        total += amount;
    }
    return roundCents(total);
}

// The non-refundable amounts (before the rate) of the province's figures, line 58800: the
// person's own amounts, tuition, the spouse's transfer and the medical expenses (claimed whole
// by a part-year resident, as federally). The lines the form shows go into the result.
double creditAmounts(int province, const Province &row, const ProvincialTaxInput &in,
                     ProvincialTaxResult &r)
{
    const OwnAmounts own = ownAmounts(province, row, in, r);
    r.disabilityAmount = own.disability;
    const TuitionClaim tuition = tuitionClaim(province, row, in, own);
    r.tuitionAmount = tuition.claimed;
    r.tuitionCarriedForward = tuition.carriedForward;
    if (in.hasSpouse && in.spouseReturn) {
        r.spouseTransferLines = spouseTransfer(province, row, *in.spouseReturn);
        r.spouseTransfer = r.spouseTransferLines.transferred;
    }
    r.dependantsMedical = dependantsMedical(row, in);
    r.disabilityTransfer = disabilityTransfer(row, in);
    r.tuitionTransfer = tuitionTransfer(row, in);
    if (row.special == kYukon) {
        r.medicalAmount = in.federalMedicalAmount - in.federalDependantsMedical;
    } else if (row.medicalThreshold > 0) {
        const double threshold =
            std::min(row.medicalThreshold, roundCents(kMedicalThresholdRate * in.netIncome));
        r.medicalAmount = roundCents(std::max(0.0, in.medicalExpenses - threshold));
    }
    return roundCents(own.total + r.disabilityTransfer + r.tuitionAmount + r.tuitionTransfer +
                      r.spouseTransfer + r.medicalAmount + r.dependantsMedical);
}

// The low-income tax reduction's amounts for the family that claims it: the person's, the
// spouse's or eligible dependant's and those 65 or over (basic), and the children's.
struct LowIncomeAmounts
{
    double basic = 0;
    int children = 0;
    double forChildren = 0;
    double threshold = kNoThreshold;
};

LowIncomeAmounts lowIncomeAmounts(const LowIncomeReduction &rule, const ProvincialTaxInput &in)
{
    LowIncomeAmounts a;
    if (rule.threshold < 0 || !claimsForTheFamily(in))
        return a;
    a.basic = rule.self;
    a.threshold = rule.threshold;
    if (in.hasSpouse || in.claimEligibleDependant) {
        a.basic += rule.spouseOrDependant;
        if (rule.thresholdWithFamily >= 0)
            a.threshold = rule.thresholdWithFamily;
    }
    a.basic += rule.perSenior * ((in.age65OrOver ? 1 : 0) + (in.spouse65OrOver ? 1 : 0));
    if (rule.perChild > 0) {
        a.children = childrenBesideEligibleDependant(in);
        a.forChildren = rule.perChild * a.children;
    }
    return a;
}

// The NS and PE low-income tax reduction before it meets the tax: the family's amounts less
// the rate on the family net income above the threshold.
double lowIncomeReduction(const LowIncomeReduction &rule, const LowIncomeAmounts &a,
                          const ProvincialTaxInput &in)
{
    if (a.threshold < 0)
        return 0;
    return std::max(0.0, a.basic + a.forChildren -
                             rule.rate * std::max(0.0, familyNetIncome(in) - a.threshold));
}

// Ontario's LIFT credit: 5.05% of employment income up to 875, less 5% of the larger of the
// person's adjusted net income above 32,500 and the couple's above 65,000. Adjusted net income
// is net income with ON428-A's additions and subtractions (lines 6 to 13, the spouse's 21 to
// 28), never below 0.
double liftCredit(const ProvincialTaxInput &in)
{
    const double adjusted = std::max(0.0, in.netIncome + in.liftIncomeAdjustment);
    double over = std::max(0.0, adjusted - kLiftThresholdSingle);
    if (in.hasSpouse) {
        const double spouse = std::max(0.0, in.spouseNetIncome + in.spouseLiftIncomeAdjustment);
        over = std::max(over, adjusted + spouse - kLiftThresholdFamily);
    }
    return std::min(kLiftMaximum, kLiftRate * std::max(0.0, in.employmentIncome)) -
           kLiftReductionRate * over;
}

// Form T1206, the calculation of line 42800: the provincial tax on split income less the
// province's disability tax credit and its dividend tax credit on the split dividends; the
// provincial tax is never below it.
double splitIncomeFloor(const Province &row, const ProvincialTaxInput &in, double splitTax)
{
    if (splitTax <= 0)
        return 0;
    const double disabilityAmount = row.special == kYukon ? in.federalDisabilityAmount
                                    : in.disability       ? row.disabilityAmount
                                                          : 0.0;
    const double disabilityCredit = roundCents(disabilityAmount * row.creditRate);
    const double eligible = std::max(0.0, in.splitDividends - in.splitNonEligibleDividends);
    const double dividendCredit = roundCents(
        eligible * row.dividendEligible + in.splitNonEligibleDividends * row.dividendNonEligible);
    return std::max(0.0, roundCents(splitTax - disabilityCredit - dividendCredit));
}

} // namespace

namespace ProvincialTax {

double bracketTax(int province, double taxableIncome)
{
    const Province *row = provinceRow(province);
    if (!row || taxableIncome <= 0)
        return 0;
    double tax = 0;
    for (std::size_t i = 0; i < row->bracketCount; ++i) {
        const double from = row->brackets[i].from;
        const double to = i + 1 < row->bracketCount ? row->brackets[i + 1].from : taxableIncome;
        if (taxableIncome <= from)
            break;
        tax += (std::min(taxableIncome, to) - from) * row->brackets[i].rate;
    }
    return tax;
}

double basicPersonalAmount(int province, double netIncome)
{
    const Province *row = provinceRow(province);
    if (!row)
        return 0;
    switch (row->special) {
    case kYukon:
        return FederalTaxRules::basicPersonalAmount(netIncome);
    case kManitoba: {
        const double share =
            (kMbBpaPhaseOutTo - netIncome) / (kMbBpaPhaseOutTo - kMbBpaPhaseOutFrom);
        return row->basicPersonalAmount * std::clamp(share, 0.0, 1.0);
    }
    default:
        return row->basicPersonalAmount;
    }
}

double ontarioHealthPremium(double taxableIncome)
{
    double premium = 0;
    for (const HealthPremiumBand &band : kHealthPremium) {
        if (taxableIncome > band.over)
            premium = std::min(band.cap, band.base + band.rate * (taxableIncome - band.over));
    }
    return roundCents(premium);
}

ProvincialTaxResult calculate(int province, const ProvincialTaxInput &in)
{
    ProvincialTaxResult r;
    const Province *row = provinceRow(province);
    if (!row || row->special == kQuebec)
        return r;

    r.basicTax = roundCents(bracketTax(province, in.taxableIncome));
    r.splitIncomeTax = roundCents(std::max(0.0, in.splitIncome) * row->splitIncomeRate);
    r.creditAmounts = creditAmounts(province, *row, in, r);
    r.amountsAtRate = roundCents(r.creditAmounts * row->creditRate);
    r.donationCredit = roundCents(donationCredit(*row, in.allowableGifts, in.taxableIncome));
    if (row->special == kAlberta)
        r.otherCredits = roundCents(kAbSupplementalRate *
                                    std::max(0.0, r.creditAmounts - kAbSupplementalCreditsOver));
    if (row->special == kManitoba)
        manitobaFamilyTaxBenefit(*row, in, r);
    r.credits = roundCents(r.amountsAtRate + r.donationCredit + r.otherCredits);
    r.dividendCredit = roundCents(in.eligibleDividends * row->dividendEligible +
                                  in.nonEligibleDividends * row->dividendNonEligible);

    double tax = 0;
    if (row->special == kOntario) {
        // Ontario takes the credits and the minimum tax carryover off the tax on taxable income
        // alone, adds the tax on split income, and puts the surtax on the rest.
        const double afterCredits = std::max(0.0, roundCents(r.basicTax - r.credits));
        r.minimumTaxCarryover = minimumTaxCarryover(*row, in, afterCredits);
        const double surtaxBase = roundCents(afterCredits - r.minimumTaxCarryover);
        r.surtax = ontarioSurtax(surtaxBase);
        tax = roundCents(surtaxBase + r.splitIncomeTax + r.surtax);
        tax = std::max(0.0, roundCents(tax - r.dividendCredit));
        r.additionalMinimumTax = additionalMinimumTax(*row, in, surtaxBase, r.surtax);
        tax = roundCents(tax + r.additionalMinimumTax);
        // The tax on split income less its own credits is the least Ontario tax before the
        // reductions.
        tax = std::max(tax, splitIncomeFloor(*row, in, r.splitIncomeTax));
    } else {
        tax =
            std::max(0.0, roundCents(r.basicTax + r.splitIncomeTax - r.credits - r.dividendCredit));
        r.minimumTaxCarryover = minimumTaxCarryover(*row, in, tax);
        tax = roundCents(tax - r.minimumTaxCarryover);
        r.additionalMinimumTax = additionalMinimumTax(*row, in, 0, 0);
        tax = roundCents(tax + r.additionalMinimumTax);
    }

    switch (row->special) {
    case kOntario: {
        // Only the higher-income spouse counts the dependants; a person who pays the additional
        // tax for minimum tax purposes has no tax reduction.
        const int dependants =
            claimsForTheFamily(in) ? in.childrenUnder19 + in.infirmDependantsOver17 : 0;
        const double base =
            2 * (kOntarioReductionBasic + kOntarioReductionPerDependant * dependants);
        if (r.additionalMinimumTax <= 0)
            r.reduction = roundCents(std::clamp(base - tax, 0.0, tax));
        if (r.reduction > 0) {
            r.reductionBasic = kOntarioReductionBasic;
            r.reductionDependants = dependants;
            r.reductionForDependants = kOntarioReductionPerDependant * dependants;
        }
        tax = roundCents(tax - r.reduction);
        r.foreignTaxCredit = foreignTaxCredit(in, tax);
        tax = roundCents(tax - r.foreignTaxCredit);
        r.lowIncomeCredit = roundCents(std::clamp(liftCredit(in), 0.0, tax));
        tax = roundCents(tax - r.lowIncomeCredit);
        r.healthPremium = ontarioHealthPremium(in.taxableIncome);
        tax = roundCents(tax + r.healthPremium);
        break;
    }
    case kBritishColumbia: {
        const double reduction =
            kBcReductionMaximum -
            kBcReductionRate * std::max(0.0, in.netIncome - kBcReductionThreshold);
        r.reduction = roundCents(std::clamp(reduction, 0.0, tax));
        tax = roundCents(tax - r.reduction);
        break;
    }
    case kNovaScotia:
        if (in.age65OrOver && in.taxableIncome < kNsAgeTaxCreditIncomeUnder) {
            r.reduction = std::min(kNsAgeTaxCredit, tax);
            tax = roundCents(tax - r.reduction);
        }
        break;
    default:
        break;
    }
    if (row->lowIncome.threshold >= 0) {
        const LowIncomeAmounts amounts = lowIncomeAmounts(row->lowIncome, in);
        r.lowIncomeCredit =
            roundCents(std::clamp(lowIncomeReduction(row->lowIncome, amounts, in), 0.0, tax));
        tax = roundCents(tax - r.lowIncomeCredit);
        // Where the reduction counts the children, its parts are kept as Ontario's are.
        if (r.lowIncomeCredit > 0 && row->lowIncome.perChild > 0) {
            r.reductionBasic = amounts.basic;
            r.reductionDependants = amounts.children;
            r.reductionForDependants = amounts.forChildren;
        }
    }
    if (row->special != kOntario) {
        r.foreignTaxCredit = foreignTaxCredit(in, tax);
        tax = roundCents(tax - r.foreignTaxCredit);
    }
    // Ontario pays its political contribution credit as a refundable credit (line 47900): it
    // is worked out here but neither limited by the tax nor taken off it.
    if (row->political.refundable) {
        r.politicalCredit = politicalCredit(*row, in.politicalContributions);
    } else {
        r.politicalCredit =
            std::min(politicalCredit(*row, in.politicalContributions), std::max(0.0, tax));
        tax = roundCents(tax - r.politicalCredit);
    }
    // The tax on split income less its own credits is the least provincial tax.
    if (row->special != kOntario)
        tax = std::max(tax, splitIncomeFloor(*row, in, r.splitIncomeTax));
    r.tax = tax;
    return r;
}

std::vector<double> thresholds(int province)
{
    std::vector<double> list;
    const Province *row = provinceRow(province);
    if (!row || row->special == kQuebec)
        return list;
    for (std::size_t i = 0; i < row->bracketCount; ++i) {
        if (row->brackets[i].from > 0)
            list.push_back(row->brackets[i].from);
    }
    return list;
}

} // namespace ProvincialTax
