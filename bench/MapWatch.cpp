// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a program on the X server named by DISPLAY and prints, on one line,
// the milliseconds from its launch until its first top-level window is mapped
// and the peak resident memory of the program in kilobytes.
//
// Usage: map_watch SETTLE_MS PROGRAM [ARGUMENT...]
//
// The watcher asks the server, before the launch, for the map events of every
// child of the root window; with no window manager running, a program's
// top-level window is such a child, so the event arrives the moment the
// server maps it, with no polling. The program then runs SETTLE_MS more
// milliseconds, to draw its window, and is ended; its peak memory is read
// from the kernel's account of the ended process.

#include <X11/Xlib.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

double MillisecondsSince(const timespec &start)
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec - start.tv_sec) * 1e3 +
           static_cast<double>(now.tv_nsec - start.tv_nsec) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s SETTLE_MS PROGRAM [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    const int settleMilliseconds = std::atoi(argv[1]);

    Display *display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "cannot open the X display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    timespec launch{};
    clock_gettime(CLOCK_MONOTONIC, &launch);
    pid_t child = 0;
    // posix_spawn shares the watcher's memory until the exec, so the peak
    // memory counted for the child is the program's own.
    if (posix_spawn(&child, argv[2], nullptr, nullptr, &argv[2], environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", argv[2]);
        return 2;
    }

    XEvent event{};
    do {
        XNextEvent(display, &event);
    } while (event.type != MapNotify || event.xmap.override_redirect);
    const double mapped = MillisecondsSince(launch);

    usleep(static_cast<useconds_t>(settleMilliseconds) * 1000);
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    XCloseDisplay(display);

    std::printf("%.1f %ld\n", mapped, usage.ru_maxrss);
    return 0;
}
