#!/usr/bin/env bash
# Starts the window under a virtual X display and saves a picture of it:
#   scripts/screenshot.sh [OUTPUT.png]     (default docs/window.png)
# Settings and catalogue come from a scratch folder, so the picture shows a
# first start with the shipped catalogue.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
output="$(realpath -m "${1:-$root/docs/window.png}")"

"$root/scripts/build.sh" tool >&2
"$root/scripts/ensure-packages.sh" xvfb xauth imagemagick fonts-dejavu-core

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
cp "$root/build/tool/bin/taper-gcode" "$scratch/"
[ -f "$root/build/tool/bin/Tapers.csv" ] && cp "$root/build/tool/bin/Tapers.csv" "$scratch/"

xvfb-run -a -s "-screen 0 1024x900x24" bash -c "
    '$scratch/taper-gcode' & app=\$!
    sleep 3
    import -window root '$scratch/screen.png'
    kill \$app"
# The screen around the window is black: trim it away.
convert "$scratch/screen.png" -trim +repage "$output"
echo "saved $output"
