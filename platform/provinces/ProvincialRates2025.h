// The published 2025 provincial and territorial figures the plug-ins compute with: one named
// member per figure, set by name province by province, so a reader checks each figure against
// its row in docs/TaxFigures2025.md (section "Provincial and territorial", the province's
// table: each member's comment quotes the row's item) and a new credit cannot land in another
// credit's place. A province's own steps keep their figures beside its table.
//
// A figure no published source gives is left at its default (0, or no threshold), and the step
// that would use it counts 0; docs/TaxFigures2025.md ("Figures no published source gives")
// names each one:
// - every province but YT: the most a child transfers of the tuition amount (line 58600 takes
//   the amount the child designated); every province: the education amounts per month (except
//   MB), the first-time home buyers' amounts;
// - AB: volunteer amounts;
// - SK: the caregiver, infirm dependant and disability
//   supplement amounts (no thresholds), the home renovation credit and the first-time home
//   buyers' amount;
// - NL: the caregiver threshold (a dependant who lived with the person gets the infirm
//   dependant amount);
// - NS: the infirm dependant amount (no threshold);
// - PE: the infirm dependant threshold, donations;
// - YT: the minimum tax rate;
// - ON: the political contribution credit is refundable (ON479): it joins line 47900, and the
//   428 takes none;
// - QC: nothing; Quebec tax is on the Quebec return, so line 42800 stays 0.
#pragma once

#include "marrow/TypeCodes.h"

#include <array>
#include <cstddef>

