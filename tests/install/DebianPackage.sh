#!/usr/bin/env bash
# Makes the Debian package of the build tree with `cpack -G DEB` and checks
# it: its name and version, the files it holds (those `cmake --install`
# installs, under /usr), that it depends on the Qt libraries the program
# links and on the fonts it asks for, that lintian finds no error or
# warning and no missing hardening, and that nothing in it depends on when
# or where it was built: every time in it is SOURCE_DATE_EPOCH, the
# program holds no path of the source or the build folder, and the modes
# are a Debian package's although it is packed under umask 077.
#
#   DebianPackage.sh BUILD_DIR EXPECTED_FILES PROJECT_VERSION SOURCE_DIR
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/PackageModes.sh"
build=$1 expected=$2 version=$3 source=$4
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tintrax-deb.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
failed=0
fail() { echo "FAILED: $*" >&2; failed=1; }

# A time no file of the build has, so that one taken from a file shows.
epoch=1500000000
# A packager's umask of 077 makes every folder cpack stages drwx------.
(umask 077 && SOURCE_DATE_EPOCH=$epoch cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log") \
    || { cat "$scratch/cpack.log" >&2; exit 1; }
package=("$scratch"/tintrax_*.deb)
[ -f "${package[0]}" ] || { ls "$scratch" >&2; fail "cpack made no tintrax_*.deb"; exit 1; }

[ "$(dpkg-deb -f "${package[0]}" Package)" = tintrax ] || fail "the package is not named tintrax"
[ "$(dpkg-deb -f "${package[0]}" Version)" = "$version" ] || fail "the package's version is not $version"
depends=$(dpkg-deb -f "${package[0]}" Depends)
for needed in libqt6widgets6 libqt6printsupport6 libqt6gui6 libqt6core6 fonts-dejavu-core fonts-liberation2; do
    [[ ", $depends" == *", $needed "* || ", $depends," == *", $needed,"* ]] \
        || fail "Depends ($depends) does not name $needed"
done

# dpkg-deb lists "./usr/bin/tintrax" and the folders as "./usr/bin/".
dpkg-deb -c "${package[0]}" | awk '{ print $NF }' | grep -v '/$' | sed 's|^\./usr/||' | LC_ALL=C sort >"$scratch/files"
diff -u "$expected" "$scratch/files" || fail "the package's files are not those cmake --install installs"

modes=$(package_mode_faults "${package[0]}")
[ -z "$modes" ] || fail "entries of the package packed under umask 077 have other modes than 0755 or 0644:
$modes"

# lintian's tags are "E: tintrax: tag ..."; the hardening tags are
# information, and each of them is a flag the build forgot.
lintian --pedantic --display-info "${package[0]}" >"$scratch/lintian" 2>&1 || true
grep -E '^[EW]: |hardening-' "$scratch/lintian" >&2 && fail "lintian reports errors, warnings or missing hardening"

# The times of the files in the package and of its control files.
times=$(for part in --fsys-tarfile --ctrl-tarfile; do dpkg-deb "$part" "${package[0]}" | tar -tv --utc --full-time; done |
    awk '{ print $4 " " $5 }' | sort -u)
[ "$times" = "$(date -u -d "@$epoch" '+%Y-%m-%d %H:%M:%S')" ] \
    || fail "the package's files carry times other than SOURCE_DATE_EPOCH: $times"
dpkg-deb -x "${package[0]}" "$scratch/root"
for folder in "$source" "$build"; do
    ! grep -qrF -- "$folder" "$scratch/root" || fail "the package holds the build machine's path $folder"
done

exit "$failed"
