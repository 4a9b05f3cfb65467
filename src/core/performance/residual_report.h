#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "core/catalogue/records.h"
#include "core/performance/coefficient_fit.h"
#include "core/performance/operating_envelope.h"

namespace kelvo
{

// How well a compressor's two polynomials reproduce a rating table: per set the rms and the
// largest relative residual and the point where it lies; per point the figures the polynomials
// give and their relative residuals (fitted / table - 1).

struct SetResiduals {
    TenCoefficients coefficients{}; // as stored or fitted (0 where a text did not convert)
    double multiplier = 1;
    double rmsRelative = 0;
    double maxRelative = 0; // the largest magnitude
    std::size_t worst = 0;  // index of its point
};

struct PointResiduals {
    double capacityFit = 0; // W
    double capacityRelative = 0;
    double powerFit = 0; // W
    double powerRelative = 0;
    // Either residual is more than three times its set's rms (and above rounding).
    bool flagged = false;
    EnvelopePosition envelope = EnvelopePosition::Unchecked;
};

struct ResidualReport {
    std::vector<RatingPoint> points;
    SetResiduals capacity;
    SetResiduals power;
    std::vector<PointResiduals> residuals; // one per point
    std::optional<CoefficientFit> fit;     // when the sets were fitted to the points
};

// A residual below this is rounding, not a figure out of line with the others.
inline constexpr double kFlagFloor = 1e-9;

// The fit of both sets to the points and how well it reproduces them; throws FitRefusal.
ResidualReport fitReport(const std::vector<RatingPoint>& points);

// The compressor's stored sets 1 and 2 (with their multipliers, in whichever form they are
// written) against the points, each point placed against the compressor's envelopes. A set
// that gives no figure is refused (FitRefusal).
ResidualReport checkReport(const CompressorRecord& compressor,
                           const std::vector<RatingPoint>& points);

} // namespace kelvo
