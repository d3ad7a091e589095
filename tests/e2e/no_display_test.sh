#!/usr/bin/env bash
# Without any display the program says so in one line on stderr and exits with 1 instead of crashing.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

start_tintwell
wait_exit "$TW_PID" "$E2E_SETTLE_SECONDS"
((EXIT_CODE == 1)) || fail "without a display the program exited with $EXIT_CODE, not 1"

stderr=$(stderr_of "$E2E_COPIES")
lines=$(grep -c '' "$stderr" || true)
((lines == 1)) || fail "expected one line on stderr, got $lines: $(cat "$stderr")"
echo "PASS: exit 1, stderr: $(cat "$stderr")"
