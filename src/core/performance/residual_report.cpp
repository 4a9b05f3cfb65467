#include "core/performance/residual_report.h"

#include <cmath>
#include <string>

#include "core/performance/compressor_model.h"
#include "core/performance/evaluation_fault.h"

namespace kelvo
{
namespace
{

CoefficientValues tenCoefficientSet(const TenCoefficients& c)
{
    CoefficientValues set;
    set.c = c;
    set.converted.fill(true);
    return set;
}

// Fills the figures of both sets at every point from the compressor model, which gives kW.
void compare(ResidualReport& report, const CoefficientValues& capacity,
             const CoefficientValues& power)
{
    report.capacity.coefficients = capacity.c;
    report.capacity.multiplier = capacity.multiplier;
    report.power.coefficients = power.c;
    report.power.multiplier = power.multiplier;
    report.residuals.resize(report.points.size());
    double capacitySquares = 0;
    double powerSquares = 0;
    for (std::size_t i = 0; i < report.points.size(); ++i) {
        const RatingPoint& point = report.points[i];
        PointResiduals& r = report.residuals[i];
        RatedValue qo;
        RatedValue pe;
        try {
            qo = ratedCapacity(capacity, point.to, point.tk);
            pe = ratedPower(power, point.to, point.tk);
        } catch (const EvaluationFault&) {
            throw FitRefusal("wiersz " + std::to_string(point.row) +
                             ": współczynniki dają tu wartość poza zakresem liczb");
        }
        if (!qo.usable || !pe.usable)
            throw FitRefusal(std::string("zestaw ") + (qo.usable ? "2 (Pe)" : "1 (Qo)") +
                             " sprężarki nie ma współczynników, z których da się liczyć");
        r.capacityFit = qo.kW * 1000;
        r.powerFit = pe.kW * 1000;
        r.capacityRelative = r.capacityFit / point.capacity - 1;
        r.powerRelative = r.powerFit / point.power - 1;
        capacitySquares += r.capacityRelative * r.capacityRelative;
        powerSquares += r.powerRelative * r.powerRelative;
        if (std::abs(r.capacityRelative) > std::abs(report.capacity.maxRelative) || i == 0) {
            report.capacity.maxRelative = std::abs(r.capacityRelative);
            report.capacity.worst = i;
        }
        if (std::abs(r.powerRelative) > std::abs(report.power.maxRelative) || i == 0) {
            report.power.maxRelative = std::abs(r.powerRelative);
            report.power.worst = i;
        }
    }
    const double n = static_cast<double>(report.points.size());
    report.capacity.rmsRelative = std::sqrt(capacitySquares / n);
    report.power.rmsRelative = std::sqrt(powerSquares / n);
    const auto outOfLine = [](double residual, double rms) {
        return std::abs(residual) > 3 * rms && std::abs(residual) > kFlagFloor;
    };
    for (PointResiduals& r : report.residuals)
        r.flagged = outOfLine(r.capacityRelative, report.capacity.rmsRelative) ||
                    outOfLine(r.powerRelative, report.power.rmsRelative);
}

} // namespace

ResidualReport fitReport(const std::vector<RatingPoint>& points)
{
    ResidualReport report;
    report.fit = fitCoefficients(points);
    report.points = points;
    compare(report, tenCoefficientSet(report.fit->capacity), tenCoefficientSet(report.fit->power));
    return report;
}

ResidualReport checkReport(const CompressorRecord& compressor,
                           const std::vector<RatingPoint>& points)
{
    if (points.empty())
        throw FitRefusal("tabela nie ma punktów");
    ResidualReport report;
    report.points = points;
    compare(report, readCoefficientSet(compressor, 1), readCoefficientSet(compressor, 2));
    const OperatingEnvelope envelope(compressor);
    for (std::size_t i = 0; i < points.size(); ++i)
        report.residuals[i].envelope = envelope.position(points[i].to, points[i].tk);
    return report;
}

} // namespace kelvo
