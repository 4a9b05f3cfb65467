#include "core/ecodesign/seasonal_ratio.h"

#include <algorithm>
#include <stdexcept>

namespace kelvo
{

const ApplicationRating& ratingOf(CoolingApplication application)
{
    for (const ApplicationRating& rating : kApplicationRatings)
        if (rating.application == application)
            return rating;
    throw std::invalid_argument("unknown cooling application");
}

namespace
{

// Regulation (EU) 2015/1095, Annex VI, Table 10: the reference climate's bins from -19 C to
// 38 C and their hours, which sum to 8760.
constexpr std::array<double, 58> kBinHours{
    0.08,   0.41,   0.65,   1.05,   1.74,   2.98,   3.79,   5.69,   8.94,   11.81,  17.29,  20.02,
    28.73,  39.71,  56.61,  76.36,  106.07, 153.22, 203.41, 247.98, 282.01, 275.91, 300.61, 310.77,
    336.48, 350.48, 363.49, 368.91, 371.63, 377.32, 376.53, 386.42, 389.84, 384.45, 370.45, 344.96,
    328.02, 305.36, 261.87, 223.90, 196.31, 163.04, 141.78, 121.93, 104.46, 85.77,  71.54,  56.57,
    43.35,  31.02,  20.21,  11.85,  8.17,   3.83,   2.09,   1.21,   0.52,   0.40};
constexpr double kFirstBinTemperature = -19.0;

// The degradation of the COP of a unit that cycles (EN 13215).
constexpr double kCyclingDegradation = 0.25;

// A figure between the rating points by linear interpolation of its neighbours; A's above A's
// ambient and D's below D's.
double betweenPoints(const std::array<double, 4>& values, double temperature)
{
    if (temperature >= kRatingPoints.front().ambient)
        return values.front();
    if (temperature <= kRatingPoints.back().ambient)
        return values.back();
    for (std::size_t k = 0; k + 1 < kRatingPoints.size(); ++k) {
        const double upper = kRatingPoints[k].ambient;
        const double lower = kRatingPoints[k + 1].ambient;
        if (temperature >= lower)
            return values[k + 1] +
                   (values[k] - values[k + 1]) * (temperature - lower) / (upper - lower);
    }
    return values.back();
}

} // namespace

const std::array<TemperatureBin, 58>& referenceClimateBins()
{
    static const std::array<TemperatureBin, 58> bins = [] {
        std::array<TemperatureBin, 58> made{};
        for (std::size_t k = 0; k < made.size(); ++k)
            made[k] = {kFirstBinTemperature + static_cast<double>(k), kBinHours[k]};
        return made;
    }();
    return bins;
}

double seasonalEnergyPerformanceRatio(CoolingApplication application, const DeclaredPoints& points)
{
    const double span = ratingOf(application).partLoadSpan;
    const double full = kRatingPoints.front().ambient;
    const double low = kRatingPoints.back().ambient;
    const double rated = points.capacity.front();
    double cooling = 0;
    double electricity = 0;
    for (const TemperatureBin& bin : referenceClimateBins()) {
        const double partLoad =
            std::clamp((1 - span) + span * (bin.temperature - low) / (full - low), 1 - span, 1.0);
        const double demand = rated * partLoad;
        const double capacity = betweenPoints(points.capacity, bin.temperature);
        const double capacityRatio = std::min(1.0, demand / capacity);
        const double cop = betweenPoints(points.cop, bin.temperature) *
                           (1 - kCyclingDegradation * (1 - capacityRatio));
        cooling += bin.hours * demand;
        electricity += bin.hours * demand / cop;
    }
    return cooling / electricity;
}

} // namespace kelvo
