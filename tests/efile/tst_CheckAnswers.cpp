// Each check of the review that asks the person for an answer: a corpus return typed so that the
// check fires, then the answer a page takes, which clears it; and the infirm child claimed on the
// editor's dependants page.
#include "ReviewCorpusSupport.h"

// ---- status checks

// Noah, 17 at the end of 2025, T4 9,000 in Ontario; married, as the new return answers, when
// the spouse's date of birth is given.
std::unique_ptr<FamilyTaxData> seventeenYearOld(int status)
{
    DataNewReturnBasic answers;
    answerFor(answers, {"Noah", "Pelletier", "472323096", QDate(2008, 2, 10)}, ProvinceCode::ON,
              status);
    auto family = newReturn(answers);
    identify(*family, kToronto, "noah.pelletier@example.org");
    addT4(*family, "Harbourfront Grocers Ltd.", ProvinceCode::ON, 9000.00, 327.25, 147.60, 0.00);
    family->Recalculate(-1, nullptr);
    return family;
}

std::unique_ptr<FamilyTaxData> ontarioSeventeenYearOldEmployee()
{
    return seventeenYearOld(MaritalStatus::Single);
}

// Married to Zoe, 17 at the end of 2025, whose return is not prepared with his.
std::unique_ptr<FamilyTaxData> ontarioSeventeenYearOldMarriedToAMinor()
{
    auto family = seventeenYearOld(MaritalStatus::Married);
    CTaxData_Form *t1 = family->getForm(FormType::T1, false);
    text(t1, "spouseFirstName", "Zoe");
    text(t1, "spouseLastName", "Pelletier");
    day(t1, "spouseBirthDate", QDate(2008, 9, 1));
    family->Recalculate(-1, nullptr);
    return family;
}

// Olivia came to Canada on 1 June 2025 and claims the multigenerational home renovation credit
// on 10,000 of qualifying expenditures; then she corrects the date of entry she had typed by
// mistake: she came in an earlier year.
void immigrantWithRenovation(FamilyTaxData &family)
{
    day(family.getForm(FormType::T1, false), "entryDate", QDate(2025, 6, 1));
    amount(form(family, FormType::SCH12MHR), "qualifyingExpenditures", 10000.00);
}

void noEntryThisYear(FamilyTaxData &family)
{
    day(family.getForm(FormType::T1, false), "entryDate", QDate());
}

// Olivia's bankruptcy on 20 May 2025: this return covers 1 January to 19 May, four full months
// and 139 days.
void bankruptOnMay20(FamilyTaxData &family)
{
    day(family.getForm(FormType::T1, false), "bankruptDate", QDate(2025, 5, 20));
}

void bankruptClaimingTheWorkersBenefit(FamilyTaxData &family)
{
    bankruptOnMay20(family);
    form(family, FormType::SCH6);
}

void workersBenefitRemoved(FamilyTaxData &family)
{
    family.removeForm(family.getForm(FormType::SCH6, false), true);
}

// Richard, 71, separated from Helene at the end of 2025; his T4A pension of 30,000 (tax
// deducted 4,500), half of which he elects to split with her.
std::unique_ptr<FamilyTaxData> ontarioSeparatedPensionerSplittingPension()
{
    DataNewReturnBasic answers;
    answerFor(answers, {"Richard", "Lemieux", "130692544", QDate(1954, 4, 2)}, ProvinceCode::ON,
              MaritalStatus::Separated);
    auto family = newReturn(answers);
    identify(*family, kToronto, "richard.lemieux@example.org");
    CTaxData_Form *pension = addSlip(*family, SlipType::T4A, "Ontario Pension Board");
    amount(pension, "box16", 30000.00);
    amount(pension, "box22", 4500.00);
    CTaxData_Form *election = form(*family, FormType::T1032);
    choose(election, "transferer", 0);
    tick(election, "election");
    amount(election, "electedAmount", 15000.00);
    family->Recalculate(-1, nullptr);
    return family;
}

// The separation lasted less than 90 days, and Helene's S.I.N. on page 1.
void separationUnder90Days(FamilyTaxData &family)
{
    choose(family.getForm(FormType::T1, false), "separationUnder90Days", 1);
}

void spouseIdentifiedForTheElection(FamilyTaxData &family)
{
    CTaxData_Form *t1 = family.getForm(FormType::T1, false);
    text(t1, "spouseFirstName", "Helene");
    text(t1, "spouseLastName", "Lemieux");
    text(t1, "spouseSin", "213758584");
}

// Split income of 1,000 of taxable dividends, other than eligible, on the T1206; then the T5
// slip that reports them (box 11), or a T5 of eligible dividends (box 25) alone.
void splitDividendsWithoutASlip(FamilyTaxData &family)
{
    CTaxData_Form *t1206 = form(family, FormType::T1206);
    amount(t1206, "splitDividends", 1000.00);
    amount(t1206, "splitOtherDividends", 1000.00);
}

void otherThanEligibleDividendsSlip(FamilyTaxData &family)
{
    CTaxData_Form *t5 = addSlip(family, SlipType::T5, "Lakeshore Holdings Inc.");
    amount(t5, "box10", 869.57);
    amount(t5, "box11", 1000.00);
}

void eligibleDividendsSlip(FamilyTaxData &family)
{
    CTaxData_Form *t5 = addSlip(family, SlipType::T5, "Harbourfront Securities");
    amount(t5, "box24", 724.64);
    amount(t5, "box25", 1000.00);
}

// Samira's RC62 slip of 1,200 of child care benefit, then the slip moved to Omar's return,
// whose net income is the lower; the second setting looks from Omar's screen.
void childCareBenefitOnSamirasReturn(FamilyTaxData &family)
{
    CTaxData_Form *rc62 = addSlip(family, SlipType::RC62, "Employment and Social Development");
    amount(rc62, "box10", 1200.00);
}

void childCareBenefitOnSamirasReturnSeenByOmar(FamilyTaxData &family)
{
    childCareBenefitOnSamirasReturn(family);
    onScreen(family, PersonSpouse);
}

void childCareBenefitMovedToOmar(FamilyTaxData &family)
{
    const PersonIndex shown = family.getCurrentPersonIndex();
    onScreen(family, PersonTaxpayer);
    QList<TaxDataEntryStru *> slips;
    family.taxpayer()->collectSlipsOfType(SlipType::RC62, slips);
    for (TaxDataEntryStru *slip : slips)
        family.removeSlip(slip->data);
    onScreen(family, PersonSpouse);
    childCareBenefitOnSamirasReturn(family);
    onScreen(family, shown);
}

// The expenses of adopting one child, 12,000 typed on each spouse's return.
void adoptionOnBothReturns(FamilyTaxData &family)
{
    typeAnswer(family, {PersonTaxpayer, FormType::T1, "adoptionChild1", 12000.00});
    typeAnswer(family, {PersonSpouse, FormType::T1, "adoptionChild1", 12000.00});
}

// Anna's copy of the joint election removed, George's kept.
void electionLeftOnOneReturn(FamilyTaxData &family)
{
    onScreen(family, PersonSpouse);
    family.removeForm(family.getForm(FormType::T1032, false), true);
    onScreen(family, PersonTaxpayer);
}

// A row of the table below whose check one field's entry makes fire and another's clears.
void fieldRow(const char *name, Builder build, const TypedAnswer &unanswered,
              const TypedAnswer &answer, const char *message)
{
    QTest::newRow(name) << build << Typing(nullptr) << unanswered << Typing(nullptr) << answer
                        << QString(message);
}

// ---- benefits, plans, elections and business forms checks

// The editor's add-form command on a form of the person on screen.
template <int Type> void formAdded(FamilyTaxData &family)
{
    form(family, Type);
}

