#!/usr/bin/env bash
# Builds the tool and starts its window. Without a display, use the headless
# command instead: build/tool/bin/taper-gcode-cli --help
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

"$root/scripts/build.sh" tool >&2
exec "$root/build/tool/bin/taper-gcode" "$@"
