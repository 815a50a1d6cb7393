// ProvincialTax: one person's 2025 provincial or territorial tax (the province's 428) on the
// figures of ProvincialRates2025.h, as a pure function of the return's amounts.
#pragma once

#include <memory>
#include <vector>

struct ProvincialTaxInput
{
    double taxableIncome = 0; // line 26000
    double netIncome = 0;     // line 23600
    // What ON428-A adds to net income for the adjusted net income Ontario's LIFT credit is
    // measured on, of the person (lines 6 to 13) and of the spouse (lines 21 to 28): line 21300
    // and the RDSP income repaid within line 23200 added back, lines 11700 and 12500 (the RDSP
    // income) taken off.
    double liftIncomeAdjustment = 0;
    double spouseLiftIncomeAdjustment = 0;
    bool age65OrOver = false;
    // The spouse amount applies when claimSpouse; else the eligible dependant amount when
    // claimEligibleDependant. Each is reduced by that person's net income.
    bool hasSpouse = false; // a spouse at the end of the year (couples share some steps)
    bool claimSpouse = false;
    bool spouse65OrOver = false;
    double spouseNetIncome = 0;
    bool claimEligibleDependant = false;
    double dependantNetIncome = 0;
    double pensionAmount = 0;   // federal line 31400: the eligible pension up to 2,000
    double cppBase = 0;         // line 30800
    double cppSelfEmployed = 0; // line 31000
    double eiPremiums = 0;      // line 31200
    double eiSelfEmployed = 0;  // line 31217
    double volunteerAmount = 0; // lines 31220 and 31240: either makes the claim
    double adoptionAmount = 0;  // line 31300
    // Line 31300 by adopted child, where the return holds it so (each child has its own
    // provincial maximum); empty: line 31300 is taken as one child's.
    std::vector<double> adoptedChildren;
    bool disability = false;         // the person claims the disability amount
    double medicalExpenses = 0;      // line 33099: the expenses before the threshold
    double allowableGifts = 0;       // Schedule 9's allowable donations and gifts
    double eligibleDividends = 0;    // taxable (grossed-up) amount
    double nonEligibleDividends = 0; // taxable (grossed-up) amount
    double employmentIncome = 0;     // line 10100 with the other employment income
    // Form T1206: the split income (line 4, which line 23200 deducts) and, of it, the taxable
    // dividends (line 1) and their other-than-eligible part (line 2).
    double splitIncome = 0;
    double splitDividends = 0;
    double splitNonEligibleDividends = 0;
    int childrenUnder19 = 0;        // dependent children 18 or under on 31 December
    int infirmDependantsOver17 = 0; // dependants 18 or over with an infirmity
    // Of the children above, those of 18 with an infirmity: also among the infirm dependants
    // 18 or over, where a form counts each dependant once they count there alone.
    int infirmChildrenOf18 = 0;
    // Each dependant 18 or over with an infirmity: that dependant's net income, and whether the
    // dependant lived with the person (the caregiver amount) or elsewhere (the amount for
    // infirm dependants, where the province has both).
    struct InfirmDependant
    {
        double netIncome = 0;
        bool livedWithYou = true;
    };
    std::vector<InfirmDependant> infirmDependants;
    // The federal amounts as the T1 holds them, for a territory whose amounts are the
    // federal ones: lines 30100, 30300, 30400, 30425, 30450, 30500, 31260, 31600 and 33200.
    double federalAgeAmount = 0;
    double federalSpouseAmount = 0;
    double federalDependantAmount = 0;
    double federalCaregiverAmounts = 0; // lines 30425, 30450 and 30500
    double federalEmploymentAmount = 0;
    double federalDisabilityAmount = 0;
    double federalMedicalAmount = 0;
    // The days of the year the person was resident in Canada, and the days of the year: a
    // newcomer or emigrant claims the personal amounts for the days in Canada (the federal
    // amounts above already follow them).
    double daysInCanada = 365;
    double daysInYear = 365;

