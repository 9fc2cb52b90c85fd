#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the README's test command on a fresh Debian 13 (trixie), as a newcomer
# would there: makes a minimal Debian 13 with debootstrap from this machine's
# Debian mirror, clones the committed project into it and runs
# ./scripts/test.sh in it as root with no display; the system is unmounted and
# removed afterwards, also when something fails. Needs root.
#   scripts/check-debian13.sh [test.sh arguments]
# The base system, as debootstrap made it, is kept as a tarball in
# /var/cache/velorim (or $VELORIM_CACHE) for a week, with the packages that
# the run downloaded and its compiler cache; without them the run makes,
# downloads and compiles all anew. The system shares the host's /tmp, so the
# check may run beside the host's own test command.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/packages.sh"

if [ "$(id -u)" -ne 0 ]; then
    echo "$0 makes and enters a Debian 13 system: run it as root" >&2
    exit 1
fi
ensure_packages debootstrap git

cache="${VELORIM_CACHE:-/var/cache/velorim}"
base_tarball="$cache/debian13-minbase.tar.gz"
downloads="$cache/debian13-archives"
compiler_cache="$cache/debian13-ccache"
system=$(mktemp -d /var/tmp/velorim-debian13.XXXXXX)
# Its root folder, which apt's download user passes through.
chmod 755 "$system"

mounts_inside() {
    findmnt -rn -o TARGET | grep "^$system/" | sort -r || true
}

remove_system() {
    local pid mount
    # What a test left running inside would keep the mounts busy.
    for pid in /proc/[0-9]*; do
        if [ "$(readlink "$pid/root" 2>/dev/null)" = "$system" ]; then
            kill -KILL "${pid#/proc/}" 2>/dev/null || true
        fi
    done
    # Deepest first.
    for mount in $(mounts_inside); do
        umount "$mount" 2>/dev/null || umount --lazy "$mount"
    done
    # The host's /dev and the download cache are bound in: never remove below a mount.
    if [ -n "$(mounts_inside)" ]; then
        echo "still mounted below $system, left in place:" >&2
        mounts_inside >&2
        return 1
    fi
    rm -rf --one-file-system "$system"
}
trap remove_system EXIT

started=$SECONDS
# The host's own Debian mirror, as its apt is set up.
host_release=$(. /etc/os-release && echo "$VERSION_CODENAME")
mirror=$(apt-get indextargets --format '$(SITE)' "Codename: $host_release" 'Component: main' \
    'Identifier: Packages' | head -n 1)
if [ -n "$(find "$base_tarball" -mtime -7 2>/dev/null)" ]; then
    tar -C "$system" -xzf "$base_tarball"
else
    debootstrap --variant=minbase trixie "$system" "$mirror"
    mkdir -p "$cache"
    tar -C "$system" -czf "$base_tarball.new" . && mv "$base_tarball.new" "$base_tarball"
fi
echo "Debian 13 base system: $((SECONDS - started)) s"

# What an installed system has and debootstrap leaves out: a name for the
# loopback, which the web tests' servers listen on.
printf '127.0.0.1\tlocalhost\n::1\t\tlocalhost ip6-localhost ip6-loopback\n' > "$system/etc/hosts"
cp /etc/resolv.conf "$system/etc/resolv.conf"
# The host's certificate authorities, through which npm reaches its registry;
# those in /usr/local stay when Debian's ca-certificates writes the bundle anew.
mkdir -p "$system/etc/ssl/certs" "$system/usr/local/share/ca-certificates"
cp /etc/ssl/certs/ca-certificates.crt "$system/etc/ssl/certs/"
find /usr/local/share/ca-certificates -maxdepth 1 -name '*.crt' \
    -exec cp -t "$system/usr/local/share/ca-certificates/" {} + 2>/dev/null || true
# The packages are unpacked into a throwaway system: no need to sync each file.
echo force-unsafe-io > "$system/etc/dpkg/dpkg.cfg.d/velorim-unsafe-io"

mount -t proc proc "$system/proc"
mount --rbind /sys "$system/sys"
mount --make-rslave "$system/sys"
mount --rbind /dev "$system/dev"
mount --make-rslave "$system/dev"
mkdir -p "$downloads"
mount --bind "$downloads" "$system/var/cache/apt/archives"
# The host's /tmp, where Xvfb finds the displays in use and the screen-reader
# tests take their turns, so that this run may go on beside the host's own.
mount --bind /tmp "$system/tmp"
# Its own compiler cache, kept for the next run like the downloads.
mkdir -p "$compiler_cache" "$system/root/.cache/ccache"
mount --bind "$compiler_cache" "$system/root/.cache/ccache"

git clone --quiet "$root" "$system/root/velorim"
tested=$SECONDS
chroot "$system" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" ${CI:+CI="$CI"} \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    bash -c 'cd /root/velorim && ./scripts/test.sh "$@"' test.sh "$@"
echo "Debian 13 test command, with its package installs: $((SECONDS - tested)) s"
echo "Debian 13 check in all: $((SECONDS - started)) s"
