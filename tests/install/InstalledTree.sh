#!/usr/bin/env bash
# Installs the build tree with `cmake --install` into a scratch DESTDIR
# under the prefix /usr and checks what a desktop and a user find there:
# exactly the expected files, each theme icon of its size (the large ones
# drawn, not blown up), the installed program's --version in the GNU form
# with the project's version, the scene files' MIME type as
# shared-mime-info reads it and as the desktop entry and the metainfo name
# it, the metainfo's screenshot, and the desktop entry, the metainfo and the
# manual page clean under their validators, the manual page and the
# changelog compressed without a name or a time.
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
for size in 16 32 48 64 128 256; do
    icon="$tree/share/icons/hicolor/${size}x${size}/apps/tintrax.png"
    [ -f "$icon" ] || continue
    read -r width height < <(od -An -tu1 -j16 -N8 "$icon" |
        awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')
    [ "$width x $height" = "$size x $size" ] || fail "the ${size}x${size} icon is $width x $height"
done
# The 16-colour pictures blown up would keep their 17 colours; a triangle
# shaded smoothly and drawn with smooth edges has hundreds.
for size in 128 256; do
    icon="$tree/share/icons/hicolor/${size}x${size}/apps/tintrax.png"
    [ -f "$icon" ] || continue
    colours=$(/usr/bin/identify -format '%k' "$icon")
    [ "$colours" -gt 100 ] || fail "the ${size}x${size} icon has only $colours colours: it is not drawn for its size"
done

# The scene files' type, built into a MIME database as the desktop builds
# it: a name ending in .scene, and the first line "# Tintrax scene".
scene_type=application/x-tintrax-scene
mkdir -p "$scratch/mime/packages"
cp "$tree/share/mime/packages/tintrax.xml" "$scratch/mime/packages/"
update-mime-database "$scratch/mime" >"$scratch/mime.log" 2>&1 \
    || { cat "$scratch/mime.log" >&2; fail "update-mime-database refuses the MIME type"; }
grep -q ":$scene_type:\*\.scene\(:\|$\)" "$scratch/mime/globs2" 2>/dev/null \
    || fail "the MIME database does not know *.scene as $scene_type"
grep -aq "# Tintrax scene" "$scratch/mime/magic" 2>/dev/null \
    || fail "the MIME database does not know a scene file by its first line"
desktop="$tree/share/applications/tintrax.desktop"
grep -qx "MimeType=$scene_type;" "$desktop" || fail "the desktop entry does not open $scene_type"
# A file manager passes the file for %f; the menu passes nothing, and
# --desktop then drops the --scene left without its file.
grep -qx 'Exec=tintrax --desktop --scene -- %f' "$desktop" || fail "the desktop entry does not open a scene with --scene"
# The command line a file manager builds from the entry: %f replaced by the
# file as one argument, by its name alone or by its whole path. A scene file
# named like an option is that file: one that holds no scene ends the
# program with status 2 before any window, naming the file, where help or
# the version would end it with status 0.
opened="$scratch/opened"
mkdir -p "$opened"
exec_line=$(grep -m 1 '^Exec=' "$desktop")
exec_line=${exec_line#Exec=}
for name in --help --version -h --compare --scene=x.scene a=b.scene; do
    printf 'not a scene\n' >"$opened/$name"
    for given in "$name" "$opened/$name"; do
        words=()
        set -f
        for word in $exec_line; do
            [ "$word" = "%f" ] && word=$given
            words+=("$word")
        done
        set +f
        words[0]="$tree/bin/tintrax"
        status=0
        (cd "$opened" && env -u DISPLAY -u WAYLAND_DISPLAY "${words[@]}") >"$scratch/fm.out" 2>"$scratch/fm.err" \
            || status=$?
        [ "$status" = 2 ] && grep -qF -- "$name" "$scratch/fm.err" \
            || fail "a file manager opening \"$given\" did not open it as the scene (status $status): $(head -c 300 "$scratch/fm.out" "$scratch/fm.err")"
    done
done
# Its second action starts the window with the study tools' menu.
grep -qx 'Exec=tintrax --desktop --study' "$desktop" || fail "the desktop entry has no action for the study tools"
metainfo=("$tree"/share/metainfo/*.metainfo.xml)
grep -q "<mediatype>$scene_type</mediatype>" "${metainfo[0]}" || fail "the metainfo does not name $scene_type"
grep -q '<screenshot type="default">' "${metainfo[0]}" || fail "the metainfo has no screenshot"

# gzip -n: no file name (flag bit 3 of byte 3) and no time (bytes 4 to 7).
for compressed in share/man/man1/tintrax.1.gz share/doc/tintrax/changelog.gz; do
    [ -f "$tree/$compressed" ] || continue
    header=$(od -An -tu1 -N8 "$tree/$compressed" | xargs)
    [[ $header == "31 139 8 0 0 0 0 0" ]] || fail "$compressed has a name or a time in its gzip header ($header)"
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
manual="$scratch/tintrax.1"
gzip -dc "$tree/share/man/man1/tintrax.1.gz" >"$manual"
lint=$(mandoc -T lint "$manual" 2>&1) || true
[ -z "$lint" ] || { echo "$lint" >&2; fail "mandoc -T lint"; }
warnings=$(groff -man -ww -z "$manual" 2>&1) || true
[ -z "$warnings" ] || { echo "$warnings" >&2; fail "groff -ww"; }

exit "$failed"
