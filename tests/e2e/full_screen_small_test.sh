#!/usr/bin/env bash
# The same without a window manager on a monitor smaller than the screen, 800 x 600: scaled down whole.
TW_MONITOR=800x600 exec bash "$(dirname "${BASH_SOURCE[0]}")/full_screen_bare_test.sh" "$@"
