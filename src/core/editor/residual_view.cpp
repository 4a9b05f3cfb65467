#include "core/editor/residual_view.h"

#include <algorithm>
#include <cmath>

#include "core/chart/envelope_chart.h"
#include "core/text/numeric_text.h"

namespace kelvo
{
namespace
{

// The working point's red is kept for it alone.
constexpr ChartColour kWithinColour{0, 150, 0};
constexpr ChartColour kBeyondColour{230, 140, 0};
constexpr ChartColour kFlaggedColour{160, 0, 200};

std::string figure(double value, double step)
{
    return formatNumber(roundHalfEven(value / step) * step, ',');
}

std::string percent(double relative)
{
    return figure(relative * 100, 0.001) + " %";
}

bool inPlane(const RatingPoint& p)
{
    return p.to >= kChartToMin && p.to <= kChartToMax && p.tk >= kChartTkMin && p.tk <= kChartTkMax;
}

} // namespace

ResidualGrade residualGrade(double relative, double rms)
{
    const double size = std::abs(relative);
    if (size <= kFlagFloor || size <= rms)
        return ResidualGrade::Within;
    return size > 3 * rms ? ResidualGrade::Flagged : ResidualGrade::Beyond;
}

ResidualGrade residualGrade(const ResidualReport& report, std::size_t point)
{
    const PointResiduals& r = report.residuals[point];
    return std::max(residualGrade(r.capacityRelative, report.capacity.rmsRelative),
                    residualGrade(r.powerRelative, report.power.rmsRelative));
}

ChartColour residualColour(ResidualGrade grade)
{
    switch (grade) {
    case ResidualGrade::Within:
        return kWithinColour;
    case ResidualGrade::Beyond:
        return kBeyondColour;
    case ResidualGrade::Flagged:
        break;
    }
    return kFlaggedColour;
}

std::vector<std::string> residualSummary(const ResidualReport& report)
{
    std::vector<std::string> lines;
    for (const auto& [name, set] :
         {std::pair{"Qo", &report.capacity}, std::pair{"Pe", &report.power}}) {
        const RatingPoint& worst = report.points[set->worst];
        lines.push_back(std::string(name) + ": rms " + percent(set->rmsRelative) + ", max " +
                        percent(set->maxRelative) + " (to = " + figure(worst.to, 0.1) +
                        " °C, tk = " + figure(worst.tk, 0.1) + " °C)");
    }
    // A maker's table is reproduced to about a percent; more, evenly over the table, is the
    // mark of a set copied from another compressor or refrigerant, or a Pe set equal to Qo.
    for (const auto& [name, set] :
         {std::pair{"Qo", &report.capacity}, std::pair{"Pe", &report.power}})
        if (set->rmsRelative > kPoorReproduction)
            lines.push_back("Uwaga: " + std::string(name) + " odbiega od tabeli średnio o ponad " +
                            figure(kPoorReproduction * 100, 1) +
                            " % – czy to współczynniki tej sprężarki i tego czynnika?");
    const auto flagged = std::count_if(report.residuals.begin(), report.residuals.end(),
                                       [](const PointResiduals& r) { return r.flagged; });
    lines.push_back("Punkty: " + std::to_string(report.points.size()) +
                    ", odstające (ponad 3 × rms): " + std::to_string(flagged));
    return lines;
}

std::vector<std::array<std::string, kResidualColumns.size()>>
residualRows(const ResidualReport& report)
{
    std::vector<std::array<std::string, kResidualColumns.size()>> rows;
    for (std::size_t i = 0; i < report.points.size(); ++i) {
        const RatingPoint& p = report.points[i];
        const PointResiduals& r = report.residuals[i];
        std::string note = r.flagged ? "odstaje" : "";
        if (r.envelope == EnvelopePosition::Outside)
            note += std::string(note.empty() ? "" : ", ") + "poza kopertą";
        rows.push_back({std::to_string(p.row), figure(p.to, 0.1), figure(p.tk, 0.1),
                        figure(p.capacity, 0.1), figure(r.capacityFit, 0.1),
                        percent(r.capacityRelative), figure(p.power, 0.1), figure(r.powerFit, 0.1),
                        percent(r.powerRelative), note});
    }
    return rows;
}

std::vector<ChartPrimitive> residualChart(const CompressorRecord& compressor,
                                          const ResidualReport& report, int width, int height)
{
    std::vector<ChartPrimitive> primitives = drawChart(compressor, false, 0, 0, width, height, ',');
    ChartCanvas canvas(primitives);
    const ChartGeometry geometry(width, height);
    for (std::size_t i = 0; i < report.points.size(); ++i) {
        const RatingPoint& p = report.points[i];
        if (!inPlane(p))
            continue;
        canvas.square(worldToPixel(geometry, p.to, p.tk), residualColour(residualGrade(report, i)),
                      report.residuals[i].envelope != EnvelopePosition::Outside);
    }
    return primitives;
}

std::string fitStoredMessage(const ResidualReport& report, int compressor)
{
    return "Współczynniki Qo i Pe sprężarki " + std::to_string(compressor) + " dopasowane do " +
           std::to_string(report.points.size()) + " punktów: rms Qo " +
           percent(report.capacity.rmsRelative) + ", Pe " + percent(report.power.rmsRelative);
}

} // namespace kelvo
