// ProvincialRow: a whole-return row of the provincial tests, with the lines of the T1 and of the
// provincial form worked out by hand beside it.
#pragma once

#include "LinkedReturn.h"

#include <QString>
#include <vector>

struct ProvincialRow
{
    const char *name;
    void (*build)(LinkedReturn &r);
    Lines t1;   // the T1's lines
    Lines f428; // the provincial form's lines
};

// One data row per table row, named by it, in the column "index".
void addProvincialRows(const std::vector<ProvincialRow> &rows);

// Builds and recalculates the row's return: the first line of the T1 or of the provincial form
// that is not the row's, empty when every line is.
QString provincialRowDifference(const ProvincialRow &row);
