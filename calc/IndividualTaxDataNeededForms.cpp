// IndividualTaxData's forms a return needs: those the person must have once a record is read
// or a return is made, from the province's mandatory forms, the slips' sums and the return's
// own figures.
#include "model/IndividualTaxData.h"

#include "brevant/FormFactory.h"
#include "calc/AmountTests.h"
#include "calc/SlipTotals.h"
#include "marrow/FormTables.h"
#include "marrow/TaxData_T1KSNew.h"
#include "marrow/TaxData_T1New.h"
#include "marrow/TypeCodes.h"

#include <algorithm>
#include <set>

void IndividualTaxData::afterLoad(Edition edition)
{
    if (!hasForm(FormType::T1))
        return;
    addMandatoryForms(edition, m_province);
    for (int row = 1; row < Global_TaxWizard_Num; ++row)
        findWizardData(Global_TaxWizard_Info[row].type, Global_TaxWizard_Info[row].createAfterLoad);
}

void IndividualTaxData::addMandatoryForms(Edition edition, int province)
{
    getForm(FormType::T1KS, 0, true);
    if (!getForm(FormType::T1, 0, true))
        return; // more than one T1
    const TaxData_T1New *t1 = t1Form();
    if (t1 && t1->reFileFlag != 0) {
        // The summary as it stood, for the re-filing to compare with.
        TaxDataEntryStru *copy = nullptr;
        if (!hasForm(FormType::T1KSREFILE)) {
            copy = findFormEntry(FormType::T1KSREFILE, 0, true);
        } else if ((copy = findFormEntry(FormType::T1KSREFILE, 0, false)) && !copy->data) {
            copy->data = createFederalForm(FormType::T1KSREFILE);
        } else {
            copy = nullptr;
        }
        TaxDataEntryStru *summary = findFormEntry(FormType::T1KS, 0, false);
        auto *target = copy ? dynamic_cast<TaxData_T1KSNew *>(copy->data) : nullptr;
        auto *source = summary ? dynamic_cast<TaxData_T1KSNew *>(summary->data) : nullptr;
        if (target && source)
            target->copyValuesFrom(*source);
    }
    if (edition == Edition::EFile)
        getForm(FormType::T183, 0, true);

    // One summing serves every row: the forms it adds and the codes it names do not change
    // from one row to the next.
    SlipTotals totals;
    std::set<int> slipForms;
    SumSlips(totals, slipForms);
    auto ensure = [&](int type) {
        if (!hasForm(type) && isFormNeeded(type, slipForms))
            getForm(type, 0, true);
    };
    for (int i = 0; i < Federal_Forms_Num; ++i)
        ensure(Federal_Forms_Info[i]);
    if (province >= 0 && province <= ProvinceCode::LAST) {
        const ProvinceFormList &rows = Province_Forms_Info[province];
        for (int i = 0; i < rows.count; ++i)
            ensure(rows.rows[i].type);
    }
}

bool IndividualTaxData::isFormNeeded(int type)
{
    SlipTotals totals;
    std::set<int> slipForms;
    SumSlips(totals, slipForms);
    return isFormNeeded(type, slipForms);
}

bool IndividualTaxData::isFormNeeded(int type, const std::set<int> &slipForms)
{
    if (IsFormMandatory(Edition::NetFile, m_province, type))
        return true;
    const TaxData_T1New *t1 = t1Form();
    if (type == FormType::T1KSREFILE && t1 && t1->reFileFlag != 0)
        return true;
    if (slipForms.count(type) && (type != FormType::T2209 || countFormsOfType(FormType::T2209) < 2))
        return true;
    // The worksheet pass 1 adds for the OAS pension (line 11300) or EI benefits (line 11900).
    if (type == FormType::WSD1 && t1 && (isNonZero(t1->f11300) || isNonZero(t1->f11900)))
        return true;
    const std::vector<int> own = returnNeededForms();
    return std::find(own.begin(), own.end(), type) != own.end();
}
