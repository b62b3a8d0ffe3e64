#!/bin/bash
# Prints the game's speed figures beside their floors (the bare work of the
# same kind, with the same libraries), interleaved in one run:
#
#   bash bench/floors.sh [ROUNDS]
#
# Run it after the README's build (it builds the measuring programs into
# build/ if they are missing). The windowed figures need a display: the one in
# DISPLAY, else a virtual one from Xvfb when it is installed; without either
# they are left out. The machine's load is printed first, since every figure
# moves with it.
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
build="$repo/build"
rounds=${1:-7}

cmake --build "$build" --target nyangjip nyangjip_bench nyangjip_floor_app nyangjip_floors >/dev/null

window=()
xvfb_pid=""
cleanup() { [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true; }
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ] && command -v Xvfb >/dev/null; then
    display=":$((90 + RANDOM % 100))"
    Xvfb "$display" -screen 0 2400x1200x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    sleep 1
    export DISPLAY="$display"
fi
if [ -n "${DISPLAY:-}" ]; then
    window=(--window)
else
    echo "floors: no display and no Xvfb: the windowed figures are left out"
fi

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
"$build/bench/nyangjip_floors" --game "$build/nyangjip" --floor-app "$build/bench/nyangjip_floor_app" \
    --bench "$build/bench/nyangjip_bench" --rounds "$rounds" "${window[@]}"
