#!/bin/bash
# Installs what is missing, builds the game and starts it in a window.
# Arguments are passed to the game (for example --size 1280x592).
set -euo pipefail
source "$(dirname "$0")/setup.sh"

nyangjip_install_packages
build_dir=${NYANGJIP_BUILD_DIR:-$NYANGJIP_ROOT/build}
nyangjip_build "$build_dir" -DCMAKE_BUILD_TYPE=Release -DNYANGJIP_TESTS=OFF -DNYANGJIP_BENCH=OFF
exec "$build_dir/nyangjip" "$@"
