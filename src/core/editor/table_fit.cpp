#include "core/editor/table_fit.h"

#include "core/editor/editor_grids.h"
#include "core/editor/fitted_coefficients.h"
#include "core/editor/rating_table.h"
#include "core/editor/residual_view.h"

namespace kelvo
{

TableReport tableReport(const Catalogue& catalogue, int compressor, TableUse use,
                        const RatingTableSource& source)
{
    TableReport result;
    result.use = use;
    result.compressor = compressor;
    if (!catalogue.compressors.contains(compressor)) {
        result.message = outsideTableRefusal(catalogue, EditorGrid::Compressors, compressor);
        return result;
    }
    result.shown = catalogue.compressors[compressor];
    try {
        const auto points =
            source.file ? readRatingTable(*source.file) : ratingPointsFromText(source.text);
        result.report =
            use == TableUse::Fit ? fitReport(points) : checkReport(result.shown, points);
    } catch (const FitRefusal& refusal) {
        result.message = std::string(kActionCancelled) + "\r" + refusal.what();
    }
    return result;
}

RowEdit storeTableFit(Catalogue& catalogue, const TableReport& fit)
{
    RowEdit edit;
    if (fit.use != TableUse::Fit || !fit.report || !fit.report->fit)
        return edit;
    if (auto refused = refusedRow(catalogue, EditorGrid::Compressors, fit.compressor))
        return *std::move(refused);
    const CompressorRecord& now = catalogue.compressors[fit.compressor];
    // A row moved or deleted since the fit puts another compressor at its index.
    if (now.id.view() != fit.shown.id.view() || now.model.view() != fit.shown.model.view()) {
        edit.message = std::string(kActionCancelled) + "\rsprężarka " +
                       std::to_string(fit.compressor) + " nie jest już tą, do której dopasowano";
        return edit;
    }
    edit = storeFittedCoefficients(catalogue, fit.compressor, *fit.report->fit);
    edit.message = fitStoredMessage(*fit.report, fit.compressor);
    return edit;
}

} // namespace kelvo
