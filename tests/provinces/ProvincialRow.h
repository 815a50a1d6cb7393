// ProvincialRow: the data rows of the provincial tests' tables of whole returns (the row type
// and its check are in LinkedReturn.h, shared with the calculation tests).
#pragma once

#include "LinkedReturn.h"

#include <vector>

// One data row per table row, named by it, in the column "index".
void addProvincialRows(const std::vector<ProvincialRow> &rows);
