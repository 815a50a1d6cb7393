// The return-level checks of investment income: investment losses (T936), capital gains
// (Schedule 3, T2091) and the minimum tax (T691).
#include "calc/ReturnChecks.h"

#include "brevant/BrevantForms.h"
#include "marrow/FederalForms.h"
#include "marrow/FederalSchedules.h"
#include "marrow/TypeCodes.h"

#include <initializer_list>

namespace {

const char kCheck43[] = "Field 68080, in form T936 or reported as supporting field, requires an "
                        "entry at field 14100, 14300 or 23200 of form T1.";
const char kCheck44[] = "Field 68100 in form T936 requires an entry of field 11400, 11500, 13000, "
                        "14100, 14300 or 25100 of form T1.";
const char kCheck45[] = "Field 68110 in form T936 requires an amount at field 13000 of T1.";
const char kT2091Answer[] =
    "Form T2091 is in the return, make sure field 17900 of Schedule 3 is properly answered.";

bool anyNonZero(std::initializer_list<double> amounts)
{
    for (double amount : amounts) {
        if (isNonZero(amount))
            return true;
    }
    return false;
}

} // namespace

void ReturnChecks::investmentLossChecks(ReturnCheckContext &c)
{
    TaxData_T1New &t1 = c.t1;
    auto *sch3 = c.form<TaxData_Sch3>(FormType::SCH3);
    auto *t936 = c.form<TaxData_T936New>(FormType::T936);
    const bool f68080Lines = anyNonZero({t1.f14100, t1.f14300, t1.f23200});
    const bool f68100Lines =
        anyNonZero({t1.f11400, t1.f11500, t1.f13000, t1.f14100, t1.f14300, t1.f25100});
    const bool f68110Lines = isNonZero(t1.f13000);
    if (t936) {
        if (isNonZero(t936->f68080) && !f68080Lines)
            c.group.addMsg(kCheck43);
        if (isNonZero(t936->f68100) && !f68100Lines)
            c.group.addMsg(kCheck44);
        if (isNonZero(t936->f68110) && !f68110Lines)
            c.group.addMsg(kCheck45);
        if (isNonZero(t936->f68150) && (!sch3 || !isNonZero(sch3->f17600)))
            c.group.addMsg("Field 68150 in Chart A of form T936 can only be claimed if there is "
                           "an entry at field 17599/17600 of Schedule 3.");
        // The calculation gives the T1 the T936's own lines as its supporting amounts; these
        // guard a T1 whose supporting amounts came from elsewhere.
        if (exceeds(t1.support68080, t936->f68080))
            c.group.addMsg("The supporting field 68080 is claimed for field 23200 of T1, or in "
                           "form T5013, T1163, and T2042. Please also enter the full amount of "
                           "field 6808 in form T936.");
        if (exceeds(t1.support68100, t936->f68100))
            c.group.addMsg("The supporting field 68100 is claimed for line 13000, 25100 of form "
                           "T1, or for box 26 of T3 tax slip, or box 24, 28 of T4A tax slip, or "
                           "in form T5013, T1163, and T2042. Please also enter the full amount "
                           "of field 68100 in form T936.");
        if (exceeds(t1.support68110, t936->f68110))
            c.group.addMsg("The supporting field 68110 is claimed for line 13000 of form T1, or "
                           "for box 28 of T4A slip. Please also enter the full amount of field "
                           "68110 in form T936.");
        if (!sch3 && isPositive(t936->f68140))
            c.group.addMsg("Field 68140 of form T936 needs an amount in field 17600 of "
                           "Schedule 3.");
        if (isPositive(t936->f68150) && exceeds(t1.support68150, t936->f68150))
            c.group.addMsg("The supporting field 68150 is claimed for box 21 of T3 tax slip. "
                           "Please also enter the full amount of field 68150 in form T936.");
    } else if (isNonZero(t1.support68100) || isNonZero(t1.support68110)) {
        c.group.addMsg("Please include form T936 in the tax return since supporting field "
                       "68100/68110 is claimed for line 13000 of T1.");
    }
    if (sch3 && isPositive(sch3->f17600) && (!t936 || exceeds(sch3->f17600, t936->f68140)))
        c.group.addMsg("Field 17599/17600 of Schedule 3 requires a greater amount in field 68140 "
                       "of Form T936.");
}

