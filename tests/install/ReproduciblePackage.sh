#!/usr/bin/env bash
# Builds the Debian package twice from copies of the source tree without
# .git, as a release tarball is built: at two different paths, from files
# with different times, under the umasks 077 and 022, one after the other.
# The two packages must be the same bytes; their times must be those of
# dist/changelog's newest entry, which cpack must say it took; their modes
# must be a Debian package's; lintian must find no error or warning in
# the one built under 077.
#
#   ReproduciblePackage.sh SOURCE_DIR
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/PackageModes.sh"
source_dir=$1
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tintrax-reproducible.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
failed=0
fail() { echo "FAILED: $*" >&2; failed=1; }

# The newest entry's trailer line: " -- Name <address>  Wed, 23 Dec 2026 12:00:00 +0000".
changelog_date=$(sed -n 's/^ -- .*  \(.*\)$/\1/p' "$source_dir/dist/changelog" | head -n 1)
changelog_time=$(date -u -d "$changelog_date" +%s)

# build_package NAME UMASK FILE_TIME: copies the sources without .git and
# without build trees to a path of its own, gives every file FILE_TIME,
# builds the program under UMASK as a user from source does and packs it.
build_package() {
    local name=$1 mask=$2 file_time=$3
    local copy="$scratch/$name/source" build="$scratch/$name/build"
    mkdir -p "$copy"
    tar -C "$source_dir" --exclude=./.git --exclude=./build -cf - . | tar -C "$copy" -xf -
    find "$copy" -exec touch -h -d "$file_time" {} +
    (
        umask "$mask"
        unset SOURCE_DATE_EPOCH
        cmake -S "$copy" -B "$build" -G Ninja -DBUILD_TESTING=OFF -DTINTRAX_BENCH=OFF >"$scratch/$name.log" 2>&1
        cmake --build "$build" -j "${JOBS:-$(nproc)}" >>"$scratch/$name.log" 2>&1
        cd "$build" && cpack -G DEB -B "$scratch/$name/deb" >>"$scratch/$name.log" 2>&1
    ) || { cat "$scratch/$name.log" >&2; exit 1; }
    grep -q "dist/changelog's newest entry" "$scratch/$name.log" \
        || fail "cpack did not say that the $name package's date comes from dist/changelog"
}

build_package umask-077 077 "2001-02-03 04:05:06"
build_package umask-022 022 "2011-12-13 14:15:16"
first=("$scratch"/umask-077/deb/tintrax_*.deb)
second=("$scratch"/umask-022/deb/tintrax_*.deb)

cmp "${first[0]}" "${second[0]}" \
    || fail "the two packages of one source tree differ ($(sha256sum "${first[0]}" "${second[0]}" | cut -c1-16 | tr '\n' ' '))"

times=$(for part in --fsys-tarfile --ctrl-tarfile; do dpkg-deb "$part" "${first[0]}" | tar -tv --utc --full-time; done |
    awk '{ print $4 " " $5 }' | sort -u)
[ "$times" = "$(date -u -d "@$changelog_time" '+%Y-%m-%d %H:%M:%S')" ] \
    || fail "the package's times are not those of dist/changelog's newest entry ($changelog_date): $times"

for package in "${first[0]}" "${second[0]}"; do
    modes=$(package_mode_faults "$package")
    [ -z "$modes" ] || fail "entries of $(basename "$(dirname "$(dirname "$package")")")'s package have other modes than 0755 or 0644:
$modes"
done

lintian --pedantic "${first[0]}" >"$scratch/lintian" 2>&1 || true
grep -E '^[EW]: ' "$scratch/lintian" >&2 && fail "lintian reports errors or warnings in the package built under umask 077"

exit "$failed"
