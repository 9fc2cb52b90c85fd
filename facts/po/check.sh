#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The translators' check, in seconds and without a display or a browser: for
# each catalog, that msgfmt takes it, that every text of the program is
# translated and checked (no fuzzy, missing or old entries), and that every
# translation fits its place in the window's and the page's arrangements,
# measured in the faces they use. It names each problem in plain words, and
# first whether the template is the program's texts.
#   facts/po/check.sh                every language of LINGUAS
#   facts/po/check.sh de             one language (or more)
#   facts/po/check.sh path/to/xx.po  a catalog that is not in LINGUAS yet
set -euo pipefail
po=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$po/../.." && pwd)
source "$root/scripts/packages.sh"
ensure_packages "${CATALOG_PACKAGES[@]}"
source "$po/template.sh"

# The measuring program, with the project's warnings, from a configure of
# facts/ alone (the catalog-check preset: no Qt, no tests); the build
# configures itself again when a CMake file changed, and compiles again what a
# changed source touches.
build="$root/build-catalog-check"
fit_texts="$build/facts/po/fit_texts"
# The test build's run of this check and the sanitizers' run beside it share
# this build: one configures and builds it while the other waits, then finds
# it done.
mkdir -p "$build"
exec 9>"$build/check.lock"
flock 9
if ! log=$({ cd "$root" && { [ -f "$build/CMakeCache.txt" ] || cmake --preset catalog-check; } &&
    cmake --build --preset catalog-check --parallel "${VELORIM_JOBS:-$(nproc)}"; } 2>&1); then
    echo "$log" >&2
    echo "The check's measuring program did not build; the compiler's messages are above." >&2
    exit 2
fi
flock --unlock 9

status=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
write_template "$work/velorim.pot"
# Everything as written but the date, which differs from run to run, and the
# line numbers in the code, which any edit above a text moves.
unstamped() {
    grep -v -e '^"POT-Creation-Date' -e '^#: ' "$1"
}
if ! diff <(unstamped "$po/velorim.pot") <(unstamped "$work/velorim.pot") >/dev/null; then
    echo "velorim.pot is not the program's texts as they are now: run facts/po/update.sh."
    status=1
fi

catalogs=()
if [ $# -eq 0 ]; then
    set -- $(grep -v '^#' "$po/LINGUAS")
fi
for language in "$@"; do
    case "$language" in
        *.po) catalogs+=("$language") ;;
        *) catalogs+=("$po/$language.po") ;;
    esac
done
python3 "$po/check.py" "$fit_texts" "$po/velorim.pot" "${catalogs[@]}" || status=1
exit "$status"
