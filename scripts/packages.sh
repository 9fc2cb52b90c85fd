# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian packages that each script uses, and a helper that installs the
# missing ones. Sourced by the scripts.

# Every CMake build, whatever it compiles; each compiles the translation
# catalogs in with gettext's tools.
CMAKE_PACKAGES=(cmake make gettext)
# The program: Qt Widgets, the layout's face where "MS Sans Serif" is missing,
# the faces the banner tool draws with, and for the packaged build Debian's
# hardening flags and the dependencies read from the linked libraries.
BUILD_PACKAGES=("${CMAKE_PACKAGES[@]}" g++ qt6-base-dev fonts-dejavu-core fonts-liberation dpkg-dev file)
# Its tests' build: GoogleTest, and Qt's platform interface, through which the
# accessibility test turns accessibility on as a running screen reader would.
TEST_BUILD_PACKAGES=(googletest libgtest-dev qt6-base-private-dev)
# The web edition: the logic compiled to WebAssembly, and a static server.
WEB_PACKAGES=("${CMAKE_PACKAGES[@]}" emscripten python3)

# The screen-reader tests of the window and of the web page run Orca on their
# own display, session bus and accessibility bus, with Slovak speech through
# espeak-ng, under a window manager, press keys with xdotool, and read the
# controls through the AT-SPI bindings of Debian's Python.
SCREEN_READER_PACKAGES=(orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng dbus-daemon at-spi2-core
    python3 python3-pyatspi openbox procps xvfb xdotool)
# The translators' check of the catalogs: the texts measured with HarfBuzz in
# the faces of the window and the page, by a program that a small CMake build
# makes.
CATALOG_PACKAGES=("${CMAKE_PACKAGES[@]}" g++ python3 pkgconf libharfbuzz-dev fonts-dejavu-core fonts-liberation)

# What the tests of each CTest label use to run, beyond their build; a test
# with two labels uses both lists.
declare -A LABEL_PACKAGES=(
    # The translators' check of every catalog and its round trip through a
    # merge and a build; the drill's reference for the Python and JavaScript
    # tests is checked on its own, and its sentences heard through espeak-ng.
    [logic]="${CATALOG_PACKAGES[*]} python3 espeak-ng"
    # The banner tool's test draws the SVG icon.
    [widgets]="librsvg2-bin"
    # A virtual display, a window finder, screenshots, and the window's class.
    [x11]="xvfb xdotool imagemagick x11-utils"
    [orca]="${SCREEN_READER_PACKAGES[*]}"
    # The page built and served, driven from Node in Chromium and Firefox ESR,
    # and in WebKitGTK's browser through its WebDriver on an X server of its
    # own; its pictures read with ImageMagick; its worksheets printed to PDF
    # read back with poppler's pdftotext; its texts measured in the faces
    # that the page names, which a fresh system lacks (the heading's
    # Liberation Serif).
    [web]="${WEB_PACKAGES[*]} chromium firefox-esr webkit2gtk-driver xvfb imagemagick poppler-utils fonts-dejavu-core fonts-liberation"
    # The desktop entry, the metainfo and a software catalog composed from
    # them, lintian, the tracked files, the installed manual pages, and the
    # package built and installed. The catalog's composer reads the scalable
    # icon through GdkPixbuf, whose SVG loader (librsvg2-common) librsvg only
    # recommends, so a fresh system installed without recommendations lacks it.
    [packaging]="desktop-file-utils appstream appstream-compose librsvg2-common lintian git man-db dpkg-dev file"
)
# A Node.js from elsewhere may bring its own npm, which Debian's npm conflicts with.
command -v npm >/dev/null || LABEL_PACKAGES[web]+=" nodejs npm"

# Checks and measurements beside the tests, each installed by its own script.
# LLVM 19 is in Debian 12 and in Debian 13 alike, so the format check gives
# the same verdict and the fuzzer is the same program on both.
FORMAT_PACKAGES=(clang-format-19 git)
FUZZ_PACKAGES=("${CMAKE_PACKAGES[@]}" clang-19 libclang-rt-19-dev)
MEMCHECK_PACKAGES=(valgrind)
COVERAGE_PACKAGES=(gcovr)
BENCH_PACKAGES=(libbenchmark-dev valgrind libx11-dev xvfb)
# Key-to-repaint timing through XTest and XDamage, and a session bus per launch.
BENCH_PACKAGES+=(libxtst-dev libxdamage-dev dbus-daemon)
# Drill programs measured beside Velorim by bench/run.sh peers.
PEER_PACKAGES=(kbruch gcompris-qt)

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

# Installs what the labels of the tests that `ctest -N -V ARGS...` lists use;
# ctest adds the fixtures that those tests need.
ensure_packages_of_tests() {
    local label packages=()
    for label in $(ctest -N -V "$@" | sed -n 's/^Labels: //p' | tr ' ' '\n' | sort -u); do
        packages+=(${LABEL_PACKAGES[$label]})
    done
    ensure_packages "${packages[@]}"
}
