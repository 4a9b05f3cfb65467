#include "cli/command_ecodesign.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>

#include "cli/command_base.h"
#include "cli/command_error.h"
#include "cli/editor_options.h"
#include "cli/json_numbers.h"
#include "cli/language_option.h"
#include "cli/property_tables.h"
#include "cli/selection_options.h"
#include "cli/text_table.h"
#include "core/app/language_table.h"
#include "core/ecodesign/ecodesign_page.h"
#include "core/ecodesign/ecodesign_rows.h"
#include "core/ecodesign/unit_ecodesign.h"
#include "core/io/file_io.h"
#include "core/selection/impossible_values.h"
#include "core/selection/selection_export.h"
#include "core/text/code_page.h"
#include "core/text/numeric_text.h"

namespace kelvo::cli
{
namespace
{

using Json = nlohmann::ordered_json;

struct EcodesignOptions : CommonOptions {
    std::string unitIndex;
    bool all = false;
    CLI::Option* unitIndexOption = nullptr;
    ExportOptions exports;
    UnitSystem units = UnitSystem::Si;
    int language = kEnglish;
};

// Capacities are kW in SI, as the keys say, and Btu/h in inch-pound units.
double capacityFigure(double kW, UnitSystem system)
{
    return system == UnitSystem::Si ? kW : convertedFigure(kW * 1000, Quantity::Capacity, system);
}

Json pointJson(const RatingPointFigures& point, UnitSystem system)
{
    return {{"point", std::string(1, point.point)},
            {"ambient", convertedFigure(point.ambient, Quantity::Temperature, system)},
            {"tk", convertedFigure(point.tk, Quantity::Temperature, system)},
            {"held", point.held},
            {"capacityKw", capacityFigure(point.capacity, system)},
            {"powerKw", point.power},
            {"cop", point.cop}};
}

Json applicationJson(const ApplicationFigures& figures, UnitSystem system)
{
    const ApplicationRating& rating = ratingOf(figures.application);
    Json doc;
    doc["application"] = rating.name;
    doc["evaporatingTemperature"] =
        convertedFigure(rating.evaporatingTemperature, Quantity::Temperature, system);
    if (!figures.points) {
        doc["points"] = nullptr;
        for (const char* key :
             {"ratedCapacityKw", "sepr", "scope", "metric", "limit", "value", "meets"})
            doc[key] = nullptr;
        return doc;
    }
    Json points = Json::array();
    for (const RatingPointFigures& point : *figures.points)
        points.push_back(pointJson(point, system));
    doc["points"] = std::move(points);
    doc["ratedCapacityKw"] = capacityFigure(*figures.ratedCapacity, system);
    doc["sepr"] = *figures.sepr;
    const EfficiencyVerdict& verdict = *figures.verdict;
    doc["scope"] = scopeName(verdict.scope);
    doc["metric"] = verdict.metric ? Json(metricName(*verdict.metric)) : Json(nullptr);
    doc["limit"] = optionalNumber(verdict.limit);
    doc["value"] = optionalNumber(verdict.value);
    doc["meets"] = verdict.meets ? Json(*verdict.meets) : Json(nullptr);
    return doc;
}

Json unitJson(const UnitEcodesign& unit, UnitSystem system)
{
    Json doc;
    doc["unitIndex"] = unit.unitIndex;
    doc["name"] = unit.name;
    doc["refrigerant"] = unit.refrigerant;
    doc["gwp"] = optionalNumber(unit.gwp);
    if (!unit.applications) {
        doc["applications"] = nullptr;
        return doc;
    }
    Json applications = Json::array();
    for (const ApplicationFigures& figures : *unit.applications)
        applications.push_back(applicationJson(figures, system));
    doc["applications"] = std::move(applications);
    return doc;
}

std::string impossibleReason(const UnitEcodesign& unit, int language)
{
    return unit.impossible ? toUtf8(impossibleValueText(*unit.impossible, language))
                           : std::string();
}

// The tables of every refrigerant the units name that the registry knows; one that cannot be
// read leaves its units without figures, said on stderr, and the others go on.
void loadTablesOf(Workspace& workspace, const std::vector<int>& units, std::ostream& err)
{
    std::set<std::string> names;
    for (const int index : units) {
        const std::string name(workspace.catalogue().units[index].refrigerant.view());
        if (workspace.refrigerants().knows(name))
            names.insert(name);
    }
    for (const std::string& name : names) {
        try {
            loadPropertyTable(workspace, name, "ecodesign", err);
        } catch (const CommandFailure& failure) {
            err << "kelvo ecodesign: " << failure.what() << "\n";
        }
    }
}

void printUnit(std::ostream& out, const UnitEcodesign& unit, const EcodesignPage& page)
{
    out << "Poz. " << unit.unitIndex << ": " << unit.name << " (" << unit.refrigerant;
    if (unit.gwp)
        out << ", GWP " << formatNumber(*unit.gwp, ',');
    out << ")\n";
    if (!page.failure.empty())
        out << page.failure << "\n";
    for (const EcodesignSection& section : page.sections) {
        out << "\n" << section.title << "\n";
        if (!section.failure.empty()) {
            out << section.failure << "\n";
            continue;
        }
        std::vector<std::vector<std::string>> rows{section.headers};
        rows.insert(rows.end(), section.rows.begin(), section.rows.end());
        printTable(out, rows, {});
        out << section.ratedCapacity << "\n" << section.sepr << "\n";
        if (!section.requirement.empty())
            out << section.requirement << "\n";
        out << section.verdict << "\n";
    }
    for (const std::string* line : {&page.heldLegend, &page.lowGwp, &page.basis})
        if (!line->empty())
            out << "\n" << *line;
    out << "\n";
}

void printRows(std::ostream& out, const EcodesignRows& table)
{
    std::vector<std::vector<std::string>> rows{table.headers};
    for (const auto& row : table.rows) {
        std::vector<std::string> texts;
        for (const EcodesignCell& cell : row)
            texts.push_back(cell.text);
        rows.push_back(std::move(texts));
    }
    printTable(out, rows, {});
}

void runEcodesign(const EcodesignOptions& options, CommandContext& context)
{
    if (options.all == (options.unitIndexOption->count() > 0))
        throw CommandError(options.all ? "give --unit-index or --all, not both"
                                       : "give the unit: --unit-index U or --all");
    const auto workspace = openWorkspace(options.dataFolder, context.refrigerants);
    refuseDataFileOutputs(*workspace,
                          {{"--xlsx", &options.exports.xlsx}, {"--csv", &options.exports.csv}});
    const int count = workspace->catalogue().units.count();
    std::vector<int> indexes;
    if (options.all) {
        for (int index = 1; index <= count; ++index)
            indexes.push_back(index);
    } else {
        indexes.push_back(tableIndexOption("--unit-index", options.unitIndex, count));
    }
    loadTablesOf(*workspace, indexes, context.err);

    const int language = options.language;
    const char separator = workspace->displaySeparator();
    std::vector<UnitEcodesign> rated;
    std::vector<std::string> reasons;
    for (const int index : indexes) {
        rated.push_back(rateUnit(*workspace, index, language));
        reasons.push_back(impossibleReason(rated.back(), language));
        const UnitEcodesign& unit = rated.back();
        if (!unit.applications)
            context.err << "kelvo ecodesign: Poz. " << index << ": "
                        << oneLine(unit.impossible ? reasons.back() : unit.failure) << "\n";
        else
            for (const ApplicationFigures& figures : *unit.applications)
                if (!figures.points)
                    context.err << "kelvo ecodesign: Poz. " << index << " "
                                << ratingOf(figures.application).name << ": "
                                << oneLine(figures.failure) << "\n";
    }

    const EcodesignRows rows = ecodesignRows(rated, options.units, separator, language, reasons);
    for (const auto& [file, format] : {std::pair{options.exports.xlsx, ExportFormat::Xlsx},
                                       {options.exports.csv, ExportFormat::Csv}}) {
        if (file.empty())
            continue;
        try {
            writeSelectionExport(file, ecodesignCells(rows), format);
        } catch (const SpreadsheetError& error) {
            throw CommandFailure(spreadsheetErrorText(error, language));
        } catch (const FileError& error) {
            throw CommandFailure(error.path().string() + ": " + error.reason());
        }
    }

    std::ostream& out = context.out;
    if (options.json) {
        if (options.all) {
            Json doc;
            addUnitsJson(doc, options.units);
            Json units = Json::array();
            for (const UnitEcodesign& unit : rated)
                units.push_back(unitJson(unit, options.units));
            doc["units"] = std::move(units);
            out << doc.dump() << "\n";
        } else {
            Json doc = unitJson(rated.front(), options.units);
            addUnitsJson(doc, options.units);
            out << doc.dump() << "\n";
        }
    } else if (options.all) {
        printRows(out, rows);
    } else {
        printUnit(
            out, rated.front(),
            ecodesignPage(rated.front(), language, options.units, separator, reasons.front()));
    }
}

} // namespace

void addEcodesignCommand(CLI::App& app, CommandContext& context)
{
    auto options = std::make_shared<EcodesignOptions>();
    auto* command = addCommand(
        app, context, "ecodesign",
        "COP at the rating points A-D, SEPR and the verdict of the EU ecodesign limits of a "
        "unit (its catalogue index, Poz.) or of every unit",
        options, runEcodesign);
    options->unitIndexOption = command->add_option("--unit-index", options->unitIndex,
                                                   "The unit's catalogue index (Poz.)");
    command->add_flag("--all", options->all, "Every unit of the catalogue, in catalogue order");
    addExportOptions(command, options->exports);
    addUnitsOption(command, options->units);
    addLanguageOption(command, options->language);
}

} // namespace kelvo::cli
