// LinkedReturn: returns for the whole-return tests of the passes.
#include "LinkedReturn.h"

#include "CalcFixture.h"
#include "marrow/CTaxData_Form.h"
#include "marrow/DependantInfoStruct.h"
#include "marrow/FederalSchedules.h"
#include "marrow/FieldDescriptions.h"
#include "marrow/TypeCodes.h"
#include "ordane/CFloatField.h"

#include <QtTest>

TaxData_T1New *LinkedReturn::setUp(int province, const QDate &born, int maritalStatus)
{
    if (!folder.linkRealPlugin(province))
        return nullptr;
    t1 = CalcFixture::setUpPerson(*family.taxpayer(), province, "Louise", "046454286", born,
                                  maritalStatus);
    return t1;
}

TaxData_T1New *LinkedReturn::addSpouse(int province, const QDate &born)
{
    return CalcFixture::setUpPerson(*family.spouse(), province, "Paul", "130692544", born, 0);
}

void LinkedReturn::addChildrenClaimingTheFirst(const QList<QDate> &births)
{
    DependantInfoStruct &dependants = family.dependants();
    dependants.AllocData(births.size());
    for (int i = 0; i < births.size(); ++i) {
        dependants.record(i).birthDate = births[i];
        dependants.record(i).relationship = 1 + i % 2; // a son, a daughter
    }
    auto *sch5 = CalcFixture::form<TaxData_Sch5>(person(), FormType::SCH5);
    sch5->eligibleDependants = 1;
    sch5->dependantNetIncome = 0;
}

bool LinkedReturn::setUpManitobaFamilyWithAnInfirmSon()
{
    if (!setUp(ProvinceCode::MB, QDate(1985, 3, 1), MaritalStatus::Married) ||
        !addSpouse(ProvinceCode::MB, QDate(1987, 6, 1)))
        return false;
    person().initSpouseClaim();
    family.spouse()->initSpouseClaim();
    addSlip(SlipType::T5, {{"box13", 40000}});
    family.dependants().AllocData(1);
    DependantRecord &son = family.dependants().record(0);
    DependantRecord::setName(son.firstName, QStringLiteral("Marc"));
    DependantRecord::setName(son.lastName, QStringLiteral("Tremblay"));
    son.birthDate = QDate(2007, 6, 1);
    son.relationship = 1;
    son.infirm = 1;
    CalcFixture::form<CTaxData_Form>(person(), FormType::PROV428);
    family.Recalculate(0, nullptr);
    return true;
}

CTaxData_Form *LinkedReturn::addSlip(IndividualTaxData &person, int code, const FieldValues &values)
{
    TaxDataEntryStru *entry = person.addSlip(code, 0, 0);
    entry->data->copyValuesFrom(*makeSlip(code, values));
    return entry->data;
}

double amountOf(const CTaxData_Form &form, const char *name)
{
    const auto *field = dynamic_cast<const CFloatField *>(form.findField(name));
    if (!field)
        qFatal("no amount %s", name);
    return field->value();
}

QString lineDifference(const CTaxData_Form &form, const Lines &lines)
{
    for (const auto &line : lines) {
        const double actual = amountOf(form, line.first);
        if (qAbs(actual - line.second) >= 0.001)
            return QString("%1: %2, expected %3")
                .arg(line.first)
                .arg(actual, 0, 'f', 2)
                .arg(line.second, 0, 'f', 2);
    }
    return QString();
}

void addWholeReturnRows(const std::vector<WholeReturn> &table)
{
    QTest::addColumn<int>("index");
    for (size_t i = 0; i < table.size(); ++i)
        QTest::newRow(table[i].name) << int(i);
}

QString wholeReturnDifference(LinkedReturn &r, const WholeReturn &row)
{
    row.build(r);
    // The taxpayer's T1 as the row left it, whether or not the row set the return up.
    const TaxData_T1New *t1 = CalcFixture::t1Of(r.person());
    if (!t1)
        return QStringLiteral("no T1");
    r.family.Recalculate(0, nullptr);
    return lineDifference(*t1, row.lines);
}

QString recalculatedDifference(LinkedReturn &r, void (*build)(LinkedReturn &r), const Lines &t1,
                               const Lines &f428)
{
    build(r);
    if (!r.t1)
        return QStringLiteral("no T1: the plug-in was not linked");
    r.family.Recalculate(0, nullptr);
    QString difference = lineDifference(*r.t1, t1);
    if (!difference.isEmpty())
        return "T1 " + difference;
    auto *form428 = CalcFixture::existing<CTaxData_Form>(r.person(), FormType::PROV428);
    if (!form428)
        return QStringLiteral("no provincial tax form");
    difference = lineDifference(*form428, f428);
    return difference.isEmpty() ? difference : "428 " + difference;
}

QString provincialRowDifference(const ProvincialRow &row)
{
    LinkedReturn r;
    return recalculatedDifference(r, row.build, row.t1, row.f428);
}

QString firstMissedTotal(const CTaxData_Form &form, int &totals)
{
    totals = 0;
    double running = 0;
    for (const FieldDescription &d : form.shownFields()) {
        if (d.part == FieldPart::None)
            continue;
        const double value = amountOf(form, d.name.constData());
        switch (d.part) {
        case FieldPart::None:
            break;
        case FieldPart::Adds:
            running += value;
            break;
        case FieldPart::Less:
            running -= value;
            break;
        case FieldPart::Starts:
            running = value;
            break;
        case FieldPart::Over:
            running = value - running;
            break;
        case FieldPart::Total:
            ++totals;
            if (qAbs(running - value) >= 0.005)
                return QStringLiteral("%1: the lines shown come to %2, the total is %3")
                    .arg(d.title)
                    .arg(running, 0, 'f', 2)
                    .arg(value, 0, 'f', 2);
            running = value;
            break;
        }
    }
    return QString();
}

QByteArray firstUnshownAmount(const CTaxData_Form &form)
{
    for (const CField *field : form.fields()) {
        const auto *amount = dynamic_cast<const CFloatField *>(field);
        if (!amount || amount->value() == 0)
            continue;
        bool shown = false;
        for (const FieldDescription &d : form.shownFields())
            shown = shown || d.name == amount->name();
        if (!shown)
            return amount->name();
    }
    return QByteArray();
}
