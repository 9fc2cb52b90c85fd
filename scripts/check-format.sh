#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a tracked C++ source differs from the project's style
# (.clang-format), and shows how; `scripts/check-format.sh --fix` rewrites
# the sources in that style instead.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/packages.sh"
ensure_packages "${FORMAT_PACKAGES[@]}"

cd "$root"
mapfile -t sources < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
    clang-format-19 -i "${sources[@]}"
else
    clang-format-19 --dry-run --Werror "${sources[@]}"
fi
