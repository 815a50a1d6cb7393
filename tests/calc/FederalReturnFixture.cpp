// FederalReturnFixture: the returns and the runners of the federal whole-return tests.
#include "FederalReturnFixture.h"

#include "CalcFixture.h"
#include "marrow/BusinessForms.h"
#include "marrow/DependantInfoStruct.h"
#include "marrow/FederalForms.h"
#include "marrow/FederalSchedules.h"
#include "marrow/TypeCodes.h"
#include "model/DataNewReturnBasic.h"
#include "model/FamilyTaxData.h"

#include <QtTest>

using namespace CalcFixture;
using namespace ProvinceCode;

namespace FederalReturnFixture {

const QDate kBornAt40(1985, 3, 1);
const QDate kBornAt17(2008, 3, 1);

void capitalGain(IndividualTaxData &person, double gain, bool withT691)
{
    form<TaxData_Sch3>(person, FormType::SCH3)->dispositions.amountAt(0, 0) = gain;
    if (withT691)
        form<TaxData_T691New>(person, FormType::T691);
}

CTaxData_T2205 *spousalRrif(IndividualTaxData &person, double box16, double above,
                            double contributions)
{
    Return::addSlip(person, SlipType::T4RIF, {{"box16", box16}, {"box24", above}});
    auto *t2205 = form<CTaxData_T2205>(person, FormType::T2205);
    t2205->contributions3Years = contributions;
    t2205->rrifAboveMinimum = above;
    return t2205;
}

void ontarioEmployee(Return &r)
{
    r.setUp(ON, kBornAt40);
    Return::addSlip(r.person(), SlipType::T4, {{"box14", 60000}});
}

void fromWizard(Return &r, int province, const QDate &born, bool business, bool fhsa)
{
    if (!r.folder.linkRealPlugin(province))
        return;
    DataNewReturnBasic answers;
    answers.fld_FirstName = "Louise";
    answers.fld_LastName = "Gagnon";
    answers.fld_sin = "046454286";
    answers.fld_dob.setDate(born);
    answers.fld_TaxPronv = province;
    answers.fld_MaritalStatus = Return::kSingle;
    answers.fld_bT2125 = business;
    answers.fld_bSch15 = fhsa;
    r.family.createFromNewReturnWizard(answers);
    r.t1 = t1Of(r.person());
}

void typeBusinessIncome(Return &r, double gross)
{
    if (auto *t2125 = existing<TaxData_T2125_New>(r.person(), FormType::T2125))
        t2125->grossIncome = gross;
}

void childOfTen(Return &r)
{
    DependantRecord &child = r.family.dependants().record(0);
    child.birthDate = QDate(2015, 4, 1);
    child.relationship = 1;
}

void checkWholeReturn(const WholeReturn &row)
{
    Return r;
    const QString difference = wholeReturnDifference(r, row);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    const TaxData_T1New *t1 = t1Of(r.person());
    // The balance: what is payable less what is paid.
    const double payable = t1->f42000 + t1->f42100 + t1->f42800 + t1->f42120 + t1->f42200;
    QCOMPARE(double(t1->f43500), FederalTaxRules::roundCents(payable));
    const double balance = FederalTaxRules::roundCents(t1->f43500 - t1->f48200);
    QCOMPARE(double(t1->f48500), balance > 0 ? balance : 0.0);
    QCOMPARE(double(t1->f48400), balance < 0 ? -balance : 0.0);
}

void checkLines(const WholeReturn &row)
{
    Return r;
    const QString difference = wholeReturnDifference(r, row);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

} // namespace FederalReturnFixture
