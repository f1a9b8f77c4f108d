#!/usr/bin/env bash
# Peak memory and time of checking long programs, against the program's
# size: the headless command checks (--program) programs of tiny moves at
# three sizes and one of a million tiny arcs, each in a process of its own,
# and prints peak/file and seconds per million lines.
#   scripts/bench-check-memory.sh [BUILD_FOLDER]   (default build/all)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build/all}"
"$root/scripts/ensure-packages.sh" time gawk
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
printf '[Quillbrook]\nStartpointX=30\nFaced=1\n' > "$scratch/Data.ini"
printf 'Bench,mm,80,20,24\n' > "$scratch/Tapers.csv"

# Tiny moves: a path that wavers a thousandth of a millimetre over the bar
# (each line a move, none cutting), as a long CAM program's are.
tiny() {
    awk -v n="$1" 'BEGIN { print "G90 G21 G7 G94"; print "M3 S800"; print "G0 X41 Z1"; print "F100";
        for (i = 1; i <= n; i++) printf "G1 X%.4f Z%.5f\n", 40 + (i % 2) * 0.002, -80 * i / n;
        print "G0 X41"; print "M30" }'
}
# Tiny moves that cut: the taper's own line in steps, each leaving a piece of stock.
cutting() {
    awk -v n="$1" 'BEGIN { print "G90 G21 G7 G94"; print "M3 S800"; print "G0 X31 Z1"; print "F100"; print "G1 X20 Z0";
        for (i = 1; i <= n; i++) printf "G1 X%.4f Z%.5f\n", 20 + 4 * i / n, -80 * i / n;
        print "G0 X31"; print "M30" }'
}
# Tiny arcs, half circles along the bar's surface.
arcs() {
    awk -v n="$1" 'BEGIN { print "G90 G21 G7 G94"; print "M3 S800"; print "G0 X31 Z1"; print "F100"; print "G1 X30 Z0"; z = 0;
        for (i = 1; i <= n; i++) { z2 = -80 * i / n; printf "G2 X30.0000 Z%.5f K%.5f\n", z2, (z2 - z) / 2; z = z2 }
        print "G0 X31"; print "M30" }'
}

measure() {
    local name="$1" file="$2"
    local bytes lines
    bytes=$(stat -c %s "$file")
    lines=$(wc -l < "$file")
    /usr/bin/time -f '%M %e' -o "$scratch/time" "$build/bin/taper-gcode-cli" --settings "$scratch/Data.ini" \
        --catalogue "$scratch/Tapers.csv" --program "$file" >/dev/null 2>&1 || true
    read -r peak seconds < "$scratch/time"
    awk -v name="$name" -v bytes="$bytes" -v lines="$lines" -v peak="$peak" -v s="$seconds" 'BEGIN {
        printf "%-22s %9.1f MB file %9.1f MB peak = %4.2f x the file, %5.2f s = %5.3f s per million lines\n",
            name, bytes / 1048576, peak / 1024, peak * 1024 / bytes, s, s * 1e6 / lines }'
    rm -f "$file"
}

for count in 1000000 3000000 10000000; do
    tiny "$count" > "$scratch/p.nc"
    measure "tiny moves $((count / 1000000))M" "$scratch/p.nc"
done
arcs 1000000 > "$scratch/p.nc"
measure "tiny arcs 1M" "$scratch/p.nc"
cutting 1000000 > "$scratch/p.nc"
measure "cutting tiny moves 1M" "$scratch/p.nc"
