#!/bin/bash
# The two guards of the layers, tried on small trees of our own: the folder
# check refuses an include of a later folder and takes one of an earlier, and
# a layer's include root does not reach the layer above it.
set -euo pipefail
source_dir=$1
compiler=$2
build_dir=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

check()
{
    cmake -DSOURCE_DIR="$work/tree" -P "$source_dir/cmake/CheckLayers.cmake" >"$work/out" 2>&1
}

mkdir -p "$work/tree/src/player" "$work/tree/src/house"
printf '#pragma once\n' >"$work/tree/src/house/House.h"
printf '#pragma once\n' >"$work/tree/src/player/Player.h"

printf '#include "player/Player.h"\n' >"$work/tree/src/house/Room.cpp"
check || { echo "the folder check refused an include of an earlier folder:"; cat "$work/out"; exit 1; }

printf '#include "house/House.h"\n' >"$work/tree/src/player/Inventory.cpp"
if check; then
    echo "the folder check took an include of a later folder"; exit 1
fi
grep -q "src/player/Inventory.cpp: 'player' may not include 'house'" "$work/out" \
    || { echo "the folder check's message does not name the file and the folders:"; cat "$work/out"; exit 1; }

printf '#include "house/House.h"\n' >"$work/upward.cpp"
if "$compiler" -std=c++20 -fsyntax-only -I"$build_dir/layers/core" "$work/upward.cpp" 2>"$work/out"; then
    echo "the core's include root reaches the features"; exit 1
fi
grep -q "house/House.h: No such file" "$work/out" \
    || { echo "the core's include root failed for another reason:"; cat "$work/out"; exit 1; }
"$compiler" -std=c++20 -E -I"$build_dir/layers/features" "$work/upward.cpp" >/dev/null 2>"$work/out" || true
if grep -q "house/House.h: No such file" "$work/out"; then
    echo "the features' include root does not hold the house"; exit 1
fi
echo "the folder check and the include roots keep the layers"
