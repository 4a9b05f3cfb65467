#pragma once

#include <array>

#include "core/ecodesign/rating_points.h"

namespace kelvo
{

// The declared capacity (kW) and COP of a unit at the rating points A .. D.
struct DeclaredPoints {
    std::array<double, 4> capacity{};
    std::array<double, 4> cop{};
};

// The hours of the reference year: one bin per whole degree of outdoor temperature.
struct TemperatureBin {
    double temperature; // C
    double hours;
};
const std::array<TemperatureBin, 58>& referenceClimateBins();

// Seasonal energy performance ratio over the reference year: the demand follows the outdoor
// temperature from the rated capacity at A down to the application's part load at D and below;
// capacity and COP between the rating points are interpolated, and a unit cycling below its
// demand loses a quarter of its COP at no load. The inputs must be positive and finite.
double seasonalEnergyPerformanceRatio(CoolingApplication application, const DeclaredPoints& points);

} // namespace kelvo
