# SPDX-License-Identifier: GPL-3.0-or-later

# Debian packages the build and the tests need, and a helper that installs the
# missing ones. Sourced by the scripts beside it.

BUILD_PACKAGES=(cmake g++ make fonts-liberation)
TEST_PACKAGES=(googletest libgtest-dev desktop-file-utils appstream dpkg-dev file)
# The window needs Qt Widgets; its test on a real X server needs a virtual
# display, a window finder and a screenshot tool.
BUILD_PACKAGES+=(qt6-base-dev)
TEST_PACKAGES+=(xvfb xdotool imagemagick)
# The accessibility test turns accessibility on through Qt's platform interface.
TEST_PACKAGES+=(qt6-base-private-dev)
# The screen-reader tests of the window and of the web page run Orca on their
# own display, session bus and accessibility bus, with Slovak speech through
# espeak-ng, under a window manager, press keys with xdotool, and read the
# controls through the AT-SPI bindings of Debian's Python.
SCREEN_READER_PACKAGES=(orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng dbus-daemon at-spi2-core
    python3 python3-pyatspi openbox procps xvfb xdotool)
TEST_PACKAGES+=("${SCREEN_READER_PACKAGES[@]}")
# The layout's face where "MS Sans Serif" is missing.
BUILD_PACKAGES+=(fonts-dejavu-core)
# The packaged build takes Debian's hardening flags and reads its dependencies
# from the linked libraries; its tests compose a software catalog, run lintian,
# draw the SVG icon, read the window's class, list tracked files and look up
# the installed manual pages.
BUILD_PACKAGES+=(dpkg-dev file)
TEST_PACKAGES+=(appstream-compose lintian librsvg2-bin x11-utils git man-db)
# Checks and measurements beside the test suite, each installed by its own script.
FUZZ_PACKAGES=(clang-14 libclang-rt-14-dev)
BENCH_PACKAGES=(libbenchmark-dev valgrind libx11-dev xvfb)
# Key-to-repaint timing through XTest and XDamage, and a session bus per launch.
BENCH_PACKAGES+=(libxtst-dev libxdamage-dev dbus-daemon)
# Drill programs measured beside Velorim by bench/run.sh peers.
PEER_PACKAGES=(kbruch gcompris-qt)
MEMCHECK_PACKAGES=(valgrind)
FORMAT_PACKAGES=(clang-format-14 git)
COVERAGE_PACKAGES=(gcovr)
# The web edition: the logic compiled to WebAssembly, a static server, and
# its tests in headless Chromium driven from Node, and in Chromium with Orca.
WEB_PACKAGES=(emscripten python3)
WEB_TEST_PACKAGES=(chromium imagemagick "${SCREEN_READER_PACKAGES[@]}")
# A Node.js from elsewhere may bring its own npm, which Debian's npm conflicts with.
command -v npm >/dev/null || WEB_TEST_PACKAGES+=(nodejs npm)

ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        apt-get update -qq
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
    else
        echo "Missing Debian packages. Install them with:" >&2
        echo "  sudo apt-get install ${missing[*]}" >&2
        exit 1
    fi
}
