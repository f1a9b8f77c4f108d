#!/usr/bin/env bash
# Configures and builds into a folder of ./build.
#   build.sh tool    the programs alone, into build/tool
#   build.sh all     programs, tests and benchmarks, into build/all
#   build.sh sanitize  programs and tests under ASan and UBSan, into build/sanitize
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
scope="${1:-all}"

tool_packages=(cmake make g++ pkg-config libsimpleini-dev libicu-dev qt6-base-dev libqscintilla2-qt6-dev nettle-dev)
case "$scope" in
    tool) packages=("${tool_packages[@]}"); options=(-DTAPER_BUILD_TESTS=OFF -DTAPER_BUILD_BENCH=OFF) ;;
    all) packages=("${tool_packages[@]}" libgtest-dev libbenchmark-dev clang-format-14); options=() ;;
    sanitize) packages=("${tool_packages[@]}" libgtest-dev clang-format-14); options=(-DTAPER_SANITIZE=ON -DTAPER_BUILD_BENCH=OFF) ;;
    *) echo "usage: build.sh tool|all|sanitize" >&2; exit 2 ;;
esac

# CI stops at any warning; a local build shows them and goes on.
if [[ "${CI:-}" == true ]]; then
    options+=(-DTAPER_WARNINGS_AS_ERRORS=ON)
fi

"$root/scripts/ensure-packages.sh" "${packages[@]}"
build="$root/build/$scope"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "${options[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)"
