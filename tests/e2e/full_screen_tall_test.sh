#!/usr/bin/env bash
# The same with a window manager on a taller monitor, 1280 x 1024: black bars above and below.
TW_MONITOR=1280x1024 exec bash "$(dirname "${BASH_SOURCE[0]}")/full_screen_managed_test.sh" "$@"
