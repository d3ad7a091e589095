#!/usr/bin/env bash
# Through XWayland, as in a Wayland desktop session where SDL takes X by default: under weston with XWayland at
# 1280 x 1024 (taller than the screen), the program's X window covers the output, the picture is centred whole
# with black bars above and below, a click fills at its scaled place, and SIGTERM saves the page and ends the
# program with code 0.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/full_screen_lib.sh"
e2e_init "$@"
size=1280x1024
start_xvfb "${size}x24"
start_weston "$size" xwayland
seed_pages
picture_on "${size%x*}" "${size#*x}"

# The session's two displays, as a desktop gives them; the test's own X server only shows weston's output and
# carries xdotool's input to it.
x_display=$DISPLAY
export DISPLAY=$XWAYLAND_DISPLAY
start_tintwell
wait_for_window "$TW_PID"
wait_covering "$WINDOW_ID"
export DISPLAY=$x_display
check_under_weston
echo "PASS: $size through XWayland: covered, centred, click mapped, page saved on SIGTERM"
