#include "core/ecodesign/ecodesign_page.h"

#include <cmath>
#include <cstdio>

#include "core/text/numeric_text.h"

#include "core/ecodesign/ecodesign_texts.h"

namespace kelvo
{
namespace
{

std::string withUnit(const DisplayFigure& figure)
{
    return figure.number + " " + figure.unit;
}

std::string header(EcodesignText text, int language, std::string_view unit)
{
    std::string caption(ecodesignText(text, language));
    if (!unit.empty())
        caption += " [" + std::string(unit) + "]";
    return caption;
}

std::string comparison(const EfficiencyVerdict& verdict, char separator)
{
    return std::string(metricName(*verdict.metric)) + " " + ratioText(*verdict.value, separator) +
           (*verdict.meets ? " ≥ " : " < ") + ratioText(*verdict.limit, separator);
}

EcodesignSection sectionOf(const ApplicationFigures& figures, int language, UnitSystem system,
                           char separator)
{
    EcodesignSection section;
    const ApplicationRating& rating = ratingOf(figures.application);
    section.title = ecodesignText(
        figures.application == CoolingApplication::MediumTemperature
            ? EcodesignText::MediumTemperature
            : EcodesignText::LowTemperature,
        language, withUnit(ecodesignTemperature(rating.evaporatingTemperature, system, separator)));
    if (!figures.points) {
        section.failure = ecodesignText(EcodesignText::NoFigures, language, figures.failure);
        return section;
    }
    const std::string_view temperature = unitOf(Quantity::Temperature, system);
    const std::string_view capacity = unitOf(Quantity::Capacity, system);
    section.headers = {header(EcodesignText::Point, language, {}),
                       header(EcodesignText::Ambient, language, temperature),
                       header(EcodesignText::CondensingTemperature, language, temperature),
                       header(EcodesignText::Capacity, language, capacity),
                       header(EcodesignText::Power, language, "kW"),
                       header(EcodesignText::Cop, language, {})};
    for (const RatingPointFigures& point : *figures.points) {
        std::string tk = ecodesignTemperature(point.tk, system, separator).number;
        if (point.held)
            tk += " h";
        section.rows.push_back({std::string(1, point.point),
                                ecodesignTemperature(point.ambient, system, separator).number, tk,
                                ecodesignCapacity(point.capacity, system, separator).number,
                                ratioText(point.power, separator),
                                ratioText(point.cop, separator)});
    }
    section.ratedCapacity = std::string(ecodesignText(EcodesignText::RatedCapacity, language)) +
                            ": " +
                            withUnit(ecodesignCapacity(*figures.ratedCapacity, system, separator));
    section.sepr = std::string(ecodesignText(EcodesignText::Sepr, language)) + ": " +
                   ratioText(*figures.sepr, separator);
    const EfficiencyVerdict& verdict = *figures.verdict;
    if (verdict.scope == RegulationScope::In)
        section.requirement = ecodesignText(EcodesignText::Limit, language,
                                            std::string(metricName(*verdict.metric)) + " ≥ " +
                                                ratioText(*verdict.limit, separator));
    section.verdict = verdictText(verdict, language, separator);
    section.meets = verdict.meets.value_or(false);
    return section;
}

} // namespace

DisplayFigure ecodesignTemperature(double celsius, UnitSystem system, char separator)
{
    return displayFigure(system == UnitSystem::Si ? roundToTenth(celsius) + 0.0 : celsius,
                         Quantity::Temperature, system, separator);
}

DisplayFigure ecodesignCapacity(double kW, UnitSystem system, char separator)
{
    const double watts = kW * 1000;
    return displayFigure(system == UnitSystem::Si ? roundHalfEven(watts) + 0.0 : watts,
                         Quantity::Capacity, system, separator, false);
}

std::string ratioText(double value, char separator)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    std::string text(buffer);
    if (text == "-0.00")
        text = "0.00";
    for (char& c : text)
        if (c == '.')
            c = separator;
    return text;
}

std::string verdictText(const EfficiencyVerdict& verdict, int language, char separator)
{
    if (verdict.scope != RegulationScope::In)
        return std::string(ecodesignText(EcodesignText::OutsideRange, language));
    return ecodesignText(*verdict.meets ? EcodesignText::Meets : EcodesignText::Fails, language,
                         comparison(verdict, separator));
}

EcodesignPage ecodesignPage(const UnitEcodesign& rated, int language, UnitSystem system,
                            char separator, const std::string& impossibleReason)
{
    EcodesignPage page;
    page.basis = ecodesignText(EcodesignText::Basis, language);
    if (!rated.applications) {
        const std::string& reason = rated.impossible ? impossibleReason : rated.failure;
        page.failure = ecodesignText(EcodesignText::NoFigures, language, reason);
        return page;
    }
    if (rated.applications->empty())
        page.failure = ecodesignText(EcodesignText::NoApplication, language);
    bool held = false;
    for (const ApplicationFigures& figures : *rated.applications) {
        page.sections.push_back(sectionOf(figures, language, system, separator));
        if (figures.points)
            for (const RatingPointFigures& point : *figures.points)
                held = held || point.held;
    }
    if (held)
        page.heldLegend = ecodesignText(EcodesignText::HeldLegend, language);
    if (rated.gwp && *rated.gwp < kLowGwpBelow)
        page.lowGwp = ecodesignText(EcodesignText::LowGwp, language);
    return page;
}

} // namespace kelvo
