#include <benchmark/benchmark.h>
#include <string>

#include "bench_catalogues.h"
#include "core/ecodesign/unit_ecodesign.h"

namespace
{

// What "ecodesign --all" computes over a full catalogue: every one of the 800 units (the sample's
// repeated) rated for each application its evaporating range covers, four balance points each
// (with the envelope's hold where one falls below it), their SEPR and verdict. The property tables
// of the units' refrigerants are read before; units of a refrigerant the built-in registry does
// not know are refused at once. The counters say how many applications and balance points were
// rated.
void rateEvery800Units(benchmark::State& bench)
{
    const auto selection = kelvo::bench::fullCatalogue(kelvo::UnitFamily::Box);
    kelvo::Workspace& workspace = selection->workspace;
    const int units = workspace.catalogue().units.count();
    for (int u = 1; u <= units; ++u) {
        const std::string refrigerant(workspace.catalogue().units[u].refrigerant.view());
        if (workspace.refrigerants().knows(refrigerant) && !workspace.propertyTable(refrigerant))
            workspace.loadPropertyTable(refrigerant);
    }
    int applications = 0;
    int points = 0;
    for (auto _ : bench) {
        applications = 0;
        points = 0;
        for (int u = 1; u <= units; ++u) {
            const kelvo::UnitEcodesign rated = kelvo::rateUnit(workspace, u, kelvo::kEnglish);
            if (!rated.applications)
                continue;
            for (const auto& figures : *rated.applications) {
                ++applications;
                points += figures.points ? 4 : 0;
            }
            benchmark::DoNotOptimize(rated);
        }
    }
    bench.counters["units"] = units;
    bench.counters["applications"] = applications;
    bench.counters["balancePoints"] = points;
}
BENCHMARK(rateEvery800Units)->Unit(benchmark::kMillisecond);

} // namespace
