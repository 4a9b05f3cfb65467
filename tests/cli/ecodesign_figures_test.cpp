#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cli/run_program.h"
#include "core/ecodesign/ecodesign_page.h"
#include "core/text/numeric_text.h"

namespace kelvo
{
namespace
{

using Json = nlohmann::json;

Json run(std::vector<std::string> arguments)
{
    arguments.insert(arguments.end(), {"--data", KELVO_SOURCE_DATA_DIR});
    const test::ProgramRun program = test::runKelvo(arguments);
    EXPECT_EQ(program.exitCode, 0) << program.err;
    return Json::parse(program.out);
}

// The datasheet's ecodesign block (which the tab's texts equal) shows, to the digit shown, the
// figures of the ecodesign command for the same unit in either system; an application the unit
// lacks leaves its texts empty. MT alone, MT and LT below their limits, other refrigerants.
TEST(EcodesignFigures, TheDatasheetShowsTheCommandsFigures)
{
    if (test::runKelvo({"datasheet", "--help"}).exitCode != 0)
        GTEST_SKIP() << "built without the desktop program";
    for (const auto& [family, refrigerant, unit, units] : {std::array{"BOX", "R404A", "9", "si"},
                                                           {"BASE", "R404A", "7", "ip"},
                                                           {"BOX", "R404A", "12", "si"},
                                                           {"BASE", "R404A", "10", "ip"},
                                                           {"BOX", "R407C", "66", "si"},
                                                           {"BASE", "R22", "94", "ip"}}) {
        const Json rated = run({"ecodesign", "--unit-index", unit, "--units", units, "--json"});
        Json sheet = run({"datasheet", "--family", family, "--refrigerant", refrigerant,
                          "--unit-index", unit, "--units", units, "--to", "-10", "--params"});
        ASSERT_TRUE(rated["applications"].is_array()) << unit;
        for (const Json& application : rated["applications"]) {
            const std::string eko = "Eko" + application["application"].get<std::string>();
            const auto ratio = [](const Json& value) { return ratioText(value, ','); };
            const double capacity = application["ratedCapacityKw"].get<double>() *
                                    (std::string(units) == "si" ? 1000 : 1);
            EXPECT_LE(std::abs(*parseNumber(sheet[eko + "_PA"].get<std::string>()) - capacity), 0.5)
                << unit;
            for (const Json& point : application["points"])
                EXPECT_EQ(sheet[eko + "_COP_" + point["point"].get<std::string>()],
                          ratio(point["cop"]))
                    << unit;
            EXPECT_EQ(sheet[eko + "_SEPR"], ratio(application["sepr"])) << unit;
            const std::string comparison =
                application["metric"].get<std::string>() + " " + ratio(application["value"]) +
                (application["meets"] ? " ≥ " : " < ") + ratio(application["limit"]);
            EXPECT_TRUE(sheet[eko + "_Ocena"].get<std::string>().ends_with(comparison)) << unit;
            sheet.erase(eko);
        }
        for (const char* absent : {"EkoMT", "EkoLT"})
            EXPECT_FALSE(sheet.contains(absent) && !sheet[absent].get<std::string>().empty())
                << unit << " " << absent;
    }
}

} // namespace
} // namespace kelvo
