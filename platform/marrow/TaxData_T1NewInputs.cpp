// TaxData_T1New: which of its fields the person types, and the rows it asks of some people
// alone.
#include "marrow/TaxData_T1New.h"

#include "marrow/FieldDescriptions.h"
#include "marrow/TypeCodes.h"

#include <array>
#include <cstring>

namespace {

// The T1 fields the user types; every other field a T1 page shows is written by the
// calculation or the commands (filing, wizards) and shows read-only.
const char *const kInputs[] = {
    "firstName",
    "secondName",
    "lastName",
    "sin",
    "birthDate",
    "language",
    "maritalStatus",
    "maritalChange",
    "separationUnder90Days",
    "citizen",
    "elecanauth",
    "entryDate",
    "departureDate",
    "deathDate",
    "bankruptDate",
    "careOf",
    "street",
    "city",
    "mailingProvince",
    "postalCode",
    "foreignAddress",
    "country",
    "state",
    "email",
    "secondEmail",
    "phone",
    "spouseFirstName",
    "spouseLastName",
    "spouseSin",
    "spouseBirthDate",
    "spouseEntryDate",
    "spouseNetIncome",
    "spouseTaxableIncome",
    "foreignPropertyAnswer",
    "principalResidenceAnswer",
    "multiYearFiling",
    "accessCode",
    "preparerIndicator",
    "preparerName",
    "preparerAddress",
    "preparerCity",
    "preparerPhone",
    "preparerEfileNumber",
    "12800",
    "22100",
    "22400",
    "25100",
    "25300",
    "netCapitalLossCarryForward",
    "nonCapitalLossCarryForward",
    "rrspDeductionLimit",
    "unusedRrspContributions",
    "hbpRepaymentRequired",
    "llpRepaymentRequired",
    "fedTuitionCarryForward",
    "provTuitionCarryForward",
    "t1212CarryForward",
    "t1mCarryAmount",
    "rdspRepayment",
    "otherAdditionalDeductions",
    "67650",
    "31220",
    "31240",
    "31270",
    "31300",
    "adoptionChild1",
    "adoptionChild2",
    "adoptionChild3",
    "adoptionChild4",
    "adoptionChild5",
    "adoptionChild6",
    "disabilityFlag",
    "medSelfAmount",
    "medSelfPremiums",
    "medSelfTravel",
    "medSelfAttendant",
    "medSelfOther",
    "medSelfMonths",
    "medSpouseAmount",
    "medSpousePremiums",
    "medSpouseTravel",
    "medSpouseAttendant",
    "medSpouseOther",
    "dependantMedical",
    "politicalContributions",
    "taxInstalmentsPaid",
    "43800",
    "instalmentInterest",
};

// The rows the T1 asks of some people alone, on its pages and on paper alike, each with whom
// it asks.
struct AskedOfSome
{
    const char *name;
    TaxData_T1New::Asks asks;
};
const AskedOfSome kAskedOfSome[] = {
    // Line 43800, the tax transfer for residents of Quebec: an amount typed before a move
    // stays, unshown and uncounted.
    {"43800", [](const TaxData_T1New &t1) { return t1.takesQuebecTaxTransfer(); }},
    // Whether the separation that includes December 31 was shorter than 90 days (the
    // pension-split election's question): anyone not separated answering it would state a
    // separation that never was.
    {"separationUnder90Days",
     [](const TaxData_T1New &t1) { return t1.maritalStatus == MaritalStatus::Separated; }},
};
constexpr int kAskedOfSomeCount = int(sizeof kAskedOfSome / sizeof kAskedOfSome[0]);

const AskedOfSome *askedOfSome(const QString &name)
{
    for (const AskedOfSome &row : kAskedOfSome) {
        if (name == QLatin1String(row.name))
            return &row;
    }
    return nullptr;
}

bool isInput(const CField &field)
{
    for (const char *name : kInputs) {
        if (field.hasName(name, int(std::strlen(name))))
            return true;
    }
    return false;
}

} // namespace

TaxData_T1New::Asks TaxData_T1New::whoIsAsked(const QString &name)
{
    const AskedOfSome *some = askedOfSome(name);
    return some ? some->asks : nullptr;
}

const QVector<FieldDescription> &TaxData_T1New::shownFields() const
{
    const QVector<FieldDescription> &lines = CTaxData_Form::shownFields();
    // The rows asked of some people alone, as the pages ask them: one list for each set of those
    // rows asked (bit k for row k of the table), made once from the T1's fixed table.
    static const std::array<QVector<FieldDescription>, 1 << kAskedOfSomeCount> kept = [&lines]() {
        std::array<QVector<FieldDescription>, 1 << kAskedOfSomeCount> lists;
        for (int asked = 0; asked < int(lists.size()); ++asked) {
            for (const FieldDescription &d : lines) {
                const AskedOfSome *some = askedOfSome(d.name);
                if (some && !(asked & (1 << (some - kAskedOfSome))))
                    continue;
                lists.at(asked).append(d);
            }
        }
        return lists;
    }();
    int asked = 0;
    for (int row = 0; row < kAskedOfSomeCount; ++row) {
        if (kAskedOfSome[row].asks(*this))
            asked |= 1 << row;
    }
    return kept.at(asked);
}

bool TaxData_T1New::isCalculatedField(const CField &field) const
{
    if (&field == &f31300)
        return adoptionClaimedByChild();
    return !isInput(field);
}
