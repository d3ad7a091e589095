#!/usr/bin/env bash
# A second copy started beside a running one hands over to it and exits, leaving one window and the first copy running.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
start_xvfb

start_tintwell
first=$TW_PID
wait_for_window "$first"

start_tintwell
wait_exit "$TW_PID" "$E2E_SETTLE_SECONDS"
((EXIT_CODE == 0)) || fail "the second copy exited with $EXIT_CODE"

windows=$(visible_window_count)
((windows == 1)) || fail "$windows windows named '$E2E_WINDOW_NAME' are shown, expected 1"
kill -0 "$first" 2>/dev/null || fail "the first copy ended when the second one started"
echo "PASS: the second copy exited with 0 and the first copy's window is the only one"
