// SPDX-License-Identifier: GPL-3.0-or-later

// Starts Velorim on the X server named by DISPLAY, types digits into its
// answer boxes as a learner does, and prints for each digit the milliseconds
// from the key press (sent with XTest) to the first repaint of the window that
// the server reports (XDamage), one line per digit: "wrong 1.84" or
// "right 2.31".
//
// Usage: key_to_repaint COUNT PROGRAM [ARGUMENT...]
//
// The digits go column after column from the units, trying 0, 1, 2, ... in
// the start-up base until the right one: a wrong digit empties the box, a
// right one greys it out and the next column's box is clicked, which is not
// timed. Damage smaller than 8 x 8 pixels (the blinking text cursor) is not
// counted as the repaint.

#include "BaseSelection.h"
#include "LayoutTable.h"
#include "StartingState.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>

extern char **environ;

namespace {

using velorim::layout::BoxRect;

constexpr int kBase = velorim::BaseOfItem(velorim::kStartUpItem);
constexpr int kSmallestRepaint = 8;
constexpr int kQuietMilliseconds = 60;
constexpr int kTimeoutMilliseconds = 2000;

double Now()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Waits up to the given time for an event; false when none came.
bool NextEvent(Display *display, XEvent *event, int timeoutMilliseconds)
{
    const double deadline = Now() + timeoutMilliseconds;
    while (XPending(display) == 0) {
        const double left = deadline - Now();
        if (left <= 0)
            return false;
        pollfd server{ConnectionNumber(display), POLLIN, 0};
        poll(&server, 1, static_cast<int>(left) + 1);
    }
    XNextEvent(display, event);
    return true;
}

class Session {
public:
    Session(Display *display, int damageEventBase) : display_(display), damageEvent_(damageEventBase + XDamageNotify) {}

    bool Start(char *program[])
    {
        XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
        XSync(display_, False);
        if (posix_spawn(&child_, program[0], nullptr, nullptr, program, environ) != 0)
            return false;
        XEvent event{};
        do {
            if (!NextEvent(display_, &event, 10 * kTimeoutMilliseconds))
                return false;
        } while (event.type != MapNotify || event.xmap.override_redirect);
        window_ = event.xmap.window;
        XDamageCreate(display_, window_, XDamageReportRawRectangles);
        XSetInputFocus(display_, window_, RevertToParent, CurrentTime);
        WaitUntilQuiet(500);
        return true;
    }

    void Stop()
    {
        if (child_ == 0)
            return;
        kill(child_, SIGTERM);
        waitpid(child_, nullptr, 0);
    }

    void Click(int column)
    {
        int x = 0;
        int y = 0;
        Window ignored = 0;
        const auto box = BoxRect(velorim::AnswerBox(column));
        XTranslateCoordinates(display_, window_, DefaultRootWindow(display_), box.left + box.width / 2,
                              box.top + box.height / 2, &x, &y, &ignored);
        XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
        XTestFakeButtonEvent(display_, 1, True, CurrentTime);
        XTestFakeButtonEvent(display_, 1, False, CurrentTime);
        XFlush(display_);
        WaitUntilQuiet(kQuietMilliseconds);
    }

    // Milliseconds from the key press to the first repaint; negative when none came.
    double TypeDigit(int digit)
    {
        const KeyCode key = XKeysymToKeycode(display_, XK_0 + digit);
        const double pressed = Now();
        XTestFakeKeyEvent(display_, key, True, CurrentTime);
        XFlush(display_);
        double latency = -1;
        XEvent event{};
        while (NextEvent(display_, &event, kTimeoutMilliseconds)) {
            if (event.type != damageEvent_)
                continue;
            const auto &damage = reinterpret_cast<const XDamageNotifyEvent &>(event);
            if (damage.area.width >= kSmallestRepaint && damage.area.height >= kSmallestRepaint) {
                latency = Now() - pressed;
                break;
            }
        }
        XTestFakeKeyEvent(display_, key, False, CurrentTime);
        XFlush(display_);
        WaitUntilQuiet(kQuietMilliseconds);
        return latency;
    }

    // An answer box that took its right digit is greyed out; an enabled one is white inside.
    bool BoxGreyedOut(int column)
    {
        const auto box = BoxRect(velorim::AnswerBox(column));
        XImage *image =
            XGetImage(display_, window_, box.left + box.width - 5, box.top + box.height / 2, 1, 1, AllPlanes, ZPixmap);
        const bool white = (XGetPixel(image, 0, 0) & 0xffffff) == 0xffffff;
        XDestroyImage(image);
        return !white;
    }

private:
    void WaitUntilQuiet(int quietMilliseconds)
    {
        XEvent event{};
        while (NextEvent(display_, &event, quietMilliseconds)) {
        }
    }

    Display *display_;
    int damageEvent_;
    pid_t child_ = 0;
    Window window_ = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s COUNT PROGRAM [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    const int count = std::atoi(argv[1]);
    Display *display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "cannot open the X display\n");
        return 2;
    }
    int damageEventBase = 0;
    int damageErrorBase = 0;
    int ignored = 0;
    if (!XDamageQueryExtension(display, &damageEventBase, &damageErrorBase) ||
        !XTestQueryExtension(display, &ignored, &ignored, &ignored, &ignored)) {
        std::fprintf(stderr, "the X server lacks the DAMAGE or XTEST extension\n");
        return 2;
    }

    Session session(display, damageEventBase);
    if (!session.Start(&argv[2])) {
        std::fprintf(stderr, "cannot start %s or its window did not appear\n", argv[2]);
        session.Stop();
        return 2;
    }
    int column = 0;
    int digit = 0;
    bool clickNeeded = true;
    int status = 0;
    for (int typed = 0; typed < count; ++typed) {
        if (clickNeeded)
            session.Click(column);
        const double latency = session.TypeDigit(digit);
        if (latency < 0) {
            std::fprintf(stderr, "no repaint after digit %d in column %d\n", digit, column);
            status = 1;
            break;
        }
        const bool right = session.BoxGreyedOut(column);
        std::printf("%s %.3f\n", right ? "right" : "wrong", latency);
        if (right) {
            column = (column + 1) % velorim::kOrders;
            digit = 0;
        } else {
            digit = (digit + 1) % kBase;
        }
        clickNeeded = right;
    }
    session.Stop();
    XCloseDisplay(display);
    return status;
}
