#!/usr/bin/env bash
# Builds the Debian package and installs it on this machine as a user
# would: dpkg -i, then apt-get -f install for what it depends on. The
# tintrax it puts on PATH must render the same four stage files, picture
# and summary as the built one; dpkg -r must then leave none of its files
# behind. Needs root, and changes the system: meant for a scratch machine.
# The package stays in build/package/deb, and what the built program
# rendered in build/package/reference.
#
#   bash scripts/package-check.sh
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
[ "$(id -u)" -eq 0 ] || { echo "package-check: needs root (it installs the package)" >&2; exit 1; }
if dpkg-query -W -f='${Status}\n' tintrax 2>/dev/null | grep -q '^install ok installed$'; then
    echo "package-check: a tintrax package is installed already; remove it first" >&2
    exit 1
fi
# CPack finds the libraries the package needs with dpkg-shlibdeps and
# file, which come with the test packages.
tintrax_install test

build="$TINTRAX_ROOT/build/package"
tintrax_build "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DTINTRAX_BENCH=OFF
rm -rf "$build/deb"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$build/deb" >/dev/null
package=$(ls "$build"/deb/tintrax_*.deb)
echo "== $(basename "$package")"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR" "$work/installed"
reference="$build/reference"
rm -rf "$reference"
mkdir "$reference"
(cd "$reference" && "$build/cmd/tintrax" --render >summary.txt)

echo "== dpkg -i"
if ! dpkg -i "$package"; then
    DEBIAN_FRONTEND=noninteractive apt-get -f install -y -q --no-install-recommends
fi
dpkg-query -L tintrax | while read -r path; do [ -d "$path" ] || echo "$path"; done >"$work/files"

status=0
program=$(command -v tintrax) || { echo "package-check: no tintrax on PATH" >&2; status=1; }
if [ "$status" -eq 0 ]; then
    echo "== $program --render"
    (cd "$work/installed" && tintrax --render >summary.txt) || status=1
    for file in Tintrax.out int1.out test.out koncni.out tintrax.png summary.txt; do
        cmp "$reference/$file" "$work/installed/$file" || status=1
    done
fi

echo "== dpkg -r tintrax"
dpkg -r tintrax
while read -r path; do
    if [ -e "$path" ]; then
        echo "package-check: $path is still there after dpkg -r" >&2
        status=1
    fi
done <"$work/files"

if [ "$status" -eq 0 ]; then
    echo "package-check: the package installed, rendered as the built program does, and removed cleanly ($(wc -l <"$work/files") files)."
else
    echo "package-check: FAILED" >&2
fi
exit "$status"
