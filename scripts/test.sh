#!/bin/bash
# Installs what is missing, then builds and runs every test twice: a normal
# build in build/ and an AddressSanitizer + UndefinedBehaviorSanitizer build
# in build-asan/ (the presets normal and sanitize of CMakePresets.json), and
# checks the format of the files the change touches. Prints the time of each stage.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
cd "$NYANGJIP_ROOT"

jobs=$(nproc)
started=$SECONDS

# Runs one stage and prints how long it took.
stage()
{
    local name=$1
    shift
    local from=$SECONDS
    echo "test: $name"
    "$@"
    echo "test: $name took $((SECONDS - from)) s"
}

stage "set-up" nyangjip_install_packages

format_failed=0
if command -v clang-format >/dev/null; then
    # A format fault is reported at the end, so that it hides no test result.
    stage "format check" bash scripts/check_format.sh || format_failed=1
fi

for preset in normal sanitize; do
    stage "$preset: configure" cmake --preset "$preset"
    stage "$preset: build" cmake --build --preset "$preset" -j"$jobs"
    stage "$preset: test" ctest --preset "$preset" -j"$jobs"
done

echo "test: every test passed in both builds, in $((SECONDS - started)) s"
if [ "$format_failed" -ne 0 ]; then
    echo "test: files that the change touches do not follow .clang-format (see the format check above)"
    exit 1
fi
