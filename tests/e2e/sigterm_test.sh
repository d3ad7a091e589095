#!/usr/bin/env bash
# SIGTERM, SIGINT and SIGHUP end the running program cleanly: exit code 0 once the ending screen, which nobody
# answers here, has closed itself.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
start_xvfb

for signal in TERM INT HUP; do
  start_tintwell
  wait_for_window "$TW_PID"
  kill -"$signal" "$TW_PID"
  wait_exit "$TW_PID" "$E2E_SETTLE_SECONDS"
  ((EXIT_CODE == 0)) || fail "after SIG$signal the program exited with $EXIT_CODE"
  echo "ok: SIG$signal ends the program with 0"
done
echo "PASS: SIGTERM, SIGINT and SIGHUP"
