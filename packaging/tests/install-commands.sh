#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the README's install, package and remove commands as written, in their
# order, in a fresh clone of the project, for real: the install into
# /usr/local and its removal must leave no file behind; the package may add
# nothing but its own files, and removing it with apt must leave the system as
# it was before. Needs root; the project must be a git checkout (the clone
# takes its committed state).
# Usage: install-commands.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
skip=77
source "$(dirname "$0")/helpers.sh"

if [ "$(id -u)" -ne 0 ]; then
    echo "SKIPPED: installing the package with apt needs root" >&2
    exit $skip
fi
for tool in git apt dpkg-deb; do
    command -v "$tool" > /dev/null || { echo "$tool is missing" >&2; exit 1; }
done
if dpkg-query -W -f='${Status}' velorim 2>/dev/null | grep -qv 'not-installed'; then
    echo "velorim is already installed here; remove it first (apt purge velorim)" >&2
    exit 1
fi
if [ -e /usr/local/bin/velorim ]; then
    echo "velorim is already installed in /usr/local; remove it first" >&2
    exit 1
fi

work=$(mktemp -d)
# Takes away the folders that the /usr/local install made (and the caches
# that triggers then wrote into them), once they are otherwise empty.
cleanup() {
    if [ -f "$work/local-folders" ]; then
        find /usr/local -xdev -depth -type d | while IFS= read -r folder; do
            grep -qxF "$folder" "$work/local-folders" && continue
            rm -f "$folder/mimeinfo.cache" "$folder/icon-theme.cache"
            rmdir "$folder" 2>/dev/null || true
        done
    fi
    rm -rf "$work"
}
trap cleanup EXIT
clone="$work/velorim"
git clone --quiet "$source_dir" "$clone"
# A compiler cache that the test command shares hashes the clone's paths
# relative to the clone, so that its build finds what the project's compiled.
export CCACHE_BASEDIR="$clone"

commands=$(readme_commands "$clone/README.md" Installing)
for expected in 'cmake --install build' 'xargs rm -f < build/install_manifest.txt' \
        'apt install ./build/velorim_*.deb' 'apt remove velorim'; do
    grep -qF "$expected" <<< "$commands" \
        || { echo "The README's Installing section lacks '$expected'" >&2; exit 1; }
done

# Every file, folder and link where a package or its removal could leave
# something. Left out: dpkg's and apt's own records, the keyboard maps that X
# servers of tests running alongside compile, and the caches that the
# triggers of the desktop's own packages rebuild in every folder of desktop
# entries or icons (the /usr/local install leaves such folders behind).
system_listing() {
    find /usr /etc /opt /srv /var/lib /var/opt -xdev \
        \( -path /var/lib/dpkg -o -path /var/lib/apt -o -path /var/lib/ucf -o -path /var/lib/xkb \) \
        -prune -o ! -name mimeinfo.cache ! -name icon-theme.cache -print | LC_ALL=C sort
}

# The files (not the folders) under /usr/local.
local_files() {
    find /usr/local -xdev ! -type d | LC_ALL=C sort
}

cd "$clone"
while IFS= read -r command; do
    echo "+ $command"
    case "$command" in
        'apt install '*)
            dpkg-deb --ctrl-tarfile build/velorim_*.deb | tar -t | grep -vx '\./' \
                | LC_ALL=C sort > "$work/control"
            diff -u <(printf './control\n./md5sums\n') "$work/control" \
                || { echo "The package carries scripts that run on install or removal" >&2; exit 1; }
            system_listing > "$work/before"
            # The answer a person gives if apt asks to go on.
            bash -c "$command" <<< y
            system_listing > "$work/installed"
            # What appeared is the package's files and the folders they need.
            comm -13 "$work/before" "$work/installed" > "$work/added"
            dpkg-query -L velorim | LC_ALL=C sort > "$work/package"
            comm -23 "$work/added" "$work/package" > "$work/foreign"
            [ ! -s "$work/foreign" ] \
                || { echo "Installing added files outside the package:" >&2; cat "$work/foreign" >&2; exit 1; }
            comm -23 "$work/before" "$work/installed" > "$work/lost"
            [ ! -s "$work/lost" ] \
                || { echo "Installing removed files:" >&2; cat "$work/lost" >&2; exit 1; }
            test -x /usr/bin/velorim
            [ "$(man -w velorim)" = /usr/share/man/man6/velorim.6.gz ] \
                || { echo "man finds $(man -w velorim) for velorim" >&2; exit 1; }
            [ "$(man -L sk -w velorim)" = /usr/share/man/sk/man6/velorim.6.gz ] \
                || { echo "man -L sk finds $(man -L sk -w velorim) for velorim" >&2; exit 1; }
            ;;
        'apt remove '*)
            bash -c "$command" <<< y
            system_listing > "$work/after"
            diff -u "$work/before" "$work/after" \
                || { echo "Removing the package did not leave the system as it was" >&2; exit 1; }
            status=$(dpkg-query -W -f='${Status}' velorim 2>/dev/null || true)
            [ -z "$status" ] || grep -q 'not-installed' <<< "$status" \
                || { echo "dpkg still records velorim: $status" >&2; exit 1; }
            ;;
        'cmake --install '*)
            local_files > "$work/local-before"
            find /usr/local -xdev -type d > "$work/local-folders"
            bash -c "$command" < /dev/null
            test -x /usr/local/bin/velorim \
                || { echo "The install put no program into /usr/local/bin" >&2; exit 1; }
            ;;
        'xargs rm '*)
            bash -c "$command" < /dev/null
            diff -u "$work/local-before" <(local_files) \
                || { echo "Removing the /usr/local install did not remove every file" >&2; exit 1; }
            ;;
        *)
            bash -c "$command" < /dev/null
            ;;
    esac
done <<< "$commands"
