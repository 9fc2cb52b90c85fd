#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the web edition and serves it on 127.0.0.1, printing its address.
#   scripts/web.sh [--port N]     build and serve (default port 8012)
#   scripts/web.sh --build [DIR]  only build its static files (in build-web/site),
#                                 and copy them into DIR
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/packages.sh"

usage() {
    echo "usage: $0 [--port N] | --build [DIR]" >&2
    exit 2
}

build_only="" site="" port=8012
case "${1:-}" in
    --build) [ $# -le 2 ] || usage; build_only=yes site=${2:-} ;;
    --port) [ $# -eq 2 ] || usage; port=$2 ;;
    "") ;;
    *) usage ;;
esac

ensure_packages "${WEB_PACKAGES[@]}"
# Debian's emscripten finds its JavaScript parser among Debian's Node modules.
export NODE_PATH=/usr/share/nodejs
cd "$root"
cmake --preset web >/dev/null
cmake --build --preset web --parallel "${VELORIM_JOBS:-$(nproc)}" >/dev/null
build="$root/build-web"

if [ -n "$build_only" ]; then
    if [ -n "$site" ]; then
        mkdir -p "$site"
        cp -r "$build/site/." "$site/"
    fi
    echo "The web edition is in ${site:-$build/site}"
    exit 0
fi

echo "Velorim in the browser: http://127.0.0.1:$port/"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$build/site"
