#pragma once

#include "core/ecodesign/ecodesign_page.h"
#include "core/ecodesign/unit_ecodesign.h"
#include "core/selection/datasheet_parameters.h"
#include "core/text/display_units.h"

namespace kelvo
{

// The ecodesign figures of a unit as the selection shows them: the details' tab page and the
// datasheet's block. Both word a value that cannot be as the selection's other displays do.

// The tab page of `rated` in `language` (1 .. 5) and `system`.
EcodesignPage shownEcodesignPage(const UnitEcodesign& rated, int language, UnitSystem system,
                                 char separator);

// The datasheet's parameters of `rated`, in this order: the block's captions "EkoTytul",
// "EkoPA", "EkoCOP_A" .. "EkoCOP_D", "EkoSEPR", "EkoOcena"; for each of MT and LT ("EkoMT",
// "EkoLT"): the application's title, then "_PA", "_COP_A" .. "_COP_D", "_SEPR" and "_Ocena"
// (the verdict, or why there are no figures); last "EkoUwaga" (why the unit has none at all),
// "EkoNiskiGWP" and "EkoPodstawa". Every one is set, an application that does not apply with
// empty texts, so that a layout's rows keep their places. Figures are in `system` already.
ReportParameters ecodesignParameters(const UnitEcodesign& rated, int language, UnitSystem system,
                                     char separator);

} // namespace kelvo
