#!/usr/bin/env bash
# Checks what a player's machine gets: the packages, and the installed licences.
# usage: tests/packaging.sh BUILD_FOLDER
set -euo pipefail

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
project=$(dirname "$(readlink -f "$0")")/..

fail() {
    echo "packaging test: $1" >&2
    exit 1
}

# stand_in PROGRAM SCRIPT
stand_in() {
    printf '#!/bin/sh\n%s\n' "$2" >"$home/bare/$1"
    chmod +x "$home/bare/$1"
}

# installed_by COMMAND: what it asks for on a system that has nothing. It ends where the build would begin.
installed_by() { PATH=$home/bare:$PATH "$project/dev" "$1" || true; }

mkdir "$home/bare"
stand_in dpkg-query true
stand_in sudo '"$@"'
stand_in apt-get 'printf "%s\n" "$@"'
stand_in cmake false
grep -qx libsdl2-dev <<<"$(installed_by play)" || fail "playing installs too little"
! grep -E 'gtest|xvfb|clang|xdotool|openbox|x11-utils' <<<"$(installed_by play)" ||
    fail "playing installs the tools of the checks"
grep -qx libgtest-dev <<<"$(installed_by test)" || fail "testing installs too little"
cmake -S "$project" -B "$home/build" -G Ninja -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON >/dev/null 2>&1 ||
    fail "building needs the test library"

cmake --install "$1" --prefix "$home" >/dev/null
cd "$home/share/doc/zentavio/licences"
! grep -r common-licenses . || fail "a licence points to the system's copy"
grep -q 'END OF TERMS AND CONDITIONS' fonts-noto-color-emoji.txt || fail "a licence is not whole"
grep -rq 'English voice' . && grep -rq 'Korean voice' . || fail "a voice is not named"
echo "packaging test: passed"
