#!/bin/bash
# Installs what is missing, builds the game and starts it in a window.
# Arguments are passed to the game (for example --size 1280x592).
set -euo pipefail
source "$(dirname "$0")/setup.sh"

nyangjip_install_packages
# The preset of the test command's normal build, so switching between them rebuilds nothing.
nyangjip_configure normal "$NYANGJIP_ROOT/build"
cmake --build "$NYANGJIP_ROOT/build" -j"$(nproc)" --target nyangjip
exec "$NYANGJIP_ROOT/build/nyangjip" "$@"
