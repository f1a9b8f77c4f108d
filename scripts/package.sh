#!/usr/bin/env bash
# Builds the Debian package from a system-layout build:
#   scripts/package.sh        -> build/package/taper-gcode_<version>_<arch>.deb
# Install it with: sudo apt install ./build/package/taper-gcode_*.deb
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/ensure-packages.sh" cmake make g++ pkg-config libsimpleini-dev libicu-dev qt6-base-dev \
    nettle-dev dpkg-dev file
build="$root/build/package"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTAPER_SYSTEM_INSTALL=ON \
      -DCMAKE_INSTALL_PREFIX=/usr -DTAPER_BUILD_TESTS=OFF -DTAPER_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/taper-gcode_*.deb
