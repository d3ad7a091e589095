#!/usr/bin/env bash
# With a window manager, at 1366 x 768 (wider than the screen) and 1280 x 1024 (taller): full screen,
# centred, a click fills at its scaled place; the window manager's close shows the goodbye screen for its
# 3 s as Quit does, saves the page, and ends with code 0.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/full_screen_lib.sh"
e2e_init "$@"

size=${TW_MONITOR:-1366x768}
start_full_screen "$size" managed
check_click_fills

wmctrl -c "$E2E_WINDOW_NAME"
closed_at=$SECONDS
# The goodbye screen: its sky where the page had its sky, filled dark.
device_of 512 300
before=$(colour_at "$E2E_OUT/after-fill.png" "$DEVICE_X" "$DEVICE_Y")
goodbye_up() {
  kill -0 "$TW_PID" 2>/dev/null || fail "the window manager's close ended the program without the goodbye screen"
  [[ $(colour_at "$(screenshot goodbye)" "$DEVICE_X" "$DEVICE_Y") != "$before" ]]
}
wait_until goodbye_up || fail "no goodbye screen after the window manager's close ($E2E_OUT/goodbye.png)"
wait_exit "$TW_PID" "$E2E_SETTLE_SECONDS"
((SECONDS - closed_at >= 2)) || fail "the goodbye screen was up for less than its 3 s"
((EXIT_CODE == 0)) || fail "after the window manager's close the program exited with $EXIT_CODE"
check_page_saved
echo "PASS: $size with a window manager: full screen, centred, click mapped, goodbye for 3 s, page saved"
