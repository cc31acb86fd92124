#!/usr/bin/env bash
# Runs the game where things are against it: no OpenGL, a wide window, a stolen focus, sound that hangs,
# a window that is minimised under a press, and clicks that bring the window back.
# usage: tests/odd-desktop.sh BUILD_FOLDER, on an X display of 1920 x 1080 without GLX or a window manager
source "$(dirname "$0")/window-common.sh"

# The disk driver on a pipe stands for a sound server. While nobody has the pipe open, it never answers.
mkfifo "$home/pipe"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$home/pipe SDL_DISKAUDIODELAY=0
start_afresh
grep -q 'does not answer' "$home/errors" || fail "the game did not say why it is silent"
! grep -q 'cannot load' "$home/errors" || fail "the game blamed its sound files"

# The screen is now 600 x 900, from x = 500.
xdotool windowmove "$WINDOW" 0 0 windowsize --sync "$WINDOW" 1600 900 windowfocus --sync "$WINDOW" sleep 1
xdotool mousemove 490 547 click 1 sleep 1
! is_signed_in || fail "a press beside the screen counted"

root=$(xdotool search --maxdepth 0 --name '')
xdotool mousedown 1 sleep 0.3 windowfocus "$root" sleep 0.5 mousemove 1800 1000 mouseup 1
xdotool mousemove 800 547 click 1
await 10 "the first click after a release elsewhere" is_signed_in
kill "$game"
await_clean_end

# Open but unread, the pipe is a server that answers and then stands still.
exec 3<>"$home/pipe"
start_afresh
kill "$game"
await_clean_end

# A window manager lets a press go with its minimised window. SDL, which sees the pointer outside for a while,
# then takes it to stay there until it moves inside again.
openbox --startup "touch $home/managed" >/dev/null 2>&1 &
wm=$!
await 10 "the window manager" test -e "$home/managed"
start_afresh
x=$((X + WIDTH / 2)) y=$((Y + HEIGHT * 690 / 1136)) # sign in
xdotool mousemove $x $y mousedown 1 sleep 0.3 windowminimize "$WINDOW" sleep 0.5 mousemove 1800 1000 sleep 1 mouseup 1
xdotool sleep 0.5 windowactivate "$WINDOW" sleep 1 mousemove $x $y sleep 0.3 click 1
await 10 "the first click after a press in a minimised window" is_signed_in

# click_from_elsewhere X Y, on the stage of 640 x 1136, with the focus on another window until the click
click_from_elsewhere() {
    xdotool windowactivate --sync "$other" sleep 0.5
    xdotool mousemove $((X + $1 * WIDTH / 640)) $((Y + $2 * HEIGHT / 1136)) click 1 sleep 1.5
}

# The click that gives the focus back counts, and only once: it opens the settings, mutes the music (which a
# second click would undo) and closes them again, which saves.
LC_ALL=C xmessage -title other -geometry +0+0 'another window' &
messenger=$!
other=$(xdotool search --sync --name '^other$')
click_from_elsewhere 570 1060
click_from_elsewhere 320 550
click_from_elsewhere 569 348
await 10 "the music to be muted by one click" saved '"isBGMMuted": true'
kill "$game"
await_clean_end
kill "$messenger" "$wm"
wait "$wm" || true
echo "$TEST test: passed"
