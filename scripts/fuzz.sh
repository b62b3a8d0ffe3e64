#!/bin/bash
# Runs each fuzz target of fuzz/ for SECONDS (default 60) over a copy of its
# seed corpus in fuzz/corpus/<target>, so that the repository is not written.
# Builds the fuzz preset of CMakePresets.json first (clang with libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer) in build-fuzz/. Exits 1
# when a target crashes, leaks, hangs or stops on a sanitizer report, after
# printing the report and the input that does it, kept in build-fuzz/crashes/.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
cd "$NYANGJIP_ROOT"

seconds=${1:-60}
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -lt 1 ]; then
    echo "usage: bash scripts/fuzz.sh [SECONDS]  (each target runs that long; default 60)" >&2
    exit 2
fi
targets=(save_load content_load driver_line)

nyangjip_install_packages
if [ ! -f build-fuzz/CMakeCache.txt ]; then
    nyangjip_configure fuzz build-fuzz
fi
cmake --build --preset fuzz -j"$(nproc)"

work=$(mktemp -d "${TMPDIR:-/tmp}/nyangjip-fuzz-XXXXXX")
trap 'rm -rf "$work"' EXIT
crashes=build-fuzz/crashes
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:symbolize=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

failed=0
for target in "${targets[@]}"; do
    cp -r "fuzz/corpus/$target" "$work/$target"
    mkdir -p "$work/$target-found"
    echo "fuzz: $target for $seconds s"
    started=$SECONDS
    # -timeout: one input that takes this long is a hang; the save target
    # builds a whole game scene per accepted input, a few milliseconds.
    status=0
    "build-fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$work/$target-found/" "$work/$target" \
        >"$work/$target.log" 2>&1 || status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$target.log" | tail -n 1)
    if [ "$status" -eq 0 ] && [ -z "$(ls -A "$work/$target-found")" ]; then
        echo "fuzz: $target ran ${runs:-?} inputs in $((SECONDS - started)) s, nothing found"
        continue
    fi
    failed=1
    mkdir -p "$crashes/$target"
    # The report without libFuzzer's progress lines and the library frames;
    # template names make some stack lines thousands of characters long.
    grep -v -E -e '^#[0-9]+ +(NEW|REDUCE|pulse|INITED|RELOAD)' -e '^ *#[0-9]+ 0x[0-9a-f]+ in (std::|__|fuzzer::)' \
        "$work/$target.log" | tail -n 60 | cut -c 1-300
    echo "fuzz: $target failed (exit $status) after ${runs:-?} inputs"
    for found in "$work/$target-found"/*; do
        [ -e "$found" ] || continue
        cp "$found" "$crashes/$target/"
        echo "fuzz: reproducer $crashes/$target/$(basename "$found")" \
            "(run: build-fuzz/fuzz/fuzz_$target $crashes/$target/$(basename "$found"))"
    done
done
exit "$failed"
