#!/usr/bin/env bash
# Times whole processes from start to first paint under Xvfb: an empty
# QMainWindow, a main window holding only an editor widget with the
# program's text, and the tool's window, each with default inputs and with
# saved inputs for a 30,000-line program, alternating; prints medians and
# the ratios of the tool's window to the editor-only window of the same
# program (and of everything to the empty window).
#   scripts/bench-startup.sh [BUILD_FOLDER] [ROUNDS]   (default build/all, 15)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build/all}"
rounds="${2:-15}"
"$root/scripts/ensure-packages.sh" xvfb xauth
probe="$build/bin/startup_probe"
cli="$build/bin/taper-gcode-cli"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/default" "$scratch/long"
printf '[Quillbrook]\nStartpointX=3450\n' > "$scratch/long/Data.ini"
# The programs the windows will show, for the editor-only windows.
for kind in default long; do
    "$cli" --settings "$scratch/$kind/Data.ini" --catalogue "$scratch/$kind/Tapers.csv" \
        > "$scratch/$kind.nc" 2>/dev/null || true
done

xvfb-run -a -s "-screen 0 1280x900x24" bash -c "
    run() { local start=\$(date +%s%N); \"\$@\" >/dev/null 2>&1; echo \$(( (\$(date +%s%N) - start) / 1000 )); }
    for i in \$(seq $rounds); do
        echo empty \$(run '$probe' empty)
        for kind in default long; do
            echo editor-\$kind \$(run '$probe' editor '$scratch/'\$kind.nc)
            echo form-\$kind \$(run '$probe' form '$scratch/'\$kind)
        done
    done" > "$scratch/times"
python3 - "$scratch/times" "$scratch/default.nc" "$scratch/long.nc" <<'PY'
import statistics, sys
times = {}
for line in open(sys.argv[1]):
    kind, micros = line.split()
    times.setdefault(kind, []).append(int(micros) / 1000)
lines = {"default": sum(1 for _ in open(sys.argv[2])), "long": sum(1 for _ in open(sys.argv[3]))}
median = {kind: statistics.median(values) for kind, values in times.items()}
empty = median["empty"]
print(f"empty window        {empty:8.1f} ms")
for kind in ("default", "long"):
    editor, form = median["editor-" + kind], median["form-" + kind]
    print(f"{kind:7} ({lines[kind]:6} lines): editor-only {editor:8.1f} ms ({editor / empty:4.2f} x empty), "
          f"tool {form:8.1f} ms ({form / empty:4.2f} x empty) = {form / editor:4.2f} x the editor-only window")
PY
