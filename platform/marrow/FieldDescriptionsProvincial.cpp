// What a person reads of the provincial tax form (the province's 428) a province plug-in fills:
// its lines in the form's order, each with the line number the 428s print where they print one.
// Every line is the calculation's but the political contributions, which the person types.
#include "marrow/FieldDescriptionRows.h"
#include "marrow/TypeCodes.h"

namespace {

using namespace rows;

const FieldDescriptionRow kProvincialTax[] = {
    amount("taxableIncome", "Taxable income (line 26000 of your return)", "Tax on taxable income"),
    amount("basicTax", "Tax on taxable income at the provincial or territorial rates"),
    amount("disabilityAmount",
           "Line 58440: Disability amount for self (with the supplement for a person under 18)",
           "Non-refundable tax credits"),
    amount("tuitionAmount",
           "Line 58560: Your tuition and education amounts (provincial Schedule 11)"),
    amount("tuitionCarriedForward",
           "Unused provincial tuition and education amounts to carry forward to a future year"),
    amount("spouseTransfer", "Line 58640: Amounts transferred from your spouse or common-law "
                             "partner (provincial Schedule 2)"),
    amount("dependantsMedical",
           "Line 58729: Allowable amount of medical expenses for other dependants"),
    amount("creditAmounts",
           "Line 58800: Total of the provincial non-refundable tax credit amounts"),
    amount("credits", "Line 61500: Provincial non-refundable tax credits (the amounts at the "
                      "lowest rate, with donations and gifts)"),
    amount("splitIncomeTax", "Line 61510: Tax on split income (Form T1206)", "Tax"),
    amount("surtax", "Ontario surtax"),
    amount("dividendCredit", "Line 61520: Provincial dividend tax credit"),
    amount("minimumTaxCarryover", "Provincial minimum tax carryover (share of line 40427)"),
    amount("additionalMinimumTax", "Additional tax for minimum tax purposes (Form T691)"),
    amount("taxReduction",
           "Tax reduction (Ontario, British Columbia) or Nova Scotia age tax credit"),
    amount("lowIncomeCredit", "Low-income tax reduction, or Ontario's low-income individuals and "
                              "families tax (LIFT) credit (line 62140)"),
    amount("foreignTaxCredit", "Provincial foreign tax credit (Form T2036)"),
    amount("politicalContributions", "Provincial political contributions made in 2025"),
    amount("politicalCredit", "Provincial political contribution tax credit"),
    amount("healthPremium", "Ontario health premium"),
    result("provincialTax", "Line 42800: Provincial or territorial tax"),
    number("daysInCanada", "Days of the year you were resident in Canada", "Residence"),
    number("daysInYear", "Days in the year"),
};

const FieldDescriptionTable kTables[] = {
    describe(CTaxData_Form::KindForm, FormType::PROV428, kProvincialTax),
};

} // namespace

const FieldDescriptionTable *provincialDescriptionTables(std::size_t &count)
{
    count = sizeof(kTables) / sizeof(kTables[0]);
    return kTables;
}
