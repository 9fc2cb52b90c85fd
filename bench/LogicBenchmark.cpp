// SPDX-License-Identifier: GPL-3.0-or-later

// The exercise logic alone: one whole exercise per iteration.

#include "WholeExercises.h"

#include <benchmark/benchmark.h>

namespace velorim::bench {
namespace {

void WholeExercise(benchmark::State &state)
{
    WholeExercises drill;
    for (auto _ : state)
        drill.CompleteOne();
}
BENCHMARK(WholeExercise)->Unit(benchmark::kNanosecond);

} // namespace
} // namespace velorim::bench

BENCHMARK_MAIN();
