// ReturnFilingChecks: whether a person's return may be filed electronically or filed again
// (ReFile), the T1135's own check, and the return's ReFile state. The texts are in
// efile/FilingChecks.h.
#pragma once

#include "efile/FilingPerson.h"
#include "ordane/CString.h"
#include "ordane/Edition.h"

#include <list>

struct ValidationMsgGroup;

class ReturnFilingChecks : private FilingPerson
{
public:
    // Checks the person's return, or that of the person on screen; with no one shown the checks
    // add nothing and ReFile cannot be prepared.
    using FilingPerson::FilingPerson;

    // Each check appends its messages to the list and returns how many the list holds.
    int checkNetfileEligibility(Edition edition, std::list<CString> &messages) const;
    int checkReFileBankruptcy(Edition edition, std::list<CString> &messages) const;
    int checkReFileRestrictions(std::list<CString> &messages) const;
    // The T1135's validation as one group; the number of messages it added (0 without one).
    int checkT1135(Edition edition, std::list<ValidationMsgGroup *> &groups) const;

    // Snapshot of the summary, re-file flag 1, filing status 2: 0, or -1 without the summary.
    int prepareReFile() const;
    int clearReFileFlag() const;
};
