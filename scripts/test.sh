#!/usr/bin/env bash
# Builds everything and runs every test.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

"$root/scripts/build.sh" all
# The package test builds and checks the Debian package with these, and
# the locale tests need their locales.
"$root/scripts/ensure-packages.sh" dpkg-dev file lintian desktop-file-utils appstream
"$root/scripts/ensure-locales.sh"
cd "$root/build/all"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
