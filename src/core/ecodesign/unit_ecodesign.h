#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/catalogue/decimal_commas.h"
#include "core/ecodesign/efficiency_limits.h"
#include "core/ecodesign/rating_points.h"
#include "core/performance/physical_ranges.h"

namespace kelvo
{

class Workspace;

// A unit at one rating point.
struct RatingPointFigures {
    char point = 'A';
    double ambient = 0;  // C
    double tk = 0;       // C, the balance point's or, held, the envelope's lowest
    bool held = false;   // the balance lay below the envelope: head pressure held at its edge
    double capacity = 0; // Qo, kW, all compressors
    double power = 0;    // P, kW: the compressors' Pe and the fans of every condenser
    double cop = 0;      // Qo / P
};

// A unit's figures for one application.
struct ApplicationFigures {
    CoolingApplication application = CoolingApplication::MediumTemperature;
    // All four points, or none when the unit cannot be evaluated at one of them.
    std::optional<std::array<RatingPointFigures, 4>> points;
    std::string failure; // why there are no points (UTF-8)
    // Set with the points.
    std::optional<double> ratedCapacity; // PA = Qo at A, kW
    std::optional<double> sepr;
    std::optional<EfficiencyVerdict> verdict;
};

// The ecodesign figures of a unit for each application its evaporating range covers.
struct UnitEcodesign {
    int unitIndex = 0;
    std::string name;          // UTF-8
    std::string refrigerant;   // UTF-8, as the unit names it
    std::optional<double> gwp; // of a refrigerant the registry knows
    // Empty when neither application applies; nullopt when the unit's refrigerant, counts,
    // limits or fans do not convert, or it has no compressor or condenser: `failure` says why.
    std::optional<std::vector<ApplicationFigures>> applications;
    std::string failure;                       // UTF-8
    std::optional<ImpossibleValue> impossible; // the value that cannot be, when that is why
    // The record texts the evaluations read, for a screen that keeps them.
    TextsRead textsRead;
};

// Rates unit `unitIndex` of the workspace's catalogue with its own refrigerant, which needs its
// property table loaded. Only reads the workspace; never throws for what the catalogue holds.
// Reasons are in `language`.
UnitEcodesign rateUnit(const Workspace& workspace, int unitIndex, int language);

} // namespace kelvo
