#!/usr/bin/env bash
# The program shows its 1024 x 768 screen in a window named "Tintwell 17" at the top left.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
start_xvfb

start_tintwell
wait_for_window "$TW_PID"

root=$(geometry_of -root)
# Without a window manager the screen is either the 1024 x 768 window or full-screen over the whole root;
# going full-screen may resize the window a moment after it maps.
placed() {
  geometry=$(geometry_of "$WINDOW_ID")
  [[ $geometry == 1024x768+0+0 || $geometry == "$root" ]]
}
wait_until placed ||
  fail "window geometry $geometry: expected 1024x768+0+0 or the root's $root"

# Kept for a person to look at; what the screens draw is checked by their own tests.
wait_for_painted_screen
shot=$(screenshot screen)

kill -0 "$TW_PID" 2>/dev/null || fail "the program ended while showing its screen"
echo "PASS: window $geometry ($shot)"
