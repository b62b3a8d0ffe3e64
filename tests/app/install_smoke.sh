#!/bin/bash
# Installs the built game into a fresh prefix and runs the installed driver
# from an unrelated folder: the game must find everything in its own
# <prefix>/share/nyangjip, and nothing through a path into the source or the
# build tree. Usage: install_smoke.sh CMAKE BUILD_DIR
set -euo pipefail
cmake=$1
build=$(cd "$2" && pwd -P)
source=$(cd "$(dirname "$0")/../.." && pwd -P)
work=$(cd "$(mktemp -d)" && pwd -P)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
fail() { echo "$@"; exit 1; }

"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 \
    || { cat "$work/install.log"; fail "cmake --install failed"; }

game=$prefix/bin/nyangjip
share=$prefix/share/nyangjip
for file in "$game" "$share/content/house.json" "$share/content/services.json" "$share/art/manifest.json" \
    "$share/art/sounds/music.wav" "$share/fonts/NanumSquareRoundR.ttf" "$share/fonts/NanumSquareRoundB.ttf" \
    "$prefix/share/icons/hicolor/scalable/apps/nyangjip.svg" "$prefix/share/applications/nyangjip.desktop"; do
    [ -f "$file" ] || fail "the install has no $file"
done
[ -d "$share/twemoji" ] || fail "the install has no twemoji folder"
links=$(find "$prefix" -type l)
[ -z "$links" ] || fail "the install holds links instead of copies: $links"

entry=$prefix/share/applications/nyangjip.desktop
for line in '[Desktop Entry]' 'Name=Nyangjip' 'Name[ko]=냥집' 'Categories=Game;' 'Icon=nyangjip' \
    "Exec=\"$prefix/bin/nyangjip\""; do
    grep -qxF "$line" "$entry" || { cat "$entry"; fail "the desktop entry lacks the line $line"; }
done
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/nyangjip.svg" || fail "the icon is not an SVG"

# No string of the program names the source or the build tree.
for tree in "$source" "$build"; do
    if readelf -p .rodata "$game" | grep -qF "$tree"; then
        fail "the installed game has $tree compiled in"
    fi
done

run=$work/elsewhere
mkdir "$run"
cd "$run"
# The installed game opens at the title; its start button loads the house
# after a second of game time.
commands='{"cmd":"ui"}
{"cmd":"tap","name":"StartButton"}
{"cmd":"step","seconds":1}
{"cmd":"state"}
{"cmd":"screenshot","path":"shot.png"}
{"cmd":"quit"}'
echo "$commands" | "$game" --drive --headless --data-dir "$work/data" >answers 2>log \
    || { cat log; fail "the installed game stopped with an error"; }

[ "$(wc -l <answers)" -eq 6 ] || { cat answers log; fail "expected 6 answer lines"; }
if grep -qv '^{"ok":true' answers; then
    cat answers; fail "a command failed"
fi
head -n 1 answers | grep -q '"name":"StartButton"' || fail "the title does not list its start button"
grep -q '"scene":"Game"' answers || fail "the start button did not load the game scene"
[ "$(head -c 8 shot.png | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "shot.png is not a PNG"
if grep -qiE 'cannot|not found|failed|no sprite' log; then
    cat log; fail "the installed game could not read one of its files"
fi

# --scene Game starts straight in the house, as tools do.
printf '{"cmd":"step","seconds":1}\n{"cmd":"state"}\n{"cmd":"quit"}\n' \
    | "$game" --drive --headless --data-dir "$work/data" --scene Game >answers 2>log \
    || { cat log; fail "the installed game with --scene Game stopped with an error"; }
grep -q '"scene":"Game","time":1.0,"frame":60' answers || { cat answers; fail "--scene Game did not start in the house"; }

# Without its share folder the installed game says what it looked for, and stops.
mv "$share" "$work/moved"
if "$game" --drive --headless --data-dir "$work/data" </dev/null >/dev/null 2>log; then
    fail "the installed game started without its resources"
fi
grep -qF "$share does not exist" log || { cat log; fail "the message does not name $share"; }

# --resources names the moved folder.
echo '{"cmd":"quit"}' | "$game" --drive --headless --data-dir "$work/data" --resources "$work/moved" >answers 2>log \
    || { cat log; fail "--resources did not find the moved folder"; }
grep -q '^{"ok":true' answers || fail "the game with --resources did not answer"
echo "the installed game went from its title into the house from $run and wrote a PNG"
