#include "core/editor/rating_table.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "core/spreadsheet/first_row_cells.h"
#include "core/text/numeric_text.h"

namespace kelvo
{
namespace
{

// More rows than any maker publishes; a bigger sheet is not read to its end.
constexpr std::size_t kRowLimit = 5000;
constexpr std::size_t kColumnLimit = 64;

enum Column { To, Tk, Qo, Pe };
constexpr std::array<std::string_view, 4> kColumnNames{"to", "tk", "Qo", "Pe"};

std::string trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return text;
}

bool blank(const std::vector<std::string>& row)
{
    return std::all_of(row.begin(), row.end(),
                       [](const std::string& cell) { return trimmed(cell).empty(); });
}

// Where each column stands and the factor to W (1 for the temperatures).
struct Header {
    std::array<std::optional<std::size_t>, 4> at;
    std::array<double, 4> factor{1, 1, 1, 1};
};

// A header cell "Qo [kW]": its column and factor, or nullopt for another column.
std::optional<std::pair<Column, double>> headerCell(std::string_view cell)
{
    std::string text = trimmed(cell);
    std::string unit;
    if (const auto open = text.find('['); open != std::string::npos && text.back() == ']') {
        unit = lower(trimmed(std::string_view(text).substr(open + 1, text.size() - open - 2)));
        text = trimmed(std::string_view(text).substr(0, open));
    }
    const std::string name = lower(text);
    for (std::size_t k = 0; k < kColumnNames.size(); ++k) {
        if (name != lower(std::string(kColumnNames[k])))
            continue;
        const auto column = static_cast<Column>(k);
        const bool temperature = column == To || column == Tk;
        if (temperature && (unit.empty() || unit == "c" || unit == "°c"))
            return std::pair{column, 1.0};
        if (!temperature && (unit.empty() || unit == "w"))
            return std::pair{column, 1.0};
        if (!temperature && unit == "kw")
            return std::pair{column, 1000.0};
        throw FitRefusal("kolumna " + std::string(kColumnNames[k]) + ": jednostka [" + unit +
                         "] nieznana (" + (temperature ? "[C] lub [°C]" : "[W] lub [kW]") + ")");
    }
    return std::nullopt;
}

Header readHeader(const std::vector<std::string>& row, std::size_t number)
{
    Header header;
    for (std::size_t i = 0; i < row.size(); ++i)
        if (const auto cell = headerCell(row[i])) {
            auto& at = header.at[cell->first];
            if (at)
                throw FitRefusal("wiersz " + std::to_string(number) + ": kolumna " +
                                 std::string(kColumnNames[cell->first]) + " jest dwa razy");
            at = i;
            header.factor[cell->first] = cell->second;
        }
    std::string missing;
    for (std::size_t k = 0; k < kColumnNames.size(); ++k)
        if (!header.at[k])
            missing += (missing.empty() ? "" : ", ") + std::string(kColumnNames[k]);
    if (!missing.empty())
        throw FitRefusal("brak nagłówka z kolumnami to, tk, Qo i Pe (brakuje: " + missing + ")");
    return header;
}

RatingPoint readPoint(const std::vector<std::string>& row, const Header& header, int number)
{
    std::array<double, 4> figures{};
    for (std::size_t k = 0; k < kColumnNames.size(); ++k) {
        const std::size_t at = *header.at[k];
        const std::string cell = at < row.size() ? trimmed(row[at]) : std::string();
        const std::string where =
            "wiersz " + std::to_string(number) + ", " + std::string(kColumnNames[k]) + ": ";
        const auto value = parseNumber(cell);
        if (!value)
            throw FitRefusal(where + (cell.empty()
                                          ? "brak liczby"
                                          : "„" + cell.substr(0, 40) + "” nie jest liczbą"));
        if ((k == Qo || k == Pe) && *value <= 0)
            throw FitRefusal(where + cell + " – wartość musi być większa od zera");
        figures[k] = *value * header.factor[k];
    }
    return {figures[To], figures[Tk], figures[Qo], figures[Pe], number};
}

} // namespace

std::vector<RatingPoint> ratingPoints(const std::vector<std::vector<std::string>>& rows)
{
    std::size_t first = 0;
    while (first < rows.size() && blank(rows[first]))
        ++first;
    if (first == rows.size())
        throw FitRefusal("tabela jest pusta: brak nagłówka z kolumnami to, tk, Qo i Pe");
    const Header header = readHeader(rows[first], first + 1);
    std::vector<RatingPoint> points;
    for (std::size_t r = first + 1; r < rows.size(); ++r)
        if (!blank(rows[r]))
            points.push_back(readPoint(rows[r], header, static_cast<int>(r + 1)));
    return points;
}

std::vector<RatingPoint> readRatingTable(const std::filesystem::path& file)
{
    std::vector<std::vector<std::string>> rows;
    try {
        rows = readSheetRows(file, kRowLimit, kColumnLimit);
    } catch (const SpreadsheetError& error) {
        throw FitRefusal(error.what());
    }
    return ratingPoints(rows);
}

std::vector<RatingPoint> ratingPointsFromText(std::string_view text)
{
    return ratingPoints(csvRows(text, kRowLimit));
}

bool holdsRatingTable(std::string_view text)
{
    const auto rows = csvRows(text, 1);
    if (rows.empty())
        return false;
    try {
        readHeader(rows.front(), 1);
        return true;
    } catch (const FitRefusal&) {
        return false;
    }
}

} // namespace kelvo
