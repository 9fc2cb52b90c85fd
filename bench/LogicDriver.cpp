// SPDX-License-Identifier: GPL-3.0-or-later

// Runs N whole exercises and nothing else, for counting instructions with
// callgrind: the difference between two values of N leaves out the cost of
// starting the process.

#include "WholeExercises.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s EXERCISES\n", argv[0]);
        return 2;
    }
    const long exercises = std::strtol(argv[1], nullptr, 10);
    velorim::bench::WholeExercises drill;
    for (long i = 0; i < exercises; ++i)
        drill.CompleteOne();
    return 0;
}
