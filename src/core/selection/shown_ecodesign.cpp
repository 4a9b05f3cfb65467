#include "core/selection/shown_ecodesign.h"

#include <algorithm>

#include "core/ecodesign/ecodesign_texts.h"
#include "core/ecodesign/rating_points.h"
#include "core/selection/impossible_values.h"
#include "core/text/code_page.h"

namespace kelvo
{
namespace
{

void set(ReportParameters& parameters, std::string name, std::string text)
{
    parameters.push_back({std::move(name), std::move(text)});
}

std::string copCaption(char point, int language)
{
    return std::string(ecodesignText(EcodesignText::Cop, language)) + " " + point;
}

// One application's row of the block; empty texts when the unit has no such application.
void setApplication(ReportParameters& parameters, const ApplicationRating& rating,
                    const ApplicationFigures* figures, const EcodesignSection* section,
                    UnitSystem system, char separator)
{
    const std::string prefix = "Eko" + std::string(rating.name);
    const bool rated = figures && figures->points;
    set(parameters, prefix, section ? section->title : std::string());
    set(parameters, prefix + "_PA",
        rated ? ecodesignCapacity(*figures->ratedCapacity, system, separator).number
              : std::string());
    for (std::size_t k = 0; k < kRatingPoints.size(); ++k)
        set(parameters, prefix + "_COP_" + kRatingPoints[k].name,
            rated ? ratioText((*figures->points)[k].cop, separator) : std::string());
    set(parameters, prefix + "_SEPR", rated ? ratioText(*figures->sepr, separator) : std::string());
    set(parameters, prefix + "_Ocena",
        !section ? std::string()
        : rated  ? section->verdict
                 : section->failure);
}

} // namespace

EcodesignPage shownEcodesignPage(const UnitEcodesign& rated, int language, UnitSystem system,
                                 char separator)
{
    const std::string reason =
        rated.impossible ? toUtf8(impossibleValueText(*rated.impossible, language)) : std::string();
    return ecodesignPage(rated, language, system, separator, reason);
}

ReportParameters ecodesignParameters(const UnitEcodesign& rated, int language, UnitSystem system,
                                     char separator)
{
    const EcodesignPage page = shownEcodesignPage(rated, language, system, separator);
    ReportParameters parameters;
    set(parameters, "EkoTytul", std::string(ecodesignText(EcodesignText::Tab, language)));
    set(parameters, "EkoPA",
        std::string(ecodesignText(EcodesignText::RatedCapacity, language)) + " [" +
            std::string(unitOf(Quantity::Capacity, system)) + "]");
    for (const RatingPointCondition& point : kRatingPoints)
        set(parameters, std::string("EkoCOP_") + point.name, copCaption(point.name, language));
    set(parameters, "EkoSEPR", std::string(ecodesignText(EcodesignText::Sepr, language)));
    set(parameters, "EkoOcena", std::string(ecodesignText(EcodesignText::Verdict, language)));
    for (const ApplicationRating& rating : kApplicationRatings) {
        const ApplicationFigures* figures = nullptr;
        const EcodesignSection* section = nullptr;
        if (rated.applications) {
            const auto& applications = *rated.applications;
            const auto at = std::find_if(applications.begin(), applications.end(),
                                         [&](const ApplicationFigures& candidate) {
                                             return candidate.application == rating.application;
                                         });
            if (at != applications.end()) {
                figures = &*at;
                section = &page.sections[static_cast<std::size_t>(at - applications.begin())];
            }
        }
        setApplication(parameters, rating, figures, section, system, separator);
    }
    set(parameters, "EkoUwaga", page.failure);
    set(parameters, "EkoNiskiGWP", page.lowGwp);
    set(parameters, "EkoPodstawa", page.basis);
    return parameters;
}

} // namespace kelvo
