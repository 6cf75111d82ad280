#!/usr/bin/env bash
# Tests of the built programs as a whole: programs.sh BUILD_FOLDER CASE [EMULATOR...]
# A cross build starts its programs through the emulator that its toolchain names.
set -euo pipefail

build=$1
case=$2
emulator=("${@:3}")
assets=$(dirname "$(readlink -f "$0")")/../assets
data=$(mktemp -d)
trap 'jobs -p | xargs -r kill; rm -rf "$data"' EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# refuses MESSAGE COMMAND...: the command ends by itself, with a failure and that message.
refuses() {
    local message=$1 output status=0
    shift
    output=$("$@" 2>&1 <<<"step 3") || status=$?
    ((status > 0 && status < 128)) || fail "$* ended with status $status"
    grep -qF -- "$message" <<<"$output" || fail "$* did not say '$message' but: $output"
}

# eventually COMMAND...: tries it until it succeeds, for up to two minutes.
eventually() {
    for _ in $(seq 240); do
        "$@" && return
        sleep 0.5
    done
    fail "waited in vain for: $*"
}

RefuseWhatTheyCannotRun() {
    refuses "--bogus" "${emulator[@]}" "$build/milepost" --bogus
    refuses "expected WxH" "${emulator[@]}" "$build/playtest" --size 540
    refuses "no display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER \
        "${emulator[@]}" "$build/milepost" --data-dir "$data"

    cp -rs "$(readlink -f "$assets")" "$data/assets"
    local playtest=(env MILEPOST_ASSETS="$data/assets" "${emulator[@]}" "$build/playtest"
        --data-dir "$data")

    rm "$data/assets/models/locations/forest.glb"
    refuses "forest.glb" "${playtest[@]}" --scene Idle

    rm "$data/assets/config/ads.json"
    echo '{"bogus": 1}' >"$data/assets/config/ads.json"
    refuses "ads.json" "${playtest[@]}"
}

PlaytestAnswersEveryLine() {
    local answers
    answers=$("${emulator[@]}" "$build/playtest" --data-dir "$data" \
        <<<$'step 1\ntap nothing\nstep x\nkey W down')
    [[ $(cut -d, -f1 <<<"$answers" | xargs) == "{ok:true {ok:false {ok:false {ok:true" ]] ||
        fail "$answers"
}

# Runs inside Xvfb. The button is found through playtest, at the size that the window is given.
click_through_consent() {
    local point
    point=$("${emulator[@]}" "$build/playtest" --data-dir "$data/probe" --size 700x900 <<<"step 1" |
        sed -E 's/.*acceptButton":\[([0-9]+),([0-9]+)\].*/\1 \2/')

    ALSOFT_DRIVERS=none "${emulator[@]}" "$build/milepost" --data-dir "$data" 2>"$data/log" &
    local game=$! window
    eventually xdotool search --name Milepost >/dev/null
    window=$(xdotool search --name Milepost)
    xdotool windowsize "$window" 700 900

    accepted() {
        xdotool mousemove --window "$window" $point click 1
        grep -qs first_app_launch "$data/analytics.jsonl"
    }
    eventually accepted

    kill -TERM $game
    wait $game || fail "SIGTERM ended the game with status $?: $(cat "$data/log")"
    ! grep -w error "$data/log" || fail "the game logged errors"
}

ARealWindowAnswersTheMouse() {
    xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" \
        "$0" "$build" click_through_consent "${emulator[@]}"
}

"$case"
