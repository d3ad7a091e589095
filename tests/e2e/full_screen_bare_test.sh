#!/usr/bin/env bash
# Without a window manager, at 1920 x 1080 (or $TW_MONITOR): the window itself covers the monitor, the
# picture is centred whole with black bars, a click fills at its scaled place, and a window destroyed from
# outside saves the page and ends the program with code 0.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/full_screen_lib.sh"
e2e_init "$@"
size=${TW_MONITOR:-1920x1080}
start_full_screen "$size"
check_click_fills

xdotool windowclose "$WINDOW_ID"
wait_exit "$TW_PID" "$E2E_SETTLE_SECONDS"
((EXIT_CODE == 0)) || fail "after the window was destroyed the program exited with $EXIT_CODE"
check_page_saved
echo "PASS: $size without a window manager: covered, centred, click mapped, page saved on destroy"
