#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for SECONDS (default
# 30) on a copy of its seed corpus in fuzz/corpus/ (the settings target also
# on every golden case's Data.ini), with its dictionary fuzz/TARGET.dict
# where there is one, so a regression shows in the test command; a longer
# run: scripts/fuzz.sh 600.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-30}"
"$root/scripts/ensure-packages.sh" clang libclang-rt-14-dev cmake make pkg-config libsimpleini-dev libicu-dev qt6-base-dev \
    nettle-dev
build="$root/build/fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAPER_BUILD_FUZZERS=ON \
    -DTAPER_BUILD_TESTS=OFF -DTAPER_BUILD_BENCH=OFF >/dev/null
targets=(CatalogueFuzz LenientNumberFuzz NumberFormatFuzz SettingsFuzz ProgramFuzz)
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}" >/dev/null
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
# What a target finds (a crash, a slow or large input) is kept here, not in
# the folder the script was started from.
artifacts="$build/artifacts"
mkdir -p "$artifacts"
for target in "${targets[@]}"; do
    mkdir -p "$scratch/$target"
    cp -r "$root/fuzz/corpus/$target/." "$scratch/$target/" 2>/dev/null || true
    dictionary=()
    if [[ -f "$root/fuzz/$target.dict" ]]; then
        dictionary=(-dict="$root/fuzz/$target.dict")
    fi
    if [[ "$target" == SettingsFuzz ]]; then
        for settings in "$root"/tests/golden/*/Data.ini; do
            cp "$settings" "$scratch/$target/golden-$(basename "$(dirname "$settings")").ini"
        done
    fi
    # -rss_limit_mb: a generation of 10,000 passes per cycle is the most any
    # input can ask for, far below it.
    ASAN_OPTIONS=detect_leaks=1 "$build/bin/$target" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=20 \
        "${dictionary[@]}" -artifact_prefix="$artifacts/$target-" -print_final_stats=1 "$scratch/$target" 2>"$scratch/$target.log" || { tail -40 "$scratch/$target.log"; exit 1; }
    echo "$target: $(grep -E 'stat::number_of_executed_units' "$scratch/$target.log" | awk '{print $2}') runs in ${seconds} s, no finding"
done
