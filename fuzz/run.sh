#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the drill fuzzer with clang (in build-fuzz) and runs it for a bounded
# time, by default 60 seconds; any finding fails the script and is saved in
# build-fuzz/findings/. Further arguments go to libFuzzer as they are.
# Usage: fuzz/run.sh [seconds [libFuzzer flag...]]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/packages.sh"
ensure_packages "${FUZZ_PACKAGES[@]}"

seconds="${1:-60}"
shift $(( $# > 0 ? 1 : 0 ))
cd "$root"
cmake --preset fuzz
cmake --build --preset fuzz --parallel "${VELORIM_JOBS:-$(nproc)}"
build="$root/build-fuzz"

# New inputs go into the build folder, which keeps them for the next run; the
# seed corpus in the repository stays as written.
mkdir -p "$build/corpus" "$build/findings"
"$build/fuzz/drill_fuzzer" "$build/corpus" "$root/fuzz/corpus" \
    -max_total_time="$seconds" -timeout=10 \
    -artifact_prefix="$build/findings/" -print_final_stats=1 "$@"
