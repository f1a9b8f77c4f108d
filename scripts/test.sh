#!/usr/bin/env bash
# Builds everything and runs every test.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

"$root/scripts/build.sh" all
# The package test builds and checks the Debian package with these, the
# setup sheet's test reads its PDF back with pdftotext, and the locale
# tests need their locales.
"$root/scripts/ensure-packages.sh" dpkg-dev file lintian desktop-file-utils appstream poppler-utils
"$root/scripts/ensure-locales.sh"

# The tests under AddressSanitizer and UndefinedBehaviorSanitizer, leaks
# checked in every one, the window's included.
"$root/scripts/build.sh" sanitize
(
    cd "$root/build/sanitize"
    export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
    ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j "$(nproc)" -L core
    ASAN_OPTIONS=detect_leaks=1 QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" -L window
)

# Each fuzz target for a short, bounded time.
"$root/scripts/fuzz.sh" "${FUZZ_SECONDS:-30}"

# Every test of the ordinary build, last, so its summary closes the run.
cd "$root/build/all"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
