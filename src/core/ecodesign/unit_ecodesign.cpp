#include "core/ecodesign/unit_ecodesign.h"

#include <cmath>
#include <exception>

#include "core/app/own_texts.h"
#include "core/catalogue/lookups.h"
#include "core/ecodesign/seasonal_ratio.h"
#include "core/text/code_page.h"
#include "core/text/message_sink.h"
#include "core/text/numeric_text.h"
#include "core/workspace/workspace.h"

namespace kelvo
{
namespace
{

// What a rating reads of the unit and its records, once.
struct UnitRating {
    const Workspace& workspace;
    int language;
    int compressor = 0;
    int condenser = 0;
    std::string_view refrigerant;
    double compressorCount = 1;
    double condenserCount = 1;
    double fans = 0; // kW, every fan of every condenser
    TextsRead& textsRead;
};

bool isRatingField(PhysicalField field)
{
    switch (field) {
    case PhysicalField::Superheat:
    case PhysicalField::Subcooling:
    case PhysicalField::SuctionTemperature:
        // The rating points set their own suction gas and subcooling.
        return false;
    default:
        return true;
    }
}

std::optional<ImpossibleValue> firstImpossible(const Catalogue& catalogue, int unitIndex,
                                               int compressor, int condenser)
{
    std::vector<ImpossibleValue> found;
    for (const ImpossibleValue& value : impossibleUnitValues(catalogue.units[unitIndex]))
        if (isRatingField(value.field))
            found.push_back(value);
    for (const ImpossibleValue& value :
         impossibleCompressorValues(catalogue.compressors[compressor]))
        found.push_back(value);
    for (const ImpossibleValue& value : impossibleCondenserValues(catalogue.condensers[condenser]))
        found.push_back(value);
    if (found.empty())
        return std::nullopt;
    return found.front();
}

// Keeps this evaluation's messages for the reason there are no figures.
class ReasonSink : public MessageSink
{
  public:
    void message(std::string_view text) override
    {
        if (!reason.empty())
            reason += ' ';
        for (const char c : text)
            reason += c == '\r' ? ' ' : c;
    }
    std::string reason;
};

PairInputs ratingInputs(const UnitRating& rating, double te, double ambient)
{
    PairInputs inputs;
    inputs.compressor = rating.compressor;
    inputs.condenser = rating.condenser;
    inputs.to = te;
    inputs.airTemperature = ambient;
    inputs.superheat = kRatingSuctionGasTemperature - te;
    inputs.subcooling = kRatingSubcooling;
    inputs.compressorQuantity = rating.compressorCount;
    inputs.condenserQuantity = rating.condenserCount;
    inputs.heatFactor = 1.0;
    return inputs;
}

// The unit at one rating point, or why it has no figures there.
std::optional<RatingPointFigures> ratePoint(const UnitRating& rating, double te,
                                            const RatingPointCondition& condition,
                                            std::optional<double> lowestTk, std::string& failure)
{
    const PairInputs inputs = ratingInputs(rating, te, condition.ambient);
    ReasonSink sink;
    const PairEvaluation evaluation =
        rating.workspace.evaluate(rating.refrigerant, inputs, PerformanceResult{}, sink);
    rating.textsRead.add(evaluation.textsRead);
    const auto fail = [&](const std::string& reason) {
        failure = std::string(1, condition.name) + ": " + reason;
        return std::nullopt;
    };
    if (evaluation.outcome.error != EvaluationError::None)
        return fail(evaluationErrorText(evaluation.outcome.error));
    if (evaluation.outcome.gaveUp)
        return fail(std::string(ownText(OwnText::CondensingAbove70, rating.language)));
    if (!evaluation.outcome.succeeded())
        return fail(sink.reason.empty()
                        ? std::string(ownText(OwnText::IncompleteData, rating.language))
                        : sink.reason);
    RatingPointFigures figures;
    figures.point = condition.name;
    figures.ambient = condition.ambient;
    figures.tk = condensingTemperature(condition.ambient, evaluation.result.condensingDeltaT);
    figures.capacity = evaluation.result.refrigeratingCapacity;
    double compressorPower = evaluation.result.powerInput;
    if (lowestTk && figures.tk < *lowestTk) {
        const auto held =
            rating.workspace.compressorsAt(rating.refrigerant, inputs, *lowestTk, sink);
        if (!held)
            return fail(evaluationErrorText(EvaluationError::InvalidOperation));
        figures.held = true;
        figures.tk = *lowestTk;
        figures.capacity = held->refrigeratingCapacity;
        compressorPower = held->powerInput;
    }
    figures.power = compressorPower + rating.fans;
    figures.cop = figures.capacity / figures.power;
    if (!std::isfinite(figures.capacity) || !std::isfinite(figures.power) ||
        !std::isfinite(figures.cop) || !(figures.capacity > 0) || !(compressorPower > 0))
        return fail(ownText(OwnText::NoPositiveBalance, rating.language,
                            "Qo " + formatNumber(figures.capacity, '.') + " kW, Pe " +
                                formatNumber(compressorPower, '.') + " kW"));
    return figures;
}

ApplicationFigures rateApplication(const UnitRating& rating, const ApplicationRating& application,
                                   double gwp)
{
    ApplicationFigures figures;
    figures.application = application.application;
    const double te = application.evaporatingTemperature;
    const Catalogue& catalogue = rating.workspace.catalogue();
    const std::optional<double> lowestTk =
        rating.workspace.recordNumbers()
            .compressor(catalogue.compressors[rating.compressor], rating.compressor)
            .envelope.lowestCondensingAt(te);
    std::array<RatingPointFigures, 4> points{};
    for (std::size_t k = 0; k < kRatingPoints.size(); ++k) {
        auto point = ratePoint(rating, te, kRatingPoints[k], lowestTk, figures.failure);
        if (!point)
            return figures;
        points[k] = *point;
    }
    DeclaredPoints declared;
    for (std::size_t k = 0; k < points.size(); ++k) {
        declared.capacity[k] = points[k].capacity;
        declared.cop[k] = points[k].cop;
    }
    figures.points = points;
    figures.ratedCapacity = points[0].capacity;
    figures.sepr = seasonalEnergyPerformanceRatio(application.application, declared);
    figures.verdict = efficiencyVerdict(application.application, *figures.ratedCapacity,
                                        points[0].cop, *figures.sepr, gwp);
    return figures;
}

} // namespace

UnitEcodesign rateUnit(const Workspace& workspace, int unitIndex, int language)
{
    const Catalogue& catalogue = workspace.catalogue();
    const CondensingUnitRecord& unit = catalogue.units[unitIndex];
    UnitEcodesign rated;
    rated.unitIndex = unitIndex;
    rated.name = toUtf8(unit.name.view());
    rated.refrigerant = toUtf8(unit.refrigerant.view());
    const RefrigerantEntry* refrigerant = workspace.refrigerants().find(unit.refrigerant.view());
    if (refrigerant)
        rated.gwp = refrigerant->gwp;

    const int compressor = findCompressorOfUnit(catalogue, unitIndex);
    const int condenser = findCondenserOfUnit(catalogue, unitIndex);
    if (compressor < 1) {
        rated.failure =
            ownText(OwnText::CompressorNotFound, language, toUtf8(unit.compressorId.view()));
        return rated;
    }
    if (condenser < 1) {
        rated.failure =
            ownText(OwnText::CondenserNotFound, language, toUtf8(unit.condenserId.view()));
        return rated;
    }
    if (!refrigerant) {
        rated.failure = ownText(OwnText::UnknownRefrigerant, language, rated.refrigerant);
        return rated;
    }
    if ((rated.impossible = firstImpossible(catalogue, unitIndex, compressor, condenser)))
        return rated;

    UnitRating rating{workspace, language, compressor, condenser,      refrigerant->name,
                      1,         1,        0,          rated.textsRead};
    EvaporatingRange range;
    try {
        range = readEvaporatingRange(unit);
        rating.compressorCount = toNumber(unit.compressorCount.view());
        rating.condenserCount = toNumber(unit.condenserCount.view());
        const CondenserRecord& condenserRecord = catalogue.condensers[condenser];
        rating.fans = toNumber(condenserRecord.fanPower.view()) *
                      toNumber(condenserRecord.fanCount.view()) * rating.condenserCount;
    } catch (const ConversionError& error) {
        rated.failure = toUtf8(error.what());
        return rated;
    }
    rated.textsRead.add(TextsRead::Texts::DetailCondenser, condenser);

    rated.applications.emplace();
    for (const ApplicationRating& application : kApplicationRatings) {
        const double te = application.evaporatingTemperature;
        if (range.toMin <= te && te <= range.toMax)
            rated.applications->push_back(rateApplication(rating, application, refrigerant->gwp));
    }
    return rated;
}

} // namespace kelvo
