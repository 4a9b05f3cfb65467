#pragma once

#include <string>

#include "core/editor/row_operations.h"
#include "core/performance/coefficient_fit.h"

namespace kelvo
{

// A fit stored into a compressor: sets 1 (Qo) and 2 (Pe) get the ten fitted coefficients and
// the multiplier "1"; their tags and sets 3 and 4 stay as they are. One step, so that one
// Cofnij takes back both sets.

// The shortest text that reads back as the same double, "," as decimal separator
// ("-0,012345678901234568", "1,5e-07").
std::string coefficientText(double value);

RowEdit storeFittedCoefficients(Catalogue& catalogue, int compressor, const CoefficientFit& fit);

} // namespace kelvo
