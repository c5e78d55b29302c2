// How fast the problem generator draws: problems per second on every level
// (sets of ten; on level 3 of eight, the most it has new answers for), and the two sets that run out of new answers: a
// whole level-3 set of ten and a level-1 set prolonged to 40 problems.
#include "drill/ProblemGenerator.h"
#include "drill/SeededRandom.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace mirutana {
namespace {

void runSet(drill::ProblemGenerator &generator, int level, int count) {
    std::vector<drill::Problem> set;
    set.reserve(static_cast<std::size_t>(count));
    for (int q = 1; q <= count; ++q) set.push_back(generator.next(level, set));
    benchmark::DoNotOptimize(set.data());
}

void ProblemsOfALevel(benchmark::State &bench) {
    const int level = static_cast<int>(bench.range(0));
    drill::SeededRandom random(3456);
    drill::ProblemGenerator generator(random);
    const int count = level == 3 ? 8 : 10;
    for (auto _ : bench) runSet(generator, level, count);
    bench.SetItemsProcessed(bench.iterations() * count);
}
BENCHMARK(ProblemsOfALevel)->DenseRange(1, 10)->ArgName("level");

void WholeSet(benchmark::State &bench) {
    const int level = static_cast<int>(bench.range(0));
    const int count = static_cast<int>(bench.range(1));
    drill::SeededRandom random(3456);
    drill::ProblemGenerator generator(random);
    for (auto _ : bench) runSet(generator, level, count);
    bench.SetItemsProcessed(bench.iterations() * count);
}
BENCHMARK(WholeSet)->Args({3, 10})->Args({1, 40})->ArgNames({"level", "problems"})->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace mirutana
