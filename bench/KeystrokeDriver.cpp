// SPDX-License-Identifier: GPL-3.0-or-later

// Types a given number of digits into one workload's window and ends, for
// counting instructions with callgrind.
// Usage: keystroke_driver lineedit|wrong|right COUNT

#include "KeystrokeWorkloads.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

template <typename Workload> int Type(int count)
{
    Workload workload;
    if (!workload.Opened()) {
        std::fprintf(stderr, "the window was not activated\n");
        return 1;
    }
    for (int digit = 0; digit < count; ++digit) {
        workload.Prepare();
        workload.TypeDigit();
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    velorim::bench::StopCaretBlinking();
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s lineedit|wrong|right COUNT\n", argv[0]);
        return 2;
    }
    const int count = std::atoi(argv[2]);
    if (std::strcmp(argv[1], "lineedit") == 0)
        return Type<velorim::bench::DigitInClearingLineEdit>(count);
    if (std::strcmp(argv[1], "wrong") == 0)
        return Type<velorim::bench::WrongDigitInVelorim>(count);
    if (std::strcmp(argv[1], "right") == 0)
        return Type<velorim::bench::RightDigitInVelorim>(count);
    std::fprintf(stderr, "unknown workload %s\n", argv[1]);
    return 2;
}
