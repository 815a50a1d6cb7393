// The return-level checks of the CPP/QPP and EI contributions (Schedules 8 and 13, the RC381),
// with the beneficiary, self-employment province and Schedule 9 checks that run beside them.
#include "calc/ReturnChecks.h"

#include "brevant/BrevantForms.h"
#include "marrow/FederalForms.h"
#include "marrow/FederalSchedules.h"
#include "marrow/TypeCodes.h"

namespace {

// The beneficiary amount must reach this (more than $1).
constexpr double kBeneficiaryMinimum = 1.5;

} // namespace

void ReturnChecks::beneficiaryAndCppChecks(ReturnCheckContext &c)
{
    TaxData_T1New &t1 = c.t1;
    if (auto *schD = c.form<TaxData_T1248SchD>(FormType::T1248SCHD)) {
        CString text;
        if (schD->ValidateWithT1(c.edition, text, t1.factualResident, t1.statusInt1,
                                 t1.IsImmigrant(), t1.IsEmmigrant()) > 0)
            c.group.m_msgs.push_back(text);
    }
    if (t1.beneficiaryFlag != 0 &&
        (c.person.countSlipsOfType(SlipType::T3) == 0 || !t1.deceasedFlag))
        c.group.addMsg("Tax beneficiary for deceased person requires a T3 slip in the return.");
    if (t1.beneficiaryFlag != 0 && exceeds(kBeneficiaryMinimum, t1.f52080))
        c.group.addMsg("Tax beneficiary amount (Field 52080) must be more than $1.");
    if (c.person.hasSelfEmploymentForms() && t1.selfEmploymentProvince == 0)
        c.group.addMsg("Self-employment activity is claimed, please enter the province for "
                       "self-employment on page 1 of form T1.");

    const bool sch8 = c.present(FormType::SCH8);
    const bool rc381 = c.present(FormType::RC381);
    const int mode = t1.cppMode;
    if (mode == 0 && sch8)
        c.group.addMsg("Schedule 8 is not needed, please remove it.");
    if (mode == 1 && !sch8)
        c.group.addMsg("Please add schedule 8 into tax return to calculate CPP contribution.");
    if ((mode == 0 || mode == 1) && rc381)
        c.group.addMsg("Please remove form RC381, it's not needed.");
    if (mode == 2 && sch8)
        c.group.addMsg("Schedule 8 is not needed, please remove it.");
    if (mode == 2 && !rc381)
        c.group.addMsg("Please add form RC381 to tax return to calculate CPP/QPP contribution.");
}

void ReturnChecks::schedule13Checks(ReturnCheckContext &c)
{
    TaxData_T1New &t1 = c.t1;
    auto *sch13 = c.form<TaxData_Sch13>(FormType::SCH13);
    // The premium is worked out on partnership income (line 12200) as well as on the
    // self-employment lines.
    const bool earnings = t1.HasSelfEmploymentIncome() || isNonZero(t1.f12200);
    if (isPositive(t1.f31217) &&
        (!sch13 || (!isNonZero(sch13->f54493) && !isNonZero(sch13->f54494) && !earnings)))
        c.group.addMsg("Field 31217 requires an amount in Field 54493, or 54494 of Schedule 13 or "
                       "a self-employment income.");
    if (sch13 && exceeds(sch13->f54493, t1.f10100))
        c.group.addMsg("Field 54493 of Schedule 13 cannot be greater than field 10100 of T1.");
    if (sch13 && isNonZero(sch13->f54494)) {
        auto *t90 = c.form<TaxData_T90>(FormType::T90);
        if (!t90 || exceeds(sch13->f54494, t90->f10000))
            c.group.addMsg(
                "Field 54494 of Schedule 13 cannot be greater than field 10000 of form T90.");
    }
    if (sch13 && isNonZero(sch13->f53550)) {
        auto *t2204 = c.form<TaxData_T2204_New>(FormType::T2204);
        if (!t2204 || t2204->insurableEarnings < 1 || !t1.HasSelfEmploymentIncome2(0))
            c.group.addMsg("Field 53550 in Schedule 13 requires at least one self-employment "
                           "form and a T4 tax slip showing EI insurable earning.");
    }
    if (isNonZero(c.totals.t4Box55EiExempt) && (!sch13 || !isNonZero(sch13->f54493)))
        c.group.addMsg(
            "PPIP amount in box 55 of T4 slip requires an amount in field 54493 of Schedule 13.");
}

void ReturnChecks::scheduleNineAndCppChecks(ReturnCheckContext &c)
{
    TaxData_T1New &t1 = c.t1;
    auto *sch3 = c.form<TaxData_Sch3>(FormType::SCH3);
    if (c.present(FormType::T1170) && !sch3)
        c.group.addMsg("Please add form federal Schedule 3 to your tax return when you have form "
                       "T1170 in tax return already.");
    if (auto *sch9 = c.form<TaxData_Sch9>(FormType::SCH9)) {
        // The gifts of property typed at lines 33700 and 33900, not the figures the calculation
        // keeps under those names (the donations claimed and their credit).
        const bool related = sch3 && sch3->hasGiftRelatedAmount();
        if (isNonZero(sch9->giftsOfDepreciableProperty) && !related)
            c.group.addMsg("You entered an amount in line 33700 of Schedule 9, please enter the "
                           "related entry in schedule 3.");
        if (isNonZero(sch9->giftsOfCapitalProperty) && !related)
            c.group.addMsg("You entered an amount in line 33900 of Schedule 9, please enter the "
                           "related fields in schedule 3.");
    }
    const bool selfEmployment =
        !c.bankrupt &&
        isNonZero(t1.f12200 + t1.f13500 + t1.f13700 + t1.f13900 + t1.f14100 + t1.f14300) &&
        t1.cppMonths > 0;
    if (selfEmployment && t1.cppMode == 1 && !c.present(FormType::SCH8))
        c.group.addMsg("Schedule 8 should be included in the tax return if field 122, 135, 137, "
                       "139, 141 or 143 of T1 is claimed.");
    if (selfEmployment && t1.cppMode == 2 && !c.present(FormType::RC381))
        c.group.addMsg("Form RC381 is needed since field 12200, 13500, 13700, 13900, 14100 or "
                       "14300 of T1 is claimed.");
    if (auto *t1212 = c.form<TaxData_T1212New>(FormType::T1212)) {
        // The shares sold, as the schedule takes them now: the gain typed at line 13100 or
        // the shares listed.
        if (isNonZero(t1212->f65210) && (!sch3 || !sch3->hasShareSale()))
            c.group.addMsg("Field 65210 in form T1212 requires an entry at field 13200 of "
                           "Schedule 3.");
    }
}
