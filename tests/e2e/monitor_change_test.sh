#!/usr/bin/env bash
# The monitor changes size while the program runs, without a window manager (or with one when $TW_WM is
# "managed"): from 1920 x 1080 to 1280 x 1024, to 800 x 600 (smaller than the screen) and up to 1600 x 1200.
# After each change the window covers the new monitor and the picture is whole, centred, aspect kept; at the
# end a click still fills at its scaled place and SIGTERM saves the page with exit code 0.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/full_screen_lib.sh"
e2e_init "$@"
start_xvfb 1920x1200x24
start_xephyr 1920x1080
[[ ${TW_WM:-} == managed ]] && start_window_manager
seed_pages
picture_on 1920 1080
start_tintwell
wait_for_window "$TW_PID"
wait_covering "$WINDOW_ID"
enter_coloring_scaled
check_placement "$E2E_OUT/coloring.png"

for size in 1280x1024 800x600 1600x1200; do
  xrandr -s "$size"
  [[ $(geometry_of -root) == "$size+0+0" ]] || fail "the monitor is $(geometry_of -root), not $size"
  picture_on "${size%x*}" "${size#*x}"
  wait_covering "$WINDOW_ID"
  wait_for_placement "monitor-$size"
  echo "ok: refitted to $size"
done
check_click_fills

kill -TERM "$TW_PID"
wait_exit "$TW_PID" "$E2E_SETTLE_SECONDS"
((EXIT_CODE == 0)) || fail "after SIGTERM the program exited with $EXIT_CODE"
check_page_saved
how=${TW_WM:+with a window manager}
echo "PASS: monitor changes ${how:-without a window manager}: refitted whole each time, click mapped, page saved"
