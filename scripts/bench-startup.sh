#!/usr/bin/env bash
# Times whole processes from start to first paint under Xvfb: an empty
# QMainWindow against the tool's window with default inputs and with saved
# inputs for a 30,000-line program, alternating, and prints medians and the
# ratios to the empty window.
#   scripts/bench-startup.sh [BUILD_FOLDER] [ROUNDS]   (default build/all, 15)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build/all}"
rounds="${2:-15}"
"$root/scripts/ensure-packages.sh" xvfb xauth
probe="$build/bin/startup_probe"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/default" "$scratch/long"
printf '[Quillbrook]\nStartpointX=3450\n' > "$scratch/long/Data.ini"

xvfb-run -a -s "-screen 0 1280x900x24" bash -c "
    run() { local start=\$(date +%s%N); \"\$@\" >/dev/null 2>&1; echo \$(( (\$(date +%s%N) - start) / 1000 )); }
    for i in \$(seq $rounds); do
        echo empty \$(run '$probe' empty)
        echo default \$(run '$probe' form '$scratch/default')
        echo long \$(run '$probe' form '$scratch/long')
    done" > "$scratch/times"
python3 - "$scratch/times" <<'PY'
import statistics, sys
times = {}
for line in open(sys.argv[1]):
    kind, micros = line.split()
    times.setdefault(kind, []).append(int(micros) / 1000)
empty = statistics.median(times["empty"])
for kind in ("empty", "default", "long"):
    median = statistics.median(times[kind])
    print(f"{kind:8} {median:8.1f} ms  {median / empty:5.2f} x the empty window")
PY
