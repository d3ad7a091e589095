#!/usr/bin/env bash
# Natively on Wayland (SDL_VIDEODRIVER=wayland) under weston at 1920 x 1080, with no X display for the program:
# the picture fills weston's output whole, centred with black bars, a click fills at its scaled place, and
# SIGTERM saves the page and ends the program with code 0.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/full_screen_lib.sh"
e2e_init "$@"
size=1920x1080
start_xvfb "${size}x24"
start_weston "$size"
seed_pages
picture_on "${size%x*}" "${size#*x}"

# The X server only shows weston's output and carries xdotool's input to it.
x_display=$DISPLAY
unset DISPLAY
SDL_VIDEODRIVER=wayland start_tintwell
export DISPLAY=$x_display
wait_for_painted_screen
check_under_weston
echo "PASS: $size natively on Wayland: covered, centred, click mapped, page saved on SIGTERM"