// The editor's delete command for a form of the person on screen, refused as the editor
// refuses it for a form the return needs.
template <int Type> void formRemoved(FamilyTaxData &family)
{
    const int type = Type;
    IndividualTaxData *person = family.getCurrentPersonData();
    CTaxData_Form *existing = family.getForm(type, false);
    if (!person || !existing) {
        QTest::qFail("no such form to delete", __FILE__, __LINE__);
        return;
    }
    if (person->isFormNeeded(type) || existing->isRequired()) {
        QTest::qFail("the editor refuses to delete a form the return needs", __FILE__, __LINE__);
        return;
    }
    family.removeForm(existing, true);
}

// Amara, single, T4 9,000 in Ontario (CPP (9,000 - 3,500) x 5.95% = 327.25, EI 9,000 x 1.64% =
// 147.60), who adds Schedule 6 for the Canada workers benefit.
std::unique_ptr<FamilyTaxData> ontarioLowIncomeEmployeeWithSchedule6()
{
    auto family = singleAt({"Amara", "Osei", "046454286", QDate(1990, 9, 14)}, kToronto,
                           "amara.osei@example.org");
    addT4(*family, "Harbourfront Grocers Ltd.", ProvinceCode::ON, 9000.00, 327.25, 147.60, 0.00);
    form(*family, FormType::SCH6);
    family->Recalculate(-1, nullptr);
    return family;
}

void cameToCanadaInApril(FamilyTaxData &family)
{
    day(family.getForm(FormType::T1, false), "entryDate", QDate(2025, 4, 1));
}

void leftCanadaInSeptember(FamilyTaxData &family)
{
    day(family.getForm(FormType::T1, false), "departureDate", QDate(2025, 9, 30));
}

void diedInMarch(FamilyTaxData &family)
{
    day(family.getForm(FormType::T1, false), "deathDate", QDate(2025, 3, 10));
}

// The election of a self-employed person (CPP/QPP mode 1) is on Schedule 8.
void cpt20BesideAScheduleEightElectionToStopPaying(FamilyTaxData &family)
{
    cpt20BesideAnElectionToStopPayingOn(family, FormType::SCH8);
}

void scheduleEightRevocationCoveringTheElectedEarnings(FamilyTaxData &family)
{
    revocationCoveringTheElectedEarningsOn(family, FormType::SCH8);
}

// A reserve of 5,000 claimed this year on a farm sold to a child (no reserve last year), with
// no capital gain on Schedule 3; then the gain of 20,000 on the farm (line 11000).
void farmReserveClaimed(FamilyTaxData &family)
{
    CTaxData_Form *t2017 = form(family, FormType::T2017);
    amount(t2017, "currentReserve", 5000.00);
    amount(t2017, "66844", 5000.00);
}

// Tax shelter losses of 2,000 claimed on the T1, and Form T5004 added with no shelter on it;
// then the shelter itself.
void taxShelterLossClaimed(FamilyTaxData &family)
{
    amount(family.getForm(FormType::T1, false), "67650", 2000.00);
    form(family, FormType::T5004);
}

void taxShelterListed(FamilyTaxData &family)
{
    tableCells(form(family, FormType::T5004), "shelters", 0, {"TS123456", 2000.00});
}

// 1,000 of contributions on exempt income to a PRPP, with no exempt income on a slip; then the
// T4 of 20,000 earned on a reserve (box 71), which the T90 reports.
void exemptPrppContributions(FamilyTaxData &family)
{
    CTaxData_Form *prpp = addSlip(family, SlipType::PRPP, "Northern Pension Partners");
    amount(prpp, "exemptCurrentYear", 1000.00);
}

void exemptEmploymentIncome(FamilyTaxData &family)
{
    CTaxData_Form *t4 = addSlip(family, SlipType::T4, "Six Nations Community Health");
    choose(t4, "provinceOfEmployment", ProvinceCode::ON);
    amount(t4, "box71", 20000.00);
}

// Form T2043 with 1,000 of property returned, then the farm's income (Form T2042).
void propertyReturnedToAFarmer(FamilyTaxData &family)
{
    amount(form(family, FormType::T2043), "proceeds", 1000.00);
}

void farmingIncome(FamilyTaxData &family)
{
    CTaxData_Form *t2042 = form(family, FormType::T2042);
    text(t2042, "businessPostalCode", "N0B 2J0");
    amount(t2042, "grossIncome", 15000.00);
    amount(t2042, "expenses", 9000.00);
}

// A T4F of 20,000 with 2,000 of tax deducted.
void fishingSlip(FamilyTaxData &family)
{
    CTaxData_Form *t4f = addSlip(family, SlipType::T4, "Georgian Bay Fisheries");
    choose(t4f, "provinceOfEmployment", ProvinceCode::ON);
    tick(t4f, "t4fFlag");
    amount(t4f, "box14", 20000.00);
    amount(t4f, "box22", 2000.00);
}

void fishingForm(FamilyTaxData &family)
{
    amount(form(family, FormType::T2121), "grossIncome", 20000.00);
}

void fishingSlipAndForm(FamilyTaxData &family)
{
    fishingSlip(family);
    fishingForm(family);
}

// A farm form whose farmstead is in Manitoba, then in Ontario.
void farmsteadInManitoba(FamilyTaxData &family)
{
    CTaxData_Form *t1163 = form(family, FormType::T1163);
    choose(t1163, "farmsteadProvince", ProvinceCode::MB);
    text(t1163, "businessPostalCode", "N0B 2J0");
}

void farmsteadInOntario(FamilyTaxData &family)
{
    choose(form(family, FormType::T1163), "farmsteadProvince", ProvinceCode::ON);
}

// The postal code of the business on its form (the farm forms, T2125 and its commission form),
// first in Manitoba, then in Ontario.
template <int Type> void postalCodeInManitoba(FamilyTaxData &family)
{
    text(form(family, Type), "businessPostalCode", "R3C 4T3");
}

template <int Type> void postalCodeInOntario(FamilyTaxData &family)
{
    text(form(family, Type), "businessPostalCode", "N0B 2J0");
}

// The business's income is on a T4 of a placement agency: the answer on Form T2125, then the
// agency's T4.
void businessIncomeOnAT4(FamilyTaxData &family)
{
    choose(form(family, FormType::T2125), "t4Income", kYes);
}

void placementAgencyT4(FamilyTaxData &family)
{
    CTaxData_Form *t4 =
        addT4(family, "Metro Staffing Services", ProvinceCode::ON, 12000.00, 505.75, 196.80, 0.00);
    choose(t4, "employmentKind", 0);
}

void placementAgencyIncomeOnTheBusinessForm(FamilyTaxData &family)
{
    CTaxData_Form *t2125 = form(family, FormType::T2125);
    text(t2125, "businessPostalCode", "M5S 1G4");
    choose(t2125, "t4Income", kYes);
}

// A T1204 of 5,000 of service fees paid by a government department, then the business form.
void governmentServiceContract(FamilyTaxData &family)
{
    amount(addSlip(family, SlipType::T1204, "Public Services and Procurement Canada"), "box82",
           5000.00);
}

void businessFormForTheContract(FamilyTaxData &family)
{
    CTaxData_Form *t2125 = form(family, FormType::T2125);
    text(t2125, "businessPostalCode", "M5S 1G4");
    amount(t2125, "grossIncome", 5000.00);
}

// Business income a slip reports outside employment income, 20,000 each: a T4A's
// self-employed commissions (box 20) or fees for services (box 48), a T4's gross earnings of
// code 81, 82 or 83 under its kind of employment; then the business form with that income.
void commissionsOnAT4A(FamilyTaxData &family)
{
    amount(addSlip(family, SlipType::T4A, "Lakeshore Realty Inc."), "box20", 20000.00);
}

void feesOnAT4A(FamilyTaxData &family)
{
    amount(addSlip(family, SlipType::T4A, "Harbourfront Film Studios"), "box48", 20000.00);
}

