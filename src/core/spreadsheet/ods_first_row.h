#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/spreadsheet/zip_archive.h"

namespace kelvo::workbook
{

// Rows 1 .. `rowCount` of the first table of an .ods document, cells A .. `count` of each (see
// readFirstRowCells); rows end with the last the table holds. What cannot be read throws
// Unreadable.
std::vector<std::vector<std::string>> odsRows(const ZipArchive& zip, std::size_t rowCount,
                                              std::size_t count);

} // namespace kelvo::workbook
