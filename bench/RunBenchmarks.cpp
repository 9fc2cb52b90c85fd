// SPDX-License-Identifier: GPL-3.0-or-later

#include "RunBenchmarks.h"

#include <charconv>
#include <cstdio>
#include <string_view>

namespace velorim::bench {
namespace {

constexpr std::string_view kIterationsArgument = "--iterations=";

// Takes --iterations=N out of the arguments and returns N: 0 when the
// argument is absent, -1 when N is not a positive whole number.
benchmark::IterationCount TakeIterations(int &argc, char *argv[])
{
    benchmark::IterationCount iterations = 0;
    int kept = 1;
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (!argument.starts_with(kIterationsArgument)) {
            argv[kept++] = argv[index];
            continue;
        }
        const std::string_view number = argument.substr(kIterationsArgument.size());
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), iterations);
        if (error != std::errc{} || end != number.data() + number.size() || iterations <= 0)
            return -1;
    }
    argc = kept;
    argv[argc] = nullptr;
    return iterations;
}

} // namespace

int RunBenchmarks(int argc, char *argv[], std::initializer_list<Workload> workloads, benchmark::TimeUnit unit)
{
    const benchmark::IterationCount iterations = TakeIterations(argc, argv);
    if (iterations < 0) {
        std::fprintf(stderr, "%s: --iterations takes a positive whole number\n", argv[0]);
        return 2;
    }
    for (const Workload &workload : workloads) {
        benchmark::internal::Benchmark *registered = benchmark::RegisterBenchmark(workload.name, workload.function);
        registered->Unit(unit);
        if (iterations > 0)
            registered->Iterations(iterations);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace velorim::bench
