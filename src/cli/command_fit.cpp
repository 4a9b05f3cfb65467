#include "cli/command_fit.h"

#include <charconv>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>

#include "cli/command_base.h"
#include "cli/command_error.h"
#include "cli/editor_options.h"
#include "cli/number_options.h"
#include "cli/text_table.h"
#include "core/editor/fitted_coefficients.h"
#include "core/editor/rating_table.h"
#include "core/performance/residual_report.h"
#include "core/workspace/workspace.h"

namespace kelvo::cli
{
namespace
{

struct FitOptions : CommonOptions {
    std::string table;
    std::optional<std::string> compressor;
    bool check = false;
};

// A figure with `digits` decimals, whatever the locale.
std::string fixed(double value, int digits)
{
    char buffer[64];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, digits).ptr;
    return {buffer, end};
}

std::string percent(double relative)
{
    return fixed(relative * 100, 3) + " %";
}

nlohmann::ordered_json setJson(const ResidualReport& report, const SetResiduals& set)
{
    const RatingPoint& worst = report.points[set.worst];
    return {{"coefficients", set.coefficients},
            {"rmsRelative", set.rmsRelative},
            {"maxRelative", set.maxRelative},
            {"worst", {{"to", worst.to}, {"tk", worst.tk}}}};
}

void printJson(const ResidualReport& report, bool check, std::ostream& out)
{
    nlohmann::ordered_json residuals = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < report.points.size(); ++i) {
        const RatingPoint& p = report.points[i];
        const PointResiduals& r = report.residuals[i];
        nlohmann::ordered_json point{{"to", p.to},
                                     {"tk", p.tk},
                                     {"Qo", p.capacity},
                                     {"QoFit", r.capacityFit},
                                     {"QoRelative", r.capacityRelative},
                                     {"Pe", p.power},
                                     {"PeFit", r.powerFit},
                                     {"PeRelative", r.powerRelative},
                                     {"flagged", r.flagged}};
        if (check)
            point["envelope"] = envelopePositionName(r.envelope);
        residuals.push_back(std::move(point));
    }
    const nlohmann::ordered_json doc{
        {"points", report.points.size()},
        {"sets", {{"Qo", setJson(report, report.capacity)}, {"Pe", setJson(report, report.power)}}},
        {"residuals", std::move(residuals)}};
    out << doc.dump() << "\n";
}

void printText(const ResidualReport& report, bool check, std::ostream& out)
{
    for (const auto& [name, set] :
         {std::pair{"Qo", &report.capacity}, std::pair{"Pe", &report.power}}) {
        const RatingPoint& worst = report.points[set->worst];
        out << name << ":";
        for (const double c : set->coefficients)
            out << " " << coefficientText(c);
        if (set->multiplier != 1)
            out << "  × " << coefficientText(set->multiplier);
        out << "\n  rms " << percent(set->rmsRelative) << ", max " << percent(set->maxRelative)
            << " at to = " << fixed(worst.to, 1) << ", tk = " << fixed(worst.tk, 1) << "\n";
    }
    if (report.fit)
        out << "condition number of the design: " << fixed(report.fit->rawCondition, 0) << " in C, "
            << fixed(report.fit->scaledCondition, 2) << " scaled\n";
    std::vector<std::vector<std::string>> rows{
        {"row", "to", "tk", "Qo [W]", "Qo fit", "Qo rel", "Pe [W]", "Pe fit", "Pe rel", "flag"}};
    if (check)
        rows.front().push_back("envelope");
    for (std::size_t i = 0; i < report.points.size(); ++i) {
        const RatingPoint& p = report.points[i];
        const PointResiduals& r = report.residuals[i];
        rows.push_back({std::to_string(p.row), fixed(p.to, 1), fixed(p.tk, 1), fixed(p.capacity, 1),
                        fixed(r.capacityFit, 1), percent(r.capacityRelative), fixed(p.power, 1),
                        fixed(r.powerFit, 1), percent(r.powerRelative), r.flagged ? "*" : ""});
        if (check)
            rows.back().emplace_back(envelopePositionName(r.envelope));
    }
    printTable(out, rows, {true, true, true, true, true, true, true, true, true, false, false});
}

void runFit(const FitOptions& options, CommandContext& context)
{
    if (options.check != options.compressor.has_value())
        throw CommandError("--check and --compressor go together");
    ResidualReport report;
    try {
        const auto points = readRatingTable(options.table);
        if (options.check) {
            const auto workspace = openWorkspace(options.dataFolder, context.refrigerants);
            const Catalogue& catalogue = workspace->catalogue();
            const int compressor = tableIndexOption("--compressor", *options.compressor,
                                                    catalogue.compressors.count());
            report = checkReport(catalogue.compressors[compressor], points);
        } else {
            report = fitReport(points);
        }
    } catch (const FitRefusal& refusal) {
        throw CommandFailure(refusal.what());
    }
    if (options.json)
        printJson(report, options.check, context.out);
    else
        printText(report, options.check, context.out);
}

} // namespace

void addFitCommand(CLI::App& app, CommandContext& context)
{
    auto options = std::make_shared<FitOptions>();
    auto* command = addCommand(app, context, "fit",
                               "The ten coefficients of capacity and power fitted to a rating "
                               "table (.csv, .xlsx, .ods), or a compressor's checked against it",
                               options, runFit);
    command->add_option("table", options->table, "The rating table: columns to, tk, Qo, Pe")
        ->required();
    command->add_option("--compressor", options->compressor, "Compressor index (Poz.) to check")
        ->check(wholeNumberText());
    command->add_flag("--check", options->check,
                      "Check the compressor's stored coefficients instead of fitting");
}

} // namespace kelvo::cli
