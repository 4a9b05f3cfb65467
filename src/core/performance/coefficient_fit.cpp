#include "core/performance/coefficient_fit.h"

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <utility>

namespace kelvo
{
namespace
{

// The powers of to and tk of C0 .. C9.
constexpr std::array<std::pair<int, int>, kFitCoefficients> kPowers{
    {{0, 0}, {1, 0}, {0, 1}, {2, 0}, {1, 1}, {0, 2}, {3, 0}, {2, 1}, {1, 2}, {0, 3}}};

// A pivot below this share of the largest leaves a coefficient undetermined: on a scaled grid
// an exactly dependent column comes out near 1e-16, a genuine one far above 1e-10.
constexpr double kRankThreshold = 1e-10;

// to or tk mapped onto -1 .. 1 over the table's range.
struct Scale {
    double centre = 0;
    double half = 1;
};

Scale scaleOf(const std::vector<RatingPoint>& points, double RatingPoint::*axis)
{
    const auto [low, high] = std::minmax_element(
        points.begin(), points.end(),
        [axis](const RatingPoint& a, const RatingPoint& b) { return a.*axis < b.*axis; });
    return {((*low).*axis + (*high).*axis) / 2, ((*high).*axis - (*low).*axis) / 2};
}

Eigen::MatrixXd design(const std::vector<RatingPoint>& points, const Scale& x, const Scale& y)
{
    Eigen::MatrixXd a(static_cast<Eigen::Index>(points.size()), kFitCoefficients);
    for (std::size_t r = 0; r < points.size(); ++r) {
        const double u = (points[r].to - x.centre) / x.half;
        const double v = (points[r].tk - y.centre) / y.half;
        for (std::size_t k = 0; k < kFitCoefficients; ++k) {
            const auto [p, q] = kPowers[k];
            a(static_cast<Eigen::Index>(r), static_cast<Eigen::Index>(k)) =
                std::pow(u, p) * std::pow(v, q);
        }
    }
    return a;
}

double conditionNumber(const Eigen::MatrixXd& a)
{
    const Eigen::JacobiSVD<Eigen::MatrixXd> svd(a);
    const auto& s = svd.singularValues();
    return s(s.size() - 1) > 0 ? s(0) / s(s.size() - 1) : std::numeric_limits<double>::infinity();
}

long double binomial(int n, int k)
{
    long double b = 1;
    for (int i = 1; i <= k; ++i)
        b = b * (n - k + i) / i;
    return b;
}

// The coefficients of the scaled polynomial as those of the raw one: each u^i·v^j, with
// u = (to - cx)/sx and v = (tk - cy)/sy, expanded into powers of to and tk.
TenCoefficients unscaled(const Eigen::VectorXd& a, const Scale& x, const Scale& y)
{
    std::array<long double, kFitCoefficients> raw{};
    for (std::size_t k = 0; k < kFitCoefficients; ++k) {
        const auto [i, j] = kPowers[k];
        for (int p = 0; p <= i; ++p)
            for (int q = 0; q <= j; ++q) {
                const long double term =
                    static_cast<long double>(a(static_cast<Eigen::Index>(k))) * binomial(i, p) *
                    std::pow(-static_cast<long double>(x.centre), i - p) * binomial(j, q) *
                    std::pow(-static_cast<long double>(y.centre), j - q) /
                    (std::pow(static_cast<long double>(x.half), i) *
                     std::pow(static_cast<long double>(y.half), j));
                const auto target = std::find(kPowers.begin(), kPowers.end(), std::pair{p, q});
                raw[static_cast<std::size_t>(target - kPowers.begin())] += term;
            }
    }
    TenCoefficients c{};
    for (std::size_t k = 0; k < kFitCoefficients; ++k)
        c[k] = static_cast<double>(raw[k]);
    return c;
}

TenCoefficients solveRelative(const Eigen::MatrixXd& a, const std::vector<RatingPoint>& points,
                              double RatingPoint::*figure, const Scale& x, const Scale& y)
{
    // Relative residuals: each row divided by its figure, so the right-hand side is all ones.
    Eigen::MatrixXd weighted = a;
    for (std::size_t r = 0; r < points.size(); ++r)
        weighted.row(static_cast<Eigen::Index>(r)) /= points[r].*figure;
    Eigen::ColPivHouseholderQR<Eigen::MatrixXd> qr(weighted);
    qr.setThreshold(kRankThreshold);
    if (qr.rank() < static_cast<Eigen::Index>(kFitCoefficients))
        throw FitRefusal("punkty tabeli nie wyznaczają dziesięciu współczynników (rząd układu " +
                         std::to_string(qr.rank()) + " zamiast 10)");
    const Eigen::VectorXd ones = Eigen::VectorXd::Ones(static_cast<Eigen::Index>(points.size()));
    return unscaled(qr.solve(ones), x, y);
}

std::size_t distinctValues(const std::vector<RatingPoint>& points, double RatingPoint::*axis)
{
    std::set<double> values;
    for (const RatingPoint& point : points)
        values.insert(point.*axis);
    return values.size();
}

} // namespace

CoefficientFit fitCoefficients(const std::vector<RatingPoint>& points)
{
    if (points.size() < kFitCoefficients)
        throw FitRefusal("tabela ma " + std::to_string(points.size()) +
                         " punktów, a dziesięć współczynników wymaga co najmniej 10");
    for (const auto& [axis, name] : {std::pair{&RatingPoint::to, "to"}, {&RatingPoint::tk, "tk"}})
        if (const std::size_t n = distinctValues(points, axis); n < 4)
            throw FitRefusal("tabela ma " + std::to_string(n) + " różne wartości " + name +
                             ", a wielomian trzeciego stopnia wymaga co najmniej czterech");
    const Scale x = scaleOf(points, &RatingPoint::to);
    const Scale y = scaleOf(points, &RatingPoint::tk);
    const Eigen::MatrixXd scaled = design(points, x, y);
    CoefficientFit fit;
    fit.capacity = solveRelative(scaled, points, &RatingPoint::capacity, x, y);
    fit.power = solveRelative(scaled, points, &RatingPoint::power, x, y);
    fit.rawCondition = conditionNumber(design(points, {0, 1}, {0, 1}));
    fit.scaledCondition = conditionNumber(scaled);
    return fit;
}

} // namespace kelvo
