// ReturnChecks: what the return-level checks of one run share, and the checks by topic.
#pragma once

#include "calc/AmountTests.h"
#include "calc/SlipTotals.h"
#include "calc/ValidationMsgGroup.h"
#include "marrow/TaxData_T1New.h"
#include "model/PersonForms.h"
#include "ordane/Edition.h"

struct ReturnCheckContext
{
    IndividualTaxData &person;
    TaxData_T1New &t1;
    const SlipTotals &totals;
    ValidationMsgGroup &group;
    Edition edition;
    bool bankrupt;

    // The one form of the type, null when there is none (or more than one).
    template <typename Form> Form *form(int type) const { return formOf<Form>(person, type); }
    bool present(int type) const { return person.findFormEntry(type, 0, false) != nullptr; }
    // Immigrant in the year, other than on its first day.
    bool isNewImmigrant() const;
};

// The return-level checks, each file one topic. IndividualTaxData::CheckSingleReturn runs them
// in the order their messages are shown.
namespace ReturnChecks {

// ReturnChecksSlipsAndEfiler.cpp
void slipChecks(ReturnCheckContext &c);
void efilerChecks(ReturnCheckContext &c);

// ReturnChecksContributions.cpp
void beneficiaryAndCppChecks(ReturnCheckContext &c);
void schedule13Checks(ReturnCheckContext &c);
void scheduleNineAndCppChecks(ReturnCheckContext &c);

// ReturnChecksStatus.cpp
void spouseAndDependantChecks(ReturnCheckContext &c);
void ageAndImmigrationChecks(ReturnCheckContext &c);
void bankruptcyAndSplitChecks(ReturnCheckContext &c);

// ReturnChecksInvestments.cpp
void investmentLossChecks(ReturnCheckContext &c);
void capitalGainChecks(ReturnCheckContext &c);
void minimumTaxChecks(ReturnCheckContext &c);

// ReturnChecksBenefitsAndPlans.cpp
void benefitChecks(ReturnCheckContext &c);
void rrspAndElectionChecks(ReturnCheckContext &c);

// ReturnChecksBusiness.cpp
void otherFormChecks(ReturnCheckContext &c);
void businessFormChecks(ReturnCheckContext &c);

} // namespace ReturnChecks