    // --- The steps after the credits: minimum tax, foreign tax credit, political contributions
    // The federal minimum tax the T691 adds to the regular tax, and the federal minimum tax
    // carryover applied this year (line 40427).
    double federalMinimumTax = 0;
    double federalMinimumTaxCarryover = 0;
    // One T2209 (one foreign country) each: the foreign non-business income, the tax paid on it
    // that the credit is on, the federal credit claimed for it and the income it is measured
    // against (the T2209's net income base).
    struct ForeignIncome
    {
        double income = 0;
        double taxPaid = 0;
        double federalCredit = 0;
        double incomeBase = 0;
    };
    std::vector<ForeignIncome> foreignIncomes;
    // The contributions to the province's parties and candidates, as typed on the provincial
    // form.
    double politicalContributions = 0;

    // --- The amounts of the provincial schedules and of the other dependants ---
    // Schedule 11: this year's eligible tuition fees as the federal schedule keeps them (less
    // the fees the Canada training credit was claimed on), the months of full-time and of
    // part-time enrolment, and the unused provincial amount of earlier years the person typed.
    double tuitionFees = 0;
    double fullTimeMonths = 0;
    double partTimeMonths = 0;
    double tuitionCarryForward = 0;
    // Each dependant 18 or over with medical expenses: the expenses and that dependant's net
    // income (the federal line 33199 for a territory whose amounts are the federal ones).
    struct DependantMedical
    {
        double expenses = 0;
        double netIncome = 0;
    };
    std::vector<DependantMedical> otherDependantsMedical;
    double federalDependantsMedical = 0;
    // The disability supplement: the person is under 18, and the attendant care claimed for them.
    bool under18 = false;
    double attendantCare = 0;
    // Line 58480: each dependant eligible for the disability tax credit whose unused disability
    // amount this person claims: what the chart for the line reads of the dependant's return.
    struct DisabledDependant
    {
        bool under18 = false;
        double careExpenses = 0;  // child care and attendant care, for the supplement
        double amounts = 0;       // the dependant's own amounts, lines 58040 to 58400
        double taxableIncome = 0; // line 26000 of the dependant's return
    };
    std::vector<DisabledDependant> disabledDependants;
    // Line 58600: the provincial tuition amount each child designated to this person.
    std::vector<double> tuitionFromChildren;
    // Federal line 31800, for a territory whose amounts are the federal ones.
    double federalDisabilityTransfer = 0;
    // Schedule 2: the spouse's own figures from the spouse's return in the same file (the
    // spouse's own spouseReturn is empty); empty when the spouse's return is not in the file.
    std::shared_ptr<const ProvincialTaxInput> spouseReturn;
};

// The provincial Schedule 2's lines, each to the cent: the spouse's amounts that may transfer,
// what the spouse needs of them, and the transfer (line 58640 of the 428).
struct SpouseTransferLines
{
    double ageAmount = 0;        // the spouse's line 58080
    double pensionAmount = 0;    // the spouse's line 58360
    double disabilityAmount = 0; // the spouse's line 58440
    double provinceAmounts = 0;  // SK: the senior supplementary and dependent child amounts
    double transferable = 0;     // the total of the amounts above
    double spouseIncome = 0;     // taxable income, or above the first bracket the tax at the rate
    double basicPersonalAmount = 0; // the spouse's line 58040
    double contributions = 0;       // the spouse's CPP or QPP and EI lines
    double tuitionClaimed = 0;      // the spouse's line 58560
    double ownAmounts = 0;          // the total of the three lines above
    double adjustedIncome = 0;      // the income less the own amounts, not below 0
    double transferred = 0;         // the amounts less the adjusted income, not below 0
};

