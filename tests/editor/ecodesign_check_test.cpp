#include "core/editor/ecodesign_check.h"

#include <gtest/gtest.h>

#include "core/app/language_table.h"
#include "core/ecodesign/unit_ecodesign.h"
#include "core/workspace/workspace.h"
#include "support/temp_folder.h"

namespace kelvo
{
namespace
{

// The check reads the tables it needs itself and lists exactly the ratings that fall short or
// fail; a unit that meets its limit, or lies outside the capacity range, is not listed.
TEST(EcodesignCheck, ListsEveryApplicationBelowItsLimitAndNoOther)
{
    Workspace workspace(test::sampleDataFolder(), test::sampleRefrigerants());
    (void)workspace.loadCatalogue();
    const std::vector<CheckLine> lines = checkEcodesign(workspace);

    std::vector<int> expected;
    for (int u = 1; u <= workspace.catalogue().units.count(); ++u) {
        const UnitEcodesign rated = rateUnit(workspace, u, kPolish);
        ASSERT_TRUE(rated.applications) << u << rated.failure;
        for (const ApplicationFigures& figures : *rated.applications)
            if (!figures.points || !figures.verdict->meets.value_or(true))
                expected.push_back(u);
    }
    std::vector<int> listed;
    for (const CheckLine& line : lines) {
        EXPECT_EQ(line.table, EditorGrid::Units);
        EXPECT_NE(line.text.find(" < "), std::string::npos) << line.text;
        listed.push_back(line.index);
    }
    EXPECT_EQ(listed, expected);
    EXPECT_FALSE(listed.empty());
}

} // namespace
} // namespace kelvo
