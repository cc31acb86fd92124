#!/usr/bin/env bash
# Installs the game, and plays it in a real window from the title through a round to a save on disk.
# usage: tests/window.sh BUILD_FOLDER, on an X display
set -euo pipefail

home=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$home"' EXIT
cmake --install "$1" --prefix "$home" >/dev/null
export XDG_DATA_HOME=$home/data SDL_AUDIODRIVER=dummy LANGUAGE=en LC_ALL=C.UTF-8
cd /

fail() {
    echo "window test: $1" >&2
    cat "$home/errors" >&2
    exit 1
}

# await SECONDS WHAT COMMAND...
await() {
    local deadline=$((SECONDS + $1)) what=$2
    shift 2
    until "$@"; do
        ((SECONDS < deadline)) || fail "waited in vain for $what"
        sleep 0.5
    done
}

saved() { grep -qs "$1" "$XDG_DATA_HOME/Zentavio/UserData.json"; }
has_quit() { ! kill -0 "$game" 2>/dev/null; }

# tap X Y, on the stage of 640 x 1136
tap() {
    xdotool mousemove --window "$WINDOW" $(($1 * WIDTH / 640)) $(($2 * HEIGHT / 1136)) click 1
    sleep 1.5
}

"$home/bin/zentavio" 2>"$home/errors" &
game=$!
await 30 "the title" saved '"countryCode": "'
eval "$(xdotool search --sync --onlyvisible --name '^Zentavio$' getwindowgeometry --shell)"

if second=$(DISPLAY= timeout 20 "$home/bin/zentavio" 2>&1) || [[ $second != *"already running"* ]]; then
    fail "a second instance was not refused"
fi

tap 320 690 # sign in
await 10 "the sign-in" saved '"isAuthedForLeaderBoard": true'
tap 320 660 # training
tap 320 504 # calculation
tap 320 980 # O.K
tap 320 992 # START
for _ in {1..34}; do
    tap 218 763 # the first key, which is right now and then
done
await 90 "the result" saved '"levelUpTic": 1'
saved '"highScore": [1-9]' || fail "the round scored nothing"

tap 434 880 # home
xdotool key Escape
sleep 1
tap 196 631 # quit
await 10 "the game to quit" has_quit
wait "$game" || fail "the game ended with an error"
[ ! -s "$home/errors" ] || fail "the game warned"
echo "window test: passed"
