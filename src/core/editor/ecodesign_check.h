#pragma once

#include <vector>

#include "core/editor/consistency_checks.h"
#include "core/text/progress_report.h"

namespace kelvo
{

class Workspace;

// "Sprawdź ekoprojekt": every unit and application whose figure falls below the EU limit, with
// the figure and the limit, and every unit or application that could not be rated, with why
// (Polish, as the editor's other checks). Units in scope that meet their limit and units
// outside the regulation's capacity range are not listed; a line says so when none is below. Reads
// the property table of each refrigerant the units name that is not read yet; a table that cannot
// be read is a line.
std::vector<CheckLine> checkEcodesign(Workspace& workspace, const ProgressReport& progress = {});

} // namespace kelvo
