#!/bin/bash
# Installs the Debian packages the game needs to build, run and test,
# skipping those already installed. Sourced by play.sh and test.sh.
# The builds themselves are described by CMakePresets.json.
# The @twemoji/svg icons come from npm and are installed into the build
# tree when CMake configures it.
set -euo pipefail

NYANGJIP_PACKAGES=(
    build-essential g++ cmake ninja-build lld pkg-config clang-format
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
    nlohmann-json3-dev googletest libgtest-dev libbenchmark-dev
    fonts-nanum npm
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

NYANGJIP_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
