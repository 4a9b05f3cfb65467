#pragma once

#include <optional>
#include <string_view>

#include "core/ecodesign/rating_points.h"

namespace kelvo
{

// The figure a limit is set on: the COP at point A for small units, the SEPR for larger ones.
enum class EfficiencyMetric { Cop, Sepr };
std::string_view metricName(EfficiencyMetric metric); // "COP" or "SEPR"

// Where a rated capacity lies against the capacity range the limits cover.
enum class RegulationScope { Below, In, Above };
std::string_view scopeName(RegulationScope scope); // "below", "in" or "above"

// The verdict on a unit for one application. Outside the scope there is no metric, limit,
// value or verdict.
struct EfficiencyVerdict {
    RegulationScope scope = RegulationScope::Below;
    std::optional<EfficiencyMetric> metric;
    std::optional<double> limit; // with the allowance for a low-GWP refrigerant
    std::optional<double> value; // the unit's COP at A or SEPR
    std::optional<bool> meets;   // value >= limit
};

// A refrigerant of a global warming potential below this takes limits 10 % lower.
inline constexpr double kLowGwpBelow = 150.0;
inline constexpr double kLowGwpAllowance = 0.9;

// The limits in force from 1 July 2018 for the application at rated capacity `ratedCapacityKw`.
EfficiencyVerdict efficiencyVerdict(CoolingApplication application, double ratedCapacityKw,
                                    double copAtA, double sepr, double gwp);

} // namespace kelvo
