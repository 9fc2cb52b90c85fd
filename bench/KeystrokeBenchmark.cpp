// SPDX-License-Identifier: GPL-3.0-or-later

// The time of one handled digit: Velorim's window against a bare line edit.

#include "KeystrokeWorkloads.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace velorim::bench {
namespace {

template <typename Workload> void Keystroke(benchmark::State &state)
{
    Workload workload;
    if (!workload.Opened()) {
        state.SkipWithError("the window was not activated");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        workload.Prepare();
        state.ResumeTiming();
        workload.TypeDigit();
    }
}
BENCHMARK(Keystroke<DigitInClearingLineEdit>)->Name("DigitInClearingLineEdit")->Unit(benchmark::kMicrosecond);
BENCHMARK(Keystroke<WrongDigitInVelorim>)->Name("WrongDigitInVelorim")->Unit(benchmark::kMicrosecond);
BENCHMARK(Keystroke<RightDigitInVelorim>)->Name("RightDigitInVelorim")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace velorim::bench

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    velorim::bench::StopCaretBlinking();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
