// SPDX-License-Identifier: GPL-3.0-or-later

// The exercise logic alone: one whole exercise per iteration.

#include "RunBenchmarks.h"
#include "WholeExercises.h"

namespace {

void WholeExercise(benchmark::State &state)
{
    velorim::bench::WholeExercises drill;
    for (auto _ : state)
        drill.CompleteOne();
}

} // namespace

int main(int argc, char *argv[])
{
    return velorim::bench::RunBenchmarks(argc, argv, {{"WholeExercise", WholeExercise}}, benchmark::kNanosecond);
}
