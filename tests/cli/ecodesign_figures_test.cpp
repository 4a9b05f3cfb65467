#include <cmath>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>

#include "cli/run_program.h"
#include "core/app/language_table.h"
#include "core/ecodesign/ecodesign_page.h"
#include "core/ecodesign/ecodesign_texts.h"
#include "core/text/numeric_text.h"
#include "core/workspace/workspace.h"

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

// The datasheet's ecodesign block shows, to the digit shown, the figures the command gives for
// the same unit, in either system of units; an application the unit lacks leaves its texts
// empty.
TEST(EcodesignFigures, TheDatasheetShowsTheCommandsFigures)
{
    if (test::runKelvo({"datasheet", "--help"}).exitCode != 0)
        GTEST_SKIP() << "built without the desktop program";
    const char separator = Workspace(KELVO_SOURCE_DATA_DIR).displaySeparator();
    struct Case {
        const char* family;
        const char* refrigerant;
        const char* unit;
        const char* units;
    };
    // MT alone, MT and LT below their limits, other refrigerants.
    for (const Case& c : {Case{"BOX", "R404A", "9", "si"}, Case{"BASE", "R404A", "7", "ip"},
                          Case{"BOX", "R404A", "12", "si"}, Case{"BASE", "R404A", "10", "ip"},
                          Case{"BOX", "R407C", "66", "si"}, Case{"BASE", "R22", "94", "ip"}}) {
        const std::string where = std::string(c.family) + " " + c.unit + " " + c.units;
        const Json rated = run({"ecodesign", "--unit-index", c.unit, "--units", c.units, "--json"});
        const Json sheet =
            run({"datasheet", "--family", c.family, "--refrigerant", c.refrigerant, "--unit-index",
                 c.unit, "--units", c.units, "--to", "-10", "--params"});
        std::set<std::string> applied;
        ASSERT_TRUE(rated["applications"].is_array()) << where;
        for (const Json& application : rated["applications"]) {
            const std::string eko = "Eko" + application["application"].get<std::string>();
            applied.insert(eko);
            const std::string on = where + " " + eko;
            ASSERT_TRUE(application["points"].is_array()) << on;
            const auto shown = parseNumber(sheet[eko + "_PA"].get<std::string>());
            ASSERT_TRUE(shown) << on;
            EXPECT_LE(std::abs(*shown - application["ratedCapacityKw"].get<double>() *
                                            (std::string(c.units) == "si" ? 1000 : 1)),
                      0.5)
                << on;
            for (const Json& point : application["points"])
                EXPECT_EQ(sheet[eko + "_COP_" + point["point"].get<std::string>()],
                          ratioText(point["cop"], separator))
                    << on;
            EXPECT_EQ(sheet[eko + "_SEPR"], ratioText(application["sepr"], separator)) << on;
            const std::string verdict = sheet[eko + "_Ocena"];
            if (application["scope"] == "in")
                EXPECT_NE(verdict.find(application["metric"].get<std::string>() + " " +
                                       ratioText(application["value"], separator) +
                                       (application["meets"] ? " ≥ " : " < ") +
                                       ratioText(application["limit"], separator)),
                          std::string::npos)
                    << on << ": " << verdict;
            else
                EXPECT_EQ(verdict, ecodesignText(EcodesignText::OutsideRange, kEnglish)) << on;
        }
        for (const char* eko : {"EkoMT", "EkoLT"}) {
            if (applied.contains(eko))
                continue;
            for (const char* figure : {"", "_PA", "_COP_A", "_SEPR", "_Ocena"})
                EXPECT_EQ(sheet[std::string(eko) + figure], "") << where << " " << eko;
        }
    }
}

} // namespace
} // namespace kelvo
