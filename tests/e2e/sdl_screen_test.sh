#!/usr/bin/env bash
# The SDL screen backend's input tests (tests/e2e/sdl/) on a 1920 x 1080 X server without a window manager.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
start_xvfb 1920x1080x24
tests=$(dirname "$E2E_BINARY")/tests/tw_sdl_screen_test
[[ -x $tests ]] || fail "no backend tests at $tests"
"$tests" || fail "the SDL screen backend's tests failed"
echo "PASS: the SDL screen backend's input"
