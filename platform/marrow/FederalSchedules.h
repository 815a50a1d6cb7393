// The federal schedules: field-holder classes of Schedules 2 to 15.
#pragma once

#include "marrow/CppContributionFields.h"
#include "marrow/FormFields.h"
#include "marrow/TypeCodes.h"
#include "ordane/AmountTolerance.h"

struct DependantRecord;

// Schedule 2: amounts transferred from the spouse.
class QV_FORMS_EXPORT TaxData_Sch2 : public CTaxData_Form
{
public:
    TaxData_Sch2() : CTaxData_Form(FormType::SCH2) {}
    CFloatField ageAmount{this, "ageAmount"};
    CFloatField caregiverAmount{this, "caregiverAmount"};
    CFloatField pensionAmount{this, "pensionAmount"};
    CFloatField disabilityAmount{this, "disabilityAmount"};
    CFloatField tuitionAmount{this, "tuitionAmount"};
    CFloatField spouseTaxAmount{this, "spouseTaxAmount"};
    CFloatField spouseAgeAmount{this, "spouseAgeAmount"};
    CBoolField spouseOver65{this, "spouseOver65"};
    CBoolField spouseOver18{this, "spouseOver18"};
    CBoolField canClaim{this, "canClaim"};
    CIntField daysInYear{this, "daysInYear"};
    CIntField daysInCanada{this, "daysInCanada"};
    CIntField ageAmountAllowed{this, "ageAmountAllowed"};
    CFloatField f36000{this, "36000"};
    CFloatField f36100{this, "36100"};
    // The partner's two further sources the spouse exchange brings in; for a spouse whose
    // return is not in the file, the basic amount is worked from the net income on the T1.
    CFloatField basicAmount{this, "basicAmount"};
    CFloatField contributionCredits{this, "contributionCredits"};
    // The lines between the amounts and the transfer, as the paper schedule lists them: the
    // total of the amounts, the spouse's taxable income (above the first bracket, the tax on it
    // at the lowest rate), the spouse's own amounts that come off it first, and what is left
    // of the income after them.
    CFloatField unusedTotal{this, "unusedTotal"};
    CFloatField spouseIncome{this, "spouseIncome"};
    CFloatField spouseOwnAmounts{this, "spouseOwnAmounts"};
    CFloatField spouseAdjustedIncome{this, "spouseAdjustedIncome"};
    // The spouse's taxable income (line 26000 of their return), copied from the T1: typed there
    // for a spouse who files apart, brought by the spouse exchange otherwise.
    CFloatField spouseTaxableIncome{this, "spouseTaxableIncome"};

    // The spouse's unused amounts less the part of them the spouse needs for the spouse's own
    // tax, each line to the cent as the paper schedule shows it.
    void Calculate01();
    // The spouse's amounts are typed for a spouse who files apart; on a coupled return the
    // spouse exchange brings them from the spouse's own return, over anything typed. The age
    // amount the schedule counts and the lines after the amounts are always the calculation's.
    bool isCalculatedField(const CField &field) const override
    {
        if (&field == &spouseAgeAmount || &field == &unusedTotal || &field == &spouseIncome ||
            &field == &spouseOwnAmounts || &field == &spouseAdjustedIncome ||
            &field == &spouseTaxableIncome)
            return true;
        return isCoupledReturn() &&
               (&field == &ageAmount || &field == &caregiverAmount || &field == &pensionAmount ||
                &field == &disabilityAmount || &field == &tuitionAmount);
    }
};

