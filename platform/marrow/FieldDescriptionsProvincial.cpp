// What a person reads of the provincial forms a province plug-in fills (the province's 428 with
// the refundable credits of its 479, and Ontario's ON479-A): their lines in the forms' order,
// each with the line number the forms print where they print one. Every line is the
// calculation's, so none is typed.
#include "marrow/FieldDescriptionRows.h"
#include "marrow/TypeCodes.h"

namespace {

using namespace rows;

const FieldDescriptionRow kProvincialTax[] = {
    amount("taxableIncome", "Taxable income (line 26000 of your return)", "Tax on taxable income"),
    amount("basicTax", "Tax on taxable income at the provincial or territorial rates"),
    amount("creditAmounts", "Line 58800: Total of the provincial non-refundable tax credit amounts",
           "Non-refundable tax credits"),
    amount("credits", "Line 61500: Provincial non-refundable tax credits (the amounts at the "
                      "lowest rate, with donations and gifts)"),
    amount("splitIncomeTax", "Line 61510: Tax on split income (Form T1206)", "Tax"),
    amount("surtax", "Ontario surtax"),
    amount("dividendCredit", "Line 61520: Provincial dividend tax credit"),
    amount("taxReduction",
           "Tax reduction (Ontario, British Columbia) or Nova Scotia age tax credit"),
    amount("lowIncomeCredit", "Low-income tax reduction, or Ontario's low-income individuals and "
                              "families tax (LIFT) credit (line 62140)"),
    amount("healthPremium", "Ontario health premium"),
    result("provincialTax", "Line 42800: Provincial or territorial tax"),
    number("daysInCanada", "Days of the year you were resident in Canada", "Residence"),
    number("daysInYear", "Days in the year"),
    amount("careCredit",
           "Line 63050: Ontario childcare access and relief from expenses (CARE) tax credit "
           "(Schedule ON479-A)",
           "Refundable credits (Form 479)"),
    amount("costOfLivingIncome",
           "Adjusted net income for the cost of living tax credit (line 5 of Form NT479 or "
           "Form NU479)"),
    amount("costOfLivingCredit",
           "Cost of living tax credit: basic credit (line 62460 of Form NT479, line 8 of Form "
           "NU479)"),
    amount("costOfLivingSupplement",
           "Cost of living tax credit supplement (Form NT479), or the supplement for single "
           "parents (line 63940 of Form NU479)"),
    result("refundableCredits", "Line 47900: Provincial or territorial credits"),
};

// Schedule ON479-A: the child care expenses deduction at the rate the family income sets.
const FieldDescriptionRow kOntarioCare[] = {
    amount("childCareExpenses", "Line 21400: Child care expenses deduction (Form T778)"),
    amount("familyIncome", "Adjusted family income: your net income (line 23600) and your "
                           "spouse's or common-law partner's"),
    number("creditRate", "CARE tax credit rate for the adjusted family income (%)"),
    result("credit", "Line 63050: Ontario childcare access and relief from expenses (CARE) tax "
                     "credit (line 47900 of your return)"),
};

const FieldDescriptionTable kTables[] = {
    describe(CTaxData_Form::KindForm, FormType::PROV428, kProvincialTax),
    describe(CTaxData_Form::KindForm, FormType::ON479A, kOntarioCare),
};

} // namespace

const FieldDescriptionTable *provincialDescriptionTables(std::size_t &count)
{
    count = sizeof(kTables) / sizeof(kTables[0]);
    return kTables;
}
