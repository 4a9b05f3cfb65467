#include "core/ecodesign/ecodesign_rows.h"

#include "core/ecodesign/ecodesign_page.h"
#include "core/ecodesign/ecodesign_texts.h"
#include "core/text/numeric_text.h"

namespace kelvo
{
namespace
{

EcodesignCell numberCell(double value, std::string shown)
{
    return {value, std::move(shown)};
}

EcodesignCell textCell(std::string text)
{
    return {std::nullopt, std::move(text)};
}

EcodesignCell ratioCell(double value, char separator)
{
    return numberCell(value, ratioText(value, separator));
}

std::vector<EcodesignCell> unitCells(const UnitEcodesign& unit, char separator)
{
    std::vector<EcodesignCell> cells{numberCell(unit.unitIndex, std::to_string(unit.unitIndex)),
                                     textCell(unit.name), textCell(unit.refrigerant)};
    cells.push_back(unit.gwp ? numberCell(*unit.gwp, formatNumber(*unit.gwp, separator))
                             : textCell({}));
    return cells;
}

void blanks(std::vector<EcodesignCell>& cells, std::size_t count)
{
    cells.resize(cells.size() + count);
}

} // namespace

EcodesignRows ecodesignRows(const std::vector<UnitEcodesign>& units, UnitSystem system,
                            char separator, int language,
                            const std::vector<std::string>& impossibleReasons)
{
    EcodesignRows table;
    const std::string capacityUnit(unitOf(Quantity::Capacity, system));
    table.headers = {
        "Poz.",   "Name",        "Refrigerant",
        "GWP",    "Application", "PA [" + capacityUnit + "]",
        "COP A",  "COP B",       "COP C",
        "COP D",  "Held",        "SEPR",
        "Metric", "Limit",       std::string(ecodesignText(EcodesignText::Verdict, language))};
    // Everything after the unit's own four cells and before the verdict.
    constexpr std::size_t kFigureCells = 10;
    for (std::size_t u = 0; u < units.size(); ++u) {
        const UnitEcodesign& unit = units[u];
        const EcodesignPage page =
            ecodesignPage(unit, language, system, separator,
                          u < impossibleReasons.size() ? impossibleReasons[u] : std::string());
        if (!unit.applications || unit.applications->empty()) {
            std::vector<EcodesignCell> row = unitCells(unit, separator);
            blanks(row, kFigureCells);
            row.push_back(textCell(page.failure));
            table.rows.push_back(std::move(row));
            continue;
        }
        for (std::size_t a = 0; a < unit.applications->size(); ++a) {
            const ApplicationFigures& figures = (*unit.applications)[a];
            std::vector<EcodesignCell> row = unitCells(unit, separator);
            row.push_back(textCell(std::string(ratingOf(figures.application).name)));
            if (!figures.points) {
                blanks(row, kFigureCells - 1);
                row.push_back(textCell(page.sections[a].failure));
                table.rows.push_back(std::move(row));
                continue;
            }
            const double rated =
                convertedFigure(*figures.ratedCapacity * 1000, Quantity::Capacity, system);
            row.push_back(numberCell(
                rated, ecodesignCapacity(*figures.ratedCapacity, system, separator).number));
            std::string held;
            for (const RatingPointFigures& point : *figures.points) {
                row.push_back(ratioCell(point.cop, separator));
                if (point.held)
                    held +=
                        held.empty() ? std::string(1, point.point) : std::string(",") + point.point;
            }
            row.push_back(textCell(held));
            row.push_back(ratioCell(*figures.sepr, separator));
            const EfficiencyVerdict& verdict = *figures.verdict;
            row.push_back(textCell(verdict.metric ? std::string(metricName(*verdict.metric))
                                                  : std::string()));
            row.push_back(verdict.limit ? ratioCell(*verdict.limit, separator) : textCell({}));
            row.push_back(textCell(verdictText(verdict, language, separator)));
            table.rows.push_back(std::move(row));
        }
    }
    return table;
}

std::vector<SpreadsheetCell> ecodesignCells(const EcodesignRows& rows)
{
    std::vector<SpreadsheetCell> cells;
    for (std::size_t c = 0; c < rows.headers.size(); ++c)
        cells.push_back({1, static_cast<int>(c) + 1, rows.headers[c], true});
    for (std::size_t r = 0; r < rows.rows.size(); ++r)
        for (std::size_t c = 0; c < rows.rows[r].size(); ++c) {
            const EcodesignCell& cell = rows.rows[r][c];
            if (!cell.number && cell.text.empty())
                continue;
            cells.push_back({static_cast<int>(r) + 2, static_cast<int>(c) + 1,
                             cell.number ? formatNumber(*cell.number, '.') : cell.text,
                             !cell.number});
        }
    return cells;
}

} // namespace kelvo