// Schedule 3: capital gains and losses.
class QV_FORMS_EXPORT TaxData_Sch3 : public CTaxData_Form
{
public:
    TaxData_Sch3() : CTaxData_Form(FormType::SCH3) {}
    CFloatField netResult{this, "netResult"};
    CBoolField t3Flag{this, "t3Flag"};
    CFloatField principalResidenceTotal{this, "principalResidenceTotal"};
    CFloatField principalResidenceFlagged{this, "principalResidenceFlagged"};
    CBoolField deceased{this, "deceased"};
    CFloatField t2017Amount{this, "t2017Amount"};
    // 0 is an answer to both, so a new schedule starts unanswered.
    CIntField answer17900{this, "17900", -1};
    CIntField answer17905{this, "17905", -1};
    CFloatField f10700{this, "10700"};
    CFloatField f11000{this, "11000"};
    CFloatField f13200A{this, "13200A"};
    CFloatField f13200B{this, "13200B"};
    CFloatField f17599{this, "17599"};
    CFloatField f17600{this, "17600"};
    // Entered dispositions: proceeds, adjusted cost base and outlays per row.
    static constexpr int kDispositions = 10;
    CTableField dispositions{this,
                             "dispositions",
                             kDispositions,
                             {FieldType::Float, FieldType::Float, FieldType::Float}};
    // Gains the slips and other forms bring, reset or set by the calculation.
    CFloatField slipGains{this, "slipGains"};
    CFloatField t5Box18{this, "t5Box18"};
    CFloatField t1170Gain{this, "t1170Gain"};
    CFloatField mortgageForeclosure{this, "mortgageForeclosure"};
    CFloatField f19700{this, "19700"};
    CFloatField f19900{this, "19900"};

    // Shares and securities sold, one row each: quantity, description, book value (adjusted
    // cost base), settlement amount (proceeds) and whether a download made the row. The table
    // has a fixed room. A row counts wherever it stands, typed or downloaded; the count is the
    // number of rows in use as the last download left it, kept in the file for its readers.
    static constexpr int kEquityEntryRoom = 500; // not a figure: rows of a table
    enum EquityColumn
    {
        EquityQuantity = 0,
        EquityDescription = 1,
        EquityBookValue = 2,
        EquitySettlement = 3,
        EquityDownloaded = 4
    };
    CTableField equityEntries{
        this,
        "equityEntries",
        kEquityEntryRoom,
        {FieldType::Float, FieldType::String, FieldType::Float, FieldType::Float, FieldType::Bool}};
    CIntField equityEntryCount{this, "equityEntryCount"};
    // Makes room for count rows: true when the table holds them (the rows beyond the count
    // in use are left as they are); false, with nothing changed, when count is negative or
    // beyond the room.
    bool AllocateMoreEquityEntries(int count) const
    {
        return count >= 0 && count <= equityEntries.rowCount();
    }
    // The rows in use: from the first to the last that holds anything, typed or downloaded
    // (the count the file holds does not decide it).
    int usedEquityEntries() const { return equityEntries.rowsInUse(); }

    // The gains on qualified property the capital gains deduction reads: lines 10700 (typed and
    // the T3 slips' box 30) and 11000.
    double qualifiedPropertyGains() const { return f10700 + t3QualifiedGains + f11000; }
    // The section lines of the tables, then the net gains (line 19700): each section's line
    // (lines 10700, 11000, 13200, 13800 and 15300, typed or from the tables), the slip gains,
    // the reserves of the T2017 and the gains on gifts and on a principal residence not covered
    // by the exemption.
    void CalculateBeforeLine193();
    // The taxable part (line 19900): the inclusion rate of the net gains or loss; the net
    // result takes it too.
    void CalculateTaxableCapGain();
    double getTaxableCapitalGain() const { return f19900; }
    double getMortgageForClosureAndConditionSale() const { return mortgageForeclosure; }
    // Gains typed beside the share rows (section 3, counted on line 13200) and beside the
    // properties table (section 4, counted on line 13800), the gain on bonds (line 15300), and
    // the life event that explains a disposition (0 none).
    CFloatField f13100{this, "13100"};
    CFloatField f13800{this, "13800"};
    CFloatField f15300{this, "15300"};
    CIntField f17906{this, "17906"};
    // Gains the slips bring to lines of their own (set by the calculation; last, so that the
    // blocks of files stored before them stay in step). The T3 slips' gains eligible for the
    // capital gains deduction (box 30, part of their box 21): line 10700 with the gains typed
    // there. The slip does not tell qualified small business corporation shares from qualified
    // farm or fishing property (line 11000), so all of it goes on line 10700. The capital gains
    // of the T5 (box 18), T5013 (box 151) and T4PS slips: line 17400; they count in the total
    // through slipGains and t5Box18.
    CFloatField t3QualifiedGains{this, "t3QualifiedGains"};
    CFloatField otherSlipGains{this, "otherSlipGains"};
    // The section lines of the 2025 schedule that its two tables add up on, each with the gain
    // typed beside the rows (docs/TaxFigures2025.md, "Schedule 3: sections"): shares and fund
    // units, the proceeds (13199) and the gain (13200) of the share rows with what is typed at
    // "13100" (the key a stored return keeps it under); real estate, depreciable property and
    // other properties, the proceeds (13599) and the gain (line 13800) of the properties table
    // with what is typed at "13800". Set by the calculation; last, as above.
    CFloatField sharesProceeds{this, "13199"};
    CFloatField sharesGain{this, "13200"};
    CFloatField propertyProceeds{this, "13599"};
    CFloatField propertyGain{this, "propertyGain"};
    // The digest of what a download wrote into each share row, one line per row in use, empty
    // for a row typed by hand; kept beside the rows so that the next download knows a
    // downloaded row the person changed (and took the mark off) by what the download gave, not
    // by what the person typed. Room for a digest of every row; last, as above.
    CStringField equityDownloadedValues{this, "equityDownloadedValues",
                                        kEquityEntryRoom *(CTaxData_Form::kDigestChars + 1)};

