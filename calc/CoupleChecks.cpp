// The review of one person with the couple checks: both spouses' returns looked at together.
#include "calc/AmountTests.h"
#include "calc/ValidationMsgGroup.h"
#include "marrow/CSharableTaxData_Form.h"
#include "marrow/FederalForms.h"
#include "marrow/FederalRates2025.h"
#include "marrow/FederalSchedules.h"
#include "marrow/FormTables.h"
#include "marrow/TaxData_T1New.h"
#include "marrow/TypeCodes.h"
#include "model/FamilyTaxData.h"
#include "model/PersonForms.h"
#include "ordane/AmountTolerance.h"

#include <functional>

namespace {

constexpr int kAdoptedChildren = 6;
// The adoption expenses maximum (per child) and the home buyers' amount (line 31270) are each a
// limit of both returns together.
using FederalRates2025::kAdoptionMaximum;
using FederalRates2025::kHomeBuyersMaximum;

// Net income without the child care benefit, with the net-income adjustment (amount N).
double adjustedIncome(const TaxData_T1New &t1)
{
    return t1.f23600 - t1.uccbAmount + t1.childCareIncome;
}

// A person's part of a shared slip or form, as the slip totals count it: at most the whole and
// never below nothing.
double countedPart(const CSharableTaxData_Form &shared)
{
    return qBound(0.0, shared.sharePercent.value(), kWholePercent);
}

// The slips and forms shared with the partner whose two parts add up to more than the whole:
// each spouse's return counts its own part, so some of the amounts count twice (a pair stored
// before the parts were held together may stand at 100 and 100).
void overSharedEntries(const QList<TaxDataEntryStru *> &own,
                       const QList<TaxDataEntryStru *> &partners, bool slips,
                       const std::function<void(const QString &)> &add)
{
    for (const TaxDataEntryStru *entry : own) {
        const auto *shared = entry->linkedId > 0
                                 ? dynamic_cast<const CSharableTaxData_Form *>(entry->data)
                                 : nullptr;
        if (!shared)
            continue;
        for (const TaxDataEntryStru *twin : partners) {
            const auto *other = twin->id == entry->linkedId && twin->type == entry->type
                                    ? dynamic_cast<const CSharableTaxData_Form *>(twin->data)
                                    : nullptr;
            if (!other || !exceeds(countedPart(*shared) + countedPart(*other), 100.0))
                continue;
            const QString name =
                slips ? slipTitle(entry->type) + QStringLiteral(" slip") : formName(entry->type);
            add(QStringLiteral("The %1 shared with your spouse is counted more than once: your "
                               "sharing percentage (%2%) and your spouse's (%3%) add up to more "
                               "than 100%. Please correct the sharing percentages so that they "
                               "add up to 100%.")
                    .arg(name)
                    .arg(countedPart(*shared))
                    .arg(countedPart(*other)));
        }
    }
}

} // namespace

