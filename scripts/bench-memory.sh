#!/usr/bin/env bash
# Peak memory of the window holding the largest program the pass caps allow
# (start point X 5006, Face Z -4999.5, cylinder on, about 143,500 lines):
# the window is started under Xvfb from a copy of the build's programs with
# that Data.ini beside them, left to build and check the program, and ended.
#   scripts/bench-memory.sh [BUILD_FOLDER] [SECONDS]   (default build/all, 15)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build/all}"
seconds="${2:-15}"
"$root/scripts/ensure-packages.sh" xvfb xauth time
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
cp "$build/bin/taper-gcode" "$build/bin/Tapers.csv" "$scratch/"
printf '[Quillbrook]\nStartpointX=5006\nFaceZ=-4999.5\nCylinder=1\n' > "$scratch/Data.ini"
xvfb-run -a -s "-screen 0 1280x900x24" bash -c "
    /usr/bin/time -f '%M' -o '$scratch/peak' '$scratch/taper-gcode' >/dev/null 2>&1 &
    sleep $seconds
    pkill -TERM -x taper-gcode
    wait" || true
echo "peak resident memory: $(( $(tail -n1 "$scratch/peak") / 1024 )) MB"