    // The gains a gift of property reported on Schedule 9 shows here.
    bool hasGiftRelatedAmount() const
    {
        for (double amount : {double(f10700), double(f11000), double(f13100), double(f13200A),
                              double(f13200B), double(f13800), double(f15300), double(f17600)}) {
            if (qAbs(amount) >= kAmountTolerance)
                return true;
        }
        return false;
    }
    // A sale of shares or fund units: a gain (or loss) at line 13100, or a share row with
    // proceeds or a cost, the rows the gains count.
    bool hasShareSale() const;
    // True when a life event is given at field 17906; the text names it.
    bool getF17906LifeEvents(CString &text) const
    {
        if (f17906 == 0)
            return false;
        text = CString(QStringLiteral("Life event %1").arg(int(f17906)));
        return true;
    }
};

// Schedule 5: amounts for a spouse and eligible dependants.
class QV_FORMS_EXPORT TaxData_Sch5 : public CTaxData_Form
{
public:
    TaxData_Sch5() : CTaxData_Form(FormType::SCH5) {}
    CIntField spouseClaim{this, "spouseClaim"};
    CFloatField sharedValue{this, "sharedValue"};
    CFloatField dayBasis{this, "dayBasis"};
    CFloatField daysInCanada{this, "daysInCanada"};
    CFloatField bankruptDays{this, "bankruptDays"};
    CFloatField daysInYear{this, "daysInYear"};
    CBoolField maritalChange{this, "maritalChange"};
    CBoolField hasSpouse{this, "hasSpouse"};
    CBoolField canClaimSpouse{this, "canClaimSpouse"};
    CFloatField spouseNetIncome{this, "spouseNetIncome"};
    CIntField eligibleDependants{this, "eligibleDependants"};
    CIntField topCheckbox{this, "topCheckbox"};
    CStringField sin55295{this, "55295", 11};
    CFloatField f30300{this, "30300"};
    CFloatField claimantNetIncome{this, "claimantNetIncome"};
    CFloatField dependantNetIncome{this, "dependantNetIncome"};
    CFloatField f30400{this, "30400"};
    // The Canada caregiver amount: the spouse or the eligible dependant (18 or older) has an
    // impairment in physical or mental functions. Results: the top-up for that person (line
    // 30425) and the amount for the other infirm dependants 18 or older of the dependants
    // block (line 30450).
    CBoolField spouseInfirm{this, "spouseInfirm"};
    CBoolField dependantInfirm{this, "dependantInfirm"};
    CFloatField f30425{this, "30425"};
    CFloatField f30450{this, "30450"};
    // The spouse's net income is the T1's (typed there, or the spouse's own return's), written
    // by the calculation at every change (pass 3).
    bool isCalculatedField(const CField &field) const override
    {
        return &field == &spouseNetIncome;
    }
    // Whether the spouse is claimed is asked of a person with a spouse at the end of the year.
    bool showsSpouse() const override { return hasSpouse || isCoupledReturn(); }

    // A person who did not live with, support or was not supported by the spouse claims an
    // eligible dependant in place of the spouse (the box at the top of the schedule).
    bool dependantInPlaceOfSpouse() const { return topCheckbox != 0 && eligibleDependants > 0; }
    // Of a couple only the spouse who answers that they claim it gets the spouse amount (and
    // the caregiver top-up for the spouse): a couple where both would qualify claims it once.
    bool claimsSpouseAmount() const
    {
        return canClaimSpouse && spouseClaim != 0 && !dependantInPlaceOfSpouse();
    }
    bool claimsEligibleDependant() const
    {
        return eligibleDependants > 0 && (!canClaimSpouse || dependantInPlaceOfSpouse());
    }

