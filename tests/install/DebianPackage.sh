#!/usr/bin/env bash
# Makes the Debian package of the build tree with `cpack -G DEB` and checks
# it: its name and version, the files it holds (those `cmake --install`
# installs, under /usr), and that it depends on the Qt libraries the
# program links and on the fonts it asks for.
#
#   DebianPackage.sh BUILD_DIR EXPECTED_FILES PROJECT_VERSION
set -euo pipefail
build=$1 expected=$2 version=$3
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tintrax-deb.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
failed=0
fail() { echo "FAILED: $*" >&2; failed=1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" \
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

exit "$failed"
