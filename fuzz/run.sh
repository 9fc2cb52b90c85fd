#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzzers with clang (in build-fuzz) and runs each for a bounded
# time, together by default 60 seconds: the drill's, a teacher's link's (seeds
# in fuzz/link-corpus/), a teacher's set's (seeds in fuzz/set-corpus/), and the
# catalog reader's on the catalogs of facts/po/ as msgfmt compiles them. Any finding fails the
# script and is saved in build-fuzz/findings/, named after its fuzzer. Further
# arguments go to libFuzzer as they are.
# Usage: fuzz/run.sh [seconds [libFuzzer flag...]]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/packages.sh"
ensure_packages "${FUZZ_PACKAGES[@]}"

seconds="${1:-60}"
shift $(( $# > 0 ? 1 : 0 ))
# The catalog reader and a teacher's link and set are a few branches each,
# which their fuzzers cover within seconds; the drill's logic gets the rest of
# the time. libFuzzer takes 0 as no limit.
catalog_seconds=$(( seconds / 6 > 0 ? seconds / 6 : 1 ))
link_seconds=$catalog_seconds
set_seconds=$catalog_seconds
rest=$(( seconds - catalog_seconds - link_seconds - set_seconds ))
drill_seconds=$(( rest > 0 ? rest : 1 ))
cd "$root"
cmake --preset fuzz
cmake --build --preset fuzz --parallel "${VELORIM_JOBS:-$(nproc)}"
build="$root/build-fuzz"

# The catalog reader's seeds: each catalog with and without the hash table
# that the reader passes over (the build leaves it out), and the reader
# test's fixture, which holds an entry of each kind. A catalog that msgfmt
# cannot read is no seed.
seeds="$build/catalog-seeds"
rm -rf "$seeds"
mkdir -p "$seeds"
for po in "$root"/facts/po/*.po "$root/facts/tests/catalog-fixture.po"; do
    name=$(basename "$po" .po)
    msgfmt --endianness=little --no-hash -o "$seeds/$name.mo" "$po" \
        && msgfmt --endianness=little -o "$seeds/$name-hashed.mo" "$po" \
        || echo "$po is left out of the seeds: msgfmt cannot read it" >&2
done

# New inputs go into the build folder, which keeps them for the next run; the
# seeds stay as they are.
run() {
    local fuzzer=$1 time=$2 seed=$3
    shift 3
    mkdir -p "$build/corpus/$fuzzer" "$build/findings"
    "$build/fuzz/$fuzzer" "$build/corpus/$fuzzer" "$seed" \
        -max_total_time="$time" -timeout=10 \
        -artifact_prefix="$build/findings/$fuzzer-" -print_final_stats=1 "$@"
}
run drill_fuzzer "$drill_seconds" "$root/fuzz/corpus" "$@"
run link_fuzzer "$link_seconds" "$root/fuzz/link-corpus" "$@"
run set_fuzzer "$set_seconds" "$root/fuzz/set-corpus" "$@"
run catalog_fuzzer "$catalog_seconds" "$seeds" "$@"
