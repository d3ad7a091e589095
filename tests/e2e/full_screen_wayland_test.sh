#!/usr/bin/env bash
# Natively on Wayland (SDL_VIDEODRIVER=wayland) under weston at 1920 x 1080, with no X display for the program:
# the picture fills weston's output whole, centred with black bars, a click fills at its scaled place, and
# SIGTERM saves the page and ends the program with code 0.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/full_screen_lib.sh"
e2e_init "$@"
start_on_weston 1920x1080
check_under_weston
echo "PASS: 1920x1080 natively on Wayland: covered, centred, click mapped, page saved on SIGTERM"