template <int Kind> void selfEmployedEarningsOnAT4(FamilyTaxData &family)
{
    static const char *const codes[] = {"amtB", "amtC", "amtD"};
    CTaxData_Form *t4 = addSlip(family, SlipType::T4, "Metro Staffing Services");
    choose(t4, "provinceOfEmployment", ProvinceCode::ON);
    choose(t4, "employmentKind", Kind);
    amount(t4, codes[Kind], 20000.00);
}

void businessFormForTheSlip(FamilyTaxData &family)
{
    CTaxData_Form *t2125 = form(family, FormType::T2125);
    text(t2125, "businessPostalCode", "M5S 1G4");
    amount(t2125, "grossIncome", 20000.00);
}

// ---- investment income checks

namespace {

// The person's first slip of the kind, as the editor's slip list shows it.
CTaxData_Form *firstSlip(FamilyTaxData &family, int code)
{
    for (TaxDataEntryStru *entry : family.getCurrentPersonData()->m_slipList) {
        if (entry->type == code)
            return entry->data;
    }
    return nullptr;
}

// Foreign dividends of 1,000 not on a slip, with 300 of foreign tax paid on them: 15% of the
// property income of the return (4,000 on the T5 and these 1,000) is 750, and of the 900 of
// tax, 150 is deducted on line 23200.
void foreignTaxAboveFifteenPercent(FamilyTaxData &family)
{
    CTaxData_Form *t2209 = form(family, FormType::T2209);
    amount(t2209, "foreignIncome", 1000.00);
    amount(t2209, "foreignTax", 300.00);
    tick(t2209, "typedIsPropertyIncome");
}

// A T3 slip of 500 of other income (box 26), reported on line 13000.
void trustOtherIncome(FamilyTaxData &family)
{
    CTaxData_Form *t3 = addSlip(family, SlipType::T3, "Maple Leaf Income Trust");
    amount(t3, "box26", 500.00);
}

// A T3 slip of 1,000 of capital gains (box 21) whose gains eligible for the deduction (box 30)
// are typed as -200: line 17600 of Schedule 3 (box 21 less box 30) comes to 1,200, above the
// 1,000 of box 21 on line 68140 of the T936. Typed as 200, line 17600 is 800.
void trustGainsWithBox30BelowZero(FamilyTaxData &family)
{
    CTaxData_Form *t3 = addSlip(family, SlipType::T3, "Maple Leaf Growth Fund");
    amount(t3, "box21", 1000.00);
    amount(t3, "box30", -200.00);
}

void trustGainsBox30Corrected(FamilyTaxData &family)
{
    amount(firstSlip(family, SlipType::T3), "box30", 200.00);
}

// A rented condominium: rents 12,000, expenses 10,000, net rental income 2,000 (line 12600).
void condominiumRented(FamilyTaxData &family)
{
    CTaxData_Form *t776 = form(family, FormType::T776);
    text(t776, "propertyAddress", "12 Queens Quay W, Unit 1404, Toronto");
    amount(t776, "grossRents", 12000.00);
    amount(t776, "expenses", 10000.00);
}

// Form T2091, designating the home sold as the principal residence.
void principalResidenceDesignated(FamilyTaxData &family)
{
    form(family, FormType::T2091);
}

// The flip reported as business income on Form T2125.
void flipReportedAsBusinessIncome(FamilyTaxData &family)
{
    CTaxData_Form *t2125 = form(family, FormType::T2125);
    text(t2125, "businessName", "Bennett Renovations");
    text(t2125, "mainProduct", "Residential property");
}

// Line 17905 answered Yes with no T2125, and a loss of 2,000 of foreign business income on a
// T3 slip (box 24), reported on line 13500.
void flipAnsweredWithBusinessLoss(FamilyTaxData &family)
{
    choose(form(family, FormType::SCH3), "17905", 0);
    CTaxData_Form *t3 = addSlip(family, SlipType::T3, "Lakeview Global Trust");
    amount(t3, "amtB", -2000.00);
}

} // namespace

// ---- contribution and slip checks

namespace {

// Ruth, 69, retired in Ontario: a workplace pension (T4A box 16) and the OAS pension, no
// earnings that pay CPP contributions.
std::unique_ptr<FamilyTaxData> ontarioRetiree()
{
    auto family = singleAt({"Ruth", "Abernathy", "046454286", QDate(1956, 2, 17)}, kToronto,
                           "ruth.abernathy@example.org");
    CTaxData_Form *pension = addSlip(*family, SlipType::T4A, "Ontario Municipal Pension Plan");
    amount(pension, "box16", 32000.00);
    amount(pension, "box22", 4100.00);
    addBenefit(*family, SlipType::T4AOAS, "Old Age Security", 8800.00);
    family->Recalculate(-1, nullptr);
    return family;
}

// Shares of a listed company given to a charity (T1170): proceeds 5,000, cost 2,000.
void securitiesDonated(FamilyTaxData &family)
{
    CTaxData_Form *t1170 = form(family, FormType::T1170);
    amount(t1170, "proceeds", 5000.00);
    amount(t1170, "adjustedCostBase", 2000.00);
}

// A T5013 slip as the partnership sent it, its account number not yet copied from the slip.
void partnershipSlipWithoutItsNumber(FamilyTaxData &family)
{
    addSlip(family, SlipType::T5013, "Harbourfront Real Estate LP");
}

void partnershipAccountNumber(FamilyTaxData &family)
{
    IndividualTaxData *person = family.getCurrentPersonData();
    CTaxData_Form *slip = nullptr;
    for (TaxDataEntryStru *entry : person->m_slipList) {
        if (entry->type == SlipType::T5013)
            slip = entry->data;
    }
    text(slip, "partnershipId", "123456789RZ0001");
}

} // namespace

// Each check that asks the person for an answer: a corpus return, typed so that the check
// fires, then the answer a page takes, after which the review has no such text.
namespace {

// A joint T5 (interest 1,000) and T3 (other income 1,000) of the bank and trust, the person's
// share typed as 0, then as the whole: the sharing percentage the slip page shows.
CTaxData_Form *sharedSlip(FamilyTaxData &family, int code)
{
    QList<TaxDataEntryStru *> held;
    family.getCurrentPersonData()->collectSlipsOfType(code, held);
    return held.isEmpty() ? nullptr : held.first()->data;
}

void jointSlipsWithNoShare(FamilyTaxData &family)
{
    CTaxData_Form *t5 = addSlip(family, SlipType::T5, "Lakeshore Savings");
    amount(t5, "box13", 1000.00);
    amount(t5, "sharePercent", 0.00);
    CTaxData_Form *t3 = addSlip(family, SlipType::T3, "Lakeshore Income Trust");
    amount(t3, "box26", 1000.00);
    amount(t3, "sharePercent", -50.00);
    family.Recalculate(-1, nullptr);
}

void jointSlipsShareTyped(FamilyTaxData &family)
{
    amount(sharedSlip(family, SlipType::T5), "sharePercent", 100.00);
    amount(sharedSlip(family, SlipType::T3), "sharePercent", 100.00);
    family.Recalculate(-1, nullptr);
}

} // namespace

class TestCheckAnswers : public ReviewCorpusFixture
{
    Q_OBJECT
private slots:
    void answerClearsTheCheck_data();
    void answerClearsTheCheck();
    void infirmChildClaimedOnTheDependantsPage();
};

