#!/usr/bin/env bash
# Makes a class of 42 students' folders from the built-in triangle's own
# stage files: 30 that agree and 12 with the mistakes and accidents a class
# hands in (lines ending in "\r\n", each row's last pixel missing, twelve
# intensities rounded, a header line, a missing or an empty submission, a
# wrong test.out, x and y swapped, every intensity halved, a pixel too many
# at each row's end, the rows in another order, a form feed). For trying
# the class page and for scripts/bench.sh.
#
#   bash scripts/make-class.sh TINTRAX DIR
#
# TINTRAX is the program to render the reference with; DIR is replaced.
set -euo pipefail
tintrax=$1
class=$2
rm -rf "$class"
mkdir -p "$class"
reference="$class/.reference"
"$tintrax" --render --output-dir "$reference" >/dev/null
rm -f "$reference"/*.png

names=(Ana Bor Cene Dea Eva Filip Gal Hana Ian Jana Klara Luka Maja Nik Ola Pia Rok Sara Tim Urska Vid Zala
    Ziga Alja Bine Ciril Dora Erik Fani Gaja)
for name in "${names[@]}"; do
    cp -r "$reference" "$class/$name"
done
student() { cp -r "$reference" "$class/$1"; echo "$class/$1"; }
# Rewrites a stage file of a folder through a filter.
rewrite() {
    local file=$1
    shift
    "$@" <"$file" >"$file.new"
    mv "$file.new" "$file"
}
# koncni.out's lines are " \t N \t X \t  Y \t I   "; these renumber what
# they keep as the student's loop would. last[y] is the line that ends row
# y, right[y] the row's rightmost pixel.
renumber='{ printf " \t %d \t %s \t  %s \t %s   \n", ++n, x[i], y[i], v[i] }'
spans_awk() {
    awk -F'\t' "{ x[NR] = \$3 + 0; y[NR] = \$4 + 0; v[NR] = \$5; sub(/ +\$/, \"\", v[NR]); sub(/^ +/, \"\", v[NR]);
        last[y[NR]] = NR; if (!(y[NR] in right) || x[NR] > right[y[NR]]) right[y[NR]] = x[NR] }
        END { for (i = 1; i <= NR; ++i) { $1 } }"
}
d=$(student Lan); rewrite "$d/koncni.out" sed 's/$/\r/'
d=$(student Mia); rewrite "$d/koncni.out" spans_awk "if (last[y[i]] != i) $renumber"
d=$(student Nejc); rewrite "$d/koncni.out" awk -F'\t' 'NR % 1873 == 0 { sub(/[0-9] *$/, "9   ") } { print }'
d=$(student Oto); rewrite "$d/koncni.out" sed '1i Pixels of the triangle'
d=$(student Petra); rm "$d/koncni.out"
mkdir "$class/Rene"
d=$(student Sonja); rewrite "$d/test.out" sed '6s/StRobu = [0-9]/StRobu = 2/'
d=$(student Tina); rewrite "$d/Tintrax.out" awk -F'[, ]+' '{ printf "%s, %s \n", $2, $1 }'
d=$(student Uros); rewrite "$d/koncni.out" spans_awk "v[i] = sprintf(\"%f\", v[i] / 2); $renumber"
d=$(student Vesna); rewrite "$d/koncni.out" \
    spans_awk "$renumber; if (last[y[i]] == i) { x[i] = right[y[i]] + 1; $renumber }"
d=$(student Zan); rewrite "$d/koncni.out" spans_awk "j = NR + 1 - i; printf \" \\t %d \\t %s \\t  %s \\t %s   \\n\", i, x[j], y[j], v[j]"
d=$(student Zoja); rewrite "$d/int1.out" sed '2s/$/\f/'
rm -rf "$reference"
