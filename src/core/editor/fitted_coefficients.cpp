#include "core/editor/fitted_coefficients.h"

#include <charconv>

#include "core/catalogue/catalogue_changes.h"
#include "core/editor/editor_grids.h"
#include "core/text/numeric_text.h"

namespace kelvo
{

std::string coefficientText(double value)
{
    // Shortest round trip, ignoring the locale; 24 characters hold any double.
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    std::string text(buffer, end);
    dotToComma(text);
    return text;
}

RowEdit storeFittedCoefficients(Catalogue& catalogue, int compressor, const CoefficientFit& fit)
{
    if (auto refused = refusedRow(catalogue, EditorGrid::Compressors, compressor))
        return *std::move(refused);
    CompressorRecord record = catalogue.compressors[compressor];
    for (const auto& [set, values] : {std::pair{0, &fit.capacity}, {1, &fit.power}}) {
        CoefficientSet& target = record.coeffSets[static_cast<std::size_t>(set)];
        target.multiplier = "1";
        for (std::size_t k = 0; k < kFitCoefficients; ++k)
            target.c[k] = coefficientText((*values)[k]);
    }
    CatalogueRecorder recorder(catalogue);
    recorder.setRecord(compressor, record);
    RowEdit edit;
    edit.done = true;
    edit.index = compressor;
    edit.refill = {EditorGrid::Compressors};
    edit.step = {"Qo i Pe C0...C9 z tabeli – " + std::string(recordNoun(EditorGrid::Compressors)) +
                     " " + std::to_string(compressor),
                 recorder.take()};
    return edit;
}

} // namespace kelvo
