#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "core/performance/coefficient_fit.h"

namespace kelvo
{

// A maker's rating table as points: a header row naming the columns "to", "tk", "Qo" and "Pe"
// in any order (any letter case), each optionally with its unit in brackets — [C] or [°C] for
// the temperatures, [W] or [kW] for Qo and Pe (W without one) — then one point per row; other
// columns and blank rows are passed over. Figures take "," or "." as decimal separator. Every
// refusal is a FitRefusal naming the row, the column or what is missing.

// Rows of cells (UTF-8), the first that is not blank being the header.
std::vector<RatingPoint> ratingPoints(const std::vector<std::vector<std::string>>& rows);

// An .xlsx, .ods (first sheet) or .csv file; a file that cannot be read is refused naming it.
std::vector<RatingPoint> readRatingTable(const std::filesystem::path& file);

// Text copied from a spreadsheet (tab-separated) or a .csv file's text.
std::vector<RatingPoint> ratingPointsFromText(std::string_view text);

// The text's first row names the four columns: the clipboard holds a table to take.
bool holdsRatingTable(std::string_view text);

} // namespace kelvo
