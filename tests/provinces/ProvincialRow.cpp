#include "ProvincialRow.h"

#include <QtTest>

void addProvincialRows(const std::vector<ProvincialRow> &rows)
{
    QTest::addColumn<int>("index");
    for (size_t i = 0; i < rows.size(); ++i)
        QTest::newRow(rows[i].name) << int(i);
}
