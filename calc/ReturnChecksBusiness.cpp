// The return-level checks of the business, rental, fishing and farming forms and the other
// forms that need an entry on the T1.
#include "calc/ReturnChecks.h"

#include "brevant/BrevantForms.h"
#include "marrow/BusinessForms.h"
#include "marrow/CPostCodeInfo.h"
#include "marrow/FederalForms.h"
#include "marrow/FormTables.h"
#include "marrow/TypeCodes.h"

#include <utility>

namespace {

// A rental loss counts from here.
constexpr double kRentalLoss = -0.01; // one cent

} // namespace

void ReturnChecks::otherFormChecks(ReturnCheckContext &c)
{
    TaxData_T1New &t1 = c.t1;
    if (auto *t1172 = c.form<TaxData_T1172New>(FormType::T1172)) {
        // Line 68280 here is the part of the payments of line 68270 that is taxed, not a
        // second payment, so the payments are counted once.
        if (exceeds(t1172->f68270, t1.f13000))
            c.group.addMsg("Field 68270 and field 68280 in form T1172 cannot be greater than "
                           "field 13000 of T1.");
    }
    if (auto *t5004 = c.form<TaxData_T5004>(FormType::T5004)) {
        if (exceeds(t1.support67650, t5004->f6765))
            c.group.addMsg("The supporting field 67650 is claimed for box 11 of T5003 slip, or "
                           "for field 22400, 23200 of form T1, or in form T5013, T776, T1163, "
                           "T2042, T2124, T2121. Please also enter the full amount of field 6765 "
                           "in form T5004.");
    }
    if (exceeds(kRentalLoss, t1.f12600)) {
        for (const TaxDataEntryStru *entry : c.person.formEntriesOfType(FormType::T776)) {
            const auto *t776 = dynamic_cast<const TaxData_T776New *>(entry->data);
            if (t776 && exceeds(kRentalLoss, t776->netRental) &&
                isPositive(t776->capitalCostAllowance)) {
                c.group.addMsg("Please lower CCA claim amount (Field 9936) in Rental form T776, "
                               "CCA claim cannot create/increase a rental loss.");
                break;
            }
        }
    }
    double taxWithheld = 0;
    for (const TaxDataEntryStru *entry : c.person.formEntriesOfType(FormType::T2121)) {
        if (const auto *t2121 = dynamic_cast<const TaxData_T2121New *>(entry->data))
            taxWithheld += t2121->f5345;
    }
    if (c.totals.t4fBox14TaxDeducted > 0 && !isNonZero(taxWithheld))
        c.group.addMsg("You reported income tax deducted in T4F tax slip, however, you didn't "
                       "enter box 14 of the T4F slip as supporting field 5345 income with tax "
                       "withheld at the bottom on page 1 of form T2121.");
    if (t1.t4fFlag && t1.fishingCount == 0)
        c.group.addMsg("You added fishing related T4 slip in tax return, you also need to add "
                       "form T2121 to report the details of fishing activity.");
    if (c.present(FormType::T929) && t1.disabilityFlag == 0)
        c.group.addMsg("Form T929 can be included in the tax return only when disability amount "
                       "is claimed on field 316 of Schedule 1.");
    // Line 22900 as the return claims it: the deductions of the T777, TL2 and RC359.
    if (!isNonZero(t1.employmentExpenses) &&
        (c.person.hasForm(FormType::T777) || c.person.hasForm(FormType::T777S) ||
         c.person.hasForm(FormType::TL2)))
        c.group.addMsg("Please remove form T777/T777S or TL2 from the tax return, because there "
                       "is no work expense claimed on line 22900 of T1.");
}

