#pragma once

#include "cli/commands.h"

namespace kelvo::cli
{

// "kelvo ecodesign": a unit's COP at the rating points, SEPR and the verdict of the EU limits,
// for one unit or every unit of the catalogue.
void addEcodesignCommand(CLI::App& app, CommandContext& context);

} // namespace kelvo::cli
