// What a person reads of the T1: its five pages, each field under its section, in the
// order of the 2025 return. A line field's title is its line number and the line's name
// from the line table (LineTitles.cpp); every other title is written here.
#include "marrow/FieldDescriptionRows.h"
#include "marrow/TypeCodes.h"

namespace {

using namespace rows;

// A line field (its title from the line table) and how it takes part in the totals.
constexpr FieldDescriptionRow partOf(const char *name, FieldPart part, const char *section,
                                     bool total = false)
{
    return {name, nullptr, FieldShow::Amount, nullptr, section, total, part};
}
constexpr FieldDescriptionRow line(const char *name, const char *section = nullptr)
{
    return partOf(name, FieldPart::Adds, section);
}
constexpr FieldDescriptionRow less(const char *name, const char *section = nullptr)
{
    return partOf(name, FieldPart::Less, section);
}
// A line beside the sum: a part of a line already counted, or a figure for information.
constexpr FieldDescriptionRow memo(const char *name, const char *section = nullptr)
{
    return partOf(name, FieldPart::None, section);
}
constexpr FieldDescriptionRow starts(const char *name, const char *section = nullptr)
{
    return partOf(name, FieldPart::Starts, section);
}
constexpr FieldDescriptionRow over(const char *name, const char *section = nullptr)
{
    return partOf(name, FieldPart::Over, section);
}
constexpr FieldDescriptionRow total(const char *name, const char *section = nullptr)
{
    return partOf(name, FieldPart::Total, section, true);
}
// A line the program prints even at zero that takes no part in the sums around it.
constexpr FieldDescriptionRow shownResult(const char *name, const char *section = nullptr)
{
    return partOf(name, FieldPart::None, section, true);
}
// An amount of the program's own that goes on a line of the return with others: its title says
// the line and where the amount comes from.
constexpr FieldDescriptionRow role(const char *name, const char *title, FieldPart part,
                                   const char *section = nullptr)
{
    return {name, title, FieldShow::Amount, nullptr, section, false, part};
}
const FieldDescriptionRow kIdentification[] = {
    text("firstName", "First name", "Personal information"),
    text("secondName", "Second name or initial"),
    text("lastName", "Last name"),
    text("sin", "Social insurance number (SIN)"),
    date("birthDate", "Date of birth"),
    choice("language", "Language of correspondence", "language"),
    choice("maritalStatus", "Marital status on December 31, 2025", "maritalStatus"),
    answer("maritalChange", "Your marital status changed in 2025", "noYes"),
    answer("citizen", "Are you a Canadian citizen?", "yesNo"),
    answer("elecanauth", "Do you authorize the CRA to give your information to Elections Canada?",
           "yesNo"),
    choice("province", "Province or territory of residence on December 31, 2025", "province"),
    tick("factualResident", "Factual resident of Canada"),
    date("entryDate", "Date of entry into Canada"),
    date("departureDate", "Date of departure from Canada"),
    date("deathDate", "Date of death"),
    date("bankruptDate", "Date of bankruptcy"),
    text("careOf", "Care of", "Mailing address"),
    text("street", "Street address"),
    text("city", "City"),
    choice("mailingProvince", "Province or territory", "province"),
    text("postalCode", "Postal code"),
    tick("foreignAddress", "Address outside Canada"),
    text("country", "Country"),
    text("state", "State or region"),
    text("email", "Email address", "Contact"),
    text("secondEmail", "Second email address"),
    text("phone", "Telephone number"),
    aboutSpouse(text("spouseFirstName", "First name", "Spouse or common-law partner")),
    aboutSpouse(text("spouseLastName", "Last name")),
    aboutSpouse(text("spouseSin", "Social insurance number (SIN)")),
    aboutSpouse(date("spouseBirthDate", "Date of birth")),
    aboutSpouse(date("spouseEntryDate", "Date of entry into Canada")),
    aboutSpouse(amount("spouseNetIncome", "Net income (line 23600 of your spouse's return)")),
    // Schedule 2 reads it for a spouse whose return is not in the file; the spouse's own return
    // brings it when it is.
    aboutSpouse(
        amount("spouseTaxableIncome", "Taxable income (line 26000 of your spouse's return)")),
    // Asked of a person separated at the end of the year, who may still split pension income
    // when the separation was short (the page and the printed return show it to them alone).
    answer("separationUnder90Days",
           "You and your spouse or common-law partner were not living separate and apart "
           "because of a breakdown in your relationship for a continuous period of 90 days or "
           "more that includes December 31, 2025",
           "noYes", "Separation"),
    // Shown from Form T1DD, where the person types them (the button beside the account).
    text("ddBranch", "Branch number (type it on Form T1DD, direct deposit)", "Direct deposit"),
    text("ddInstitution", "Institution number (type it on Form T1DD)"),
    text("ddAccount", "Account number (type it on Form T1DD)"),
    answer("foreignPropertyAnswer",
           "Did you own or hold foreign property costing more than $100,000 in 2025?", "yesNo",
           "Other questions"),
    answer("principalResidenceAnswer", "Did you dispose of your principal residence in 2025?",
           "noYes"),
    tick("multiYearFiling", "You are filing returns of more than one year", "Other information"),
    onScreenOnly(text("partnershipText", "Partnership")),
    text("accessCode", "Access code (from your notice of assessment)"),
    answer("preparerIndicator", "Prepared by a paid preparer", "noYes", "Paid preparer"),
    text("preparerName", "Preparer's name"),
    text("preparerAddress", "Preparer's address"),
    text("preparerCity", "Preparer's city"),
    text("preparerPhone", "Preparer's telephone number"),
    text("preparerEfileNumber", "Preparer's EFILE number"),
    onScreenOnly(answer("reFileFlag", "Set for ReFile", "noYes", "Filing status")),
    onScreenOnly(choice("filingStatus", "Filing status of this return", "filingStatus")),
    text("confirmation", "Confirmation number"),
    text("filingTime", "Filed at"),
};

// Every line that goes into a total stands before it, in the paper return's order, so the lines
// shown add up to the total shown.
const FieldDescriptionRow kIncome[] = {
    line("10100", "Total income"),
    role("employmentCommissions", "Line 10120: Commissions included on line 10100 (T4 box 42)",
         FieldPart::None),
    memo("10105"),
    line("10400"),
    line("11300"),
    line("11400"),
    memo("11410"),
    line("11500"),
    line("11600"),
    role("uccbAmount", "Line 11700: Universal child care benefit (RC62 box 10)", FieldPart::Adds),
    line("11900"),
    memo("11905"),
    line("12000"),
    memo("12010"),
    line("12100"),
    line("12200"),
    line("12500"),
    line("12600"),
    line("12700"),
    line("12800"),
    line("12900"),
    line("12905"),
    line("13000"),
    line("13010"),
    memo("13499"),
    line("13500"),
    memo("13699"),
    line("13700"),
    memo("13899"),
    line("13900"),
    memo("14099"),
    line("14100"),
    memo("14299"),
    line("14300"),
    line("14400"),
    line("14500"),
    line("14600"),
    total("15000"),
};

// Net income is line 15000 less the deductions; taxable income is net income less the
// deductions after it.
const FieldDescriptionRow kDeductions[] = {
    memo("20600", "Net income"),
    less("20700"),
    role("foreignPlanDeduction",
         "Line 20700: Contributions to foreign pension plans (forms RC267, RC268 and RC269)",
         FieldPart::Less),
    less("20800"),
    less("20805"),
    role("prppEmployer",
         "Line 20810: PRPP employer contributions (amount from your PRPP contribution receipts)",
         FieldPart::None),
    less("21000"),
    less("21200"),
    less("21300"),
    less("21400"),
    less("21500"),
    role("businessInvestmentLoss", "Line 21699: Gross business investment loss (T5013 box 137)",
         FieldPart::None),
    role("allowableBusinessInvestmentLoss", "Line 21700: Allowable business investment loss",
         FieldPart::Less),
    role("movingExpenses", "Line 21900: Moving expenses", FieldPart::Less),
    less("22100"),
    role("slipCarryingCharges", "Line 22100: Carrying charges from T5013 slips", FieldPart::Less),
    less("22200"),
    less("22215"),
    less("22400"),
    role("resourceDeduction", "Line 22400: Resource expenses claimed on Form T1229",
         FieldPart::Less),
    role("employmentExpenses", "Line 22900: Other employment expenses (forms T777, TL2 and RC359)",
         FieldPart::Less),
    role("clergyDeduction", "Line 23100: Clergy residence deduction", FieldPart::Less),
    less("23200"),
    role("rdspRepayment",
         "Line 23200: Registered disability savings plan (RDSP) income repaid (included on line "
         "23200)",
         FieldPart::None),
    role("t4aBox201", "Line 23210: Federal COVID-19 benefits repayment (T4A box 201)",
         FieldPart::Less),
    total("23400"),
    less("23500"),
    total("23600"),
    role("t4AmountH",
         "Line 24400: Canadian Armed Forces personnel and police deduction (T4 box 43)",
         FieldPart::Less, "Taxable income"),
    less("24900"),
    less("25000"),
    less("25100"),
    less("25200"),
    less("25300"),
    role("capitalGainsDeduction", "Line 25400: Capital gains deduction", FieldPart::Less),
    less("25500"),
    less("25600"),
    role("otherAdditionalDeductions",
         "Other additional deductions (included on line 25600): 15% (or 50%) of the "
         "U.S. social security benefits on line 11500, foreign income exempt under a tax treaty, "
         "income given to a religious order under a vow of perpetual poverty, net employment "
         "income from a prescribed international organization",
         FieldPart::None),
    total("26000"),
    amount("netCapitalLossCarryForward", "Net capital losses of earlier years",
           "Amounts carried forward from earlier years"),
    amount("nonCapitalLossCarryForward", "Non-capital losses of earlier years"),
    amount("rrspDeductionLimit", "RRSP deduction limit for 2025"),
    amount("unusedRrspContributions", "Unused RRSP contributions from earlier years"),
    amount("hbpRepaymentRequired", "Home Buyers' Plan repayment required"),
    amount("llpRepaymentRequired", "Lifelong Learning Plan repayment required"),
    amount("fedTuitionCarryForward", "Federal tuition amount carried forward"),
    amount("provTuitionCarryForward", "Provincial tuition amount carried forward"),
    amount("t1212CarryForward", "Balance of deferred security options benefits (T1212)"),
    amount("t1mCarryAmount", "Moving expenses carried forward (T1-M)"),
    // What the return claims for tax shelters, at lines 22400 and 23200 or on the business
    // forms; Form T5004 lists each shelter.
    amount("67650", "Line 67650: Total tax shelter losses or deductions claimed (Form T5004)",
           "Tax shelters"),
};

// The credit amounts add up to line 33500, the rate turns it into line 33800, and the donations
// and the top-up credit join it on line 35000. The net federal tax starts from line 40400 less
// line 35000; the total payable adds the other taxes to the net federal tax.
const FieldDescriptionRow kCreditsAndTax[] = {
    starts("30000", "Federal non-refundable tax credits"),
    line("30100"),
    line("30300"),
    line("30400"),
    line("30425"),
    line("30450"),
    line("30500"),
    line("30800"),
    line("31000"),
    line("31200"),
    line("31205"),
    line("31217"),
    line("31220"),
    line("31240"),
    line("31260"),
    line("31270"),
    line("31285"),
    line("31300"),
    // Line 31300 adds the expenses of each child, each up to the maximum for one child.
    amount("adoptionChild1", "Adoption expenses for your first child adopted"),
    amount("adoptionChild2", "Adoption expenses for your second child adopted"),
    amount("adoptionChild3", "Adoption expenses for your third child adopted"),
    amount("adoptionChild4", "Adoption expenses for your fourth child adopted"),
    amount("adoptionChild5", "Adoption expenses for your fifth child adopted"),
    amount("adoptionChild6", "Adoption expenses for your sixth child adopted"),
    line("31400"),
    answer("disabilityFlag", "You claim the disability amount for yourself (Form T2201 approved)",
           "noYes"),
    line("31600"),
    line("31800"),
    line("32300"),
    line("32400"),
    line("32600"),
    memo("33099"),
    memo("33199"),
    line("33200"),
    total("33500"),
    starts("33800"),
    line("34900"),
    line("34990"),
    total("35000"),
    amount("medSelfAmount", "Your medical expenses", "Medical expenses"),
    amount("medSelfPremiums", "Your private health plan premiums"),
    amount("medSelfTravel", "Your medical travel expenses"),
    amount("medSelfAttendant", "Your attendant care expenses"),
    amount("medSelfOther", "Your other medical expenses"),
    number("medSelfMonths", "Months of the 12-month period"),
    aboutSpouse(
        amount("medSpouseAmount", "Spouse's medical expenses", "Spouse's medical expenses")),
    aboutSpouse(amount("medSpousePremiums", "Spouse's private health plan premiums")),
    aboutSpouse(amount("medSpouseTravel", "Spouse's medical travel expenses")),
    aboutSpouse(amount("medSpouseAttendant", "Spouse's attendant care expenses")),
    aboutSpouse(amount("medSpouseOther", "Spouse's other medical expenses")),
    headed(table("dependantMedical", "Dependants' medical expenses (one row a dependant)",
                 "Dependants' medical expenses"),
           QV_DEPENDANT_MEDICAL_COLUMNS),
    amount("politicalContributions", "Federal political contributions",
           "Federal political contributions"),
    over("40400", "Net federal tax"),
    memo("40424"),
    less("40425"),
    less("40427"),
    total("42900"),
    role("foreignTaxCredit", "Line 40500: Federal foreign tax credit", FieldPart::Less),
    total("40600"),
    less("41000"),
    less("41200"),
    memo("41300"),
    less("41400"),
    total("41700"),
    line("41500"),
    role("additionalTaxes", "Line 41800: Special taxes", FieldPart::Adds),
    total("42000"),
    line("42100", "Total payable"),
    line("42120"),
    line("42200"),
    line("42800"),
};

// The credits add up to line 48200 and the difference from line 43500 is the refund or the
// balance owing.
const FieldDescriptionRow kRefundOrBalance[] = {
    total("43500", "Refund or balance owing"),
    starts("43700"),
    less("43800"),
    line("44000"),
    line("44800"),
    line("45000"),
    line("45300"),
    line("45350"),
    line("45355"),
    role("t3Box38Amount", "Line 45600: Part XII.2 trust tax credit (T3 box 38)", FieldPart::Adds),
    line("45700"),
    role("taxInstalmentsPaid", "Line 47600: Tax paid by instalments", FieldPart::Adds),
    line("47555"),
    line("47900"),
    total("48200"),
    shownResult("48400"),
    shownResult("48500"),
    amount("instalmentInterest", "Interest on late or insufficient instalments"),
};

// The summary of the return (the Result page and its printout): the person, the lines of the
// result, the estimates, and the two choices that stay editable there.
const FieldDescriptionRow kSummary[] = {
    text("fullName", "Name", "Person"),
    text("sin", "Social insurance number (SIN)"),
    total("15000"),
    total("23600"),
    total("26000"),
    line("42000"),
    line("42800"),
    line("42100"),
    line("42120"),
    total("43500"),
    line("43700"),
    total("48200"),
    total("48400"),
    total("48500"),
    amount("contributionRoom",
           "RRSP room earned in 2025 (estimate, before unused room carried forward)", "Estimates"),
    amount("gstCredit", "GST/HST credit (estimate)"),
    amount("childBenefit", "Canada child benefit (estimate)"),
    amount("provincialBenefit", "Provincial or territorial benefits (estimate)"),
    answer("noBenefit", "Leave out the Canada child benefit estimate", "noYes"),
    answer("gstRecipient", "You receive the GST/HST credit for your family", "noYes"),
};

const FieldDescriptionTable kTables[] = {
    describe(CTaxData_Form::KindForm, FormType::T1, kIdentification, "Identification"),
    describe(CTaxData_Form::KindForm, FormType::T1, kIncome, "Income"),
    describe(CTaxData_Form::KindForm, FormType::T1, kDeductions, "Deductions"),
    describe(CTaxData_Form::KindForm, FormType::T1, kCreditsAndTax, "Credits and Tax"),
    describe(CTaxData_Form::KindForm, FormType::T1, kRefundOrBalance, "Refund or Balance"),
    describe(CTaxData_Form::KindForm, FormType::T1KS, kSummary),
};

} // namespace

const FieldDescriptionTable *t1DescriptionTables(std::size_t &count)
{
    count = sizeof(kTables) / sizeof(kTables[0]);
    return kTables;
}
