#include "core/ecodesign/unit_ecodesign.h"

#include <cmath>
#include <functional>

#include "core/ecodesign/seasonal_ratio.h"
#include "core/text/numeric_text.h"
#include "selection/selection_fixture.h"

namespace kelvo::test
{
namespace
{

class UnitEcodesignTest : public SelectionTest
{
  protected:
    UnitEcodesign rate(int unit) const { return rateUnit(*workspace, unit, kEnglish); }

    // The balance point of the unit's pair at a rating point, evaluated on its own.
    PairInputs inputsAt(int unit, double te, double ambient) const
    {
        const auto& record = catalogue().units[unit];
        PairInputs inputs;
        inputs.compressor = 1;
        inputs.condenser = 1;
        inputs.to = te;
        inputs.airTemperature = ambient;
        inputs.superheat = 20 - te;
        inputs.compressorQuantity = *parseNumber(record.compressorCount.view());
        inputs.condenserQuantity = *parseNumber(record.condenserCount.view());
        return inputs;
    }

    PairEvaluation balanceAt(int unit, double te, double ambient) const
    {
        DiscardingMessageSink sink;
        return workspace->evaluate("R404A", inputsAt(unit, te, ambient), PerformanceResult{}, sink);
    }

    double fans() const
    {
        const auto& condenser = catalogue().condensers[1];
        return *parseNumber(condenser.fanPower.view()) * *parseNumber(condenser.fanCount.view());
    }
};

TEST_F(UnitEcodesignTest, PointsAreBalancePointsHeldAtTheEnvelopeWithTheFansInThePower)
{
    const int unit = addUnit();
    const UnitEcodesign rated = rate(unit);
    ASSERT_TRUE(rated.applications);
    ASSERT_EQ(rated.applications->size(), 1U);
    const ApplicationFigures& mt = rated.applications->front();
    EXPECT_EQ(mt.application, CoolingApplication::MediumTemperature);
    ASSERT_TRUE(mt.points) << mt.failure;
    const OperatingEnvelope envelope(catalogue().compressors[1]);
    const double lowest = *envelope.lowestCondensingAt(-10);
    DeclaredPoints declared;
    for (std::size_t k = 0; k < 4; ++k) {
        const RatingPointFigures& point = (*mt.points)[k];
        SCOPED_TRACE(point.point);
        const PairEvaluation balance = balanceAt(unit, -10, kRatingPoints[k].ambient);
        const double tk = point.ambient + balance.result.condensingDeltaT;
        EXPECT_EQ(point.held, tk < lowest);
        double pe = balance.result.powerInput;
        if (point.held) {
            DiscardingMessageSink sink;
            const auto held =
                workspace->compressorsAt("R404A", inputsAt(unit, -10, point.ambient), lowest, sink);
            ASSERT_TRUE(held);
            EXPECT_EQ(point.tk, lowest);
            EXPECT_EQ(point.capacity, held->refrigeratingCapacity);
            pe = held->powerInput;
        } else {
            EXPECT_EQ(point.tk, tk);
            EXPECT_EQ(point.capacity, balance.result.refrigeratingCapacity);
        }
        EXPECT_NEAR(point.power, pe + fans(), 1e-12);
        EXPECT_DOUBLE_EQ(point.cop, point.capacity / point.power);
        declared.capacity[k] = point.capacity;
        declared.cop[k] = point.cop;
    }
    // The sample unit's head pressure is held at the coldest point only.
    EXPECT_TRUE(mt.points->back().held);
    EXPECT_FALSE(mt.points->front().held);
    EXPECT_EQ(*mt.ratedCapacity, mt.points->front().capacity);
    EXPECT_EQ(*mt.sepr, seasonalEnergyPerformanceRatio(mt.application, declared));
    EXPECT_EQ(mt.verdict->value, mt.points->front().cop); // a small unit: COP at A counts
}

TEST_F(UnitEcodesignTest, EveryApplicationTheRangeCoversOneFailingPointAndNoEnvelope)
{
    const int both = addUnit([](CondensingUnitRecord& unit) {
        unit.toMin = "-40";
        unit.toMax = "0";
    });
    const UnitEcodesign rated = rate(both);
    ASSERT_EQ(rated.applications->size(), 2U);
    EXPECT_EQ((*rated.applications)[1].application, CoolingApplication::LowTemperature);
    EXPECT_TRUE((*rated.applications)[1].points);

    // Too little condenser for the warmest air: that application has no figures, the other has.
    addCondenser("weak", [](CondenserRecord& condenser) {
        condenser.dt1 = "";
        condenser.coeffA = "15";
    });
    editUnit(both, [](CondensingUnitRecord& unit) { unit.condenserId = "weak"; });
    const UnitEcodesign starved = rate(both);
    ASSERT_TRUE(starved.applications) << starved.failure;
    ASSERT_EQ(starved.applications->size(), 2U);
    const ApplicationFigures& mt = (*starved.applications)[0];
    EXPECT_FALSE(mt.points || mt.ratedCapacity || mt.sepr || mt.verdict);
    EXPECT_EQ(mt.failure.substr(0, 3), "A: ");
    EXPECT_TRUE((*starved.applications)[1].points);

    // Without an envelope nothing is held.
    editUnit(both,
             [&](CondensingUnitRecord& unit) { unit.condenserId = catalogue().condensers[1].id; });
    edit([](Catalogue& catalogue) {
        for (Envelope& envelope : catalogue.compressors.at(1).envelopes)
            envelope = Envelope{};
    });
    const UnitEcodesign bare = rate(both);
    for (const ApplicationFigures& figures : *bare.applications) {
        ASSERT_TRUE(figures.points) << figures.failure;
        for (const RatingPointFigures& point : *figures.points)
            EXPECT_FALSE(point.held);
    }
}

TEST_F(UnitEcodesignTest, UnitsThatCannotBeRatedSayWhy)
{
    using Tweak = std::function<void(CondensingUnitRecord&)>;
    const std::vector<std::pair<const char*, Tweak>> cases{
        {"unknown refrigerant", [](auto& u) { u.refrigerant = "R999"; }},
        {"count not a number", [](auto& u) { u.compressorCount = "two"; }},
        {"impossible count", [](auto& u) { u.condenserCount = "-1"; }},
        {"limit not a number", [](auto& u) { u.toMax = "warm"; }},
        {"no compressor", [](auto& u) { u.compressorId = "nothing"; }},
    };
    for (const auto& [name, tweak] : cases) {
        SCOPED_TRACE(name);
        const UnitEcodesign rated = rate(addUnit(tweak));
        EXPECT_FALSE(rated.applications);
        EXPECT_TRUE(!rated.failure.empty() || rated.impossible);
    }
    const UnitEcodesign neither = rate(addUnit([](CondensingUnitRecord& unit) {
        unit.toMin = "0";
        unit.toMax = "10";
    }));
    ASSERT_TRUE(neither.applications);
    EXPECT_TRUE(neither.applications->empty());

    // The fans every unit of the condenser shares.
    const int unit = addUnit();
    edit([](Catalogue& catalogue) { catalogue.condensers.at(1).fanPower = "?"; });
    EXPECT_FALSE(rate(unit).applications);
}

} // namespace
} // namespace kelvo::test
