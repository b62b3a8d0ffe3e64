#!/bin/bash
# Installs what is missing, builds the game and starts it in a window.
# Arguments are passed to the game (for example --size 1280x592).
set -euo pipefail
source "$(dirname "$0")/setup.sh"

nyangjip_install_packages
build_dir=${NYANGJIP_BUILD_DIR:-$NYANGJIP_ROOT/build}
# The same configuration as the test command, so switching between them rebuilds nothing.
nyangjip_configure "$build_dir" -DNYANGJIP_SANITIZE=OFF
cmake --build "$build_dir" -j"$(nproc)" --target nyangjip
exec "$build_dir/nyangjip" "$@"
