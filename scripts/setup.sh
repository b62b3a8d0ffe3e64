#!/bin/bash
# Installs the Debian packages the game needs to build, run and test,
# skipping those already installed. Sourced by play.sh, test.sh and fuzz.sh.
# clang with its runtime libraries (libFuzzer, the sanitizers) and llvm's
# symbolizer build the fuzz targets and name the lines of their reports.
# The builds themselves are described by CMakePresets.json.
# The @twemoji/svg icons come from npm and are installed into the build
# tree when CMake configures it.
set -euo pipefail

NYANGJIP_PACKAGES=(
    build-essential g++ cmake ninja-build lld pkg-config clang-format
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
    nlohmann-json3-dev googletest libgtest-dev libbenchmark-dev
    fonts-nanum npm
    clang libclang-rt-dev llvm
)

nyangjip_missing_packages()
{
    local package
    for package in "${NYANGJIP_PACKAGES[@]}"; do
        # npm may come with a Node.js installed outside Debian's packages, which conflicts with Debian's npm.
        if [ "$package" = npm ] && command -v npm >/dev/null; then
            continue
        fi
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            echo "$package"
        fi
    done
}

nyangjip_install_packages()
{
    local missing
    missing=$(nyangjip_missing_packages)
    if [ -z "$missing" ]; then
        echo "setup: every Debian package is installed"
        return 0
    fi
    local as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        as_root=(sudo)
    fi
    echo "setup: installing" $missing
    "${as_root[@]}" apt-get update
    # shellcheck disable=SC2086
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
}

# Configures the build folder of a preset; extra arguments go to CMake. A
# folder that an older set-up configured with Make instead of Ninja is
# configured afresh (CMake refuses to switch generators otherwise).
nyangjip_configure()
{
    local preset=$1 build_dir=$2
    shift 2
    local fresh=()
    if [ -f "$build_dir/CMakeCache.txt" ] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$build_dir/CMakeCache.txt"; then
        echo "setup: $build_dir was configured for another generator; configuring it afresh"
        fresh=(--fresh)
    fi
    cmake -S "$NYANGJIP_ROOT" --preset "$preset" "${fresh[@]}" "$@"
}

NYANGJIP_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
