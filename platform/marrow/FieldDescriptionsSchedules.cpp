// What a person reads of the federal schedules, in each schedule's order. Amounts the
// calculation carries in from the T1 and the slips, and the flags it keeps, are bookkeeping
// and not listed.
#include "marrow/FieldDescriptionRows.h"
#include "marrow/TypeCodes.h"

namespace {

using namespace rows;

// The amounts in the paper schedule's order, then the lines that take the spouse's own needs
// off them, so each transferred amount re-adds from the page.
const FieldDescriptionRow kSch2[] = {
    amount("ageAmount", "Your spouse's age amount", "Your spouse's or common-law partner's return"),
    result("spouseTaxAmount", "Federal tax on your spouse's taxable income (line 26000 of their "
                              "return)"),
    amount("spouseAgeAmount",
           "Line 35200: Age amount of your spouse, worked from their net income (line 30100 of "
           "their return)",
           "Amounts your spouse may transfer"),
    amount("caregiverAmount", "Line 35300: Your spouse's Canada caregiver amount for infirm "
                              "children (line 30500 of their return)"),
    amount("pensionAmount", "Line 35500: Your spouse's pension income amount (line 31400 of "
                            "their return)"),
    amount("disabilityAmount",
           "Line 35700: Your spouse's disability amount (line 31600 of their return)"),
    amount("tuitionAmount", "Line 36000: Tuition amount your spouse transfers to you"),
    result("unusedTotal", "Total of lines 35200 to 36000"),
    result("spouseIncome",
           "Your spouse's taxable income (line 26000 of their return); above the first bracket, "
           "their federal tax on it divided by the lowest rate",
           "What your spouse needs of them"),
    result("spouseOwnAmounts",
           "Your spouse's own amounts: lines 30000, 30800, 31000, 31200, 31205, 31217, 31220, "
           "31240, 31260, 31270, 31300 and 32300 of their return"),
    result("spouseAdjustedIncome", "Your spouse's adjusted taxable income: their taxable income "
                                   "less their own amounts (if negative, 0)"),
    result("36000",
           "Total of lines 35200 to 36000 less your spouse's adjusted taxable income (if "
           "negative, 0)",
           "Amounts transferred"),
    result("36100", "Line 32600: Amounts transferred from your spouse or common-law partner"),
};

const FieldDescriptionRow kSch3[] = {
    amount("10700", "Line 10700: Gain on qualified small business corporation shares",
           "Qualified small business corporation shares and qualified farm or fishing property"),
    result("t3QualifiedGains",
           "Line 10700: Gains eligible for the capital gains deduction (box 30 of T3 slips)"),
    amount("11000", "Line 11000: Gain on qualified farm or fishing property"),
    headed(table("equityEntries",
                 "Shares and securities sold: quantity, description, adjusted cost base, proceeds",
                 "Publicly traded shares, mutual fund units and other shares"),
           "Quantity|Description|Adjusted cost base|Proceeds of disposition|From a download"),
    amount("13100", "Gain (or loss) on shares and fund units not listed in the table"),
    result("13199", "Line 13199: Total proceeds of disposition of the shares and fund units"),
    result("13200", "Line 13200: Gain (or loss) on shares and fund units"),
    headed(table("dispositions", "Properties sold: proceeds, adjusted cost base and outlays",
                 "Real estate, depreciable property and other properties"),
           "Proceeds of disposition|Adjusted cost base|Outlays and expenses"),
    amount("13800", "Gain (or loss) on real estate, depreciable and other property not listed in "
                    "the table"),
    result("13599", "Line 13599: Total proceeds of disposition of the properties"),
    result("propertyGain",
           "Line 13800: Gain (or loss) on real estate, depreciable property and other properties"),
    amount("15300", "Line 15300: Gain on bonds, debentures and promissory notes",
           "Bonds and slips"),
    result("otherSlipGains", "Line 17400: Capital gains from T5, T5013 and T4PS slips"),
    result("17600", "Line 17600: Capital gains from T3 slips (box 21 less box 30)"),
    answer("17900",
           "Line 17900: You disposed of your principal residence and it was designated for every "
           "year you owned it",
           "yesNo", "Principal residence"),
    answer("17905",
           "Line 17905: You disposed of your principal residence and it was not designated for "
           "every year you owned it",
           "yesNo"),
    result("19700", "Line 19700: Total capital gains (or losses)", "Totals"),
    result("19900", "Line 19900: Taxable capital gains (or net capital loss)"),
};

const FieldDescriptionRow kSch5[] = {
    aboutSpouse(answer("spouseClaim", "You claim the amount for your spouse or common-law partner",
                       "noYes")),
    amount("spouseNetIncome", "Your spouse's net income"),
    result("30300", "Line 30300: Spouse or common-law partner amount"),
    number("eligibleDependants", "Number of eligible dependants",
           "Amount for an eligible dependant"),
    aboutSpouse(answer("topCheckbox",
                       "You had a spouse or common-law partner, but you did not live with, "
                       "support or were not supported by them in 2025",
                       "noYes")),
    text("55295", "Eligible dependant's social insurance number"),
    amount("dependantNetIncome", "Eligible dependant's net income"),
    result("30400", "Line 30400: Amount for an eligible dependant"),
    tick("spouseInfirm",
         "Your spouse or common-law partner has an impairment in physical or mental functions",
         "Canada caregiver amount"),
    tick("dependantInfirm", "Your eligible dependant is 18 or older and has an impairment in "
                            "physical or mental functions"),
    result("30425", "Line 30425: Canada caregiver amount for spouse or common-law partner, or "
                    "eligible dependant age 18 or older"),
    result("30450", "Line 30450: Canada caregiver amount for other infirm dependants age 18 or "
                    "older"),
};

const FieldDescriptionRow kSch12Ha[] = {
    amount("eligibleExpenses", "Eligible home accessibility expenses"),
    result("31285", "Line 31285: Home accessibility expenses"),
};

const FieldDescriptionRow kSch6[] = {
    answer("38105",
           "Line 38105: Did you have an eligible spouse who is also claiming the Canada workers "
           "benefit?",
           "yesNo"),
    aboutSpouse(choice("basicBenefitAnswer",
                       "Only one of you and your eligible spouse can claim the basic Canada "
                       "workers benefit: who claims it?",
                       "basicBenefitClaimant")),
    amount("workingIncome", "Your working income"),
    amount("selfEmploymentIncome", "Net self-employment income"),
    amount("38107", "Line 38107: Working income of your eligible spouse"),
    amount("38109", "Line 38109: Adjusted net income of your eligible spouse"),
    amount("adjustedFamilyIncome", "Adjusted family net income"),
    result("basicBenefit", "Basic Canada workers benefit"),
    result("disabilitySupplement", "Canada workers benefit disability supplement"),
    result("45300", "Line 45300: Canada workers benefit"),
};

// Part C in the paper schedule's order: the deduction limit less the employer's PRPP
// contributions (line 20810), so that the deduction re-adds from the schedule.
const FieldDescriptionRow kSch7[] = {
    amount("unusedRrspContributions", "Unused RRSP contributions from earlier years",
           "Contributions"),
    amount("contribJanToMar", "Your RRSP contributions from January 1 to March 3, 2025"),
    amount("contribMarToDec", "Your RRSP contributions from March 4, 2025, to March 2, 2026"),
    amount("spouseContribJanToMar",
           "Contributions to your spouse's RRSP from January 1 to March 3, 2025"),
    amount("spouseContribMarToDec",
           "Contributions to your spouse's RRSP from March 4, 2025, to March 2, 2026"),
    amount("prppPriorYear", "PRPP contributions from January 1 to March 3, 2025"),
    amount("prppCurrentYear", "PRPP contributions from March 4, 2025, to March 2, 2026"),
    result("hbpWithdrawal", "Home Buyers' Plan withdrawals (box 27 of your T4RSP slips)",
           "Repayments under the HBP and the LLP"),
    result("llpWithdrawal", "Lifelong Learning Plan withdrawals (box 25 of your T4RSP slips)"),
    amount("hbpRepayment", "Contributions designated as a Home Buyers' Plan repayment"),
    amount("llpRepayment", "Contributions designated as a Lifelong Learning Plan repayment"),
    result("availableToDeduct",
           "Contributions available to deduct: the unused ones and those from March 4, 2025, "
           "less the repayments",
           "RRSP deduction"),
    amount("rrspDeductionLimit", "RRSP deduction limit for 2025 (from your notice of assessment)"),
    result("prppEmployer", "Employer PRPP contributions (line 20810 of your return)"),
    result("limitLessPrppEmployer",
           "RRSP deduction limit less the employer PRPP contributions (if negative, 0)"),
    amount("24640",
           "Line 24640: Transfers of income to your RRSP (deducted beyond the deduction limit)"),
    amount("24620", "Contributions you keep to deduct in a later year"),
    result("24600", "RRSP deduction (line 20800 of your return)"),
    result("unusedCarryForward", "Unused RRSP contributions available to carry forward"),
};

const FieldDescriptionRow kSch8[] = {
    number("months",
           "Months in 2025 you were a CPP contributor (without the months of an "
           "election to stop paying CPP)",
           "Contributions"),
    amount("pensionableEarnings", "Pensionable earnings from employment (box 26 of your T4 slips)"),
    amount("selfEmploymentEarnings", "Self-employment and other earnings"),
    result("baseContributions", "Base CPP contributions on employment income (line 30800)"),
    result("enhancedContributions",
           "First additional and second CPP contributions on employment income (line 22215)"),
    result("overpayment", "CPP overpayment (line 44800)"),
    result("selfEmployedDeduction", "Deduction for CPP contributions on self-employment and other "
                                    "earnings (line 22200)"),
    result("selfEmployedCredit",
           "CPP contributions on self-employment and other earnings (line 31000)"),
    result("selfEmployedPayable", "CPP contributions payable on self-employment and other "
                                  "earnings (line 42100)"),
    tick("electionFlag", "You elect to stop (or revoke the election to stop) paying CPP"),
    amount("electionAmount", "Earnings covered by the election"),
    number("50372", "Line 50372: Month (1 to 12) your election to stop paying CPP starts"),
    number("50374", "Line 50374: Month (1 to 12) your revocation of an earlier election starts"),
    number("cpt30Month", "Month (1 to 12) you gave your employer Form CPT30 to stop paying CPP"),
    tick("electionInForce",
         "You elected in an earlier year to stop paying CPP and have not revoked the election"),
};

const FieldDescriptionRow kSch9[] = {
    amount("donations", "Donations to registered charities and other qualified donees"),
    amount("otherGifts", "Other gifts (government, cultural and ecological gifts)"),
    amount("giftsOfDepreciableProperty",
           "Line 33700: Gifts of depreciable property (Chart 2 of Guide P113)"),
    amount("giftsOfCapitalProperty",
           "Line 33900: Gifts of capital property (Chart 1 of Guide P113)"),
    result("33700", "Line 34000: Allowable charitable donations and government gifts"),
    result("33900", "Donations and gifts: the federal credit (line 34900 of your return)"),
};

const FieldDescriptionRow kSch11[] = {
    amount("carryForward", "Unused tuition amount from earlier years"),
    amount("fees", "Eligible tuition fees for 2025"),
    number("partTimeMonths", "Months of part-time enrolment"),
    number("fullTimeMonths", "Months of full-time enrolment"),
    amount("transferToSpouse", "Amount transferred to a spouse, parent or grandparent"),
    result("32700", "Tuition amount claimed for 2025 (line 32300 of your return)"),
    result("59140", "Line 59140: Unused amount carried forward to 2026"),
    amount("canadaTrainingCreditLimit",
           "Canada training credit limit for 2025 (from your notice of assessment)"),
    result("45350", "Line 45350: Canada training credit"),
};

const FieldDescriptionRow kSch13[] = {
    result("selfEmploymentEarnings",
           "Net self-employment income (line 12200 and lines 13500 to 14300 of your return)"),
    amount("54493", "Line 54493: Box 14 of your T4 slips from a corporation of which you control "
                    "more than 40% of the voting shares"),
    amount("54494", "Line 54494: Tax-exempt self-employment income earned on a reserve"),
    answer("ownFlag",
           "You enter your total EI insurable earnings yourself (employment income without a T4 "
           "slip)",
           "noYes"),
    amount("insurableEarnings", "Line 54780: Total EI insurable earnings (box 24 of your T4 slips, "
                                "or box 14 where box 24 is blank)"),
    result("insurableSelfEmployment",
           "Earnings the premiums are on (up to the maximum insurable earnings less line 54780)"),
    result("premium", "EI premiums on self-employment (lines 31217 and 42120 of your return)"),
};

const FieldDescriptionRow kSch15[] = {
    amount("fhsaContributions",
           "Contributions to your FHSAs in 2025 (when no T4FHSA slip is entered)",
           "FHSA contributions"),
    amount("fhsaPriorWithdrawalContributions",
           "Contributions in 2025 made before your first qualifying withdrawal"),
    result("fhsaBox18", "Contributions (box 18 of your T4FHSA slips)"),
    result("fhsaBox20", "Qualifying withdrawals (box 20)"),
    result("fhsaBox32And34", "Transfers from your RRSPs (boxes 32 and 34)"),
    result("fhsaBox36", "Designated transfers to an RRSP or RRIF (box 36)"),
    result("fhsaBox38", "Designated withdrawals (box 38)"),
    tick("68930", "Line 68930: You opened your first FHSA in 2025"),
    amount("fhsaAnnualLimitPriorYear", "FHSA annual limit", "Amounts on file with the CRA"),
    amount("fhsaUnusedContributions", "Unused FHSA contributions available to deduct"),
    amount("fhsaCarryforwardCurrentYear", "FHSA carryforward for 2025"),
    result("participationRoom", "FHSA participation room for 2025", "FHSA deduction"),
    result("deductibleContributions", "Contributions of 2025 the participation room covers"),
    result("20805", "Line 20805: FHSA deduction"),
    result("unusedCarryForward", "Unused FHSA contributions available to deduct in future years"),
};

const FieldDescriptionTable kTables[] = {
    describe(CTaxData_Form::KindForm, FormType::SCH2, kSch2),
    describe(CTaxData_Form::KindForm, FormType::SCH3, kSch3),
    describe(CTaxData_Form::KindForm, FormType::SCH5, kSch5),
    describe(CTaxData_Form::KindForm, FormType::SCH6, kSch6),
    describe(CTaxData_Form::KindForm, FormType::SCH7, kSch7),
    describe(CTaxData_Form::KindForm, FormType::SCH8, kSch8),
    describe(CTaxData_Form::KindForm, FormType::SCH9, kSch9),
    describe(CTaxData_Form::KindForm, FormType::SCH11, kSch11),
    describe(CTaxData_Form::KindForm, FormType::SCH13, kSch13),
    describe(CTaxData_Form::KindForm, FormType::SCH15, kSch15),
    describe(CTaxData_Form::KindForm, FormType::SCH12HA, kSch12Ha),
};

} // namespace

const FieldDescriptionTable *scheduleDescriptionTables(std::size_t &count)
{
    count = sizeof(kTables) / sizeof(kTables[0]);
    return kTables;
}