namespace ProvincialRates2025 {

struct Bracket
{
    double from;
    double rate;
};

constexpr double kNoThreshold = -1;

// An amount reduced at a rate by an income above a threshold. An amount of 0 means the
// province has no such amount or its figure is not published; a threshold below 0 means the
// reduction point is not published, so the amount counts 0 rather than a guess.
struct ReducedAmount
{
    double amount = 0;
    double reducedOver = kNoThreshold;
    double rate = 1;
};

// Donations: the rate on the first 200 and on the rest; BC also a top rate on the part above
// 200 paid out of taxable income above a threshold.
struct DonationRates
{
    double first200 = 0;
    double over200 = 0;
    double top = 0;
    double topThreshold = 0;
};

// The low-income tax reductions of NB, NL, NS and PE: amounts for the person, a spouse or
// eligible dependant, each child 18 or under (not the one claimed as an eligible dependant) and
// each of the couple 65 or over, less the rate on the family net income above the threshold
// (NL: a higher threshold for a person who claims the spouse or dependant reduction).
struct LowIncomeReduction
{
    double self = 0;
    double spouseOrDependant = 0;
    double perChild = 0;
    double perSenior = 0;
    double threshold = kNoThreshold;
    double thresholdWithFamily = kNoThreshold; // below 0: the same threshold
    double rate = 0;
};

// The political contribution tax credit: the first rate on the contributions up to firstUpTo, 50%
// on the part up to secondUpTo, one third on the part up to thirdUpTo, at most the maximum.
// Refundable where the province pays it on its 479 form rather than against its tax.
struct PoliticalContributionCredit
{
    double firstRate = 0.75;
    double firstUpTo = 0;
    double secondUpTo = 0;
    double thirdUpTo = 0;
    double maximum = 0;
    bool refundable = false;
};
constexpr double kPoliticalSecondRate = 0.5;
constexpr double kPoliticalThirdRate = 1.0 / 3.0;
// What the province's Schedule 11 takes: nothing, only the unused amounts of earlier years
// (the province ended its tuition credit), or those and this year's tuition fees.
enum TuitionRule
{
    kNoTuition = 0,
    kCarryForwardOnly,
    kTuitionAndCarryForward,
};

// The steps a province adds to the common road.
enum Special
{
    kNoSpecial = 0,
    kOntario,
    kBritishColumbia,
    kAlberta,
    kManitoba,
    kSaskatchewan,
    kNovaScotia,
    kYukon,
    kQuebec,
};

struct Province
{
    const Bracket *brackets = nullptr;
    std::size_t bracketCount = 0;
    double creditRate = 0;
    double basicPersonalAmount = 0;
    ReducedAmount age;               // by the person's net income
    ReducedAmount spouse;            // by the spouse's net income
    ReducedAmount eligibleDependant; // by the dependant's net income
    ReducedAmount caregiver;         // each infirm dependant 18 or over, by that net income
    ReducedAmount infirmDependant;   // the same where the province has no caregiver amount
    double pensionMaximum = 0;
    double disabilityAmount = 0;
    double adoptionMaximum = 0;
    double volunteerAmount = 0;  // volunteer firefighter or search and rescue
    double medicalThreshold = 0; // the fixed part of "lesser of 3% of net income and ..."
    // Each other dependant's allowable medical expenses at most this (0: no maximum).
    double dependantMedicalMaximum = 0;
    // The disability supplement of a person under 18, reduced by the attendant care claimed for
    // the person above its threshold.
    ReducedAmount disabilitySupplement;
    // Schedule 11: the tuition the province takes, and its education amounts per month of
    // full-time and of part-time enrolment.
    TuitionRule tuition = kNoTuition;
    // The most each student transfers to a parent or grandparent (line 58600) where the province
    // takes this year's tuition; 0 where the figure is not published: the amount the child
    // designated counts as the child's own schedule limited it.
    double tuitionTransferMaximum = 0;
    double educationFullTimeMonth = 0;
    double educationPartTimeMonth = 0;
    DonationRates donations;
    double dividendEligible = 0;    // of the grossed-up (taxable) amount
    double dividendNonEligible = 0; // of the grossed-up (taxable) amount
    LowIncomeReduction lowIncome;
    // The rate of the provincial tax on split income (Form T1206, Chart C): the top rate, and
    // for Ontario the top rate with both surtaxes, since the Ontario surtax leaves it out.
    double splitIncomeRate = 0;
    Special special = kNoSpecial;
    // The steps after the non-refundable credits: the provincial minimum tax, the share of the
    // federal minimum tax (T691) and of the federal carryover (line 40427) the province takes (0
    // where its rate is not published), and the political contribution credit.
    double minimumTaxRate = 0;
    PoliticalContributionCredit political;
};

// The common lesser-of rule of the medical expense threshold, as federally.
constexpr double kMedicalThresholdRate = 0.03;

template <std::size_t N> constexpr std::size_t countOf(const Bracket (&)[N])
{
    return N;
}

// --- AB -------------------------------------------------------------------------------
constexpr Bracket kAlbertaBrackets[] = {{0, 0.08},      {60000, 0.1},   {151234, 0.12},
                                        {181481, 0.13}, {241974, 0.14}, {362961, 0.15}};
constexpr double kAbSupplementalRate = 0.02;         // "supplemental credit"
constexpr double kAbSupplementalCreditsOver = 60000; // "supplemental credit"

constexpr Province alberta()
{
    Province p;
    p.brackets = kAlbertaBrackets; // "brackets"
    p.bracketCount = countOf(kAlbertaBrackets);
    p.creditRate = 0.08;           // "credit rate"
    p.basicPersonalAmount = 22323; // "basic personal amount"
    p.age.amount = 6221;           // "age amount"
    p.age.reducedOver = 46307;     // "age amount reduction point"
    p.age.rate = 0.15;             // "age amount reduction rate"
    // The spouse and eligible dependant amounts are the basic personal amount less that
    // person's whole net income.
    p.spouse.amount = 22323;             // "spouse and eligible dependant amounts"
    p.spouse.reducedOver = 0;            // "spouse and eligible dependant amounts"
    p.spouse.rate = 1;                   // "spouse and eligible dependant amounts"
    p.eligibleDependant.amount = 22323;  // "spouse and eligible dependant amounts"
    p.eligibleDependant.reducedOver = 0; // "spouse and eligible dependant amounts"
    p.eligibleDependant.rate = 1;        // "spouse and eligible dependant amounts"
    p.pensionMaximum = 1685;             // "pension amount maximum"
    p.disabilityAmount = 17220;          // "disability amount"
    p.medicalThreshold = 2885;           // "medical expense threshold"
    p.donations.first200 = 0.6;          // "donations"
    p.donations.over200 = 0.21;          // "donations"
    p.dividendEligible = 0.0812;         // "dividend credit, eligible"
    p.dividendNonEligible = 0.0218;      // "dividend credit, non-eligible"

    // Derived from the 2023 worksheet and form with Alberta's factors (D).
    p.caregiver.amount = 12922;                // "caregiver amount"
    p.caregiver.reducedOver = 20546;           // "caregiver amount"
    p.infirmDependant.amount = 12922;          // "infirm dependant amount"
    p.infirmDependant.reducedOver = 8537;      // "infirm dependant amount"
    p.adoptionMaximum = 19354;                 // "adoption maximum"
    p.disabilitySupplement.amount = 12922;     // "disability supplement"
    p.disabilitySupplement.reducedOver = 3524; // "disability supplement"
    p.special = kAlberta;
    p.splitIncomeRate = 0.15;      // "tax on split income rate"
    p.minimumTaxRate = 0.35;       // "minimum tax rate"
    p.political.firstUpTo = 200;   // "political contribution credit"
    p.political.secondUpTo = 1100; // "political contribution credit"
    p.political.thirdUpTo = 2300;  // "political contribution credit"
    p.political.maximum = 1000;    // "political contribution credit"

    // Schedules 11 and 2, the disability supplement and other dependants' medical expenses.
    p.tuition = kCarryForwardOnly; // "tuition"
    return p;
}

// --- BC -------------------------------------------------------------------------------
constexpr Bracket kBritishColumbiaBrackets[] = {{0, 0.0506},      {49279, 0.077},  {98560, 0.105},
                                                {113158, 0.1229}, {137407, 0.147}, {186306, 0.168},
                                                {259829, 0.205}};
constexpr double kBcReductionMaximum = 562;     // "tax reduction"
constexpr double kBcReductionThreshold = 25020; // "tax reduction"
constexpr double kBcReductionRate = 0.0356;     // "tax reduction"

constexpr Province britishColumbia()
{
    Province p;
    p.brackets = kBritishColumbiaBrackets; // "brackets"
    p.bracketCount = countOf(kBritishColumbiaBrackets);
    p.creditRate = 0.0506;                  // "credit rate"
    p.basicPersonalAmount = 12932;          // "basic personal amount"
    p.age.amount = 5799;                    // "age amount"
    p.age.reducedOver = 43169;              // "age amount reduction point"
    p.age.rate = 0.15;                      // "age amount reduction point"
    p.spouse.amount = 11073;                // "spouse and eligible dependant amounts"
    p.spouse.reducedOver = 1108;            // "their reduction point"
    p.spouse.rate = 1;                      // "spouse and eligible dependant amounts"
    p.eligibleDependant.amount = 11073;     // "spouse and eligible dependant amounts"
    p.eligibleDependant.reducedOver = 1108; // "their reduction point"
    p.eligibleDependant.rate = 1;           // "spouse and eligible dependant amounts"
    p.caregiver.amount = 5659;              // "caregiver amount"
    p.caregiver.reducedOver = 19151;        // "caregiver reduction point"
    p.caregiver.rate = 1;                   // "caregiver amount"
    p.pensionMaximum = 1000;                // "pension amount maximum"
    p.disabilityAmount = 9699;              // "disability amount"
    p.adoptionMaximum = 19580;              // "adoption maximum"
    p.volunteerAmount = 3000;               // "volunteer firefighter / search and rescue"
    p.medicalThreshold = 2689;              // "medical expense threshold"
    p.donations.first200 = 0.0506;          // "donations"
    p.donations.over200 = 0.168;            // "donations"
    p.donations.top = 0.205;                // "donations"
    p.donations.topThreshold = 259829;      // "donations"
    p.dividendEligible = 0.12;              // "dividend credit, eligible"
    p.dividendNonEligible = 0.0196;         // "dividend credit, non-eligible"
    p.special = kBritishColumbia;
    p.splitIncomeRate = 0.205;    // "tax on split income rate"
    p.minimumTaxRate = 0.337;     // "minimum tax rate"
    p.political.firstUpTo = 100;  // "political contribution credit"
    p.political.secondUpTo = 550; // "political contribution credit"
    p.political.thirdUpTo = 1150; // "political contribution credit"
    p.political.maximum = 500;    // "political contribution credit"

    // Schedules 11 and 2, the disability supplement and other dependants' medical expenses.
    p.disabilitySupplement.amount = 5659;      // "disability supplement"
    p.disabilitySupplement.reducedOver = 3285; // "disability supplement"
    p.tuition = kTuitionAndCarryForward;       // "tuition"
    return p;
}

// --- MB -------------------------------------------------------------------------------
constexpr Bracket kManitobaBrackets[] = {{0, 0.108}, {47000, 0.1275}, {100000, 0.174}};
constexpr double kMbBpaPhaseOutFrom = 200000; // "basic personal amount"
constexpr double kMbBpaPhaseOutTo = 400000;   // "basic personal amount"
// The family tax benefit: its amounts less 9% of net income, at 10.8%.
constexpr double kMbFamilyBasic = 2065;             // "family tax benefit"
constexpr double kMbFamilySpouseOrDependant = 2065; // "family tax benefit"
constexpr double kMbFamilyAge65 = 2065;             // "family tax benefit"
constexpr double kMbFamilySpouse65 = 2065;          // "family tax benefit"
constexpr double kMbFamilyDisability = 2752;        // "family tax benefit"
// Each dependant 18 or under (not the eligible dependant) and each disabled dependant 18+.
constexpr double kMbFamilyPerDependant = 2752;  // "family tax benefit"
constexpr double kMbFamilyReductionRate = 0.09; // "family tax benefit"
constexpr double kMbFamilyCreditRate = 0.108;   // "family tax benefit"

constexpr Province manitoba()
{
    Province p;
    p.brackets = kManitobaBrackets; // "brackets"
    p.bracketCount = countOf(kManitobaBrackets);
    p.creditRate = 0.108;          // "credit rate"
    p.basicPersonalAmount = 15780; // "basic personal amount"
    p.age.amount = 3728;           // "age amount"
    p.age.reducedOver = 27749;     // "age amount"
    p.age.rate = 0.15;             // "age reduction rate"
    // The form's base amount less the spouse's (dependant's) net income, at most 9,134: the
    // base is not printed, and 9,134 (the reduction from the first dollar) is the lowest the
    // form allows.
    p.spouse.amount = 9134;               // "spouse and eligible dependant amounts"
    p.spouse.reducedOver = 0;             // "spouse and eligible dependant amounts"
    p.eligibleDependant.amount = 9134;    // "spouse and eligible dependant amounts"
    p.eligibleDependant.reducedOver = 0;  // "spouse and eligible dependant amounts"
    p.caregiver.amount = 3605;            // "caregiver amount"
    p.caregiver.reducedOver = 12312;      // "caregiver amount"
    p.caregiver.rate = 1;                 // "caregiver amount"
    p.infirmDependant.amount = 3605;      // "infirm dependant amount"
    p.infirmDependant.reducedOver = 5115; // "infirm dependant amount"
    p.infirmDependant.rate = 1;           // "infirm dependant amount"
    p.pensionMaximum = 1000;              // "pension amount maximum"
    p.disabilityAmount = 6180;            // "disability amount"
    p.adoptionMaximum = 10000;            // "adoption maximum"
    p.volunteerAmount = 3000;             // "volunteer firefighter / search and rescue"
    p.medicalThreshold = 1728;            // "medical expense threshold"
    p.donations.first200 = 0.108;         // "donations"
    p.donations.over200 = 0.174;          // "donations"
    p.dividendEligible = 0.08;            // "dividend credit, eligible"
    p.dividendNonEligible = 0.007835;     // "dividend credit, non-eligible"
    p.special = kManitoba;
    p.splitIncomeRate = 0.174;    // "tax on split income rate"
    p.minimumTaxRate = 0.5;       // "minimum tax rate"
    p.political.firstUpTo = 400;  // "political contribution credit"
    p.political.secondUpTo = 750; // "political contribution credit"
    p.political.thirdUpTo = 2325; // "political contribution credit"
    p.political.maximum = 1000;   // "political contribution credit"

    // Schedules 11 and 2, the disability supplement and other dependants' medical expenses.
    p.disabilitySupplement.amount = 3605;      // "disability supplement"
    p.disabilitySupplement.reducedOver = 2112; // "disability supplement"
    p.tuition = kTuitionAndCarryForward;       // "tuition"
    p.educationFullTimeMonth = 400;            // "education amount"
    p.educationPartTimeMonth = 120;            // "education amount"
    return p;
}

// --- NB -------------------------------------------------------------------------------
constexpr Bracket kNewBrunswickBrackets[] = {
    {0, 0.094}, {51306, 0.14}, {102614, 0.16}, {190060, 0.195}};

constexpr Province newBrunswick()
{
    Province p;
    p.brackets = kNewBrunswickBrackets; // "brackets"
    p.bracketCount = countOf(kNewBrunswickBrackets);
    p.creditRate = 0.094;                   // "credit rate"
    p.basicPersonalAmount = 13396;          // "basic personal amount"
    p.age.amount = 6037;                    // "age amount"
    p.age.reducedOver = 44945;              // "age amount"
    p.age.rate = 0.15;                      // "age amount"
    p.spouse.amount = 10499;                // "spouse and eligible dependant amounts"
    p.spouse.reducedOver = 1051;            // "spouse and eligible dependant amounts"
    p.spouse.rate = 1;                      // "spouse and eligible dependant amounts"
    p.eligibleDependant.amount = 10499;     // "spouse and eligible dependant amounts"
    p.eligibleDependant.reducedOver = 1051; // "spouse and eligible dependant amounts"
    p.eligibleDependant.rate = 1;           // "spouse and eligible dependant amounts"
    p.caregiver.amount = 5839;              // "caregiver amount"
    p.caregiver.reducedOver = 19942;        // "caregiver amount"
    p.caregiver.rate = 1;                   // "caregiver amount"
    p.infirmDependant.amount = 5839;        // "infirm dependant amount"
    p.infirmDependant.reducedOver = 8285;   // "infirm dependant amount"
    p.infirmDependant.rate = 1;             // "infirm dependant amount"
    p.pensionMaximum = 1000;                // "pension amount maximum"
    p.disabilityAmount = 10010;             // "disability amount"
    p.volunteerAmount = 5000;               // "volunteer firefighter / search and rescue"
    p.medicalThreshold = 2797;              // "medical expense threshold"
    p.donations.first200 = 0.094;           // "donations"
    p.donations.over200 = 0.1795;           // "donations"
    p.dividendEligible = 0.14;              // "dividend credit, eligible"
    p.dividendNonEligible = 0.0275;         // "dividend credit, non-eligible"
    p.lowIncome.self = 802;                 // "low-income tax reduction amounts"
    p.lowIncome.spouseOrDependant = 802;    // "low-income tax reduction amounts"
    p.lowIncome.threshold = 21919;          // "low-income tax reduction base"
    p.lowIncome.rate = 0.03;                // "low-income tax reduction rate"
    p.splitIncomeRate = 0.195;              // "tax on split income rate"
    p.minimumTaxRate = 0.57;                // "minimum tax rate"
    p.political.firstUpTo = 200;            // "political contribution credit"
    p.political.secondUpTo = 550;           // "political contribution credit"
    p.political.thirdUpTo = 1075;           // "political contribution credit"
    p.political.maximum = 500;              // "political contribution credit"

    // Schedules 11 and 2, the disability supplement and other dependants' medical expenses.
    p.disabilitySupplement.amount = 5839;      // "disability supplement"
    p.disabilitySupplement.reducedOver = 3420; // "disability supplement"
    p.tuition = kTuitionAndCarryForward;       // "tuition"
    return p;
}

// --- NL -------------------------------------------------------------------------------
constexpr Bracket kNewfoundlandBrackets[] = {{0, 0.087},      {44192, 0.145},  {88382, 0.158},
                                             {157792, 0.178}, {220910, 0.198}, {282214, 0.208},
                                             {564429, 0.213}, {1128858, 0.218}};

constexpr Province newfoundland()
{
    Province p;
    p.brackets = kNewfoundlandBrackets; // "brackets"
    p.bracketCount = countOf(kNewfoundlandBrackets);
    p.creditRate = 0.087;                    // "credit rate"
    p.basicPersonalAmount = 11067;           // "basic personal amount"
    p.age.amount = 7064;                     // "age amount"
    p.age.reducedOver = 38712;               // "age amount"
    p.age.rate = 0.15;                       // "age reduction rate"
    p.spouse.amount = 9043;                  // "spouse and eligible dependant amounts"
    p.spouse.reducedOver = 905;              // "spouse and eligible dependant amounts"
    p.spouse.rate = 1;                       // "spouse and eligible dependant amounts"
    p.eligibleDependant.amount = 9043;       // "spouse and eligible dependant amounts"
    p.eligibleDependant.reducedOver = 905;   // "spouse and eligible dependant amounts"
    p.eligibleDependant.rate = 1;            // "spouse and eligible dependant amounts"
    p.pensionMaximum = 1000;                 // "pension amount maximum"
    p.disabilityAmount = 7467;               // "disability amount"
    p.volunteerAmount = 3000;                // "volunteer firefighter / search and rescue"
    p.donations.first200 = 0.087;            // "donations"
    p.donations.over200 = 0.218;             // "donations"
    p.dividendEligible = 0.063;              // "dividend credit, eligible"
    p.dividendNonEligible = 0.032;           // "dividend credit, non-eligible"
    p.lowIncome.self = 997;                  // "low-income tax reduction amounts"
    p.lowIncome.spouseOrDependant = 557;     // "low-income tax reduction amounts"
    p.lowIncome.threshold = 23928;           // "low-income tax reduction base"
    p.lowIncome.thresholdWithFamily = 40460; // "low-income tax reduction base"
    p.lowIncome.rate = 0.16;                 // "low-income tax reduction rate"
    p.splitIncomeRate = 0.218;               // "tax on split income rate"
    p.minimumTaxRate = 0.58;                 // "minimum tax rate"
    p.political.firstUpTo = 100;             // "political contribution credit"
    p.political.secondUpTo = 550;            // "political contribution credit"
    p.political.thirdUpTo = 1150;            // "political contribution credit"
    p.political.maximum = 500;               // "political contribution credit"

    // Schedules 11 and 2, the disability supplement and other dependants' medical expenses.
    p.disabilitySupplement.amount = 3515;      // "disability supplement"
    p.disabilitySupplement.reducedOver = 2987; // "disability supplement"
    p.tuition = kTuitionAndCarryForward;       // "tuition"

    // Derived (D). The caregiver threshold is not read: a dependant who lived with the person
    // gets the amount for infirm dependants, which the form allows for any infirm dependant.
    p.medicalThreshold = 2411;            // "medical expense threshold"
    p.adoptionMaximum = 14933;            // "adoption maximum"
    p.caregiver.amount = 3515;            // "caregiver amount"
    p.infirmDependant.amount = 3515;      // "infirm dependant amount"
    p.infirmDependant.reducedOver = 7552; // "infirm dependant amount"
    return p;
}

// --- NS -------------------------------------------------------------------------------
constexpr Bracket kNovaScotiaBrackets[] = {
    {0, 0.0879}, {30507, 0.1495}, {61015, 0.1667}, {95883, 0.175}, {154650, 0.21}};
constexpr double kNsAgeTaxCredit = 1000;             // "age tax credit"
constexpr double kNsAgeTaxCreditIncomeUnder = 24000; // "age tax credit"

constexpr Province novaScotia()
{
    Province p;
    p.brackets = kNovaScotiaBrackets; // "brackets"
    p.bracketCount = countOf(kNovaScotiaBrackets);
    p.creditRate = 0.0879;         // "credit rate"
    p.basicPersonalAmount = 11744; // "basic personal amount"
    // The 2025 budget gives every filer the amounts with their former supplements.
    p.age.amount = 5734;                   // "age amount"
    p.age.reducedOver = 30828;             // "age amount"
    p.age.rate = 0.15;                     // "age amount"
    p.spouse.amount = 11744;               // "spouse and eligible dependant amounts"
    p.spouse.reducedOver = 874;            // "spouse and eligible dependant amounts"
    p.eligibleDependant.amount = 11744;    // "spouse and eligible dependant amounts"
    p.eligibleDependant.reducedOver = 874; // "spouse and eligible dependant amounts"
    p.caregiver.amount = 4898;             // "caregiver amount"
    p.caregiver.reducedOver = 13677;       // "caregiver amount"
    p.caregiver.rate = 1;                  // "caregiver amount"
    p.pensionMaximum = 1173;               // "pension amount maximum"
    p.disabilityAmount = 7341;             // "disability amount"
    p.medicalThreshold = 1637;             // "medical expense threshold"
    p.donations.first200 = 0.0879;         // "donations"
    p.donations.over200 = 0.21;            // "donations"
    p.dividendEligible = 0.0885;           // "dividend credit, eligible"
    p.dividendNonEligible = 0.015;         // "dividend credit, non-eligible"
    p.lowIncome.self = 300;                // "low-income tax reduction amounts"
    p.lowIncome.spouseOrDependant = 300;   // "low-income tax reduction amounts"
    p.lowIncome.perChild = 165;            // "low-income tax reduction amounts"
    p.lowIncome.threshold = 15000;         // "low-income tax reduction base"
    p.lowIncome.rate = 0.05;               // "low-income tax reduction rate"
    // Its income threshold is not read, so a dependant who lived elsewhere counts 0.
    p.infirmDependant.amount = 2885; // "infirm dependant amount"
    p.special = kNovaScotia;
    p.splitIncomeRate = 0.21;      // "tax on split income rate"
    p.minimumTaxRate = 0.575;      // "minimum tax rate"
    p.political.firstUpTo = 1000;  // "political contribution credit"
    p.political.secondUpTo = 1000; // "political contribution credit"
    p.political.thirdUpTo = 1000;  // "political contribution credit"
    p.political.maximum = 750;     // "political contribution credit"

    // Schedules 11 and 2, the disability supplement and other dependants' medical expenses.
    p.disabilitySupplement.amount = 3449;      // "disability supplement"
    p.disabilitySupplement.reducedOver = 2346; // "disability supplement"
    p.tuition = kTuitionAndCarryForward;       // "tuition"
    return p;
}

// --- NT -------------------------------------------------------------------------------
constexpr Bracket kNorthwestBrackets[] = {
    {0, 0.059}, {51964, 0.086}, {103930, 0.122}, {168967, 0.1405}};

constexpr Province northwestTerritories()
{
    Province p;
    p.brackets = kNorthwestBrackets; // "brackets"
    p.bracketCount = countOf(kNorthwestBrackets);
    p.creditRate = 0.059;          // "credit rate"
    p.basicPersonalAmount = 17842; // "basic personal amount"
    p.age.amount = 8727;           // "age amount"
    p.age.reducedOver = 45522;     // "age amount"
    p.age.rate = 0.15;             // "age amount"
    p.donations.first200 = 0.059;  // "donations"
    p.donations.over200 = 0.1405;  // "donations"
    p.dividendEligible = 0.115;    // "dividend credit, eligible"
    p.dividendNonEligible = 0.06;  // "dividend credit, non-eligible"
    // The form's base amount less the other person's net income, at most the basic personal
    // amount: the base is not printed, and the maximum is the lowest the form allows.
    p.spouse.amount = 17842;             // "spouse and eligible dependant amounts"
    p.spouse.reducedOver = 0;            // "spouse and eligible dependant amounts"
    p.eligibleDependant.amount = 17842;  // "spouse and eligible dependant amounts"
    p.eligibleDependant.reducedOver = 0; // "spouse and eligible dependant amounts"
    p.pensionMaximum = 1000;             // "pension amount maximum"
    p.disabilityAmount = 14469;          // "disability amount"
    p.medicalThreshold = 2834;           // "medical expense threshold"
    p.splitIncomeRate = 0.1405;          // "tax on split income rate"
    p.minimumTaxRate = 0.45;             // "minimum tax rate"
    p.political.firstRate = 1.0;         // "political contribution credit"
    p.political.firstUpTo = 100;         // "political contribution credit"
    p.political.secondUpTo = 900;        // "political contribution credit"
    p.political.thirdUpTo = 900;         // "political contribution credit"
    p.political.maximum = 500;           // "political contribution credit"

    // Schedules 11 and 2, the disability supplement and other dependants' medical expenses.
    p.tuition = kTuitionAndCarryForward; // "tuition"

    // Derived (D): the amounts from the 2023 worksheet, the thresholds from the 2009 one, each
    // carried to 2025 with the territory's own indexation.
    p.caregiver.amount = 5913;            // "caregiver and infirm dependant amounts"
    p.caregiver.reducedOver = 20193;      // "caregiver and infirm dependant amounts"
    p.infirmDependant.amount = 5913;      // "caregiver and infirm dependant amounts"
    p.infirmDependant.reducedOver = 8389; // "caregiver and infirm dependant amounts"
    return p;
}

// --- NU -------------------------------------------------------------------------------
constexpr Bracket kNunavutBrackets[] = {{0, 0.04}, {54707, 0.07}, {109413, 0.09}, {177881, 0.115}};

constexpr Province nunavut()
{
    Province p;
    p.brackets = kNunavutBrackets; // "brackets"
    p.bracketCount = countOf(kNunavutBrackets);
    p.creditRate = 0.04;            // "credit rate"
    p.basicPersonalAmount = 19274;  // "basic personal amount"
    p.donations.first200 = 0.04;    // "donations"
    p.donations.over200 = 0.115;    // "donations"
    p.dividendEligible = 0.0551;    // "dividend credit, eligible"
    p.dividendNonEligible = 0.0261; // "dividend credit, non-eligible"
    p.splitIncomeRate = 0.115;      // "tax on split income rate"
    p.minimumTaxRate = 0.45;        // "minimum tax rate"
    p.political.firstRate = 1.0;    // "political contribution credit"
    p.political.firstUpTo = 100;    // "political contribution credit"
    p.political.secondUpTo = 900;   // "political contribution credit"
    p.political.thirdUpTo = 900;    // "political contribution credit"
    p.political.maximum = 500;      // "political contribution credit"
    p.age.amount = 12303;           // "age amount"
    p.age.reducedOver = 45522;      // "age amount"
    p.age.rate = 0.15;              // "age amount"
    // The form's base amount less the other person's net income, at most the basic personal
    // amount: the base is not printed, and the maximum is the lowest the form allows.
    p.spouse.amount = 19274;             // "spouse and eligible dependant amounts"
    p.spouse.reducedOver = 0;            // "spouse and eligible dependant amounts"
    p.eligibleDependant.amount = 19274;  // "spouse and eligible dependant amounts"
    p.eligibleDependant.reducedOver = 0; // "spouse and eligible dependant amounts"
    p.pensionMaximum = 2000;             // "pension amount maximum"
    p.disabilityAmount = 16404;          // "disability amount"

    // Schedules 11 and 2, the disability supplement and other dependants' medical expenses.
    p.tuition = kTuitionAndCarryForward; // "tuition"

    // Derived from the 2016 worksheet with the federal factors (D).
    p.caregiver.amount = 5913;                 // "caregiver amount"
    p.caregiver.reducedOver = 20197;           // "caregiver amount"
    p.infirmDependant.amount = 5915;           // "infirm dependant amount"
    p.infirmDependant.reducedOver = 8390;      // "infirm dependant amount"
    p.disabilitySupplement.amount = 5913;      // "disability supplement"
    p.disabilitySupplement.reducedOver = 3464; // "disability supplement"
    p.medicalThreshold = 2834;                 // "medical expense threshold"
    return p;
}

// --- ON -------------------------------------------------------------------------------
constexpr Bracket kOntarioBrackets[] = {
    {0, 0.0505}, {52886, 0.0915}, {105775, 0.1116}, {150000, 0.1216}, {220000, 0.1316}};
struct OntarioSurtax
{
    double over;
    double rate;
};
constexpr OntarioSurtax kOntarioSurtax[] = {{5710, 0.2}, {7307, 0.36}}; // "surtax"
constexpr double kOntarioReductionBasic = 294;                          // "tax reduction, basic"
constexpr double kOntarioReductionPerDependant = 544; // "tax reduction, per dependant"
// The low-income individuals and families tax (LIFT) credit.
constexpr double kLiftMaximum = 875;           // "LIFT credit"
constexpr double kLiftRate = 0.0505;           // "LIFT credit"
constexpr double kLiftThresholdSingle = 32500; // "LIFT credit"
constexpr double kLiftThresholdFamily = 65000; // "LIFT credit"
constexpr double kLiftReductionRate = 0.05;    // "LIFT credit"
// The health premium on taxable income ("health premium"): over each band's start, the base plus
// the rate on the income above the start, at most the band's cap.
struct HealthPremiumBand
{
    double over;
    double base;
    double rate;
    double cap;
};
constexpr HealthPremiumBand kHealthPremium[] = {{20000, 0, 0.06, 300},
                                                {36000, 300, 0.06, 450},
                                                {48000, 450, 0.25, 600},
                                                {72000, 600, 0.25, 750},
                                                {200000, 750, 0.25, 900}};

constexpr Province ontario()
{
    Province p;
    p.brackets = kOntarioBrackets; // "brackets"
    p.bracketCount = countOf(kOntarioBrackets);
    p.creditRate = 0.0505;                  // "credit rate"
    p.basicPersonalAmount = 12747;          // "basic personal amount"
    p.age.amount = 6223;                    // "age amount"
    p.age.reducedOver = 46330;              // "age amount"
    p.age.rate = 0.15;                      // "age amount"
    p.spouse.amount = 10823;                // "spouse and eligible dependant amounts"
    p.spouse.reducedOver = 1082;            // "spouse and eligible dependant amounts"
    p.spouse.rate = 1;                      // "spouse and eligible dependant amounts"
    p.eligibleDependant.amount = 10823;     // "spouse and eligible dependant amounts"
    p.eligibleDependant.reducedOver = 1082; // "spouse and eligible dependant amounts"
    p.eligibleDependant.rate = 1;           // "spouse and eligible dependant amounts"
    p.caregiver.amount = 6008;              // "caregiver amount"
    p.caregiver.reducedOver = 20554;        // "caregiver amount"
    p.caregiver.rate = 1;                   // "caregiver amount"
    p.pensionMaximum = 1762;                // "pension amount maximum"
    p.disabilityAmount = 10298;             // "disability amount"
    p.adoptionMaximum = 15551;              // "adoption maximum"
    p.medicalThreshold = 2885;              // "medical expense threshold"
    p.donations.first200 = 0.0505;          // "donations"
    p.donations.over200 = 0.1116;           // "donations"
    p.dividendEligible = 0.1;               // "dividend credit, eligible"
    p.dividendNonEligible = 0.029863;       // "dividend credit, non-eligible"
    p.special = kOntario;
    p.splitIncomeRate = 0.2053;       // "tax on split income rate"
    p.minimumTaxRate = 0.3367;        // "minimum tax rate"
    p.political.firstUpTo = 500.05;   // "political contribution credit"
    p.political.secondUpTo = 1666.82; // "political contribution credit"
    p.political.thirdUpTo = 3792.22;  // "political contribution credit"
    p.political.maximum = 1666.82;    // "political contribution credit"
    p.political.refundable = true;    // "political contribution credit"

    // Schedules 11 and 2, the disability supplement and other dependants' medical expenses.
    p.dependantMedicalMaximum = 15551;         // "medical expenses of other dependants, maximum"
    p.disabilitySupplement.amount = 6007;      // "disability supplement"
    p.disabilitySupplement.reducedOver = 3518; // "disability supplement"
    p.tuition = kCarryForwardOnly;             // "tuition"
    return p;
}

// --- PE -------------------------------------------------------------------------------
constexpr Bracket kPrinceEdwardBrackets[] = {
    {0, 0.095}, {33328, 0.1347}, {64656, 0.166}, {105000, 0.1762}, {140000, 0.19}};

constexpr Province princeEdwardIsland()
{
    Province p;
    p.brackets = kPrinceEdwardBrackets; // "brackets"
    p.bracketCount = countOf(kPrinceEdwardBrackets);
    p.creditRate = 0.095;                   // "credit rate"
    p.basicPersonalAmount = 14250;          // "basic personal amount"
    p.age.amount = 6510;                    // "age amount"
    p.age.reducedOver = 36600;              // "age amount"
    p.age.rate = 0.15;                      // "age reduction rate"
    p.spouse.amount = 12103;                // "spouse and eligible dependant amounts"
    p.spouse.reducedOver = 1210;            // "spouse and eligible dependant amounts"
    p.spouse.rate = 1;                      // "spouse and eligible dependant amounts"
    p.eligibleDependant.amount = 12103;     // "spouse and eligible dependant amounts"
    p.eligibleDependant.reducedOver = 1210; // "spouse and eligible dependant amounts"
    p.eligibleDependant.rate = 1;           // "spouse and eligible dependant amounts"
    p.pensionMaximum = 1000;                // "pension amount maximum"
    p.disabilityAmount = 6890;              // "disability amount"
    p.medicalThreshold = 1678;              // "medical expense threshold"
    p.dividendEligible = 0.105;             // "dividend credit, eligible"
    p.dividendNonEligible = 0.013;          // "dividend credit, non-eligible"
    p.lowIncome.self = 350;                 // "low-income tax reduction amounts"
    p.lowIncome.spouseOrDependant = 350;    // "low-income tax reduction amounts"
    p.lowIncome.perChild = 300;             // "low-income tax reduction amounts"
    p.lowIncome.perSenior = 250;            // "low-income tax reduction amounts"
    p.lowIncome.threshold = 22250;          // "low-income tax reduction base"
    p.lowIncome.rate = 0.05;                // "low-income tax reduction rate"
    p.splitIncomeRate = 0.19;               // "tax on split income rate"
    p.minimumTaxRate = 0.575;               // "minimum tax rate"
    p.political.firstUpTo = 100;            // "political contribution credit"
    p.political.secondUpTo = 550;           // "political contribution credit"
    p.political.thirdUpTo = 1150;           // "political contribution credit"
    p.political.maximum = 500;              // "political contribution credit"

    // Schedules 11 and 2, the disability supplement and other dependants' medical expenses.
    p.disabilitySupplement.amount = 4019;      // "disability supplement"
    p.disabilitySupplement.reducedOver = 2354; // "disability supplement"
    p.tuition = kTuitionAndCarryForward;       // "tuition"

    // The caregiver threshold is derived (D); the infirm dependant threshold is not read, so a
    // dependant who lived elsewhere counts 0.
    p.caregiver.amount = 2446;       // "caregiver and infirm dependant amounts"
    p.caregiver.reducedOver = 11953; // "caregiver and infirm dependant amounts"
    p.infirmDependant.amount = 2446; // "caregiver and infirm dependant amounts"
    return p;
}

// --- QC: the Quebec return's own figures; nothing of them reaches the T1 ---------------
constexpr Bracket kQuebecBrackets[] = {{0, 0.14}, {53255, 0.19}, {106495, 0.24}, {129590, 0.2575}};

constexpr Province quebec()
{
    Province p;
    p.brackets = kQuebecBrackets; // "brackets"
    p.bracketCount = countOf(kQuebecBrackets);
    p.special = kQuebec;
    return p;
}

// --- SK -------------------------------------------------------------------------------
constexpr Bracket kSaskatchewanBrackets[] = {{0, 0.105}, {53463, 0.125}, {152750, 0.145}};
constexpr double kSkSeniorSupplement = 2028; // "senior supplement"
constexpr double kSkDependentChild = 7704;   // "dependent child amount"

constexpr Province saskatchewan()
{
    Province p;
    p.brackets = kSaskatchewanBrackets; // "brackets"
    p.bracketCount = countOf(kSaskatchewanBrackets);
    p.creditRate = 0.105;          // "credit rate"
    p.basicPersonalAmount = 19491; // "basic personal amount"
    p.age.amount = 5785;           // "age amount"
    p.age.reducedOver = 43065;     // "age amount"
    p.age.rate = 0.15;             // "age amount"
    // 21,440 less the other person's net income, at most 19,491.
    p.spouse.amount = 19491;                // "spouse and eligible dependant amounts"
    p.spouse.reducedOver = 1949;            // "spouse and eligible dependant amounts"
    p.spouse.rate = 1;                      // "spouse and eligible dependant amounts"
    p.eligibleDependant.amount = 19491;     // "spouse and eligible dependant amounts"
    p.eligibleDependant.reducedOver = 1949; // "spouse and eligible dependant amounts"
    p.eligibleDependant.rate = 1;           // "spouse and eligible dependant amounts"
    p.pensionMaximum = 1000;                // "pension amount maximum"
    p.disabilityAmount = 13986;             // "disability amount"
    p.medicalThreshold = 2681;              // "medical expense threshold"
    p.donations.first200 = 0.105;           // "donations"
    p.donations.over200 = 0.145;            // "donations"
    p.dividendEligible = 0.11;              // "dividend credit, eligible"
    p.dividendNonEligible = 0.02519;        // "dividend credit, non-eligible"
    p.special = kSaskatchewan;
    p.splitIncomeRate = 0.145;    // "tax on split income rate"
    p.minimumTaxRate = 0.5;       // "minimum tax rate"
    p.political.firstUpTo = 400;  // "political contribution credit"
    p.political.secondUpTo = 750; // "political contribution credit"
    p.political.thirdUpTo = 1275; // "political contribution credit"
    p.political.maximum = 650;    // "political contribution credit"

    // Schedules 11 and 2, the disability supplement and other dependants' medical expenses.
    p.tuition = kCarryForwardOnly; // "tuition"
    return p;
}

// --- YT: the amounts are the federal ones, taken from the T1's lines --------------------
constexpr Bracket kYukonBrackets[] = {
    {0, 0.064}, {57375, 0.09}, {114750, 0.109}, {177882, 0.128}, {500000, 0.15}};

constexpr Province yukon()
{
    Province p;
    p.brackets = kYukonBrackets; // "brackets"
    p.bracketCount = countOf(kYukonBrackets);
    p.creditRate = 0.064;           // "credit rate"
    p.donations.first200 = 0.064;   // "donations"
    p.donations.over200 = 0.128;    // "donations"
    p.dividendEligible = 0.1202;    // "dividend credit, eligible"
    p.dividendNonEligible = 0.0067; // "dividend credit, non-eligible"
    p.special = kYukon;
    p.splitIncomeRate = 0.15;     // "tax on split income rate"
    p.political.firstUpTo = 400;  // "political contribution credit"
    p.political.secondUpTo = 750; // "political contribution credit"
    p.political.thirdUpTo = 1275; // "political contribution credit"
    p.political.maximum = 650;    // "political contribution credit"

    // Schedules 11 and 2, the disability supplement and other dependants' medical expenses.
    p.tuition = kTuitionAndCarryForward; // "tuition"
    p.tuitionTransferMaximum = 5000;     // "tuition amount transferred from a child, maximum"
    return p;
}

// Indexed by province code (marrow/TypeCodes.h); code 0 is no province. Each province's
// figures are put at its code by name, so no reordering of the table can give a province
// another's figures.
using ProvinceTable = std::array<Province, ProvinceCode::LAST + 1>;

constexpr ProvinceTable provincesByCode()
{
    ProvinceTable table{};
    table[ProvinceCode::AB] = alberta();
    table[ProvinceCode::BC] = britishColumbia();
    table[ProvinceCode::MB] = manitoba();
    table[ProvinceCode::NB] = newBrunswick();
    table[ProvinceCode::NL] = newfoundland();
    table[ProvinceCode::NS] = novaScotia();
    table[ProvinceCode::NT] = northwestTerritories();
    table[ProvinceCode::NU] = nunavut();
    table[ProvinceCode::ON] = ontario();
    table[ProvinceCode::PE] = princeEdwardIsland();
    table[ProvinceCode::QC] = quebec();
    table[ProvinceCode::SK] = saskatchewan();
    table[ProvinceCode::YT] = yukon();
    return table;
}

constexpr ProvinceTable kProvinces = provincesByCode();
constexpr int kProvinceCount = int(kProvinces.size());

// Every province has its brackets, and no province is left without its figures.
constexpr bool everyProvinceSet()
{
    for (int code = 1; code < kProvinceCount; ++code) {
        if (!kProvinces[std::size_t(code)].brackets)
            return false;
    }
    return !kProvinces[0].brackets;
}
static_assert(everyProvinceSet(), "each province code 1 to 13 has its figures, code 0 none");
static_assert(kProvinces[ProvinceCode::AB].special == kAlberta &&
                  kProvinces[ProvinceCode::BC].special == kBritishColumbia &&
                  kProvinces[ProvinceCode::MB].special == kManitoba &&
                  kProvinces[ProvinceCode::NS].special == kNovaScotia &&
                  kProvinces[ProvinceCode::ON].special == kOntario &&
                  kProvinces[ProvinceCode::QC].special == kQuebec &&
                  kProvinces[ProvinceCode::SK].special == kSaskatchewan &&
                  kProvinces[ProvinceCode::YT].special == kYukon,
              "each province with steps of its own stands at its code");

} // namespace ProvincialRates2025