void ReturnChecks::businessFormChecks(ReturnCheckContext &c)
{
    const CPostCodeInfo &postCodes = CPostCodeInfo::GetInstance();
    const int province = c.person.m_province;
    const auto fromProvince = [&](const CString &postCode) {
        return postCodes.IsPostCodeFromProv(postCode.left(3), province);
    };
    int t4IncomeCount = 0;
    for (const TaxDataEntryStru *entry : std::as_const(c.person.m_formList)) {
        switch (entry->type) {
        case FormType::T1163:
            if (const auto *t1163 = dynamic_cast<const TaxData_T1163New *>(entry->data)) {
                if (t1163->farmsteadProvince != c.t1.getMainTaxProvince())
                    c.group.addMsg("The province of main farmstead is not same as residence "
                                   "province on Dec. 31.");
                if (!fromProvince(t1163->businessPostalCode))
                    c.group.addMsg("Postcode in form T1163 indicates you are NOT doing business "
                                   "in the tax province. Please correct the postcode or the tax "
                                   "return is NOT eligible for NETFILE/EFILE service.");
            }
            break;
        case FormType::T2042:
            if (const auto *t2042 = dynamic_cast<const TaxData_T2042New *>(entry->data)) {
                if (!fromProvince(t2042->businessPostalCode))
                    c.group.addMsg("Postcode in form T2042 indicates you are NOT doing business "
                                   "in the tax province. Please correct the postcode or the tax "
                                   "return is NOT eligible for NETFILE/EFILE service.");
            }
            break;
        case FormType::T2125:
        case FormType::T2125C:
            if (const auto *t2125 = dynamic_cast<const TaxData_T2125_New *>(entry->data)) {
                if (!fromProvince(t2125->businessPostalCode))
                    c.group.addMsg(entry->type == FormType::T2125
                                       ? "Postcode in form T2125 indicates you are NOT doing "
                                         "business in the tax province. Please correct the "
                                         "postcode or the tax return is NOT eligible for "
                                         "NETFILE/EFILE service."
                                       : "Postcode in Commission form indicates you are NOT "
                                         "doing business in the tax province. Please correct the "
                                         "postcode or the tax return is NOT eligible for "
                                         "NETFILE/EFILE service.");
                if (t2125->t4Income != 0)
                    ++t4IncomeCount;
            }
            break;
        default:
            break;
        }
    }
    if (t4IncomeCount > 0 && c.person.countSlipsOfType(SlipType::T4) == 0)
        c.group.addFormattedMsg("There is no [%s] tax slip in the return.", "T4");
    else if (t4IncomeCount == 0 && c.totals.t4PlacementAgencySeen)
        c.group.addMsg("You claimed placement agency income in T4 slip; however, you didn't "
                       "report the income in any self-employment business form.");
    if (c.person.hasForm(FormType::T1163) && GetCAISFormTypeFromProv(province) != FormType::T1163)
        c.group.addMsg("Remove form T1163 since it's not allowed in this tax province.");
    if (c.person.hasForm(FormType::T1273) && GetCAISFormTypeFromProv(province) != FormType::T1273)
        c.group.addMsg("Remove form T1273 since it's not allowed in this tax province.");
    if (c.person.countFormsOfType(FormType::T2125) == 0 && c.totals.t1204Count > 0)
        c.group.addFormattedMsg("Tax form %s is needed because %s.", "T2125",
                                "tax slip T1204 is entered into tax return");
    // Business income a slip reports outside employment income reaches its line only through a
    // business statement: a T2125, or its commission form (docs/TaxFigures2025.md, "business
    // income on slips").
    if (c.person.countFormsOfType(FormType::T2125) + c.person.countFormsOfType(FormType::T2125C) ==
        0) {
        const struct
        {
            double amount;
            const char *why;
        } slipIncome[] = {
            {c.totals.t4aBox20, "tax slip T4A has self-employed commissions in box 20"},
            {c.totals.t4aBox48, "tax slip T4A has fees for services in box 48"},
            {c.totals.t4AmountB, "tax slip T4 has placement or employment agency workers' gross "
                                 "earnings in code 81"},
            {c.totals.t4AmountC, "tax slip T4 has taxi and other passenger vehicle drivers' gross "
                                 "earnings in code 82"},
            {c.totals.t4AmountD,
             "tax slip T4 has barbers' or hairdressers' gross earnings in code 83"},
        };
        for (const auto &income : slipIncome) {
            if (isPositive(income.amount))
                c.group.addFormattedMsg("Tax form %s is needed because %s.", "T2125", income.why);
        }
    }
}
