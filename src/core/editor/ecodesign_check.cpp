#include "core/editor/ecodesign_check.h"

#include <set>
#include <string>

#include "core/app/language_table.h"
#include "core/ecodesign/ecodesign_page.h"
#include "core/ecodesign/unit_ecodesign.h"
#include "core/io/file_io.h"
#include "core/workspace/workspace.h"

namespace kelvo
{
namespace
{

std::string unitCaption(const UnitEcodesign& unit)
{
    return "Agregaty: wiersz " + std::to_string(unit.unitIndex) + " '" + unit.name + "'";
}

std::string capacityText(double kW, char separator)
{
    const DisplayFigure figure = ecodesignCapacity(kW, UnitSystem::Si, separator);
    return figure.number + " " + figure.unit;
}

// The tables the ratings need; a failure to read one is a line of its own.
void readTables(Workspace& workspace, std::vector<CheckLine>& lines, const ProgressReport& progress)
{
    std::set<std::string, std::less<>> names;
    const auto& units = workspace.catalogue().units;
    for (int u = 1; u <= units.count(); ++u) {
        const std::string name(units[u].refrigerant.view());
        if (workspace.refrigerants().knows(name) && !workspace.propertyTable(name))
            names.insert(name);
    }
    for (const std::string& name : names) {
        try {
            workspace.loadPropertyTable(name, progress);
        } catch (const FileError& error) {
            lines.push_back({"Czynnik " + name + ": " + error.what(), EditorGrid::Units, 0});
        }
    }
}

} // namespace

std::vector<CheckLine> checkEcodesign(Workspace& workspace, const ProgressReport& progress)
{
    std::vector<CheckLine> lines;
    readTables(workspace, lines, progress);
    const auto& units = workspace.catalogue().units;
    const char separator = workspace.displaySeparator();
    for (int u = 1; u <= units.count(); ++u) {
        const UnitEcodesign rated = rateUnit(workspace, u, kPolish);
        if (!rated.applications) {
            const std::string reason =
                rated.impossible ? impossibleValueLine(*rated.impossible) : rated.failure;
            lines.push_back(
                {unitCaption(rated) + ": brak wartości – " + reason, EditorGrid::Units, u});
            continue;
        }
        for (const ApplicationFigures& figures : *rated.applications) {
            const std::string application(ratingOf(figures.application).name);
            if (!figures.points) {
                lines.push_back({unitCaption(rated) + ", " + application + ": brak wartości – " +
                                     figures.failure,
                                 EditorGrid::Units, u});
                continue;
            }
            const EfficiencyVerdict& verdict = *figures.verdict;
            if (verdict.meets.value_or(true))
                continue;
            lines.push_back({unitCaption(rated) + ", " + application + ": " +
                                 std::string(metricName(*verdict.metric)) + " " +
                                 ratioText(*verdict.value, separator) + " < " +
                                 ratioText(*verdict.limit, separator) + " (PA " +
                                 capacityText(*figures.ratedCapacity, separator) + ")",
                             EditorGrid::Units, u});
        }
    }
    if (lines.empty())
        lines.push_back(
            {"Żaden agregat nie jest poniżej wymagań ekoprojektu z 2018 r.", EditorGrid::Units, 0});
    return lines;
}

} // namespace kelvo
