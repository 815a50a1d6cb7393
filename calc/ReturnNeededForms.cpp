// The forms a person's own return makes necessary: the CPP or QPP form of the self-employed,
// the T691 of a return that may owe minimum tax and the T2038(IND) of the T1229's credits
// and of the T5013 slips' investment tax credit.
#include "calc/ReturnNeededForms.h"

#include "calc/AmountTests.h"
#include "calc/MinimumTax.h"
#include "marrow/FederalForms.h"
#include "marrow/FederalRates2025.h"
#include "marrow/TaxData_T1New.h"
#include "marrow/TypeCodes.h"
#include "model/PersonForms.h"

#include <algorithm>

namespace {

// CPP/QPP modes: 1 Schedule 8, 2 the RC381.
constexpr int kScheduleEightMode = 1;
constexpr int kRc381Mode = 2;

} // namespace

double adjustedTaxableIncomeAtMost(const TaxData_T1New &t1)
{
    using namespace FederalRates2025;
    return t1.f26000 + std::max(0.0, t1.f12700.value()) +
           kMinimumTaxDisallowedShare * MinimumTax::partlyAllowedDeductions(t1) +
           std::max(0.0, t1.f24900.value()) +
           kMinimumTaxGiftedSecuritiesShare * std::max(0.0, t1.t1170Gain.value());
}

std::vector<int> returnNeededForms(const TaxData_T1New &t1, bool electedCppIncome)
{
    std::vector<int> forms;
    if (t1.HasSelfEmploymentIncome() || electedCppIncome) {
        if (t1.cppMode == kScheduleEightMode)
            forms.push_back(FormType::SCH8);
        else if (t1.cppMode == kRc381Mode)
            forms.push_back(FormType::RC381);
    }
    // The minimum tax does not apply to the return of a person who died in the year.
    if (!t1.IsDeceased() &&
        exceeds(adjustedTaxableIncomeAtMost(t1), FederalRates2025::kMinimumTaxExemption))
        forms.push_back(FormType::T691);
    return forms;
}

std::vector<int> IndividualTaxData::returnNeededForms()
{
    const TaxData_T1New *t1 = t1Form();
    if (!t1)
        return {};
    const auto *cpt20 = formOf<TaxData_CPT20_New>(*this, FormType::CPT20);
    std::vector<int> forms = ::returnNeededForms(*t1, cpt20 && cpt20->hadElectedIncomeToPayCPP());
    // The capital gains deduction is reduced by the cumulative net investment loss, which the
    // T936 works out from this year's investment income and expenses: a T657 never goes without
    // it, as Schedule 3 does not when the slips bring it.
    if (hasForm(FormType::T657))
        forms.push_back(FormType::T936);
    // The flow-through expenditures of the T1229 that earn the mineral or critical mineral
    // exploration tax credit are claimed on the T2038(IND), which gives line 41200.
    // So is the investment tax credit a partnership allocates on the T5013 slips.
    const auto *t1229 = formOf<CTaxData_T1229>(*this, FormType::T1229);
    if ((t1229 && (isPositive(t1229->mineralExploration) ||
                   isPositive(t1229->criticalMineralExploration))) ||
        isPositive(t1->t5013WAmount))
        forms.push_back(FormType::T2038);
    return forms;
}
