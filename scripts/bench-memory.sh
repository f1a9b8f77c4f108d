#!/usr/bin/env bash
# Peak memory of the window holding the largest program the pass caps allow
# (start point X 5006, Face Z -4999.5, cylinder on, about 143,500 lines):
# the window is started under Xvfb from a copy of the build's programs with
# that Data.ini beside them, left to build and check the program until it
# has settled (no processor time used for three seconds running), and ended:
# only the window this script started, by its process number.
#   scripts/bench-memory.sh [BUILD_FOLDER] [MOST_SECONDS]   (default build/all, 600)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build/all}"
seconds="${2:-600}"
"$root/scripts/ensure-packages.sh" xvfb xauth time
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
cp "$build/bin/taper-gcode" "$build/bin/Tapers.csv" "$scratch/"
printf '[Quillbrook]\nStartpointX=5006\nFaceZ=-4999.5\nCylinder=1\n' > "$scratch/Data.ini"
xvfb-run -a -s "-screen 0 1280x900x24" bash -c '
    scratch="$1"; seconds="$2"
    /usr/bin/time -f "%M" -o "$scratch/peak" "$scratch/taper-gcode" >/dev/null 2>&1 &
    timer=$!
    window=""
    for _ in $(seq 50); do
        window=$(pgrep -P "$timer" || true)
        [[ -n "$window" ]] && break
        sleep 0.1
    done
    # Settled: its processor time (user and system ticks) unchanged for 3 s.
    ticks() { awk "{print \$14 + \$15}" "/proc/$window/stat" 2>/dev/null || echo gone; }
    last=$(ticks); still=0
    for _ in $(seq "$seconds"); do
        sleep 1
        now=$(ticks)
        [[ "$now" == gone ]] && break
        if [[ "$now" == "$last" ]]; then still=$((still + 1)); else still=0; fi
        last=$now
        [[ $still -ge 3 ]] && break
    done
    [[ -n "$window" ]] && kill -TERM "$window" 2>/dev/null
    wait "$timer"' bash "$scratch" "$seconds" || true
echo "peak resident memory: $(( $(tail -n1 "$scratch/peak") / 1024 )) MB"
