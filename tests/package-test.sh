#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a scratch folder and runs the
# unpacked headless command from another folder with a scratch home: it must
# find the shipped catalogue under share/ and the per-user settings. Then the
# shipped desktop entry and metainfo validate, and lintian finds no error.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
deb="$("$root/scripts/package.sh" | tail -n1)"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
dpkg-deb -x "$deb" "$scratch/root"
mkdir -p "$scratch/home" "$scratch/config/taper-gcode" "$scratch/elsewhere"
printf '[Quillbrook]\nTaperSize=3\nStartpointX=31\n' > "$scratch/config/taper-gcode/Data.ini"

fail() { echo "package test: $*" >&2; exit 1; }
program="$(cd "$scratch/elsewhere" && HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" \
           "$scratch/root/usr/bin/taper-gcode-cli")"
grep -q '^(Taper to be Machined = MT 3 )$' <<<"$program" || fail "the shipped catalogue was not used"
grep -q '^(Start Point X31.0000 Z0.0000)$' <<<"$program" || fail "the per-user settings were not used"
# Without XDG_CONFIG_HOME the settings are under ~/.config.
mkdir -p "$scratch/home/.config/taper-gcode"
printf '[Quillbrook]\nStartpointX=32\n' > "$scratch/home/.config/taper-gcode/Data.ini"
program="$(cd "$scratch/elsewhere" && env -u XDG_CONFIG_HOME HOME="$scratch/home" "$scratch/root/usr/bin/taper-gcode-cli")"
grep -q '^(Start Point X32.0000 Z0.0000)$' <<<"$program" || fail "~/.config/taper-gcode/Data.ini was not used"

desktop-file-validate "$scratch"/root/usr/share/applications/*.desktop || fail "desktop entry"
appstreamcli validate --no-net "$scratch"/root/usr/share/metainfo/*.metainfo.xml || fail "metainfo"
lintian --no-tag-display-limit "$deb" 2>/dev/null | tee "$scratch/lintian"
! grep -q '^E:' "$scratch/lintian" || fail "lintian reports errors"
echo "package test: $deb installs its files where the programs find them"
