#include <cmath>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cli/run_in_process.h"
#include "support/temp_folder.h"
#include "support/workbook_cells.h"

namespace kelvo
{
namespace
{

using test::CommandRun;
using Json = nlohmann::json;

CommandRun kelvo(std::vector<std::string> arguments,
                 const std::string& data = KELVO_SOURCE_DATA_DIR)
{
    arguments.insert(arguments.end(), {"--data", data});
    return test::runInProcess(std::move(arguments));
}

Json ratings()
{
    const CommandRun run = kelvo({"ecodesign", "--all", "--json"});
    EXPECT_EQ(run.status, 0) << run.err;
    return Json::parse(run.out);
}

// Every unit in catalogue order; the verdict follows from the figures it names.
TEST(EcodesignCommand, EveryUnitsVerdictFollowsFromItsFigures)
{
    const Json all = ratings();
    int index = 0;
    for (const Json& unit : all["units"]) {
        EXPECT_EQ(unit["unitIndex"], ++index);
        ASSERT_TRUE(unit["applications"].is_array()) << unit.dump();
        for (const Json& application : unit["applications"]) {
            const Json& points = application["points"];
            ASSERT_EQ(points.size(), 4U);
            for (const Json& point : points)
                EXPECT_NEAR(point["cop"].get<double>(),
                            point["capacityKw"].get<double>() / point["powerKw"].get<double>(),
                            1e-12);
            EXPECT_EQ(application["ratedCapacityKw"], points[0]["capacityKw"]);
            if (application["scope"] != "in") {
                EXPECT_TRUE(application["meets"].is_null());
                continue;
            }
            const bool byCop = application["metric"] == "COP";
            EXPECT_EQ(application["value"], byCop ? points[0]["cop"] : application["sepr"]);
            EXPECT_EQ(application["meets"].get<bool>(),
                      application["value"].get<double>() >= application["limit"].get<double>());
        }
    }
    EXPECT_GT(index, 200);
}

// The sheets hold one row per unit and application with the JSON's figures as numbers; the
// comparison's rows show the same SEPR and COP at A.
TEST(EcodesignCommand, SheetsAndComparisonShowTheJsonFigures)
{
    const test::TempFolder folder;
    const auto xlsx = (folder.path() / "eco.xlsx").string();
    const CommandRun run = kelvo(
        {"ecodesign", "--all", "--xlsx", xlsx, "--csv", (folder.path() / "eco.csv").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    const test::WorkbookCells sheet(xlsx);
    const Json all = ratings();
    int row = 2;
    for (const Json& unit : all["units"])
        for (const Json& application : unit["applications"]) {
            SCOPED_TRACE(row);
            EXPECT_EQ(sheet.at(row, 1).number, unit["unitIndex"].get<double>());
            EXPECT_EQ(sheet.at(row, 5).text, application["application"].get<std::string>());
            for (int p = 0; p < 4; ++p)
                EXPECT_NEAR(*sheet.at(row, 7 + p).number,
                            application["points"][p]["cop"].get<double>(), 1e-12);
            EXPECT_NEAR(*sheet.at(row, 12).number, application["sepr"].get<double>(), 1e-12);
            ++row;
        }
    EXPECT_NE(folder.read("eco.csv").find("SEPR"), std::string::npos);

    const CommandRun compared =
        kelvo({"compare", "--family", "BOX", "--refrigerant", "R404A", "--to", "-10", "--ambient",
               "32", "--unit-index", "21,9,3", "--json"});
    ASSERT_EQ(compared.status, 0) << compared.err;
    const Json lines = Json::parse(compared.out)["lines"];
    const auto line = [&](const std::string& key) {
        for (const Json& l : lines)
            if (l["key"] == key)
                return l;
        return Json();
    };
    const int units[] = {21, 9, 3};
    for (int u = 0; u < 3; ++u) {
        const Json& mt = all["units"][units[u] - 1]["applications"][0];
        EXPECT_NEAR(line("sepr")["cells"][u]["value"].get<double>(), mt["sepr"].get<double>(),
                    0.005);
        EXPECT_NEAR(line("copAtA")["cells"][u]["value"].get<double>(),
                    mt["points"][0]["cop"].get<double>(), 0.005);
    }
}

TEST(EcodesignCommand, RefusalsAndUnitsWithoutFigures)
{
    EXPECT_EQ(kelvo({"ecodesign"}).status, 2);
    EXPECT_EQ(kelvo({"ecodesign", "--all", "--unit-index", "1"}).status, 2);
    EXPECT_EQ(kelvo({"ecodesign", "--unit-index", "x"}).status, 2);
    const CommandRun outside = kelvo({"ecodesign", "--unit-index", "100000"});
    EXPECT_EQ(outside.status, 1);
    EXPECT_NE(outside.err.find("--unit-index"), std::string::npos);

    const CommandRun ip = kelvo({"ecodesign", "--unit-index", "7", "--units", "ip", "--json"});
    ASSERT_EQ(ip.status, 0);
    const Json point = Json::parse(ip.out)["applications"][0]["points"][0];
    EXPECT_NEAR(point["ambient"].get<double>(), 89.6, 1e-9);
    EXPECT_NE(ip.out.find("figureUnits"), std::string::npos);

    // A unit whose condenser is gone has no figures, and stderr says why.
    const auto copy = test::copyOfSampleData();
    const std::string data = copy->path().string();
    ASSERT_EQ(test::runInProcess({"edit", "--data", data, "delete", "condensers", "2"}).status, 0);
    const CommandRun gone = kelvo({"ecodesign", "--all", "--json"}, data);
    ASSERT_EQ(gone.status, 0) << gone.err;
    int without = 0;
    const Json units = Json::parse(gone.out)["units"];
    for (const Json& unit : units)
        without += unit["applications"].is_null() ? 1 : 0;
    EXPECT_GT(without, 0);
    EXPECT_NE(gone.err.find("condenser was not found"), std::string::npos);
}

} // namespace
} // namespace kelvo
