#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <vector>

namespace kelvo
{

// The ten-coefficient polynomials of a compressor fitted to a maker's rating table: capacity
// Qo and power Pe, each C0 + C1·to + C2·tk + C3·to² + C4·to·tk + C5·tk² + C6·to³ + C7·to²·tk +
// C8·to·tk² + C9·tk³ in W with multiplier 1, by least squares of the relative residuals (the
// makers' tables are given to a few significant digits, so every point counts alike whatever
// its size).

// One row of a rating table; figures in C and W.
struct RatingPoint {
    double to = 0;
    double tk = 0;
    double capacity = 0; // Qo, W
    double power = 0;    // Pe, W
    int row = 0;         // the table's row it came from, from 1, for messages
};

// The table cannot give the coefficients (or cannot be read); what() says why in the editor's
// words, naming the row or what is missing.
class FitRefusal : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

inline constexpr std::size_t kFitCoefficients = 10;
using TenCoefficients = std::array<double, kFitCoefficients>;

struct CoefficientFit {
    TenCoefficients capacity{}; // W
    TenCoefficients power{};    // W
    // Of the unweighted design matrix over the table's points: in raw C and with to and tk
    // scaled to -1 .. 1, which is where the solution is computed.
    double rawCondition = 0;
    double scaledCondition = 0;
};

// Least squares through an orthogonal decomposition of the scaled design (the normal equations
// would square a condition number near 4·10^6 of the raw one). Refuses fewer than ten points,
// fewer than four distinct to or tk values and any other design that does not determine all
// ten coefficients.
CoefficientFit fitCoefficients(const std::vector<RatingPoint>& points);

} // namespace kelvo
