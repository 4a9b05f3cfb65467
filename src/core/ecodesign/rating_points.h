#pragma once

#include <array>
#include <string_view>

namespace kelvo
{

// The two uses a condensing unit is rated for: chilled goods and frozen goods.
enum class CoolingApplication { MediumTemperature, LowTemperature };

struct ApplicationRating {
    CoolingApplication application;
    std::string_view name;         // "MT" or "LT"
    double evaporatingTemperature; // C
    // How far the demand falls from point A to point D, as a share of the rated capacity.
    double partLoadSpan;
};

// EN 13215 and Regulation (EU) 2015/1095, Annex II: MT at -10 C, LT at -35 C.
inline constexpr std::array<ApplicationRating, 2> kApplicationRatings{{
    {CoolingApplication::MediumTemperature, "MT", -10.0, 0.4},
    {CoolingApplication::LowTemperature, "LT", -35.0, 0.2},
}};

const ApplicationRating& ratingOf(CoolingApplication application);

// Suction gas at the compressor inlet at every rating point, C; the liquid leaves the
// condenser saturated (no subcooling).
inline constexpr double kRatingSuctionGasTemperature = 20.0;
inline constexpr double kRatingSubcooling = 0.0;

struct RatingPointCondition {
    char name;      // 'A' .. 'D'
    double ambient; // C
};

// The ambient temperatures of the rating points, A the full-load one.
inline constexpr std::array<RatingPointCondition, 4> kRatingPoints{{
    {'A', 32.0},
    {'B', 25.0},
    {'C', 15.0},
    {'D', 5.0},
}};

} // namespace kelvo
