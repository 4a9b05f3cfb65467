#pragma once

#include <string>
#include <string_view>

namespace kelvo
{

// The texts of the ecodesign figures, in each language of the language menu.
enum class EcodesignText {
    Tab,               // the details' tab page
    MediumTemperature, // a section's title; {} is the evaporating temperature with its unit
    LowTemperature,
    Point, // the columns of the rating points
    Ambient,
    CondensingTemperature,
    Capacity,
    Power,
    Cop,
    HeldLegend,    // what the held mark means
    RatedCapacity, // "Rated capacity PA"
    Sepr,
    Limit,         // {} is the metric's name
    Meets,         // {} is "SEPR 2,96 ≥ 2,55"
    Fails,         // {} is "SEPR 2,41 < 2,55"
    OutsideRange,  // the rated capacity lies outside the regulation's capacity range
    LowGwp,        // the limits of a refrigerant of GWP below 150
    Basis,         // how the figures were obtained
    NoApplication, // the evaporating range covers neither application
    NoFigures,     // {} is the reason
    Verdict,       // the caption of the verdict (datasheet, compare)
    CopAtA,        // the comparison's row of the COP at point A
};

// The text in language 1 .. 5 (English outside), UTF-8.
std::string_view ecodesignText(EcodesignText text, int language);
// The same with "{}" replaced by `argument`.
std::string ecodesignText(EcodesignText text, int language, std::string_view argument);

} // namespace kelvo
