#!/usr/bin/env bash
# Installs the game, and plays it in a real window from the title through a round to a save on disk.
# usage: tests/window.sh BUILD_FOLDER, on an X display
source "$(dirname "$0")/window-common.sh"

# tap X Y, on the stage of 640 x 1136
tap() {
    xdotool mousemove --window "$WINDOW" $(($1 * WIDTH / 640)) $(($2 * HEIGHT / 1136)) click 1
    sleep 1.5
}

start_afresh

if second=$(DISPLAY= timeout 20 "$home/bin/zentavio" 2>&1) || [[ $second != *"already running"* ]]; then
    fail "a second instance was not refused"
fi

tap 320 690 # sign in
await 10 "the sign-in" is_signed_in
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
await_clean_end
[ ! -s "$home/errors" ] || fail "the game warned"
echo "$TEST test: passed"
