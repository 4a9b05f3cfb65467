#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/catalogue/records.h"
#include "core/chart/chart_canvas.h"
#include "core/performance/residual_report.h"

namespace kelvo
{

// What the editor's residual window shows of a report: a summary per set, a table of the
// points, and the compressor's envelope chart with the points coloured by their residual.

// How far a point's larger residual (against its set's rms) lies out of line.
enum class ResidualGrade { Within, Beyond, Flagged }; // <= rms, <= 3 rms, flagged
ResidualGrade residualGrade(const ResidualReport& report, std::size_t point);
// The same for one residual against its set's rms.
ResidualGrade residualGrade(double relative, double rms);
ChartColour residualColour(ResidualGrade grade);

// "Qo: rms 0,123 %, max 0,456 % (to = -10,0 °C, tk = 45,0 °C)", one line per set, a warning
// for a set whose rms passes kPoorReproduction, and the count of points out of line.
inline constexpr double kPoorReproduction = 0.02;
std::vector<std::string> residualSummary(const ResidualReport& report);

// The columns of the points' table, and a row of it per point.
inline constexpr std::array<const char*, 10> kResidualColumns{
    "Wiersz",   "to [°C]", "tk [°C]",     "Qo [W]",   "Qo wyl. [W]",
    "Qo odch.", "Pe [W]",  "Pe wyl. [W]", "Pe odch.", "Uwagi"};
std::vector<std::array<std::string, kResidualColumns.size()>>
residualRows(const ResidualReport& report);

// The envelope chart of the compressor with a square per point of the chart's plane in its
// grade's colour; a point outside the compressor's envelope is only outlined.
std::vector<ChartPrimitive> residualChart(const CompressorRecord& compressor,
                                          const ResidualReport& report, int width, int height);

// The confirmation of a stored fit.
std::string fitStoredMessage(const ResidualReport& report, int compressor);

} // namespace kelvo
