#!/usr/bin/env bash
# Generates the locales the tests run under when they are missing: a decimal
# comma (de_DE), Turkish case rules (tr_TR) and a two-byte decimal separator
# (ps_AF). Needs the locales package; runs localedef as root.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/ensure-packages.sh" locales
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
for name in de_DE tr_TR ps_AF; do
    if ! locale -a 2>/dev/null | grep -qx "$name.utf8"; then
        "${as_root[@]}" localedef -i "$name" -f UTF-8 "$name.UTF-8"
    fi
done
