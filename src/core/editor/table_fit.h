#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/catalogue/catalogue.h"
#include "core/editor/row_operations.h"
#include "core/performance/residual_report.h"

namespace kelvo
{

// "Dane" / "Dopasuj współczynniki z tabeli…" and "Sprawdź współczynniki z tabelą…": a rating
// table (a file, or a table copied to the clipboard) against the current compressor — its two
// sets fitted to the table, or its stored sets checked against it.

enum class TableUse { Fit, Check };

struct RatingTableSource {
    std::optional<std::filesystem::path> file; // else the text
    std::string text;                          // copied cells, tab-separated (UTF-8)
};

struct TableReport {
    TableUse use = TableUse::Fit;
    int compressor = 0;     // table index
    CompressorRecord shown; // the compressor as it was: its envelopes for the chart
    std::optional<ResidualReport> report;
    std::string message; // why there is no report (UTF-8)
};

TableReport tableReport(const Catalogue& catalogue, int compressor, TableUse use,
                        const RatingTableSource& source);

// A fit's report stored into its compressor (fitted_coefficients.h); refused when it is no fit
// or the compressor at that index is no longer the one it was made for.
RowEdit storeTableFit(Catalogue& catalogue, const TableReport& fit);

} // namespace kelvo
