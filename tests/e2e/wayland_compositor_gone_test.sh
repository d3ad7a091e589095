#!/usr/bin/env bash
# The compositor goes away under the running program, natively on Wayland or, when $TW_XWAYLAND is set, through
# XWayland, whose X display goes with it: at 1920 x 1080 a click fills at its scaled place, weston is killed, and
# the coloured page is saved and the program ends with code 0.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/full_screen_lib.sh"
e2e_init "$@"
start_on_weston 1920x1080 ${TW_XWAYLAND:+xwayland}
enter_coloring_scaled again
check_click_fills park

kill -KILL "$WESTON_PID"
{ wait "$WESTON_PID"; } 2>/dev/null || true
wait_exit "$TW_PID" "$E2E_SETTLE_SECONDS"
((EXIT_CODE == 0)) || fail "after the compositor went away the program exited with $EXIT_CODE"
check_page_saved
echo "PASS: the compositor went away${TW_XWAYLAND:+ under XWayland}: page saved, exit code 0"
