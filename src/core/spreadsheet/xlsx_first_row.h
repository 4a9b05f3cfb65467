#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/spreadsheet/zip_archive.h"

namespace kelvo::workbook
{

// Rows 1 .. `rowCount` of the first worksheet of an .xlsx workbook, cells A .. `count` of each
// (see readFirstRowCells); row 1 is always there, later rows up to the last the sheet holds.
// What cannot be read throws Unreadable.
std::vector<std::vector<std::string>> xlsxRows(const ZipArchive& zip, std::size_t rowCount,
                                               std::size_t count);

} // namespace kelvo::workbook
