#pragma once

#include <string>
#include <vector>

#include "core/ecodesign/unit_ecodesign.h"
#include "core/text/display_units.h"

namespace kelvo
{

// One application of a unit as the ecodesign tab shows it (UTF-8 texts).
struct EcodesignSection {
    std::string title;                // "Medium temperature (MT), to = -10 °C"
    std::vector<std::string> headers; // Point, Ambient [°C], tk [°C], Qo [W], P [kW], COP
    // One row per rating point, in the order of the headers; a held tk carries "h".
    std::vector<std::vector<std::string>> rows;
    std::string ratedCapacity; // "Rated capacity PA: 7000 W"
    std::string sepr;          // "SEPR: 3,01"
    std::string requirement;   // "Requirement: SEPR ≥ 2,55"; empty outside the scope
    std::string verdict;       // "meets the 2018 limit: SEPR 3,01 ≥ 2,55"
    bool meets = false;        // the verdict is a pass
    std::string failure;       // "No figures: ..." instead of all of the above
};

struct EcodesignPage {
    std::vector<EcodesignSection> sections;
    std::string failure;    // why the unit has no figures at all, or that no application applies
    std::string lowGwp;     // the allowance's line, for a refrigerant of GWP below 150
    std::string heldLegend; // when a point is held
    std::string basis;      // how the figures were obtained
};

// A temperature (C) or capacity (kW) of the ecodesign figures as the texts show it in `system`:
// temperatures to 0.1 K, capacities in whole watts or Btu/h.
DisplayFigure ecodesignTemperature(double celsius, UnitSystem system, char separator);
DisplayFigure ecodesignCapacity(double kW, UnitSystem system, char separator);

// A COP or SEPR as every text shows it: two decimals.
std::string ratioText(double value, char separator);

// The verdict in words: "meets the 2018 limit: SEPR 3,01 ≥ 2,55", "below the 2018 limit: COP
// 1,52 < 1,60", "outside the regulation's capacity range".
std::string verdictText(const EfficiencyVerdict& verdict, int language, char separator);

// The page of `rated`, its temperatures and capacities in `system`. `impossibleReason` is the
// text for rated.impossible, which the caller words as its other displays do.
EcodesignPage ecodesignPage(const UnitEcodesign& rated, int language, UnitSystem system,
                            char separator, const std::string& impossibleReason = {});

} // namespace kelvo
