#!/usr/bin/env bash
# Builds the tool and starts it. Arguments are passed on to taper-gcode-cli.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

"$root/scripts/build.sh" tool >&2
exec "$root/build/tool/bin/taper-gcode-cli" "$@"
