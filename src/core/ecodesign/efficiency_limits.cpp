#include "core/ecodesign/efficiency_limits.h"

#include <array>

namespace kelvo
{
namespace
{

// One capacity band of a limit: above `from` (or from it, for the first band of an
// application) up to and with `to`, kW.
struct LimitBand {
    CoolingApplication application;
    double from;
    double to;
    EfficiencyMetric metric;
    double limit;
};

// Regulation (EU) 2015/1095, Annex V, point 1(b): the second tier of the minimum energy
// performance of condensing units, in force from 1 July 2018. Each application's bands in order
// of capacity, without gaps.
constexpr std::array<LimitBand, 8> kLimitBands{{
    {CoolingApplication::MediumTemperature, 0.2, 1.0, EfficiencyMetric::Cop, 1.40},
    {CoolingApplication::MediumTemperature, 1.0, 5.0, EfficiencyMetric::Cop, 1.60},
    {CoolingApplication::MediumTemperature, 5.0, 20.0, EfficiencyMetric::Sepr, 2.55},
    {CoolingApplication::MediumTemperature, 20.0, 50.0, EfficiencyMetric::Sepr, 2.65},
    {CoolingApplication::LowTemperature, 0.1, 0.4, EfficiencyMetric::Cop, 0.80},
    {CoolingApplication::LowTemperature, 0.4, 2.0, EfficiencyMetric::Cop, 0.95},
    {CoolingApplication::LowTemperature, 2.0, 8.0, EfficiencyMetric::Sepr, 1.60},
    {CoolingApplication::LowTemperature, 8.0, 20.0, EfficiencyMetric::Sepr, 1.70},
}};

} // namespace

std::string_view metricName(EfficiencyMetric metric)
{
    return metric == EfficiencyMetric::Cop ? "COP" : "SEPR";
}

std::string_view scopeName(RegulationScope scope)
{
    switch (scope) {
    case RegulationScope::Below:
        return "below";
    case RegulationScope::In:
        return "in";
    case RegulationScope::Above:
        break;
    }
    return "above";
}

EfficiencyVerdict efficiencyVerdict(CoolingApplication application, double ratedCapacityKw,
                                    double copAtA, double sepr, double gwp)
{
    EfficiencyVerdict verdict;
    bool first = true;
    double lowest = 0;
    for (const LimitBand& band : kLimitBands) {
        if (band.application != application)
            continue;
        const bool inBand = (first ? ratedCapacityKw >= band.from : ratedCapacityKw > band.from) &&
                            ratedCapacityKw <= band.to;
        if (first)
            lowest = band.from;
        first = false;
        if (!inBand)
            continue;
        verdict.scope = RegulationScope::In;
        verdict.metric = band.metric;
        verdict.limit = gwp < kLowGwpBelow ? band.limit * kLowGwpAllowance : band.limit;
        verdict.value = band.metric == EfficiencyMetric::Cop ? copAtA : sepr;
        verdict.meets = *verdict.value >= *verdict.limit;
        return verdict;
    }
    verdict.scope = ratedCapacityKw < lowest ? RegulationScope::Below : RegulationScope::Above;
    return verdict;
}

} // namespace kelvo
