#include "ProvincialRow.h"

#include <QtTest>

#include "CalcFixture.h"
#include "marrow/TaxData_T1New.h"
#include "marrow/TypeCodes.h"

void addProvincialRows(const std::vector<ProvincialRow> &rows)
{
    QTest::addColumn<int>("index");
    for (size_t i = 0; i < rows.size(); ++i)
        QTest::newRow(rows[i].name) << int(i);
}

QString provincialRowDifference(const ProvincialRow &row)
{
    LinkedReturn r;
    row.build(r);
    if (!r.t1)
        return "the province's plug-in could not be linked";
    r.family.Recalculate(0, nullptr);
    const QString difference = lineDifference(*r.t1, row.t1);
    if (!difference.isEmpty())
        return "T1 " + difference;
    auto *form428 = CalcFixture::existing<CTaxData_Form>(r.person(), FormType::PROV428);
    if (!form428)
        return "no provincial form";
    const QString formDifference = lineDifference(*form428, row.f428);
    return formDifference.isEmpty() ? QString() : "428 " + formDifference;
}
