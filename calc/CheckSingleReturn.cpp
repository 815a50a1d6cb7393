// IndividualTaxData::CheckSingleReturn: each item's own checks, the slip totals, the return level.
#include "calc/ReturnChecks.h"

#include "marrow/FederalForms.h"
#include "marrow/FederalSchedules.h"
#include "marrow/FormTables.h"
#include "marrow/TypeCodes.h"

namespace {

// The item's own messages; the group goes into the list only when the item asks for it.
void checkItem(Edition edition, const TaxDataEntryStru &entry, int kind,
               std::list<ValidationMsgGroup *> &groups)
{
    if (!entry.data)
        return;
    QStringList messages;
    if (!entry.data->validate(edition, messages))
        return;
    auto *group = new ValidationMsgGroup;
    group->m_kind = kind;
    group->m_type = entry.type;
    for (const QString &text : messages)
        group->m_msgs.push_back(CString(text));
    groups.push_back(group);
}

bool isT2091(int type)
{
    return type == FormType::T2091 || type == FormType::T2091WS;
}

// The province's own checks, which its plug-in makes on the federal forms it reads.
void provincialChecks(ReturnCheckContext &c)
{
    c.person.m_provsTaxMgr.collectProvincialCheckMessages(
        c.group.m_msgs, &c.t1, c.form<TaxData_Sch2>(FormType::SCH2),
        c.form<TaxData_Sch5>(FormType::SCH5), c.form<TaxData_Sch9>(FormType::SCH9),
        c.form<TaxData_Sch11>(FormType::SCH11), c.form<TaxData_T691New>(FormType::T691),
        c.form<TaxData_T1206New>(FormType::T1206));
}

// The return-level checks in the order their messages are shown; the province's own come
// between the status checks and the rest.
void runReturnChecks(ReturnCheckContext &c)
{
    using namespace ReturnChecks;
    slipChecks(c);
    efilerChecks(c);
    beneficiaryAndCppChecks(c);
    spouseAndDependantChecks(c);
    schedule13Checks(c);
    ageAndImmigrationChecks(c);
    provincialChecks(c);
    scheduleNineAndCppChecks(c);
    investmentLossChecks(c);
    capitalGainChecks(c);
    benefitChecks(c);
    rrspAndElectionChecks(c);
    bankruptcyAndSplitChecks(c);
    minimumTaxChecks(c);
    otherFormChecks(c);
    businessFormChecks(c);
}

} // namespace

int IndividualTaxData::CheckSingleReturn(Edition edition, std::list<ValidationMsgGroup *> &groups)
{
    TaxData_T1New *t1 = t1Form();
    if (!t1)
        return int(groups.size());
    const bool bankrupt = t1->IsBankrupt();
    // The item checks may not change the lists; copies keep the walks safe all the same.
    const QList<TaxDataEntryStru *> slips = m_slipList;
    for (const TaxDataEntryStru *entry : slips)
        checkItem(edition, *entry, ValidationMsgGroup::KindSlip, groups);
    const QList<TaxDataEntryStru *> forms = m_formList;
    for (const TaxDataEntryStru *entry : forms) {
        // A pre-bankruptcy return carries no financial statements, but the T2091 forms.
        if (bankrupt && IsSFDForm(entry->type) && !isT2091(entry->type))
            continue;
        checkItem(edition, *entry, ValidationMsgGroup::KindForm, groups);
    }

    SlipTotals totals;
    std::set<int> neededForms;
    SumSlips(totals, neededForms);

    auto *group = new ValidationMsgGroup;
    group->m_kind = ValidationMsgGroup::KindReturn;
    ReturnCheckContext context{*this, *t1, totals, *group, edition, bankrupt};
    runReturnChecks(context);
    if (group->m_msgs.empty())
        delete group;
    else
        groups.push_back(group);
    return int(groups.size());
}
