#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when the page's script (web/page/script/) or a web test breaks one of
# ESLint's rules (web/tests/eslint.config.mjs) or differs from Prettier's
# layout (web/.prettierrc.json), and shows where; `scripts/check-javascript.sh
# --fix` lays the files out and mends what ESLint can instead. Both tools come
# at the versions of web/tests/package-lock.json, installed there by `npm ci`
# when they are missing. The web build runs it as the test web.javascript.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tools="$root/web/tests/node_modules/.bin"
if [ ! -x "$tools/eslint" ] || [ ! -x "$tools/prettier" ]; then
    (cd "$root/web/tests" && npm ci --no-audit --no-fund --loglevel=error)
fi

# ESLint's paths start from web/, the folder of the page and its tests.
cd "$root/web"
mapfile -t sources < <(git ls-files 'page/script/*.js' 'tests/*.mjs')
if [ "${1:-}" = "--fix" ]; then
    "$tools/prettier" --log-level warn --write "${sources[@]}"
    "$tools/eslint" --config tests/eslint.config.mjs --max-warnings 0 --fix "${sources[@]}"
else
    status=0
    "$tools/prettier" --check "${sources[@]}" || status=$?
    "$tools/eslint" --config tests/eslint.config.mjs --max-warnings 0 "${sources[@]}" || status=$?
    exit $status
fi
