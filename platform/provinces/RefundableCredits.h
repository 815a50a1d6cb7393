// RefundableCredits: one person's 2025 refundable provincial or territorial credits claimed
// with the return (the 479 forms, line 47900), as a pure function of the return's amounts.
#pragma once

class DependantInfoStruct;
class TaxData_T1New;

struct RefundableCreditInput
{
    int province = 0;
    int age = 0;                     // on 31 December
    double netIncome = 0;            // line 23600
    bool hasSpouse = false;          // a spouse or common-law partner on 31 December
    double spouseNetIncome = 0;      // the spouse's line 23600
    double childCareDeduction = 0;   // line 21400
    double adjustmentDeductions = 0; // lines 24400 and 25000
    // Northwest Territories: the spouse claims the family's supplement, so this return does not.
    bool spouseClaimsSupplement = false;
    // Nunavut: a single parent at some time in the year.
    bool singleParent = false;
};

struct RefundableCreditResult
{
    // Ontario's CARE credit (Schedule ON479-A).
    double careFamilyIncome = 0; // the adjusted family income that sets the rate
    double careRate = 0;         // as a fraction
    double careCredit = 0;       // ON479 line 63050
    // The territorial cost of living tax credit (Form NT479 or NU479).
    double costOfLivingIncome = 0; // adjusted net income (line 5)
    double costOfLivingCredit = 0; // the basic credit
    double costOfLivingSupplement = 0;
    double total = 0; // line 47900
};

namespace RefundableCredits {

// What the credits read of the return: the T1's lines and the shared dependants block.
RefundableCreditInput input(int province, const TaxData_T1New &t1,
                            const DependantInfoStruct *dependants);
RefundableCreditResult calculate(const RefundableCreditInput &in);

// The CARE credit rate for an adjusted family income, in whole percentage points.
int careRatePoints(double familyIncome);
// The Northwest Territories basic credit for an adjusted net income.
double northwestTerritoriesBasicCredit(double adjustedNetIncome);
// Line 5 of the territorial forms: net income less lines 24400 and 25000, not below 0. The
// forms also take off foreign income exempt under a tax treaty, which the return does not hold.
double adjustedNetIncome(double netIncome, double deductions);

} // namespace RefundableCredits
