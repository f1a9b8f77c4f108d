#!/usr/bin/env bash
# Every golden program through the headless command under the C locale, a
# decimal comma (de_DE), Turkish case rules (tr_TR) and a two-byte decimal
# separator (ps_AF): byte for byte the same program each time. The inputs
# are read with a point unless the case names its own separator.
#   golden-locales.sh CLI GOLDEN_FOLDER
set -euo pipefail
cli="$1"
golden="$2"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0
for locale in C de_DE.UTF-8 tr_TR.UTF-8 ps_AF.UTF-8; do
    for case in "$golden"/*/; do
        name="$(basename "$case")"
        arguments=()
        if [ -f "$case/arguments" ]; then
            mapfile -t arguments < "$case/arguments"
        fi
        grep -q -- '--decimal-separator' "$case/arguments" 2>/dev/null || arguments+=(--decimal-separator .)
        LC_ALL="$locale" "$cli" --settings "$case/Data.ini" --catalogue "$case/Tapers.csv" \
            --output "$scratch/program.nc" "${arguments[@]}" 2>/dev/null || true
        if ! cmp -s "$scratch/program.nc" "$case/expected.nc"; then
            echo "$name differs under $locale"
            failures=$((failures + 1))
        fi
    done
done
[ "$failures" -eq 0 ] && echo "every golden program is the same under every locale"
exit "$failures"
