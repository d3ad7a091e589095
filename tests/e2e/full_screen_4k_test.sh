#!/usr/bin/env bash
# At 3840 x 2160 without a window manager: the picture covers the monitor's height, centred, and the page's
# line art stays sharp: along device rows and columns through the middle of screen pixels, where only the
# other direction's edges can blend, no two neighbouring device pixels are both a blend of paper and line.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/full_screen_lib.sh"
e2e_init "$@"
start_full_screen 3840x2160
check_sharp "$E2E_OUT/coloring.png"

kill -TERM "$TW_PID"
wait_exit "$TW_PID" "$E2E_SETTLE_SECONDS"
((EXIT_CODE == 0)) || fail "after SIGTERM the program exited with $EXIT_CODE"
echo "PASS: 3840x2160: covered, centred, every edge of the page blends at most one device pixel"
