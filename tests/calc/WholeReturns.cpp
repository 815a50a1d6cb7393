// WholeReturns: the returns, built through the forms a person fills.
#include "WholeReturns.h"

#include "CalcFixture.h"
#include "marrow/BusinessForms.h"
#include "marrow/DependantInfoStruct.h"
#include "marrow/FederalSchedules.h"
#include "marrow/FormTables.h"
#include "marrow/TaxData_T1New.h"
#include "marrow/TypeCodes.h"
#include "marrow/WizardData.h"

#include <QtTest>

using CalcFixture::form;

namespace {
// The gifts typed on the general questions, handed to Schedule 9 as the page hands them when
// it is left.
void donations(IndividualTaxData &person, double amount)
{
    auto *general =
        dynamic_cast<TaxData_Wizard_General *>(person.findWizardData(WizardType::General, true));
    QVERIFY(general);
    general->donations = amount;
    person.applyWizardData(WizardType::General);
}
} // namespace

void employeeIn(LinkedReturn &r, int province)
{
    r.setUp(province, QDate(1985, 3, 1));
    // CPP (62,000 - 3,500) x 5.95% = 3,480.75; EI 62,000 x 1.64% = 1,016.80.
    r.addSlip(SlipType::T4, {{"box14", 62000},
                             {"box16", 3480.75},
                             {"box18", 1016.80},
                             {"box22", 9000},
                             {"box24", 62000},
                             {"box26", 62000},
                             {"provinceOfEmployment", province}});
    r.t1->rrspDeductionLimit = 10440;
    form<TaxData_Sch7>(r.person(), FormType::SCH7)->contribMarToDec = 5000;
    LinkedReturn::addSlip(r.person(), SlipType::T5, {{"box13", 800}});
    r.t1->medSelfAmount = 4200;
    donations(r.person(), 600);
}

void employee(LinkedReturn &r)
{
    employeeIn(r, ProvinceCode::ON);
}

void seniorCouple(LinkedReturn &r)
{
    r.setUp(ProvinceCode::ON, QDate(1958, 6, 1), 0);
    TaxData_T1New *spouse = r.addSpouse(ProvinceCode::ON, QDate(1956, 2, 1));
    QVERIFY(spouse);
    for (IndividualTaxData *person : {r.family.taxpayer(), r.family.spouse()}) {
        LinkedReturn::addSlip(*person, SlipType::T4AP, {{"box14", 9500}, {"box20", 9500}});
        LinkedReturn::addSlip(*person, SlipType::T4AOAS, {{"box18", 8800}});
    }
    LinkedReturn::addSlip(r.person(), SlipType::T4A, {{"box16", 32000}, {"box22", 4000}});
    LinkedReturn::addSlip(*r.family.spouse(), SlipType::T4A, {{"box16", 12000}, {"box22", 900}});
    r.t1->medSelfAmount = 2500;
    r.t1->medSpouseAmount = 3100;
}

void coupleWithADaughter(LinkedReturn &r)
{
    r.setUp(ProvinceCode::ON, QDate(1958, 6, 1), MaritalStatus::CommonLaw);
    TaxData_T1New *spouse = r.addSpouse(ProvinceCode::ON, QDate(1957, 2, 1));
    QVERIFY(spouse);
    spouse->maritalStatus = MaritalStatus::CommonLaw;
    IndividualTaxData &him = *r.family.spouse();
    // Schedule 2 for each, as the new-return set-up adds it for a person with a spouse.
    r.person().addSpouseTransferForms();
    him.addSpouseTransferForms();
    LinkedReturn::addSlip(r.person(), SlipType::T4A, {{"box16", 20000}, {"box22", 1500}});
    LinkedReturn::addSlip(r.person(), SlipType::T4AP, {{"box14", 9500}, {"box20", 9500}});
    LinkedReturn::addSlip(r.person(), SlipType::T4AOAS, {{"box18", 8800}});
    LinkedReturn::addSlip(him, SlipType::T4AP, {{"box14", 6000}, {"box20", 6000}});
    LinkedReturn::addSlip(him, SlipType::T4AOAS, {{"box18", 8800}});
    // The dependants page, as typed and left, into the block the new-return set-up makes.
    r.family.dependants().AllocData(DependantInfoStruct::kDefaultRecords);
    auto *page =
        dynamic_cast<CWizData_Dependant *>(r.person().findWizardData(WizardType::Dependants, true));
    QVERIFY(page);
    page->dependants.textAt(0, 0) = QString::fromUtf8("Chloé");
    page->dependants.textAt(0, 1) = QString("Tremblay");
    page->dependants.dateAt(0, 2) = QDate(2010, 5, 20);
    page->dependants.intAt(0, 3) = 2; // a daughter
    r.person().applyWizardData(WizardType::Dependants);
}

void selfEmployed(LinkedReturn &r)
{
    r.setUp(ProvinceCode::ON, QDate(1980, 9, 1));
    TaxDataEntryStru *entry = r.person().addForm(FormType::T2125, 0, true, 0, false);
    static_cast<TaxData_T2125_New *>(entry->data)->grossIncome = 85000;
    r.person().getForm(FormType::SCH8, 0, true);
    r.t1->taxInstalmentsPaid = 6000;
}

void donorWithMedical(LinkedReturn &r)
{
    r.setUp(ProvinceCode::ON, QDate(1952, 1, 15));
    LinkedReturn::addSlip(r.person(), SlipType::T4A, {{"box16", 48000}, {"box22", 7000}});
    LinkedReturn::addSlip(r.person(), SlipType::T4AOAS, {{"box18", 8800}});
    LinkedReturn::addSlip(r.person(), SlipType::T5,
                          {{"box13", 2500}, {"box24", 1000}, {"box25", 1380}});
    donations(r.person(), 5200);
    r.t1->medSelfAmount = 6800;
    r.t1->medSelfPremiums = 900;
}

void everyPage(LinkedReturn &r)
{
    employee(r);
    for (const FormInfoRow &row : Global_Forms_Info) {
        if ((row.flags & FormUserAddable) && !r.person().hasForm(row.type))
            r.person().addForm(row.type, 0, true, 0, false);
    }
    for (const SlipInfoRow &row : Global_Slips_Info) {
        if (*row.name)
            r.person().addSlip(row.type, 0, 0);
    }
}
