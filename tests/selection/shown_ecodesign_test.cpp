#include <cstdio>
#include <gtest/gtest.h>

#include "core/app/language_table.h"
#include "core/catalogue/catalogue_changes.h"
#include "core/catalogue/lookups.h"
#include "core/selection/selection_session.h"
#include "core/selection/shown_ecodesign.h"
#include "core/text/message_sink.h"
#include "support/temp_folder.h"

namespace kelvo
{
namespace
{

// Every figure and reason of a rating, unrounded, as one text to compare.
std::string figuresOf(const UnitEcodesign& rated)
{
    std::string text = std::to_string(rated.unitIndex) + " " + rated.failure;
    const auto add = [&](double value) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, " %.17g", value);
        text += buffer;
    };
    for (const ApplicationFigures& figures :
         rated.applications.value_or(std::vector<ApplicationFigures>{}))
        if (figures.points) {
            for (const RatingPointFigures& point : *figures.points) {
                for (const double value : {point.tk, point.capacity, point.power, point.cop})
                    add(value);
                text += point.held ? "h" : "";
            }
            add(*figures.sepr);
            text += figures.verdict->meets.value_or(false) ? " meets" : " fails";
        } else {
            text += " " + figures.failure;
        }
    return text;
}

// After each step the session's figures are those of the unit it shows, rated afresh: a
// choice of another row, of another refrigerant, an edit of the unit's compressor and its undo.
TEST(ShownEcodesign, FollowsTheUnitShownAndTheCatalogue)
{
    const LanguageTable languages;
    DiscardingMessageSink sink;
    Workspace workspace(test::sampleDataFolder());
    SelectionSession session(workspace, languages, UnitFamily::Box);
    session.open(sink);
    EXPECT_FALSE(session.ecodesign());
    SelectionInputs inputs;
    tickAllFilters(inputs);
    inputs.evaporatingTemperature = -10;
    session.setInputs(inputs, sink);

    const auto expectFresh = [&](const char* after) {
        if (!session.state().details || !session.ecodesign()) {
            ADD_FAILURE() << after << ": no unit shown";
            return std::string();
        }
        const int unit = session.state().details->unitIndex;
        EXPECT_EQ(figuresOf(*session.ecodesign()), figuresOf(rateUnit(workspace, unit, kEnglish)))
            << after;
        return figuresOf(*session.ecodesign());
    };
    session.chooseRow(1, sink);
    const std::string first = expectFresh("row 1");
    session.chooseRow(3, sink);
    const std::string before = expectFresh("row 3");
    EXPECT_NE(first, before);
    session.chooseRefrigerant("R134a", sink);
    session.chooseRow(1, sink);
    expectFresh("R134a, row 1");
    session.chooseRefrigerant("R404A", sink);
    session.chooseRow(3, sink);
    EXPECT_EQ(expectFresh("R404A again"), before);

    const int compressor =
        findCompressorOfUnit(workspace.catalogue(), session.state().details->unitIndex);
    ChangeSet doubled;
    {
        CatalogueEdit edit(workspace);
        CatalogueRecorder recorder(edit.catalogue());
        CompressorRecord record = recorder.catalogue().compressors[compressor];
        record.capacitySet().multiplier = "2";
        recorder.setRecord(compressor, record);
        doubled = recorder.take();
        edit.done(doubled);
    }
    EXPECT_NE(expectFresh("the capacity doubled"), before);
    workspace.revert(doubled);
    EXPECT_EQ(expectFresh("the edit undone"), before);
}

} // namespace
} // namespace kelvo
