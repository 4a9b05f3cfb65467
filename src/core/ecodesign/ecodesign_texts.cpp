#include "core/ecodesign/ecodesign_texts.h"

#include <array>
#include <cstddef>

#include "core/app/language_table.h"

namespace kelvo
{
namespace
{

using Texts = std::array<std::string_view, kLanguageCount>;

// Polish, English, Czech, Slovak, Lithuanian; in the order of EcodesignText.
// clang-format off
constexpr std::array<Texts, 22> kTexts = {{
    {"Ekoprojekt", "Ecodesign", "Ekodesign", "Ekodizajn", "Ekologinis projektavimas"},
    {"Średnia temperatura (MT), to = {}",
     "Medium temperature (MT), to = {}",
     "Střední teplota (MT), to = {}",
     "Stredná teplota (MT), to = {}",
     "Vidutinė temperatūra (MT), to = {}"},
    {"Niska temperatura (LT), to = {}",
     "Low temperature (LT), to = {}",
     "Nízká teplota (LT), to = {}",
     "Nízka teplota (LT), to = {}",
     "Žema temperatūra (LT), to = {}"},
    {"Punkt", "Point", "Bod", "Bod", "Taškas"},
    {"Otoczenie", "Ambient", "Okolí", "Okolie", "Aplinka"},
    {"tk", "tk", "tk", "tk", "tk"},
    {"Qo", "Qo", "Qo", "Qo", "Qo"},
    {"P", "P", "P", "P", "P"},
    {"COP", "COP", "COP", "COP", "COP"},
    {"h: ciśnienie skraplania utrzymywane na najniższej tk obszaru pracy sprężarki",
     "h: head pressure held at the lowest tk of the compressor's envelope",
     "h: kondenzační tlak držen na nejnižší tk pracovní oblasti kompresoru",
     "h: kondenzačný tlak držaný na najnižšej tk pracovnej oblasti kompresora",
     "h: kondensacijos slėgis palaikomas ties žemiausia kompresoriaus darbo srities tk"},
    {"Wydajność znamionowa PA", "Rated capacity PA", "Jmenovitý výkon PA",
     "Menovitý výkon PA", "Vardinis našumas PA"},
    {"SEPR", "SEPR", "SEPR", "SEPR", "SEPR"},
    {"Wymaganie: {}", "Requirement: {}", "Požadavek: {}", "Požiadavka: {}", "Reikalavimas: {}"},
    {"spełnia wymaganie z 2018 r.: {}",
     "meets the 2018 limit: {}",
     "splňuje limit z roku 2018: {}",
     "spĺňa limit z roku 2018: {}",
     "atitinka 2018 m. ribą: {}"},
    {"poniżej wymagania z 2018 r.: {}",
     "below the 2018 limit: {}",
     "pod limitem z roku 2018: {}",
     "pod limitom z roku 2018: {}",
     "žemiau 2018 m. ribos: {}"},
    {"poza zakresem wydajności rozporządzenia",
     "outside the regulation's capacity range",
     "mimo rozsah výkonu nařízení",
     "mimo rozsahu výkonu nariadenia",
     "už reglamento našumo ribų"},
    {"Czynnik o GWP poniżej 150: wymagania obniżone o 10 %",
     "Refrigerant of GWP below 150: limits lowered by 10 %",
     "Chladivo s GWP pod 150: limity sníženy o 10 %",
     "Chladivo s GWP pod 150: limity znížené o 10 %",
     "Šaltnešis, kurio GWP mažesnis nei 150: ribos sumažintos 10 %"},
    {"Wartości obliczone z danych katalogu w warunkach znamionowych normy (gaz ssany 20 °C, dochłodzenie 0 K).",
     "Figures computed from the catalogue data at the standard's rating conditions (suction gas 20 °C, subcooling 0 K).",
     "Hodnoty vypočtené z údajů katalogu při jmenovitých podmínkách normy (sací plyn 20 °C, podchlazení 0 K).",
     "Hodnoty vypočítané z údajov katalógu pri menovitých podmienkach normy (nasávaný plyn 20 °C, podchladenie 0 K).",
     "Vertės apskaičiuotos iš katalogo duomenų standarto vardinėmis sąlygomis (siurbiamos dujos 20 °C, peršaldymas 0 K)."},
    {"Zakres temperatur parowania agregatu nie obejmuje ani -10 °C, ani -35 °C.",
     "The unit's evaporating range covers neither -10 °C nor -35 °C.",
     "Rozsah vypařovacích teplot jednotky nezahrnuje -10 °C ani -35 °C.",
     "Rozsah vyparovacích teplôt jednotky nezahŕňa -10 °C ani -35 °C.",
     "Agregato garavimo temperatūrų intervalas neapima nei -10 °C, nei -35 °C."},
    {"Brak wartości: {}", "No figures: {}", "Bez hodnot: {}", "Bez hodnôt: {}",
     "Nėra verčių: {}"},
    {"Ocena", "Verdict", "Hodnocení", "Hodnotenie", "Įvertinimas"},
    {"COP w punkcie A", "COP at A", "COP v bodě A", "COP v bode A", "COP taške A"},
}};
// clang-format on

} // namespace

std::string_view ecodesignText(EcodesignText text, int language)
{
    if (language < 1 || language > kLanguageCount)
        language = kEnglish;
    return kTexts[static_cast<std::size_t>(text)][static_cast<std::size_t>(language - 1)];
}

std::string ecodesignText(EcodesignText text, int language, std::string_view argument)
{
    std::string result(ecodesignText(text, language));
    if (const auto at = result.find("{}"); at != std::string::npos)
        result.replace(at, 2, argument);
    return result;
}

} // namespace kelvo
