#include "core/performance/catalogue_pair.h"

namespace kelvo
{
namespace
{

// The records of the inputs' pair, an empty one for an index outside its table.
struct CataloguePair {
    bool compressorFound;
    bool condenserFound;
    PairRecords records;
};

CataloguePair cataloguePair(const Catalogue& catalogue, RecordNumbers& numbers,
                            const PairInputs& inputs)
{
    static const CompressorRecord kNoCompressor{};
    static const CondenserRecord kNoCondenser{};
    const bool compressorFound = catalogue.compressors.contains(inputs.compressor);
    const bool condenserFound = catalogue.condensers.contains(inputs.condenser);
    const CompressorRecord& compressor =
        compressorFound ? catalogue.compressors[inputs.compressor] : kNoCompressor;
    const CondenserRecord& condenser =
        condenserFound ? catalogue.condensers[inputs.condenser] : kNoCondenser;
    return {compressorFound, condenserFound,
            PairRecords{compressor, condenser,
                        numbers.compressor(compressor, compressorFound ? inputs.compressor : 0),
                        numbers.condenser(condenser, condenserFound ? inputs.condenser : 0)}};
}

} // namespace

PairEvaluation evaluateCataloguePair(const Catalogue& catalogue, RecordNumbers& numbers,
                                     const RefrigerantInUse& refrigerant, const PairInputs& inputs,
                                     const PerformanceResult& previous, MessageSink& sink,
                                     SearchChecks checks)
{
    const auto [compressorFound, condenserFound, pair] = cataloguePair(catalogue, numbers, inputs);
    PairEvaluation evaluation = evaluatePair(pair, refrigerant, inputs, previous, sink, checks);
    if (evaluation.readRecordTexts) {
        if (compressorFound)
            evaluation.textsRead.add(TextsRead::Texts::EvaluatedCompressor, inputs.compressor);
        if (condenserFound)
            evaluation.textsRead.add(TextsRead::Texts::EvaluatedCondenser, inputs.condenser);
    }
    return evaluation;
}

std::optional<CompressorFigures> catalogueCompressorsAt(const Catalogue& catalogue,
                                                        RecordNumbers& numbers,
                                                        const RefrigerantInUse& refrigerant,
                                                        const PairInputs& inputs, double tk,
                                                        MessageSink& sink)
{
    return compressorsAt(cataloguePair(catalogue, numbers, inputs).records, refrigerant, inputs, tk,
                         sink);
}

} // namespace kelvo
