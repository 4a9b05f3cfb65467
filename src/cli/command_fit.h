#pragma once

#include "cli/commands.h"

namespace kelvo::cli
{

// "kelvo fit": the ten coefficients of capacity and power fitted to a maker's rating table, or
// (--compressor, --check) a compressor's stored coefficients checked against the table.
void addFitCommand(CLI::App& app, CommandContext& context);

} // namespace kelvo::cli
