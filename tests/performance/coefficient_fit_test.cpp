#include "core/performance/coefficient_fit.h"

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <vector>

#include "core/catalogue/catalogue_files.h"
#include "core/editor/fitted_coefficients.h"
#include "core/performance/compressor_model.h"
#include "core/performance/residual_report.h"
#include "core/text/numeric_text.h"
#include "support/temp_folder.h"

namespace kelvo
{
namespace
{

// Points of a compressor's own polynomials on a grid over its envelope, those inside it.
std::vector<RatingPoint> tableOf(const CompressorRecord& compressor)
{
    const OperatingEnvelope envelope(compressor);
    double toLow = 1e9, toHigh = -1e9, tkLow = 1e9, tkHigh = -1e9;
    for (const auto& polygon : envelope.polygons())
        for (const EnvelopePoint& p : polygon) {
            toLow = std::min(toLow, p.to), toHigh = std::max(toHigh, p.to);
            tkLow = std::min(tkLow, p.tk), tkHigh = std::max(tkHigh, p.tk);
        }
    std::vector<RatingPoint> points;
    for (int i = 0; i <= 8; ++i)
        for (int j = 0; j <= 8; ++j) {
            const double to = toLow + (toHigh - toLow) * i / 8;
            const double tk = tkLow + (tkHigh - tkLow) * j / 8;
            if (envelope.position(to, tk) != EnvelopePosition::Inside)
                continue;
            const double qo = ratedCapacity(readCoefficientSet(compressor, 1), to, tk).kW * 1000;
            const double pe = ratedPower(readCoefficientSet(compressor, 2), to, tk).kW * 1000;
            if (qo > 0 && pe > 0)
                points.push_back({to, tk, qo, pe, static_cast<int>(points.size()) + 2});
        }
    return points;
}

TEST(CoefficientFit, ReproducesTheSampleCompressorsOwnPolynomials)
{
    auto catalogue = std::make_unique<Catalogue>();
    loadCatalogue(*catalogue, test::sampleDataFolder());
    int fitted = 0;
    for (int c = 1; c <= catalogue->compressors.count() && fitted < 6; ++c) {
        const CompressorRecord& compressor = catalogue->compressors[c];
        if (readCoefficientSet(compressor, 1).form() != PolynomialForm::TenCoefficient ||
            readCoefficientSet(compressor, 2).form() != PolynomialForm::TenCoefficient ||
            !OperatingEnvelope(compressor).checks())
            continue;
        const auto points = tableOf(compressor);
        if (points.size() < 20)
            continue;
        SCOPED_TRACE("compressor " + std::to_string(c));
        ++fitted;
        const ResidualReport report = fitReport(points);
        EXPECT_LT(report.capacity.maxRelative, 1e-9);
        EXPECT_LT(report.power.maxRelative, 1e-9);
        // Scaling is what makes the solution exact: the raw design is badly conditioned.
        EXPECT_GT(report.fit->rawCondition, 1e4);
        EXPECT_LT(report.fit->scaledCondition, 100);

        // Stored as text and read back: the very same doubles, and the check agrees.
        CompressorRecord stored = compressor;
        for (const auto& [set, values] :
             {std::pair{0, &report.fit->capacity}, {1, &report.fit->power}}) {
            stored.coeffSets[set].multiplier = "1";
            for (std::size_t k = 0; k < kFitCoefficients; ++k)
                stored.coeffSets[set].c[k] = coefficientText((*values)[k]);
        }
        EXPECT_EQ(readCoefficientSet(stored, 1).c, report.fit->capacity);
        EXPECT_EQ(readCoefficientSet(stored, 2).c, report.fit->power);
        const ResidualReport check = checkReport(stored, points);
        EXPECT_EQ(check.capacity.rmsRelative, report.capacity.rmsRelative);
        EXPECT_EQ(check.residuals.front().envelope, EnvelopePosition::Inside);
    }
    EXPECT_GE(fitted, 4);
}

// The same weighted problem solved independently: raw powers of to and tk, long double,
// Householder QR without pivoting.
std::vector<long double> independentFit(const std::vector<RatingPoint>& points,
                                        double RatingPoint::*figure)
{
    using Matrix = Eigen::Matrix<long double, Eigen::Dynamic, Eigen::Dynamic>;
    using Vector = Eigen::Matrix<long double, Eigen::Dynamic, 1>;
    const auto n = static_cast<Eigen::Index>(points.size());
    Matrix a(n, 10);
    const auto terms = [](long double x, long double y) {
        return std::array<long double, 10>{1,     x,         y,         x * x,     x * y,
                                           y * y, x * x * x, x * x * y, x * y * y, y * y * y};
    };
    for (Eigen::Index r = 0; r < n; ++r) {
        const RatingPoint& p = points[static_cast<std::size_t>(r)];
        const auto t = terms(p.to, p.tk);
        for (Eigen::Index k = 0; k < 10; ++k)
            a(r, k) = t[static_cast<std::size_t>(k)] / static_cast<long double>(p.*figure);
    }
    const Vector c = a.householderQr().solve(Vector::Ones(n));
    std::vector<long double> fitted;
    for (const RatingPoint& p : points) {
        const auto t = terms(p.to, p.tk);
        long double sum = 0;
        for (std::size_t k = 0; k < 10; ++k)
            sum += c(static_cast<Eigen::Index>(k)) * t[k];
        fitted.push_back(sum);
    }
    return fitted;
}

TEST(CoefficientFit, ANoisyTableGivesTheLeastSquaresSolution)
{
    const TenCoefficients qo{30000, 1000, -300, 15, -8, 1.2, 0.1, -0.05, 0.02, -0.01};
    const TenCoefficients pe{2000, -20, 60, -0.5, 0.3, 0.2, -0.01, 0.005, -0.002, 0.001};
    const auto value = [](const TenCoefficients& c, double x, double y) {
        return c[0] + c[1] * x + c[2] * y + c[3] * x * x + c[4] * x * y + c[5] * y * y +
               c[6] * x * x * x + c[7] * x * x * y + c[8] * x * y * y + c[9] * y * y * y;
    };
    std::mt19937 random(35);
    std::normal_distribution<double> noise(0, 0.005);
    std::vector<RatingPoint> points;
    for (double to = -35; to <= 10; to += 5)
        for (double tk = 25; tk <= 60; tk += 5)
            points.push_back({to, tk, value(qo, to, tk) * (1 + noise(random)),
                              value(pe, to, tk) * (1 + noise(random)), 0});
    const ResidualReport report = fitReport(points);
    const auto capacity = independentFit(points, &RatingPoint::capacity);
    const auto power = independentFit(points, &RatingPoint::power);
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_NEAR(report.residuals[i].capacityFit / capacity[i], 1, 1e-8);
        EXPECT_NEAR(report.residuals[i].powerFit / power[i], 1, 1e-8);
    }
    EXPECT_NEAR(report.capacity.rmsRelative, 0.005, 0.0015);
    EXPECT_GT(report.fit->rawCondition, 1e6);
    // A point put out of line is flagged, and is the worst.
    points[7].power *= 1.05;
    const ResidualReport outlier = fitReport(points);
    EXPECT_TRUE(outlier.residuals[7].flagged);
    EXPECT_EQ(outlier.power.worst, 7u);
}

} // namespace
} // namespace kelvo
