#!/usr/bin/env bash
# Installs the build tree with `cmake --install` into a scratch DESTDIR
# under the prefix /usr and checks what a desktop and a user find there:
# exactly the expected files, each theme icon of its size, the installed
# program's --version in the GNU form with the project's version, and the
# desktop entry, the metainfo and the manual page clean under their
# validators.
#
#   InstalledTree.sh BUILD_DIR EXPECTED_FILES PROJECT_VERSION
set -euo pipefail
build=$1 expected=$2 version=$3
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tintrax-install.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
failed=0
fail() { echo "FAILED: $*" >&2; failed=1; }

DESTDIR="$scratch/root" cmake --install "$build" --prefix /usr >"$scratch/install.log" \
    || { cat "$scratch/install.log" >&2; exit 1; }
tree="$scratch/root/usr"

(cd "$tree" && find . -type f -printf '%P\n' | LC_ALL=C sort) >"$scratch/files"
diff -u "$expected" "$scratch/files" || fail "the installed files are not the expected ones"

# A PNG's width and height are the big-endian words at bytes 16 and 20.
for size in 16 32 48 64; do
    icon="$tree/share/icons/hicolor/${size}x${size}/apps/tintrax.png"
    [ -f "$icon" ] || continue
    read -r width height < <(od -An -tu1 -j16 -N8 "$icon" |
        awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')
    [ "$width x $height" = "$size x $size" ] || fail "the ${size}x${size} icon is $width x $height"
done

first_line=$("$tree/bin/tintrax" --version | head -n 1)
[ "$first_line" = "tintrax (Tintrax) $version" ] \
    || fail "--version begins with \"$first_line\", not \"tintrax (Tintrax) $version\""

desktop-file-validate "$tree/share/applications/tintrax.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$tree"/share/metainfo/*.metainfo.xml >"$scratch/appstream" \
    || { cat "$scratch/appstream" >&2; fail "appstreamcli validate"; }
# The metainfo's launchable names a desktop entry the tree holds.
appstreamcli validate-tree --no-net "$scratch/root" >"$scratch/appstream" \
    || { cat "$scratch/appstream" >&2; fail "appstreamcli validate-tree"; }
manual="$tree/share/man/man1/tintrax.1"
lint=$(mandoc -T lint "$manual" 2>&1) || true
[ -z "$lint" ] || { echo "$lint" >&2; fail "mandoc -T lint"; }
warnings=$(groff -man -ww -z "$manual" 2>&1) || true
[ -z "$warnings" ] || { echo "$warnings" >&2; fail "groff -ww"; }

exit "$failed"