    // The spouse amount, or the amount for an eligible dependant when there is no spouse to
    // claim: the claimant's basic personal amount (with the caregiver addition for an infirm
    // person) less the other person's net income; then the caregiver amounts.
    void Calculate01();
    // Lines 30425 and 30450 (FederalFormCalculations.cpp).
    void CalculateCaregiver();
    // What one dependant brings to line 30450, for the days in Canada of a part-year resident:
    // 0 for a dependant the line does not count.
    double caregiverAmountFor(const DependantRecord &record) const;

private:
    // The dependant's caregiver amount before the days in Canada, or 0.
    double countedCaregiver(const DependantRecord &record) const;
};

// Schedule 6: Canada Workers Benefit.
class QV_FORMS_EXPORT TaxData_Sch6 : public CTaxData_Form
{
public:
    TaxData_Sch6() : CTaxData_Form(FormType::SCH6) {}
    CIntField noEligibleSpouse{this, "noEligibleSpouse"};
    CIntField ownAnswer{this, "ownAnswer"};
    CIntField partnerAnswer{this, "partnerAnswer"};
    // Who of a couple claims the basic benefit (Step 2: only one of two eligible spouses can):
    // 0 the person, 1 the eligible spouse, who then claims no basic benefit here (the
    // disability supplement stays). A new schedule claims it.
    CIntField basicBenefitAnswer{this, "basicBenefitAnswer"};
    static constexpr int kSpouseClaimsBasicBenefit = 1;
    bool claimsBasicBenefit() const
    {
        return !hasSpouse || basicBenefitAnswer != kSpouseClaimsBasicBenefit;
    }
    // 0 and 1 are answers, so a new schedule starts unanswered.
    CIntField answer38105{this, "38105", -1};
    CIntField under19Flag1{this, "under19Flag1"};
    CIntField under19Flag2{this, "under19Flag2"};
    CIntField maritalStatus{this, "maritalStatus"};
    CIntField province{this, "province"};
    CBoolField emigrant{this, "emigrant"};
    CFloatField workingIncome{this, "workingIncome"};
    CFloatField selfEmploymentIncome{this, "selfEmploymentIncome"};
    CFloatField partnerEmploymentIncome{this, "partnerEmploymentIncome"};
    CFloatField partnerSelfEmploymentIncome{this, "partnerSelfEmploymentIncome"};
    CFloatField rc210Box10{this, "rc210Box10"};
    CFloatField rc210Box11{this, "rc210Box11"};
    CFloatField f38107{this, "38107"};
    CFloatField f38109{this, "38109"};
    // What the spouse exchange mirrors of the partner's schedule and return.
    CFloatField adjustedNetIncome{this, "adjustedNetIncome"};
    CFloatField spouseRc210Box10{this, "spouseRc210Box10"};
    CFloatField spouseRc210Box11{this, "spouseRc210Box11"};
    CBoolField spouseDisabilityClaimed{this, "spouseDisabilityClaimed"};
    // Given by pass 5: the person claims the disability amount (line 31600).
    CBoolField disabilityClaimed{this, "disabilityClaimed"};
    // Results: the basic benefit and the disability supplement; line 45300 is their sum.
    CFloatField basicBenefit{this, "basicBenefit"};
    CFloatField disabilitySupplement{this, "disabilitySupplement"};
    CFloatField spouseAdjustedNetIncome{this, "spouseAdjustedNetIncome"};
    CFloatField partnerOtherWorkingIncome{this, "partnerOtherWorkingIncome"};
    // The person's working income, self-employment income and family income are the return's,
    // written by the calculation at every change (pass 4).
    bool isCalculatedField(const CField &field) const override
    {
        return &field == &workingIncome || &field == &selfEmploymentIncome ||
               &field == &adjustedFamilyIncome;
    }
    void setACWBAmounts(double box10, double box11)
    {
        rc210Box10 = box10;
        rc210Box11 = box11;
    }
    CFloatField adjustedFamilyIncome{this, "adjustedFamilyIncome"};
    // Given by pass 4: an eligible spouse or an eligible dependant (family), and of these the
    // spouse (Quebec's factors tell a couple from a single parent).
    CBoolField family{this, "family"};
    CBoolField hasSpouse{this, "hasSpouse"};
    CFloatField f45300{this, "45300"};
    // Given by pass 5: a full-time student for more than 13 weeks of the year (Schedule 11's
    // full-time months above 3), and the children under 19 at the end of the year, the
    // eligible dependants that keep such a student's benefit.
    CIntField fullTimeStudent{this, "fullTimeStudent"};
    CIntField childrenUnder19{this, "childrenUnder19"};