// Every step's result, rounded to the cent as the form shows it.
struct ProvincialTaxResult
{
    double basicTax = 0;        // tax on taxable income by the brackets
    double splitIncomeTax = 0;  // tax on split income (Form T1206)
    double creditAmounts = 0;   // the sum of the non-refundable amounts
    double credits = 0;         // those amounts at the credit rate, with donations
    double surtax = 0;          // ON
    double dividendCredit = 0;  // eligible and non-eligible
    double reduction = 0;       // ON and BC tax reductions, NS age tax credit
    double lowIncomeCredit = 0; // ON LIFT, the NS and PE low-income tax reductions
    double healthPremium = 0;   // ON
    // The parts of the reduction that counts dependants, when there is one (Ontario's tax
    // reduction, the Nova Scotia and Prince Edward Island low-income tax reductions): the basic
    // reduction, the dependants it counts and the reduction for them. Manitoba's family tax
    // benefit keeps its amounts here the same way: the amounts other than the dependants', the
    // dependants it counts and the amount for them.
    double reductionBasic = 0;
    int reductionDependants = 0;
    double reductionForDependants = 0;
    // Manitoba's family tax benefit, the lines of Schedule MB428-A between its amounts and the
    // benefit: 9% of net income (line 11) and the amounts less it (line 12, line 61470).
    double familyIncomeReduction = 0;
    double familyBenefitAmounts = 0;
    // --- The steps after the credits: minimum tax, foreign tax credit, political contributions
    double minimumTaxCarryover = 0;  // the province's share of line 40427
    double additionalMinimumTax = 0; // the province's share of the federal minimum tax
    double foreignTaxCredit = 0;     // Form T2036
    double politicalCredit = 0;      // against the tax, or refundable (ON: line 47900)
    double tax = 0;                  // line 42800

    // --- Lines of the credit amounts ---
    double disabilityAmount = 0;      // line 58440, with the supplement under 18
    double disabilityTransfer = 0;    // line 58480, from the dependants
    double tuitionTransfer = 0;       // line 58600, from the children
    double tuitionAmount = 0;         // line 58560 (Schedule 11)
    double tuitionCarriedForward = 0; // the unused tuition amount left for later years
    double spouseTransfer = 0;        // line 58640 (Schedule 2)
    double dependantsMedical = 0;     // line 58729
    // The person's own amounts, lines 58040 to 58360 of the 428, each to the cent: they and
    // the lines above make line 58800.
    double basicPersonalAmount = 0; // line 58040, for the days in Canada
    double ageAmount = 0;           // line 58080
    double spouseAmount = 0;        // line 58120
    double dependantAmount = 0;     // line 58160
    double caregiverAmount = 0;     // caregiver and infirm dependant amounts
    double contributions = 0;       // lines 58240 to 58305: CPP or QPP and EI
    double employmentAmount = 0;    // Yukon's line 58310, the federal Canada employment amount
    double volunteerAmount = 0;     // volunteer firefighters and search and rescue volunteers
    double adoptionAmount = 0;      // line 58330
    double pensionAmount = 0;       // line 58360
    double provinceAmounts = 0;     // SK: the senior supplementary and dependent child amounts
    double medicalAmount = 0;       // line 58689, the person's own medical expenses
    // The parts of line 61500: line 58800 at the lowest rate (58840), the donations and gifts
    // (58969), and Alberta's supplemental credit or Manitoba's family tax benefit.
    double amountsAtRate = 0;
    double donationCredit = 0;
    double otherCredits = 0;
    // Schedule 2 line by line; its transfer is spouseTransfer.
    SpouseTransferLines spouseTransferLines;
};

namespace ProvincialTax {

// Tax on taxable income by the province's brackets (0 for a province without a table).
double bracketTax(int province, double taxableIncome);
// The province's basic personal amount for a net income (MB and YT reduce it).
double basicPersonalAmount(int province, double netIncome);
// The whole calculation for a resident of the province; Quebec and codes without a table
// give all zeros.
ProvincialTaxResult calculate(int province, const ProvincialTaxInput &input);
// The bracket thresholds above 0, in order.
std::vector<double> thresholds(int province);
// Ontario's health premium on taxable income.
double ontarioHealthPremium(double taxableIncome);

} // namespace ProvincialTax
