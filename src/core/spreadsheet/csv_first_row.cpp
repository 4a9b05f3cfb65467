#include "core/spreadsheet/first_row_cells.h"

#include "core/io/file_io.h"

namespace kelvo
{
namespace
{

std::string_view firstLine(std::string_view text)
{
    const auto end = text.find_first_of("\r\n");
    return end == std::string_view::npos ? text : text.substr(0, end);
}

} // namespace

std::vector<std::string> clipboardCells(std::string_view text)
{
    const std::string_view line = firstLine(text);
    std::vector<std::string> cells;
    if (line.empty())
        return cells;
    std::size_t start = 0;
    while (true) {
        const auto tab = line.find('\t', start);
        cells.emplace_back(
            line.substr(start, tab == std::string_view::npos ? line.npos : tab - start));
        if (tab == std::string_view::npos)
            break;
        start = tab + 1;
    }
    return cells;
}

std::vector<std::vector<std::string>> clipboardRows(std::string_view text, std::size_t rowCount)
{
    std::vector<std::vector<std::string>> rows;
    while (!text.empty() && rows.size() < rowCount) {
        rows.push_back(clipboardCells(text));
        const auto end = text.find_first_of("\r\n");
        if (end == std::string_view::npos)
            break;
        const std::size_t next = text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
        text.remove_prefix(next);
    }
    return rows;
}

std::vector<std::string> csvFirstRowCells(std::string_view text)
{
    auto rows = csvRows(text, 1);
    return rows.empty() ? std::vector<std::string>{} : std::move(rows.front());
}

std::vector<std::vector<std::string>> csvRows(std::string_view text, std::size_t rowCount)
{
    text = withoutByteOrderMark(text);
    // The separator: ";" when the first record holds one outside quotes, else a tab when it
    // holds one, else ",".
    char separator = ',';
    bool quoted = false;
    for (const char c : text) {
        if (c == '"') {
            quoted = !quoted;
        } else if (quoted) {
        } else if (c == '\n' || c == '\r') {
            break;
        } else if (c == ';') {
            separator = ';';
            break;
        } else if (c == '\t') {
            separator = '\t';
        }
    }
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> cells;
    std::string cell;
    quoted = false;
    bool any = false;
    for (std::size_t i = 0; i < text.size() && rows.size() < rowCount; ++i) {
        const char c = text[i];
        any = true;
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == separator) {
            cells.push_back(std::move(cell));
            cell.clear();
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            cells.push_back(std::move(cell));
            cell.clear();
            rows.push_back(std::move(cells));
            cells.clear();
            any = false;
        } else {
            cell += c;
        }
    }
    if (any && rows.size() < rowCount) {
        cells.push_back(std::move(cell));
        rows.push_back(std::move(cells));
    }
    return rows;
}

} // namespace kelvo
