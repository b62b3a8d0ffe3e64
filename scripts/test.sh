#!/bin/bash
# Installs what is missing, then builds and runs every test twice: a normal
# build in build/ and an AddressSanitizer + UndefinedBehaviorSanitizer build
# in build-asan/.
set -euo pipefail
source "$(dirname "$0")/setup.sh"

nyangjip_install_packages
build_dir=${NYANGJIP_BUILD_DIR:-$NYANGJIP_ROOT/build}
asan_dir=${NYANGJIP_ASAN_BUILD_DIR:-$NYANGJIP_ROOT/build-asan}
jobs=$(nproc)

echo "test: normal build in $build_dir"
nyangjip_configure "$build_dir" -DNYANGJIP_SANITIZE=OFF
cmake --build "$build_dir" -j"$jobs"
ctest --test-dir "$build_dir" --output-on-failure -j"$jobs"

echo "test: sanitizer build in $asan_dir"
nyangjip_configure "$asan_dir" -DNYANGJIP_SANITIZE=ON
cmake --build "$asan_dir" -j"$jobs"
ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1} \
UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1} \
    ctest --test-dir "$asan_dir" --output-on-failure -j"$jobs"
echo "test: every test passed in both builds"