int IndividualTaxData::CheckCoupleReturn(Edition, std::list<CString> &messages,
                                         IndividualTaxData *partner)
{
    TaxData_T1New *own = t1Form();
    TaxData_T1New *other = partner ? partner->t1Form() : nullptr;
    if (!own || !other)
        return int(messages.size());
    const auto add = [&messages](const QString &text) { messages.push_back(CString(text)); };

    if ((own->maritalStatus == MaritalStatus::Widowed && !own->IsWidowedInTaxYear()) ||
        (other->maritalStatus == MaritalStatus::Widowed && !other->IsWidowedInTaxYear()))
        add("If you are widowed in the tax year, please check the box under marital status to "
            "indicate marital status changed in the tax year, so spouse related amount can be "
            "filed.");
    if (own->HasSpouse()) {
        const double q = adjustedIncome(*own);
        const double r = adjustedIncome(*other);
        const double u = own->uccbAmount;
        const double s = own->spouseUccbAmount;
        if (isPositive(u) && isPositive(q - r - u))
            add("UCCB must be claimed by your spouse because your spouse has lower net income.");
        else if (!isPositive(u) && isPositive(s) && isPositive(r - q - s))
            add("UCCB must be claimed by you because you have lower net income.");
    }
    // A claim is the person's answer on Schedule 5 together with the amount it gives; the
    // calculation works the amount out for anyone with a spouse, answered or not.
    const auto claimsSpouseAmount = [](IndividualTaxData &person, const TaxData_T1New &t1) {
        const auto *sch5 = formOf<TaxData_Sch5>(person, FormType::SCH5);
        return sch5 && sch5->spouseClaim != 0 && isPositive(t1.f30300);
    };
    if (claimsSpouseAmount(*this, *own) && claimsSpouseAmount(*partner, *other))
        add("Both spouses claimed spouse amount in schedule 5, only one should claim it.");
    if (isPositive(own->f30500) && isPositive(other->f30500))
        add("You and your spouse can NOT claim the amount at field 30500 at the same time.");
    for (int child = 1; child <= kAdoptedChildren; ++child) {
        if (exceeds(own->adoptionAmount(child) + other->adoptionAmount(child), kAdoptionMaximum))
            add(QString::asprintf(
                "The total of %s in both returns is more than %s.",
                QString::asprintf("field 31300 (adoption) for child %d", child)
                    .toUtf8()
                    .constData(),
                QString::asprintf("$%.2f", kAdoptionMaximum).toUtf8().constData()));
    }
    // The text names the limit tested.
    if (exceeds(own->f31270 + other->f31270, kHomeBuyersMaximum))
        add("The total of Home Buyer's Amount in field 31270 in both returns is more than "
            "$10,000.");
    // The tuition this Schedule 2 takes from the partner against the transfer the partner
    // designates on Schedule 11 (line 32700 of the paper schedule). Line 36000 also holds the
    // age, pension, disability and caregiver amounts, which need no Schedule 11, and the
    // calculation keeps the partner's own tuition claim under Schedule 11's "32700".
    if (auto *sch2 = formOf<TaxData_Sch2>(*this, FormType::SCH2)) {
        const double a = sch2->tuitionAmount;
        auto *sch11 = formOf<TaxData_Sch11>(*partner, FormType::SCH11);
        if (isNonZero(a) && (!sch11 || isPositive(a - sch11->transferToSpouse)))
            add("To claim an amount in field 36000 of Schedule 2, there has to be an even larger "
                "amount in field 32700 of spouse Schedule 11.");
    }
    auto *sch6 = formOf<TaxData_Sch6>(*this, FormType::SCH6);
    auto *partnerSch6 = formOf<TaxData_Sch6>(*partner, FormType::SCH6);
    if (sch6 && partnerSch6 && sch6->basicBenefitAnswer == 0 &&
        partnerSch6->basicBenefitAnswer == 0)
        add("Only one person between Married or Common-law couple can claim basic CWB benefit in "
            "schedule 6.");
    auto *t778 = formOf<TaxData_T778New>(*this, FormType::T778);
    auto *partnerT778 = formOf<TaxData_T778New>(*partner, FormType::T778);
    if (t778 && partnerT778 &&
        (t778->higherIncomeFlag1 != 0) == (partnerT778->higherIncomeFlag1 != 0))
        add("One tax return should claim it has higher net income in form T778 for child care "
            "expenses.");
    if (hasForm(FormType::T1032) != partner->hasForm(FormType::T1032))
        add("Please make sure form T1032 (Election to Split Pension) is presented in both coupled "
            "returns.");
    overSharedEntries(m_slipList, partner->m_slipList, true, add);
    overSharedEntries(m_formList, partner->m_formList, false, add);
    m_provsTaxMgr.collectProvincialCoupleMessages(messages, &partner->m_provsTaxMgr);
    return int(messages.size());
}

int FamilyTaxData::checkCouple(Edition edition, std::list<CString> &messages, bool forSpouse)
{
    if (!isCoupled())
        return 0;
    IndividualTaxData *own = forSpouse ? spouse() : taxpayer();
    IndividualTaxData *other = forSpouse ? taxpayer() : spouse();
    return own->CheckCoupleReturn(edition, messages, other);
}

int FamilyTaxData::collectCheckMessages(Edition edition, std::list<ValidationMsgGroup *> &groups,
                                        CString &name, bool forSpouse, bool withCouple)
{
    const bool coupled = isCoupled();
    if (forSpouse && !coupled)
        return 0;
    IndividualTaxData *person = forSpouse ? spouse() : taxpayer();
    CString fullName;
    if (person->getTextByKey(17, fullName))
        name = fullName;
    person->CheckSingleReturn(edition, groups);
    int count = int(groups.size());
    if (withCouple && coupled) {
        auto *group = new ValidationMsgGroup;
        group->m_kind = ValidationMsgGroup::KindCouple;
        checkCouple(edition, group->m_msgs, forSpouse);
        groups.push_back(group);
        count += int(group->m_msgs.size());
    }
    return count;
}
