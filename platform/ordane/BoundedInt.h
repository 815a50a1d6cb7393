// boundedInt: a whole number from an amount that came from outside, never undefined.
#pragma once

#include <QtGlobal>

#include <climits>
#include <cmath>

// The amount without its fraction (as int() takes it), held to the range of an int: an amount
// read from a file may be anything (a damaged file held 7.08e16 where a few hundred stood),
// and converting one beyond that range is undefined behaviour. Not-a-number gives 0.
inline int boundedInt(double amount)
{
    if (std::isnan(amount))
        return 0;
    return int(qBound(double(INT_MIN), amount, double(INT_MAX)));
}
