#!/bin/bash
# Plays HOURS (default 10) of game time on a new game, from the title screen
# on, through the automation driver, headless, in fast steps, and reports at
# each hour the game's memory (VmRSS from /proc) and the cat's item pool; the
# last line says whether the memory stayed flat within 5 % from the first
# hour on and whether the pool ever went above its limits. Exits 1 when
# either did not hold or a command was refused. Uses build/nyangjip
# (building it if missing), or $NYANGJIP_BINARY.
#
# The player keeps the auto-click buff on, which taps the cat three times a
# second: whenever it has run out, the buff's menu button and the offer's
# start button start it again. Every five seconds a swipe over the floor
# around the cat collects what it dropped. The pool and the buff are looked
# at once a minute of game time, and every ten seconds when the buff is due
# to run out.
set -euo pipefail
cd "$(dirname "$0")/.."

hours=${1:-10}
if ! [[ "$hours" =~ ^[0-9]+$ ]] || [ "$hours" -lt 1 ]; then
    echo "usage: bash scripts/soak.sh [HOURS]  (whole hours of game time; default 10)" >&2
    exit 2
fi
binary=${NYANGJIP_BINARY:-build/nyangjip}
if [ ! -x "$binary" ]; then
    cmake --preset normal >/dev/null
    cmake --build --preset normal -j"$(nproc)" --target nyangjip
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/nyangjip-soak-XXXXXX")
game_pid=""
cleanup()
{
    if [ -n "$game_pid" ] && kill -0 "$game_pid" 2>/dev/null; then
        kill "$game_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# The soak is about long play, not the tutorial: it plays on resources of its
# own whose tutorial switch is on (the designers' DebugOnBoardPass), beside
# links to the game's pictures, sounds and fonts.
resources=$(cd "$(dirname "$binary")" && pwd)/resources
mkdir -p "$work/resources"
cp -r "$resources/content/." "$work/resources/content"
sed -i 's/"DebugOnBoardPass": false/"DebugOnBoardPass": true/' "$work/resources/content/onboarding.json"
for part in "$resources"/*; do
    [ "$(basename "$part")" = content ] || ln -s "$(readlink -f "$part")" "$work/resources/$(basename "$part")"
done

width=2337
height=1080
coproc GAME {
    exec "$binary" --drive --headless --data-dir "$work/data" --resources "$work/resources" --seed 1 \
        --size "${width}x${height}" 2>"$work/log"
}
game_pid=$GAME_PID
# Copies of the coprocess's pipes: bash closes its own in command substitutions.
exec {to_game}>&"${GAME[1]}" {from_game}<&"${GAME[0]}"

# One command, its one answer.
ask()
{
    printf '%s\n' "$1" >&"$to_game"
    local answer
    IFS= read -r answer <&"$from_game"
    printf '%s\n' "$answer"
}

# Sends a batch of commands and reads their answers; fails on a refusal.
play()
{
    local batch=$1 count=$2
    printf '%s' "$batch" >&"$to_game" &
    local answers
    answers=$(head -n "$count" <&"$from_game")
    wait $!
    local refused
    refused=$(printf '%s\n' "$answers" | grep -v -e '"ok":true' -e 'no visible object named CatItemHolder item' \
        -e 'the pointer is not pressed' || true)
    if [ -n "$refused" ] || [ "$(printf '%s\n' "$answers" | wc -l)" -ne "$count" ]; then
        printf '%s\n' "$refused" | head -n 3 >&2
        echo "soak: the game refused a command; the end of its log:" >&2
        tail -n 20 "$work/log" >&2
        exit 1
    fi
}

number()
{
    sed -n "s/.*\"$1\":\\(-\\{0,1\\}[0-9.e+]*\\).*/\\1/p" <<<"$2"
}

rss_kb()
{
    awk '/^VmRSS:/ { print $2 }' "/proc/$game_pid/status"
}

# The game opens on its title screen; its start button loads the house.
ask '{"cmd":"step","seconds":1}' >/dev/null
if ask '{"cmd":"state"}' | grep -q '"scene":"Title"'; then
    ask '{"cmd":"tap","name":"StartButton"}' >/dev/null
    ask '{"cmd":"step","seconds":3}' >/dev/null
fi
if ! ask '{"cmd":"state"}' | grep -q '"scene":"Game"'; then
    echo "soak: the game did not reach the house" >&2
    exit 1
fi
cat_rect=$(ask '{"cmd":"ui"}' | sed -n 's/.*"path":"House\/Cat","kind":"world","rect":\[\([^]]*\)\].*/\1/p')
if [ -z "$cat_rect" ]; then
    echo "soak: the cat is not in the ui listing" >&2
    exit 1