void TestCheckAnswers::answerClearsTheCheck_data()
{
    QTest::addColumn<Builder>("build");
    // What makes the check fire, then the answer that clears it: typed with a function where
    // a table row or more than one field takes it, else one field (form 0: none).
    QTest::addColumn<Typing>("setUp");
    QTest::addColumn<TypedAnswer>("unanswered");
    QTest::addColumn<Typing>("answerTyped");
    QTest::addColumn<TypedAnswer>("answer");
    QTest::addColumn<QString>("message");
    const TypedAnswer none{PersonTaxpayer, 0, nullptr, 0};

    fieldRow("couple: spouse amount on both returns",
             ontarioLowIncomeCoupleClaimingTheSpouseAmountOnce,
             {PersonSpouse, FormType::SCH5, "spouseClaim", kYes},
             {PersonSpouse, FormType::SCH5, "spouseClaim", kNo},
             "Both spouses claimed spouse amount in schedule 5, only one should claim it.");
    // A share typed as 0 (the T5), or below it (the T3, which counts nothing either), is asked
    // for; typed as the whole, the review is answered.
    QTest::newRow("T5 slip shared at 0%")
        << Builder(ontarioEmployeeWithDonation) << Typing(jointSlipsWithNoShare) << none
        << Typing(jointSlipsShareTyped) << none
        << "There is a T5 slip which has sharing percentage set to 0. Please correct the sharing "
           "percentage or remove the T5 slip.";
    QTest::newRow("T3 slip shared below 0%")
        << Builder(ontarioEmployeeWithDonation) << Typing(jointSlipsWithNoShare) << none
        << Typing(jointSlipsShareTyped) << none
        << "There is a T3 slip which has sharing percentage set to 0. Please correct the sharing "
           "percentage or remove the T3 slip.";
    QTest::newRow("couple: line 30500 on both returns")
        << Builder(ontarioCoupleWithAnInfirmChild) << Typing(adamClaimedBySamira) << none
        << Typing(adamClaimedByOmar) << none
        << "You and your spouse can NOT claim the amount at field 30500 at the same time.";
    fieldRow("couple: basic workers benefit on both returns", ontarioLowIncomeCoupleWithSchedule6,
             {PersonSpouse, FormType::SCH6, "basicBenefitAnswer", 0},
             {PersonSpouse, FormType::SCH6, "basicBenefitAnswer", 1},
             "Only one person between Married or Common-law couple can claim basic CWB benefit "
             "in schedule 6.");
    QTest::newRow("couple: T778 higher net income on neither return")
        << Builder(ontarioCoupleWithAnInfirmChild) << Typing(childCareOnBothReturns) << none
        << Typing(nullptr) << TypedAnswer{PersonTaxpayer, FormType::T778, "higherIncomeFlag1", 1}
        << "One tax return should claim it has higher net income in form T778 for child care "
           "expenses.";
    fieldRow("eligible dependant of a married person", ontarioMarriedPersonWithEligibleDependant,
             {PersonTaxpayer, FormType::SCH5, "topCheckbox", 0},
             {PersonTaxpayer, FormType::SCH5, "topCheckbox", 1},
             "Tax payer's was married or living with common-law partner, to claim eligible "
             "dependant amount on line 30400 on Schedule 5, either (1)Tax payer's marital status "
             "changed during the tax year. Claim marital status change on page 1 of T1; or (2) "
             "Read the checkbox condition on top of Schedule 5.");
    fieldRow("T778 higher net income", ontarioMarriedPersonWithEligibleDependant,
             {PersonTaxpayer, FormType::T778, "amount", 2000.00},
             {PersonTaxpayer, FormType::T778, "higherIncomeFlag1", 1},
             "The chekbox selection for who has higher net income in form T778 is wrongfully "
             "selected.");
    fieldRow("PPIP on a T4 exempt from EI", quebecEmployeeExemptFromEi,
             {PersonTaxpayer, FormType::SCH13, "54493", 0.00},
             {PersonTaxpayer, FormType::SCH13, "54493", 55000.00},
             "PPIP amount in box 55 of T4 slip requires an amount in field 54493 of Schedule 13.");
    fieldRow("T1212 line 65210 without shares sold", ontarioEmployeeWithT1212AndShareSale,
             {PersonTaxpayer, FormType::SCH3, "13100", 0.00},
             {PersonTaxpayer, FormType::SCH3, "13100", 4000.00},
             "Field 65210 in form T1212 requires an entry at field 13200 of Schedule 3.");
    QTest::newRow("couple: home buyers' amount over the limit of both returns")
        << Builder(ontarioCoupleWithAnInfirmChild) << Typing(homeBuyersAmountOnBothReturns) << none
        << Typing(nullptr) << TypedAnswer{PersonSpouse, FormType::T1, "31270", 0.00}
        << "The total of Home Buyer's Amount in field 31270 in both returns is more than "
           "$10,000.";
    QTest::newRow("Schedule 5 S.I.N. of the person")
        << Builder(ontarioMarriedPersonWithEligibleDependant) << Typing(ownSinForTheDependant)
        << none << Typing(dependantsOwnSin) << none
        << "S.I.N. entered in field 55295 of schedule 5 cannot be identical to tax payer's or "
           "the spouse's S.I.N.";
    fieldRow("Schedule 13 line 54493 above employment income", quebecEmployeeExemptFromEi,
             {PersonTaxpayer, FormType::SCH13, "54493", 60000.00},
             {PersonTaxpayer, FormType::SCH13, "54493", 55000.00},
             "Field 54493 of Schedule 13 cannot be greater than field 10100 of T1.");
    fieldRow("spouse's RRSP of a single person", ontarioEmployeeWithDonation,
             {PersonTaxpayer, FormType::SCH7, "spouseContribJanToMar", 1000.00},
             {PersonTaxpayer, FormType::SCH7, "spouseContribJanToMar", 0.00},
             "You entered spouse RRSP amount, however, your marital status is not married or "
             "common-law.");
    fieldRow("Schedule 9 line 33700 without Schedule 3", ontarioEmployeeWithDonation,
             {PersonTaxpayer, FormType::SCH9, "giftsOfDepreciableProperty", 1000.00},
             {PersonTaxpayer, FormType::SCH3, "13100", 1000.00},
             "You entered an amount in line 33700 of Schedule 9, please enter the related entry "
             "in schedule 3.");
    fieldRow("Schedule 9 line 33900 without Schedule 3", ontarioEmployeeWithDonation,
             {PersonTaxpayer, FormType::SCH9, "giftsOfCapitalProperty", 1000.00},
             {PersonTaxpayer, FormType::SCH3, "13100", 1000.00},
             "You entered an amount in line 33900 of Schedule 9, please enter the related fields "
             "in schedule 3.");
    fieldRow("Schedule 7 line 24640 above the pension and other income",
             ontarioEmployeeWithDonation, {PersonTaxpayer, FormType::SCH7, "24640", 500.00},
             {PersonTaxpayer, FormType::SCH7, "24640", 0.00},
             "Field 24640 in Schedule 7 cannot be greater than the total of fields 11500, 12900 "
             "and 13000 of T1.");
    fieldRow("T691 line 67820 without carrying charges", ontarioEmployeeWithForeignIncome,
             {PersonTaxpayer, FormType::T691, "67820", 1000.00},
             {PersonTaxpayer, FormType::T1, "22100", 1000.00},
             "Field 67820 of form T691 requires an entry at field 22100 or 23200 of T1.");
    fieldRow("T691 line 6784 without carrying charges", ontarioEmployeeWithForeignIncome,
             {PersonTaxpayer, FormType::T691, "6784", 1000.00},
             {PersonTaxpayer, FormType::T1, "22100", 1000.00},
             "You cannot enter an amount at line 6784 in T691 while there is no amount claimed at "
             "field 12200, 22100 or 23200 in T1.");
    fieldRow("T691 line 6786 without carrying charges", ontarioEmployeeWithForeignIncome,
             {PersonTaxpayer, FormType::T691, "6786", 1000.00},
             {PersonTaxpayer, FormType::T1, "22100", 1000.00},
             "You cannot enter an amount at line 6786 in T691 while there is no amount claimed at "
             "line 22100, 22400 or 23200 in T1.");
    fieldRow("Schedule 6 line 38105 unanswered with the spouse's working income",
             ontarioLowIncomeCoupleWithSchedule6,
             {PersonTaxpayer, FormType::SCH6, "38107", 1000.00},
             {PersonTaxpayer, FormType::SCH6, "38105", 1},
             "Please answer, in field 38105 of Schedule 6, whether you want to include tax-exempt "
             "income into calculation.");
    fieldRow("Schedule 6 line 38105 Yes without tax-exempt income",
             ontarioLowIncomeCoupleWithSchedule6, {PersonTaxpayer, FormType::SCH6, "38105", 0},
             {PersonTaxpayer, FormType::SCH6, "38105", 1},
             "Field 38105 in schedule 6 requires at least an amount in field "
             "10105/10000/10026/38107/38109.");
    QTest::newRow("CPT20 beside an election to stop paying")
        << Builder(quebecEmployeeExemptFromEi) << Typing(cpt20BesideAnElectionToStopPaying) << none
        << Typing(revocationCoveringTheElectedEarnings) << none << "Please remove form CPT20.";
    QTest::newRow("T1248 Schedule D residency")
        << Builder(ontarioEmployeeWithDonation) << Typing(residencySchedule) << none
        << Typing(factualResident) << none
        << "Please select the residency type of the tax payer in form T1248 Schedule D.";

    // Lines a page takes or the calculation now works out. Line 43800 is held to 45% of the
    // tax deducted on the T4 (5,000.00 x 45% = 2,250.00).
    QTest::newRow("Quebec tax transfer above 45% of the tax deducted")
        << Builder(quebecEmployee) << Typing(nullptr)
        << TypedAnswer{PersonTaxpayer, FormType::T1, "43800", 2500.00} << Typing(nullptr)
        << TypedAnswer{PersonTaxpayer, FormType::T1, "43800", 2250.00}
        << "Line 438 on page 4 of T1 cannot exceed 45 percent of the income tax deducted on "
           "Non-Quebec T4 slips.";
    // 12,000 - 10,000 - 2,000 = 0: the allowance lowered to what the rents leave.
    QTest::newRow("capital cost allowance creating a rental loss")
        << Builder(ontarioEmployeeWithDonation) << Typing(rentalLossFromTheAllowance) << none
        << Typing(nullptr)
        << TypedAnswer{PersonTaxpayer, FormType::T776, "capitalCostAllowance", 2000.00}
        << "Please lower CCA claim amount (Field 9936) in Rental form T776, CCA claim cannot "
           "create/increase a rental loss.";
    QTest::newRow("T777 with no employment expenses on line 22900")
        << Builder(ontarioEmployeeWithDonation) << Typing(employmentExpensesFormLeftEmpty) << none
        << Typing(nullptr) << TypedAnswer{PersonTaxpayer, FormType::T777, "expenses", 500.00}
        << "Please remove form T777/T777S or TL2 from the tax return, because there is no work "
           "expense claimed on line 22900 of T1.";
    QTest::newRow("Schedule 6 under 19 without a spouse or child")
        << Builder(ontarioEighteenYearOldEmployee) << Typing(workersBenefitClaimed) << none
        << Typing(daughterLivedWithHim) << none
        << "Schedule 6 can not be claimed because you were under age 19 in the tax year.";

    // ---- benefits, plans, elections and business forms checks
    const auto typedRow = [&none](const char *name, Builder build, Typing setUp, Typing answerTyped,
                                  const char *message) {
        QTest::newRow(name) << build << setUp << none << answerTyped << none << QString(message);
    };
    typedRow("Schedule 6 of an immigrant", ontarioLowIncomeEmployeeWithSchedule6,
             cameToCanadaInApril, formRemoved<FormType::SCH6>,
             "Please remove Schedule 6 for CWB because the tax payer is an immigrant in tax "
             "year.");
    typedRow("Schedule 6 of an emigrant", ontarioLowIncomeEmployeeWithSchedule6,
             leftCanadaInSeptember, formRemoved<FormType::SCH6>,
             "Please remove Schedule 6 for CWB because the tax payer is an emigrant in tax year.");
    typedRow("Schedule 6 of a person who died before July", ontarioLowIncomeEmployeeWithSchedule6,
             diedInMarch, formRemoved<FormType::SCH6>,
             "Working Income Tax Benefit cannot be claimed because tax payer died before July 1st "
             "in the tax year. Remove form Schedule 6.");
    // Jean was born in 1953 (72 at the end of 2025); Louise, his wife, in 1955.
    fieldRow("RRSP contribution of a person over 71", quebecSeniorsTransferringAgeAndPension,
             {PersonTaxpayer, FormType::SCH7, "contribMarToDec", 2000.00},
             {PersonTaxpayer, FormType::SCH7, "contribMarToDec", 0.00},
             "Tax payer who aged over 71 in the tax year can NOT have a RRSP contribution.");
    fieldRow("spousal RRSP contribution for a spouse over 71",
             quebecSeniorsTransferringAgeAndPension,
             {PersonSpouse, FormType::SCH7, "spouseContribMarToDec", 2000.00},
             {PersonSpouse, FormType::SCH7, "spouseContribMarToDec", 0.00},
             "Tax payer who aged over 71 in the tax year can NOT have a RRSP contribution.");
    typedRow("CPT20 beside a Schedule 8 election to stop paying", ontarioSelfEmployed,
             cpt20BesideAScheduleEightElectionToStopPaying,
             scheduleEightRevocationCoveringTheElectedEarnings, "Please remove form CPT20.");
    QTest::newRow("T2017 farm reserve without the farm's gain")
        << Builder(ontarioEmployeeWithDonation) << Typing(farmReserveClaimed) << none
        << Typing(nullptr) << TypedAnswer{PersonTaxpayer, FormType::SCH3, "11000", 20000.00}
        << "There should be an amount in field 11000 of schedule 3 since field 66844 is greater "
           "than field 66843 in form T2017.";
    typedRow("RC383 contributions without exempt income on the T90", ontarioEmployeeWithDonation,
             exemptPrppContributions, exemptEmploymentIncome,
             "The total of Field 58750 and 58810 from RC383 cannot be greater than the field "
             "10000 of form T90.");
    typedRow("T2043 without farming income", ontarioEmployeeWithDonation, propertyReturnedToAFarmer,
             farmingIncome,
             "Form T2043 needs farming income in the return, otherwise, remove form T2043.");
    typedRow("tax shelter claimed beyond Form T5004", ontarioEmployeeWithDonation,
             taxShelterLossClaimed, taxShelterListed,
             "The supporting field 67650 is claimed for box 11 of T5003 slip, or for field 22400, "
             "23200 of form T1, or in form T5013, T776, T1163, T2042, T2124, T2121. Please also "
             "enter the full amount of field 6765 in form T5004.");
    QTest::newRow("T4F tax deducted without line 5345")
        << Builder(ontarioEmployeeWithDonation) << Typing(fishingSlipAndForm) << none
        << Typing(nullptr) << TypedAnswer{PersonTaxpayer, FormType::T2121, "5345", 20000.00}
        << "You reported income tax deducted in T4F tax slip, however, you didn't enter box 14 "
           "of the T4F slip as supporting field 5345 income with tax withheld at the bottom on "
           "page 1 of form T2121.";
    typedRow("T4F without Form T2121", ontarioEmployeeWithDonation, fishingSlip, fishingForm,
             "You added fishing related T4 slip in tax return, you also need to add form T2121 "
             "to report the details of fishing activity.");
    QTest::newRow("T929 without the disability amount")
        << Builder(ontarioEmployeeWithDonation) << Typing(nullptr)
        << TypedAnswer{PersonTaxpayer, FormType::T929, "expenses", 1500.00} << Typing(nullptr)
        << TypedAnswer{PersonTaxpayer, FormType::T1, "disabilityFlag", 1}
        << "Form T929 can be included in the tax return only when disability amount is claimed "
           "on field 316 of Schedule 1.";
    typedRow("T1163 farmstead outside the province", ontarioEmployeeWithDonation,
             farmsteadInManitoba, farmsteadInOntario,
             "The province of main farmstead is not same as residence province on Dec. 31.");
    typedRow("T1163 postal code outside the province", ontarioEmployeeWithDonation,
             postalCodeInManitoba<FormType::T1163>, postalCodeInOntario<FormType::T1163>,
             "Postcode in form T1163 indicates you are NOT doing business in the tax province. "
             "Please correct the postcode or the tax return is NOT eligible for NETFILE/EFILE "
             "service.");
    typedRow("T1163 in Ontario", ontarioEmployeeWithDonation, formAdded<FormType::T1163>,
             formRemoved<FormType::T1163>,
             "Remove form T1163 since it's not allowed in this tax province.");
    typedRow("T1273 in Quebec", quebecEmployee, formAdded<FormType::T1273>,
             formRemoved<FormType::T1273>,
             "Remove form T1273 since it's not allowed in this tax province.");
    typedRow("T2042 postal code outside the province", ontarioEmployeeWithDonation,
             postalCodeInManitoba<FormType::T2042>, postalCodeInOntario<FormType::T2042>,
             "Postcode in form T2042 indicates you are NOT doing business in the tax province. "
             "Please correct the postcode or the tax return is NOT eligible for NETFILE/EFILE "
             "service.");
    typedRow("T2125 postal code outside the province", ontarioSelfEmployed,
             postalCodeInManitoba<FormType::T2125>, postalCodeInOntario<FormType::T2125>,
             "Postcode in form T2125 indicates you are NOT doing business in the tax province. "
             "Please correct the postcode or the tax return is NOT eligible for NETFILE/EFILE "
             "service.");
    typedRow("commission form postal code outside the province", ontarioEmployeeWithDonation,
             postalCodeInManitoba<FormType::T2125C>, postalCodeInOntario<FormType::T2125C>,
             "Postcode in Commission form indicates you are NOT doing business in the tax "
             "province. Please correct the postcode or the tax return is NOT eligible for "
             "NETFILE/EFILE service.");
    typedRow("business income on a T4 without the T4", ontarioSelfEmployed, businessIncomeOnAT4,
             placementAgencyT4, "There is no [T4] tax slip in the return.");
    typedRow("placement agency T4 without a business form", ontarioEmployeeWithDonation,
             placementAgencyT4, placementAgencyIncomeOnTheBusinessForm,
             "You claimed placement agency income in T4 slip; however, you didn't report the "
             "income in any self-employment business form.");
    typedRow("T1204 without Form T2125", ontarioEmployeeWithDonation, governmentServiceContract,
             businessFormForTheContract,
             "Tax form T2125 is needed because tax slip T1204 is entered into tax return.");
    typedRow("T4A box 20 without Form T2125", ontarioEmployeeWithDonation, commissionsOnAT4A,
             businessFormForTheSlip,
             "Tax form T2125 is needed because tax slip T4A has self-employed commissions in box "
             "20.");
    typedRow("T4A box 48 without Form T2125", ontarioEmployeeWithDonation, feesOnAT4A,
             businessFormForTheSlip,
             "Tax form T2125 is needed because tax slip T4A has fees for services in box 48.");
    typedRow("T4 code 81 without Form T2125", ontarioEmployeeWithDonation,
             selfEmployedEarningsOnAT4<0>, businessFormForTheSlip,
             "Tax form T2125 is needed because tax slip T4 has placement or employment agency "
             "workers' gross earnings in code 81.");
    typedRow("T4 code 82 without Form T2125", ontarioEmployeeWithDonation,
             selfEmployedEarningsOnAT4<1>, businessFormForTheSlip,
             "Tax form T2125 is needed because tax slip T4 has taxi and other passenger vehicle "
             "drivers' gross earnings in code 82.");
    typedRow("T4 code 83 without Form T2125", ontarioEmployeeWithDonation,
             selfEmployedEarningsOnAT4<2>, businessFormForTheSlip,
             "Tax form T2125 is needed because tax slip T4 has barbers' or hairdressers' gross "
             "earnings in code 83.");

    // ---- investment income checks
    // Line 68080 of the T936 (other investment expenses), then the foreign tax deducted on line
    // 23200 that they are.
    QTest::newRow("T936 line 68080 without line 23200")
        << Builder(ontarioEmployeeWithForeignIncome) << Typing(nullptr)
        << TypedAnswer{PersonTaxpayer, FormType::T936, "68080", 150.00}
        << Typing(foreignTaxAboveFifteenPercent) << none
        << "Field 68080, in form T936 or reported as supporting field, requires an entry at "
           "field 14100, 14300 or 23200 of form T1.";
    QTest::newRow("T936 line 68100 without line 13000")
        << Builder(ontarioEmployeeWithDonation) << Typing(nullptr)
        << TypedAnswer{PersonTaxpayer, FormType::T936, "68100", 500.00} << Typing(trustOtherIncome)
        << none
        << "Field 68100 in form T936 requires an entry of field 11400, 11500, 13000, 14100, "
           "14300 or 25100 of form T1.";
    QTest::newRow("T936 line 68110 without line 13000")
        << Builder(ontarioEmployeeWithDonation) << Typing(nullptr)
        << TypedAnswer{PersonTaxpayer, FormType::T936, "68110", 500.00} << Typing(trustOtherIncome)
        << none << "Field 68110 in form T936 requires an amount at field 13000 of T1.";
    QTest::newRow("Schedule 3 line 17600 above T936 line 68140")
        << Builder(ontarioEmployeeWithDonation) << Typing(trustGainsWithBox30BelowZero) << none
        << Typing(trustGainsBox30Corrected) << none
        << "Field 17599/17600 of Schedule 3 requires a greater amount in field 68140 of Form "
           "T936.";
    QTest::newRow("T691 line 6783 without rental income")
        << Builder(ontarioEmployeeWithForeignIncome) << Typing(nullptr)
        << TypedAnswer{PersonTaxpayer, FormType::T691, "6783", 1000.00} << Typing(condominiumRented)
        << none
        << "You cannot enter an amount at line 6783 in T691 while there is no amount claimed at "
           "line 12600 in T1.";
    // Line 17900 of Schedule 3 answered Yes asks for the T2091; a T2091 asks for the answer.
    QTest::newRow("Schedule 3 line 17900 without T2091")
        << Builder(ontarioEmployeeWithT1212AndShareSale) << Typing(nullptr)
        << TypedAnswer{PersonTaxpayer, FormType::SCH3, "17900", 0}
        << Typing(principalResidenceDesignated) << none
        << "There should be only one form T2091 in tax return according to Field 17900 of "
           "Schedule 3.";
    QTest::newRow("T2091 with line 17900 unanswered")
        << Builder(ontarioEmployeeWithT1212AndShareSale) << Typing(principalResidenceDesignated)
        << none << Typing(nullptr) << TypedAnswer{PersonTaxpayer, FormType::SCH3, "17900", 0}
        << "Form T2091 is in the return, make sure field 17900 of Schedule 3 is properly "
           "answered.";
    QTest::newRow("Schedule 3 line 17905 without T2125")
        << Builder(ontarioEmployeeWithT1212AndShareSale) << Typing(nullptr)
        << TypedAnswer{PersonTaxpayer, FormType::SCH3, "17905", 0}
        << Typing(flipReportedAsBusinessIncome) << none
        << "Answer to field 17905 of Schedule 3 requires a form T2125 to report "
           "property-flipping activities.";
    QTest::newRow("Schedule 3 line 17905 with a business loss")
        << Builder(ontarioEmployeeWithT1212AndShareSale) << Typing(flipAnsweredWithBusinessLoss)
        << none << Typing(flipReportedAsBusinessIncome) << none
        << "A paper return is required by CRA since there is a net loss of property-flipping "
           "activity reported.";

    // ---- contribution and slip checks
    QTest::newRow("Schedule 8 without contributions to pay")
        << Builder(ontarioRetiree) << Typing(formAdded<FormType::SCH8>) << none
        << Typing(formRemoved<FormType::SCH8>) << none
        << "Schedule 8 is not needed, please remove it.";
    QTest::newRow("RC381 without contributions to pay")
        << Builder(ontarioRetiree) << Typing(formAdded<FormType::RC381>) << none
        << Typing(formRemoved<FormType::RC381>) << none
        << "Please remove form RC381, it's not needed.";
    // The exempt self-employment income no slip shows, typed on the T90, makes its line 10000.
    fieldRow("Schedule 13 line 54494 without the T90's exempt income", ontarioEmployeeWithDonation,
             {PersonTaxpayer, FormType::SCH13, "54494", 1000.00},
             {PersonTaxpayer, FormType::T90, "otherSelfEmployment", 1000.00},
             "Field 54494 of Schedule 13 cannot be greater than field 10000 of form T90.");
    QTest::newRow("T1170 without Schedule 3")
        << Builder(ontarioEmployeeWithDonation) << Typing(securitiesDonated) << none
        << Typing(formAdded<FormType::SCH3>) << none
        << "Please add form federal Schedule 3 to your tax return when you have form T1170 in "
           "tax return already.";
    QTest::newRow("T5013 without the partnership's account number")
        << Builder(ontarioEmployeeWithDonation) << Typing(partnershipSlipWithoutItsNumber) << none
        << Typing(partnershipAccountNumber) << none
        << "Please complete partnership ID and/or tax shelter ID in T5013 slip.";

    // ---- status checks
    // A single person's Schedule 2 until the marital status changed in the year.
    fieldRow("Schedule 2 of a single person", ontarioEmployeeWithDonation,
             {PersonTaxpayer, FormType::SCH2, "pensionAmount", 0.00},
             {PersonTaxpayer, FormType::T1, "maritalChange", kYes},
             "Please remove Schedule 2 because tax payer is not married or living with "
             "common-law partner or widowed in tax year. You may need to claim a marital status "
             "change on page 1 of T1.");
    // The spouse's pension income amount typed as 70,000 (line 32600 70,000, above 59,114), then
    // as the 2,000 at most a spouse has.
    fieldRow("Schedule 2 line 32600 above the largest transfer",
             ontarioMarriedPersonWithEligibleDependant,
             {PersonTaxpayer, FormType::SCH2, "pensionAmount", 70000.00},
             {PersonTaxpayer, FormType::SCH2, "pensionAmount", 2000.00},
             "Field 36100 of Schedule 2 exceeds maximum amount allowed.");
    fieldRow("Schedule 8 CPT30 month without a retirement pension", ontarioSelfEmployed,
             {PersonTaxpayer, FormType::SCH8, "50372", 3},
             {PersonTaxpayer, FormType::SCH8, "50372", 0},
             "Remove field 50372 or 50374 in schedule 8 since there is no CPP/QPP retirement "
             "benefit reported in T4A(P) slip.");
    // 2,000 of FHSA contributions: line 20805 2,000 within the room of 8,000; at 17 only the
    // unused contributions of earlier years are deducted, none once they are left out.
    fieldRow("Schedule 15 of a minor married to a minor", ontarioSeventeenYearOldMarriedToAMinor,
             {PersonTaxpayer, FormType::SCH15, "fhsaUnusedContributions", 1000.00},
             {PersonTaxpayer, FormType::SCH15, "fhsaUnusedContributions", 0.00},
             "Schedule 15 cannot be claimed if tax payer and spouse are both younger than 18.");
    fieldRow("Schedule 15 of a single minor", ontarioSeventeenYearOldEmployee,
             {PersonTaxpayer, FormType::SCH15, "fhsaUnusedContributions", 1000.00},
             {PersonTaxpayer, FormType::SCH15, "fhsaUnusedContributions", 0.00},
             "Schedule 15 cannot be claimed if tax payer's age is younger than 18 and doesn't "
             "have a spouse.");
    // The renovation credit asks for residence throughout the year; the text names Schedule 15
    // as it always has.
    QTest::newRow("Schedule 12 of a new immigrant")
        << Builder(ontarioEmployeeWithDonation) << Typing(immigrantWithRenovation) << none
        << Typing(noEntryThisYear) << none
        << "Schedule 15 cannot be claimed by a new immigrant tax payer.";
    // Bankrupt on 20 May: four months and 139 days before it.
    QTest::newRow("Schedule 11 months of a bankrupt")
        << Builder(ontarioEmployeeWithDonation) << Typing(bankruptOnMay20)
        << TypedAnswer{PersonTaxpayer, FormType::SCH11, "fullTimeMonths", 8} << Typing(nullptr)
        << TypedAnswer{PersonTaxpayer, FormType::SCH11, "fullTimeMonths", 4}
        << "Number of months in form Schedule 11 can NOT be more than the pre-bankrupt months "
           "in the tax year.";
    QTest::newRow("T2222 days of a bankrupt")
        << Builder(ontarioEmployeeWithDonation) << Typing(bankruptOnMay20)
        << TypedAnswer{PersonTaxpayer, FormType::T2222, "days1", 200} << Typing(nullptr)
        << TypedAnswer{PersonTaxpayer, FormType::T2222, "days1", 139}
        << "Number of days in form T2222 can NOT be greater than the pre-bankrupt days in the "
           "tax year.";
    // The minimum HBP repayment left unpaid goes on line 12900 of the return after the
    // bankruptcy, not of this one.
    QTest::newRow("HBP minimum on a pre-bankruptcy return")
        << Builder(ontarioEmployeeWithDonation) << Typing(bankruptOnMay20)
        << TypedAnswer{PersonTaxpayer, FormType::T1, "hbpRepaymentRequired", 1000.00}
        << Typing(nullptr)
        << TypedAnswer{PersonTaxpayer, FormType::T1, "hbpRepaymentRequired", 0.00}
        << "Pre-bankrupt tax return cannot claim HBP repayment or LLP repayment amount at field "
           "12900 on page 2 of T1.";
    QTest::newRow("Schedule 6 on a pre-bankruptcy return")
        << Builder(ontarioEmployeeWithDonation) << Typing(bankruptClaimingTheWorkersBenefit) << none
        << Typing(workersBenefitRemoved) << none
        << "Pre-bankrupt tax return cannot claim Working Income Tax Benefit. Please remove tax "
           "form Schedule 6.";
    QTest::newRow("Schedule 7 HBP repayment on a pre-bankruptcy return")
        << Builder(ontarioEmployeeWithDonation) << Typing(bankruptOnMay20)
        << TypedAnswer{PersonTaxpayer, FormType::SCH7, "hbpRepayment", 1000.00} << Typing(nullptr)
        << TypedAnswer{PersonTaxpayer, FormType::SCH7, "hbpRepayment", 0.00}
        << "Pre-bankrupt tax return cannot claim HBP repayment at field 24600 or LLP repayment at "
           "field 24620 in Schedule 7.";
    QTest::newRow("pension split of a separated person")
        << Builder(ontarioSeparatedPensionerSplittingPension) << Typing(nullptr) << none
        << Typing(separationUnder90Days) << none
        << "Please remove T1032 of Split Pension Income, or confirm a separation with spouse for "
           "less than 90 days in the tax year on page 1 of T1.";
    QTest::newRow("pension split without the spouse's S.I.N.")
        << Builder(ontarioSeparatedPensionerSplittingPension) << Typing(separationUnder90Days)
        << none << Typing(spouseIdentifiedForTheElection) << none
        << "Please enter spouse social insurance number on page 1 of T1 as required by form "
           "T1032.";
    QTest::newRow("T1206 dividends above line 12000")
        << Builder(ontarioEmployeeWithDonation) << Typing(splitDividendsWithoutASlip) << none
        << Typing(eligibleDividendsSlip) << none
        << "Field 68330 in form T1206 can NOT be greater than field 12000 of T1.";
    QTest::newRow("T1206 dividends other than eligible above line 12010")
        << Builder(ontarioEmployeeWithDonation) << Typing(splitDividendsWithoutASlip) << none
        << Typing(otherThanEligibleDividendsSlip) << none
        << "Field 68340 in form T1206 can NOT be greater than field 12010 of T1.";
    fieldRow("couple: widowed without a marital status change", ontarioCoupleWithAnInfirmChild,
             {PersonTaxpayer, FormType::T1, "maritalStatus", MaritalStatus::Widowed},
             {PersonTaxpayer, FormType::T1, "maritalChange", kYes},
             "If you are widowed in the tax year, please check the box under marital status to "
             "indicate marital status changed in the tax year, so spouse related amount can be "
             "filed.");
    // Samira's adjusted net income 69,533 less the benefit is above Omar's 47,654.
    QTest::newRow("couple: child care benefit of the higher income")
        << Builder(ontarioCoupleWithAnInfirmChild) << Typing(childCareBenefitOnSamirasReturn)
        << none << Typing(childCareBenefitMovedToOmar) << none
        << "UCCB must be claimed by your spouse because your spouse has lower net income.";
    QTest::newRow("couple: child care benefit of the higher income, seen by the lower")
        << Builder(ontarioCoupleWithAnInfirmChild)
        << Typing(childCareBenefitOnSamirasReturnSeenByOmar) << none
        << Typing(childCareBenefitMovedToOmar) << none
        << "UCCB must be claimed by you because you have lower net income.";
    // 12,000 each for the same child: 24,000, above the 19,580 of one child.
    QTest::newRow("couple: adoption expenses of one child on both returns")
        << Builder(ontarioCoupleWithAnInfirmChild) << Typing(adoptionOnBothReturns) << none
        << Typing(nullptr) << TypedAnswer{PersonSpouse, FormType::T1, "adoptionChild1", 7580.00}
        << "The total of field 31300 (adoption) for child 1 in both returns is more than "
           "$19580.00.";
    QTest::newRow("couple: pension split on one return")
        << Builder(ontarioPensionSplit) << Typing(electionLeftOnOneReturn) << none
        << Typing(nullptr) << TypedAnswer{PersonSpouse, FormType::T1032, "transferer", 1}
        << "Please make sure form T1032 (Election to Split Pension) is presented in both coupled "
           "returns.";
}

