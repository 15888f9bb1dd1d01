#!/usr/bin/env bash
# The real window answers real clicks, drags and keys, also after a resize. Needs an X display, such as Xvfb's.
# Usage: real-window.sh BUILD_FOLDER
source "$(dirname "$0")/common.sh"
export SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null

point_at() { xdotool mousemove --window "$window" "$1" "$2"; }

open_window() {
    start_game "$@"
    window=$(xdotool search --sync --onlyvisible --name '^Velquor$')
    xdotool windowfocus --sync "$window"
}

open_window --scene scenes/Showcase
point_at 870 600 && xdotool click 1
await "Clicked Interface/Japanese"
xdotool key j
await "Clicked Interface/Japanese" 2

# A drag scrolls the list instead of clicking, and brings another row under the pointer.
point_at 1000 450 && xdotool mousedown 1
for y in 400 300 200 90; do point_at 1000 $y && sleep 0.1; done
sleep 1 && xdotool mouseup 1
point_at 1000 135 && xdotool click 1
await "Clicked Interface/List"
! grep -q '/Row[1-4]$' "$log" || fail "the list did not scroll"

xdotool windowmove "$window" 0 0 windowsize --sync "$window" 1920 1080
sleep 1
point_at 1695 900 && xdotool click 1
await "Clicked Interface/Vietnamese"
quit_game

# The game itself, with the debug console.
open_window --debug
sleep 2
quit_game
echo "The real window works."
