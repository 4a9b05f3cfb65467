#include "core/ecodesign/seasonal_ratio.h"

#include <gtest/gtest.h>

#include "core/ecodesign/efficiency_limits.h"

namespace kelvo
{
namespace
{

TEST(SeasonalRatio, ReferenceYearHasABinPerDegreeSummingToAYear)
{
    double hours = 0;
    double expected = -19;
    for (const TemperatureBin& bin : referenceClimateBins()) {
        EXPECT_EQ(bin.temperature, expected++);
        hours += bin.hours;
    }
    EXPECT_EQ(expected, 39);
    EXPECT_NEAR(hours, 8760, 1e-9);
}

// The worked example of the regulation's guidance on the calculation method.
TEST(SeasonalRatio, WorkedExampleOfTheMethod)
{
    const DeclaredPoints points{{7.00, 7.76, 8.74, 9.61}, {2.10, 2.57, 3.27, 4.00}};
    EXPECT_NEAR(seasonalEnergyPerformanceRatio(CoolingApplication::MediumTemperature, points),
                3.0118333, 1e-7);
}

// A unit whose capacity and COP do not change with the air: every bin runs at the part load's
// capacity ratio, so the ratio lies between the COP cycling at the lowest demand and the COP.
TEST(SeasonalRatio, ConstantUnitLosesOnlyToCycling)
{
    const DeclaredPoints flat{{10, 10, 10, 10}, {3, 3, 3, 3}};
    for (const ApplicationRating& rating : kApplicationRatings) {
        const double sepr = seasonalEnergyPerformanceRatio(rating.application, flat);
        EXPECT_LT(sepr, 3.0);
        EXPECT_GT(sepr, 3.0 * (1 - 0.25 * rating.partLoadSpan));
    }
}

struct VerdictCase {
    CoolingApplication application;
    double ratedCapacity;
    double gwp;
    RegulationScope scope;
    std::optional<EfficiencyMetric> metric;
    std::optional<double> limit;
};

TEST(EfficiencyVerdict, LimitsAtEveryBandEdgeWithAndWithoutTheLowGwpAllowance)
{
    using enum RegulationScope;
    constexpr auto MT = CoolingApplication::MediumTemperature;
    constexpr auto LT = CoolingApplication::LowTemperature;
    constexpr auto Cop = EfficiencyMetric::Cop;
    constexpr auto Sepr = EfficiencyMetric::Sepr;
    const double e = 1e-9;
    const std::vector<VerdictCase> cases{
        {MT, 0.2 - e, 3922, Below, {}, {}},  {MT, 0.2, 3922, In, Cop, 1.40},
        {MT, 1.0, 3922, In, Cop, 1.40},      {MT, 1.0 + e, 3922, In, Cop, 1.60},
        {MT, 5.0, 3922, In, Cop, 1.60},      {MT, 5.0 + e, 3922, In, Sepr, 2.55},
        {MT, 20.0, 3922, In, Sepr, 2.55},    {MT, 20.0 + e, 3922, In, Sepr, 2.65},
        {MT, 50.0, 3922, In, Sepr, 2.65},    {MT, 50.0 + e, 3922, Above, {}, {}},
        {MT, 0.2, 149, In, Cop, 1.26},       {MT, 7.0, 150, In, Sepr, 2.55},
        {MT, 30.0, 3, In, Sepr, 2.385},      {LT, 0.1 - e, 3922, Below, {}, {}},
        {LT, 0.1, 3922, In, Cop, 0.80},      {LT, 0.4, 3922, In, Cop, 0.80},
        {LT, 0.4 + e, 3922, In, Cop, 0.95},  {LT, 2.0, 3922, In, Cop, 0.95},
        {LT, 2.0 + e, 3922, In, Sepr, 1.60}, {LT, 8.0, 3922, In, Sepr, 1.60},
        {LT, 8.0 + e, 3922, In, Sepr, 1.70}, {LT, 20.0, 3922, In, Sepr, 1.70},
        {LT, 20.0 + e, 3922, Above, {}, {}}, {LT, 1.0, 3, In, Cop, 0.855},
        {LT, 10.0, 0, In, Sepr, 1.53},
    };
    for (const VerdictCase& c : cases) {
        SCOPED_TRACE(std::string(ratingOf(c.application).name) + " " +
                     std::to_string(c.ratedCapacity) + " kW, GWP " + std::to_string(c.gwp));
        // Values just at and just below the limit.
        for (const double value : {c.limit.value_or(1.0), c.limit.value_or(1.0) - 1e-6}) {
            const EfficiencyVerdict verdict =
                efficiencyVerdict(c.application, c.ratedCapacity, value, value, c.gwp);
            EXPECT_EQ(verdict.scope, c.scope);
            EXPECT_EQ(verdict.metric, c.metric);
            ASSERT_EQ(verdict.limit.has_value(), c.limit.has_value());
            if (!c.limit) {
                EXPECT_FALSE(verdict.value || verdict.meets);
                continue;
            }
            EXPECT_NEAR(*verdict.limit, *c.limit, 1e-12);
            EXPECT_EQ(*verdict.meets, value >= *verdict.limit);
        }
    }
}

} // namespace
} // namespace kelvo
