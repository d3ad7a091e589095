#!/usr/bin/env bash
# Natively on Wayland (SDL_VIDEODRIVER=wayland) under weston at 2560 x 1536, with no X display for the program:
# the picture fills weston's output whole at twice its size, centred with black bars left and right, and sharp
# (every pixel copied, none filtered on the way), a click fills at its scaled place, and SIGTERM saves the page
# and ends the program with code 0.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/full_screen_lib.sh"
e2e_init "$@"
start_on_weston 2560x1536
check_under_weston
echo "PASS: 2560x1536 natively on Wayland: covered, centred, sharp, click mapped, page saved on SIGTERM"
