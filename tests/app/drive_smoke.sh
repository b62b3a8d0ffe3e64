#!/bin/bash
# Runs the built game under the driver the way a tool would: four commands
# on standard input must give four JSON answers and a PNG of the demo.
set -euo pipefail
binary=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

printf '{"cmd":"ui"}\n{"cmd":"step","seconds":1}\n{"cmd":"screenshot","path":"demo.png"}\n{"cmd":"quit"}\n' \
    | "$binary" --drive --headless --data-dir "$work/data" >answers 2>log

count=$(wc -l <answers)
if [ "$count" -ne 4 ]; then
    echo "expected 4 answer lines, got $count:"; cat answers; cat log; exit 1
fi
if grep -qv '^{"ok":true' answers; then
    echo "a command failed:"; cat answers; exit 1
fi
grep -q '"objects":\[{' answers || { echo "the ui answer lists no object"; cat answers; exit 1; }
grep -q '"time":1.0,"frame":60' answers || { echo "one second of steps did not reach time 1"; cat answers; exit 1; }
if [ "$(head -c 8 demo.png | od -An -tx1 | tr -d ' \n')" != "89504e470d0a1a0a" ]; then
    echo "demo.png is not a PNG"; exit 1
fi
echo "driver answered 4 lines and wrote a PNG"
