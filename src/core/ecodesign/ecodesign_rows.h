#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/ecodesign/unit_ecodesign.h"
#include "core/spreadsheet/workbook_writer.h"
#include "core/text/display_units.h"

namespace kelvo
{

// One cell of the ecodesign list: a number or a text.
struct EcodesignCell {
    std::optional<double> number; // unrounded, in the chosen units
    std::string text;             // as a table shows it (UTF-8)
};

// The ecodesign list of units: one row per unit and application, a unit with no application or
// no figures in one row that says why. The columns are kEcodesignColumns.
struct EcodesignRows {
    std::vector<std::string> headers;
    std::vector<std::vector<EcodesignCell>> rows;
};
EcodesignRows ecodesignRows(const std::vector<UnitEcodesign>& units, UnitSystem system,
                            char separator, int language,
                            const std::vector<std::string>& impossibleReasons);

// The same as the cells of one sheet: the headers in row 1, numbers as numbers.
std::vector<SpreadsheetCell> ecodesignCells(const EcodesignRows& rows);

} // namespace kelvo