fi
read -r cat_x cat_y <<<"$(awk -F, '{ printf "%d %d\n", $1 + $3 / 2, $2 + $4 / 2 }' <<<"$cat_rect")"

# Ten seconds of play, 600 frames: two swipes that start on the first item
# the ui lists and run in rows over the floor around the cat, where its drops
# land, each after the frames that make up its five seconds. With nothing on
# the floor the press and the release are refused.
swipe="{\"cmd\":\"press\",\"name\":\"CatItemHolder item\"}"$'\n'
swipe_frames=2
for row in -10 40 90; do
    for step in $(seq 0 12); do
        swipe+="{\"cmd\":\"move\",\"x\":$((cat_x - 300 + step * 50)),\"y\":$((cat_y + row))}"$'\n'
        swipe_frames=$((swipe_frames + 1))
    done
done
swipe+=$'{"cmd":"release"}\n'
wait_command="{\"cmd\":\"frames\",\"n\":$((300 - swipe_frames))}"$'\n'
ten_seconds="$wait_command$swipe$wait_command$swipe"
ten_seconds_commands=$((2 * (1 + swipe_frames)))

pool_over=""
buffs=0
batches=0
buff_due=0
most_made=0
most_floor=0
first_rss=""
least_rss=""
most_rss=""
started=$SECONDS
echo "soak: hour 0: rss $(rss_kb) kB"
for hour in $(seq 1 "$hours"); do
    while :; do
        play "$ten_seconds" "$ten_seconds_commands"
        batches=$((batches + 1))
        # The state is costly (it gathers a whole save): once a minute, and
        # every ten seconds once the buff's three minutes are nearly up.
        if [ $((batches % 6)) -ne 0 ] && [ "$batches" -lt "$buff_due" ]; then
            continue
        fi
        state=$(ask '{"cmd":"state"}')
        if ! grep -q '"isAdBuffOn":true' <<<"$state"; then
            play $'{"cmd":"tap","name":"ADMenuButton"}\n{"cmd":"step","seconds":0.5}\n{"cmd":"tap","name":"StartBuffButton"}\n' 3
            buffs=$((buffs + 1))
            buff_due=$((batches + 18))
        fi
        pool=$(sed -n 's/.*"itemPool":{\([^}]*\)}.*/\1/p' <<<"$state")
        made=$(number made "$pool")
        taken=$(number taken "$pool")
        max_size=$(number maxSize "$pool")
        on_floor=$(number onFloor "$pool")
        floor_limit=$(number floorLimit "$pool")
        if [ -z "$made" ] || [ -z "$on_floor" ]; then
            echo "soak: the state answer has no itemPool" >&2
            exit 1
        fi
        [ "$made" -gt "$most_made" ] && most_made=$made
        [ "$on_floor" -gt "$most_floor" ] && most_floor=$on_floor
        if [ "$made" -gt "$max_size" ] || [ "$on_floor" -gt "$floor_limit" ]; then
            pool_over+=" hour $hour: made $made of $max_size, $on_floor on the floor of $floor_limit;"
        fi
        time=$(number time "$state")
        if awk -v t="$time" -v h="$hour" 'BEGIN { exit !(t >= h * 3600) }'; then
            break
        fi
    done
    rss=$(rss_kb)
    money=$(sed -n 's/.*"playerInfo":{"money":\([0-9-]*\).*/\1/p' <<<"$state")
    echo "soak: hour $hour: game time ${time} s, rss $rss kB, pool made $made (limit $max_size), taken $taken," \
        "on the floor $on_floor (limit $floor_limit), money $money, buff started $buffs times," \
        "$((SECONDS - started)) s so far"
    [ -z "$first_rss" ] && first_rss=$rss least_rss=$rss most_rss=$rss
    [ "$rss" -lt "$least_rss" ] && least_rss=$rss
    [ "$rss" -gt "$most_rss" ] && most_rss=$rss
done
ask '{"cmd":"quit"}' >/dev/null
wait "$game_pid" || true
game_pid=""

growth=$(awk -v lo="$least_rss" -v hi="$most_rss" 'BEGIN { printf "%.1f", (hi - lo) * 100 / lo }')
flat=$(awk -v g="$growth" 'BEGIN { print (g <= 5) ? "yes" : "no" }')
echo "soak: $hours h of game time in $((SECONDS - started)) s; memory flat within 5 %: $flat" \
    "(rss from $least_rss to $most_rss kB over hours 1 to $hours, $growth %);" \
    "pool above its limit: ${pool_over:-never} (most made $most_made, most on the floor $most_floor)"
[ "$flat" = yes ] && [ -z "$pool_over" ]
