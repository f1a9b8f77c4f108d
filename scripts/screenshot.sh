#!/usr/bin/env bash
# Starts the window under a virtual X display and saves pictures of it:
#   scripts/screenshot.sh [FOLDER]     (default docs/)
# window.png shows a first start with the shipped catalogue; toolpath.png a
# Morse 3 taper turned from a 30 mm bar in a program with its frame, checked
# clean. Settings come from a scratch folder, so
# nothing of the operator's own is shown or changed.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
folder="$(realpath -m "${1:-$root/docs}")"

"$root/scripts/build.sh" tool >&2
"$root/scripts/ensure-packages.sh" xvfb xauth imagemagick xdotool fonts-dejavu-core

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
cmake --install "$root/build/tool" --prefix "$scratch/app" >/dev/null

# A shop-floor laptop's screen: the pictures show what the operator sees.
xvfb-run -a -s "-screen 0 1366x768x24" bash -c "
    set -e
    '$scratch/app/taper-gcode' & app=\$!
    for i in \$(seq 50); do
        window=\$(xdotool search --name 'G Code Generator' 2>/dev/null | head -n1) && [ -n \"\$window\" ] && break
        sleep 0.2
    done
    sleep 1
    import -window root '$scratch/window.png'
    kill \$app
    wait \$app || true
    printf '[Quillbrook]\\nTaperSize=3\\nStartpointX=30\\nFeedrate=120\\nRoughingDOC=1\\n[Program]\\nFrame=1\\n' > '$scratch/app/Data.ini'
    '$scratch/app/taper-gcode' & app=\$!
    sleep 2
    import -window root '$scratch/toolpath.png'
    kill \$app"
# The screen around the window is black: trim it away.
convert "$scratch/window.png" -trim +repage "$folder/window.png"
convert "$scratch/toolpath.png" -trim +repage "$folder/toolpath.png"
echo "saved $folder/window.png and $folder/toolpath.png"
