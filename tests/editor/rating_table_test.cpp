#include "core/editor/rating_table.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "core/editor/table_fit.h"
#include "core/spreadsheet/workbook_writer.h"
#include "support/temp_folder.h"

namespace kelvo
{
namespace
{

// A 6 x 6 grid of plausible figures after `header`, one row per line.
std::string grid(const std::string& header, int toValues = 6)
{
    std::string text = header + "\n";
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) {
            const int to = -30 + 5 * (i % toValues);
            const int tk = 30 + 5 * j;
            text += std::to_string(to) + ";" + std::to_string(tk) + ";" +
                    std::to_string(40000 + 400 * to - 150 * tk + 3 * to * tk + i * j) + ",5;" +
                    std::to_string(3000 + 60 * tk - 10 * to + i * j * j) + "\n";
        }
    return text;
}

TEST(RatingTable, ColumnsInAnyOrderWithTheirUnits)
{
    const auto points = ratingPointsFromText(" Pe [kW]\tuwagi\tTK [°C]\tto\tqo [W]\r\n"
                                             "2,5\tx\t45\t-10\t9000.5\r\n\t\t\t\t\r\n"
                                             "3\t\t50\t-5\t8000\r\n");
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].row, 2);
    EXPECT_EQ(points[0].power, 2500);
    EXPECT_EQ(points[0].capacity, 9000.5);
    EXPECT_EQ(points[1].to, -5);
    EXPECT_EQ(points[1].tk, 50);
    EXPECT_EQ(points[1].row, 4);
    EXPECT_TRUE(holdsRatingTable("to\ttk\tQo\tPe\n"));
    EXPECT_FALSE(holdsRatingTable("1.5\t2\t3\n"));
}

TEST(RatingTable, AWorkbookReadsAsItsCsv)
{
    const std::string csv = grid("to [C];tk [C];Qo [W];Pe [W]");
    const test::TempFolder folder;
    folder.write("table.csv", csv);
    std::vector<SpreadsheetCell> cells;
    int row = 1;
    for (std::size_t start = 0; start < csv.size(); ++row) {
        const std::size_t end = csv.find('\n', start);
        std::string line = csv.substr(start, end - start);
        int column = 1;
        for (std::size_t at = 0; at <= line.size(); ++column) {
            const std::size_t semicolon = std::min(line.find(';', at), line.size());
            cells.push_back({row, column, line.substr(at, semicolon - at)});
            at = semicolon + 1;
        }
        start = end + 1;
    }
    writeWorkbook(folder.path() / "table.xlsx", cells, {});
    const auto fromCsv = readRatingTable(folder.path() / "table.csv");
    const auto fromXlsx = readRatingTable(folder.path() / "table.xlsx");
    ASSERT_EQ(fromCsv.size(), 36u);
    ASSERT_EQ(fromXlsx.size(), fromCsv.size());
    for (std::size_t i = 0; i < fromCsv.size(); ++i) {
        EXPECT_EQ(fromXlsx[i].capacity, fromCsv[i].capacity);
        EXPECT_EQ(fromXlsx[i].row, fromCsv[i].row);
    }
}

TEST(RatingTable, TablesThatCannotGiveTenCoefficientsAreRefusedSayingWhy)
{
    const std::string header = "to;tk;Qo;Pe";
    std::string diagonal = header + "\n";
    for (int k = 0; k < 12; ++k)
        diagonal += std::to_string(-30 + 2 * k) + ";" + std::to_string(10 + 2 * k) + ";" +
                    std::to_string(9000 + 100 * k) + ";" + std::to_string(3000 + 10 * k) + "\n";
    const std::string good = grid(header);
    const auto withRow = [&](const std::string& row) { return good + row + "\n"; };
    const struct {
        std::string table;
        std::string says;
    } cases[] = {
        {"", "tabela jest pusta"},
        {grid("to;tk;Qo"), "brakuje: Pe"},
        {grid("t0;tk;Q;Pe"), "brakuje: to, Qo"},
        {grid("to;tk;Qo [MW];Pe"), "kolumna Qo: jednostka [mw] nieznana"},
        {grid("to;tk;Qo;Pe;to"), "kolumna to jest dwa razy"},
        {withRow("-10;45;0;3000"), "wiersz 38, Qo: 0 – wartość musi być większa od zera"},
        {withRow("-10;45;9000;-1"), "wiersz 38, Pe: -1 – wartość musi być większa od zera"},
        {withRow("-10;45;9 000;3000"), "wiersz 38, Qo: „9 000” nie jest liczbą"},
        {withRow("-10;;9000;3000"), "wiersz 38, tk: brak liczby"},
        {header + "\n-10;45;9000;3000\n-5;45;9000;3000\n", "tabela ma 2 punktów"},
        {grid(header, 3), "tabela ma 3 różne wartości to"},
        {diagonal, "nie wyznaczają dziesięciu współczynników"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table.substr(0, 60));
        try {
            fitReport(ratingPointsFromText(c.table));
            ADD_FAILURE() << "not refused";
        } catch (const FitRefusal& refusal) {
            EXPECT_NE(std::string(refusal.what()).find(c.says), std::string::npos)
                << refusal.what();
        }
    }
    // A compressor's stored sets are checked only when they give figures.
    const auto catalogue = std::make_unique<Catalogue>();
    catalogue->compressors.setCount(1);
    const auto report = tableReport(*catalogue, 1, TableUse::Check, {std::nullopt, good});
    EXPECT_FALSE(report.report);
    EXPECT_NE(report.message.find("zestaw 1 (Qo)"), std::string::npos);
}

} // namespace
} // namespace kelvo
