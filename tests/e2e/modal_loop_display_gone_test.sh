#!/usr/bin/env bash
# A modal loop that waits with no timer due ends on SIGTERM and when its X server goes away, instead of going
# round in SDL's wait: the print dialog of tw_print_dialog_demo, which sets no timers, stands for any such loop.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
demo=$(dirname "$E2E_BINARY")/tools/tw_print_dialog_demo
[[ -x $demo ]] || fail "no print dialog demo at $demo"

# Starts the demo and waits until its dialog is drawn and still.
start_demo() {
  "$demo" 3 >"$E2E_OUT/demo-$1.log" 2>&1 &
  DEMO_PID=$!
  E2E_PIDS+=("$DEMO_PID")
  wait_for_window "$DEMO_PID"
  wait_for_painted_screen
}

start_xvfb 1024x768x24
start_demo sigterm
kill -TERM "$DEMO_PID"
wait_exit "$DEMO_PID" "$E2E_SETTLE_SECONDS"
((EXIT_CODE == 2)) || fail "after SIGTERM the demo exited with $EXIT_CODE, not 2 (cancelled)"
echo "ok: SIGTERM ends the dialog and the demo"

start_demo display-gone
kill "$E2E_XVFB_PID"
wait "$E2E_XVFB_PID" 2>/dev/null || true
E2E_XVFB_PID=
wait_exit "$DEMO_PID" "$E2E_SETTLE_SECONDS"
((EXIT_CODE == 2)) || fail "with its X server gone the demo exited with $EXIT_CODE, not 2 (cancelled)"
grep -q 'the display connection was lost' "$E2E_OUT/demo-display-gone.log" || fail "the lost connection was not told"
echo "PASS: a modal loop without timers ends on SIGTERM and when the display goes"