void TestCheckAnswers::answerClearsTheCheck()
{
    QFETCH(Builder, build);
    QFETCH(Typing, setUp);
    QFETCH(TypedAnswer, unanswered);
    QFETCH(Typing, answerTyped);
    QFETCH(TypedAnswer, answer);
    QFETCH(QString, message);
    std::unique_ptr<FamilyTaxData> family = build();
    QVERIFY(family);
    const auto type = [&family](Typing typing, const TypedAnswer &typed) {
        if (typing)
            typing(*family);
        if (typed.form != 0)
            typeAnswer(*family, typed);
        family->Recalculate(-1, nullptr);
    };
    type(setUp, unanswered);
    if (QTest::currentTestFailed())
        return;
    const auto shown = [&family, &message] {
        QStringList matching;
        for (const QString &text : reviewTexts(*family)) {
            if (text.endsWith(": " + message))
                matching.append(text);
        }
        return matching;
    };
    QVERIFY2(!shown().isEmpty(), qPrintable(reviewTexts(*family).join('\n')));
    type(answerTyped, answer);
    QCOMPARE(shown(), QStringList());
}

// With QV_CORPUS_SHOTS naming a folder (the X-server run), the screen as the person sees it.
void keepScreen(const QString &name)
{
    const QString folder = qEnvironmentVariable("QV_CORPUS_SHOTS");
    if (folder.isEmpty())
        return;
    QTest::qWait(150);
    const QImage image = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(image.save(folder + "/" + name + ".png", "PNG"));
}

