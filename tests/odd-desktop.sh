#!/usr/bin/env bash
# Runs the game where things are against it: no OpenGL, a wide window, a stolen focus, sound that hangs.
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
echo "$TEST test: passed"
