#!/usr/bin/env bash
# Through XWayland, as in a Wayland desktop session where SDL takes X by default: under weston with XWayland at
# 2048 x 1600 (taller than the screen, twice its width), the program's X window covers the output, the picture is
# centred whole with black bars above and below and sharp, a click fills at its scaled place, and SIGTERM saves
# the page and ends the program with code 0.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/full_screen_lib.sh"
e2e_init "$@"
start_on_weston 2048x1600 xwayland
check_under_weston
echo "PASS: 2048x1600 through XWayland: covered, centred, sharp, click mapped, page saved on SIGTERM"
