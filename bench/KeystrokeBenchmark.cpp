// SPDX-License-Identifier: GPL-3.0-or-later

// The time of one handled digit: Velorim's window against a bare line edit.

#include "KeystrokeWorkloads.h"
#include "RunBenchmarks.h"

#include <QApplication>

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

} // namespace
} // namespace velorim::bench

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    using namespace velorim::bench;
    StopCaretBlinking();
    return RunBenchmarks(argc, argv,
                         {{"DigitInClearingLineEdit", Keystroke<DigitInClearingLineEdit>},
                          {"WrongDigitInVelorim", Keystroke<WrongDigitInVelorim>},
                          {"RightDigitInVelorim", Keystroke<RightDigitInVelorim>}},
                         benchmark::kMicrosecond);
}
