// The summing of a person's slips into SlipTotals.
//
// IndividualTaxData::SumSlips hands its slip list and T1 to sumSlipList and ensures the forms
// of the rules it returns.
#pragma once

#include "calc/SlipNeededForms.h"
#include "calc/SlipTotals.h"

#include <memory>
#include <vector>

class CTaxData_Form;
class TaxData_T1New;
struct SlipTotals;

struct SlipRef
{
    int code = 0;                  // the entry's slip code
    CTaxData_Form *slip = nullptr; // its data object, may be null

    bool operator==(const SlipRef &other) const { return code == other.code && slip == other.slip; }
};

// The whole run over one person's slip list. An empty list returns at once: the totals keep
// their values, no slip is touched and no rule is returned. t1 may be null: the person then
// counts as under 65 and the T4A(P) age fields are left as they are.
std::vector<NeededFormRule> sumSlipList(SlipTotals &totals, const std::vector<SlipRef> &slips,
                                        const TaxData_T1New *t1);

// The same summing one slip at a time, for a caller that meets the slips one by one (the loader
// sums each slip as it is read, while it is still in the caches): add every slip of the list in
// its order, then finish for the rules. Adding no slip leaves the totals as they came and
// finishes with no rule, as an empty list does.
class SlipListSummer
{
public:
    // What the summing reads from the person's T1, taken once: the age is a date computation,
    // and a run over thousands of slips would otherwise compute it again for every slip. A null
    // T1 counts as under 65.
    struct Owner
    {
        explicit Owner(const TaxData_T1New *t1);
        bool known; // a T1 was given
        int age;
        bool senior; // 65 or over at the end of the year
    };

    SlipListSummer(SlipTotals &totals, const TaxData_T1New *t1);
    void add(const SlipRef &slip);
    std::vector<NeededFormRule> finish();

private:
    SlipTotals &m_totals;
    Owner m_owner;
    bool m_hasT4 = false;
    bool m_added = false;
};

// One summing of a person's slips from fresh totals, kept while IndividualTaxData holds its
// slip sums.
struct HeldSlipSums
{
    bool summed = false;
    std::vector<SlipRef> slips; // the list summed; another list is summed again
    int age = -1;               // the T1 age summed with, -1 without a T1; another age sums again
    SlipTotals totals;
    std::vector<NeededFormRule> rules;
    std::unique_ptr<SlipListSummer> loading; // while the loader adds the slips it reads
};