    // The basic Canada workers benefit: 27% of working income above 3,000 up to the maximum,
    // less 15% of adjusted net income above the threshold (a resident of Quebec on Quebec's
    // factors); and the disability supplement of a person who claims the disability amount
    // (not for a resident of Quebec, whose 2025 supplement is not in the published figures
    // used). Residents of Alberta and Nunavut get 0 (their 2025 figures are not in the
    // published figures used either), and so does a full-time student without an eligible
    // dependant.
    void Calculate01();
    // The basic benefit of a resident of Quebec (FederalScheduleCalculations.cpp).
    void CalculateQuebec();
    // Whether the benefit is worked out for a resident of the province (and an emigrant): the
    // advance payments are only paid back where the year's benefit is paid too.
    static bool benefitComputedFor(int province, bool emigrant)
    {
        return !emigrant && province != ProvinceCode::AB && province != ProvinceCode::NU;
    }

    // Part 1 (the basic benefit) holds an income, so the schedule goes with the filing.
    bool isFirstPartInNetfile() const
    {
        return qAbs(double(workingIncome)) >= kAmountTolerance ||
               qAbs(double(selfEmploymentIncome)) >= kAmountTolerance;
    }
};

// Schedule 7: RRSP, PRPP and SPP contributions.
class QV_FORMS_EXPORT TaxData_Sch7 : public CTaxData_Form
{
public:
    TaxData_Sch7() : CTaxData_Form(FormType::SCH7) {}
    CFloatField rrspDeductionLimit{this, "rrspDeductionLimit"};
    CFloatField unusedRrspContributions{this, "unusedRrspContributions"};
    CFloatField contribMarToDec{this, "contribMarToDec"};
    CFloatField contribJanToMar{this, "contribJanToMar"};
    CFloatField spouseContribMarToDec{this, "spouseContribMarToDec"};
    CFloatField spouseContribJanToMar{this, "spouseContribJanToMar"};
    // The person's PRPP contributions: filled from the PRPP receipts, or typed by hand where no
    // receipt gives an amount.
    CFloatField prppPriorYear{this, "prppPriorYear"};
    CFloatField prppCurrentYear{this, "prppCurrentYear"};
    // Bookkeeping, on no page: what the receipts last gave the two lines above, so that a line
    // they filled follows them once a receipt is zeroed or removed.
    CFloatField prppReceiptsPriorYear{this, "prppReceiptsPriorYear"};
    CFloatField prppReceiptsCurrentYear{this, "prppReceiptsCurrentYear"};
    CFloatField hbpWithdrawal{this, "hbpWithdrawal"};
    CFloatField llpWithdrawal{this, "llpWithdrawal"};
    // Contributions designated as repayments of the Home Buyers' Plan and the Lifelong
    // Learning Plan: repaid, so not deducted.
    CFloatField hbpRepayment{this, "hbpRepayment"};
    CFloatField llpRepayment{this, "llpRepayment"};
    // Result: the RRSP deduction (line 20800).
    CFloatField f24600{this, "24600"};
    // Entered: the contributions the person keeps to deduct in a later year (the paper form
    // lets a person deduct less than the most allowed) and the transfers of income (line
    // 24640), counted among the contributions above and deducted beyond the limit.
    CFloatField f24620{this, "24620"};
    CFloatField f24640{this, "24640"};
    // Result: the contributions available to deduct (unused ones of earlier years included)
    // that are neither deducted nor designated as repayments, carried to later years.
    CFloatField unusedCarryForward{this, "unusedCarryForward"};
    // Results of Part C, shown so that the deduction re-adds from the schedule: the
    // contributions available to deduct (less the repayments), the employer's PRPP
    // contributions (the T1's line 20810) and the deduction limit less them.
    CFloatField availableToDeduct{this, "availableToDeduct"};
    CFloatField prppEmployer{this, "prppEmployer"};
    CFloatField limitLessPrppEmployer{this, "limitLessPrppEmployer"};
    // Which meaning the block's "24620" and "24640" have: kKeysTransfersOn24640 in every block
    // this build writes; a block without it was written by an earlier build, which kept the
    // transfers under "24620" and the contributions not deducted under "24640".
    static constexpr int kKeysTransfersOn24640 = 1;
    CIntField keyLayout{this, "keyLayout"};

