#!/bin/bash
# Installs what is missing, then builds and runs every test twice: a normal
# build in build/ and an AddressSanitizer + UndefinedBehaviorSanitizer build
# in build-asan/ (the presets normal and sanitize of CMakePresets.json), runs
# each fuzz target for 10 s (the fuzz preset, in build-fuzz/), and checks the
# format of the files the change touches. Prints the time of each stage.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
cd "$NYANGJIP_ROOT"

# --unity compiles the normal build in batches too, as the sanitizer build
# always is: twice as fast from scratch (CI), slower to rebuild after an edit,
# and its compile_commands.json lists the batches instead of the files.
normal_options=()
if [ "${1:-}" = "--unity" ]; then
    normal_options=(-DNYANGJIP_UNITY=ON)
fi
jobs=$(nproc)
started=$SECONDS
current_stage=""
stage_started=0
trap 'if [ -n "$current_stage" ]; then echo "test: $current_stage failed after $((SECONDS - stage_started)) s"; fi' EXIT

# Runs one stage and prints how long it took; a failing stage ends the run.
stage()
{
    current_stage=$1
    shift
    stage_started=$SECONDS
    echo "test: $current_stage"
    "$@"
    echo "test: $current_stage took $((SECONDS - stage_started)) s"
    current_stage=""
}

# A format fault is reported at the end, so that it hides no test result.
format_failed=0
check_format()
{
    bash scripts/check_format.sh || format_failed=1
}

stage "set-up" nyangjip_install_packages
if command -v clang-format >/dev/null; then
    stage "format check" check_format
fi

stage "normal: configure" nyangjip_configure normal build "${normal_options[@]}"
stage "normal: build" cmake --build --preset normal -j"$jobs"
stage "normal: test" ctest --preset normal -j"$jobs" -LE playthrough
# The whole game by taps, its report printed (the last line is for tools to read).
stage "normal: playthrough" ctest --preset normal -L playthrough --output-on-failure --verbose

stage "sanitize: configure" nyangjip_configure sanitize build-asan
stage "sanitize: build" cmake --build --preset sanitize -j"$jobs"
stage "sanitize: test" ctest --preset sanitize -j"$jobs"

# A short run of each fuzz target over its seed corpus; scripts/fuzz.sh SECONDS runs them longer.
stage "fuzz: configure" nyangjip_configure fuzz build-fuzz
stage "fuzz: build" cmake --build --preset fuzz -j"$jobs"
stage "fuzz: run" bash scripts/fuzz.sh 10

echo "test: every test passed in both builds and the fuzz targets found nothing, in $((SECONDS - started)) s"
if [ "$format_failed" -ne 0 ]; then
    echo "test: files that the change touches do not follow .clang-format (see the format check above)"
    exit 1
fi