void ReturnChecks::capitalGainChecks(ReturnCheckContext &c)
{
    TaxData_T1New &t1 = c.t1;
    auto *sch3 = c.form<TaxData_Sch3>(FormType::SCH3);
    const int t2091 =
        c.person.countFormsOfType(FormType::T2091) + c.person.countFormsOfType(FormType::T2091WS);
    if (sch3) {
        const int answer = sch3->answer17900;
        if ((answer == 0 || answer == 1) && t2091 != 1)
            c.group.addMsg("There should be only one form T2091 in tax return according to Field "
                           "17900 of Schedule 3.");
        else if (answer == 2 && t2091 <= 1)
            c.group.addMsg("There should be two or more form T2091 in tax return according to "
                           "Field 17900 of Schedule 3.");
        else if (answer != 0 && answer != 1 && answer != 2 && t2091 > 0)
            c.group.addMsg(kT2091Answer);
        CString lifeEvents;
        const bool flipping = sch3->answer17905 == 0 && !sch3->getF17906LifeEvents(lifeEvents) &&
                              c.person.countFormsOfType(FormType::T2125) == 0;
        if (flipping)
            c.group.addMsg("Answer to field 17905 of Schedule 3 requires a form T2125 to report "
                           "property-flipping activities.");
        if (flipping && c.edition == Edition::NetFile && exceeds(0.0, t1.f13500))
            c.group.addMsg("A paper return is required by CRA since there is a net loss of "
                           "property-flipping activity reported.");
    } else if (t2091 > 0) {
        c.group.addMsg(kT2091Answer);
    }

    // The same requirements once more, the supporting amount standing in for an empty T936.
    auto *t936 = c.form<TaxData_T936New>(FormType::T936);
    const auto pick = [t936](const CFloatField *onForm, double support) {
        return t936 && isNonZero(*onForm) ? double(*onForm) : support;
    };
    if (isNonZero(pick(t936 ? &t936->f68080 : nullptr, t1.support68080)) &&
        !anyNonZero({t1.f14100, t1.f14300, t1.f23200}))
        c.group.addMsg(kCheck43);
    if (isNonZero(pick(t936 ? &t936->f68100 : nullptr, t1.support68100)) &&
        !anyNonZero({t1.f11400, t1.f11500, t1.f13000, t1.f14100, t1.f14300, t1.f25100}))
        c.group.addMsg(kCheck44);
    if (isNonZero(pick(t936 ? &t936->f68110 : nullptr, t1.support68110)) && !isNonZero(t1.f13000))
        c.group.addMsg(kCheck45);
}

void ReturnChecks::minimumTaxChecks(ReturnCheckContext &c)
{
    TaxData_T1New &t1 = c.t1;
    const bool f22100Or23200 = anyNonZero({t1.f22100, t1.f23200});
    const bool f12200Lines = anyNonZero({t1.f12200, t1.f22100, t1.f23200});
    const bool f22400Lines = anyNonZero({t1.f22100, t1.f22400, t1.f23200});
    auto *t691 = c.form<TaxData_T691New>(FormType::T691);
    if (t691) {
        if (isNonZero(t691->f67820) && !f22100Or23200)
            c.group.addMsg(
                "Field 67820 of form T691 requires an entry at field 22100 or 23200 of T1.");
        if (isNonZero(t691->f6783) && !c.person.hasRentalIncome())
            c.group.addMsg("You cannot enter an amount at line 6783 in T691 while there is no "
                           "amount claimed at line 12600 in T1.");
        if (isNonZero(t691->f6784) && !f12200Lines)
            c.group.addMsg("You cannot enter an amount at line 6784 in T691 while there is no "
                           "amount claimed at field 12200, 22100 or 23200 in T1.");
        if (isNonZero(t691->f6786) && !f22400Lines)
            c.group.addMsg("You cannot enter an amount at line 6786 in T691 while there is no "
                           "amount claimed at line 22100, 22400 or 23200 in T1.");
        // Lines 67922, 67924 and 67926 are no entries of this T691: the form takes the parts of
        // lines 25300, 22100 and 22900 the minimum tax disallows from the T1 itself, and the
        // calculation keeps the foreign income, the foreign tax and the foreign tax credit of
        // the T2209s under those names. The checks that an entry there needs its T1 line have
        // nothing a person typed to look at, so they stay silent.
        // As for the T936: the T1's supporting amounts are the T691's own lines.
        if (exceeds(t1.support67820, t691->f67820))
            c.group.addMsg("Supporting field 67820 for field 22100 or 23200 of T1 is entered, "
                           "however the full amount of field 6782 is NOT entered in Alternative "
                           "Minimum Tax form T691.");
        if (exceeds(t1.support67830, t691->f6783))
            c.group.addMsg("Supporting field 67830 for field 12600 of T1 is entered, however the "
                           "full amount of field 6783 is NOT entered in Alternative Minimum Tax "
                           "form T691.");
        if (exceeds(t1.support67840, t691->f6784))
            c.group.addMsg("Supporting field 67840 for field 12200, 22100 or 23200 of T1 is "
                           "entered, however the full amount of field 6784 is NOT entered in "
                           "Alternative Minimum Tax form T691.");
        if (exceeds(t1.support6786, t691->f6786))
            c.group.addMsg("Supporting field 6786 for field 221, 224 or 232 is entered in T1 "
                           "return, however the full amount of field 6786 is NOT entered in "
                           "Alternative Minimum Tax form T691.");
        return;
    }
    if (isNonZero(t1.support67820) && !f22100Or23200)
        c.group.addMsg("Claiming supporting field 67820 requires an amount at field 22100 or "
                       "23200 of form T1.");
    if (isNonZero(t1.support67830) && !c.person.hasRentalIncome())
        c.group.addMsg("Claiming supporting field 67830 requires an amount at line 12600 of T1.");
    if (isNonZero(t1.support67840) && !f12200Lines)
        c.group.addMsg("Claiming supporting field 67840 requires an amount at line 12200, 22100 "
                       "or 23200 of T1.");
    if (isNonZero(t1.support6786) && !f22400Lines)
        c.group.addMsg("Claiming supporting field 67860 requires an amount at line 22100, 22400 "
                       "or 23200 of T1.");
}