    // Writes the block with its key layout; reads one, moving an earlier build's two amounts
    // to the keys that hold them now.
    void Serialize(int version, CString &tag, MyDataStream &ar) override;
};

// Schedule 8: CPP contributions on self-employment and other earnings.
class QV_FORMS_EXPORT TaxData_Sch8_14 : public CTaxData_Form
{
public:
    TaxData_Sch8_14() : CTaxData_Form(FormType::SCH8) {}
    CBoolField line10100Flag{this, "line10100Flag"};
    CBoolField cppExempt{this, "cppExempt"};
    CIntField t4Count{this, "t4Count"};
    CIntField quebecCount{this, "quebecCount"};
    CFloatField box16Total{this, "box16Total"};
    CFloatField box16ATotal{this, "box16ATotal"};
    CIntField employmentKind{this, "employmentKind"};
    // The election of a working beneficiary of 65 to 70 on CPP, ticked and typed as on the RC381:
    // what it is comes from the months typed (FederalTaxRules::cppElectionOption), and a
    // revocation's earnings covered are typed.
    CBoolField electionFlag{this, "electionFlag"};
    CIntField electionOption{this, "electionOption"};
    CFloatField electionAmount{this, "electionAmount"};
    CFloatField f50372{this, "50372"};
    CFloatField f50374{this, "50374"};
    // An election on employment income, made with Form CPT30 given to the employer: the month
    // of the year it was made, or an election of an earlier year still in force.
    CIntField cpt30Month{this, "cpt30Month"};
    CBoolField electionInForce{this, "electionInForce"};
    CppContributionFields cpp{this};

    // The months, earnings and contributions are the slips' and the calculation's; the
    // election of Part 1 is typed.
    bool isCalculatedField(const CField &field) const override
    {
        return &field != &f50372 && &field != &f50374 && &field != &cpt30Month &&
               &field != &electionInForce && &field != &electionFlag && &field != &electionAmount;
    }
    void Calculate01();
    void getCPPRelatedAmounts(double amounts[6]) const { cpp.getCPPRelatedAmounts(amounts); }
    void mockCPPQPPMonthIfNeeded() {}
};

// Schedule 9: donations and gifts.
class QV_FORMS_EXPORT TaxData_Sch9 : public CTaxData_Form
{
public:
    TaxData_Sch9() : CTaxData_Form(FormType::SCH9) {}
    CFloatField donations{this, "donations"};
    CFloatField otherGifts{this, "otherGifts"};
    CFloatField netIncome{this, "netIncome"};
    CFloatField taxableIncome{this, "taxableIncome"};
    CBoolField deceased{this, "deceased"};
    // Computed, under the names the return file, the summary and the province plug-ins have
    // always read: the allowable donations claimed and their federal credit.
    CFloatField f33700{this, "33700"};
    CFloatField f33900{this, "33900"};
    // Entered at lines 33700 and 33900 of the paper schedule: the taxable capital gain (or
    // recapture) of gifts of depreciable property and of other capital property. A quarter of
    // them raises the donations limit; the gains themselves belong on Schedule 3.
    CFloatField giftsOfDepreciableProperty{this, "giftsOfDepreciableProperty"};
    CFloatField giftsOfCapitalProperty{this, "giftsOfCapitalProperty"};
    // What the slips report: charitable donations and other gifts.
    CFloatField slipDonations{this, "slipDonations"};
    CFloatField slipGifts{this, "slipGifts"};
    // The signed share of the couple's donations moved into this return by the sharing.
    CFloatField donationSharing{this, "donationSharing"};

    // The donations typed on the form, before the sharing and the slips.
    double totalDonations() const { return donations + otherGifts; }

    // The allowable gifts (at most 75% of net income, all of it in the year of death) and
    // their credit.
    void Calculate01();
};

