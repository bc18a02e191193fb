#!/usr/bin/env bash
# Keeps docs/architecture.md's table of rooms true: every room it lists is
# a folder of the tree, every top-level folder that holds source is listed,
# and no include in a room names a room its row does not allow.
#   RoomMap.sh SOURCE_DIR
set -euo pipefail
root=$1
map="$root/docs/architecture.md"
failures=0
fail() {
    echo "$*" >&2
    failures=$((failures + 1))
}

# The table's rows: "| `room/` | namespace | holds | may include |".
declare -A allowed
while IFS= read -r row; do
    room=$(sed -E 's/^\| `([^`/]+)\/`.*/\1/' <<<"$row")
    may=$(awk -F'|' '{print $(NF-1)}' <<<"$row")
    allowed[$room]=$(grep -oE '`[^`]+`' <<<"$may" | tr -d '`' | tr '\n' ' ' || true)
    [[ $may == *any* ]] && allowed[$room]=any
done < <(grep -E '^\| `[^`/]+/` \|' "$map")
[ ${#allowed[@]} -gt 0 ] || fail "docs/architecture.md lists no rooms"

for room in "${!allowed[@]}"; do
    [ -d "$root/$room" ] || fail "docs/architecture.md lists $room/, which is not a folder"
done

# A top-level folder holds source when it has code, a CMake list or a
# script anywhere below it; build trees and hidden folders are not rooms.
for folder in "$root"/*/; do
    name=$(basename "$folder")
    [[ $name == build* ]] && continue
    [ -e "$folder/CMakeCache.txt" ] && continue
    if [ -n "$(find "$folder" \( -name '*.cpp' -o -name '*.h' -o -name '*.sh' -o -name '*.cmake' \
        -o -name CMakeLists.txt \) -print -quit)" ] && [ -z "${allowed[$name]+listed}" ]; then
        fail "$name/ holds source but docs/architecture.md does not list it"
    fi
done

# Each include names its room first; it must be the room itself or one the
# row allows.
for room in "${!allowed[@]}"; do
    [ "${allowed[$room]}" = any ] && continue
    [ -d "$root/$room" ] || continue
    while IFS=: read -r file line; do
        target=$(sed -E 's/.*#include "([^/"]+)\/.*/\1/' <<<"$line")
        [[ $target == "$line" || $target == "$room" ]] && continue
        [[ " ${allowed[$room]} " == *" $target "* ]] ||
            fail "${file#"$root"/} includes $target/, which docs/architecture.md does not allow for $room/"
    done < <(grep -rH --include='*.h' --include='*.cpp' '^#include "' "$root/$room" || true)
done

[ "$failures" -eq 0 ] || exit 1
echo "docs/architecture.md lists ${#allowed[@]} rooms, as the tree has them"
