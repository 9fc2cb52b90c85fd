// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <benchmark/benchmark.h>

#include <initializer_list>

namespace velorim::bench {

struct Workload {
    const char *name;
    void (*function)(benchmark::State &);
};

// Registers the workloads and runs them as Google Benchmark's own main does,
// with one more argument, --iterations=N: every workload then runs N
// iterations once, instead of as many as the clock asks for, so that
// callgrind counts the same work in every run. (Google Benchmark 1.7, in
// Debian 12, sets a fixed count only in code.)
int RunBenchmarks(int argc, char *argv[], std::initializer_list<Workload> workloads, benchmark::TimeUnit unit);

} // namespace velorim::bench