// Schedule 10: Canada training credit.
class QV_FORMS_EXPORT TaxData_Sch10 : public CTaxData_Form
{
public:
    TaxData_Sch10() : CTaxData_Form(FormType::SCH10) {}
};

// Schedule 11: tuition, education and textbook amounts.
class QV_FORMS_EXPORT TaxData_Sch11 : public CTaxData_Form
{
public:
    TaxData_Sch11() : CTaxData_Form(FormType::SCH11) {}
    CFloatField carryForward{this, "carryForward"};
    CFloatField transferToSpouse{this, "transferToSpouse"};
    CFloatField partTimeMonths{this, "partTimeMonths"};
    CFloatField fullTimeMonths{this, "fullTimeMonths"};
    CBoolField partTimeFlag{this, "partTimeFlag"};
    CFloatField fees{this, "fees"};
    // The T2202 slips' fees the calculation last wrote into `fees` (kept while the return is
    // open, never stored): while the schedule still holds them, the slips' fees as they now
    // stand replace them, so fees cleared on a slip leave the schedule; fees typed above them
    // stay.
    double feesFromSlips = 0.0;
    CFloatField incomeBase{this, "incomeBase"};
    // Whether the Canada training credit may be claimed this year (set by the calculation:
    // resident all year and of the age the credit asks).
    CBoolField claimAllowed{this, "claimAllowed"};
    CFloatField creditsSum{this, "creditsSum"};
    CFloatField f32700{this, "32700"};
    // The unused amount carried forward to the next year.
    CFloatField f59140{this, "59140"};
    // The Canada training credit limit on the notice of assessment (typed, or filled by
    // Auto-fill).
    CFloatField canadaTrainingCreditLimit{this, "canadaTrainingCreditLimit"};

    double getF59140() const { return f59140; }
    // The tax on taxable income the base is taken from above the first threshold.
    CFloatField taxAmount{this, "taxAmount"};
    CFloatField available{this, "available"};
    CFloatField f45350{this, "45350"};

    // The Canada training credit (line 45350): half of the year's fees, at most the limit; the
    // fees it is claimed on leave the tuition amount. The tuition claimed this year: what is
    // available, at most what reduces the base to the other credits; the rest is carried
    // forward.
    void Calculate01();
};

// Home accessibility expenses.
class QV_FORMS_EXPORT TaxData_Sch12_2016 : public CTaxData_Form
{
public:
    TaxData_Sch12_2016() : CTaxData_Form(FormType::SCH12HA) {}
    // Entered: the eligible expenses of the renovation. Result: the amount claimed (line
    // 31285), at most the yearly maximum (docs/TaxFigures2025.md).
    CFloatField eligibleExpenses{this, "eligibleExpenses"};
    CFloatField f31285{this, "31285"};
    void Calculate01();
};

// Schedule 13: employment insurance on self-employment.
class QV_FORMS_EXPORT TaxData_Sch13 : public CTaxData_Form
{
public:
    TaxData_Sch13() : CTaxData_Form(FormType::SCH13) {}
    CIntField ownFlag{this, "ownFlag"};
    CFloatField insurableEarnings{this, "insurableEarnings"};
    CFloatField f54493{this, "54493"};
    CFloatField f54494{this, "54494"};
    CFloatField f53550{this, "53550"};
    // Pass 2 gives the self-employment earnings and the employment earnings beside them
    // (informational); Quebec residents pay at the Quebec rate.
    CFloatField selfEmploymentEarnings{this, "selfEmploymentEarnings"};
    CFloatField employmentEarnings{this, "employmentEarnings"};
    CBoolField quebecResident{this, "quebecResident"};
    CFloatField insurableSelfEmployment{this, "insurableSelfEmployment"};
    CFloatField premium{this, "premium"};

    // The premium on the self-employment earnings that fit under the maximum insurable
    // earnings left after the insurable employment earnings (T4 box 24).
    void calculate() override;
    double getResult() const { return premium; }
    // The insurable employment earnings come from the T4 slips unless the person answers
    // that they type them (ownFlag); the rest is the calculation's but lines 54493 and 54494.
    bool isCalculatedField(const CField &field) const override
    {
        if (&field == &insurableEarnings)
            return ownFlag == 0;
        return &field != &ownFlag && &field != &f54493 && &field != &f54494;
    }
};
