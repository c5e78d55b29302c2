// How fast the problem generator draws: problems per second on every level
// (sets of ten; on level 3 of eight, the most it has new answers for), and the two sets that run out of new answers: a
// whole level-3 set of ten and a level-1 set prolonged to 40 problems.
#include "bands/BandState.h"
#include "platform/SeededRandom.h"
#include "problems/ProblemGenerator.h"

#include <benchmark/benchmark.h>

namespace mirutana {
namespace {

constexpr int kBand = 1;

void startLevel(BandState &state, int level) {
    state.CurrentBand = kBand;
    state.BandLevel[kBand] = static_cast<std::int16_t>(level);
    for (int e = 1; e <= BandState::kClearedEntries; ++e) state.mark(kBand, e) = 0;
}

void runSet(BandState &state, ProblemGenerator &generator, int level, int count) {
    startLevel(state, level);
    for (int q = 1; q <= count; ++q) {
        state.setProblemCounter(kBand, q);
        benchmark::DoNotOptimize(generator.GenerateProblem());
    }
}

void ProblemsOfALevel(benchmark::State &bench) {
    const int level = static_cast<int>(bench.range(0));
    BandState state;
    SeededRandom random(3456);
    ProblemGenerator generator(state, random);
    const int count = level == 3 ? 8 : 10;
    for (auto _ : bench) runSet(state, generator, level, count);
    bench.SetItemsProcessed(bench.iterations() * count);
}
BENCHMARK(ProblemsOfALevel)->DenseRange(1, 10)->ArgName("level");

void WholeSet(benchmark::State &bench) {
    const int level = static_cast<int>(bench.range(0));
    const int count = static_cast<int>(bench.range(1));
    BandState state;
    SeededRandom random(3456);
    ProblemGenerator generator(state, random);
    for (auto _ : bench) runSet(state, generator, level, count);
    bench.SetItemsProcessed(bench.iterations() * count);
}
BENCHMARK(WholeSet)->Args({3, 10})->Args({1, 40})->ArgNames({"level", "problems"})->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace mirutana