// The couple with the infirm child, made before the claim is decided: Lina's row leaves "Claimed
// by" at its first choice. On the editor's dependants page the person picks Omar; the editor
// recalculates, and Validate finds no error for either spouse, each on screen in turn.
void TestCheckAnswers::infirmChildClaimedOnTheDependantsPage()
{
    std::unique_ptr<FamilyTaxData> family = haddadFamily(QVariant());
    QCOMPARE(linesHeld(*family, {"Samira 30500", "Omar 30500"}),
             (QStringList{"Samira 30500 2687.00", "Omar 30500 0.00"}));
    if (QTest::currentTestFailed())
        return;

    // The program's own message boxes, as a person sees them: the presenters the test support
    // installs are set aside until the end.
    struct QtDialogs
    {
        MessagePresenter *before = MessagePresenter::install(nullptr);
        ~QtDialogs() { MessagePresenter::install(before); }
    } qtDialogs;
    MainWindow *window = MainWindow::instance(nullptr);
    window->setGeometry(0, 0, 1280, 800);
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->addReturnPage(nullptr, family.release());
    Form_Return *editor = window->shownEditor();
    QVERIFY(editor);
    FamilyTaxData *open = editor->family();
    editor->openForm(0, dependantsPage(*open));
    QTableWidget *table = nullptr;
    for (QTableWidget *candidate : editor->findChildren<QTableWidget *>()) {
        if (candidate->isVisible() && candidate->columnCount() > kDependantClaimant)
            table = candidate;
    }
    QVERIFY(table);
    // The person opens the cell's list and picks the spouse.
    const QModelIndex cell = table->model()->index(0, kDependantClaimant);
    table->scrollTo(cell);
    table->setCurrentIndex(cell);
    table->edit(cell);
    auto *choice = table->findChild<QComboBox *>();
    QVERIFY(choice);
    const int spouse = choice->findText("Your spouse");
    QVERIFY(spouse >= 0);
    choice->setCurrentIndex(spouse);
    keepScreen("infirm-child-dependants-choosing");
    QTest::keyClick(choice, Qt::Key_Return);
    QTest::qWait(100);
    QCOMPARE(table->item(0, kDependantClaimant)->data(Qt::DisplayRole).toInt(),
             kClaimedByYourSpouse);
    keepScreen("infirm-child-dependants-picked");
    QCOMPARE(linesHeld(*open, {"Samira 30500", "Omar 30500"}),
             (QStringList{"Samira 30500 0.00", "Omar 30500 2687.00"}));

    // Validate with each spouse on screen: no error, and No to seeing the warnings.
    for (int person = 0; person < 2; ++person) {
        if (person == 1) {
            auto *personChoice = editor->findChild<QComboBox *>(QStringLiteral("comboBox"));
            QVERIFY(personChoice);
            personChoice->setCurrentIndex(1);
            QCOMPARE(open->getCurrentPersonIndex(), PersonSpouse);
            // Omar's own dependants page says he claims: "You".
            auto *omarsRows =
                dynamic_cast<CTableField *>(dependantsPage(*open)->findField("dependants"));
            QVERIFY(omarsRows);
            QCOMPARE(int(omarsRows->intAt(0, kDependantClaimant)), 0);
        }
        ModalDriver driver;
        driver.setInspector([person](QWidget *) {
            keepScreen(person == 0 ? "infirm-child-validate-samira" : "infirm-child-validate-omar");
        });
        driver.pressButton("No");
        window->on_actionValidate_Return_triggered();
        QStringList texts;
        for (const ShownMessage &shown : driver.seen())
            texts.append(shown.text);
        QCOMPARE(texts, QStringList{"This tax return passes validation check, there are no "
                                    "errors found.\n\nDo you want to view the warning message?"});
    }
}

QV_TEST_MAIN(TestCheckAnswers)
#include "tst_CheckAnswers.moc"
