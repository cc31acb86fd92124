# What the tests of the real program share. It installs the build folder "$1" into a home of its own.
set -euo pipefail

home=$(mktemp -d)
trap 'kill -KILL $(jobs -p) 2>/dev/null || true; rm -rf "$home"' EXIT
cmake --install "$1" --prefix "$home" >/dev/null
export XDG_DATA_HOME=$home/data SDL_AUDIODRIVER=dummy LANGUAGE=en LC_ALL=C.UTF-8
readonly TEST=$(basename "$0" .sh)
cd /

fail() {
    echo "$TEST test: $1" >&2
    cat "$home/errors" >&2
    exit 1
}

# await SECONDS WHAT COMMAND...
await() {
    local deadline=$((SECONDS + $1)) what=$2
    shift 2
    until "$@"; do
        ((SECONDS < deadline)) || fail "waited in vain for $what"
        sleep 0.2
    done
}

saved() { grep -qs "$1" "$XDG_DATA_HOME/Zentavio/UserData.json"; }
is_signed_in() { saved '"isAuthedForLeaderBoard": true'; }
has_quit() { ! kill -0 "$game" 2>/dev/null; }

# Starts the game for the first time, and sets WINDOW, WIDTH and HEIGHT once it shows its title.
start_afresh() {
    rm -rf "$XDG_DATA_HOME"
    "$home/bin/zentavio" 2>"$home/errors" &
    game=$!
    await 30 "the title" saved '"countryCode": "'
    eval "$(xdotool search --sync --onlyvisible --name '^Zentavio$' getwindowgeometry --shell)"
}

await_clean_end() {
    await 10 "the game to quit" has_quit
    wait "$game" || fail "the game ended with an error"
}
